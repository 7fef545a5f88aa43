#include "sensor/drivers/tps53641_temperature.h"

#include <algorithm>

#include "platform/cpld.h"
#include "platform/regulators.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_regulator.hpp"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;
using namespace sivo::tps53641;

namespace {

using Degrees = std::optional<uint8_t>;  // empty when the reading failed
using Slaves = std::span<const uint8_t>;

// ---- Where the controllers are

// The five controllers of each of two CPUs, by "vr_index". The layouts differ in the third.
constexpr size_t kCpus = 2;
constexpr size_t kControllersOfCpu = 5;
using CpuLayout = uint8_t[kCpus][kControllersOfCpu];
constexpr CpuLayout kLayoutA = {{0xC0, 0xD4, 0xD2, 0xC4, 0xC8}, {0xD0, 0xBC, 0xB2, 0xD8, 0xB4}};
constexpr CpuLayout kLayoutB = {{0xC0, 0xD4, 0xB0, 0xC4, 0xC8}, {0xD0, 0xBC, 0xB8, 0xD8, 0xB4}};

// The first controller of each "vr_index" on the AMD boards.
constexpr uint8_t kAmdSlaves[] = {0x80, 0x88, 0xC0, 0xC4, 0xC8, 0xCC};
constexpr uint8_t kNeighbourDistance = 4;

constexpr uint8_t kDimmSlaves[] = {0xC4, 0xC8, 0xD8, 0xB4};
constexpr uint8_t kNamedSlaves[] = {0xC4, 0xC8, 0xD8, 0xB4, 0xD4, 0xBC};

// ---- What each board sweeps

enum Controllers : uint8_t {
    kThreeNeighbours,  // from the sensor's own controller on
    kFourNeighbours,
    kNeighbourPair,  // a pair for "vr_index" 0 and 1, one controller for the rest
    kAmdPair,        // the same, from kAmdSlaves
    kCpuLayoutA,
    kCpuLayoutAOrB,        // B on main-board version 4
    kCpuLayoutAOrForeign,  // the foreign controller alone on main-board version 4
};
enum Paging : uint8_t { kPaged, kUnpaged };
enum Commands : uint8_t { kSensorsCommand, kTemperature1, kTemperature2Then1 };

struct Sweep {
    BoardId board;
    Controllers controllers;
    Paging paging;
    Commands commands;
};

constexpr Sweep kOrdinarySweep{0, kThreeNeighbours, kPaged, kSensorsCommand};
constexpr Sweep kSweeps[] = {
    {board::kAlder1104, kCpuLayoutAOrForeign, kPaged, kTemperature2Then1},
    {board::kPintoTovra, kCpuLayoutAOrForeign, kPaged, kTemperature2Then1},
    {board::k82050308, kCpuLayoutAOrB, kPaged, kTemperature1},
    {board::k82050409, kCpuLayoutAOrB, kPaged, kTemperature1},
    {board::kCedarIntel1506, kCpuLayoutA, kPaged, kSensorsCommand},
    {board::kCedarIntel1507, kCpuLayoutA, kPaged, kSensorsCommand},
    {board::kBirchTovra, kCpuLayoutA, kPaged, kSensorsCommand},
    {board::kBirchRibble, kCpuLayoutA, kPaged, kSensorsCommand},
    {board::kJura, kCpuLayoutA, kPaged, kTemperature2Then1},
    {board::kAshby, kAmdPair, kUnpaged, kSensorsCommand},
    {board::kCedarAmd, kAmdPair, kUnpaged, kSensorsCommand},
    {board::kActon, kAmdPair, kUnpaged, kSensorsCommand},
    {board::k60051505, kAmdPair, kUnpaged, kSensorsCommand},
    {board::k82050507, kAmdPair, kUnpaged, kTemperature2Then1},
    {board::kZavok0101, kNeighbourPair, kUnpaged, kSensorsCommand},
    {board::kZavok0201, kNeighbourPair, kUnpaged, kSensorsCommand},
    {board::k60010202, kNeighbourPair, kPaged, kSensorsCommand},
    {board::k01052301, kFourNeighbours, kPaged, kSensorsCommand},
};

// These have SIVO_DevTps53641TempAlderTovraReading instead.
constexpr BoardId kBoardsSweptByVersion[] = {board::kAlder, board::kDunmoreTovra};

// ---- The main board's version, of which two bits tell the regulator layouts apart

enum Version : uint8_t { kVersion0 = 0, kVersion1 = 1, kVersion4 = 4, kVersion5 = 5 };

std::optional<Version> mainBoardVersion() {
    constexpr uint16_t kCpldMainBoardVersion = 0x88B;
    constexpr uint8_t kLayoutBits = 0x05;
    uint8_t version = 0;
    if (g_pfCpldRead(kCpldMainBoardVersion, &version) != 0) {
        SIVO_LOG(DiagError, "TARN_GetCpldFuncVal TOVRA_CPLD_FUNC_GET_MB_PCB_IT_VER fail.");
        return std::nullopt;
    }
    return static_cast<Version>(version & kLayoutBits);
}

// ---- Reading

constexpr uint8_t plausibleOrZero(uint32_t degrees) { return degrees > 127 ? 0 : lowByte(degrees); }

// Some main boards have another kind of chip in place of a CPU's first controller. It is read
// without PEC, so a bus failure only shows in the status.
Degrees readForeignController(const Regulator& regulator) {
    constexpr uint8_t kTemperaturePage = 0x60;
    constexpr uint8_t kRegTemperature = 0x18;  // eighths of a degree

    const uint8_t cpu = regulator.settings().vrIndex;
    if (cpu >= kCpus) return std::nullopt;
    Hal& request = regulator.request();
    request.ucSlaveAddr = kLayoutA[cpu][0];
    request.status_code = HalStatusValid;
    if (regulator.write(pmbus::kPage, kTemperaturePage).refused() ||
        regulator.read(kRegTemperature, 2).refused()) {
        return std::nullopt;
    }
    return plausibleOrZero(loadU16(request.pword) / 8U);
}

uint8_t commandOf(const Regulator& regulator, Commands commands, size_t position) {
    if (commands == kSensorsCommand) return regulator.command();
    const bool second = commands == kTemperature2Then1 && position == 0;
    return second ? pmbus::kReadTemperature2 : pmbus::kReadTemperature1;
}

Degrees hottestOf(const Regulator& regulator, Slaves slaves, const Sweep& sweep = kOrdinarySweep) {
    uint8_t hottest = 0;
    for (size_t i = 0; i < slaves.size(); ++i) {
        regulator.request().ucSlaveAddr = slaves[i];
        if (sweep.paging == kPaged && !regulator.selectPage()) return std::nullopt;
        const Degrees degrees = regulator.readDegrees(commandOf(regulator, sweep.commands, i));
        if (!degrees) return std::nullopt;
        hottest = std::max(hottest, *degrees);
    }
    return hottest;
}

Degrees sweepNeighbours(const Regulator& regulator, const Sweep& sweep, uint8_t first,
                        size_t count) {
    uint8_t slaves[4] = {};
    for (size_t i = 0; i < count; ++i) slaves[i] = lowByte(first + kNeighbourDistance * i);
    return hottestOf(regulator, {slaves, count}, sweep);
}

Degrees sweepCpu(const Regulator& regulator, const Sweep& sweep) {
    const auto version = sweep.controllers == kCpuLayoutA ? kVersion0 : mainBoardVersion();
    if (!version) return std::nullopt;
    if (*version == kVersion4 && sweep.controllers == kCpuLayoutAOrForeign) {
        const MutexLock lock = MutexLock::wait(g_ORLOAdapterI2CMutex);
        return readForeignController(regulator);
    }

    const uint8_t cpu = regulator.settings().vrIndex;
    if (cpu >= kCpus) return std::nullopt;
    return hottestOf(regulator, (*version == kVersion4 ? kLayoutB : kLayoutA)[cpu], sweep);
}

Degrees sweepBoard(const Regulator& regulator, const Sweep& sweep) {
    const uint8_t own = regulator.request().ucSlaveAddr;
    const uint8_t index = regulator.settings().vrIndex;
    const size_t pair = index < kCpus ? 2 : 1;
    switch (sweep.controllers) {
        case kThreeNeighbours: return sweepNeighbours(regulator, sweep, own, 3);
        case kFourNeighbours: return sweepNeighbours(regulator, sweep, own, 4);
        case kNeighbourPair: return sweepNeighbours(regulator, sweep, own, pair);
        case kAmdPair:
            if (index >= std::size(kAmdSlaves)) return std::nullopt;
            return sweepNeighbours(regulator, sweep, kAmdSlaves[index], pair);
        default: return sweepCpu(regulator, sweep);
    }
}

Degrees readController(const Regulator& regulator, bool bothTemperatures) {
    const Degrees first = regulator.readDegreesOfPage(pmbus::kReadTemperature1);
    if (!first || !bothTemperatures) return first;
    const Degrees second = regulator.readDegreesOfPage(pmbus::kReadTemperature2);
    if (!second) return std::nullopt;
    return std::max(*first, plausibleOrZero(*second));
}

Degrees sweepByVersion(const Regulator& regulator) {
    const auto version = mainBoardVersion();
    const uint8_t cpu = regulator.settings().vrIndex;
    if (!version || cpu >= kCpus) return std::nullopt;

    Hal& request = regulator.request();
    const bool firstIsForeign = *version == kVersion0 || *version == kVersion4;
    uint8_t hottest = 0;
    if (firstIsForeign) {
        const Degrees degrees = readForeignController(regulator);
        // The checked reads that follow would wipe a failure from the status.
        if (!degrees || request.status_code != HalStatusValid) return std::nullopt;
        hottest = *degrees;
    }

    const CpuLayout& layout = *version == kVersion1 || *version == kVersion4 ? kLayoutA : kLayoutB;
    for (size_t i = firstIsForeign ? 1 : 0; i < kControllersOfCpu; ++i) {
        request.ucSlaveAddr = layout[cpu][i];
        const bool bothTemperatures = *version == kVersion0 || (*version == kVersion4 && i != 2);
        const Degrees degrees = readController(regulator, bothTemperatures);
        if (!degrees) return std::nullopt;
        hottest = std::max(hottest, *degrees);
    }
    return hottest;
}

int readDimmRegulators(Hal* request, const I2cCfg* route, uint8_t level, Slaves slaves) {
    if (!request || !route) {
        SIVO_LOG(DiagWarning, "Invalid parameter pstHal:%p pstI2cCfg:%p", request, route);
        return -1;
    }
    const auto regulator = Regulator::of(request, route, level);
    if (!regulator || slaves.empty()) return -1;
    SetGpioA2Low();
    return regulator->deliver(hottestOf(*regulator, slaves));
}

// The two places of a merged temperature's controllers.
struct Place {
    uint8_t secondLevelPort;
    uint8_t firstSlave;
};
constexpr Place kFirstPlace{5, 0xC0};
constexpr Place kSecondPlace{6, 0xE0};

void leadTo(I2cCfg& route, Place place) {
    route.PortVal[1] = place.secondLevelPort;
    route.ucDeviceSlave[0] = place.firstSlave;
}

}  // namespace

