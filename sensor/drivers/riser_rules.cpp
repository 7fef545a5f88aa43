#include "sensor/drivers/riser_rules.hpp"

#include "platform/cards.h"
#include "platform/cpld.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/drivers/riser_rules.h"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/private_areas.hpp"

RiserSlotPresence g_astRiserSlotPreTbl[RiserSlotCount] = {
    {1, {0xFB, 0x01}}, {2, {0xFC, 0x01}}, {3, {0xFD, 0x01}}, {4, {0xFE, 0x01}},
    {5, {0xFF, 0x01}}, {6, {0x00, 0x02}}, {7, {0x01, 0x02}}, {8, {0x02, 0x02}},
};

namespace sivo {
namespace {

using emc::kRegExternal1;
using emc::kRegExternal2;
using emc::kRegInternal;

// A kind of riser card in one of the positions 1 to 3.
struct Riser {
    uint8_t position;
    uint8_t id;
};

class FittedRisers {
public:
    // Asks for the first `count` positions. One whose query fails matches no rule.
    explicit FittedRisers(int count) {
        TARN_GetRiser1ID(&ids_[0]);
        TARN_GetRiser2ID(&ids_[1]);
        if (count > 2) TARN_GetRiser3ID(&ids_[2]);
    }

    bool has(Riser riser) const { return ids_[riser.position - 1] == riser.id; }

private:
    uint8_t ids_[3] = {0xFF, 0xFF, 0xFF};
};

// ---- Which register holds a zone's temperature

using Names = std::span<const char* const>;

constexpr const char* kNumberedZones[] = {"33-PCI 1 Zone", "34-PCI 2 Zone", "35-PCI 3 Zone",
                                          "36-PCI 4 Zone", "37-PCI 5 Zone", "38-PCI 6 Zone",
                                          "39-PCI 7 Zone", "40-PCI 8 Zone"};
constexpr const char* kPlainZones[] = {"PCI 1 Zone", "PCI 2 Zone", "PCI 3 Zone",
                                       "PCI 4 Zone", "PCI 5 Zone", "PCI 6 Zone"};

constexpr Names zones(Names all, size_t firstSlot, size_t lastSlot) {
    return all.subspan(firstSlot - 1, lastSlot - firstSlot + 1);
}

struct Rewiring {
    uint8_t described;
    uint8_t actual;
};

constexpr Rewiring kRotated[] = {
    {kRegExternal1, kRegInternal}, {kRegInternal, kRegExternal2}, {kRegExternal2, kRegExternal1}};
constexpr Rewiring kExternalsSwapped[] = {{kRegExternal1, kRegExternal2},
                                          {kRegExternal2, kRegExternal1}};
constexpr Rewiring kFirstTwoShared[] = {
    {kRegInternal, kRegExternal2}, {kRegExternal1, kRegExternal2}, {kRegExternal2, kRegInternal}};
constexpr Rewiring kExternal2OnChip[] = {{kRegExternal2, kRegInternal}};
constexpr Rewiring kExternal1OnChip[] = {{kRegExternal1, kRegInternal}};
constexpr Rewiring kExternalsOnly[] = {{kRegInternal, kRegExternal1},
                                       {kRegExternal2, kRegExternal2}};

enum OtherRegisters : uint8_t { kOthersKept, kOthersMissing };

struct RegisterRule {
    Riser riser;
    OtherRegisters others;  // those that the wiring does not list
    Names sensors;
    std::span<const Rewiring> wiring;
};

constexpr BoardId kRiserSlotBoards[] = {board::kUley1304, board::kUley0303, board::kZavok0101,
                                        board::k60010202, board::kYarra,    board::kZavok0201};

constexpr RegisterRule kRiserSlotRules[] = {
    {{1, 10}, kOthersKept, zones(kNumberedZones, 1, 3), kRotated},
    {{2, 10}, kOthersKept, zones(kNumberedZones, 4, 6), kRotated},
    {{1, 13}, kOthersKept, zones(kNumberedZones, 1, 2), kExternalsSwapped},
    {{2, 13}, kOthersKept, zones(kNumberedZones, 4, 5), kExternalsSwapped},
    {{1, 3}, kOthersKept, zones(kPlainZones, 1, 3), kFirstTwoShared},
    {{2, 3}, kOthersKept, zones(kPlainZones, 4, 6), kFirstTwoShared},
    {{1, 5}, kOthersMissing, zones(kNumberedZones, 1, 3), kExternal2OnChip},
    {{2, 5}, kOthersMissing, zones(kNumberedZones, 4, 6), kExternal2OnChip},
    {{3, 11}, kOthersMissing, zones(kNumberedZones, 7, 8), kExternal1OnChip},
};

// Riser 13 is wired as the board description says.
constexpr RegisterRule kQuornRules[] = {
    {{1, 12}, kOthersMissing, zones(kNumberedZones, 1, 3), kExternalsOnly},
    {{2, 12}, kOthersMissing, zones(kNumberedZones, 6, 8), kExternalsOnly},
    {{1, 14}, kOthersMissing, zones(kNumberedZones, 1, 3), kExternalsSwapped},
    {{2, 14}, kOthersMissing, zones(kNumberedZones, 6, 8), kExternalsSwapped},
};

std::optional<uint8_t> actualRegister(std::span<const RegisterRule> rules,
                                      const FittedRisers& risers, const SensorCommonCfg& sensor) {
    for (const RegisterRule& rule : rules) {
        if (!risers.has(rule.riser) || !positionOfName(rule.sensors, sensor.szSensorInternalName))
            continue;
        const Rewiring* wire = findBy(rule.wiring, &Rewiring::described, sensor.ucI2cDeviceReg);
        if (wire) return wire->actual;
        if (rule.others == kOthersMissing) return std::nullopt;
    }
    return sensor.ucI2cDeviceReg;
}

// With any of these fitted, the flags are consulted for all eight slots.
constexpr Riser kRisersWithPresenceFlags[] = {{1, 5}, {2, 5}, {3, 11}};

bool isSlotEmpty(const FittedRisers& risers, uint8_t slot) {
    if (slot < 1 || slot > RiserSlotCount) return false;
    if (!anyOf(kRisersWithPresenceFlags, [&](Riser riser) { return risers.has(riser); })) {
        return false;
    }
    uint8_t flag = 0xFF;
    g_pfCpldRead(loadU16(g_astRiserSlotPreTbl[slot - 1].aucCpldAddr), &flag);
    return flag != 1;
}

// ---- Which port of a Quorn board leads to a slot

struct SlotPlace {
    uint8_t slot;
    uint8_t port;
};
constexpr SlotPlace kNoSuchSlot{0, 0};

struct SlotRule {
    Riser riser;
    uint8_t firstSlot;
    SlotPlace places[3];  // of the first slot and the two after it
};

constexpr SlotRule kQuornSlots[] = {
    {{1, 12}, 1, {kNoSuchSlot, {1, 3}, {2, 4}}}, {{2, 12}, 6, {kNoSuchSlot, {6, 6}, {7, 7}}},
    {{1, 13}, 1, {{1, 3}, {2, 4}, {3, 5}}},      {{2, 13}, 6, {{6, 6}, {7, 7}, {8, 8}}},
    {{1, 14}, 1, {{1, 3}, {2, 4}, kNoSuchSlot}}, {{2, 14}, 6, {{6, 6}, {7, 7}, kNoSuchSlot}},
};

// ---- The Dunmore risers that have a multiplexer of their own

constexpr uint8_t kRiserMultiplexer = 0xE2;

struct RiserRoute {
    const char* sensor;
    Riser riser;
    uint8_t boardPort;
    uint8_t riserPort;
    std::optional<uint8_t> reg;
    std::optional<uint8_t> bus = std::nullopt;
};

constexpr RiserRoute kDunmoreRoutes[] = {
    {"33-PCI 1 Zone", {1, 13}, 1, 1, kRegInternal}, {"34-PCI 2 Zone", {1, 13}, 1, 1, kRegExternal1},
    {"35-PCI 3 Zone", {1, 13}, 1, 2, kRegInternal}, {"27-PCI 3", {1, 13}, 1, 3, std::nullopt, 4},
    {"36-PCI 4 Zone", {2, 14}, 2, 1, kRegInternal}, {"37-PCI 5 Zone", {2, 14}, 2, 1, kRegExternal1},
    {"38-PCI 6 Zone", {2, 14}, 2, 2, kRegInternal},
};

}  // namespace

std::optional<uint8_t> riserZoneRegister(BoardId id, const SensorCfg& sensor) {
    if (!board::isOneOf(id, kRiserSlotBoards)) return sensor.stCommonCfg.ucI2cDeviceReg;

    const FittedRisers risers(3);
    const std::optional<uint8_t> reg = actualRegister(kRiserSlotRules, risers, sensor.stCommonCfg);
    const uint8_t slot = privateArea<EmcDevice>(*sensor.pstDevCfg).pcieSlot;
    return reg && !isSlotEmpty(risers, slot) ? reg : std::nullopt;
}

std::optional<uint8_t> quornZoneRegister(const SensorCfg& sensor) {
    return actualRegister(kQuornRules, FittedRisers(2), sensor.stCommonCfg);
}

}  // namespace sivo

