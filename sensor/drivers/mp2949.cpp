#include "sensor/drivers/mp2949.h"

#include "sensor/drivers/pmbus.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

// Read after each page selection; neither its value nor its failure counts.
constexpr uint8_t kRegReadAfterPage = 0xE4;

// VID code 1 is 0.25 V, and each further code adds 5 mV.
constexpr uint8_t hundredthsOfAVolt(uint8_t vid) { return lowByte((vid + 49) / 2); }

}  // namespace

int SIVO_SenMP2949Read(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL ", __func__})) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal, {"uiTblIndex is error :%d."});
    if (!sensor) return -1;

    const Chip chip(*pstHal, *sensor->pstDevCfg);
    pstHal->status_code = HalStatusValid;
    if (!chip.writeRegister(pmbus::kPage, privateArea<Mp2949Sensor>(*sensor).page)) {
        return report(*pstHal, HalStatusNotAvail);
    }
    chip.readRegister(kRegReadAfterPage);
    pstHal->status_code = HalStatusValid;

    const uint8_t reg = sensor->stCommonCfg.ucI2cDeviceReg;
    switch (sensor->stCommonCfg.uiSensorDataType) {
        case SensorDataTypeTemp:
            chip.readRegister(reg);  // a failure leaves its status
            return 0;
        case SensorDataTypeVolt:
            if (!chip.readRegister(reg)) return report(*pstHal, HalStatusNotAvail);
            pstHal->pword[0] = hundredthsOfAVolt(pstHal->pword[0]);
            return 0;
        default: return reject(*pstHal, HalStatusNotAvail);
    }
}