int SIVO_DevTps53641CPUVRTempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;
    return regulator->deliver(regulator->readDegreesOfPage(regulator->command()));
}

int SIVO_DevTps53641VRTempReading_MERGE(Hal* pstHal, I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;
    const Degrees first = regulator->readDegreesOfPage(regulator->command());
    if (!first) return -1;

    leadTo(*pstI2cCfg, kSecondPlace);
    pstHal->ucSlaveAddr = lowByte(kSecondPlace.firstSlave + regulator->settings().registerOffset);
    const Degrees second = regulator->readDegreesOfPage(regulator->command());
    leadTo(*pstI2cCfg, kFirstPlace);
    return second ? regulator->deliver(std::max(*first, *second)) : -1;
}

int SIVO_DevTps53641TempReading(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    const auto regulator = Regulator::of(pstHal, pstI2cCfg, ucSwitchLevel);
    if (!regulator) return -1;

    const BoardId id = board::current();
    if (usesGpioA2(id)) SetGpioA2Low();
    if (board::isOneOf(id, kBoardsSweptByVersion)) {
        return regulator->deliver(sweepByVersion(*regulator));
    }
    const Sweep* sweep = findBy(kSweeps, &Sweep::board, id);
    const Degrees hottest = sweepBoard(*regulator, sweep ? *sweep : kOrdinarySweep);
    return hottest ? regulator->deliver(plausibleOrZero(*hottest)) : -1;
}

