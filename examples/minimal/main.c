// The least that a C program does to read a sensor and load a record.
#include <stdio.h>

#include "config/settings/settings.h"
#include "sensor/framework/sivo.h"

int main(void) {
    if (SIVO_Init(0) != 0 || SIVO_GetTotalSensors() == 0) return 1;

    uint8_t in[HalBufferSize] = {0}, out[HalBufferSize] = {0};
    SensorInfo info = {.M_LSB = 1};
    Hal request = {.pword = in, .pucWriteBuf = out, .pstSensorInfo = &info, .uiTblIndex = 0};
    const TblEntry* sensor = SIVO_GetSensorsTblEntry(0);
    if (sensor->pfRead(&request) == 0 && request.status_code == HalStatusValid) {
        printf("sensor %d: %d C\n", sensor->usSensorNum, (int8_t)in[0]);
    }
    SIVO_Exit();

    uint8_t watchdog[WDTConfigSize];
    if (WDTConfig_LoadFile("examples/settings/watchdog.ini", watchdog) != 0) return 1;
    printf("watchdog countdown: %d\n", watchdog[4] | watchdog[5] << 8);
    return 0;
}
