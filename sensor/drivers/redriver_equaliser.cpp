#include "sensor/drivers/redriver_equaliser.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/cards.h"
#include "sensor/drivers/pcie_redriver.h"
#include "sensor/drivers/redriver.hpp"
#include "sensor/framework/fitted_cards.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/request.hpp"

namespace sivo {
namespace {

// Where the settings are in an item list

// The values of a channel's two equaliser registers, by setting.
constexpr uint8_t kCtlePairs[][2] = {{2, 0x08}, {2, 0x18}, {3, 0x10}, {3, 0x18}, {4, 0x18},
                                     {5, 0x18}, {5, 0x20}, {5, 0x28}, {6, 0x28}};
constexpr uint32_t kLastRedriverType = 2;
constexpr uint32_t kFrontSet = 2;
constexpr uint32_t kRearSet = 1;
constexpr uint32_t kFrontSetFirstPair = 3;
constexpr uint32_t kRearSetFirstPair = 47;
constexpr uint32_t kItemsPerChannel = 11;

bool areValid(uint32_t redriverType, uint32_t setting, const RedrvItem* items,
              const char* function) {
    if (redriverType > kLastRedriverType || setting >= std::size(kCtlePairs)) {
        SIVO_LOG(DiagWarning, "Invalid RedriverType:%d, SnluCfg:%d", redriverType, setting);
        return false;
    }
    return isGiven(items, "pstRedriverCfgData", function);
}

bool setChannel(RedrvItem* items, uint32_t count, uint32_t set, uint32_t channel,
                uint32_t setting) {
    const uint64_t first = (set == kFrontSet ? kFrontSetFirstPair : kRearSetFirstPair) +
                           uint64_t{kItemsPerChannel} * channel;
    if (first + 1 >= count) {
        SIVO_LOG(DiagWarning, "Invalid param is out of bound: CfgIndexMax:%u uiTblNum:%u",
                 static_cast<uint32_t>(first + 1), count);
        return false;
    }
    items[first].ucValue = kCtlePairs[setting][0];
    items[first + 1].ucValue = kCtlePairs[setting][1];
    return true;
}

// The inventory

constexpr uint8_t kNoCard = 0xFF;

BoardCard cardAt(std::span<const BoardCard> cards, size_t index) {
    return index < cards.size() ? cards[index] : BoardCard{0, 0, kNoCard, 0};
}

std::span<const BoardCard> fittedRisers() {
    return listOf(g_stCurrentCardCfgInfo.pstRisers, g_stCurrentCardCfgInfo.uiRiserCount);
}

void logNotAdapted(uint32_t riserIndex, uint32_t redriverType) {
    SIVO_LOG(DiagWarning, "Reassign redriver config failed:%d type:%d", riserIndex, redriverType);
}

// Risers: the drive box at the other end of the cable decides

constexpr uint8_t kOneRecordRiser = 0xAE;
constexpr uint8_t kTwoRecordRiser = 0xAD;
constexpr uint32_t kOneRecordType = 0;
constexpr uint32_t kTwoRecordType = 1;
constexpr uint32_t kRecordsPerRiser = 2;
constexpr uint32_t kFirstBackplaneRecord = 5;
constexpr uint8_t kBoxInfoCommand[] = {0x0E};
constexpr uint8_t kOtherBoxPort = 8;

struct Riser {
    uint32_t index;
    uint32_t redriverType;
};

// Gives the handler's result.
int readBoxInfo(const RedrvBoxRoutes& routes, const Riser& riser, uint8_t& info) {
    if (!routes.pstRoutes || riser.index >= routes.uiRouteCount) return -1;
    I2cMsgHdr route = routes.pstRoutes[riser.index];
    const int result = i2c::writeRead(route, kBoxInfoCommand, {&info, 1});
    const bool answered = result == 0 && info != 0x00 && info != 0xFF;
    if (answered || riser.redriverType != kTwoRecordType) return result;

    route.PortVal[1] = kOtherBoxPort;
    return i2c::writeRead(route, kBoxInfoCommand, {&info, 1});
}

std::optional<uint8_t> boxIdOf(const RedrvBoxRoutes& routes, const Riser& riser) {
    uint8_t info = 0;
    if (const int result = readBoxInfo(routes, riser, info)) {
        SIVO_LOG(DiagWarning, "Get redriver box id failed:%d type:%d iRet:%#x", riser.index,
                 riser.redriverType, result);
        return std::nullopt;
    }
    const uint8_t boxId = lowByte((info >> 4) - 1);
    if (boxId < g_stCurrentCardCfgInfo.uiCount) return boxId;
    SIVO_LOG(DiagWarning, "Invalid ucBoxId:%d, *pucBoxInfo:%#x", boxId, info);
    logNotAdapted(riser.index, riser.redriverType);
    return std::nullopt;
}

bool boxHolds(uint8_t boxId, uint32_t cardCode) {
    const CardCfgInfo& boxes = g_stCurrentCardCfgInfo;
    return (boxes.pstCards && boxes.pstCards[boxId].ucType == cardCode) ||
           (boxes.pstCardIds && boxes.pstCardIds[boxId].uiCardId == cardCode);
}

void applyRiserRow(RedriverRun& run, const Riser& riser, const RedrvRiserCtle& row) {
    const uint32_t records = riser.redriverType == kTwoRecordType ? 2 : 1;
    for (uint32_t n = 0; n < records; ++n) {
        const uint32_t index = kRecordsPerRiser * riser.index + n;
        if (index >= run.size()) {
            SIVO_LOG(DiagWarning,
                     "Invalid uiTableAllNum:%u, uiMapIndex:%u, uiRiserIdx:%u, uiChLoop:%u",
                     run.size(), index, riser.index, n);
            continue;
        }
        const TarnPcieRedrvCfg* record = run.recordWithOwnItems(index);
        if (!record || index >= kFirstBackplaneRecord) continue;
        const uint32_t count = record->uiItemCount;
        row.pfRedriverRun(kFrontSet, riser.redriverType, row.auiSet2[n], count, record->pstItems);
        row.pfRedriverRun(kRearSet, riser.redriverType, row.auiSet1[n], count, record->pstItems);
    }
}

void adaptToBox(RedriverRun& run, BoardId id, const Riser& riser, uint8_t boxId) {
    for (uint32_t i = 0; i < std::size(g_astRedriverAssignCfgTbl); ++i) {
        const RedrvRiserCtle& row = g_astRedriverAssignCfgTbl[i];
        if (row.uiBoardId != id || row.ucBoxId != boxId ||
            row.uiRedriverType != riser.redriverType || !boxHolds(boxId, row.uiCardCode)) {
            continue;
        }
        if (row.pfRedriverRun) {
            applyRiserRow(run, riser, row);
        } else {
            SIVO_LOG(DiagWarning, "Invalid pfRedriverRun:%u", i);
        }
    }
}

void adaptToRisers(RedriverRun& run, const RedrvBoxRoutes& routes) {
    const auto risers = fittedRisers();
    for (uint32_t index = 0; index < risers.size(); ++index) {
        const uint8_t code = risers[index].ucType;
        if (code != kOneRecordRiser && code != kTwoRecordRiser) continue;
        const Riser riser{index, code == kTwoRecordRiser ? kTwoRecordType : kOneRecordType};
        if (const auto boxId = boxIdOf(routes, riser)) {
            adaptToBox(run, routes.uiBoardId, riser, *boxId);
        }
    }
}

// Backplanes: their combination decides

// Type codes of the inventory.
constexpr uint8_t kBackplane89 = 0x89;
constexpr uint8_t kBackplane8E = 0x8E;
constexpr uint8_t kBackplaneF8 = 0xF8;
constexpr uint8_t kBackplaneFA = 0xFA;
constexpr uint8_t kBackplaneFD = 0xFD;
constexpr uint8_t kRiser6C = 0x6C;
constexpr uint8_t kBackplaneCardFru = 0x0D;

struct BackplaneLayout {
    uint8_t code;  // in g_astPcieRedriverAssignCfgTb
    uint32_t firstRecord;
    uint32_t records = 1;
    std::optional<uint8_t> firstPort = std::nullopt;  // in place of the record's own
};
constexpr BackplaneLayout kLayoutFA{kBackplaneFA, kFirstBackplaneRecord, 2};
constexpr BackplaneLayout kLayout8E{kBackplane8E, 6, 1, 2};
constexpr BackplaneLayout kLayout89{kBackplane89, 6};
constexpr BackplaneLayout kLayoutFD{kBackplaneFD, 7};
constexpr BackplaneLayout kOtherLayout{kNoCard, 6};
constexpr uint32_t kSecondRiser6CRecord = 8;

const BackplaneLayout& layoutOf(BoardId id, std::span<const BoardCard> backplanes) {
    const auto type = [&](size_t at) { return cardAt(backplanes, at).ucType; };
    const auto fitted = [&](size_t at) { return cardAt(backplanes, at).ucPresent == 1; };

    if (id == board::kAlder1104) {
        const bool matches =
            type(0) == kBackplaneF8 && type(1) == kBackplaneFD && type(4) == kBackplaneFD;
        return matches ? kLayoutFD : kOtherLayout;
    }
    if (type(0) == kBackplaneFA && !fitted(1) && !fitted(4)) return kLayoutFA;
    if (type(2) == kBackplane8E && cardAt(fittedRisers(), 0).ucType == kRiser6C) return kLayout8E;
    return type(4) == kBackplane89 ? kLayout89 : kOtherLayout;
}

void adaptRecords(RedriverRun& run, BoardId id, const BackplaneLayout& layout) {
    TarnPcieRedrvCfg* first = run.record(layout.firstRecord);
    if (first && layout.firstPort) first->PortVal[0] = *layout.firstPort;

    TarnPcieRedrvCfg* last = run.record(kSecondRiser6CRecord);
    if (last && id == board::kAlder && cardAt(fittedRisers(), 1).ucType == kRiser6C) {
        last->pstItems = g_astTovraAlder_PcieReDriCfgMap3;
        last->uiItemCount = std::size(g_astTovraAlder_PcieReDriCfgMap3);
    }
}

void applyBackplaneRow(RedriverRun& run, uint32_t index, const RedrvBackplaneCtle& row,
                       uint32_t cardType, const char* function) {
    if (index >= run.size() || !row.pfRedriverRun) return;
    if (itemsOf(run[index]).empty()) {
        std::printf("Invalid MALLOC size (size is 0)is detected in %d %s %s\n", __LINE__,
                    kSourceName, function);
    }
    const TarnPcieRedrvCfg* record = run.recordWithOwnItems(index);
    if (!record) return;

    for (const uint32_t set : {kFrontSet, kRearSet}) {
        const auto& settings = set == kFrontSet ? row.auiSet2 : row.auiSet1;
        for (uint32_t channel = 0; channel < std::size(settings); ++channel) {
            row.pfRedriverRun(set, cardType, settings[channel], record->uiItemCount, channel,
                              record->pstItems);
        }
    }
}

bool adaptToBackplanes(RedriverRun& run, BoardId id) {
    constexpr const char* kName = "ReassignPcieRedriverConfig";
    const auto backplanes = askCardList(New_GetBPCardInfo);
    if (!backplanes) {
        SIVO_LOG(DiagWarning, "Get Bp Info Failed!");
        return false;
    }
    if (!isGiven(g_stCurrentCardCfgInfo.pstRisers, "pstRiserCardInfo", kName)) return false;

    const BackplaneLayout& layout = layoutOf(id, *backplanes);
    adaptRecords(run, id, layout);

    const uint32_t cardType = CheckPcieRedriverCardType(kBackplaneCardFru);
    const auto& rows = g_astPcieRedriverAssignCfgTb;
    const RedrvBackplaneCtle* row = findIf(rows, [&](const RedrvBackplaneCtle& candidate) {
        return candidate.uiBoardId == id && candidate.uiCardType == cardType &&
               candidate.uiBackplaneCode == layout.code && candidate.pfRedriverRun;
    });
    for (uint32_t n = 0; row && n < layout.records && row != std::end(rows); ++n, ++row) {
        applyBackplaneRow(run, layout.firstRecord + n, *row, cardType, kName);
    }
    return true;
}

}  // namespace

RedriverRun::RedriverRun(std::span<const TarnPcieRedrvCfg> records) : table_(records) {
    std::copy_n(records.begin(), std::min(size(), uint32_t{kAdaptable}), records_);
}

RedriverRun::~RedriverRun() {
    for (RedrvItem* items : ownItems_) std::free(items);
}

TarnPcieRedrvCfg* RedriverRun::record(uint32_t index) {
    return index < size() && index < kAdaptable ? &records_[index] : nullptr;
}

TarnPcieRedrvCfg* RedriverRun::recordWithOwnItems(uint32_t index) {
    TarnPcieRedrvCfg* own = record(index);
    if (!own || (ownItems_[index] && own->pstItems == ownItems_[index])) return own;

    const auto items = itemsOf(*own);
    if (items.empty()) SIVO_LOG(DiagCritical, "Invalid MALLOC size (size is 0)is detected");
    auto* copy = items.empty() ? nullptr : static_cast<RedrvItem*>(std::malloc(items.size_bytes()));
    if (!copy) {
        SIVO_LOG(DiagWarning, "Malloc pstRedriverParam failed:%u", index);
        return nullptr;
    }
    std::ranges::copy(items, copy);
    std::free(ownItems_[index]);
    own->pstItems = ownItems_[index] = copy;
    return own;
}

void adaptEqualisers(RedriverRun& run, BoardId id) {
    const auto* routes = findBy(g_astRedriverAssignI2cCfgTbl, &RedrvBoxRoutes::uiBoardId, id);
    if (!routes) return;
    adaptToRisers(run, *routes);
    if (!adaptToBackplanes(run, id)) logNotAdapted(0, 0);
}

}  // namespace sivo

using namespace sivo;

int SetRedriverParamCTLE(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                         uint32_t uiTblNum, RedrvItem* pstRedriverCfgData) {
    if (!areValid(uiRedriverType, SnluCfg, pstRedriverCfgData, __func__)) return -1;
    const uint32_t channelsPerSet = uiTblNum / (2 * kItemsPerChannel);
    for (uint32_t channel = 0; channel < channelsPerSet; ++channel) {
        if (!setChannel(pstRedriverCfgData, uiTblNum, uiSet, channel, SnluCfg)) return -1;
    }
    return 0;
}

int SetPiceRedriverParamCTLE(uint32_t uiSet, uint32_t uiRedriverType, uint32_t SnluCfg,
                             uint32_t uiTblNum, uint32_t uiChannel, RedrvItem* pstRedriverCfgData) {
    if (!areValid(uiRedriverType, SnluCfg, pstRedriverCfgData, __func__)) return -1;
    return setChannel(pstRedriverCfgData, uiTblNum, uiSet, uiChannel, SnluCfg) ? 0 : -1;
}
