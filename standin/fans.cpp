/*
 * Answers fan queries from the shared fans tables and logs tachometer connections. Messages to the
 * fans' microcontrollers go on to the simulated I2C bus instead. A speed read does not require an
 * earlier connect; the log is there for checking the order.
 */
#include "standin/fans.hpp"

#include "sensor/framework/numbers.hpp"
#include "sensor/framework/sivo.h"
#include "standin/answer.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/reset.hpp"

uint8_t g_bFlagFan;

namespace standin {

Fans fans;

static const OnReset onReset([] {
    fans = {};
    g_bFlagFan = 0;
});

}  // namespace standin

using standin::fans;

int fan_set_connect(Hal* request) {
    // Repeated connections are logged again, not merged.
    fans.connected.emplace_back(request->ucFanNum, request->uiTachNum);
    return 0;
}

int fan_speed_read(Hal* request) {
    // Indexing the map adds a 0 entry for an unlisted tachometer, so this read cannot fail; the
    // speed queries below work alike.
    sivo::storeU16(request->pword, fans.tachometerCounts[{request->ucFanNum, request->uiTachNum}]);
    return 0;
}

uint8_t DFC_fan_GetNum() { return fans.count; }
int32_t DFC_fan_GetSpeedRpm(uint8_t fan, uint8_t rotor) { return fans.rpm[{fan, rotor}]; }
uint16_t DFC_fan_GetSpeedPercent(uint8_t fan, uint8_t rotor) { return fans.percent[{fan, rotor}]; }

int TARN_Get_FanPerformanceType_Tovra() { return fans.performanceType; }

int TARN_GetFanState(uint32_t* fansInPlace) { return standin::answer(fans.inPlace, fansInPlace); }

int I2C_FanMcuReadWrite_CedarTovra(const I2cMsgHdr* header, const uint8_t* writeBuffer,
                                   uint32_t writeLength, uint8_t* readBuffer, uint32_t readLength) {
    return standin::bus().handle(*header, I2cOpWriteRead, {writeBuffer, writeLength},
                                 {readBuffer, readLength});
}
