#include "sensor/drivers/sas_redriver.h"

#include <unistd.h>

#include <optional>

#include "platform/board_ids.hpp"
#include "platform/cpld.h"
#include "platform/pcie_cards.h"
#include "sensor/drivers/redriver.hpp"
#include "sensor/framework/card_lookup.h"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kOpeningFrame[] = {0x06, 0x18};
constexpr char kWriteFailed[] = "%s write i2c failed!bus: 0x%x, slave 0x%x";

struct Variant {
    SetupWording wording;
    size_t frameLength;
    bool sendsUnusedHops;
};
constexpr Variant kSixByteWrites{{"SIVO_DevSASDrvInitCfg", kWriteFailed}, 6, true};
constexpr Variant kTwoByteWrites{{"SIVO_DevSASDrvInitCfgElgin", kWriteFailed}, 2, false};

// On the Oban board, the first of these cards that is fitted chooses the one record to write.
struct ObanCard {
    uint8_t type;
    uint8_t record;
};
constexpr ObanCard kObanCards[] = {{0xC9, 1}, {0xCA, 1}, {0xCB, 0}, {0xCC, 0}};

// The Vosk riser lists hold riser 2's first-level port.
struct VoskRiser {
    uint8_t inventoryIndex;
    std::optional<uint8_t> firstPort;
    const char* typeFailed;   // operation, line
    const char* writeFailed;  // operation, line
};
constexpr VoskRiser kVoskRisers[] = {
    {3, std::nullopt, "%s %d Get Riser2 Type failed !!!\n", "%s %d Riser2 SASDrvInit failed !!!\n"},
    {8, 5, "%s %d Get Riser5 Type failed !!!\n", "%s %d Riser5 SASDrvInit failed !!!\n"},
};
constexpr uint8_t kMultihostRiser = 155;

constexpr SetupWording kCedarWording{"SIVO_TarnDevSASDrvInitCfg", kItemWriteFailed};
constexpr useconds_t kCedarItemPause = 10'000;
constexpr uint16_t kCpldUsesNewLists = 0x8B8;
constexpr uint16_t kCpldClearBit = 0x7C4;
constexpr unsigned kClearPulseSeconds = 2;

bool isFilledIn(const SasRedrvWrite& write) {
    return anyOf(write.aucBytes, [](uint8_t byte) { return byte != 0; });
}

int writeRecords(const SasRedrvCfg* records, uint32_t count, const Variant& variant,
                 std::optional<uint8_t> firstPort = std::nullopt) {
    if (!records) {
        SIVO_LOG(DiagCritical, "%s is NULL !!!\n", variant.wording.name);
        return -1;
    }
    for (const SasRedrvCfg& record : listOf(records, count)) {
        if (record.ucSlaveAddr == 0) continue;
        I2cMsgHdr header = fullRouteHeader(record, record.ucSlaveAddr);
        if (!variant.sendsUnusedHops) header = firstHops(header, record.ucSwitchLevel);
        if (firstPort) header.PortVal[0] = *firstPort;

        const SetupWriter writer(header, variant.wording);
        if (!writer.openPathWith(kOpeningFrame)) return -1;
        for (const SasRedrvWrite& write : listOf(record.pstWrites, record.uiWriteCount)) {
            if (!isFilledIn(write)) continue;
            writer.write(record.ucSlaveAddr, {write.aucBytes, variant.frameLength});
        }
    }
    return 0;
}

const ObanCard* firstObanCard() {
    for (int i = 0; i < g_iPcieCardSum; ++i) {
        const uint8_t type = g_astAllPcieCardInfo[i].stPcieCardInfo.ucCardType;
        if (const ObanCard* card = findBy(kObanCards, &ObanCard::type, type)) return card;
    }
    return nullptr;
}

int writeObanRecords(const SasRedrvBoard& row) {
    const ObanCard* card = firstObanCard();
    if (!card || !row.pstRecords) return SIVO_DevSASDrvInitCfg(row.pstRecords, row.uiRecordCount);
    if (card->record >= row.uiRecordCount) return 0;
    return SIVO_DevSASDrvInitCfg(&row.pstRecords[card->record], 1);
}

