// Network adapters that tell their temperature over NC-SI, directly or over MCTP.
//
// Each gives 0 or -1, and a reading in whole degrees. Those that use MCTP give up at once when the
// firmware's NC-SI lock is taken.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The temperature of a cable module of the Mellanox adapter that is PCIe instance 0: of the second
// port for an internal name that begins with "NIC_OPT2_Temp", else of the first.
int SIVO_SenNCSIOverMCTPRead(Hal* pstHal);

// Of the adapter on "eth0". Without a response the first leaves the status alone.
int GetI350Temp(uint8_t* ucReading, uint32_t* ucStatus);
int GetBroadcomTemp(uint8_t* ucReading, uint32_t* enStatus);

// Of the adapter in that slot; a failure leaves the status alone. Not reentrant.
int GetE810Temp(uint8_t ucSlot, uint8_t* pucReading, uint32_t* penStatus);

// Single exchanges with an endpoint: an E810's temperature, whether a Mellanox adapter has a cable
// module on the channel (0 if so), and one of its sensors. No pointer may be NULL.
int GetTempByNcisOverMctp(uint8_t ucEndpoint, uint8_t* pucReading);
int GetCableStateByNCSI(uint8_t ucEndpoint, uint8_t ucChannel);
int GetTempByNCSI_Mellanox(uint8_t ucEndpoint, uint8_t ucSensorId, uint8_t* pucReading,
                           uint32_t* penStatus);

// The instance id of the next packet of GetTempByNcisOverMctp; 0 and 0xFF stand for 1.
extern uint8_t g_ucIID;

SIVO_END_DECLS
