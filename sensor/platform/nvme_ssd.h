// The NVME_SSD sensor: the hottest of the drives behind a device's route.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

int SIVO_SenNvmeInit(Hal* pstHal);

// Leaves whole degrees, from the firmware's NVMe-disk service if it has them, else from the drives.
// Status 5 when no drive was read.
int SIVO_SenNVMERead(Hal* pstHal);

// These decide whether a sensor's drives exist, and record that in its private area (aucPriCfg).

// Takes over the type and presence of the card that "pcie_slot_index" names, and gives 0. For a
// retimer card it also sets the route's third port to 1 and checks the backplane.
int SIVO_CheckNvmeCardType(I2cCfg* pstI2cCfg, uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg);

// Each looks at the backplane that the sensor's internal name designates. The first marks the
// drives absent unless it is an NVMe backplane; the second marks them present if it is. A failed
// lookup, as for an unknown name, gives -1 and changes nothing.
int SIVO_CheckNvmeRetimerBp(uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg);
int SIVO_CheckNvmeBp_Vosk(uint8_t* pucPriCfg, const SensorCfg* pstSensorCfg);

SIVO_END_DECLS
