// GPU power and temperatures, as the firmware's GPU service has them. Each reading is one byte.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The watts of the GPU that the sensor's name stands for, divided by M. Gives -1 on a board without
// a slot table, and when M is 0.
int SIVO_SingleGpuPowerRead(Hal* pstHal);

// The hottest memory among the GPUs that the sensor's name stands for, shifted so that this GPU's
// reference temperature reads 80. On a board without slot tables it gives 0 and no reading.
int SIVO_GpuHBMTempRead(Hal* pstHal);

// The GPU baseboard's temperature that "delta_type" and "delta_index" choose. It does not read
// while the request's status is "not available".
int SIVO_SenDeltaReadTemp(Hal* pstHal);

// A sensor stands for every row whose name begins with its internal name.
typedef struct GpuSlotEntry {
    uint8_t ucGpuNum;  // from 1
    char szSensorName[21];
} GpuSlotEntry;

// For power.
extern GpuSlotEntry g_stTovra_Ashby_Slot[5];
extern GpuSlotEntry g_stTovra_Birch_Slot[16];
// For memory temperatures: the first two serve node 1, by its board, and the third any other node.
extern GpuSlotEntry g_stTovra_Birch_4GPUSlot[4];
extern GpuSlotEntry g_stTovra_Birch_8GPUSlot[8];
extern GpuSlotEntry g_stTovra_Birch_16GPUSlot[16];

SIVO_END_DECLS
