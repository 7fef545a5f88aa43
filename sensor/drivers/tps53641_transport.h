// PMBus transfers with packet error checking, for the TPS53641 regulators. Each works with the
// request's bus, slave and buffers; byte 0 of the write buffer is the command.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// One step of the SMBus CRC-8: crc = SIVO_DevTps53641Crc8((crc ^ byte) << 8).
uint8_t SIVO_DevTps53641Crc8(uint32_t uiValue);

// Puts the PEC of a write after the first iCount bytes of the write buffer; gives 0.
int SIVO_DevTps53641PecCalc(Hal* pstHal, int iCount);

// 0 when the PEC of the read follows its iCount data bytes; else -1, with HalStatusPecError.
int SIVO_DevTps53641PecVerify(Hal* pstHal, int iCount);

// Reads uiReadLen data bytes and their PEC, in up to three tries. Clears the status first and
// leaves uiReadLen one larger. Gives 0, or -1 with the status of the last try.
int SIVO_DevTps53641I2cRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel);

// Writes the uiWriteLen data bytes that follow the command and reads them back, in up to three
// attempts. Gives 0 when the chip holds them, else -1.
int SIVO_DevTps53641I2cWriteWithCheck(Hal* pstHal, uint32_t uiWriteLen, const I2cCfg* pstI2cCfg);

SIVO_END_DECLS
