// The two ways to a chip: through the request record (Chip), or with a route header and buffers
// of the driver's own (namespace i2c).
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

namespace sivo {

// How one transfer ended, whatever status_code held before it. True when it was good.
class Outcome {
public:
    enum Kind : uint8_t {
        kGood,
        kBusFailure,  // status_code says so too
        kRefused,     // the route has too many levels: nothing was sent, status_code is untouched
    };

    constexpr Outcome(Kind kind) : kind_(kind) {}

    constexpr explicit operator bool() const { return kind_ == kGood; }
    constexpr bool busFailed() const { return kind_ == kBusFailure; }
    constexpr bool refused() const { return kind_ == kRefused; }
    // What SIVO_DevI2cSwitchLineInst gives for it.
    constexpr int result() const { return refused() ? -1 : 0; }

private:
    Kind kind_;
};

// Aims the request at the route's bus and first slave.
inline void aimAt(Hal& request, const I2cCfg& route) {
    request.ucBusNum = route.ucBusNum;
    request.ucSlaveAddr = route.ucDeviceSlave[0];
}

// The same for the sensor's device, with the sensor's register in ucReg and in the write buffer.
inline void aimAtRegisterOf(Hal& request, const SensorCfg& sensor) {
    aimAt(request, sensor.pstDevCfg->stI2cCfg);
    request.ucReg = request.pucWriteBuf[0] = sensor.stCommonCfg.ucI2cDeviceReg;
}

// The lengths of a write-read that names a register and reads `length` bytes of it.
inline void setReadLengths(Hal& request, uint32_t length) {
    request.uiWriteLen = 1;
    request.uiReadLen = length;
}

// A chip reached with the request's bus, slave and buffers. What is read lands in pword.
// The level is fixed when the handle is made; multiplexer addresses and ports are the route's at
// the time of each transfer.
class Chip {
public:
    // Aims the request at the route's bus and first slave.
    Chip(Hal& request, const I2cCfg& route) : Chip(request, route, route.ucSwitchLevel) {
        aimAt(request, route);
    }
    Chip(Hal& request, const DevCfg& device) : Chip(request, device.stI2cCfg) {}

    // For a request that is aimed already.
    static Chip asAimed(Hal& request, const I2cCfg& route, uint8_t level) {
        return {request, route, level};
    }

    Hal& request() const { return request_; }

    // I2cOpWrite (a register write), I2cOpRead or I2cOpWriteRead, with the request as it stands.
    Outcome transfer(uint8_t operation, int line = __builtin_LINE()) const;

    Outcome readRegister(uint8_t reg, uint32_t length = 1, int line = __builtin_LINE()) const {
        request_.pucWriteBuf[0] = reg;
        setReadLengths(request_, length);
        return transfer(I2cOpWriteRead, line);
    }
    Outcome writeRegister(uint8_t reg, uint8_t value, int line = __builtin_LINE()) const;

    // A register write of several bytes: the frame is the register and then its data.
    Outcome writeFrame(std::span<const uint8_t> frame, int line = __builtin_LINE()) const;

    // Reads without naming a register.
    Outcome read(uint32_t length, int line = __builtin_LINE()) const;
    // Sends the bytes as they are, then reads `length` bytes if that is not 0.
    Outcome writeRead(std::span<const uint8_t> bytes, uint32_t length,
                      int line = __builtin_LINE()) const;
    Outcome write(std::initializer_list<uint8_t> bytes, int line = __builtin_LINE()) const {
        return writeRead(bytes, 0, line);
    }

    // Gives a refused transfer the status "not available", so that old bytes cannot pass for a
    // reading.
    Outcome showRefusal(Outcome outcome) const {
        if (outcome.refused()) request_.status_code = HalStatusNotAvail;
        return outcome;
    }

private:
    Chip(Hal& request, const I2cCfg& route, uint8_t level)
        : request_(request), route_(route), level_(level) {}

    Hal& request_;
    const I2cCfg& route_;
    uint8_t level_;
};

// The sensor's chip, with the request set up to read one byte of this register.
Chip prepareByteRead(Hal& request, const SensorCfg& sensor, uint8_t reg);

// The line with which a route of too many levels is refused.
void logBadLevel(int level, int line = __builtin_LINE());

// The header for the route's first `level` multiplexers, with zeros beyond them. A level above 3,
// which the board description can give, is logged and has no header.
std::optional<I2cMsgHdr> routeHeader(uint8_t bus, uint8_t slave, uint8_t level, const I2cCfg& route,
                                     int line = __builtin_LINE());

// The same for the request's bus and slave, at the route's own level.
inline std::optional<I2cMsgHdr> routeHeader(const Hal& request, const I2cCfg& route,
                                            int line = __builtin_LINE()) {
    return routeHeader(request.ucBusNum, request.ucSlaveAddr, route.ucSwitchLevel, route, line);
}

// Each gives the handler's own result (see platform/i2c.h) and touches no status.
namespace i2c {

int write(const I2cMsgHdr& header, std::span<const uint8_t> bytes, int line = __builtin_LINE());
int writeRead(const I2cMsgHdr& header, std::span<const uint8_t> bytes, std::span<uint8_t> answer,
              int line = __builtin_LINE());
int probe(const I2cMsgHdr& header, int line = __builtin_LINE());
int openPath(const I2cMsgHdr& header, int line = __builtin_LINE());

}  // namespace i2c
}  // namespace sivo
