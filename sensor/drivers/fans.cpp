#include "sensor/drivers/fans.h"

#include <algorithm>
#include <optional>

#include "platform/board_ids.hpp"
#include "platform/fans.h"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

I2cMsgHdr g_astMcuFanI2cHdr[McuFanCount] = {
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 1, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 2, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 3, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 4, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 5, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 6, 0xFF}, {}},
    {8, 0xB2, 2, {0xE0, 0xE2, 0xFF}, {3, 7, 0xFF}, {}},
    {8, 0xB2, 1, {0xE0, 0xFF, 0xFF}, {2, 0xFF, 0xFF}, {}},
    {8, 0xB2, 1, {0xE0, 0xFF, 0xFF}, {6, 0xFF, 0xFF}, {}},
    {8, 0xB2, 1, {0xE0, 0xFF, 0xFF}, {5, 0xFF, 0xFF}, {}},
};

namespace {

constexpr BoardId kBoardsNumberingFansByTachometer[] = {board::kPinto3404, board::kDunmore,
                                                        board::k02032001};
constexpr uint16_t kLowestRunningCount = 18;

// IPMI's device-relative entity instances begin here.
constexpr uint8_t kFirstRelativeInstance = 0x60;

constexpr uint8_t kMcuCommandFirstFactor = 0x19;
constexpr uint8_t kMcuCommandSecondFactor = 0x1A;

int storeDividedByM(Hal& request, int32_t value, const char* operation) {
    const uint8_t m = request.pstSensorInfo->M_LSB;
    if (m == 0) {
        SIVO_LOG(DiagCritical, "%s: pstHal->pstSensorInfo->M_LSB == 0!\n", operation);
        return -1;
    }
    storeU16(request.pword, lowWord(value / m));
    return 0;
}

// The number of fans under fan control, or 0 when the request cannot be served.
uint8_t controlledFansFor(const Hal* request, const char* operation) {
    const uint8_t count = DFC_fan_GetNum();
    if (count == 0) {
        SIVO_LOG(DiagCritical, "ucMaxFanNum is 0");
        return 0;
    }
    return sensorFor(request, operation) ? count : 0;
}

std::optional<uint16_t> askMcu(Hal& request, const I2cMsgHdr& mcu, uint8_t command) {
    request.pucWriteBuf[0] = command;
    if (I2C_FanMcuReadWrite_CedarTovra(&mcu, request.pucWriteBuf, 1, request.pword, 2) != 0) {
        return std::nullopt;
    }
    return loadU16(request.pword);
}

std::optional<double> productOf(Hal& request, const I2cMsgHdr& mcu) {
    const auto first = askMcu(request, mcu, kMcuCommandFirstFactor);
    if (!first) return std::nullopt;
    const auto second = askMcu(request, mcu, kMcuCommandSecondFactor);
    if (!second) return std::nullopt;
    return *first * 100.0 / 19560.0 * std::max((10.0 * *second - 20470.0) / 793.0, 0.0);
}

// Empty when there are fans in place and none of them answers.
std::optional<double> sumOfProducts(Hal& request, uint32_t fansInPlace) {
    double total = 0.0;
    bool asked = false;
    bool answered = false;
    for (int fan = 0; fan < McuFanCount; ++fan) {
        if ((fansInPlace >> fan & 1) == 0) continue;
        asked = true;
        if (const auto product = productOf(request, g_astMcuFanI2cHdr[fan])) {
            total += *product;
            answered = true;
        }
    }
    if (asked && !answered) return std::nullopt;
    return total;
}

}  // namespace

int SIVO_DevTachInit(Hal* pstHal) {
    const DevCfg* device = deviceFor(pstHal);
    if (!device) return -1;

    const uint8_t fanCount = privateArea<TachDevice>(*device).fanCount;
    logDeviceInit(*pstHal, __func__);
    SIVO_LOG(DiagDebug, "Total ucFanCnt:%d\n", fanCount);
    for (uint8_t fan = 0; fan < fanCount; ++fan) {
        pstHal->ucFanNum = fan;
        pstHal->uiTachNum = fan;
        fan_set_connect(pstHal);
    }
    return 0;
}

int SIVO_SenFanRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    const FanSensor& fan = privateArea<FanSensor>(*sensor);
    const bool byTachometer = board::isOneOf(board::current(), kBoardsNumberingFansByTachometer);
    pstHal->uiTachNum = fan.tachNumber;
    pstHal->ucFanNum = byTachometer ? fan.tachNumber : fan.fanNumber;
    fan_speed_read(pstHal);

    const uint16_t count = loadU16(pstHal->pword);
    if (count == 0) return 0;
    return storeDividedByM(*pstHal, std::max(count, kLowestRunningCount), __func__);
}

int SIVO_SenFanSpeedRPMRead(Hal* pstHal) {
    const uint8_t fanCount = controlledFansFor(pstHal, __func__);
    if (fanCount == 0) return -1;

    uint8_t instance = pstHal->pstSensorInfo->EntityInstance;
    if (instance >= kFirstRelativeInstance) instance -= kFirstRelativeInstance;
    const int32_t rpm = DFC_fan_GetSpeedRpm(instance % fanCount, instance / fanCount);
    return storeDividedByM(*pstHal, rpm, __func__);
}

int SIVO_SenFanSpeedPrecentRead(Hal* pstHal) {
    const uint8_t fanCount = controlledFansFor(pstHal, __func__);
    if (fanCount == 0) return -1;

    // Unlike the rpm reader, this one takes a device-relative instance as it is.
    const uint8_t instance = pstHal->pstSensorInfo->EntityInstance;
    storeU16(pstHal->pword, DFC_fan_GetSpeedPercent(instance % fanCount, instance / fanCount));
    return 0;
}

int SIVO_SenCedarAMDMcuFanRead(Hal* pstHal) {
    if (!isGiven(pstHal, "pstHal")) return -1;

    uint32_t fansInPlace = 0;
    if (TARN_GetFanState(&fansInPlace) != 0) {
        SIVO_LOG(DiagCritical, "get fan state failed, uiCpld_val = %d\n", fansInPlace);
        return -1;
    }
    if (fansInPlace == 0) {
        storeU16(pstHal->pword, 0);
        SIVO_LOG(DiagCritical, "There is no fan in place. uiCpld_val = %d\n", fansInPlace);
        return report(*pstHal, HalStatusValid);
    }
    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    if (m == 0) {
        SIVO_LOG(DiagCritical, "iMVal is wrong, iMVal = %d\n", m);
        return -1;
    }

    const std::optional<double> sum = sumOfProducts(*pstHal, fansInPlace);
    storeU32(pstHal->pword, truncatedWord(sum.value_or(0.0)) / m);
    return report(*pstHal, sum ? HalStatusValid : HalStatusWriteFail);
}
