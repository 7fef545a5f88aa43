#pragma once

#include <map>

#include "standin/i2c_bus.hpp"

namespace standin {

// A PMC storage controller. A write of three bytes sets the address, low byte first, from which
// reads start; any other write is only acknowledged. Memory that was never set reads as zeros.
class PmcController : public Device {
public:
    struct Disk {
        uint8_t slot;
        uint8_t degrees;
        uint8_t flags = 0;
        uint8_t kind = 0;
    };

    PmcController();  // ready, without disks

    PmcController& set(uint32_t address, const Bytes& bytes);
    PmcController& addDisk(uint32_t entry, const Disk& disk);

    bool write(std::span<const uint8_t> bytes) override;
    bool read(std::span<uint8_t> bytes) override;

private:
    std::map<uint32_t, uint8_t> memory_;
    uint32_t address_ = 0;
};

}  // namespace standin
