#include "sensor/platform/pmc_disks.h"

#include <algorithm>
#include <optional>

#include "platform/board_ids.hpp"
#include "platform/disks.h"
#include "sensor/framework/fitted_cards.hpp"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/pmc.h"

using namespace sivo;

namespace {

// ---- A disk's entry in the controller's memory

constexpr uint32_t kFirstEntryAddress = 0x008780;
constexpr uint32_t kEntrySize = 0x50;
constexpr uint32_t kTemperatureOffset = 0x46;

// The entry's first two bytes.
uint8_t slotOf(const uint8_t* header) { return header[0] & 0x7F; }
bool isFlagged(const uint8_t* header) { return header[1] & 0x3E; }

// The temperature word: the drive's kind, then whole degrees.
constexpr uint8_t kDriveKindMask = 0x07;
constexpr uint8_t kAdjustedDriveKinds[] = {1, 3};
constexpr uint8_t kHighestAdjustedDegrees = 10;
constexpr uint8_t kHighestValidDegrees = 126;

// ---- Which disks a sensor covers

struct Slots {
    uint8_t first;
    uint8_t last;

    constexpr bool include(uint8_t slot) const { return slot >= first && slot <= last; }
};

constexpr Slots kLeftSlots{0, 3};
constexpr Slots kEitherSideSlots{4, 7};  // the header's flags tell the side
constexpr Slots kMiddleSlots{8, 15};
constexpr Slots kRightSlots{16, 23};

constexpr uint8_t kCardTypeBp4s = 0x41;

// A pair of nodes has four cards in the list.
bool hasBp4sOnLeftOnly(size_t firstCard) {
    const auto cards = currentCards();
    if (g_stCurrentCardCfgInfo.ucValid != 1) return false;
    if ((cards.size() != 4 && cards.size() != 8) || firstCard >= cards.size()) return false;

    const auto isBp4s = [&](size_t card) {
        return cards[firstCard + card].ucType == kCardTypeBp4s;
    };
    return !isBp4s(0) && isBp4s(1) && !isBp4s(2) && isBp4s(3);
}

bool foundBySharedScan(const PmcScanState& state) {
    return (state.ucNode == 2 && state.ucSharedN2 == 1) ||
           (state.ucNode == 4 && state.ucSharedN4 == 1);
}

bool isLeftDisk(const uint8_t* header, const PmcScanState& state) {
    if (!kEitherSideSlots.include(slotOf(header))) {
        return kLeftSlots.include(slotOf(header)) && !foundBySharedScan(state);
    }
    return !isFlagged(header) || (state.ucNode == 2 && foundBySharedScan(state));
}

bool isRightDisk(const uint8_t* header, const PmcScanState& state) {
    if (!kEitherSideSlots.include(slotOf(header))) return kRightSlots.include(slotOf(header));
    if (!isFlagged(header)) return false;
    switch (state.ucNode) {
        case 1: return !SIVO_N1N2LeftBp4sRightNot();
        case 3: return !SIVO_N3N4LeftBp4sRightNot();
        default: return !foundBySharedScan(state);
    }
}

bool belongsOnNode(const uint8_t* header, uint32_t dataType, const PmcScanState& state) {
    switch (dataType) {
        case SensorDataTypeHddLeftTemp: return isLeftDisk(header, state);
        case SensorDataTypeHddMiddleTemp: return kMiddleSlots.include(slotOf(header));
        case SensorDataTypeHddRightTemp: return isRightDisk(header, state);
        default: return false;
    }
}

struct LomaGroup {
    SensorDataType dataType;
    std::optional<BoardId> board;  // every board when empty
    Slots slots;
    uint8_t diskType;
    int (*askDiskType)(uint8_t slot, uint8_t* type) = TARN_GetDiskType;
};

constexpr LomaGroup kLomaGroups[] = {
    {SensorDataTypeLomaHddLeftTemp, {}, {0, 1}, DiskTypeHdd},
    {SensorDataTypeLomaHddRightTemp, {}, {2, 5}, DiskTypeHdd},
    {SensorDataTypeLomaHddFrontTemp, board::kMarlow, {0, 3}, DiskTypeHdd},
    {SensorDataTypeLomaHddFrontTemp,
     board::kNairn,
     {0, 14},
     DiskTypeHdd,
     TARN_NairnGetDiskTypeNoLock},
    {SensorDataTypeLomaSddTemp, board::kMarlow, {0, 3}, DiskTypeSsd},
    {SensorDataTypeLomaSddTemp, board::kNairn, {0, 1}, DiskTypeSsd, TARN_NairnGetDiskTypeNoLock},
    {SensorDataTypeLomaSddTemp, board::kOban, {0, 5}, DiskTypeSsd},
};

const LomaGroup* lomaGroupOf(uint32_t dataType, BoardId boardId) {
    return findIf(kLomaGroups, [&](const LomaGroup& group) {
        return group.dataType == dataType && group.board.value_or(boardId) == boardId;
    });
}

bool belongsOnLoma(const uint8_t* header, const LomaGroup& group) {
    const uint8_t slot = slotOf(header);
    uint8_t type = 0;
    return group.slots.include(slot) && group.askDiskType(slot, &type) == 0 &&
           type == group.diskType;
}

// A sensor's disks: those of a node, those of a Loma group, or with neither, none.
struct DiskGroup {
    uint32_t dataType;
    const PmcScanState* node = nullptr;
    const LomaGroup* loma = nullptr;

