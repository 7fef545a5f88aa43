#include "sensor/drivers/supply_status.hpp"

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/lookup.hpp"

namespace sivo::supply {
namespace {

constexpr uint8_t kLogged = 0xFF;

struct FaultTexts {
    const char* arisen;  // takes the slave, the detail register and STATUS_WORD
    const char* gone;    // takes the slave
    int goneLevel = DiagWarning;
};

// In the order of PsuFault.
constexpr FaultTexts kFaultTexts[PsuFaultCount] = {
    {"PMBus (%02x):IOUT OC fault/POUT OP fault,Reg 0x7b Val=%02x,StatusWord=%04x",
     "PMBus (%02x):IOUT OC fault/POUT OP fault disapper"},
    {"PMBus (%02x):IOUT OC warning/POUT OP warning,Reg 0x7b Val=%02x,StatusWord=%04x",
     "PMBus (%02x):IOUT OC warning/POUT OP warning disapper"},
    {"PMBus (%02x):VIN UV fault/Unit Off for LV,Reg 0x7c Val=%02x,StatusWord=%04x",
     "PMBus (%02x):VIN UV fault/Unit Off for LV disapper"},
    {"PMBus (%02x):VIN UV warning/IIN OC warning/PIN OP warning,Reg 0x7c Val=%02x,StatusWord=%04x",
     "PMBus (%02x):VIN UV warning/IIN OC warning/PIN OP warning disapper"},
    {"PMBus (%02x):OT fault,Reg 0x7d Val=%02x,StatusWord=%04x", "PMBus (%02x):OT fault disapper"},
    {"PMBus (%02x):OT warning,Reg 0x7d Val=%02x,StatusWord=%04x",
     "PMBus (%02x):OT warning disapper"},
    {"PMBus (%02x):STATUS_FANS_1_2 fault,Reg 0x81 Val=%02x,StatusWord=%04x",
     "PMBus (%02x):STATUS_FANS_1_2 fault disapper"},
    {"PMBus (%02x):STATUS_FANS_1_2 warning,Reg 0x81 Val=%02x,StatusWord=%04x",
     "PMBus (%02x):STATUS_FANS_1_2 warning disapper"},
    // The library never reads STATUS_FANS_3_4; it only takes these two flags back.
    {nullptr, "PMBus (%02x):STATUS_FANS_3_4 fault disapper"},
    {nullptr, "PMBus (%02x):STATUS_FANS_3_4 warning disapper"},
    {"PMBus (0x%02x):VOUT OV fault, Reg 0x7a Val=%02x,StatusWord=%04x",
     "PMBus (0x%02x):VOUT OV fault disapper", DiagInfo},
    {"PMBus (0x%02x):VOUT OV warn, Reg 0x7a Val=%02x,StatusWord=%04x",
     "PMBus (0x%02x):VOUT OV warn disapper", DiagInfo},
    {"PMBus (0x%02x):VOUT UV fault, Reg 0x7a Val=%02x,StatusWord=%04x",
     "PMBus (0x%02x):VOUT UV fault disapper", DiagInfo},
    {"PMBus (0x%02x):VOUT UV warn, Reg 0x7a Val=%02x,StatusWord=%04x",
     "PMBus (0x%02x):VOUT UV warn disapper", DiagInfo},
};

constexpr Condition kTemperatureConditions[] = {
    {PsuTemperatureFault, 0x80, kFailure},
    {PsuTemperatureWarning, 0x40, kPredictiveFailure},
};

}  // namespace

constexpr StatusGroup kTemperatureGroup{kTemperatureSummary, pmbus::kStatusTemperature,
                                        kTemperatureConditions};

bool isSupportedRevision(uint8_t revision) {
    // Each nibble is one half of the standard, at revision 1.1 or 1.2.
    constexpr uint8_t kSupported[] = {0x11, 0x12, 0x21, 0x22};
    return contains(kSupported, revision);
}

StatusWalk::StatusWalk(Hal& request, PsuFaultInfo& faults, uint8_t revision, uint16_t statusWord)
    : request_(request), faults_(faults), statusWord_(statusWord) {
    if (!isSupportedRevision(revision)) set(kConfigurationError);
}

std::optional<uint8_t> StatusWalk::visit(const StatusGroup& group) {
    if ((statusWord_ & group.summaryBits) == 0) {
        for (const Condition& condition : group.conditions) noteGone(condition.fault);
        return 0;
    }

    const PecRead detail = readByteWithPec(request_, group.command);
    if (!detail) return std::nullopt;
    for (const Condition& condition : group.conditions) {
        if ((detail.byte() & condition.detailBits) != 0) {
            set(condition.readingBits);
            noteArisen(condition.fault, detail.byte());
        } else if (group.endsWithItsDetailBits) {
            noteGone(condition.fault);
        }
    }
    return detail.byte();
}

void StatusWalk::noteArisen(PsuFault fault, uint8_t detail) {
    if (faults_.aucLogged[fault] != 0) return;
    SIVO_LOG(DiagWarning, kFaultTexts[fault].arisen, request_.ucSlaveAddr, detail, statusWord_);
    faults_.aucLogged[fault] = kLogged;
}

void StatusWalk::noteGone(PsuFault fault) {
    if (faults_.aucLogged[fault] == 0) return;
    faults_.aucLogged[fault] = 0;
    SIVO_LOG(kFaultTexts[fault].goneLevel, kFaultTexts[fault].gone, request_.ucSlaveAddr);
}

}  // namespace sivo::supply
