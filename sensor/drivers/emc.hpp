// What the readers of EMC141x temperature chips, and of chips that answer like them, share.
#pragma once

#include <algorithm>
#include <optional>

#include "sensor/framework/i2c.hpp"

namespace sivo::emc {

// Whole degrees, one byte each.
constexpr uint8_t kRegInternal = 0x00;
constexpr uint8_t kRegExternal1 = 0x01;
constexpr uint8_t kRegExternal2 = 0x23;
constexpr uint8_t kRegExternal3 = 0x2A;

constexpr uint8_t kRegProductId = 0xFD;
constexpr uint8_t kRegManufacturerId = 0xFE;

constexpr uint8_t kNoTemperature = 0xFF;
constexpr uint8_t kHighestPlausible = 0x7E;

inline constexpr char kInletName[] = "Inlet Temp";

// Opens a reading whose arguments are checked: clears the status and sets the request up to read
// one byte of the sensor's register from its chip.
Chip beginReading(Hal& request, const SensorCfg& sensor);

// Reads one byte into pword. A route with too many levels is reported as not available.
Outcome readByte(const Chip& chip, uint8_t reg, int line = __builtin_LINE());

// Keeps the highest temperature of several points. A blank point, kNoTemperature, has none: it
// gives way to any other, and stands only when every point is blank.
constexpr void keepWarmest(std::optional<uint8_t>& warmest, uint8_t degrees) {
    if (!warmest || *warmest == kNoTemperature) {
        warmest = degrees;
    } else if (degrees != kNoTemperature) {
        warmest = std::max(*warmest, degrees);
    }
}

// Ends a reading whose chip is not fitted: kNoTemperature, not available, -1.
int rejectAsAbsent(Hal& request);

// The highest of several temperatures. A failed transfer and kNoTemperature do not count.
class Warmest {
public:
    explicit Warmest(const Chip& chip) : chip_(chip) {}

    // Reads with a fresh status. False when the route is invalid, which the status then says.
    [[nodiscard]] bool read(uint8_t reg);

    // Leaves the result as a valid reading. When nothing counted it gives false, and the request
    // stays as the last transfer left it.
    bool publish() const;

private:
    const Chip& chip_;
    std::optional<uint8_t> degrees_;
};

}  // namespace sivo::emc
