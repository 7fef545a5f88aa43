#include "sensor/platform/nvme_drive.hpp"

#include "platform/text.h"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

// NVMe-MI's composite temperature is a signed byte, except that the codes below -60 stand for
// "no data", "sensor failure" or are reserved.
constexpr size_t kStatusBufferSize = 16;
constexpr size_t kCompositeTemperatureAt = 3;
constexpr int kLowestComposite = -60;

constexpr uint8_t kRegTemperature = 0x05;
constexpr int kSensorExcessDegrees = 10;

// Big-endian: three flag bits, then 13 bits of sixteenths in two's complement.
uint16_t wholeDegrees(const uint8_t* bytes) {
    return lowWord(std::clamp(signExtend(loadU16BigEndian(bytes) >> 4, 9), -128, 127));
}

bool answersProbe(I2cMsgHdr& header, uint8_t slave) {
    header.ucSlaveAddr = slave;
    return i2c::probe(header) >= 0;
}

bool answersRead(Hal& request, I2cMsgHdr& header, uint8_t slave) {
    header.ucSlaveAddr = slave;
    return i2c::writeRead(header, {request.pucWriteBuf, 1}, {request.pword, 1}) == 0;
}

}  // namespace

int (*g_HALSMBHandle)(const char*, uint8_t, uint8_t*, uint8_t*, int, int, int, int) = nullptr;

int getNvmeTempBySMB(const char* pcBusName, uint8_t ucSlaveAddr, uint16_t* pusTemp) {
    if (!g_HALSMBHandle) {
        SIVO_LOG(DiagCritical, "HAL_SMB_RW is NULL");
        return -1;
    }
    uint8_t command[kStatusBufferSize] = {};
    uint8_t status[kStatusBufferSize] = {};
    const int result = g_HALSMBHandle(pcBusName, ucSlaveAddr >> 1, command, status, -1, 5, 0, 0);
    if (result < 0) {
        SIVO_LOG(DiagCritical, "Failed to read Temperature: bus[%s], SlaveAddr[%#x], %d!",
                 pcBusName, ucSlaveAddr, result);
        return -1;
    }
    const int degrees = signExtend(status[kCompositeTemperatureAt], 8);
    if (degrees < kLowestComposite) {
        SIVO_LOG(DiagCritical, "Temperature is invalid(error:0x%x)",
                 status[kCompositeTemperatureAt]);
        return -1;
    }
    *pusTemp = lowWord(degrees);
    return 0;
}

int getIntelNvmeTemp(I2cMsgHdr* pstDevice, uint16_t* pusTempValue) {
    if (!isGiven(pstDevice, "pstDevice") || !isGiven(pusTempValue, "pusTempValue")) return -1;

    pstDevice->ucSlaveAddr = nvme::kSlaveSensor;
    uint8_t answer[2] = {};
    if (i2c::writeRead(*pstDevice, {&kRegTemperature, 1}, answer) != 0) {
        SIVO_LOG(DiagCritical,
                 "Failed to read the temperature register: bus[%d], SlaveAddr[%#x]!\n",
                 pstDevice->ucBusNum, pstDevice->ucSlaveAddr);
        return -1;
    }
    *pusTempValue = wholeDegrees(answer);
    return 0;
}

int SIVO_DevNVMETempRead(Hal* pstHal, const I2cMsgHdr* pstDevice, uint16_t* pusTemp) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstDevice, "pstDevice") ||
        !isGiven(pusTemp, "pusTemp")) {
        return -1;
    }
    if (i2c::writeRead(*pstDevice, {pstHal->pucWriteBuf, pstHal->uiWriteLen},
                       {pstHal->pword, pstHal->uiReadLen}) != 0) {
        return -1;
    }
    *pusTemp = wholeDegrees(pstHal->pword);
    return 0;
}

namespace sivo::nvme {

Degrees readManagement(uint8_t bus) {
    char path[16] = {};
    TARN_Scnprintf(path, sizeof path - 1, "/dev/i2c%d", bus);
    uint16_t word = 0;
    if (getNvmeTempBySMB(path, kSlaveManagement, &word) != 0) return std::nullopt;
    return static_cast<int16_t>(word);
}

Degrees readSensorCorrected(I2cMsgHdr& header) {
    uint16_t word = 0;
    if (getIntelNvmeTemp(&header, &word) != 0) return std::nullopt;
    const int corrected = static_cast<int16_t>(word) - kSensorExcessDegrees;
    return static_cast<int16_t>(std::max(corrected, kLowestComposite));
}

void logUnreadable(uint8_t bus, bool lineEnd, int line) {
    DiagLogOut(DiagCritical, line, kSourceName,
               lineEnd ? "Failed to read Temperature: bus[%d], SlaveAddr[%#x], %d!\n"
                       : "Failed to read Temperature: bus[%d], SlaveAddr[%#x], %d!",
               bus, kSlaveManagement, -1);
}

bool openRoute(const I2cMsgHdr& header) {
    if (i2c::openPath(header) >= 0) return true;
    SIVO_LOG(DiagCritical, "I2c Route Faild: bus:%d addr:(%x,%x) port:(%d,%d)", header.ucBusNum,
             header.ucSwitchSlave[0], header.ucSwitchSlave[1], header.PortVal[0],
             header.PortVal[1]);
    return false;
}

bool driveAnswers(I2cMsgHdr& header) {
    return answersProbe(header, kSlaveEeprom) || answersProbe(header, kSlaveManagement);
}

Degrees readProbedDrive(I2cMsgHdr& header) {
    return answersProbe(header, kSlaveManagement) ? readManagement(header.ucBusNum)
                                                  : readSensorCorrected(header);
}

Degrees readPort(Hal& request, I2cMsgHdr header, const PortRule& rule) {
    if (!answersRead(request, header, rule.presenceSlave)) return std::nullopt;

    if (answersRead(request, header, kSlaveManagement)) {
        const Degrees reading = readManagement(header.ucBusNum);
        if (!reading && rule.logsUnreadable) logUnreadable(header.ucBusNum, true);
        return reading;
    }

    header.ucSlaveAddr = rule.sensorSlave;
    request.pucWriteBuf[0] = rule.sensorRegister;
    setReadLengths(request, 2);
    uint16_t word = 0;
    if (SIVO_DevNVMETempRead(&request, &header, &word) != 0) return std::nullopt;
    return static_cast<int16_t>(word);
}

}  // namespace sivo::nvme
