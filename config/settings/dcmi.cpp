// DCMI power and thermal limits.
#include <iterator>

#include "config/core/file.hpp"
#include "config/settings/settings.h"
#include "platform/features.h"
#include "platform/power_limit.h"

namespace {

using sivo::config::Record;

constexpr size_t kThermalLimits = 255;

struct ThermalCfg {
    uint8_t valid;
    uint8_t exceptionAction;
    uint8_t temperatureLimit;
    uint16_t exceptionTime;
};

constexpr ThermalCfg kFirstThermalLimits[] = {
    {1, 0x40, 14, 1500},
    {1, 0x60, 18, 2000},
    {1, 0x40, 20, 1800},
};

void describeThermalLimit(Record& r, size_t index) {
    const ThermalCfg limit =
        index < std::size(kFirstThermalLimits) ? kFirstThermalLimits[index] : ThermalCfg{};
    r.subsection("ThermalCfg", index);
    r.u8("Valid", limit.valid);
    r.u8("ExceptionAction", limit.exceptionAction);
    r.u8("TemperatureLimit", limit.temperatureLimit);
    r.u16("ExceptionTime", limit.exceptionTime);
}

// The flag comes first: a post may wake the thread that reads it.
void announceLimits() {
    g_bRestorePwrLimit = 1;
    sem_post(&m_DCMI_SetPowerLimit);
    sem_post(&m_DCMI_ActivePowerLimit);
}

void describeDcmi(Record& r) {
    r.section("DCMIConfiguration");
    r.boolean("IsValid", 1);
    r.u8("ActivePowerLimit");
    r.u8("ExceptionAction", 0x11);
    r.u16("PwrLimitInWatts", 10000);
    r.u32("CorrectionTimeLimitInMsec", 1000);
    r.u16("MangSamplingTimeInSecs", 5);
    if (!isFeatureOn(FeatureDcmiThermalLimits)) return;

    for (size_t i = 0; i < kThermalLimits; ++i) describeThermalLimit(r, i);
    if (r.loading()) announceLimits();
}

}  // namespace

SIVO_RECORD_PAIR(Dcmicfg_LoadFile, Dcmicfg_SaveFile, describeDcmi)
