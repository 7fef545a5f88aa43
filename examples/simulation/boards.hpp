// The example boards: for each, a sensor_cfg.xml under boards/ and the simulated hardware to match.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "examples/monitor.hpp"

namespace example {

constexpr DataRecord kDegrees{.unit = "C", .format = DataRecord::kSigned8};

// A board's sensors: how the host converts each, and what the simulated hardware holds for it.
struct Sensors {
    // Without a value, the sensor is meant to fail.
    void add(uint16_t number, const DataRecord& record, std::optional<double> value) {
        records[number] = record;
        trueValues[number] = value;
    }

    DataRecords records;
    std::map<uint16_t, std::optional<double>> trueValues;
};

struct ExampleBoard {
    const char* name;  // of its folder
    uint32_t id;
    std::vector<void (*)(Sensors&)> hardware;
};

std::span<const ExampleBoard> exampleBoards();

// Resets the stand-in and makes it this board.
Sensors simulate(const ExampleBoard& board, const std::string& examplesFolder);

// Each of these fits one family of hardware to the stand-in.

void fitSimpleChips(Sensors& sensors);
void fitGpuServerInlet(Sensors& sensors);

// Temperature zones, the SoC's ADC and fans
void fitSocAdc(Sensors& sensors);
void fitFans(Sensors& sensors);
void fitTemperatureZones(Sensors& sensors);
void fitAcceleratorCards(Sensors& sensors);

// Supplies, hot-swap controllers and regulators
void fitSupplies(Sensors& sensors);
void fitRegulators(Sensors& sensors);

// Redrivers and power monitors
void fitIna219Monitors(Sensors& sensors);
void fitMorvaMonitors(Sensors& sensors);
void fitIna3221Monitors(Sensors& sensors);
void fitGpuAndDiskPower(Sensors& sensors);

// Processors, memory and GPUs
void fitIntelProcessors(Sensors& sensors);
void fitAmdProcessors(Sensors& sensors);
void fitGpuReadings(Sensors& sensors);

// PCIe cards
void fitPcieCards(Sensors& sensors);

// NVMe drives
void fitNvmeCard(Sensors& sensors);
void fitNvmeRisers(Sensors& sensors);

// Switches, risers and the Wrenna card
void fitPcieSwitch(Sensors& sensors);
void fitRiserZones(Sensors& sensors);
void fitWrennaCard(Sensors& sensors);

// Disks and enclosures
void fitDisks(Sensors& sensors);
void fitEnclosure(Sensors& sensors);

}  // namespace example
