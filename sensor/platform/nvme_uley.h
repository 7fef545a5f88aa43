// The hottest NVMe drive of a whole board: the NVME_SSD reading on Uley, Quorn, Zavok and Pinto.
#pragma once

#include "platform/nvme.h"
#include "sensor/framework/sivo.h"
#include "sensor/platform/pcie_route.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in one byte, or status 5. The first call decides, for the life of the
// process, whether the board has NVMe drives at all; if the riser list fails then, that call leaves
// the request untouched.
void NVMeTempRead_Uley(Hal* pstHal);

// The buses of risers 1 to 3. The first call fills in kind and presence.
enum { RiserNvmeConfRows = 3 };
extern NvmeBusConf g_stRiserNvmeConf[RiserNvmeConfRows];

// The drives of the Zavok storage board.
enum { ZavokNvmeRoutes = 4 };
extern I2cMsgHdr g_stI2CDeviceCfg_Zavok[ZavokNvmeRoutes];

// On the Pinto boards, route k leads to row k of g_astAllPcieCardInfo, and the first
// g_ucDunmorePcieI2CInfoNum are in use. With the special riser all are, and the special route
// replaces route 2.
enum { DunmorePcieRoutes = 8 };
extern PcieI2CInfo g_astDunmorePcieI2CInfo[DunmorePcieRoutes];
extern PcieI2CInfo g_astDunmoreSpePcie3I2CInfo[1];
extern uint8_t g_ucDunmorePcieI2CInfoNum;

SIVO_END_DECLS
