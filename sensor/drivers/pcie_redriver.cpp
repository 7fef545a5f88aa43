#include "sensor/drivers/pcie_redriver.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/board_ids.hpp"
#include "platform/cpld.h"
#include "sensor/drivers/redriver.hpp"
#include "sensor/drivers/redriver_equaliser.hpp"
#include "sensor/drivers/sas_redriver.h"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr BoardId kWrittenAtStartBoards[] = {board::kAlder,        board::kPintoTovra,
                                             board::kDunmoreTovra, board::kAlder1104,
                                             board::kActon,        board::kAshby};
constexpr BoardId kBirchBoards[] = {board::kBirchTovra, board::kBirchRibble};
constexpr BoardId kAlderListBoards[] = {board::kAlder, board::kDunmoreTovra, board::kAlder1104};

constexpr SetupWording kWording{"SIVO_TarnDevPcieDrvInitCfg", kItemWriteFailed};
constexpr uint8_t kWholeRegister = 0xFF;

constexpr int kFourGpuNodeBoard = 0;
constexpr int kOtherNodeBoard = -1;
// With the other node board, the last records are for a card that may not be the redriver card.
constexpr int kBirchFirstCardRecord = 6;
constexpr uint8_t kBirchCardFru = 0x23;

constexpr uint16_t kCpldRewriteRequest = 0x7C3;
constexpr unsigned kPollSeconds = 2;

void writeItem(const SetupWriter& writer, const RedrvItem& item) {
    uint8_t current = 0;
    if (item.ucMask != kWholeRegister) {
        const I2cMsgHdr header = writer.headerFor(item.ucSlaveAddr);
        if (const int result = i2c::writeRead(header, {&item.ucReg, 1}, {&current, 1})) {
            SIVO_LOG(DiagCritical, "%s read i2c failed!bus: 0x%x, slave 0x%x, iRet:%x",
                     kWording.name, header.ucBusNum, header.ucSlaveAddr, result);
            return;
        }
    }
    const uint8_t value = lowByte((item.ucValue & item.ucMask) | (current & ~item.ucMask));
    const uint8_t frame[] = {item.ucReg, value};
    writer.write(item.ucSlaveAddr, frame);
}

void writeRecord(const TarnPcieRedrvCfg& record) {
    const SetupWriter writer(fullRouteHeader(record, 0), kWording);
    if (!writer.openPath()) return;
    for (const RedrvItem& item : itemsOf(record)) {
        if (isSupplied(item)) writeItem(writer, item);
    }
}

bool birchRecordApplies(int index) {
    if (index < kBirchFirstCardRecord || checkPcieIsRedriver_TovraBirch(kBirchCardFru)) return true;
    SIVO_LOG(DiagCritical, "Is not Redriver Card! i:%d, uiDeviceID:%d ", index, kBirchCardFru);
    return false;
}

void writeRecords(const RedriverRun& run, BoardId id) {
    const bool dependsOnCard =
        id == board::kBirchTovra && TARN_GetNodeBoardType_4GPU() == kOtherNodeBoard;
    for (uint32_t i = 0; i < run.size(); ++i) {
        if (!hasSuppliedItems(run[i])) continue;
        if (!dependsOnCard || birchRecordApplies(static_cast<int>(i))) writeRecord(run[i]);
    }
}

void warnOfMissingLists(const RedriverRun& run) {
    for (uint32_t i = 0; i < run.size(); ++i) {
        if (!run[i].pstItems)
            SIVO_LOG(DiagWarning, "Invalid pointer pstSASDriDataCfg, uiLoop:%d", i);
    }
}

std::span<const TarnPcieRedrvCfg> recordsOf(const TarnRedrvBoard& row) {
    if (row.uiBoardId == board::kBirchTovra && TARN_GetNodeBoardType_4GPU() == kFourGpuNodeBoard) {
        return g_astPcieReDriCfgMap_BirchTovra_4GPU;
    }
    return listOf(row.pstRecords, row.uiRecordCount);
}

void rewriteWhenAsked(uint8_t& request) {
    if (g_pfCpldRead(kCpldRewriteRequest, &request) != 0 || request != 1) return;

    const int sas = SIVO_DevSasRedrvInitFunc();
    const int pcie = SIVO_DevPcieRedrvInitFunc();
    const int clear = SIVO_DevRedrvClearReg();
    if (sas == 0 && pcie == 0 && clear == 0) SIVO_LOG(DiagInfo, "Init redriver successfully");
}

int startThread() {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, SIVO_DevRedrvInitThread, nullptr) == 0) return 0;
    SIVO_LOG(DiagCritical, "Error creating thread SIVO_DevRedrvInitThread.");
    return -1;
}

}  // namespace

int SIVO_DevRedrvInit(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL", __func__})) return -1;

    const BoardId id = board::current();
    if (board::isOneOf(id, board::kCedarFamily)) return startThread();
    if (board::isOneOf(id, kWrittenAtStartBoards)) SIVO_DevPcieRedrvInitFunc();
    if (board::isOneOf(id, kBirchBoards)) SIVO_DevInitFuncTovra_Birch();
    return 0;
}

void* SIVO_DevRedrvInitThread(void* /*pvUnused*/) {
    pthread_detach(pthread_self());
    // prctl cuts the name to 15 characters, where pthread_setname_np would refuse it.
    if (prctl(PR_SET_NAME, __func__, 0, 0, 0) != 0) {
        SIVO_LOG(DiagCritical, "Failed in set thread name:%s", __func__);
        return nullptr;
    }
    uint8_t request = 0;
    for (;;) {
        sleep(kPollSeconds);
        rewriteWhenAsked(request);
    }
}

int SIVO_DevPcieRedrvInitFunc() {
    const BoardId id = board::current();
    const TarnRedrvBoard* row = rowWithRecords(g_astTarnPcieProductRedriverCfgMap, id, __func__);
    if (!row) return -1;

    const auto records = recordsOf(*row);
    RedriverRun run(records);
    adaptEqualisers(run, id);

    const bool usable = isUsable(records, kWording);
    if (usable) writeRecords(run, id);
    if (board::isOneOf(id, kAlderListBoards)) warnOfMissingLists(run);
    return usable ? 0 : -1;
}

void SIVO_DevInitFuncTovra_Birch() {
    if (SIVO_DevPcieRedrvInitFunc() != 0) {
        SIVO_LOG(DiagWarning, "Failed to init Redriver in standby for Tovra Birch from %s",
                 __func__);
    }
}
