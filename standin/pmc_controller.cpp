/*
 * Simulates the controller as sparse memory by address. The constructor marks it ready, addDisk
 * fills in the presence bit and the entry of a disk, and reads copy bytes from the address last
 * written.
 */
#include "standin/pmc_controller.hpp"

namespace standin {
namespace {

constexpr uint32_t kStatus = 0x000009;
constexpr uint8_t kReady = 0x02;
constexpr uint32_t kPresenceMap = 0x000128;
constexpr uint32_t kEntries = 0x008780;
constexpr uint32_t kEntrySize = 0x50;
constexpr uint32_t kTemperatureWord = 0x46;

}  // namespace

PmcController::PmcController() { set(kStatus, {kReady}); }

PmcController& PmcController::set(uint32_t address, const Bytes& bytes) {
    for (uint8_t byte : bytes) memory_[address++] = byte;
    return *this;
}

PmcController& PmcController::addDisk(uint32_t entry, const Disk& disk) {
    // Entry 10 is bit 2 of the map's second byte, and its record starts at 0x8780 + 10 * 0x50 =
    // 0x8AA0.
    memory_[kPresenceMap + entry / 8] |= 1 << entry % 8;
    const uint32_t start = kEntries + kEntrySize * entry;
    set(start, {disk.slot, disk.flags});
    return set(start + kTemperatureWord, {disk.kind, disk.degrees});
}

bool PmcController::write(std::span<const uint8_t> bytes) {
    if (bytes.size() == 3) address_ = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    return true;
}

bool PmcController::read(std::span<uint8_t> bytes) {
    // A copy, so that a repeated read starts at the same address again.
    uint32_t address = address_;
    for (uint8_t& byte : bytes) byte = memory_[address++];
    return true;
}

}  // namespace standin
