/*
 * Handles the frames that the simulated switches have in common. A write notes the address and
 * stores any data, and a later read asks the subclass's answer for the value at that address. The
 * subclasses use stored to see what the host has set up before they give a result.
 */
#include "standin/pcie_switch.hpp"

namespace standin {
namespace {

uint32_t bigEndian(std::span<const uint8_t> bytes) {
    uint32_t value = 0;
    for (uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

bool PcieSwitch::write(std::span<const uint8_t> bytes) {
    if (bytes.size() != 4 && bytes.size() != 8) return false;
    addressed_ = bigEndian(bytes.subspan(1, 3));
    if (bytes.size() == 8) registers_[addressed_] = bigEndian(bytes.subspan(4));
    return true;
}

bool PcieSwitch::read(std::span<uint8_t> bytes) {
    if (bytes.size() != 4) return false;
    const uint32_t value = answer(addressed_);
    // Highest byte first: 0x00010C80 goes out as 00 01 0C 80.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    return true;
}

uint32_t PcieSwitch::stored(uint32_t address) const {
    const auto found = registers_.find(address);
    return found == registers_.end() ? 0 : found->second;
}

uint32_t SixProbeSwitch::answer(uint32_t address) {
    constexpr uint32_t kFirstProbe = 0x003EEB;
    constexpr uint32_t kProbeStride = 0x040000;
    constexpr uint32_t kEnabled = 0x80;
    constexpr uint32_t kValid = 0x80000000;

    // The probes' registers lie one stride apart: 0x043EEB is 0x040000 + 0x003EEB, so probe 1.
    const uint32_t probe = address / kProbeStride;
    if (address % kProbeStride != kFirstProbe || probe >= codes.size()) return 0;
    const std::optional<uint16_t> code = codes[probe];
    // The host must have written 0x80 to this same register. A code of 0x0123 then reads as
    // 0x81230000.
    return code && stored(address) == kEnabled ? kValid | uint32_t{*code} << 16 : 0;
}

uint32_t PolledSwitch::answer(uint32_t address) {
    constexpr uint32_t kRegNeverZero = 0x403C04;
    constexpr uint32_t kRegWindowAddress = 0x583C40;
    constexpr uint32_t kRegWindowData = 0x583C41;
    constexpr uint32_t kRegWindowCommand = 0x583C42;
    constexpr uint32_t kStart = 0x200653E8;
    constexpr uint32_t kResultAddress = 0xFFE78538;
    constexpr uint32_t kFetch = 2;
    constexpr uint32_t kReady = 0x00010000;

    if (address == kRegNeverZero) return 1;
    if (address != kRegWindowData) return stored(address);

    // All three registers must hold the expected words; the order in which they were written does
    // not matter.
    const bool polled = stored(kRegWindowData) == kStart &&
                        stored(kRegWindowAddress) == kResultAddress &&
                        stored(kRegWindowCommand) == kFetch;
    if (!polled) return 0;
    // With busyPolls at 2, two reads lack the ready bit and the third has it. 25 degrees is 3200,
    // so that one gives 0x00010C80. Reads before the window is set up do not use up busy polls.
    if (busyPolls == 0) return kReady | temperature;
    --busyPolls;
    return temperature;
}

}  // namespace standin
