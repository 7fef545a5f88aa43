/*
 * Reads processor and DIMM temperatures over I2C for the sensors of AMD boards. SIVO_SenAMDRead
 * aims the request and hands it to the reader that g_apsAMDTempGet lists for the sensor's data
 * type. The group readers walk consecutive slave addresses and keep the highest answer, and two
 * readers build on another one by calling it and reworking the byte it leaves in the read buffer.
 * DIMMs are read under a mutex, and only while the firmware's flags permit it. The walks move the
 * request's slave address, so it must be aimed again before each reading.
 */
#include "sensor/platform/amd_temperature.h"

#include <unistd.h>

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/processors.h"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/entities.hpp"
#include "sensor/platform/long_source.hpp"

using namespace sivo;

SpecialTempRead g_apsAMDTempGet[5] = {
    {SensorDataTypeAmdCpuTemp, SIVO_AMDCPUTempRead},
    {SensorDataTypeAmdCpuDtsTemp, SIVO_AMDCPUDTSTempRead},
    {SensorDataTypeAmdDimmTemp, SIVO_AMDDimmTempRead},
    {SensorDataTypeAmdSingleDimmTemp, SIVO_AMD_Single_DimmTempRead},
    {SensorDataTypeAmdAllDimmTempOfACpu, SIVO_AMDAllDimmOfACPUTempRead},
};

namespace {

constexpr int kSensorsPerProcessor = 4;
constexpr int kDimmsPerGroup = 8;
// Slave addresses are in 8-bit form, where neighbouring devices lie 2 apart.
constexpr uint8_t kSlaveStep = 2;
constexpr uint8_t kProcessorLimit = 95;
constexpr uint8_t kHottestDimm = 0x7F;
constexpr uint8_t kPositiveMarginInstances[] = {0x71, 0x72};

constexpr BoardId kOptionalSecondCpuBoards[] = {board::kAshby, board::kActon, board::k60051505};

constexpr uint8_t kSecondCpu = 2;
constexpr struct {
    uint8_t entity;
    uint8_t firstInstance;
    uint8_t lastInstance;
} kSecondCpuDimms[] = {{entity::kMemoryModule, 0x08, 0x0F}, {entity::kMemoryDevice, 0x18, 0x2F}};

using Degrees = std::optional<uint8_t>;

// Holds the DIMM mutex for one reading. The reading goes on even if it could not be taken.
class DimmLock {
public:
    DimmLock() {
        if (lock_.held()) return;
        SIVO_LOG_LONG(DiagCritical, "Error acquiring mutex in Thread ID %d Errno:%d\n", getpid(),
                      lock_.error());
    }
    ~DimmLock() {
        if (lock_.release() == 0) return;
        SIVO_LOG_LONG(DiagCritical, "Error in releasing mutex in Thread ID %d\n", getpid());
    }

private:
    MutexLock lock_ = MutexLock::wait(g_SPDChange);
};

// The way to the request's slave. A route with too many levels has none, and is "not available".
std::optional<I2cMsgHdr> wayTo(Hal& request, uint8_t level, const I2cCfg& route) {
    const auto header = routeHeader(request.ucBusNum, request.ucSlaveAddr, level, route);
    if (!header) request.status_code = HalStatusNotAvail;
    return header;
}

void setLevelFlags(I2cMsgHdr& header) { std::fill_n(header.aucLevelFlag, header.ucSwitchLevel, 1); }

// When nothing answers, the status stays as the last transfer left it.
Degrees readHottestOfProcessor(Hal& request, uint8_t level, const I2cCfg& route) {
    if (!wayTo(request, level, route)) return std::nullopt;
    if (board::waitsForApml(board::current())) return std::nullopt;

    const Chip chip = Chip::asAimed(request, route, level);
    Degrees hottest;
    // A first slave of 0x98 gives 0x98, 0x9A, 0x9C and 0x9E, and leaves the request at 0xA0. A
    // sensor that fails is passed over, so one answer is enough for a result.
    for (int i = 0; i < kSensorsPerProcessor; ++i, request.ucSlaveAddr += kSlaveStep) {
        request.status_code = HalStatusValid;
        if (chip.transfer(I2cOpWriteRead)) keepHighest(hottest, request.pword[0]);
    }
    return hottest;
}

bool mayReadDimms(int (*readFlag)(uint8_t*)) {
    uint8_t flag = 0;
    // A flag that cannot be read counts as a refusal, as does a value other than 0.
    return readFlag(&flag) == 0 && flag == 0;
}

bool belongsToAbsentCpu(const SensorInfo& info, BoardId id) {
    if (!board::isOneOf(id, kOptionalSecondCpuBoards)) return false;
    uint8_t present = 0;
    TARN_Get_CpuPreState(kSecondCpu, &present);
    return present == 0 && anyOf(kSecondCpuDimms, [&](const auto& dimms) {
               return info.EntityID == dimms.entity && info.EntityInstance >= dimms.firstInstance &&
                      info.EntityInstance <= dimms.lastInstance;
           });
}

Degrees readDimm(Hal& request, const I2cMsgHdr& header) {
    const std::span answer(request.pword, 2);
    if (i2c::writeRead(header, {request.pucWriteBuf, request.uiWriteLen}, answer) != 0) {
        return std::nullopt;
    }
    const uint8_t degrees = DimmTempOperation(answer[0], answer[1]);
    // A temperature below zero arrives here as a high byte, -10 as 0xF6, and is dropped along with
    // other values above 0x7F.
    return degrees <= kHottestDimm ? Degrees(degrees) : std::nullopt;
}

void clearDimmReading(Hal& request) { reportDegrees(request, 0); }

}  // namespace

