// The boards' redriver routes and register values. The library only reads them.
//
// Zero means "not supplied", and is skipped without traffic or message: an item whose slave is 0,
// a record none of whose items is supplied, a SasRedrvCfg whose slave is 0, an all-zero write.
#pragma once

#include <stdint.h>

#include "platform/i2c.h"

SIVO_BEGIN_DECLS

// Device type "SAS_DRIVER": one record for each redriver.

typedef struct SasRedrvWrite {
    uint8_t aucBytes[6];  // a register number and five data bytes
} SasRedrvWrite;

typedef struct SasRedrvCfg {
    uint8_t ucBusNum;
    uint8_t ucSwitchLevel;
    uint8_t ucSlaveAddr;
    uint8_t ucSwitchSlave[I2cMaxSwitchLevel];
    uint8_t PortVal[I2cMaxSwitchLevel];
    uint32_t uiWriteCount;
    SasRedrvWrite* pstWrites;
} SasRedrvCfg;

typedef struct SasRedrvBoard {
    uint32_t uiBoardId;
    uint32_t uiRecordCount;
    SasRedrvCfg* pstRecords;
} SasRedrvBoard;

extern SasRedrvBoard g_astSASProductRedriverCfgMap[9];

extern SasRedrvCfg g_astWenloSASReDriCfgMap[26];
extern SasRedrvCfg g_astElginSASReDriCfgMap[1];     // only two bytes of each write are sent
extern SasRedrvCfg g_astLOMAObanSASReDriCfgMap[2];  // the fitted card chooses one
extern SasRedrvCfg g_astYarraSASReDriCfgMap[24];
extern SasRedrvCfg g_astVoskSASReDriCfgMap[12];
extern SasRedrvCfg g_astVoskRiser2SASReDriCfgMap[10];     // for an ordinary riser 2 or 5
extern SasRedrvCfg g_astVoskMultihostSASReDriCfgMap[13];  // for a multi-host one
extern SasRedrvCfg g_astVosk4pSlot1SASReDriCfgMap[6];
extern SasRedrvCfg g_astVosk4pSlot2SASReDriCfgMap[6];
extern SasRedrvCfg g_astUleySASReDriCfgMap[12];

// Device type "PCIE_SAS_REDRIVER": one record for each multiplexer path, one item for each
// register.

typedef struct RedrvItem {
    uint8_t ucSlaveAddr;
    uint8_t ucReg;
    uint8_t ucValue;
    uint8_t aucUnused3[6];
    uint8_t ucMask;  // PCIe lists only: the bits to write; the others keep the register's content
    uint8_t aucUnusedA[3];
} RedrvItem;

typedef struct TarnRedrvCfg {
    uint8_t ucBusNum;
    uint8_t ucSwitchLevel;
    uint8_t ucSwitchSlave[I2cMaxSwitchLevel];
    uint8_t PortVal[I2cMaxSwitchLevel];
    uint32_t uiItemCount;
    RedrvItem* pstItems;
} TarnRedrvCfg, TarnSasRedrvCfg, TarnPcieRedrvCfg;

typedef struct TarnRedrvBoard {
    uint32_t uiBoardId;
    uint32_t uiRecordCount;
    TarnRedrvCfg* pstRecords;
} TarnRedrvBoard;

// The SAS redrivers of the Cedar boards; the CPLD says when the "new" lists apply.
extern TarnRedrvBoard g_astTarnSASProductRedriverCfgMap[3];
extern TarnRedrvBoard g_astTarnSASProductRedriverCfgMapNew[3];

extern TarnSasRedrvCfg g_astCedarSASReDriCfgMap[2];
extern TarnSasRedrvCfg g_astCedarIntelSASReDriCfgMap[2];
extern TarnSasRedrvCfg g_astCedarSASReDriCfgMapNew[2];

extern RedrvItem g_astCedar_BPAdp_SasCfgMap1[11];
extern RedrvItem g_astCedar_BPAdp_SasCfgMap2[11];
extern RedrvItem g_astCedarIntel_BPAdp_SasCfgMap2[11];
extern RedrvItem g_astCedar_BPAdp_SasCfgMap1_new[34];
extern RedrvItem g_astCedarIntel_BPAdp_SasCfgMap2_new[34];

// The PCIe redrivers.
extern TarnRedrvBoard g_astTarnPcieProductRedriverCfgMap[11];

extern TarnPcieRedrvCfg g_astCedarPcieReDriCfgMap[2];
extern TarnPcieRedrvCfg g_astCedarIntelPcieReDriCfgMap[2];
extern TarnPcieRedrvCfg g_astTovraPintoPcieReDriCfgMap[5];
extern TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchTovra[7];  // from 6 on: on the redriver card
extern TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchTovra_4GPU[12];
extern TarnPcieRedrvCfg g_astPcieReDriCfgMap_BirchRibble[1];
extern TarnPcieRedrvCfg g_astTovraAlderPcieReDriCfgMap[9];  // two for each riser, then backplanes
extern TarnPcieRedrvCfg g_astTovraActonPcieReDriCfgMap[8];
extern TarnPcieRedrvCfg g_astTovraAshbyPcieReDriCfgMap[8];

// Two sets of four channels, with 11 items for each channel.
extern RedrvItem g_astTovraAlder_PcieReDriCfgMap1[88];
extern RedrvItem g_astTovraAlder_PcieReDriCfgMap2[88];
extern RedrvItem g_astTovraAlder_PcieReDriCfgMap3[88];  // record 8's when riser 1 has code 0x6C
extern RedrvItem g_astTovraAlder_PcieReDriCfgMap4[88];

// The equaliser (CTLE) settings that depend on what is fitted. A setting is a number from 0 to 8.

// For each riser, the way to the chip that tells which drive box is cabled to it.
typedef struct RedrvBoxRoutes {
    uint32_t uiBoardId;
    I2cMsgHdr* pstRoutes;
    uint32_t uiRouteCount;
} RedrvBoxRoutes;

extern RedrvBoxRoutes g_astRedriverAssignI2cCfgTbl[2];
extern I2cMsgHdr g_astRedriverPCA9548_TovraAlder_tbl[3];

typedef struct RedrvRiserCtle {
    uint32_t uiBoardId;
    uint32_t uiCardCode;  // of the box
    uint8_t ucBoxId;
    uint32_t uiRedriverType;
    uint32_t auiSet2[2];  // for the riser's first and second record
    uint32_t auiSet1[2];
    int (*pfRedriverRun)(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                         uint32_t uiTblNum, RedrvItem* pstRedriverCfgData);
} RedrvRiserCtle;

extern RedrvRiserCtle g_astRedriverAssignCfgTbl[5];

typedef struct RedrvBackplaneCtle {
    uint32_t uiBoardId;
    uint32_t uiBackplaneCode;
    uint32_t uiUnused;
    uint32_t uiCardType;  // as CheckPcieRedriverCardType gives it
    uint32_t auiSet2[4];  // by channel
    uint32_t auiSet1[4];
    int (*pfRedriverRun)(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                         uint32_t uiTblNum, uint32_t uiChannel, RedrvItem* pstRedriverCfgData);
} RedrvBackplaneCtle;

// A backplane with two records has a row for each, one after the other.
extern RedrvBackplaneCtle g_astPcieRedriverAssignCfgTb[5];

SIVO_END_DECLS
