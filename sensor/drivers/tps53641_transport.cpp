#include "sensor/drivers/tps53641_transport.h"

#include <cstring>

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;
using tps53641::kTries;

uint8_t SIVO_DevTps53641Crc8(uint32_t uiValue) {
    // The low byte is shifted up into the result without ever reaching the tested bit.
    const uint8_t dividend[] = {highByte(lowWord(uiValue))};
    return pmbus::crc8(dividend) ^ lowByte(uiValue);
}

int SIVO_DevTps53641PecCalc(Hal* pstHal, int iCount) {
    const std::span<const uint8_t> covered(pstHal->pucWriteBuf, iCount);
    pstHal->pucWriteBuf[iCount] = pmbus::pecOfWrite(pstHal->ucSlaveAddr, covered);
    return 0;
}

int SIVO_DevTps53641PecVerify(Hal* pstHal, int iCount) {
    const std::span<const uint8_t> data(pstHal->pword, iCount);
    const uint8_t pec = pmbus::pecOfRead(pstHal->ucSlaveAddr, pstHal->pucWriteBuf[0], data);
    if (pstHal->pword[iCount] == pec) return 0;
    pstHal->status_code = HalStatusPecError;
    return -1;
}

int SIVO_DevTps53641I2cRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const Chip chip = Chip::asAimed(*pstHal, *pstI2cCfg, ucSwitchLevel);
    const int dataLength = static_cast<int>(pstHal->uiReadLen);
    pstHal->uiWriteLen = 1;
    pstHal->uiReadLen += 1;

    for (int attempt = 0; attempt < kTries; ++attempt) {
        pstHal->status_code = HalStatusValid;
        if (!chip.transfer(I2cOpWriteRead)) continue;
        if (SIVO_DevTps53641PecVerify(pstHal, dataLength) == 0) return 0;
        SIVO_LOG(DiagCritical, "PMBus (%02x) received Bad PEC(s) for Cmd %02x!\n",
                 pstHal->ucSlaveAddr, pstHal->pucWriteBuf[0]);
    }
    return -1;
}

int SIVO_DevTps53641I2cWriteWithCheck(Hal* pstHal, uint32_t uiWriteLen, const I2cCfg* pstI2cCfg) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(pstI2cCfg, "pstI2cCfg")) return -1;
    if (uiWriteLen == 0) {
        SIVO_LOG(DiagCritical, "%s error, Write Len is zero\n", __func__);
        return -1;
    }
    const auto header = routeHeader(*pstHal, *pstI2cCfg);
    if (!header) return -1;

    SIVO_DevTps53641PecCalc(pstHal, static_cast<int>(uiWriteLen + 1));
    for (int attempt = 0; attempt < kTries; ++attempt) {
        pstHal->uiWriteLen = uiWriteLen + 2;  // with the command and the PEC
        pstHal->uiReadLen = 0;
        if (const int result = i2c::write(*header, {pstHal->pucWriteBuf, pstHal->uiWriteLen})) {
            SIVO_LOG(DiagCritical,
                     "%s count %d write data error, bus: %#x, slave_addr: %#x, iRetval: %d\n",
                     __func__, attempt, pstHal->ucBusNum, pstHal->ucSlaveAddr, result);
            continue;
        }

        pstHal->uiReadLen = uiWriteLen;
        if (SIVO_DevTps53641I2cRead(pstHal, pstI2cCfg, pstI2cCfg->ucSwitchLevel) != 0) {
            SIVO_LOG(DiagCritical, "%s count %d read data error, bus: %#x, slave_addr: %#x\n",
                     __func__, attempt, pstHal->ucBusNum, pstHal->ucSlaveAddr);
            continue;
        }
        if (std::memcmp(pstHal->pword, pstHal->pucWriteBuf + 1, uiWriteLen) == 0) return 0;
    }
    return -1;
}
