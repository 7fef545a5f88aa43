#include "sensor/platform/peci_cpu.h"

#include "platform/processors.h"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/long_source.hpp"
#include "sensor/platform/node_manager.h"
#include "sensor/platform/peci_client.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kFirstClientAddress = 0x30;
constexpr char kPowerLockName[] = "Single_CPU_power_Lock_File";
constexpr Complaint kBadIndexAsDetail{.format = kBadIndex.format, .level = DiagDebug};

// Holds the file lock on ausCPUPower, if it could be taken.
class PowerLock {
public:
    PowerLock()
        : held_(TARN_FileLock_AcquireLock(kPowerLockName, sizeof kPowerLockName, &handle_) == 0) {}
    ~PowerLock() {
        if (held_) TARN_FileLock_ReleaseLock(handle_);
    }
    PowerLock(const PowerLock&) = delete;
    PowerLock& operator=(const PowerLock&) = delete;

    bool held() const { return held_; }

private:
    uint32_t handle_ = 0;
    bool held_;
};

const SensorCfg* powerSensorFor(const Hal* request) {
    return hasRequest(request) ? sensorAt(*request, kBadIndexAsDetail) : nullptr;
}

void markAbsent(SensorInfo& info) {
    constexpr uint8_t kNotInPresentState = 0xD5;  // IPMI completion code
    constexpr uint8_t kReadingUnavailable = 1 << 5;
    info.ucCompletionCode = kNotInPresentState;
    info.ucReadingValue = 0;
    info.ucReadingFlags |= kReadingUnavailable;
}

}  // namespace

int SIVO_SenPeciCPUTempRead(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;

    const auto& settings = privateArea<PeciCpuSensor>(*sensor);
    const bool marginOnly = settings.ucPeciDts != 0;
    peci::Client client(settings.ucPeciClientAddr);
    if (!peci::beginReading(*pstHal, *sensor, settings.ucPeciCfgValid != 0, client)) {
        marginOnly ? NM_TempGetCPU0_DTS(pstHal) : NM_TempGetCPU0(pstHal);
        return 0;
    }

    const std::optional<uint16_t> measured = client.readOffset();
    if (!measured) return report(*pstHal, HalStatusReadFail);
    const uint16_t offset = peci::isNoValue(*measured) ? 0 : *measured;
    if (marginOnly) return peci::leaveReading(*pstHal, offset);

    const auto tjmax = client.readTjmax(settings.ucPeciIndex, settings.ucPeciParameter);
    if (!tjmax) return report(*pstHal, HalStatusReadFail);
    return peci::leaveReading(*pstHal, lowWord(offset + *tjmax));
}

int SIVO_SenPeciCPUMSRRead(Hal* pstHal) {
    const SensorCfg* sensor = powerSensorFor(pstHal);
    if (!sensor || sensor->stCommonCfg.uiSensorDataType != SensorDataTypeCpuMsrPower) return -1;
    return SIVO_ReadPeciCPUPower(pstHal);
}

int SIVO_ReadPeciCPUPower(Hal* pstHal) {
    const SensorCfg* sensor = powerSensorFor(pstHal);
    if (!sensor) return -1;
    pstHal->uiReadLen = 2;

    uint8_t presence = 0;
    if (const int result = TARN_GetCpuState(&presence); result != 0) {
        SIVO_LOG(DiagDebug, "Fail get CPU present info iRet=%d\n", result);
        return -1;
    }
    SensorInfo& info = *pstHal->pstSensorInfo;
    const uint8_t cpu =
        lowByte(privateArea<PeciMsrSensor>(*sensor).ucPeciClientAddr - kFirstClientAddress);
    if (cpu >= CpuMax || (presence >> cpu & 1) == 0) {
        markAbsent(info);
        return -1;
    }

    const PowerLock lock;
    if (!lock.held()) {
        SIVO_LOG(DiagDebug, "Failed to acquire file lock %s\n", kPowerLockName);
        return -1;
    }
    if (info.M_LSB == 0) {
        SIVO_LOG(DiagWarning, "CPU POWER M_LSB is 0.");
        return -1;
    }
    return leaveWord(*pstHal, ausCPUPower[cpu] / info.M_LSB);
}
