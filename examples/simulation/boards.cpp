#include "examples/simulation/boards.hpp"

#include "platform/board_ids.hpp"
#include "standin/board.hpp"
#include "standin/reset.hpp"

namespace example {

std::span<const ExampleBoard> exampleBoards() {
    // clang-format off
    static const ExampleBoard kBoards[] = {
        {"rack-server", sivo::board::kUley1304, {
            fitSimpleChips,

            // Temperature zones, the SoC's ADC and fans
            fitSocAdc,
            fitFans,
            fitTemperatureZones,
            fitAcceleratorCards,

            // Supplies, hot-swap controllers and regulators
            fitSupplies,
            fitRegulators,

            // Redrivers and power monitors
            fitIna219Monitors,
            fitMorvaMonitors,
            fitIna3221Monitors,

            // Processors, memory and GPUs
            fitIntelProcessors,

            // PCIe cards
            fitPcieCards,

            // NVMe drives
            fitNvmeCard,

            // Switches, risers and the Wrenna card
            fitRiserZones,
            fitWrennaCard,

            // Disks and enclosures
            fitDisks,
            fitEnclosure,

        }},
        {"gpu-server", sivo::board::kBirchTovra, {
            fitGpuServerInlet,



            // Redrivers and power monitors
            fitGpuAndDiskPower,

            // Processors, memory and GPUs
            fitAmdProcessors,
            fitGpuReadings,


            // NVMe drives
            fitNvmeRisers,

            // Switches, risers and the Wrenna card
            fitPcieSwitch,


        }},
    };
    // clang-format on
    return kBoards;
}

Sensors simulate(const ExampleBoard& board, const std::string& examplesFolder) {
    standin::reset();
    standin::identity.boardId = board.id;
    standin::identity.customerFolder = examplesFolder + "/boards/" + board.name;
    Sensors sensors;
    for (auto fit : board.hardware) fit(sensors);
    return sensors;
}

}  // namespace example
