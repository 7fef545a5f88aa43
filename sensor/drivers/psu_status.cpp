// The STATUS reading of a power supply.
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/drivers/psu.hpp"
#include "sensor/drivers/supply_status.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/power_board.hpp"
#include "sensor/framework/scaling.hpp"

namespace sivo::psu {
namespace {

using namespace supply;

constexpr Condition kIoutConditions[] = {
    {PsuIoutFault, 0x82, kFailure},
    {PsuIoutWarning, 0x21, kPredictiveFailure},
};
constexpr Condition kFanConditions[] = {
    {PsuFans12Fault, 0xC0, kFailure},
    {PsuFans12Warning, 0x30, kPredictiveFailure},
    {PsuFans34Fault, 0, 0},
    {PsuFans34Warning, 0, 0},
};
constexpr Condition kVoutConditions[] = {
    {PsuVoutOverFault, 0x80, kFailure},
    {PsuVoutOverWarning, 0x40, 0},
    {PsuVoutUnderFault, 0x10, kFailure},
    {PsuVoutUnderWarning, 0x20, 0},
};
constexpr uint8_t kAnyVoutCondition = 0xF0;

// A supply's input conditions are not logged.
constexpr StatusGroup kInputGroup{kInputSummary, pmbus::kStatusInput, {}};
constexpr StatusGroup kIoutGroup{kIoutSummary, pmbus::kStatusIout, kIoutConditions};
constexpr StatusGroup kFansGroup{kFansSummary, pmbus::kStatusFans12, kFanConditions};
constexpr StatusGroup kVoutGroup{.summaryBits = kVoutSummary,
                                 .command = pmbus::kStatusVout,
                                 .conditions = kVoutConditions,
                                 .endsWithItsDetailBits = true};

// Unlike the temperature's index, it takes the whole entity instance, and Fennel has one bank.
std::optional<uint8_t> statusIndex(const Hal& request, const I2cCfg& route, BoardId id) {
    if (board::isOneOf(id, kEntityIndexedBoards)) {
        return lowByte(request.pstSensorInfo->EntityInstance - 1);
    }
    if (id != board::kFennel) return indexByAddress(request.ucSlaveAddr - kFirstSlave, route);
    if (request.ucSlaveAddr == kFirstSlave) return 1;
    if (request.ucSlaveAddr == kSecondSlave) return 0;
    return std::nullopt;
}

struct Summary {
    uint8_t revision;
    uint16_t statusWord;
};

std::optional<Summary> readSummary(Hal& request, uint8_t index) {
    const PecRead revision = readByteWithPec(request, pmbus::kRevision);
    if (!revision) {
        // It may have been pulled out. If it comes back with the same fault, that is logged anew.
        if (index < PsuIndexCount) psu_fault_info[index] = {};
        return std::nullopt;
    }
    g_bIsPsuRevisionMatch = isSupportedRevision(revision.byte());

    const PecRead statusWord = readWordWithPec(request, pmbus::kStatusWord);
    if (!statusWord) return std::nullopt;
    return Summary{revision.byte(), statusWord.word};
}

// The reading of the direct-reading boards is STATUS_WORD itself.
int readRawStatus(Hal& request, uint8_t index) {
    constexpr uint8_t kPowerBoardWithoutStatus = 2;
    constexpr uint8_t kOtherCommunicationFault = 0x02;  // in STATUS_CML
    constexpr uint16_t kCmlSummary = 0x0002;
    if (powerBoardType() == kPowerBoardWithoutStatus) return leaveWord(request, kPresent);

    const std::optional<Summary> summary = readSummary(request, index);
    if (!summary) return -1;
    const PecRead cml = readByteWithPec(request, pmbus::kStatusCml);
    if (!cml) return -1;

    uint16_t reading = summary->statusWord;
    if ((cml.byte() & kOtherCommunicationFault) != 0) {
        reading = lowWord(reading & ~kCmlSummary);
        SIVO_LOG(DiagCritical,
                 "[Notice]usCmlStatus = %04x, StatusWord = %04x, pstHal->pword[0] = %04x.",
                 cml.word, summary->statusWord, reading);
    }
    return leaveWord(request, reading);
}

void recordStatusWord(uint8_t index, uint16_t statusWord) {
    uint16_t& lastSeen = g_ausPsu_Statusword_Pre[index];
    if (statusWord != lastSeen) {
        SIVO_LOG(DiagCritical, "PSU(%02x) STATUS_WORD from [%04x] change to [%04x]", index + 1,
                 lastSeen, statusWord);
    }
    lastSeen = statusWord;
}

bool visitInput(StatusWalk& walk, uint16_t statusWord) {
    constexpr uint8_t kOverVoltage = 0xC0;  // fault or warning
    constexpr uint8_t kUnderVoltageWarning = 0x20;
    constexpr uint8_t kUnderVoltageFault = 0x10;
    constexpr uint16_t kUnderVoltageFaultSummary = 0x0008;

    const std::optional<uint8_t> input = walk.visit(kInputGroup);
    if (!input) return false;
    if ((*input & kOverVoltage) != 0) walk.set(kInputOutOfRange);
    if ((*input & kUnderVoltageFault) != 0 || (statusWord & kUnderVoltageFaultSummary) != 0) {
        walk.set(kInputLost);
    } else if ((*input & kUnderVoltageWarning) != 0) {
        walk.set(kInputLostOrOutOfRange);
    }
    return true;
}

// Other processes hold back while the lock stands, so only a byte that was read may lift it.
bool visitOutputVoltage(StatusWalk& walk, uint16_t& lock) {
    const std::optional<uint8_t> vout = walk.visit(kVoutGroup);
    if (!vout) return false;
    lock = (*vout & kAnyVoutCondition) != 0 ? 1 : 0;
    return true;
}

// Whether a supply is on standby is in a register of its maker's own.
bool visitOemState(StatusWalk& walk, Hal& request, uint8_t index) {
    constexpr uint8_t kUsualStateCommand = 0xD0;
    constexpr uint8_t kOwnStateCommand = 0xFC;
    constexpr uint8_t kOwnCodeForActive = 0x55;  // although it has one of the standby bits
    constexpr uint8_t kStandbyBits = 0x06;

    const std::optional<uint8_t> oem = oemOf(index);
    if (!oem) return false;
    const bool own = oem == kOemWithOwnCommands;
    const PecRead state = readByteWithPec(request, own ? kOwnStateCommand : kUsualStateCommand);
    if (!state) return false;

    const bool active = own && state.byte() == kOwnCodeForActive;
    if (!active && (state.byte() & kStandbyBits) != 0) walk.set(kInactive);
    return true;
}

int readIpmiStatus(Hal& request, const I2cCfg& route, uint8_t index, BoardId id) {
    if (index >= PsuIndexCount) return -1;
    const std::optional<Summary> summary = readSummary(request, index);
    if (!summary) return -1;
    recordStatusWord(index, summary->statusWord);

    StatusWalk walk(request, psu_fault_info[index], summary->revision, summary->statusWord);
    uint16_t& lock = g_ausPsu_Statusword_Lock[index];
    const bool complete = visitInput(walk, summary->statusWord) && walk.visit(kIoutGroup) &&
                          walk.visit(kTemperatureGroup) && walk.visit(kFansGroup) &&
                          visitOutputVoltage(walk, lock) && visitOemState(walk, request, index);
    if (!complete) return -1;
    if (lock == 0 && !clearFaults(request, route)) return -1;

    if (id == board::kFennel) walk.clear(kConfigurationError);
    return leaveWord(request, walk.reading());
}

}  // namespace

int readStatus(Hal& request, const I2cCfg& route, BoardId id) {
    const std::optional<uint8_t> index = statusIndex(request, route, id);
    if (!index) return -1;
    if (board::isOneOf(id, kDirectReadingBoards)) return readRawStatus(request, *index);
    return readIpmiStatus(request, route, *index, id);
}

}  // namespace sivo::psu
