// Serial over LAN on the three LAN channels.
#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

void describeSol(Record& r, const char* section) {
    r.section(section);
    r.u8("SOLEnable", 1);
    r.u8("SOLAuth", 2);
    r.u16("CharAccThresh", 0x600C);  // the send threshold above the accumulate interval
    r.u8("SOLRetryCount", 7);
    r.u8("SOLRetryInterval", 50);
    r.u8("NVBitRate", 10);
    r.u8("VBitRate", 8);
    r.u8("PayldChannel", 1);
    r.u16("PayldPortNum", 623);
}

}  // namespace

SIVO_RECORD_PAIR(SOL1Config_LoadFile, SOL1Config_SaveFile, describeSol, "SOL1Configuration")
SIVO_RECORD_PAIR(SOL2Config_LoadFile, SOL2Config_SaveFile, describeSol, "SOL2Configuration")
SIVO_RECORD_PAIR(SOL3Config_LoadFile, SOL3Config_SaveFile, describeSol, "SOL3Configuration")
