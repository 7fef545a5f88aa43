#include "sensor/platform/nvme_uley.h"

#include <utility>

#include "platform/board_ids.hpp"
#include "platform/cpld.h"
#include "sensor/framework/fitted_cards.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/platform/nvme_bus.h"
#include "sensor/platform/nvme_drive.hpp"
#include "sensor/platform/slot_route.hpp"

using namespace sivo;

namespace {

constexpr I2cMsgHdr storageRoute(uint8_t port) { return {6, 0, 2, {0xE0, 0xE2}, {4, port}, {}}; }

}  // namespace

constinit NvmeBusConf g_stRiserNvmeConf[RiserNvmeConfRows] = {
    {NvmeKindNone, 0, 5, 0xE0, 5},
    {NvmeKindNone, 0, 5, 0xE0, 8},
    {NvmeKindNone, 0, 6, 0xE0, 3},
};

constinit I2cMsgHdr g_stI2CDeviceCfg_Zavok[ZavokNvmeRoutes] = {storageRoute(1), storageRoute(2),
                                                               storageRoute(3), storageRoute(4)};

constinit PcieI2CInfo g_astDunmorePcieI2CInfo[DunmorePcieRoutes] = {
    slotRoute(5, 4), slotRoute(5, 5), slotRoute(5, 3), slotRoute(5, 6),
    slotRoute(5, 7), slotRoute(6, 1), slotRoute(5, 3), slotRoute(6, 3),
};
constinit PcieI2CInfo g_astDunmoreSpePcie3I2CInfo[1] = {
    {4, 2, {0xE0, 0xE2, 0xFF}, {1, 3, 0xFF}, {}}};
constinit uint8_t g_ucDunmorePcieI2CInfoNum = 5;

