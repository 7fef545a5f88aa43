// The temperature of one NVMe drive. Each read gives 0 and stores whole degrees in two's
// complement, or gives -1 and stores nothing. None touches status_code.
#pragma once

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Yours to install; NULL at start. Called with a bus path such as "/dev/i2c5", a 7-bit address, a
// write and a read buffer of 16 bytes each, and -1, 5, 0, 0. It must make the NVMe-MI basic
// management status read without moving a multiplexer, leave the composite temperature in byte 3 of
// the read buffer, and give a negative value on failure.
extern int (*g_HALSMBHandle)(const char*, uint8_t, uint8_t*, uint8_t*, int, int, int, int);

// Over NVMe-MI, through the hook. The path to the drive must be open. The address is in 8-bit form.
int getNvmeTempBySMB(const char* pcBusName, uint8_t ucSlaveAddr, uint16_t* pusTemp);

// From register 5 of the drive's sensor at 0x36. Leaves that address in the header.
int getIntelNvmeTemp(I2cMsgHdr* pstDevice, uint16_t* pusTempValue);

// From a register of the same format at the header's slave, with the request's buffers and lengths.
int SIVO_DevNVMETempRead(Hal* pstHal, const I2cMsgHdr* pstDevice, uint16_t* pusTemp);

SIVO_END_DECLS
