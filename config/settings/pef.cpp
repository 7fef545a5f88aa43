// Platform event filtering: its parameters, and how far it has got.
#include <iterator>

#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

constexpr size_t kEventFilters = 40;
constexpr size_t kAlertPolicies = 60;
constexpr size_t kAlertStrings = 40;
constexpr size_t kPolicyNumbers = 15;  // 1 to 15

constexpr uint8_t kAny = 0xFF;
constexpr uint16_t kNoRecordId = 0xFFFF;

// The fields of a filter that have defaults.
struct EventFilter {
    uint8_t config = 0;
    uint8_t action = 0;
    uint8_t policy = 0;
    uint8_t severity = 0;
    uint8_t generator[2] = {};
    uint8_t sensorType = 0;
    uint8_t sensor = 0;
    uint8_t trigger = 0;
    uint16_t offsetMask = 0;
};

// Enabled: alert and power off when a temperature passes its upper non-recoverable threshold.
constexpr EventFilter overheating(uint8_t sensor) {
    return {.config = 0x80,
            .action = 3,
            .policy = 1,
            .severity = 0x20,
            .generator = {0x20, 0},
            .sensorType = 1,
            .sensor = sensor,
            .trigger = kAny,
            .offsetMask = 0x0800};
}

// Disabled, but ready to match every event.
constexpr EventFilter anyEvent(uint8_t policy) {
    return {.action = 0x11,
            .policy = policy,
            .generator = {kAny, kAny},
            .sensorType = kAny,
            .sensor = kAny,
            .trigger = kAny,
            .offsetMask = 0xFFFF};
}

constexpr EventFilter kFirstFilters[] = {
    overheating(0x00), overheating(0x01), overheating(0x15), overheating(0x13), overheating(0x14),
    overheating(0x16), anyEvent(7),       anyEvent(8),       anyEvent(9),       anyEvent(10),
    anyEvent(11),      anyEvent(12),      anyEvent(13),      anyEvent(14),      anyEvent(15),
};

void describeEventFilter(Record& r, size_t index) {
    const EventFilter filter =
        index < std::size(kFirstFilters) ? kFirstFilters[index] : EventFilter{};
    r.subsection("EvtFilterTblEntry", index);
    r.u8("FilterConfig", filter.config);
    r.u8("EvtFilterAction", filter.action);
    r.u8("AlertPolicyNum", filter.policy);
    r.u8("EventSeverity", filter.severity);
    r.u8("GenIDByte1", filter.generator[0]);
    r.u8("GenIDByte2", filter.generator[1]);
    r.u8("SensorType", filter.sensorType);
    r.u8("SensorNum", filter.sensor);
    r.u8("EventTrigger", filter.trigger);
    r.u16("EventData1OffsetMask", filter.offsetMask);
    r.u8("EventData1ANDMask");
    r.u8("EventData1Cmp1");
    r.u8("EventData1Cmp2");
    r.u8("EventData2ANDMask");
    r.u8("EventData2Cmp1");
    r.u8("EventData2Cmp2");
    r.u8("EventData3ANDMask");
    r.u8("EventData3Cmp1");
    r.u8("EventData3Cmp2");
}

void describeAlertPolicy(Record& r, size_t index) {
    const auto policy = static_cast<uint32_t>(index % kPolicyNumbers + 1);
    r.subsection("AlertPolicyTblEntry", index);
    r.u8("AlertNum", policy << 4);
    r.u8("ChannelDestSel", 0x10);
    r.u8("AlertStingkey");  // stored files spell it so
}

void describeAlertString(Record& r, size_t index) {
    r.subsection("AlertStringEntry", index);
    r.u8("EventFilterSel");
    r.u8("AlertStringSet");
    r.texts("AlertString", 3, 16);
}

void describePef(Record& r) {
    r.section("PEFConfigurationInformation");
    r.u8("PEFControl", 3);
    r.u8("PEFActionGblControl", 0x1F);
    r.u8("PEFStartupDly");
    r.u8("PEFAlertStartupDly");
    for (size_t i = 0; i < kEventFilters; ++i) describeEventFilter(r, i);
    for (size_t i = 0; i < kAlertPolicies; ++i) describeAlertPolicy(r, i);

    r.mainSection();
    r.bytes("SystemGUID", 17);
    for (size_t i = 0; i < kAlertStrings; ++i) describeAlertString(r, i);

    r.mainSection();
    r.bytes("OEMParams", 32);
    r.u8("NumAlertPolicyEntries", 4);  // all entries are moved, whatever this says
}

void describeRecordDetails(Record& r) {
    r.section("PEFRecordDetailsConfigurationInformation");
    r.u16("LastBMCProcessedEventID", kNoRecordId);
    r.u16("LastSWProcessedEventID", kNoRecordId);
    r.u16("LastSELRecordID", kNoRecordId);
    r.u32("LastProcessedTimestamp");
    r.u8("LastActionDone");
}

}  // namespace

SIVO_RECORD_PAIR(PEFConfig_LoadFile, PEFConfig_SaveFile, describePef)
SIVO_RECORD_PAIR(PEFRecordDetailsConfig_LoadFile, PEFRecordDetailsConfig_SaveFile,
                 describeRecordDetails)
