// The settings that each board's TPS53641 regulators are brought to at start-up.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// One PMBus command of one controller, and the value that it must hold.
typedef struct TpsIniCfg {
    uint8_t ucSlaveAddrOffset;  // from the device's first slave address
    uint8_t ucPageNumber;       // 0xFF: neither page nor phase is selected
    uint8_t ucPhaseNumber;
    uint8_t ucCmd;
    uint8_t ucLen;          // 1 or 2; 7 for g_aucTpsIniCfg_UserData07; 0 for an empty entry
    uint16_t usWriteValue;  // sent low byte first
} TpsIniCfg;

// The list of one CPU.
typedef struct TpsVrCfg {
    uint32_t uiEntryCnt;
    const TpsIniCfg* pstTPS53641Cfg;
} TpsVrCfg;

typedef struct ProductTpsVrCfg {
    uint32_t uiBoardId;
    uint8_t ucCpuNum;
    uint8_t ucTblLen;            // rows of pstTPS_Cfg; must equal ucCpuNum
    const TpsVrCfg* pstTPS_Cfg;  // by "cpu_index"
} ProductTpsVrCfg;

extern const ProductTpsVrCfg g_astProductTpsVrCfg_Tbl[21];

extern const TpsVrCfg g_astVrCfg_Saxe_16D_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_Quorn_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_24D_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_Wenlo_Tbl[4];
extern const TpsVrCfg g_astVrCfg_Saxe_Vosk_Tbl[8];
extern const TpsVrCfg g_astVrCfg_Saxe_Ilex_Tbl_4p_Mode[4];
extern const TpsVrCfg g_astVrCfg_Saxe_Birch_Tbl[3];
extern const TpsVrCfg g_astVrCfg_Saxe_Pinto_24D_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_Yarra_Tbl[4];
extern const TpsVrCfg g_astVrCfg_Saxe_Elgin_Tbl[2];
extern const TpsVrCfg g_astVrCfg_LOMA_Larne_Tbl[1];
extern const TpsVrCfg g_astVrCfg_LOMA_Marlow_Tbl[2];
extern const TpsVrCfg g_astVrCfg_LOMA_Oban_Tbl[4];
extern const TpsVrCfg g_astVrCfg_LOMA_Nairn_Tbl[2];
extern const TpsVrCfg g_astVrCfg_LOMA_Kelso_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_Alder_Spe_Tbl[2];
extern const TpsVrCfg g_astVrCfg_Saxe_Alder_Spe_Tbl_Origin[2];

extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_16D_CPU0[30];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_16D_CPU1[30];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU0[47];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Quorn_16D_CPU1[47];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_24D_CPU0[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_24D_CPU1[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_Wenlo_CPU0[32];
extern const TpsIniCfg g_astTpsIniCfgTbl_Wenlo_CPU1[34];
extern const TpsIniCfg g_astTpsIniCfgTbl_Vosk_CPU0[32];
extern const TpsIniCfg g_astTpsIniCfgTbl_Vosk_CPU1[33];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_CPU0[45];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_CPU1[46];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Birch_GPU[32];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU0[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Pinto_24D_CPU1[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU0[34];
extern const TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU1[34];
extern const TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU2[35];
extern const TpsIniCfg g_astTpsIniCfgTbl_Yarra_CPU3[35];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Elgin_CPU0[45];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Elgin_CPU1[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Larne_CPU0[1];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Marlow_CPU0[45];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Marlow_CPU1[44];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU0[43];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU1[41];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU2[46];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Oban_CPU3[41];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Nairn_CPU0[55];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Nairn_CPU1[58];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Kelso_CPU0[26];
extern const TpsIniCfg g_astTpsIniCfgTbl_LOMA_Kelso_CPU1[26];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU[2];
extern const TpsIniCfg g_astTpsIniCfgTbl_Saxe_Alder_Spe_CPU_Origin[2];

// The data of every entry that is longer than a word.
extern const uint8_t g_aucTpsIniCfg_UserData07[7];

SIVO_END_DECLS
