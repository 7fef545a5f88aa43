// The power of all fans, from one shunt in their 12 V rail. Where fans are fitted that the shunt
// does not see, their power is estimated.
#include <bit>

#include "platform/fans.h"
#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/ina3221.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;
using namespace sivo::ina3221;

namespace {

// Bits of the fan state, which has one for each fan that is present.
constexpr uint32_t kFan0 = 1 << 0;
constexpr uint32_t kFan5 = 1 << 5;

struct FanCount {
    uint32_t id;  // of a board or a chassis
    int fans;
};

constexpr FanCount kSwitchedRailBoards[] = {
    {board::kAlder1104, 7},    {board::k82050308, 7},   {board::k82050409, 7},
    {board::k82050507, 7},     {board::kAlder, 6},      {board::kPintoTovra, 6},
    {board::kAshby, 6},        {board::kActon, 6},      {board::k01052301, 8},
    {board::kBirch, 8},        {board::kBirchTovra, 8}, {board::kBirchRibble, 8},
    {board::kDunmoreTovra, 4}, {board::k60051505, 4},
};

// On any other board the chassis decides.
constexpr FanCount kDirectRailBoards[] = {
    {board::kYarra, 6},     {board::kDunmore, 4},  {board::kQuorn3802, 4},
    {board::kQuorn3803, 4}, {board::k60051505, 4}, {board::kElgin, 5},
};
constexpr FanCount kChassis[] = {{0x00, 4}, {0x01, 5}, {0x40, 7}, {0xC0, 6}};

// The watts of one fan, as a polynomial in its duty from 0 to 1.
struct FanModel {
    double cubic, square, linear, constant;

    double wattsOf(uint8_t fan) const {
        const double duty = DFC_fan_GetSpeedPercent(fan, 0) / 100.0;
        return cubic * duty * duty * duty + square * duty * duty + linear * duty + constant;
    }
};

constexpr FanModel kAshbyType1Fan{82.269, -34.493, 14.07, -0.0836};
constexpr FanModel kAshbyOtherFan{37.216, -15.239, 6.2657, -0.0195};
constexpr FanModel kBirchTovraFan{24.573, 81.425, -27.709, 4.0083};

const FanModel* fanModel(BoardId id) {
    if (id == board::kAshby) {
        return TARN_Get_FanPerformanceType_Tovra() == 1 ? &kAshbyType1Fan : &kAshbyOtherFan;
    }
    return id == board::kBirchTovra ? &kBirchTovraFan : nullptr;
}

std::optional<uint32_t> fanState() {
    uint32_t state = 0;
    if (TARN_GetFanState(&state) == 0) return state;
    SIVO_LOG(DiagCritical, "get fan state failed\n");
    return std::nullopt;
}

int presentAmongFirst(int fans, uint32_t state) {
    return std::popcount(state & ((1U << fans) - 1));
}

std::optional<double> measureRail(Hal& request, const I2cCfg& route, uint32_t level) {
    request.status_code = HalStatusValid;
    const Word shunt = readWord(request, route, level);
    if (shunt.outcome.refused()) return std::nullopt;
    return shuntAmperes(zeroIfNegative(shunt.raw)) * kRailVolts;
}

// The estimates below are empty when no fan counts as measured.

// Fans 0 and 5 are taken to draw what the others do.
std::optional<double> withFans0And5(double measuredWatts, uint32_t state, int fans) {
    const int measured = presentAmongFirst(fans, state & ~(kFan0 | kFan5));
    if (measured == 0) return std::nullopt;
    return truncatedWord(presentAmongFirst(fans, state) * measuredWatts / measured);
}

// With fan 5 present, the model's fans 1 and 5 are added; without a model, one average fan is.
std::optional<double> withFan5(double measuredWatts, uint32_t state, int fans,
                               const FanModel* model) {
    if (state == 0) return std::nullopt;
    if ((state & kFan5) == 0) return measuredWatts;

    const int measured = presentAmongFirst(fans - 1, state);
    if (measured == 0) return std::nullopt;
    if (model) return measuredWatts + model->wattsOf(1) + model->wattsOf(5);
    return truncatedWord((measured + 1) * measuredWatts / measured);
}

const FanCount* directRailFans() {
    if (const FanCount* count = findBy(kDirectRailBoards, &FanCount::id, board::current())) {
        return count;
    }
    const uint8_t chassis = TARN_GetChassisID();
    const FanCount* count = findBy(kChassis, &FanCount::id, chassis);
    if (!count) SIVO_LOG(DiagCritical, "unsupport ucChassisID:%d\n", chassis);
    return count;
}

}  // namespace

bool ina3221::hasSwitchedFanRail(BoardId id) {
    return findBy(kSwitchedRailBoards, &FanCount::id, id) != nullptr;
}

int SIVO_DevIna3221FanPowerRead_I2cSwitch(Hal* pstHal, const I2cCfg* pstI2cCfg,
                                          uint32_t uiSwitchLevel) {
    if (!hasRequestAndRoute(pstHal, pstI2cCfg)) return -1;
    const BoardId id = board::current();
    const std::optional<uint32_t> state = fanState();
    if (!state) return -1;
    const FanCount* count = findBy(kSwitchedRailBoards, &FanCount::id, id);
    if (!count) {
        SIVO_LOG(DiagCritical, "unsupport uiProductBoardID:0x%x\n", id);
        return -1;
    }
    const std::optional<double> measured = measureRail(*pstHal, *pstI2cCfg, uiSwitchLevel);
    if (!measured) return -1;

    const bool addsFans0And5 = board::isOneOf(id, board::k8205Family);
    const std::optional<double> watts =
        addsFans0And5 ? withFans0And5(*measured, *state, count->fans)
                      : withFan5(*measured, *state, count->fans, fanModel(id));
    if (!watts) return leaveWord(*pstHal, 0);

    if (pstHal->pstSensorInfo->M_LSB == 0) {
        storeU16(pstHal->pword, 0);
        const bool estimated = addsFans0And5 || (*state & kFan5) != 0;
        SIVO_LOG(DiagCritical, "%s: Using 0 as divisor! iMVal = 0 %s", __func__,
                 estimated ? "(0 != (uiCpld_val & 0x20))." : "(0 == (uiCpld_val & 0x20))");
        return -1;
    }
    const std::optional<uint16_t> reading = roundedReading(*pstHal, *watts);
    return reading ? leaveWord(*pstHal, *reading) : -1;
}

int SIVO_DevIna3221FanPowerRead(Hal* pstHal) {
    const std::optional<uint32_t> state = fanState();
    if (!state) return -1;
    const FanCount* count = directRailFans();
    if (!count) return -1;

    const double measured = measureRail(*pstHal, I2cCfg{}, 0).value_or(0);
    const double watts = withFan5(measured, *state, count->fans, nullptr).value_or(0);
    return leaveWord(*pstHal, truncatedWord(watts) / 2);
}