int SIVO_DevTps53641TempAlderTovraReading(const uint8_t* pstTPS53641sensorcfg, Hal* pstHal,
                                          const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    if (!isGiven(pstTPS53641sensorcfg, "pstTPS53641sensorcfg") || !isGiven(pstHal, "pstHal") ||
        !isGiven(pstI2cCfg, "pstI2cCfg")) {
        return -1;
    }
    const auto& settings = *reinterpret_cast<const Tps53641Sensor*>(pstTPS53641sensorcfg);
    const Regulator regulator(*pstHal, *pstI2cCfg, ucSwitchLevel, settings, pstHal->ucReg);
    return regulator.deliver(sweepByVersion(regulator));
}

uint8_t SIVO_DevTps53641TempAlderTovraReadingCalculate(uint16_t usWord) {
    return pmbus::linear11Degrees(usWord);
}

int GetJuraDimmVRTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel) {
    return readDimmRegulators(pstHal, pstI2cCfg, ucSwitchLevel, kDimmSlaves);
}

int GetAlderTovraDimmVRTemp(Hal* pstHal, const I2cCfg* pstI2cCfg, uint8_t ucSwitchLevel,
                            uint8_t ucIndex) {
    const bool known = ucIndex < std::size(kNamedSlaves);
    return readDimmRegulators(pstHal, pstI2cCfg, ucSwitchLevel,
                              known ? Slaves(&kNamedSlaves[ucIndex], 1) : Slaves());
}
