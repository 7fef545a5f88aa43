#include "sensor/platform/pcie_routes.h"

#include <algorithm>

#include "platform/cards.h"
#include "platform/cpld.h"
#include "platform/text.h"
#include "sensor/drivers/riser_rules.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/sensor_log.hpp"
#include "sensor/platform/entities.hpp"
#include "sensor/platform/pcie_card.hpp"
#include "sensor/platform/pcie_routes.hpp"
#include "sensor/platform/slot_route.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kUnused = 0xFF;

constexpr I2cMsgHdr slotAt(uint8_t bus, uint8_t port) {
    return {bus, kUnused, 1, {kBoardMultiplexer, kUnused, kUnused}, {port, kUnused, kUnused}, {}};
}

}  // namespace

static_assert(sizeof(KovaGpuSlot) == 25 && sizeof(KovaGpuInstance) == 22);
static_assert(sizeof(PcieI2CInfo) == 11 && sizeof(SpecialSlotRoute) == 14);

constinit SpecialSlotRoute g_astSpePciI2cMapAlder[] = {
    {0, 3, slotAt(8, 2)}, {0, 11, slotAt(8, 1)}, {0, 12, slotAt(9, 1)},
    {1, 6, slotAt(8, 5)}, {1, 13, slotAt(8, 4)}, {1, 14, slotAt(9, 5)},
};

KovaGpuSlot g_stGPUSlot[] = {
    {"KOVA-GPU 1", {1, 4, 1}, kUnused},
    {"KOVA-GPU 2", {2, 5, 2}, kUnused},
    {"KOVA-GPU 3", {5, 6, 6}, kUnused},
    {"KOVA-GPU 4", {7, 8, 7}, kUnused},
};

constinit PcieI2CInfo g_stGPUI2C[] = {slotRoute(5, 3), slotRoute(5, 4), slotRoute(5, 5),
                                      slotRoute(5, 6), slotRoute(5, 7), slotRoute(5, 8),
                                      slotRoute(6, 1), slotRoute(6, 2)};

KovaGpuSlot g_stTovra_AlderGPUSlot[] = {
    {"KOVA-GPU 1", {2, 2, 2}, kUnused},     {"KOVA-GPU 2", {4, 4, 4}, kUnused},
    {"KOVA-GPU 3", {5, 5, 5}, kUnused},     {"KOVA-GPU 4", {7, 7, 7}, kUnused},
    {"KOVA-GPU 11", {13, 13, 13}, kUnused}, {"KOVA-GPU 12", {14, 14, 14}, kUnused},
    {"KOVA-GPU 13", {17, 17, 17}, kUnused}, {"KOVA-GPU 14", {18, 18, 18}, kUnused},
};

KovaGpuInstance g_stTovra_AlderGPUInstance[] = {
    {"KOVA-GPU 11", 11}, {"KOVA-GPU 12", 12}, {"KOVA-GPU 13", 13}, {"KOVA-GPU 14", 14}};

constinit PcieI2CInfo g_astTovra_AlderGPUI2C[] = {slotRoute(8, 1), slotRoute(8, 2), slotRoute(8, 3),
                                                  slotRoute(8, 4), slotRoute(8, 5), slotRoute(8, 6),
                                                  slotRoute(8, 7), slotRoute(8, 8)};

uint8_t g_ucRiser1ID = 0xFF;
uint8_t g_ucRiser2ID = 0xFF;
uint8_t g_ucIsRiserInit = 0;

