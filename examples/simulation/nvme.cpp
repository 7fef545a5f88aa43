#include "standin/nvme.hpp"

#include "examples/simulation/boards.hpp"
#include "sensor/platform/nvme_bus.h"
#include "sensor/platform/nvme_drive.h"
#include "standin/cards.hpp"
#include "standin/sensor_services.hpp"
#include "standin/shared_data.hpp"

namespace example {

using standin::fitManagedDrive;
using standin::fitSensorDrive;

void fitNvmeCard(Sensors& sensors) {
    g_HALSMBHandle = standin::smbusHook;

    // Two drives behind a retimer card; the sensor reports the hotter.
    standin::fitPcieCard().stPcieCardInfo.ucCardType = 1;
    g_stPcieNvmeConf[0] = {NvmeKindFourPortCard, 1, 11, 0xE0, 2};
    fitManagedDrive(11, {{0xE0, 2}, {0xE8, 1}}, 36);
    fitManagedDrive(11, {{0xE0, 2}, {0xE8, 3}}, 43);
    sensors.add(0x90, kDegrees, 43);

    // The firmware reads the boot drive itself.
    standin::sensorServices.nvmeTemperatures["NVMe Boot"] = 39;
    sensors.add(0x91, kDegrees, 39);
}

void fitNvmeRisers(Sensors& sensors) {
    g_HALSMBHandle = standin::smbusHook;

    auto& risers = standin::cards.risers;
    auto& backplanes = standin::cards.backplanes;
    if (!risers || !backplanes) return;
    for (const uint8_t port : {1, 2}) {
        g_astYarra_NVME_I2C_Device_Cfg[risers->size()] = {11, 0, 1, {0xE0}, {port}, {}};
        risers->push_back(standin::fitted(0xD1));
    }
    backplanes->push_back(standin::fitted(0xD8));

    fitManagedDrive(11, {{0xE0, 1}, {0xE4, 2}}, 41);
    sensors.add(0x90, kDegrees, 41);

    // A drive without NVMe-MI counts as 10 degrees below its own sensor.
    fitSensorDrive(11, {{0xE0, 2}, {0xE4, 4}}, 55);
    sensors.add(0x91, kDegrees, 45);
}

}  // namespace example
