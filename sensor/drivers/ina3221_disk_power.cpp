// The power of all disks. Each board family has its monitors in other places.
#include <algorithm>

#include "platform/backplanes.h"
#include "sensor/drivers/ina3221.h"
#include "sensor/drivers/ina3221.hpp"
#include "sensor/framework/fitted_cards.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;
using namespace sivo::ina3221;

// railsAt uses a row only when its port matches and its card type is in the card list. A port
// without such a row counts 12 V on all three channels and no offset.
DiskPowerMap g_astDunmoreTovra_GetDiskPowerMap[3] = {
    {1, {12.0, 12.0, 0.0}, 0x0B, 22.0},
    {2, {12.0, 0.0, 0.0}, 0x48, 4.0},
    {5, {12.0, 0.0, 5.0}, 0x89, 0.0},
};

namespace {

constexpr double kLowRailVolts = 5;
constexpr uint8_t kNoCard = 0xFF;

// The chip's four addresses, after what its pin A0 is tied to.
constexpr uint8_t kA0Ground = 0x80;
constexpr uint8_t kA0Supply = 0x82;
constexpr uint8_t kA0Sda = 0x84;
constexpr uint8_t kA0Scl = 0x86;

constexpr uint8_t kSecondMultiplexer = 0xE2;

// ---- The cards

// What a backplane draws without any disk.
struct OwnConsumption {
    uint8_t type;
    uint8_t watts;
};
// The last row is needed: without it a present backplane of type 0xFF would count as unlisted and
// cost kOtherBackplaneWatts.
constexpr OwnConsumption kOwnConsumptions[] = {{0x4F, 15}, {0x50, 30}, {0x4E, 17},
                                               {0x43, 22}, {0x44, 22}, {kNoCard, 0}};
constexpr uint8_t kOtherBackplaneWatts = 2;

// Backplanes that are not present cost nothing. A 0x4F together with one of an unlisted type gives
// 15 + 2 = 17 W.
int backplanesOwnWatts() {
    int watts = 0;
    for (const BoardCard& backplane : listedBackplanes()) {
        if (backplane.ucPresent != 1) continue;
        const auto* own = findBy(kOwnConsumptions, &OwnConsumption::type, backplane.ucType);
        watts += own ? own->watts : kOtherBackplaneWatts;
    }
    return watts;
}

// With several cards present the last one in the list decides; with none the result is empty,
// which birchWatts and cedarWatts treat differently.
std::optional<uint8_t> lastPresentCardType() {
    std::optional<uint8_t> type;
    for (const BoardCard& card : currentCards()) {
        if (card.ucPresent == 1) type = card.ucType;
    }
    return type;
}

// ---- Boards whose monitors have fixed addresses

// The level stays what it was when the read began, whatever a rule writes into the route.
struct Monitors {
    // Both are references, so even the const methods below change the caller's request, and the
    // board rules change the caller's route.
    Hal& request;
    I2cCfg& route;
    uint32_t level;