int SIVO_SenAMDRead(Hal* pstHal) {
    const SensorCfg* sensor = long_source::sensorFor(pstHal);
    if (!sensor) return -1;

    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    aimAtRegisterOf(*pstHal, *sensor);
    setReadLengths(*pstHal, 1);

    const SpecialTempRead* row = findBy(g_apsAMDTempGet, &SpecialTempRead::uiSensorDataType,
                                        sensor->stCommonCfg.uiSensorDataType);
    // A data type without a row is not an error: the result is 0 and no temperature is read.
    if (!row) return 0;
    if (!row->pfRead) return reject(*pstHal, HalStatusReadFail);
    return row->pfRead(route.ucSwitchLevel, pstHal, &route);
}

int SIVO_AMDCPUTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    const Degrees hottest = readHottestOfProcessor(*pstHal, ucSwitchLevel, *pstI2cCfg);
    if (!hottest) return -1;
    pstHal->pword[0] = *hottest;
    return report(*pstHal, HalStatusValid);
}

int SIVO_AMDCPUDTSTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    if (SIVO_AMDCPUTempRead(ucSwitchLevel, pstHal, pstI2cCfg) != 0) return -1;

    const SensorInfo& info = *pstHal->pstSensorInfo;
    const bool positive = info.EntityID == entity::kProcessor &&
                          contains(kPositiveMarginInstances, info.EntityInstance);
    // At 70 degrees the margin is 25, stored as 0xE7 (-25) or, for the two listed processor
    // instances, as 25. At 100 degrees it is 0 and not -5.
    const int margin = std::max(kProcessorLimit - pstHal->pword[0], 0);
    pstHal->pword[0] = lowByte(positive ? margin : -margin);
    return 0;
}

int SIVO_AMD_Single_DimmTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    pstHal->uiReadLen = 2;
    std::optional<I2cMsgHdr> header = wayTo(*pstHal, ucSwitchLevel, *pstI2cCfg);
    if (!header) return -1;
    setLevelFlags(*header);

    // Taken before the flags are read and held until the return, so that the checks and the
    // transfer form one step for others who wait for the same mutex.
    const DimmLock lock;
    if (g_SPDTemperatureFlag == 1 || !mayReadDimms(TARN_GetDIMMReadFlag)) {
        return reject(*pstHal, HalStatusReadFail);
    }
    clearDimmReading(*pstHal);
    const Degrees degrees = readDimm(*pstHal, *header);
    return degrees ? reportDegrees(*pstHal, *degrees) : reject(*pstHal, HalStatusReadFail);
}

