// Temperatures that stand for a zone of the chassis. Each leaves whole degrees in byte 0.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The front disks: the warmest of the backplane's chips. With no chip flagged it is 0 and valid.
int SIVO_SenEMC1414FrontHDDZoneRead(Hal* pstHal);

// The inlet, from the diode that g_isQuarrInlet selects; "i2c_device_reg" is overwritten.
int SIVO_SenInletTempRead(Hal* pstHal);

// The LAN-on-motherboard card. No device type has this reader: call it with a sensor's request.
int SIVO_SenEMC1414LomRead(Hal* pstHal);

// The warmest of three consecutive ports of the second multiplexer; -1 when none has a reading.
int SIVO_SenPCIeZoneRead_TovraHazel(Hal* pstHal);

SIVO_END_DECLS