    Word shunt(uint8_t slave, int channel) const {
        // The address goes into the request alone. The rules that want it in the route as well set
        // ucDeviceSlave themselves.
        request.ucSlaveAddr = slave;
        return readShunt(request, route, level, channel);
    }
    double amperes(uint8_t slave, int channel) const {
        return shuntAmperes(zeroIfNegative(shunt(slave, channel).raw));
    }
    double watts(uint8_t slave, int channel, double volts = kRailVolts) const {
        return volts * amperes(slave, channel);
    }
};

double zavokWatts(double mainRailWatts) {
    // Their watts are taken off once, however many are fitted.
    static constexpr uint8_t kFiveWattBackplanes[] = {0x35, 0x36};
    const bool fiveWatts = anyOf(listedBackplanes(), [](const BoardCard& backplane) {
        return backplane.ucPresent == 1 && contains(kFiveWattBackplanes, backplane.ucType);
    });
    // At 10 A the main rail arrives as (10 - 1.04) * 12 = 107.52 W, so the result is 115.2 W, or
    // 110.2 W with one of the two backplane types.
    return mainRailWatts + 7.68 - (fiveWatts ? 5.0 : 0.0);
}

double uleyWatts(const Monitors& monitors, double mainRailWatts) {
    constexpr double kOffsetAmperes = 0.4;
    monitors.route.ucDeviceSlave[0] = kA0Ground;
    // Sign-extended, unlike the main rail, so a negative current lowers the sum instead of
    // counting as 0.
    const double amperes = shuntAmperes(signExtend(monitors.shunt(kA0Ground, 3).raw, 16));
    // At 5.4 A this rail gives 60 W. With 107.52 W from the main rail and one 0x50 backplane the
    // disks get 60 + 107.52 - 30 = 137.52 W. The result can go below 0, which roundedReading then
    // rejects.
    return (amperes - kOffsetAmperes) * kRailVolts + mainRailWatts - backplanesOwnWatts();
}

// The type of the last present card picks the address: 0x4B leads to 0x86, 0x3C to 0x88, and any
// other or no card to 0x82. Only channel 1 of that chip counts; the main rail measured before is
// not used.
double birchWatts(const Monitors& monitors) {
    struct CardMonitor {
        uint8_t cardType;
        uint8_t slave;
    };
    static constexpr CardMonitor kCardMonitors[] = {{0x4B, 0x86}, {0x3C, 0x88}};

    const uint8_t type = lastPresentCardType().value_or(kNoCard);
    const CardMonitor* monitor = findBy(kCardMonitors, &CardMonitor::cardType, type);
    const uint8_t slave = monitor ? monitor->slave : kA0Supply;
    monitors.route.ucDeviceSlave[0] = slave;
    monitors.request.ucReg = shuntRegister(1);
    // A copy of the monitors with level 0, so this read is made with no multiplexer level while
    // the route keeps its own.
    const Monitors unswitched{monitors.request, monitors.route, 0};
    return railWatts(unswitched.shunt(slave, 1).raw);
}

double board01052301Watts(const Monitors& monitors) {
    double watts = monitors.watts(kA0Supply, 1);
    watts += monitors.watts(kA0Supply, 2);
    watts += monitors.watts(kA0Ground, 3);
    // Channel 2 of the chip at 0x80 is a 5 V rail that is taken off. With 5, 4 and 3 A on the
    // added channels and 2 A here, the result is 60 + 48 + 36 - 10 = 134 W.
    return watts - monitors.watts(kA0Ground, 2, kLowRailVolts);
}

double family8205Watts(const Monitors& monitors) {
    static constexpr uint8_t kBuses[] = {3, 10};
    I2cCfg& route = monitors.route;
    route.ucSwitchLevel = 1;
    addHop(route, 0, {kBoardMultiplexer, 6});
    route.ucDeviceSlave[0] = kA0Scl;

    double watts = 0;
    for (const uint8_t bus : kBuses) {
        // The same chip address is read on both buses and the results are added. The request stays
        // on bus 10 afterwards.
        monitors.request.ucBusNum = bus;
        const double highRailWatts = monitors.watts(kA0Scl, 1);
        watts += highRailWatts + monitors.watts(kA0Scl, 2, kLowRailVolts);
    }
    return watts;
}

// All four channels are read before the card type chooses between them. A last present card of
// type 0x8E uses channel 1 at 0x86 alone. For other types, channel 2 less channel 3 at 0x86 plus
// channel 1 at 0x84 counts, so 6, 1 and 2 A give 72 - 12 + 24 = 84 W.
double cedarWatts(const Monitors& monitors) {
    constexpr uint8_t kCardWithOwnChannel = 0x8E;
    I2cCfg& route = monitors.route;
    route.ucBusNum = 10;
    route.ucSwitchLevel = 2;
    addHop(route, 0, {kBoardMultiplexer, 1});
    addHop(route, 1, {kSecondMultiplexer, 6});
    route.ucDeviceSlave[0] = kA0Scl;

    double watts = monitors.watts(kA0Scl, 2);
    watts -= monitors.watts(kA0Scl, 3);
    watts += monitors.watts(kA0Sda, 1);
    const double ownChannelWatts = monitors.watts(kA0Scl, 1);

    const std::optional<uint8_t> type = lastPresentCardType();
    // With no card present the sum is dropped, and the caller's minimum of 1 then sets the
    // reading.
    if (!type) return 0;
    return *type == kCardWithOwnChannel ? ownChannelWatts : watts;
}

// The main rail is read also on boards that make no use of it, and its failure shows in their
// status. All reads have one level, so only this first one can be refused.
std::optional<double> fixedMonitorWatts(const Monitors& monitors, BoardId id) {
    // Takes 12.48 W off the main rail, so an idle rail gives a negative figure. Only the Zavok and
    // Uley rules use it.
    constexpr double kOffsetAmperes = 1.04;
    monitors.route.ucDeviceSlave[0] = kA0Supply;
    const Word mainRail = monitors.shunt(kA0Supply, 1);
    if (mainRail.outcome.refused()) return std::nullopt;
    const double mainRailWatts =
        (shuntAmperes(zeroIfNegative(mainRail.raw)) - kOffsetAmperes) * kRailVolts;

    if (board::isOneOf(id, board::kZavokFamily)) return zavokWatts(mainRailWatts);
    if (board::isOneOf(id, board::kUleyFamily)) return uleyWatts(monitors, mainRailWatts);
    if (id == board::kBirch || id == board::kBirchTovra) return birchWatts(monitors);
    if (id == board::k01052301) return board01052301Watts(monitors);
    if (board::isOneOf(id, board::k8205Family)) return family8205Watts(monitors);
    if (board::isOneOf(id, board::kCedarFamily)) return cedarWatts(monitors);
    // A board without a rule has 0 W, not a failure.
    return 0;
}

// ---- Boards that may have a monitor at each port of a multiplexer

constexpr uint8_t kLastPort = 7;

// Describes one port without touching the route, so these sweeps leave the configuration as it
// was. Only the route's first multiplexer is taken over.
I2cMsgHdr portHeader(const I2cCfg& route, uint8_t port) {
    return {.ucBusNum = route.ucBusNum,
            .ucSlaveAddr = route.ucDeviceSlave[0],
            .ucSwitchLevel = route.ucSwitchLevel,
            .ucSwitchSlave = {route.ucSwitchSlave[0]},
            .PortVal = {port},
            .aucLevelFlag = {}};
}

// A failed read is how a port without a monitor shows, so it gives 0 and leaves no status.
uint16_t readOrZero(Hal& request, const I2cMsgHdr& header, uint8_t reg) {
    request.pucWriteBuf[0] = reg;
    // Cleared first, so that a failed transfer does not leave the previous port's word in the
    // buffer.
    storeU16(request.pword, 0);
    if (i2c::writeRead(header, {request.pucWriteBuf, 1}, {request.pword, 2}) != 0) return 0;
    return loadU16BigEndian(request.pword);
}

double portAmperes(Hal& request, const I2cMsgHdr& header, int channel) {
    return shuntAmperes(zeroIfNegative(readOrZero(request, header, shuntRegister(channel))));
}

double allPortsWatts(Hal& request, const I2cCfg& route) {
    double watts = 0;
    // Visits 7 ports with 3 channels each, which makes 21 transfers for a reading.
    for (uint8_t port = 1; port <= kLastPort; ++port) {
        for (int channel = 1; channel <= kChannels; ++channel) {
            watts += kRailVolts * portAmperes(request, portHeader(route, port), channel);
        }
    }
    return watts;
}

const DiskPowerMap& railsAt(uint8_t port) {
    // Static, because the function returns a reference to it.
    static constexpr DiskPowerMap kPlainRails{0, {kRailVolts, kRailVolts, kRailVolts}, kNoCard, 0};
    const auto all = currentCards();
    // Looks at no more cards than there are listed backplanes. Only the type is compared, not
    // whether the card is present.
    const auto cards = all.first(std::min(all.size(), listedBackplanes().size()));
    const auto* rails = findIf(g_astDunmoreTovra_GetDiskPowerMap, [&](const DiskPowerMap& row) {
        return row.ucPort == port && findBy(cards, &BoardCard::ucType, row.ucCardType) != nullptr;
    });
    return rails ? *rails : kPlainRails;
}

double mappedPortsWatts(Hal& request, const I2cCfg& route) {
    double watts = 0;
    for (uint8_t port = 1; port <= kLastPort; ++port) {
        const DiskPowerMap& rails = railsAt(port);
        double portWatts = 0;
        for (int channel = 1; channel <= kChannels; ++channel) {
            portWatts +=
                portAmperes(request, portHeader(route, port), channel) * rails.adVolts[channel - 1];
        }
        // The offset is taken off without going below 0: at an offset of 22 W, 30 W counts as 8
        // and 15 W as 0. A port that does not answer thus cannot lower the total.
        watts += std::max(portWatts, rails.dOffset) - rails.dOffset;
    }
    return watts;
}

// The first five cards of the list sit at ports 1 to 5. Each has disks on channel 1, some on more.
constexpr size_t kCardPorts = 5;
struct FurtherChannel {
    uint8_t port;
    uint8_t cardType;
    uint8_t channel;
};
// A type may have several rows, as 0xFA has for channels 2 and 3, so the loop in cardPortsWatts
// must go through the whole table and not stop at the first match.
constexpr FurtherChannel kFurtherChannels[] = {
    {1, 0xFC, 2}, {1, 0x87, 2}, {1, 0x43, 3}, {1, 0x83, 3},
    {1, 0xFA, 2}, {1, 0xFA, 3}, {5, 0x8B, 2}, {5, 0x89, 3},
};

double cardPortsWatts(Hal& request, const I2cCfg& route) {
    const auto cards = currentCards();
    double watts = 0;
    // Port n belongs to entry n - 1 of the list, and the bound keeps a shorter list from being
    // overrun.
    for (uint8_t port = 1; port <= std::min(cards.size(), kCardPorts); ++port) {
        const uint8_t type = cards[port - 1].ucType;
        if (type == kNoCard) continue;
        const I2cMsgHdr header = portHeader(route, port);
        // This also measures the bus voltage, so the channels here need no nominal rail voltage.
        INA3221PowerCalcu(&request, header, 1, &watts);
        for (const FurtherChannel& further : kFurtherChannels) {
            if (further.port == port && further.cardType == type) {
                INA3221PowerCalcu(&request, header, further.channel, &watts);
            }
        }
    }
    return watts;
}

// Only the fixed monitors can come back empty. The port sweeps take the level from the route, not
// from `level`, and always give a sum.
std::optional<double> diskWatts(Hal& request, I2cCfg& route, uint32_t level, BoardId id) {
    switch (id) {
        case board::kAlder: return allPortsWatts(request, route);
        case board::kDunmoreTovra: return mappedPortsWatts(request, route);
        case board::kAshby:
        case board::kActon:
        case board::k60051505: return cardPortsWatts(request, route);
        default: return fixedMonitorWatts({request, route, level}, id);
    }
}

}  // namespace