int SIVO_AMDDimmTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    pstHal->uiReadLen = 2;
    std::optional<I2cMsgHdr> header = wayTo(*pstHal, ucSwitchLevel, *pstI2cCfg);
    if (!header) return -1;
    const BoardId id = board::current();
    // These boards' groups have a read flag of their own, and are reached without level flags.
    const bool monitored = board::isOneOf(id, board::kApmlBoards);
    if (!monitored) setLevelFlags(*header);

    const DimmLock lock;
    if (g_SPDTemperatureFlag == 1) return reject(*pstHal, HalStatusReadFail);

    // The firmware may withdraw its permission between two DIMMs.
    const auto readFlag = monitored ? GetDIMMReadFlagAMDTovra : TARN_GetDIMMReadFlag;
    Degrees hottest;
    for (int i = 0; i < kDimmsPerGroup && mayReadDimms(readFlag); ++i) {
        clearDimmReading(*pstHal);
        // The test looks at the sensor and not at the DIMM, so for a second processor that stays
        // absent all eight are skipped and the call gives -1.
        if (!belongsToAbsentCpu(*pstHal->pstSensorInfo, id)) {
            // An empty optional compares below any value, so a DIMM that fails leaves the maximum
            // as it was.
            hottest = std::max(hottest, readDimm(*pstHal, *header));
        }
        pstHal->ucSlaveAddr += kSlaveStep;
        // The transfers use the header's copy of the address, which has to follow the request's.
        header->ucSlaveAddr = pstHal->ucSlaveAddr;
    }
    return hottest ? reportDegrees(*pstHal, *hottest) : -1;
}

int SIVO_AMDAllDimmOfACPUTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg) {
    if (!pstHal || !pstI2cCfg) {
        SIVO_LOG_LONG(DiagCritical, "Invalid input arguments pstHal=%p, pstI2cCfg=%p", pstHal,
                      pstI2cCfg);
        return -1;
    }
    if (!wayTo(*pstHal, ucSwitchLevel, *pstI2cCfg)) return -1;

    const uint8_t firstPort = pstI2cCfg->PortVal[0];
    const uint8_t firstSlave = pstHal->ucSlaveAddr;
    Degrees hottest;
    // Reads two groups on neighbouring ports, 4 and 5 for a first port of 4. The slave is reset
    // for each, because the group reader moves it on by up to 16.
    for (const uint8_t port : {firstPort, lowByte(firstPort + 1)}) {
        pstI2cCfg->PortVal[0] = port;
        pstHal->ucSlaveAddr = firstSlave;
        if (SIVO_AMDDimmTempRead(ucSwitchLevel, pstHal, pstI2cCfg) == 0) {
            keepHighest(hottest, pstHal->pword[0]);
        }
    }
    // The route belongs to the device, and without this the next call would begin one port
    // further.
    pstI2cCfg->PortVal[0] = firstPort;

    if (hottest) return reportDegrees(*pstHal, *hottest);
    // With a result of 0 and a valid status the host would take the buffer for a reading, so a
    // valid status is replaced here.
    if (pstHal->status_code == HalStatusValid) pstHal->status_code = HalStatusNotAvail;
    return 0;
}

// Bits 15 to 13 are alarm flags, 12 to 4 the degrees and 3 the half degree.
uint8_t DimmTempOperation(uint8_t ucHigh, uint8_t ucLow) {
    const int word = ucHigh << 8 | ucLow;
    // Bytes 0x01 and 0x98 give 25 plus the half bit, so 26. lowByte drops the sign bit and the
    // alarm flags.
    return lowByte((word >> 4) + (word >> 3 & 1));
}
