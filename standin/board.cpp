/*
 * Answers the board's identity and state queries from the shared identity. Some queries pass
 * through recorded, which logs their name when recording is on, so that their order can be
 * checked. Those with an out parameter use answer or report failure themselves.
 */
#include "standin/board.hpp"

#include "platform/text.h"
#include "standin/answer.hpp"
#include "standin/calls.hpp"
#include "standin/reset.hpp"

uint32_t g_enCustomerId;
int g_iAPMLMonitorFlag;
uint8_t g_ucPSUSenNum;

namespace standin {

Identity identity;

// The monitor flag is the one variable here that does not go back to 0. The global g_enCustomerId
// is separate from identity.customerId, so setting one leaves the other as it was.
static const OnReset onReset([] {
    identity = {};
    g_enCustomerId = 0;
    g_iAPMLMonitorFlag = 1;
    g_ucPSUSenNum = 0;
});

}  // namespace standin

using standin::answer;
using standin::identity;
using standin::recorded;

uint32_t TARN_GetProductBoardID() { return recorded(__func__, identity.boardId); }
uint32_t TARN_GetCustomerId() { return recorded(__func__, identity.customerId); }
int TARN_GetProductLine() { return recorded(__func__, identity.productLine); }
int TARN_GetProductGenerationId() { return recorded(__func__, identity.productGeneration); }
uint8_t TARN_GetAdminUserID() { return recorded(__func__, identity.adminUserId); }
int GetBMCCfgCoverFlag() { return recorded(__func__, identity.coverFlag); }
uint32_t TARN_GetPCBVer(uint32_t /*boardId*/) { return identity.pcbVersion; }
uint8_t TARN_GetChassisID() { return identity.chassisId; }

int PLATFORM_GetCustomerPath(char* folder, int size, int argument) {
    // Stored before the check, so a failing query leaves its argument behind as well.
    identity.customerFolderArgument = argument;
    if (!identity.customerFolder) return -1;
    TARN_Strlcpy(folder, identity.customerFolder->c_str(), size);
    return 0;
}

int TARN_GetPowerBoardType(uint8_t* type) { return answer(identity.powerBoardType, type); }
int TARN_GetPowerSta(uint8_t* state) { return answer(identity.powerState, state); }
int TARN_GetNodeBoardId(uint8_t* id) { return answer(identity.nodeBoardId, id); }
// The status alone is the answer: 0 for yes, -1 for no.
int TARN_GetNodeBoardType_4GPU() { return identity.fourGpuNodeBoard ? 0 : -1; }
