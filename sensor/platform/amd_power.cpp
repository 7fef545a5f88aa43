/*
 * Works out processor and memory power in watts from APML, voltage regulators and current shunts,
 * choosing the sources by board. Processor power is what APML reports for each package, with the
 * total limited on some boards by the supplies' input. Memory power is a difference: the delivered
 * watts are read first, then the processors' part is taken off, and the result is kept in
 * uiLastMemPower for a later reading that yields no positive difference. APML has to be started
 * before its power reads.
 */
#include "sensor/platform/amd_power.h"

#include "platform/apml.h"
#include "platform/board_ids.hpp"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/psu.hpp"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/long_source.hpp"

using namespace sivo;

namespace {

// Only on these does the processors' power wait for APML monitoring.
constexpr BoardId kGatedPowerBoards[] = {board::kAshby, board::kCedarAmd, board::k82050507};
constexpr BoardId kSupplyCappedBoards[] = {board::kActon, board::k60051505};
constexpr BoardId kFourRegulatorBoards[] = {board::kAshby, board::kCedarAmd};
// Its two shunts carry the processors' current along with the memory's.
constexpr BoardId kShuntBoard = board::k82050507;

constexpr uint8_t kRegulatorBus = 0;
constexpr uint8_t kFourRegulators[] = {0xC0, 0xC4, 0xC8, 0xCC};
constexpr uint8_t kEightRegulators[] = {0xE0, 0xE4, 0xE8, 0xEC, 0x8A, 0x8E, 0x92, 0x96};
constexpr struct {
    uint8_t port;
    uint8_t reg;
} kShunts[] = {{5, 1}, {7, 5}};

constexpr uint8_t kProcessors = 2;
constexpr int kBmcInstance = 1;
constexpr uint32_t kMilliwattsPerWatt = 1000;

enum Instance : uint8_t { kBothProcessors = 0x10, kProcessor0 = 0x11, kProcessor1 = 0x12 };

using Watts = std::optional<uint32_t>;

// In watts; it lasts as long as the library is loaded.
uint32_t uiLastMemPower = 1;

// ---- APML

int startApml() { return apml_init_check() == 1 ? 0 : ApmlInit(kBmcInstance); }

// milliwatts is filled in even when the read failed, so succeeded() has to be asked first; only a
// result equal to the full response size counts.
struct ApmlPower {
    bool succeeded() const { return result == ApmlResponseSize; }