    bool includes(const uint8_t* header) const {
        if (node) return belongsOnNode(header, dataType, *node);
        return loma && belongsOnLoma(header, *loma);
    }
};

// ---- The walk over the controller's disks

// Empty for a disk that is not of the group.
std::optional<uint8_t> readDisk(Hal& request, const I2cCfg& route, uint32_t disk,
                                const DiskGroup& group) {
    const uint32_t entry = kFirstEntryAddress + kEntrySize * disk;
    SIVO_PmcReadReg16(&request, &route, entry);
    if (!group.includes(request.pword)) return std::nullopt;

    SIVO_ReadPmcHddTemp(&request, &route, entry + kTemperatureOffset);
    if (group.node) SIVO_AdjustHddTemp(request.pword, group.dataType);
    return request.pword[1];
}

// A failed transfer does not end the walk; its status stays, so the maximum is not taken as valid.
int readHottestDisk(Hal& request, const I2cCfg& route, const DiskGroup& group) {
    uint8_t map[PmcDevMapSize] = {};
    {
        const LentBuffer lent(request.pword, map);
        SIVO_PmcReadDevMap(&request, &route, map);
    }

    std::optional<uint8_t> hottest;
    for (uint32_t byte = 0; byte < PmcDevMapSize; ++byte) {
        if (map[byte] == 0) leaveByte(request, 0);
        for (uint32_t bit = 0; map[byte] >> bit != 0; ++bit) {
            if (!(map[byte] >> bit & 1)) continue;
            const auto degrees = readDisk(request, route, 8 * byte + bit, group);
            leaveByte(request, degrees.value_or(0));
            hottest = std::max(hottest, degrees);
        }
    }

    if (!hottest) return report(request, HalStatusNotAvail);
    leaveByte(request, *hottest);
    const bool plausible = *hottest > 0 && *hottest <= kHighestValidDegrees;
    return plausible ? 0 : report(request, HalStatusReadFail);
}

// ---- Boards on which the controller has to be found first

constexpr uint8_t kRetries = 10;

bool mayShareController(const PmcScanState& state) {
    return (state.ucNode == 2 && SIVO_N1N2LeftBp4sRightNot()) ||
           (state.ucNode == 4 && SIVO_N3N4LeftBp4sRightNot());
}

// A probe that answered leaves status 0, which must not pass the old buffer off as a reading.
int endDiscovery(Hal& request) {
    return request.status_code == HalStatusValid ? report(request, HalStatusCfgInvalid) : 0;
}

int readFoundController(Hal& request, I2cCfg& route, uint32_t dataType, const PmcScanState& state) {
    if (SIVO_PmcCheckReady(&request, &route, &state.ucPortVal1, &state.ucPortVal2) != 0) return 0;
    return readHottestDisk(request, route, {.dataType = dataType, .node = &state});
}

// ---- Front and rear slots

// On these, only the board services know where a slot is.
constexpr uint8_t kMappedBackplaneTypes[] = {0x07, 0x0A, 0x0B, 0x35, 0x36, 0x3B, 0x51, 0x52,
                                             0x53, 0x54, 0x90, 0x91, 0xA6, 0xD9, 0xE9, 0xEA};

// A slot whose position cannot be had counts as a front one.
bool isRearSlot(uint32_t slot, uint32_t lastFrontSlot) {
    const uint8_t backplaneType = g_astBPCardInfo[0].ucType;
    if (!contains(kMappedBackplaneTypes, backplaneType)) return slot > lastFrontSlot;

    uint8_t position = 0;
    if (ORLO_DEAMON_transformSlot(slot, backplaneType, &position) != 0) {
        SIVO_LOG(DiagWarning, "Failed to get PosNum");
        return false;
    }
    return position & DiskPositionRear;
}

}  // namespace

