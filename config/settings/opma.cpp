// OPMA sensor reading offsets and system identifiers.
#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

constexpr size_t kSensorOffsets = 256;
constexpr size_t kSupportedSystems = 7;

void describeIdPair(Record& r) {
    r.u16("OemId");
    r.u16("ImplementationId");
}

void describeOpma(Record& r) {
    r.section("OPMAConfiguration");
    for (size_t i = 0; i < kSensorOffsets; ++i) {
        r.subsection("SensorOffsetInfo", i);
        r.u8("SensorLUN");
        r.u8("SensorNo");
        r.s8("Offset");
        r.skip(1);
    }

    r.mainSection();
    r.u8("SupportedSysCount");
    for (size_t i = 0; i < kSupportedSystems; ++i) {
        r.subsection("OPMA_IdPairs", i);
        describeIdPair(r);
    }

    r.subsection("SystemIdentifier");
    describeIdPair(r);

    r.mainSection();
    r.u8("SysLocalAccessLockout");
    r.u16("OPMASpecComplaince");  // stored files spell it so
}

}  // namespace

SIVO_RECORD_PAIR(OPMAConfig_LoadFile, OPMAConfig_SaveFile, describeOpma)
