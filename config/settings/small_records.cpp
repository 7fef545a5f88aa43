// The records that are a short list of fields with fixed defaults.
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

// Each length is a setting of its own: nothing ties it to its text.
void describeSystemInfo(Record& r) {
    r.section("SystemInfoConfigs");
    r.subsection("SysFWVersion");
    r.u8("TypeOfEncoding");
    r.u8("StringLength", 10);
    r.text("SysFWVersionName", 254, "Version1.0");

    r.subsection("SysName");
    r.u8("TypeOfEncoding_Sys_Name");
    r.u8("StringLength_Sys_Name", 9);
    r.text("SystemName", 254, "Velmarion");

    r.subsection("PrimaryOSName");
    r.u8("TypeOfEncoding_PrimaryOSName");
    r.u8("StringLength_PrimaryOSName", 13);
    r.text("PrimaryOperatingSystemName", 254, "SUSEServer1.0");
}

void describeBridgeManagement(Record& r) {
    r.section("BridgeManagementConfiguration");
    r.u8AsSigned("State", 1);
    r.u16("ICMBAddr", 0x10);
    r.u16("ICMBProxyAddr", 0x10);
    r.u8("IPMBProxyAddr", 0x20);
    r.u8("ProxyLUN", 1);

    r.subsection("ICMBStats0");
    r.u16("RuntCmd");
    r.u16("BadCmd");
    r.u16("SpuriousResp");

    r.subsection("ICMBStats1");
    r.u16("Sent");
    r.u16("Received");
    r.u16("OtherAddr");
    r.u16("RuntPkt");
    r.u16("BadChecksum");
    r.u16("UnkType");
    r.u16("NotStart");
    r.u16("Restart");
    r.u16("ArbWins");
    r.u16("ArbLosses");
}

void describeGeneric(Record& r) {
    r.section("GenericConfig");
    r.u8("CurrentNoUser");
    r.u32("POHCounterReading");
    r.u16("SELTimeUTCOffset");  // a negative offset is saved as its two's complement
    r.u32("SDREraseTime");
    r.text("TimeZone", 64, "GMT+8");
}

void describeTriggers(Record& r, const char* section) {
    r.section(section);
    r.u8("CriticalFlag");
    r.u8("NONCriticalFlag");
    r.u8("NONRecoverableFlag");
    r.u8("FanTroubled");
    r.u8("WDTTimeExpire");
    r.u8("SysDConFlag");
    r.u8("SysDCoffFlag");
    r.u8("SysResetFlag");
    r.u8("LPCResetFlag");
    r.u8("SpecDateTime");
    r.u32("Time");
}

void describeTriggerEvents(Record& r) {
    describeTriggers(r, "TriggerEventConfiguration");
    r.u8("PreLPCRcdFlag");
    r.u8("PreBSODRcdFlag");
}

void describeSolTriggerEvents(Record& r) { describeTriggers(r, "SOLTriggerEventConfiguration"); }

void describeLoginAudit(Record& r) {
    r.section("LoginAuditConfiguration");
    r.u8("WebEventMask");
    r.u8("IPMIEventMask");
    r.u8("TelnetEventMask");
    r.u8("SSHEventMask");
    r.u8("KVMEventMask");
}

void describeSelMode(Record& r) {
    r.section("ORVCfg");
    r.u8("CircularSEL", 1);
    r.u8("CircularSELFlag");
}

void describeVersion(Record& r) {
    r.section("VersionCfg");
    r.u32("Version", 19);
}

void describeSsi(Record& r) {
    r.section("SSICfg");
    r.u32("CurrentState");
    r.u32("CurrentConditions", 2);
    r.u8("CurrentPowerLevel");
    r.bytes("CMMIPAddr", 4);
}

void describeDualImage(Record& r) {
    r.section("DualImageCfg");
    r.u8("FwUploadSelector");
}

void describeMisc(Record& r) {
    r.section("MISCCfg");
    r.text("SyslogHostname", 64, "0.0.0.0");
    r.u16("SyslogPort");
    r.u8("SyslogEnable");
    r.u16("SnmpPort");
    r.text("TimeZone", 64, "America/New_York");
}

}  // namespace

SIVO_RECORD_PAIR(WDTConfig_LoadFile, WDTConfig_SaveFile, describeWatchdog)
SIVO_RECORD_PAIR(SystemInfo_LoadFile, SystemInfo_SaveFile, describeSystemInfo)
SIVO_RECORD_PAIR(BridgeMgmtSHM_LoadFile, BridgeMgmtSHM_SaveFile, describeBridgeManagement)
SIVO_RECORD_PAIR(Generic_LoadFile, Generic_SaveFile, describeGeneric)
SIVO_RECORD_PAIR(TriggerEvtConfigTable_LoadFile, TriggerEvtConfigTable_SaveFile,
                 describeTriggerEvents)
SIVO_RECORD_PAIR(SOLTriggerEvtConfigTable_LoadFile, SOLTriggerEvtConfigTable_SaveFile,
                 describeSolTriggerEvents)
SIVO_RECORD_PAIR(LoginAuditConfig_LoadFile, LoginAuditConfig_SaveFile, describeLoginAudit)
SIVO_RECORD_PAIR(ORVConfig_LoadFile, ORVConfig_SaveFile, describeSelMode)
SIVO_RECORD_PAIR(VersionConfig_LoadFile, VersionConfig_SaveFile, describeVersion)
SIVO_RECORD_PAIR(SSIConfig_LoadFile, SSIConfig_SaveFile, describeSsi)
SIVO_RECORD_PAIR(DualImageCfg_LoadFile, DualImageCfg_SaveFile, describeDualImage)
SIVO_RECORD_PAIR(MiscConfig_LoadFile, MiscConfig_SaveFile, describeMisc)
