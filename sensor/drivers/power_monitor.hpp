// What the current and power monitors share.
#pragma once

#include "sensor/framework/i2c.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/request.hpp"

namespace sivo {

// A 16-bit register. After a transfer that was not good, it is what the read buffer held.
struct Word {
    Outcome outcome;
    uint16_t raw;  // high byte first, as the INA chips send it

    constexpr uint16_t littleEndian() const { return lowWord(raw << 8 | raw >> 8); }
};

// Reads two bytes from the request's bus and slave into pword. The register is the one in byte 0
// of the write buffer.
Word readWord(Hal& request, const I2cCfg& route, uint32_t level, int line = __builtin_LINE());

// Aims the request at the sensor's chip and register, for a read of two bytes.
void prepareWordRead(Hal& request, const SensorCfg& sensor);

// readWord for a reading that is then divided by M. Gives nothing when the route is refused, when
// status_code is not 0 afterwards (even if an earlier call left it so), or when M is 0.
std::optional<Word> readWordToScale(Hal& request, const I2cCfg& route, uint32_t level,
                                    const Complaint& zeroFactor, int line = __builtin_LINE());

// An INA3221 shunt register is two's complement, and an idle channel hovers around zero.
constexpr uint16_t zeroIfNegative(uint16_t raw) { return (raw & 0x8000) != 0 ? 0 : raw; }

// The current through a 0.5 mOhm shunt: an INA3221 counts 0.04 mV above three unused bits.
// Readings are truncated, so the order of the steps shows in them.
constexpr double shuntAmperes(int raw) { return raw * 0.125 * 0.04 * 2; }

// Backplanes 0 to 2 sit behind ports 2 to 4 of the multiplexer on bus 7. Gives the one that the
// route leads to, if any.
std::optional<int> backplanePosition(const I2cCfg& route);

// The port of the first multiplexer at which the firmware found the backplane that the board
// description expects on this route; the route's own port where nothing has moved.
uint8_t backplanePort(const I2cCfg& route);

// Puts the port of a route's first multiplexer back on every way out of a scope.
class PortRestorer {
public:
    explicit PortRestorer(I2cCfg& route) : route_(route), port_(route.PortVal[0]) {}
    ~PortRestorer() { route_.PortVal[0] = port_; }
    PortRestorer(const PortRestorer&) = delete;
    PortRestorer& operator=(const PortRestorer&) = delete;

private:
    I2cCfg& route_;
    uint8_t port_;
};

}  // namespace sivo
