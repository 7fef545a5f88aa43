#include "sensor/drivers/soc_adc.h"

#include <unistd.h>

#include <optional>

#include "platform/board.h"
#include "platform/customer_ids.hpp"
#include "platform/soc.h"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr char kModule[] = "ADC";
constexpr uint32_t kRegEngineControl = 0x00;
constexpr uint32_t kRegData = 0x10;

constexpr uint32_t kOrdinaryMode = 0x0F;
constexpr uint32_t kCalibrationMode = 0x1F;
constexpr uint32_t kEnableChannel0 = 1 << 16;

constexpr uint32_t kResultMask = 0x3FF;
constexpr int32_t kMidScale = 512;
constexpr int32_t kCalibrationSamples = 10;

constexpr CustomerId kLatchingCustomer = customer::k0A;
constexpr uint32_t kLatchedChannel = 15;
constexpr uint16_t kNothingLatched = 0xFFFF;

uint16_t latchedResult = kNothingLatched;

void settle() { usleep(10'000); }

int setEngine(uint32_t control) {
    return write_cpu_reg(kModule, kRegEngineControl, control, sizeof control);
}

bool startEngine() {
    if (InitADC() == 0) return true;
    SIVO_LOG(DiagWarning, "init adc failed");
    return false;
}

bool startCalibration() {
    settle();
    const int modeResult = setEngine(kCalibrationMode);
    settle();
    const int channelResult = setEngine(kCalibrationMode | kEnableChannel0);
    if (modeResult == 0 && channelResult == 0) return true;
    SIVO_LOG(DiagWarning, "write cpu register failed");
    return false;
}

// How far the calibration samples lie below mid-scale, on average.
std::optional<int32_t> measureOffset() {
    if (!startCalibration()) return std::nullopt;
    settle();
    int32_t sum = 0;
    for (int32_t sample = 0; sample < kCalibrationSamples; ++sample) {
        uint32_t data = 0;
        if (read_cpu_reg(kModule, kRegData, &data, sizeof data) != 0) {
            SIVO_LOG(DiagWarning, "read cpu reg failed");
            return std::nullopt;
        }
        sum += kMidScale - static_cast<int32_t>(data & kResultMask);
        settle();
    }
    return sum / kCalibrationSamples;
}

}  // namespace

int InitADC() { return setEngine(kOrdinaryMode); }

int SIVO_SenAst2500AdcInit(Hal* pstHal) {
    if (!hasRequest(pstHal, {"invalid pointer"})) return -1;
    if (!startEngine()) return -1;

    const std::optional<int32_t> offset = measureOffset();
    if (!offset) {
        InitADC();
        return -1;
    }
    g_iADCCompensatingValue = *offset;
    return startEngine() ? 0 : -1;
}

int SIVO_SenAst2500AdcRead(Hal* pstHal) {
    const SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    const uint8_t channel = privateArea<ChannelSensor>(*sensor).channel;
    pstHal->uiAdcChannel = channel;
    pstHal->uiAdcAux1 = 0;
    pstHal->uiAdcAux2 = 0;
    adc_read(pstHal);

    if (TARN_GetCustomerId() == kLatchingCustomer && channel == kLatchedChannel) {
        if (latchedResult == kNothingLatched) latchedResult = loadU16(pstHal->pword);
        storeU16(pstHal->pword, latchedResult);
    }
    return 0;
}
