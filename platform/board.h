// The board services: which board this is, whose it is, and what state it is in.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The product board id; platform/board_ids.hpp names the ones that the library knows.
uint32_t TARN_GetProductBoardID(void);

// The customer id, compared whole with small numbers.
uint32_t TARN_GetCustomerId(void);

// The customer id as the firmware's processes share it. It need not agree with the query.
extern uint32_t g_enCustomerId;

// The product line and its generation, compared whole with small numbers.
int TARN_GetProductLine(void);
int TARN_GetProductGenerationId(void);

// The IPMI user id of the default administrator: 1 or 2.
uint8_t TARN_GetAdminUserID(void);

// Non-zero while the stored accounts are to be covered with the default administrator's.
int GetBMCCfgCoverFlag(void);

// The version of the printed circuit board.
uint32_t TARN_GetPCBVer(uint32_t boardId);

// Which chassis the board is built into.
uint8_t TARN_GetChassisID(void);

// Fills in the folder that holds sensor_cfg.xml; 0 on success. `argument` is SIVO_Init's.
int PLATFORM_GetCustomerPath(char* folder, int size, int argument);

// Each fills in one byte and gives 0 on success.
int TARN_GetPowerBoardType(uint8_t* type);  // 1: the supplies sit behind no multiplexer
int TARN_GetPowerSta(uint8_t* state);       // non-zero while the host is powered
int TARN_GetNodeBoardId(uint8_t* id);

// 0 for the four-GPU node board, -1 for another.
int TARN_GetNodeBoardType_4GPU(void);

// Non-zero while the firmware monitors AMD processors over APML.
extern int g_iAPMLMonitorFlag;

// The number of power supplies.
extern uint8_t g_ucPSUSenNum;

SIVO_END_DECLS