namespace {

constexpr uint8_t kSpecialRiserId = 0x17;
constexpr uint16_t kCpldFirstRiser = 0x73E;
constexpr uint16_t kCpldSecondRiser = 0x73F;

// A failed read gives 0.
uint8_t cpldByte(uint16_t address) {
    uint8_t value = 0;
    g_pfCpldRead(address, &value);
    return value;
}

// ---- Add-in cards that move with the fitting

struct MovedCard {
    BoardId board;
    uint8_t entityInstance;
    uint16_t cpldAddress;
    uint8_t cpldValue;
    uint8_t bus;
    uint8_t level;
    Hop hops[2];
};
constexpr MovedCard kMovedCards[] = {
    {board::kAlder, 8, 0x509, 1, 6, 2, {{kBoardMultiplexer, 2}, {0xE2, 4}}},
    {board::kActon, 6, kCpldSecondRiser, 0x15, 8, 1, {{kBoardMultiplexer, 4}, {kUnused, 0}}},
    {board::k60051505, 6, kCpldSecondRiser, 0x15, 8, 1, {{kBoardMultiplexer, 4}, {kUnused, 0}}},
};

void followMovedCard(const PcieRead& read, uint8_t instance) {
    const MovedCard* card = findBy(kMovedCards, &MovedCard::board, read.board);
    if (!card || card->entityInstance != instance) return;
    if (cpldByte(card->cpldAddress) != card->cpldValue) return;
    read.route.ucBusNum = card->bus;
    read.route.ucSwitchLevel = card->level;
    addHop(read.route, 0, card->hops[0]);
    addHop(read.route, 1, card->hops[1]);
}

struct InstancePort {
    uint8_t entityInstance;
    uint8_t port;
};
constexpr InstancePort kFourGpuNodePorts[] = {{7, 5}, {8, 6}, {9, 1}, {10, 2}, {11, 3}, {12, 4}};

void followFourGpuNode(const PcieRead& read, uint8_t instance) {
    if (read.board != board::kBirchTovra || TARN_GetNodeBoardType_4GPU() != 0) return;
    const InstancePort* row = findBy(kFourGpuNodePorts, &InstancePort::entityInstance, instance);
    if (row) read.route.PortVal[1] = row->port;
}

// ---- Nodes and risers

bool isNode(uint8_t id) {
    uint8_t node = 0;
    return TARN_GetNodeBoardId(&node) == 0 && node == id;
}

bool belongsToOtherNode(const SensorCommonCfg& sensor) {
    char name[sizeof sensor.szSensorInternalName];
    TARN_Strlcpy(name, sensor.szSensorInternalName, sizeof name);
    return (isNode(2) && std::strstr(name, "N1")) || (isNode(1) && std::strstr(name, "N2"));
}

// False when the riser's type is unknown.
bool followVoskRiser(const PcieRead& read) {
    constexpr int kFirstRiserSlot = 4;
    constexpr int kSlotsOnRiser = 6;
    constexpr int kFirstRiser = 4;
    constexpr uint8_t kSwitchedRiserType = 0x9C;
    constexpr Hop kRiserSwitch{0xE4, 1};

    const int slot = privateArea<SlotSensor>(read.sensor).index;
    if (slot < kFirstRiserSlot) return true;
    RiserTypeRec riser{0, lowByte((slot - kFirstRiserSlot) / kSlotsOnRiser + kFirstRiser)};
    if (SIVO_RiserTypeGet(&riser) != 0) {
        SIVO_LOG(DiagCritical, "%s %d Get Riser Type failed !!!\n", "SenPCIETempReadExp", __LINE__);
        return false;
    }
    if (riser.ucRiserType == kSwitchedRiserType) {
        read.route.ucSwitchLevel = 3;
        addHop(read.route, 2, kRiserSwitch);
    }
    return true;
}

void followQuornRiser(const PcieRead& read) {
    uint8_t slot = read.request.pstSensorInfo->EntityInstance;
    if (slot == 0) {
        reportNoSlot(read.request, read.sensor);
    } else {
        Sivo_EmcReadChangeForPCIEQuorn(&slot, &read.route, &read.request);
    }
}

// ---- Kova GPUs

// The column of KovaGpuSlot::aucSlot.
size_t riserSelector() {
    constexpr uint8_t kRiser1OfColumn1 = 0x0D;
    constexpr uint8_t kRiser2OfColumn2 = 0x01;
    if (g_ucIsRiserInit != 1 && TARN_GetRiser1ID(&g_ucRiser1ID) == 0 &&
        TARN_GetRiser2ID(&g_ucRiser2ID) == 0) {
        g_ucIsRiserInit = 1;
    }
    if (g_ucRiser1ID == kRiser1OfColumn1) return 1;
    return g_ucRiser2ID == kRiser2OfColumn2 ? 2 : 0;
}

const uint8_t* uleyGpuSlot(const char* name, size_t selector) {
    const KovaGpuSlot* gpu =
        findIf(g_stGPUSlot, [&](const KovaGpuSlot& row) { return startsWith(name, row.szName); });
    return gpu ? &gpu->aucSlot[selector] : nullptr;
}

const uint8_t* alderGpuSlot(const char* name, size_t selector) {
    const uint8_t risers[] = {cpldByte(kCpldFirstRiser), cpldByte(kCpldSecondRiser)};
    if (contains(risers, kSpecialRiserId)) {
        const KovaGpuInstance* gpu =
            findIf(g_stTovra_AlderGPUInstance,
                   [&](const KovaGpuInstance& row) { return startsWith(name, row.szName); });
        return gpu ? &gpu->ucSlot : nullptr;
    }
    // The other way round, so that "KOVA-GPU 11" is not taken for "KOVA-GPU 1".
    const KovaGpuSlot* gpu = findIf(g_stTovra_AlderGPUSlot, [&](const KovaGpuSlot& row) {
        return startsWith(row.szName, name);
    });
    return gpu ? &gpu->aucSlot[selector] : nullptr;
}

struct KovaBoard {
    BoardId board;
    const uint8_t* (*slotOf)(const char* name, size_t selector);  // null for an unknown name
    int slotOfFirstCardRow;
    const PcieI2CInfo* routes;
};
constexpr KovaBoard kKovaBoards[] = {
    {board::kUley1304, uleyGpuSlot, 1, g_stGPUI2C},
    {board::kAlder, alderGpuSlot, 0, g_astTovra_AlderGPUI2C},
};

bool isMappableGpu(const PcieCardInfo& card) {
    constexpr uint8_t kUnmappedModel = 0x39;
    return equals(card.szCardClass, "GPU") && card.ucCardType != kUnmappedModel;
}

// Ties the sensor to the card in its slot. False when that card is no GPU.
bool followKovaGpu(const PcieRead& read) {
    const KovaBoard* kova = findBy(kKovaBoards, &KovaBoard::board, read.board);
    if (!kova || !isKovaGpu(read)) return true;
    SensorCommonCfg& sensor = read.sensor.stCommonCfg;
    const uint8_t* slot = kova->slotOf(sensor.szSensorInternalName, riserSelector());
    if (!slot || *slot == 0) return true;

    const PcieCardEntry& card = g_astAllPcieCardInfo[*slot - kova->slotOfFirstCardRow];
    if (!isMappableGpu(card.stPcieCardInfo)) return false;
    sensor.usSensorNum = card.ucSensorNum;
    if (*slot <= KovaGpuRouteRows) takeRoute(read.route, kova->routes[*slot - 1]);
    return true;
}

// ---- Special slots

constexpr BoardId kSpecialSlotBoards[] = {board::kAlder, board::kDunmoreTovra, board::kAshby};

uint8_t riserOfSpecialSlot(uint8_t slot) {
    constexpr uint8_t kSlotsOfRiser0[] = {3, 11, 12};
    constexpr uint8_t kSlotsOfRiser1[] = {6, 13, 14};
    if (contains(kSlotsOfRiser0, slot)) return 0;
    return contains(kSlotsOfRiser1, slot) ? 1 : kUnused;
}

}  // namespace

