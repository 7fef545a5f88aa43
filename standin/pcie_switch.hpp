// Simulated PCIe switches. A frame is a command byte and three address bytes, then four data bytes
// if it is a write; a read gives the four bytes of the register last addressed.
#pragma once

#include <array>
#include <optional>

#include "standin/i2c_bus.hpp"

namespace standin {

class PcieSwitch : public Device {
public:
    bool write(std::span<const uint8_t> bytes) final;
    bool read(std::span<uint8_t> bytes) final;

protected:
    uint32_t stored(uint32_t address) const;  // what was last written there, or 0

private:
    virtual uint32_t answer(uint32_t address) = 0;

    std::map<uint32_t, uint32_t> registers_;
    uint32_t addressed_ = 0;
};

// A switch of the 16-GPU board. A probe gives a valid code while it is enabled, if it has one.
class SixProbeSwitch : public PcieSwitch {
public:
    std::array<std::optional<uint16_t>, 6> codes;

private:
    uint32_t answer(uint32_t address) override;
};

// A switch of the other boards, whose temperature is fetched through a window of three registers.
class PolledSwitch : public PcieSwitch {
public:
    uint16_t temperature = 0;  // in 1/128 degree
    int busyPolls = 0;         // this many polls find no result

private:
    uint32_t answer(uint32_t address) override;
};

}  // namespace standin
