#include "sensor/framework/i2c.hpp"

#include <algorithm>

#include "sensor/framework/request.hpp"

namespace sivo {
namespace {

static_assert(sizeof(I2cMsgHdr) == 12);

bool isValidLevel(uint8_t level, int line) {
    if (level <= I2cMaxSwitchLevel) return true;
    logBadLevel(level, line);
    return false;
}

I2cMsgHdr headerOf(uint8_t bus, uint8_t slave, uint8_t level, const I2cCfg& route) {
    I2cMsgHdr header{bus, slave, level, {}, {}, {}};
    for (int hop = 0; hop < level && hop < I2cMaxSwitchLevel; ++hop) {
        header.ucSwitchSlave[hop] = route.ucSwitchSlave[hop];
        header.PortVal[hop] = route.PortVal[hop];
    }
    return header;
}

Outcome failWith(Hal& request, HalStatus status) {
    request.status_code = status;
    return Outcome::kBusFailure;
}

Outcome runTransfer(Hal& request, uint8_t level, uint8_t operation, const I2cCfg& route,
                    const char* source, int line) {
    if (!isValidLevel(level, __LINE__)) return Outcome::kRefused;
    const I2cMsgHdr header = headerOf(request.ucBusNum, request.ucSlaveAddr, level, route);

    if (operation == I2cOpRead) {
        const int count = I2C_MsgHndlr(&header, nullptr, 0, request.pword, request.uiReadLen,
                                       I2cOpRead, 0, source, line);
        const bool complete = count >= 0 && static_cast<uint32_t>(count) == request.uiReadLen;
        return complete ? Outcome::kGood : failWith(request, HalStatusReadFail);
    }

    if (operation == I2cOpWrite) {
        request.pucWriteBuf[1] = request.pucWriteBuf[0];
        request.pucWriteBuf[0] = request.ucReg;
    }
    const bool reads = operation == I2cOpWriteRead && request.uiReadLen > 0;
    const int result = I2C_MsgHndlr(&header, request.pucWriteBuf, request.uiWriteLen,
                                    reads ? request.pword : nullptr, reads ? request.uiReadLen : 0,
                                    reads ? I2cOpWriteRead : I2cOpWrite, 0, source, line);
    return result == 0 ? Outcome::kGood : failWith(request, HalStatusWriteFail);
}

int transferWithDevice(Hal* request, const Complaint& badIndex, uint8_t operation) {
    if (!hasRequest(request)) return -1;
    const DevCfg* device = deviceAt(*request, badIndex);
    if (!device) return -1;

    // A route that cannot be used must not pass for a finished transfer.
    if (Chip(*request, *device).transfer(operation).refused()) {
        return report(*request, HalStatusNotAvail);
    }
    return 0;
}

int callHandler(const I2cMsgHdr& header, std::span<const uint8_t> bytes, std::span<uint8_t> answer,
                int operation, int line) {
    return I2C_MsgHndlr(&header, bytes.data(), static_cast<uint32_t>(bytes.size()), answer.data(),
                        static_cast<uint32_t>(answer.size()), operation, 0, kSourceName, line);
}

}  // namespace

Outcome Chip::transfer(uint8_t operation, int line) const {
    return runTransfer(request_, level_, operation, route_, kSourceName, line);
}

Outcome Chip::writeRegister(uint8_t reg, uint8_t value, int line) const {
    request_.ucReg = reg;
    request_.pucWriteBuf[0] = value;
    request_.uiWriteLen = 2;
    return transfer(I2cOpWrite, line);
}

Outcome Chip::writeFrame(std::span<const uint8_t> frame, int line) const {
    // The transfer moves byte 0 of the buffer, and no other, behind the register.
    request_.ucReg = frame[0];
    request_.pucWriteBuf[0] = frame[1];
    std::ranges::copy(frame.subspan(2), request_.pucWriteBuf + 2);
    request_.uiWriteLen = static_cast<uint32_t>(frame.size());
    return transfer(I2cOpWrite, line);
}

Outcome Chip::read(uint32_t length, int line) const {
    request_.uiWriteLen = 0;
    request_.uiReadLen = length;
    return transfer(I2cOpRead, line);
}

Outcome Chip::writeRead(std::span<const uint8_t> bytes, uint32_t length, int line) const {
    std::ranges::copy(bytes, request_.pucWriteBuf);
    request_.uiWriteLen = static_cast<uint32_t>(bytes.size());
    request_.uiReadLen = length;
    return transfer(I2cOpWriteRead, line);
}

Chip prepareByteRead(Hal& request, const SensorCfg& sensor, uint8_t reg) {
    request.ucReg = 0;
    request.pucWriteBuf[0] = reg;
    setReadLengths(request, 1);
    return {request, *sensor.pstDevCfg};
}

void logBadLevel(int level, int line) {
    DiagLogOut(DiagCritical, line, kSourceName, "ucSwitchLevel:%d is error\n", level);
}

std::optional<I2cMsgHdr> routeHeader(uint8_t bus, uint8_t slave, uint8_t level, const I2cCfg& route,
                                     int line) {
    if (!isValidLevel(level, line)) return std::nullopt;
    return headerOf(bus, slave, level, route);
}

int i2c::write(const I2cMsgHdr& header, std::span<const uint8_t> bytes, int line) {
    return callHandler(header, bytes, {}, I2cOpWrite, line);
}

int i2c::writeRead(const I2cMsgHdr& header, std::span<const uint8_t> bytes,
                   std::span<uint8_t> answer, int line) {
    return callHandler(header, bytes, answer, I2cOpWriteRead, line);
}

int i2c::probe(const I2cMsgHdr& header, int line) {
    return callHandler(header, {}, {}, I2cOpProbe, line);
}

int i2c::openPath(const I2cMsgHdr& header, int line) {
    return callHandler(header, {}, {}, I2cOpOpenPath, line);
}

}  // namespace sivo

using namespace sivo;

int SIVO_DevI2cSwitchLineInst(uint8_t ucSwitchLevel, Hal* pstHal, uint8_t ucFirstOperType,
                              uint8_t ucLastOperType, const I2cCfg* pstI2cCfg, const char* source,
                              int line) {
    if (ucFirstOperType > I2cOpWriteRead || ucLastOperType > I2cOpWriteRead) {
        SIVO_LOG(DiagCritical, "ucFirstOperType:%d or ucLastOperType:%d is error\n",
                 ucFirstOperType, ucLastOperType);
        return -1;
    }
    const uint8_t operation = ucSwitchLevel == 0 ? ucFirstOperType : ucLastOperType;
    return runTransfer(*pstHal, ucSwitchLevel, operation, *pstI2cCfg, source, line).result();
}

int SIVO_DevI2cRead(Hal* pstHal) {
    return transferWithDevice(pstHal, badIndexIn(__func__), I2cOpRead);
}

int SIVO_DevI2cWrite(Hal* pstHal) { return transferWithDevice(pstHal, kBadIndex, I2cOpWrite); }
