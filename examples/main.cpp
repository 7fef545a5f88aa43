// sivo-host: uses the library as the firmware's processes do, on simulated boards.
// It fails when a reading is not what the simulated hardware holds, or a setting does not last.
#include <cmath>
#include <cstdio>

#include "examples/ipmi_service.hpp"
#include "examples/simulation/boards.hpp"

namespace {

using namespace example;

const char* statusText(const Reading& reading) {
    switch (reading.status) {
        case HalStatusValid: return reading.result == 0 ? "ok" : "no reading";
        case HalStatusReadFail: return "read failed";
        case HalStatusWriteFail: return "transfer failed";
        case HalStatusCfgInvalid: return "no result yet";
        case HalStatusBpAbsent: return "backplane absent";
        case HalStatusNotAvail: return "not available";
        case HalStatusPecError: return "checksum error";
        default: return "unknown status";
    }
}

bool agrees(std::optional<double> read, std::optional<double> held) {
    return read && held ? std::abs(*read - *held) < 1e-6 : read == held;
}

bool showSensors(const ExampleBoard& board, const std::string& examplesFolder) {
    const Sensors sensors = simulate(board, examplesFolder);
    Monitor monitor(sensors.records);
    if (!monitor.started()) {
        std::fprintf(stderr, "%s: the board description could not be loaded\n", board.name);
        return false;
    }
    monitor.initialise();

    std::printf("%s (board 0x%08X)\n  %-16s %9s  %-4s  %s\n", board.name, board.id, "sensor",
                "value", "unit", "status");
    bool allRight = monitor.sensors().size() == sensors.trueValues.size();
    for (Entry& sensor : monitor.sensors()) {
        const Reading reading = sensor.read();
        char value[16] = "-";
        if (reading.value) std::snprintf(value, sizeof value, "%g", *reading.value);

        const auto held = sensors.trueValues.find(sensor.sensorNumber());
        const bool right = held != sensors.trueValues.end() && agrees(reading.value, held->second);
        std::printf("  %-16s %9s  %-4s  %s%s\n", sensor.name(), value, sensor.unit(),
                    statusText(reading), right ? "" : "  <- WRONG");
        allRight &= right;
    }
    std::printf("\n");
    return allRight;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string examplesFolder = argc > 1 ? argv[1] : "examples";
    bool allRight = true;
    for (const ExampleBoard& board : exampleBoards())
        allRight &= showSensors(board, examplesFolder);
    allRight &= showRecords(examplesFolder + "/settings");
    return allRight ? 0 : 1;
}
