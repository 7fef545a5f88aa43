// What the readers of PCIe cards share.
#pragma once

#include <algorithm>
#include <span>

#include "platform/board_ids.hpp"
#include "platform/pcie_cards.h"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

namespace sivo {

// Their OCP network card sits on an adapter card with a multiplexer of its own.
inline constexpr BoardId kOcpAdapterBoards[] = {board::kAlder,    board::kDunmore,
                                                board::kUley1304, board::kUley1104,
                                                board::kUley0303, board::kUley0103};

// The card's valid reading points. Its count may claim more than it has room for.
inline std::span<const PcieTempReg> readingPoints(const PcieCardInfo& card) {
    return {card.astTempReg, std::min<size_t>(card.ucTempRegCnt, PcieTempRegMax)};
}

// A card reached with the request's bus, slave, buffers and lengths. Each transfer tells its own
// outcome, and a failed one always shows in the status: a refused route as "not available".
class Card {
public:
    Card(Hal& request, const I2cCfg& route, uint8_t level)
        : chip_(Chip::asAimed(request, route, level)) {}

    Hal& request() const { return chip_.request(); }

    // The next transfers go to this reading point.
    void aimAt(const PcieTempReg& point) const {
        request().ucSlaveAddr = point.ucTempSlave;
        request().pucWriteBuf[0] = point.ucTempOffset;
    }

    bool transfer(uint8_t operation = I2cOpWriteRead, int line = __builtin_LINE()) const;
    // A write-read after which the status is that of this transfer alone.
    bool readAfresh(int line = __builtin_LINE()) const;
    // Sends the bytes and reads one into pword.
    bool readByte(std::initializer_list<uint8_t> command, int line = __builtin_LINE()) const;

private:
    bool succeeded(Outcome outcome) const { return static_cast<bool>(chip_.showRefusal(outcome)); }

    Chip chip_;
};

// The opening check of a reader that takes all three.
[[nodiscard]] bool hasCardArguments(const Hal* request, const I2cCfg* route,
                                    const PcieCardInfo* card,
                                    const char* function = __builtin_FUNCTION(),
                                    int line = __builtin_LINE());

// For a null pointer, logs "<name> is null".
[[nodiscard]] bool isNotNull(const void* pointer, const char* name, int line = __builtin_LINE());

// Leaves a reading of 0 in byte 0 and marks it as failed.
void reportNoDegrees(Hal& request);

}  // namespace sivo
