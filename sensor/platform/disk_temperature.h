// Disk and bay temperatures that the firmware's storage service holds. No bus is touched.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The PMC_RAID sensor, known to the service by its SensorName. Leaves whole degrees: at least 35
// for a group of disks, unless it is HDD_NVME_TEMP. Status 1 when the service has no value. A data
// type that is neither a disk group nor BAY_DISK is only logged.
int SIVO_SenPmcRaidTempRead(Hal* pstHal);

// The hottest disk of the bay that SensorName gives, "BAY 1 MAX" to "BAY 8 MAX"; any other name is
// the first bay. Gives 0 with status 0 and the degrees in pword[0], or -1 with both untouched.
int SIVO_HDDBAY_DISKTemp_Read(Hal* pstHal);

SIVO_END_DECLS
