// The command firewall table, inside the service's large configuration structure.
#include "config/core/file.hpp"
#include "config/settings/settings.h"

namespace {

using sivo::config::Record;

constexpr size_t kEntries = 255;

void describeFirewall(Record& r) {
    r.section("FWFirewallConfiguration");
    r.at(FFCmdConfigTablePosition);
    for (size_t i = 0; i < kEntries; ++i) {
        r.subsection("FFCmdConfigTbl", i);
        r.u8("NetFn", 0xFF);
        r.u8("Cmd", 0xFF);
        r.u8("Config");
    }
}

}  // namespace

SIVO_RECORD_PAIR(FFCmdConfigTable_LoadFile, FFCmdConfigTable_SaveFile, describeFirewall)