int SIVO_SenIlexHddRead_RISER0(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiDataType,
                               PmcScanState* pstState) {
    if (board::current() != board::kVosk) return 0;
    if (pstState->ucScanCnt > kRetries) return report(*pstHal, HalStatusNotAvail);
    if (pstState->ucFound) return readFoundController(*pstHal, *pstI2cCfg, uiDataType, *pstState);

    SIVO_JudgePMCIsOrNotOnRiser0(pstState->ucNode, pstHal, pstI2cCfg->ucSwitchLevel, pstState,
                                 pstI2cCfg);
    return endDiscovery(*pstHal);
}

int SIVO_SenHazelHddRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiDataType,
                         PmcScanState* pstState) {
    PmcScanState& state = *pstState;
    if (state.ucScanCnt > kRetries &&
        (state.ucSharedScanCnt > kRetries || !mayShareController(state))) {
        return report(*pstHal, HalStatusNotAvail);
    }
    if (state.ucFound) return readFoundController(*pstHal, *pstI2cCfg, uiDataType, state);

    SIVO_PMCHBA_SCANAddress(pstHal, pstI2cCfg->ucSwitchLevel, pstState, pstI2cCfg);
    if (state.ucScanCnt > kRetries && mayShareController(state)) {
        SIVO_PMCHBA_SCANAddressShared(pstHal, pstI2cCfg->ucSwitchLevel, pstState, pstI2cCfg);
    }
    return endDiscovery(*pstHal);
}

int SIVO_SenLOMAHddRead(Hal* pstHal, const I2cCfg* pstI2cCfg, uint32_t uiDataType) {
    const LomaGroup* group = lomaGroupOf(uiDataType, board::current());
    return readHottestDisk(*pstHal, *pstI2cCfg, {.dataType = uiDataType, .loma = group});
}

int SIVO_PmcHddBelongsToSensor(const Hal* pstHal, uint32_t uiDataType,
                               const PmcScanState* pstState) {
    return belongsOnNode(pstHal->pword, uiDataType, *pstState) ? 0 : -1;
}

int SIVO_N1N2LeftBp4sRightNot() { return hasBp4sOnLeftOnly(0); }
int SIVO_N3N4LeftBp4sRightNot() { return hasBp4sOnLeftOnly(4); }

void SIVO_AdjustHddTemp(uint8_t* pucWord, uint32_t /*uiDataType*/) {
    const bool adjusted = contains(kAdjustedDriveKinds, pucWord[0] & kDriveKindMask);
    if (adjusted && pucWord[1] <= kHighestAdjustedDegrees) pucWord[1] = 0;
}

int SIVO_SenNeedPmcDriveSkip(uint32_t uiSlot, uint32_t uiDataType, uint32_t uiLastFrontSlot) {
    if (uiDataType == SensorDataTypeHddNvmeTemp) return 1;
    const bool rear = isRearSlot(uiSlot, uiLastFrontSlot);
    return uiDataType == (rear ? SensorDataTypeHddFrontTemp : SensorDataTypeHddRearTemp);
}