using namespace sivo;

void Sivo_EmcReadChangeForPCIEQuorn(uint8_t* pucPcieSlotNum, I2cCfg* pstI2cCfg, Hal* pstHal) {
    const FittedRisers risers(2);
    uint8_t& slot = *pucPcieSlotNum;
    for (const SlotRule& rule : kQuornSlots) {
        if (!risers.has(rule.riser)) continue;
        if (slot == 0 && rule.riser.position == 1) {
            SIVO_LOG(DiagCritical, "Error PcieSlotNum:%d", slot);
        }
        const int onRiser = slot - rule.firstSlot;
        if (onRiser < 0 || onRiser >= std::ssize(rule.places)) continue;

        const SlotPlace& place = rule.places[onRiser];
        if (place.slot == kNoSuchSlot.slot) {
            pstHal->status_code = HalStatusNotAvail;
        } else {
            slot = place.slot;
            pstI2cCfg->PortVal[0] = place.port;
        }
    }
}

int SIVO_SenReadForDunmoreNewRiser(const char* szInternalName, I2cCfg* pstI2cCfg,
                                   uint8_t** ppucWriteBuf) {
    const FittedRisers risers(2);
    for (const RiserRoute& way : kDunmoreRoutes) {
        if (!risers.has(way.riser) || !equals(szInternalName, way.sensor)) continue;
        pstI2cCfg->ucSwitchLevel = 2;
        pstI2cCfg->PortVal[0] = way.boardPort;
        addHop(*pstI2cCfg, 1, {kRiserMultiplexer, way.riserPort});
        if (way.bus) pstI2cCfg->ucBusNum = *way.bus;
        if (way.reg) (*ppucWriteBuf)[0] = *way.reg;
    }
    return 0;
}
