// The temperature of whatever card the firmware's card table gives for a sensor.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in byte 0: the NVMe disk service's value for the sensor's internal name, or
// else what SenPCIETempRead finds.
int SIVO_SenPCIETempRead(Hal* pstHal);

// Reads each fitted card that carries the sensor's number; the last one's outcome stands, and
// without one the reading and the status stay as they were. The status is never cleared first: the
// one found on entry is remembered by entity instance, for the GPU sensors that mirror a card.
// May rewrite the sensor's route and number for good.
int SenPCIETempRead(Hal* pstHal, SensorCfg* pstSensorCfg);

// Renames the request's sensor "PCI_a" (index 0) or "PCI_b" (index 1) after the text "PCI_a-b"; a
// number that is missing counts as 0. Gives 0, or -1 with the name unchanged.
int InterNameChange(Hal* pstHal, const char* szName, int iIndex);

SIVO_END_DECLS
