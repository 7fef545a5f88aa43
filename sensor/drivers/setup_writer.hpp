// Start-up values on their way into chips: open the path, write the frames, log and go on.
#pragma once

#include <span>

#include "platform/i2c.h"

namespace sivo {

// How a set-up words its failures. A format may leave out the last of its values.
struct SetupWording {
    const char* name;
    const char* writeFailed;                             // name, bus, slave, result
    const char* pathFailed = "%s Select route failed!";  // pathName, bus, 2 multiplexers, 2 ports
    const char* pathName = name;
};

inline constexpr char kMonitorWriteFailed[] = "%s write i2c failed!bus: %d, slave 0x%x";

// The chips behind one multiplexer path. Each call logs its own failure and says whether it worked.
class SetupWriter {
public:
    SetupWriter(const I2cMsgHdr& header, const SetupWording& wording)
        : header_(header), wording_(wording) {}

    [[nodiscard]] bool openPath() const;
    // Opens the path with a frame for the header's chip. Only a negative result is a failure.
    [[nodiscard]] bool openPathWith(std::span<const uint8_t> frame) const;
    bool write(uint8_t slave, std::span<const uint8_t> frame) const;

    I2cMsgHdr headerFor(uint8_t slave) const;

private:
    bool isOpen(int result) const;

    I2cMsgHdr header_;
    const SetupWording& wording_;
};

}  // namespace sivo