bool sivo::isKovaGpu(const PcieRead& read) {
    return read.customer == customer::k01 && nameStartsWith(read.sensor, "KOVA-GPU");
}

std::optional<int> sivo::adjustRoute(const PcieRead& read) {
    const SensorInfo& info = *read.request.pstSensorInfo;
    if (info.EntityID == entity::kAddInCard) {
        followMovedCard(read, info.EntityInstance);
        followFourGpuNode(read, info.EntityInstance);
    }
    if (read.board == board::kBirch && belongsToOtherNode(read.sensor.stCommonCfg)) {
        return reject(read.request, HalStatusNotAvail);
    }
    if (board::isOneOf(read.board, board::kVoskFamily) && !followVoskRiser(read)) return -1;
    if (board::isOneOf(read.board, board::kQuornFamily)) followQuornRiser(read);
    if (!followKovaGpu(read)) return report(read.request, HalStatusNotAvail);
    return std::nullopt;
}

void SpecialPcieTemp(uint8_t ucSlot, uint32_t uiBoardId, Hal* pstHal, I2cCfg* pstI2cCfg) {
    if (!pstHal || !pstI2cCfg) {
        SIVO_LOG(DiagWarning, "In pointer pstHal:%p, pstI2cCfg:%p invalid!",
                 static_cast<void*>(pstHal), static_cast<void*>(pstI2cCfg));
        return;
    }
    if (!board::isOneOf(uiBoardId, kSpecialSlotBoards)) return;

    const uint8_t riser = riserOfSpecialSlot(ucSlot);
    uint8_t riserId = kUnused;
    TARN_GetTovraRiserId(riser, &riserId);
    if (riserId != kSpecialRiserId) return;

    const SpecialSlotRoute* special = findIf(
        g_astSpePciI2cMapAlder,
        [&](const SpecialSlotRoute& row) { return row.ucRiser == riser && row.ucSlot == ucSlot; });
    if (!special) return;
    const I2cMsgHdr& way = special->stRoute;
    pstI2cCfg->ucBusNum = way.ucBusNum;
    pstI2cCfg->ucSwitchLevel = way.ucSwitchLevel;
    addHop(*pstI2cCfg, 0, {way.ucSwitchSlave[0], way.PortVal[0]});
    pstHal->ucBusNum = way.ucBusNum;
}