    int result;
    uint32_t milliwatts;
};

// Byte 0 of the response is skipped, and the four bytes after it hold the milliwatts.
ApmlPower readApml(decltype(ApmlReadVDDIOMemPower) read, uint8_t processor) {
    uint8_t request[ApmlRequestSize] = {processor, 0};
    uint8_t response[ApmlResponseSize] = {};
    const int result = read(request, sizeof request, response, kBmcInstance);
    return {result, loadU32(response + 1)};
}

// 0 for a processor that is absent or does not answer.
uint32_t packageMilliwatts(uint8_t processor) {
    if (GetCPUPresentStatus(processor) == 0) return 0;
    const ApmlPower power = readApml(ApmlReadPackagePowerConsumption, processor);
    if (power.succeeded()) return power.milliwatts;
    SIVO_LOG_LONG(DiagWarning, "Read AMD CPU %d Power Failed, iRet = 0x%x\n", processor,
                  power.result);
    return 0;
}

// 0 for an absent processor, nothing for one that does not answer.
std::optional<uint32_t> memoryRailMilliwatts(uint8_t processor) {
    // An absent processor yields a real 0, which lets the sum go on, whereas nullopt makes the
    // caller give up the whole memory reading.
    if (GetCPUPresentStatus(processor) == 0) return 0;
    const ApmlPower power = readApml(ApmlReadVDDIOMemPower, processor);
    if (power.succeeded()) return power.milliwatts;
    SIVO_LOG_LONG(DiagInfo, "Read AMD VDDIO MEM Power Failed, iRet = 0x%x\n", power.result);
    return std::nullopt;
}

// Processors cannot draw more than the supplies take in.
uint32_t cappedBySupplies(uint32_t watts) {
    constexpr uint32_t kRestOfServer = 8;
    const uint32_t supplied = psu::totalInputWatts();
    if (supplied >= watts) return watts;
    // With 500 W supplied and 520 W reported the result is 492. The test keeps the unsigned
    // subtraction from wrapping when the supplies take in less than 8 W.
    return supplied > kRestOfServer ? supplied - kRestOfServer : 0;
}

// ---- What the memory is fed

I2cMsgHdr regulatorAt(uint8_t slave) { return {kRegulatorBus, slave, 0, {}, {}, {}}; }

// PMBus commands act on the selected page, so this has to succeed before the output power is read,
// or the value could belong to another output.
bool selectFirstPage(uint8_t slave) {
    constexpr uint8_t kCommand[] = {pmbus::kPage, 0};
    const int result = i2c::write(regulatorAt(slave), kCommand);
    if (result == 0) return true;
    SIVO_LOG_LONG(DiagWarning, "Write VR page failed, iRet=0x%x, addr=0x%x.\n", result, slave);
    return false;
}

std::optional<uint16_t> readOutputWatts(uint8_t slave) {
    constexpr uint8_t kCommand[] = {pmbus::kReadPout};
    uint8_t word[2] = {};
    if (i2c::writeRead(regulatorAt(slave), kCommand, word) != 0) {
        SIVO_LOG_LONG(DiagInfo, "bus 0, slave 0x%x, read i2c failed\n", slave);
        return std::nullopt;
    }
    return truncatedWord(pmbus::linear11Unsigned(loadU16(word)));
}

// Each regulator under load counts one watt more than it says, and so does the sum.
Watts readFourRegulators() {
    uint32_t sum = 1;
    for (const uint8_t slave : kFourRegulators) {
        // One failure drops the whole sum, because a partial one would look like a lower but valid
        // power.
        if (!selectFirstPage(slave)) return std::nullopt;
        const std::optional<uint16_t> watts = readOutputWatts(slave);
        if (!watts) return std::nullopt;
        // Readings of 10, 0, 20 and 5 W give 1 + 11 + 0 + 21 + 6 = 39.
        if (*watts != 0) sum += lowWord(*watts + 1);
    }
    return sum;
}

Watts readEightRegulators() {
    uint32_t sum = 0;
    for (const uint8_t slave : kEightRegulators) {
        const std::optional<uint16_t> watts = readOutputWatts(slave);
        if (!watts) return std::nullopt;
        sum += lowByte(*watts);
    }
    return sum;
}

// The value is in bits 15 to 3, at 0.04 mV a step; 2 A flow for each millivolt, at 12 V.
double shuntWatts(const uint8_t* bytes) {
    // A raw 8000 is 1000 steps, so 40 mV, 80 A and 960 W.
    return signExtend(loadU16BigEndian(bytes), 16) * 0.125 * 0.04 * 2 * 12;
}

Watts readShunts(Hal& request) {
    const SensorCfg* sensor = sensorAt(request, long_source::kBadIndex);
    if (!sensor) return std::nullopt;

    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const Chip chip(request, route);
    request.ucReg = sensor->stCommonCfg.ucI2cDeviceReg;
    request.status_code = HalStatusValid;
    uint8_t answer[2] = {};
    // While the buffer is lent, the chip's answers land in the local array and not in the host's
    // read buffer, so this must come before the first readRegister.
    const LentBuffer lent(request.pword, answer);

    double sum = 0;
    for (const auto& shunt : kShunts) {
        // This changes the device's own route, which is left on the port of the last shunt tried.
        route.PortVal[0] = shunt.port;
        if (const Outcome outcome = chip.readRegister(shunt.reg, sizeof answer); !outcome) {
            // A bus failure sets the status back to valid, since the missing value already leads
            // to -1; only a refused request shows as not available.
            request.status_code = outcome.refused() ? HalStatusNotAvail : HalStatusValid;
            return std::nullopt;
        }
        sum += shuntWatts(answer);
    }
    return saturate<uint32_t>(sum);
}

Watts readDelivered(Hal& request, BoardId id) {
    if (board::isOneOf(id, kFourRegulatorBoards)) {
        return g_iAPMLMonitorFlag != 0 ? readFourRegulators() : std::nullopt;
    }
    if (id != kShuntBoard) return readEightRegulators();

    const Watts watts = readShunts(request);
    if (!watts) SIVO_LOG_LONG(DiagInfo, "Read Memory Power failed, iRet = 0x%x.\n", -1);
    return watts;
}

// On the shunt board the whole package power is taken off, and a silent processor counts as 0
// there; elsewhere it is the memory rail alone, and silence ends the reading. Each processor is
// rounded down by itself, so 1900 mW twice makes 2 W.
Watts readProcessorsShare(BoardId id) {
    uint32_t sum = 0;
    for (uint8_t processor = 0; processor < kProcessors; ++processor) {
        const std::optional<uint32_t> milliwatts =
            id == kShuntBoard ? packageMilliwatts(processor) : memoryRailMilliwatts(processor);
        if (!milliwatts) return std::nullopt;
        sum += *milliwatts / kMilliwattsPerWatt;
    }
    return sum;
}

}  // namespace

