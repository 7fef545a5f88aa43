// The firmware's GPU services.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The watts that all GPUs draw together.
uint32_t GPU_GetGpuTotalPower(void);

// Two tables that the service fills without a lock. GPU n is entry n - 1.
enum { GpuNumberMax = 22 };

typedef struct GpuPowerInfo {
    uint8_t ucUnused;
    uint8_t aucWatts[2];  // little-endian
    uint8_t ucValid;      // 1 when the entry counts
} GpuPowerInfo;
extern GpuPowerInfo g_astSingleGpuPowerInfo[];

typedef struct GpuHbmInfo {
    uint8_t ucUnused;
    uint8_t ucReference;  // whole degrees, as is ucTemp
    uint8_t ucTemp;
    uint8_t ucValid;  // 1 when the entry counts
} GpuHbmInfo;
extern GpuHbmInfo g_astGpuHBMTempInfo[];

// The sensors of a GPU baseboard. GPUs and links have one code each and go by index; every other
// part has a code of its own, counted on from these, and index 0.
enum {
    GpuDeltaGpu = 0x00,
    GpuDeltaSwitch = 0x10,
    GpuDeltaOutlet = 0x15,
    GpuDeltaHotSwap = 0x17,
    GpuDeltaLastHotSwap = 0x20,
    GpuDeltaFpga = 0x21,
    GpuDeltaLink = 0x23
};

// Fills in whole degrees, or 0xFF when the sensor has none; 0 on success.
int GPU_DeltaSensorGet(uint32_t code, uint8_t index, uint8_t* value);

SIVO_END_DECLS
