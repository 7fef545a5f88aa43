// What the voltage regulators need of the firmware besides the bus.
#pragma once

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Drive the BMC's GPIO A2, which some boards want low while their regulators are read.
void SetGpioA2Low(void);
void SetGpioA2High(void);

// Two switches that choose one customer's own regulator tuning; only 1 counts as on.
int Get_DROSKTestMasterSwitch(void);
int Get_VRSwitchvalue(void);

SIVO_END_DECLS
