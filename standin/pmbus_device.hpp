// A simulated PMBus chip: registers by page and phase, and packet error checking.
#pragma once

#include <tuple>

#include "standin/i2c_bus.hpp"

namespace standin {

// A read gives the register's bytes and then their PEC, as far as the host reads. A register that
// was never set gives zeros, with the PEC in the last of two or more bytes.
//
// A write is stored for the selected page and phase. It may end in a PEC, and is not acknowledged
// if that is wrong. For a register that was never set, and so has no known width, a last byte that
// is the right PEC is taken for one.
class PmbusDevice : public Device {
public:
    static constexpr int kAny = -1;
    static constexpr int kAlways = INT32_MAX;

    // {1} is page 1 in every phase, {1, 0x80} one phase of it, {} the whole chip.
    struct Scope {
        int page = kAny;
        int phase = kAny;
    };

    explicit PmbusDevice(uint8_t slave) : slave_(slave) {}

    // Each replaces whatever the register held within the scope.
    PmbusDevice& set(Scope scope, uint8_t command, Bytes value);
    PmbusDevice& set(uint8_t command, Bytes value) { return set({}, command, std::move(value)); }
    PmbusDevice& setWord(Scope scope, uint8_t command, uint16_t value);
    PmbusDevice& setWord(uint8_t command, uint16_t value) { return setWord({}, command, value); }

    // What a read would give there, without the PEC. Without a scope: where the chip stands now.
    Bytes get(Scope scope, uint8_t command) const;
    Bytes get(uint8_t command) const { return get({page_, phase_}, command); }
    uint8_t page() const { return page_; }
    uint8_t phase() const { return phase_; }
    // How often a command without data, such as CLEAR_FAULTS, has arrived.
    int timesSent(uint8_t command) const;

    // Faults, each for the command's next `times` transfers; 0 ends the fault.
    PmbusDevice& spoilPec(uint8_t command, int times = kAlways);
    PmbusDevice& ignoreWrites(uint8_t command, int times = kAlways);  // acknowledged, not stored
    PmbusDevice& refuse(uint8_t command, int times = kAlways);        // not acknowledged

    bool write(std::span<const uint8_t> bytes) override;
    bool read(std::span<uint8_t> bytes) override;

private:
    using Key = std::tuple<uint8_t, int, int>;  // command, page, phase
    using Counts = std::map<uint8_t, int>;

    void store(uint8_t command, Bytes data);

    uint8_t slave_;
    uint8_t page_ = 0;
    uint8_t phase_ = 0xFF;  // all phases
    uint8_t selected_ = 0;
    std::map<Key, Bytes> registers_;
    Counts sent_, spoiled_, ignored_, refused_;
};

// Fits one on the bus, in place of any chip that was there.
inline PmbusDevice& addPmbusDevice(const Address& address) {
    return bus().add<PmbusDevice>(address, address.slave);
}

}  // namespace standin