std::span<const SasRedrvCfg> voskRiserRecords(uint8_t riserType) {
    if (riserType == kMultihostRiser) return g_astVoskMultihostSASReDriCfgMap;
    return g_astVoskRiser2SASReDriCfgMap;
}

bool usesNewCedarLists(BoardId id) {
    uint8_t value = 0;
    return board::isOneOf(id, board::kCedarFamily) &&
           g_pfCpldRead(kCpldUsesNewLists, &value) == 0 && value == 1;
}

bool writeCedarRecord(const TarnSasRedrvCfg& record) {
    const SetupWriter writer(fullRouteHeader(record, 0), kCedarWording);
    if (!writer.openPath()) return false;
    for (const RedrvItem& item : itemsOf(record)) {
        if (!isSupplied(item)) continue;
        const uint8_t frame[] = {item.ucReg, item.ucValue};
        if (writer.write(item.ucSlaveAddr, frame)) usleep(kCedarItemPause);
    }
    return true;
}

}  // namespace

int SIVO_DevSASDrvInit(Hal* pstHal) {
    if (!hasRequest(pstHal, {"%s pstHal is NULL\n", __func__})) return -1;

    const BoardId id = board::current();
    const SasRedrvBoard* row = findBy(g_astSASProductRedriverCfgMap, &SasRedrvBoard::uiBoardId, id);
    if (!row) {
        SIVO_LOG(DiagCritical, "uiProductBoardID NOT FIND 0x%x!!!\n", id);
        return -1;
    }
    switch (id) {
        case board::kVosk: return SIVO_VoskSASDrvInit();
        case board::kElgin:
            return writeRecords(row->pstRecords, row->uiRecordCount, kTwoByteWrites);
        case board::kOban: return writeObanRecords(*row);
        default: return SIVO_DevSASDrvInitCfg(row->pstRecords, row->uiRecordCount);
    }
}

int SIVO_DevSASDrvInitCfg(const SasRedrvCfg* pstRecords, uint32_t uiCount) {
    return writeRecords(pstRecords, uiCount, kSixByteWrites);
}

int SIVO_VoskSASDrvInit() {
    for (const VoskRiser& riser : kVoskRisers) {
        RiserTypeRec fitted{0, riser.inventoryIndex};
        if (SIVO_RiserTypeGet(&fitted) != 0) {
            SIVO_LOG(DiagCritical, riser.typeFailed, __func__, __LINE__);
            return -1;
        }
        const auto records = voskRiserRecords(fitted.ucRiserType);
        const auto count = static_cast<uint32_t>(records.size());
        if (writeRecords(records.data(), count, kSixByteWrites, riser.firstPort) != 0) {
            SIVO_LOG(DiagCritical, riser.writeFailed, __func__, __LINE__);
            return -1;
        }
    }
    return SIVO_DevSASDrvInitCfg(g_astVoskSASReDriCfgMap, std::size(g_astVoskSASReDriCfgMap));
}

int SIVO_DevSasRedrvInitFunc() {
    const BoardId id = board::current();
    const auto& rows = usesNewCedarLists(id) ? g_astTarnSASProductRedriverCfgMapNew
                                             : g_astTarnSASProductRedriverCfgMap;
    const TarnRedrvBoard* row = rowWithRecords(rows, id, __func__);
    if (!row) return -1;

    const auto records = listOf(row->pstRecords, row->uiRecordCount);
    if (!isUsable(records, kCedarWording)) return -1;
    for (const TarnSasRedrvCfg& record : records) {
        if (hasSuppliedItems(record) && !writeCedarRecord(record)) return -1;
    }
    return 0;
}

int SIVO_DevRedrvClearReg() {
    if (g_pfCpldWrite(kCpldClearBit, 1) != 0) {
        SIVO_LOG(DiagWarning, "Set BIT6 CPLD value failed");
        return -1;
    }
    sleep(kClearPulseSeconds);
    if (g_pfCpldWrite(kCpldClearBit, 0) != 0) {
        SIVO_LOG(DiagWarning, "Clear BIT6 CPLD value failed");
        return -1;
    }
    return 0;
}
