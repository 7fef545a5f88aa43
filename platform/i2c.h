// The firmware's I2C message handler, and the lock on the adapter bus.
#pragma once

#include <pthread.h>
#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { I2cMaxSwitchLevel = 3 };

// The way to one chip. All addresses are in 8-bit form.
typedef struct I2cMsgHdr {
    uint8_t ucBusNum;
    uint8_t ucSlaveAddr;
    uint8_t ucSwitchLevel;                     // multiplexers in front of the chip
    uint8_t ucSwitchSlave[I2cMaxSwitchLevel];  // their addresses
    uint8_t PortVal[I2cMaxSwitchLevel];        // the byte that selects the port of each
    uint8_t aucLevelFlag[I2cMaxSwitchLevel];   // the handler's own; 0 from most callers
} I2cMsgHdr;

enum {
    I2cOpWrite = 0,      // gives 0 on success
    I2cOpRead = 1,       // gives the number of bytes read
    I2cOpWriteRead = 2,  // gives 0 on success
    I2cOpProbe = 6,      // moves no data; negative when nothing answers
    I2cOpOpenPath = 7    // only sets the multiplexers; negative on failure
};

// Opens the header's multiplexer path and makes one transfer, as one step with respect to other
// callers. Stores no more than readLength bytes. The library always passes 0 for flags.
int I2C_MsgHndlr(const I2cMsgHdr* header, const uint8_t* writeBuffer, uint32_t writeLength,
                 uint8_t* readBuffer, uint32_t readLength, int operation, int flags,
                 const char* source, int line);

// Held around a series of transfers to an adapter that other firmware processes also talk to.
extern pthread_mutex_t g_ORLOAdapterI2CMutex;

SIVO_END_DECLS
