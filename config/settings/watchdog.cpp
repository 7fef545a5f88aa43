#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

void describeWatchdog(Record& r) {
    r.section("WatchdogCfg");
    r.u8("TmrUse", 0x80);
    r.u8("TmrActions");
    r.u8("PreTimeOutInterval");
    r.u8("ExpirationFlag");
    r.u16("InitCountDown");
}

}  // namespace

SIVO_RECORD_PAIR(WDTConfig_LoadFile, WDTConfig_SaveFile, describeWatchdog)
