#include "sensor/drivers/ina3221.h"

#include "sensor/drivers/power_monitor.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;

int SIVO_DEVIna3221VoltRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    const Word millivolts = readWord(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (millivolts.outcome.refused()) return -1;

    const uint8_t reading = lowByte(millivolts.raw >> 6);
    if (reading == 0xFF) {
        SIVO_LOG(DiagCritical, "SIVO_DEVIna3221VoltRead: %#x, ucTemp[0]=%#x, ucTemp[1]=%#x\n",
                 reading, highByte(millivolts.raw), lowByte(millivolts.raw));
    }
    return leaveByte(*pstHal, reading);
}
