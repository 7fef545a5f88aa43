#include "sensor/platform/fru_probe.h"

#include <algorithm>

#include "platform/bmc_info.h"
#include "platform/fru.h"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kLastFruId = 17;
constexpr size_t kBufferSize = 12;

uint8_t g_ucEepromProbeFruId = kLastFruId;  // the id of the last call

const BmcFruDevice* findFru(const BmcInfo& bmc, uint8_t id) {
    for (const BmcFruDevice* fru : std::span(bmc.apstFru, bmc.ucFruCnt)) {
        if (fru->ucFruId == id) return fru;
    }
    return nullptr;
}

I2cCfg routeTo(const BmcFruDevice& fru) {
    I2cCfg route{};
    takeRoute(route, fru);
    route.ucDeviceSlaveCnt = 1;
    route.ucDeviceSlave[0] = fru.ucSlaveAddr;
    return route;
}

void rewriteFirstBytes(const I2cCfg& route) {
    uint8_t writeBuffer[kBufferSize] = {};
    uint8_t data[kBufferSize] = {};
    Hal request{};
    request.pucWriteBuf = writeBuffer;
    request.pword = data;
    const Chip eeprom(request, route);

    constexpr uint8_t kAddressZero[] = {0x00, 0x00};
    if (!eeprom.writeRead(kAddressZero, 4)) return;
    const uint8_t writeBack[] = {0x00, 0x00, data[0], data[1], data[2], data[3]};
    eeprom.writeRead(writeBack, 1);
}

}  // namespace

void SIVO_SenEEPROMStatusRead_Fennel(uint32_t uiBmcInstance) {
    const uint8_t id = g_ucEepromProbeFruId < kLastFruId ? g_ucEepromProbeFruId + 1 : 0;
    g_ucEepromProbeFruId = id;
    if (g_uiFRUReadError & 1U << id) return;

    const BmcFruDevice* fru = findFru(g_BMCInfo[uiBmcInstance], id);
    if (fru) rewriteFirstBytes(routeTo(*fru));
}