void INA3221PowerCalcu(Hal* pstHal, I2cMsgHdr stI2cMsgHdr, uint8_t ucChannel,
                       double* pdPowerValue) {
    pstHal->pucWriteBuf[0] = shuntRegister(1);
    if (!isGiven(pdPowerValue, "pdPowerValue")) return;

    // A failed transfer reads as 0, and as the two values are multiplied, one failure is enough to
    // add nothing. When both succeed, a raw 500 and 12000 mV add 5 A * 12 V = 60 W.
    const uint16_t shunt = readOrZero(*pstHal, stI2cMsgHdr, shuntRegister(ucChannel));
    const uint16_t millivolts = readOrZero(*pstHal, stI2cMsgHdr, busRegister(ucChannel));
    *pdPowerValue += (zeroIfNegative(shunt) / 100.0) * (millivolts / 1000.0);
}

int SIVO_DevIna3221HDDTotalPowerRead(Hal* pstHal, I2cCfg* pstI2cCfg, uint32_t uiSwitchLevel) {
    // The rules depend on the backplane list, so nothing is read until its initialisation has
    // finished.
    if (g_bIsBPTypeInitFinishedFlag == 0) {
        pstHal->status_code = HalStatusNotAvail;
        SIVO_LOG(DiagWarning, "BackPlane's init does not complete!\n");
        return -1;
    }
    pstHal->status_code = HalStatusValid;
    setReadLengths(*pstHal, 2);

    const BoardId id = board::current();
    // Without disks the reading is 0 and no monitor is read. The 8205 family is measured even with
    // a disk count of 0.
    if (g_ucHDDPreNum == 0 && !board::isOneOf(id, board::k8205Family)) return leaveByte(*pstHal, 0);

    const std::optional<double> watts = diskWatts(*pstHal, *pstI2cCfg, uiSwitchLevel, id);
    if (!watts) return -1;
    // Has to come before roundedReading, which divides by M.
    if (pstHal->pstSensorInfo->M_LSB == 0) {
        SIVO_LOG(DiagCritical, "SIVO_DevIna3221HDDTotalPowerRead: Using 0 as divisor! iMVal = 0");
        return -1;
    }
    // The minimum of 1 keeps a small load apart from the 0 that stands for no disks. A negative
    // sum is rejected before the minimum applies.
    const std::optional<uint16_t> reading = roundedReading(*pstHal, *watts, 1);
    if (!reading) {
        SIVO_LOG(DiagWarning, "the disk dRawPower value is not valid!\n");
        return -1;
    }
    return leaveByte(*pstHal, *reading);
}
