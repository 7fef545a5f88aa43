// The firmware's services for GPUs in PCIe slots.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Fills in the row of g_astAllPcieCardInfo that holds the GPU, counted from 0. The result is not
// used.
int GetGPUCardInstance(int ordinal, int* row);

typedef struct GpuIpmiInfo {
    uint8_t aucUnused0[128];
    uint8_t ucTemp;  // whole degrees
    uint8_t aucUnused129[109];
} GpuIpmiInfo;

// Fills in a zeroed record; 0 on success.
int GPU_FillIpmiInfo(GpuIpmiInfo* info, uint8_t cardIndex);

// Each speaks one maker's protocol to the card behind the header and gives 0 on success. Those for
// which the header's slave is 0 know the address themselves.
int GetHwGpuCardTemp(const I2cMsgHdr* header, uint8_t model,
                     uint16_t* result);  // degrees in byte 0
int GPU_Iluvatar_GetInfoBySMBus(const I2cMsgHdr* header, const uint8_t* request,
                                uint32_t requestLength, uint32_t responseLength, uint8_t* response);
int GPU_GetLynxiSenTemp(const I2cMsgHdr* header, uint8_t model, uint8_t* degrees);
enum { HygonRequestSize = 24 };
int GetHYGONGpuInfoBySmb(const I2cMsgHdr* header, const uint8_t request[HygonRequestSize],
                         uint32_t* millidegrees);
int GPU_BIREN_GetTemperatureInfo(const I2cMsgHdr* header, uint32_t index,
                                 uint32_t* result);  // degrees in the low 16 bits

// Written by the library on one customer's board: the result of GetHwGpuCardTemp for each GPU,
// low byte first.
enum { ZevediGpuCount = 8 };
extern uint8_t g_astZevediGPUTemp[ZevediGpuCount][2];

SIVO_END_DECLS
