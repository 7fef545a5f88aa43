#include "sensor/platform/gpu_readings.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"
#include "platform/gpu.h"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/long_source.hpp"

using namespace sivo;

// clang-format off
GpuSlotEntry g_stTovra_Ashby_Slot[5] = {
    {1, "GPU_POWER_1"}, {2, "GPU_POWER_2"}, {4, "GPU_POWER_4"}, {5, "GPU_POWER_5"},
    {7, "GPU_POWER_7"},
};

GpuSlotEntry g_stTovra_Birch_Slot[16] = {
    {7, "GPU_POWER_7"},   {8, "GPU_POWER_8"},   {9, "GPU_POWER_9"},   {10, "GPU_POWER_10"},
    {11, "GPU_POWER_11"}, {12, "GPU_POWER_12"}, {13, "GPU_POWER_13"}, {14, "GPU_POWER_14"},
    {15, "GPU_POWER_15"}, {16, "GPU_POWER_16"}, {17, "GPU_POWER_17"}, {18, "GPU_POWER_18"},
    {19, "GPU_POWER_19"}, {20, "GPU_POWER_20"}, {21, "GPU_POWER_21"}, {22, "GPU_POWER_22"},
};

GpuSlotEntry g_stTovra_Birch_4GPUSlot[4] = {
    {9, "GPU_HBM_2"},  {10, "GPU_HBM_2"},
    {11, "GPU_HBM_3"}, {12, "GPU_HBM_3"},
};

GpuSlotEntry g_stTovra_Birch_8GPUSlot[8] = {
    {7, "GPU_HBM_1"},  {8, "GPU_HBM_1"},
    {9, "GPU_HBM_2"},  {10, "GPU_HBM_2"},
    {11, "GPU_HBM_3"}, {12, "GPU_HBM_3"},
    {13, "GPU_HBM_4"}, {14, "GPU_HBM_4"},
};

GpuSlotEntry g_stTovra_Birch_16GPUSlot[16] = {
    {7, "GPU_HBM_1"},  {8, "GPU_HBM_1"},  {9, "GPU_HBM_1"},  {10, "GPU_HBM_1"},
    {11, "GPU_HBM_2"}, {12, "GPU_HBM_2"}, {13, "GPU_HBM_2"}, {14, "GPU_HBM_2"},
    {15, "GPU_HBM_3"}, {16, "GPU_HBM_3"}, {17, "GPU_HBM_3"}, {18, "GPU_HBM_3"},
    {19, "GPU_HBM_4"}, {20, "GPU_HBM_4"}, {21, "GPU_HBM_4"}, {22, "GPU_HBM_4"},
};
// clang-format on

namespace {

using Slots = std::span<const GpuSlotEntry>;

constexpr struct PowerSlots {
    BoardId board;
    Slots slots;
} kPowerSlots[] = {
    {board::kAshby, g_stTovra_Ashby_Slot},
    {board::kBirchTovra, g_stTovra_Birch_Slot},
};

constexpr uint8_t kFirstNode = 1;
constexpr int kHbmReferenceReading = 80;

// On these boards, this customer's GPU temperatures come over the sensor's own route.
constexpr BoardId kDirectGpuBoards[] = {board::kCedarAmd, board::kCedarIntel1506};
constexpr CustomerId kDirectGpuCustomer = customer::k02;
constexpr uint8_t kRegGpuTemperature = 0x00;

constexpr uint8_t kHottestLink = 100;
constexpr uint8_t kNoTemperature = 0xFF;

// The host finds the request set up as for a chip, although the value rarely comes from the bus.
Chip beginReading(Hal& request, const SensorCfg& sensor, uint8_t reg) {
    request.pword[1] = 0;
    return prepareByteRead(request, sensor, reg);
}

bool standsFor(const SensorCfg& sensor, const GpuSlotEntry& slot) {
    return startsWith(slot.szSensorName, sensor.stCommonCfg.szSensorInternalName);
}

Slots hbmSlotsOf(uint8_t node) {
    if (node != kFirstNode) return g_stTovra_Birch_16GPUSlot;
    if (TARN_GetNodeBoardType_4GPU() == 0) return g_stTovra_Birch_4GPUSlot;
    return g_stTovra_Birch_8GPUSlot;
}

std::optional<uint8_t> askBaseboard(uint32_t code, uint8_t index) {
    uint8_t degrees = 0;
    if (GPU_DeltaSensorGet(code, index, &degrees) != 0) return std::nullopt;
    return degrees;
}

std::optional<uint8_t> linkTemperature(uint8_t index) {
    const std::optional<uint8_t> degrees = askBaseboard(GpuDeltaLink, index);
    return degrees <= kHottestLink ? degrees : std::nullopt;
}

std::optional<uint8_t> hottestHotSwapController() {
    uint8_t hottest = 0;
    for (uint32_t code = GpuDeltaHotSwap; code <= GpuDeltaLastHotSwap; ++code) {
        const std::optional<uint8_t> degrees = askBaseboard(code, 0);
        if (!degrees) return std::nullopt;
        hottest = std::max(hottest, *degrees);
    }
    return hottest;
}

int leaveBaseboardReading(Hal& request, std::optional<uint8_t> degrees) {
    if (!degrees) return reject(request, HalStatusReadFail);
    request.pword[0] = *degrees;
    return report(request, *degrees == kNoTemperature ? HalStatusReadFail : HalStatusValid);
}

}  // namespace

