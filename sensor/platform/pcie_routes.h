// Boards and risers on which a PCIe card is not where the board description says.
#pragma once

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"
#include "sensor/platform/pcie_route.h"

SIVO_BEGIN_DECLS

// Where the riser of a slot in g_astSpePciI2cMapAlder has the id 0x17, rewrites the route's bus,
// level and first multiplexer, and the request's bus. Does nothing on other boards than Alder,
// Dunmore Tovra and Ashby.
void SpecialPcieTemp(uint8_t ucSlot, uint32_t uiBoardId, Hal* pstHal, I2cCfg* pstI2cCfg);

typedef struct SpecialSlotRoute {
    uint8_t ucRiser;
    uint8_t ucSlot;
    I2cMsgHdr stRoute;  // its slave is not used
} SpecialSlotRoute;

extern SpecialSlotRoute g_astSpePciI2cMapAlder[6];

// ---- Customer 1's "KOVA-GPU" sensors, which find their slot by name

typedef struct KovaGpuSlot {
    char szName[21];
    uint8_t aucSlot[3];  // as a rule; with the id 0x0D in riser 1; else with the id 1 in riser 2
    uint8_t ucUnused;
} KovaGpuSlot;

typedef struct KovaGpuInstance {
    char szName[21];
    uint8_t ucSlot;
} KovaGpuInstance;

// Row k of a route table is slot k + 1.
enum { KovaGpuRouteRows = 8 };

// Of the Uley 1304 board.
extern KovaGpuSlot g_stGPUSlot[4];
extern PcieI2CInfo g_stGPUI2C[KovaGpuRouteRows];

// Of the Alder board. The instances hold in place of the slots when a riser has the id 0x17.
extern KovaGpuSlot g_stTovra_AlderGPUSlot[8];
extern KovaGpuInstance g_stTovra_AlderGPUInstance[4];
extern PcieI2CInfo g_astTovra_AlderGPUI2C[KovaGpuRouteRows];

// The two riser ids are asked for until both are known (g_ucIsRiserInit is 1), then never again.
extern uint8_t g_ucRiser1ID;
extern uint8_t g_ucRiser2ID;
extern uint8_t g_ucIsRiserInit;

SIVO_END_DECLS
