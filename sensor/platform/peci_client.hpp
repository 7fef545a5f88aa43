// What the readers of Intel processors and their DIMMs share.
#pragma once

#include <optional>

#include "platform/peci.h"
#include "sensor/framework/sivo.h"

namespace sivo::peci {

// Whether a temperature's low byte is one of the Node Manager's three "no value" codes.
constexpr bool isNoValue(uint16_t temperature) { return (temperature & 0xFF) >= 0xFD; }

// RdPkgConfig's answer.
struct PackageConfig {
    bool succeeded() const { return completionCode == PeciCompletionSuccess; }

    uint8_t completionCode;
    uint8_t data[4];
};

// One processor, for the length of one reading.
class Client {
public:
    explicit Client(uint8_t address) : address_(address) {}

    bool ping() const;

    // Whole degrees relative to Tjmax, in two's complement: 0xFFE2 is 30 below it. Margins of one
    // to three degrees look like "no value".
    std::optional<uint16_t> readOffset();

    // Nothing when the command itself fails.
    std::optional<PackageConfig> readPackageConfig(uint8_t index, uint16_t parameter);

    // Whole degrees; nothing unless the command completes with success.
    std::optional<uint8_t> readTjmax(uint8_t index, uint8_t parameter);

private:
    uint8_t address_;
    uint8_t response_[PeciResponseSize] = {};
};

// Opens a reading with a ping, and logs how that went. An incomplete configuration fails the
// status, but the reading goes on all the same.
bool beginReading(Hal& request, const SensorCfg& sensor, bool configured, const Client& client);

// The host takes a processor's temperature as two 16-bit words: the low byte in the first, the high
// byte in the second. Gives 0, to end an operation with.
int leaveReading(Hal& request, uint16_t reading);

}  // namespace sivo::peci