int SIVO_SingleGpuPowerRead(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;
    beginReading(*pstHal, *sensor, sensor->stCommonCfg.ucI2cDeviceReg);

    const PowerSlots* table = findBy(kPowerSlots, &PowerSlots::board, board::current());
    if (!table) return -1;
    std::optional<uint16_t> watts;
    for (const GpuSlotEntry& slot : table->slots) {
        if (!standsFor(*sensor, slot)) continue;
        const GpuPowerInfo gpu = g_astSingleGpuPowerInfo[slot.ucGpuNum - 1];
        if (gpu.ucValid == 1) watts = loadU16(gpu.aucWatts);
    }
    if (!watts) return report(*pstHal, HalStatusNotAvail);
    if (*watts == 0) return report(*pstHal, HalStatusReadFail);

    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    if (m == 0) return -1;
    leaveByte(*pstHal, *watts / m);
    return report(*pstHal, HalStatusValid);
}

int SIVO_GpuHBMTempRead(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;
    beginReading(*pstHal, *sensor, sensor->stCommonCfg.ucI2cDeviceReg);

    if (board::current() != board::kBirchTovra) return 0;
    uint8_t node = 0;
    if (TARN_GetNodeBoardId(&node) != 0) return report(*pstHal, HalStatusReadFail);

    std::optional<GpuHbmInfo> hottest;
    for (const GpuSlotEntry& slot : hbmSlotsOf(node)) {
        if (!standsFor(*sensor, slot)) continue;
        const GpuHbmInfo gpu = g_astGpuHBMTempInfo[slot.ucGpuNum - 1];
        if (gpu.ucValid == 1 && (!hottest || gpu.ucTemp > hottest->ucTemp)) hottest = gpu;
    }
    if (!hottest) return report(*pstHal, HalStatusNotAvail);
    if (hottest->ucTemp == 0) return report(*pstHal, HalStatusReadFail);

    leaveByte(*pstHal, hottest->ucTemp + kHbmReferenceReading - hottest->ucReference);
    return report(*pstHal, HalStatusValid);
}

int SIVO_SenDeltaReadTemp(Hal* pstHal) {
    const BoardId id = board::current();
    const CustomerId customerId = TARN_GetCustomerId();
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;
    const Chip chip = beginReading(*pstHal, *sensor, kRegGpuTemperature);
    if (pstHal->status_code == HalStatusNotAvail) return 0;

    const auto [index, type] = privateArea<DeltaSensor>(*sensor);
    switch (type) {
        case GpuDeltaGpu:
            if (customerId == kDirectGpuCustomer && board::isOneOf(id, kDirectGpuBoards)) {
                chip.showRefusal(chip.transfer(I2cOpWriteRead));
                return 0;
            }
            return leaveBaseboardReading(*pstHal, askBaseboard(type, index));
        case GpuDeltaLink: return leaveBaseboardReading(*pstHal, linkTemperature(index));
        case GpuDeltaSwitch:
        case GpuDeltaFpga:
        case GpuDeltaOutlet: return leaveBaseboardReading(*pstHal, askBaseboard(type + index, 0));
        case GpuDeltaHotSwap: return leaveBaseboardReading(*pstHal, hottestHotSwapController());
        default: SIVO_LOG_LONG(DiagWarning, "%s Invalid Type:%u", __func__, type); return -1;
    }
}
