#include "standin/wrenna.hpp"

#include <cstring>

#include "platform/pcie_cards.h"

namespace standin {
namespace {

// Every command has a byte of its own in front of the register.
class CommandedRegisters : public RegisterMap {
public:
    bool write(std::span<const uint8_t> bytes) override {
        return bytes.size() >= 2 && RegisterMap::write(bytes.subspan(1));
    }
};

}  // namespace

WrennaCard fitWrennaCard(int slot, uint8_t busNumber, const Path& path) {
    PcieCardEntry& card = g_astAllPcieCardInfo[slot - 1];
    card.bPresent = 1;
    std::strcpy(card.stPcieCardInfo.szCardName, "WRENNA-1");
    return {bus().add<CommandedRegisters>({busNumber, 0xC0, path}),
            bus().add<CommandedRegisters>({busNumber, 0x0A, path})};
}

}  // namespace standin