namespace {

bool g_uiNvmeUleyDetected;
bool g_ucNvmeUleyEnable;
bool g_ucNvmeUleyCardPresent;  // on the Pinto boards only
bool g_ucNvmeUleySpeRiserChecked;

// ---- Whether the board has NVMe drives

constexpr BoardId kNvmeRiserBoards[] = {board::kUley1304, board::kUley0303};
constexpr uint8_t kPintoNvmeBackplanes[] = {0x07, 0x0A, 0x0B, 0x51, 0x52, 0x53, 0x54,
                                            0x90, 0x91, 0xA6, 0xD9, 0xE9, 0xEA};

bool hasNvmeCard() {
    for (int row = 0; row < g_iPcieCardSum; ++row) {
        if (nvme::isNvmeCard(g_astAllPcieCardInfo[row])) return true;
    }
    return false;
}

bool hasPintoNvmeBackplane() {
    return anyOf(listedBackplanes(), [](const BoardCard& backplane) {
        return contains(kPintoNvmeBackplanes, backplane.ucType);
    });
}

bool recordRisers() {
    const auto risers = askCardList(New_GetRiserCardInfo);
    if (!risers) {
        SIVO_LOG(DiagCritical, "Get Riser Card Info Failed");
        return false;
    }
    int number = 0;
    for (const BoardCard& riser : *risers) {
        ++number;
        if (riser.ucPresent != 1) {
            SIVO_LOG(DiagCritical, "Riser%d No Presence", number);
            continue;
        }
        g_ucNvmeUleyEnable = true;
        if (number <= RiserNvmeConfRows) {
            g_stRiserNvmeConf[number - 1].ucPresent = 1;
            g_stRiserNvmeConf[number - 1].ucKind = riser.ucType;
        }
    }
    return true;
}

// False when the riser list is needed and cannot be had.
bool detect(BoardId id) {
    if (board::isOneOf(id, board::kPintoFamily)) {
        g_ucNvmeUleyCardPresent = hasNvmeCard();
        g_ucNvmeUleyEnable = g_ucNvmeUleyCardPresent || hasPintoNvmeBackplane();
        return true;
    }
    g_ucNvmeUleyEnable = hasNvmeCard() || board::isOneOf(id, board::kZavokFamily);
    return !board::isOneOf(id, kNvmeRiserBoards) || recordRisers();
}

// ---- Buses and the storage board

nvme::Degrees readBus(const NvmeBusConf& bus) {
    uint16_t word = 0;
    const int result =
        NVMeTempReadOneBus(bus.ucBusNum, bus.ucMuxPort, bus.ucMuxAddr, bus.ucKind, &word);
    if (result != NvmeBusRead) return std::nullopt;
    return static_cast<int16_t>(word);
}

void readPopulatedBuses(std::span<const NvmeBusConf> buses, std::initializer_list<uint8_t> kinds,
                        nvme::Hottest& hottest) {
    for (const NvmeBusConf& bus : buses) {
        if (bus.ucPresent != 0 && contains(kinds, bus.ucKind)) hottest.add(readBus(bus));
    }
}

nvme::Degrees readStorageDrive(I2cMsgHdr header) {
    header.ucSlaveAddr = 0;
    std::ranges::fill(header.aucLevelFlag, 0);
    if (!nvme::openRoute(header)) return std::nullopt;
    if (!nvme::driveAnswers(header)) {
        SIVO_LOG(DiagCritical, "Failed to select i2c device: bus[%d], RouteSlave[%#x]!\n",
                 header.ucBusNum, nvme::kSlaveManagement);
        return std::nullopt;
    }
    const nvme::Degrees reading = nvme::readProbedDrive(header);
    if (!reading) nvme::logUnreadable(header.ucBusNum, true);
    return reading;
}

// ---- The NVMe cards of the Pinto boards

void checkSpecialRiser() {
    constexpr uint16_t kCpldSpecialRiserSupport = 0xFD;
    constexpr uint8_t kLastValueWithout = 6;
    constexpr uint8_t kSpecialRiser = 0x0D;
    constexpr size_t kReplacedRoute = 2;

    uint8_t support = 0;
    uint8_t riser = 0xFF;
    g_pfCpldRead(kCpldSpecialRiserSupport, &support);
    TARN_GetRiser1ID(&riser);
    if (support > kLastValueWithout && riser == kSpecialRiser) {
        g_astDunmorePcieI2CInfo[kReplacedRoute] = g_astDunmoreSpePcie3I2CInfo[0];
        g_ucDunmorePcieI2CInfoNum = DunmorePcieRoutes;
    }
}

// False when the route has no level to spare for the card's own multiplexer.
bool readCard(Hal& request, const PcieI2CInfo& route, nvme::DrivePorts ports,
              nvme::Hottest& hottest) {
    constexpr nvme::PortRule kCardPort{.presenceSlave = nvme::kSlaveEeprom,
                                       .sensorSlave = nvme::kSlaveSensor,
                                       .sensorRegister = 0,
                                       .logsUnreadable = false};
    const uint8_t hops = route.ucSwitchLevel;
    I2cMsgHdr header = firstHops(fullRouteHeader(route, 0), hops);
    if (!appendHop(header, {ports.multiplexer, 0})) {
        logBadLevel(hops + 1);
        return false;
    }
    for (uint8_t port = 1; port <= ports.count; ++port) {
        header.PortVal[hops] = port;
        hottest.add(nvme::readPort(request, header, kCardPort));
    }
    return true;
}

// Empty when a route is invalid; 0 when no drive was read.
nvme::Degrees readCards(Hal& request) {
    if (!std::exchange(g_ucNvmeUleySpeRiserChecked, true)) checkSpecialRiser();

    nvme::Hottest hottest;
    for (int row = 0; row < g_ucDunmorePcieI2CInfoNum && row < DunmorePcieRoutes; ++row) {
        const PcieCardEntry& card = g_astAllPcieCardInfo[row];
        if (!nvme::isNvmeCard(card)) continue;
        const auto ports = nvme::isRetimerCard(card) ? nvme::kFourPortsAtE8 : nvme::kEightPortsAtE2;
        if (!readCard(request, g_astDunmorePcieI2CInfo[row], ports, hottest)) return std::nullopt;
    }
    storeU16(request.pword, hottest.reported());
    return hottest.reported();
}

// ---- A whole board

nvme::Hottest readPintoBoard(Hal& request) {
    nvme::Hottest hottest;
    for (const NvmeBusConf& bus : g_stPcieNvmeConfPinto) hottest.add(readBus(bus));
    if (!g_ucNvmeUleyCardPresent) return hottest;

    const nvme::Degrees cards = readCards(request);
    if (!cards) return {};
    hottest.add(cards);
    return hottest;
}

nvme::Hottest readOtherBoard(BoardId id) {
    nvme::Hottest hottest;
    readPopulatedBuses(g_stRiserNvmeConf, {NvmeKindRiser5, NvmeKindRiser11}, hottest);
    readPopulatedBuses(g_stPcieNvmeConf, {NvmeKindFourPortCard, NvmeKindEightPortCard}, hottest);
    if (board::isOneOf(id, board::kZavokFamily)) {
        for (const I2cMsgHdr& route : g_stI2CDeviceCfg_Zavok) hottest.add(readStorageDrive(route));
    }
    return hottest;
}

}  // namespace

void NVMeTempRead_Uley(Hal* pstHal) {
    if (!pstHal) return;
    const BoardId id = board::current();
    if (!std::exchange(g_uiNvmeUleyDetected, true) && !detect(id)) return;

    nvme::Hottest hottest;
    if (g_ucNvmeUleyEnable) {
        const bool pinto = board::isOneOf(id, board::kPintoFamily);
        hottest = pinto ? readPintoBoard(*pstHal) : readOtherBoard(id);
    }
    if (hottest.found()) pstHal->pword[0] = hottest.reported();
    pstHal->status_code = hottest.found() ? HalStatusValid : HalStatusNotAvail;
}
