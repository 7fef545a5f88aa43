/*
 * Plays the host's side of a PMBus transfer against stored registers. write selects a command,
 * checks and strips a PEC, and passes the data to store; read returns the selected register
 * followed by a fresh PEC. Registers are kept by command, page and phase, and get falls back from
 * the narrowest scope to the whole chip. The fault counters are used up along the way, one
 * transfer at a time.
 */
#include "standin/pmbus_device.hpp"

#include <algorithm>

namespace standin {
namespace {

constexpr uint8_t kPage = 0x00;
constexpr uint8_t kClearFaults = 0x03;
constexpr uint8_t kPhase = 0x04;
constexpr uint8_t kStoreDefaultAll = 0x11;
constexpr uint8_t kStoreUserAll = 0x15;

bool takesNoData(uint8_t command) {
    return command == kClearFaults || command == kStoreDefaultAll || command == kStoreUserAll;
}

// Bit by bit, as a chip does it, and apart from the library's CRC, which it is there to check.
uint8_t pecOf(Bytes frame, std::span<const uint8_t> rest) {
    for (const uint8_t byte : rest) frame.push_back(byte);
    uint8_t crc = 0;
    for (const uint8_t byte : frame) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ ((crc & 0x80) != 0 ? 0x07 : 0);
    }
    return crc;
}

// A command without a fault has a count of 0, which is also what the maps give a new key.
bool useUp(int& times) {
    if (times == 0) return false;
    --times;
    return true;
}

}  // namespace

PmbusDevice& PmbusDevice::set(Scope scope, uint8_t command, Bytes value) {
    // Narrower entries have to go, or get would find them before the new value. Setting page 1
    // drops its single phases but keeps the whole chip's entry, which still serves the other
    // pages.
    std::erase_if(registers_, [&](const auto& entry) {
        const auto [itsCommand, page, phase] = entry.first;
        return itsCommand == command && (scope.page == kAny || scope.page == page) &&
               (scope.phase == kAny || scope.phase == phase);
    });
    registers_[{command, scope.page, scope.phase}] = std::move(value);
    return *this;
}

PmbusDevice& PmbusDevice::setWord(Scope scope, uint8_t command, uint16_t value) {
    return set(scope, command, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
}

Bytes PmbusDevice::get(Scope scope, uint8_t command) const {
    if (command == kPage) return {page_};
    if (command == kPhase) return {phase_};
    // For page 1 and phase 0x80 this tries that phase, then page 1 in any phase, then the whole
    // chip.
    for (const Scope& wider : {scope, Scope{scope.page}, Scope{}}) {
        const auto found = registers_.find({command, wider.page, wider.phase});
        if (found != registers_.end()) return found->second;
    }
    return {};
}

int PmbusDevice::timesSent(uint8_t command) const {
    const auto found = sent_.find(command);
    return found == sent_.end() ? 0 : found->second;
}

PmbusDevice& PmbusDevice::spoilPec(uint8_t command, int times) {
    spoiled_[command] = times;
    return *this;
}

PmbusDevice& PmbusDevice::ignoreWrites(uint8_t command, int times) {
    ignored_[command] = times;
    return *this;
}

PmbusDevice& PmbusDevice::refuse(uint8_t command, int times) {
    refused_[command] = times;
    return *this;
}

bool PmbusDevice::write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return true;
    const uint8_t command = bytes[0];
    // Comes before the selection, so a refused command leaves the earlier one selected.
    if (useUp(refused_[command])) return false;
    selected_ = command;
    if (bytes.size() == 1 && !takesNoData(command)) return true;  // a read follows

    Bytes data(bytes.begin() + 1, bytes.end());
    // The CRC over a frame that ends in its own right CRC is 0. The slave address is part of that
    // frame.
    const bool endsInPec = !data.empty() && pecOf({slave_}, bytes) == 0;
    const size_t width = get(command).size();
    const bool widthIsKnown = width > 0 || takesNoData(command);
    // For a register of two bytes, two data bytes are taken as they are, while a third must be the
    // right PEC.
    if (widthIsKnown ? data.size() > width : endsInPec) {
        if (!endsInPec) return false;
        data.pop_back();
    }
    // Reached only by acknowledged writes, so a wrong PEC does not use up an ignored one.
    if (!useUp(ignored_[command])) store(command, std::move(data));
    return true;
}

void PmbusDevice::store(uint8_t command, Bytes data) {
    if (data.empty()) {
        ++sent_[command];
    } else if (command == kPage) {
        page_ = data[0];
    } else if (command == kPhase) {
        phase_ = data[0];
    } else {
        set({page_, phase_}, command, std::move(data));
    }
}

bool PmbusDevice::read(std::span<uint8_t> bytes) {
    Bytes answer = get(selected_);
    // One byte less than the host reads, to leave room for the PEC: a read of three gives two
    // zeros and the PEC. At least one zero is kept.
    if (answer.empty()) answer.resize(std::max<size_t>(bytes.size(), 2) - 1);
    // The PEC of a read also covers the command and both address bytes; the second has the read
    // bit set.
    const uint8_t pec = pecOf({slave_, selected_, static_cast<uint8_t>(slave_ + 1)}, answer);
    // Flipping all bits makes sure that the PEC is wrong.
    answer.push_back(useUp(spoiled_[selected_]) ? pec ^ 0xFF : pec);
    std::copy_n(answer.begin(), std::min(answer.size(), bytes.size()), bytes.begin());
    return true;
}

}  // namespace standin
