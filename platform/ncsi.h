// The firmware's NC-SI and MCTP services: the side-band ways to a network adapter.
#pragma once

#include <pthread.h>
#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

struct Hal;

enum { NcsiOemCommand = 0x50 };  // a control packet type
enum { NcsiResponseSize = 200, MctpBufferSize = 1024 };

// Sends the request's write buffer as a packet of type ucPktType on the interface pcIfName. Gives 0
// when a response came: its data are then in pword, of NcsiResponseSize bytes, and a HalStatus is
// in status_code.
int ncsi_write_read(struct Hal* request);

// Turns the payload in the buffer, of MctpBufferSize bytes, into a whole command packet and updates
// the length. The library always passes 2 and 0x3000 as the options. The result is not used.
int PackNCSIOEMCommand(uint8_t packetType, uint8_t channel, uint32_t option1, uint32_t option2,
                       uint8_t* buffer, uint32_t* length);

// Fills in the id of the endpoint at that physical address; 0 when there is one that speaks NC-SI.
int FindDeviceInMCTPList(uint8_t physicalAddress, uint8_t* endpoint);

// Sends a packet and waits for the response, of at most MctpBufferSize bytes; 0 when it came.
int MCTPSendNcsi(uint8_t endpoint, const uint8_t* request, uint32_t requestLength, uint32_t timeout,
                 uint8_t* response, uint32_t* responseLength);

// Held around each MCTPSendNcsi. The library never waits for it.
extern pthread_mutex_t g_SetNcsiMutexLock;

SIVO_END_DECLS
