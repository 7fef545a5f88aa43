// Two firmware services that main.c's program brings itself; the stand-in provides the others.
#include <stdio.h>
#include <string.h>

#include "platform/board.h"
#include "platform/i2c.h"

int PLATFORM_GetCustomerPath(char* folder, int size, int argument) {
    (void)argument;
    snprintf(folder, size, "examples/boards/rack-server");
    return 0;
}

// A bus with one chip, a TMP75 at 24.5 degrees.
int I2C_MsgHndlr(const I2cMsgHdr* header, const uint8_t* writeBuffer, uint32_t writeLength,
                 uint8_t* readBuffer, uint32_t readLength, int operation, int flags,
                 const char* source, int line) {
    static const uint8_t temperature[] = {0x18, 0x80};
    (void)flags, (void)source, (void)line;
    if (header->ucBusNum != 1 || header->ucSlaveAddr != 0x90) return -1;
    if (operation != I2cOpWriteRead || writeLength != 1 || writeBuffer[0] != 0) return -1;
    if (readLength > sizeof temperature) return -1;
    memcpy(readBuffer, temperature, readLength);
    return 0;
}