int CPUPowerRead_Zavok(Hal* pstHal) {
    const BoardId id = board::current();
    if (board::waitsForApml(id, kGatedPowerBoards)) return -1;
    if (!hasRequest(pstHal, long_source::kNoRequest)) return -1;
    if (startApml() != 0) {
        SIVO_LOG_LONG(DiagInfo, "Apml initalize failed.");
        return -1;
    }

    const uint32_t first = packageMilliwatts(0);
    const uint32_t second = packageMilliwatts(1);
    // Adding before dividing keeps the fractions: 1600 mW twice gives 3 W here, though each
    // processor alone shows 1 W. The supply cap below touches only this total.
    uint32_t totalWatts = (first + second) / kMilliwattsPerWatt;
    if (board::isOneOf(id, kSupplyCappedBoards)) totalWatts = cappedBySupplies(totalWatts);

    const SensorInfo& info = *pstHal->pstSensorInfo;
    if (info.M_LSB == 0) {
        SIVO_LOG_LONG(DiagWarning, "AMD CPU M_LSB is 0.");
        return -1;
    }
    switch (info.EntityInstance) {
        case kBothProcessors: return leaveWord(*pstHal, totalWatts / info.M_LSB);
        case kProcessor0: return leaveWord(*pstHal, first / kMilliwattsPerWatt / info.M_LSB);
        case kProcessor1: return leaveWord(*pstHal, second / kMilliwattsPerWatt / info.M_LSB);
        default: return -1;
    }
}

int MEMPowerRead_Zavok(Hal* pstHal) {
    const BoardId id = board::current();
    if (!hasRequest(pstHal, long_source::kNoRequest)) return -1;

    const Watts delivered = readDelivered(*pstHal, id);
    if (!delivered) return -1;
    if (const int result = startApml(); result != 0) {
        SIVO_LOG_LONG(DiagInfo, "Apml initalize failed, iRet = 0x%x.", result);
        return -1;
    }
    const Watts share = readProcessorsShare(id);
    if (!share) return -1;

    // Delivered 60 W with a share of 45 W stores 15. If the next reading gives 40 and 45, the 15
    // stays and is used again.
    if (*share < *delivered) {
        uiLastMemPower = *delivered - *share;
    } else {
        SIVO_LOG_LONG(DiagInfo, "Read AMD MEM Power Failed, Power consumption is negative");
    }
    // All requests share the one remembered value, and a new difference has been stored by now
    // even if M is 0 and the call fails.
    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    return m == 0 ? -1 : leaveWord(*pstHal, lowWord(uiLastMemPower) / m);
}
