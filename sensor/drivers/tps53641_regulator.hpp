// What the sources of the TPS53641 and TPS53641_PXE drivers share.
#pragma once

#include <optional>

#include "platform/board_ids.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/private_areas.hpp"

namespace sivo::tps53641 {

inline constexpr int kTries = 3;
inline constexpr uint8_t kNoPage = 0xFF;

// The values of "vr_state": how the output voltage is coded.
enum VoltageFormat : uint8_t { kVid10mV = 0, kVid5mV = 1, kFixedPoint = 2 };

// A VID code as a number of its steps; code 1 is 50 of them.
constexpr uint32_t vidSteps(uint8_t code) { return code + 49; }

// Whether the board wants GPIO A2 low while its regulators are read.
bool usesGpioA2(BoardId id);

// Points the request at the sensor's controller and command.
void aimAt(Hal& request, const SensorCfg& sensor);

// Ends a sensor read with its reader's result: a failure must show in the status. Gives 0.
int finishReading(Hal& request, int readerResult);

// Each logs the value and gives -1.
int rejectDataType(uint32_t dataType);
int rejectFormat(uint8_t vrState);

// The controller that a request is aimed at, as one sensor reads it.
class Regulator {
public:
    Regulator(Hal& request, const I2cCfg& route, uint8_t level, const Tps53641Sensor& settings,
              uint8_t command)
        : chip_(Chip::asAimed(request, route, level)),
          route_(route),
          settings_(settings),
          level_(level),
          command_(command) {}

    // For the sensor that the request names. Logs what is wrong with the arguments.
    static std::optional<Regulator> of(Hal* request, const I2cCfg* route, uint8_t level,
                                       const char* reader = __builtin_FUNCTION());

    Hal& request() const { return chip_.request(); }
    const Tps53641Sensor& settings() const { return settings_; }
    uint8_t command() const { return command_; }

    // These have no PEC, and leave a bus failure in the status.
    Outcome write(uint8_t command, uint8_t value) const;
    Outcome read(uint8_t command, uint32_t length) const;

    // Selects the sensor's page for a checked read. That read clears the status, so a reader must
    // stop at false or it would report another page's value as valid.
    [[nodiscard]] bool selectPage() const;
    std::optional<uint16_t> readCheckedWord(uint8_t command) const;
    std::optional<uint8_t> readDegrees(uint8_t command) const;
    std::optional<uint8_t> readDegreesOfPage(uint8_t command) const;

    // Leaves a 16-bit reading if there is one, and gives the reader's result.
    int deliver(std::optional<uint8_t> reading) const;

private:
    Chip chip_;
    const I2cCfg& route_;
    const Tps53641Sensor& settings_;
    uint8_t level_;
    uint8_t command_;
};

}  // namespace sivo::tps53641
