#include "examples/record_kinds.hpp"

#include "config/lan/lan.h"
#include "config/settings/settings.h"
#include "config/users/users.h"

namespace example {
namespace {

constexpr RecordKind::Setting kCallback{"UserCallbackCapabilities", ChannelHeaderSize + 6, 3};

// clang-format off
constexpr RecordKind kRecordKinds[] = {
    // General settings
    {"watchdog", WDTConfig_LoadFile, WDTConfig_SaveFile, WDTConfigSize, {"TmrActions", 1, 3}},
    {"dcmi", Dcmicfg_LoadFile, Dcmicfg_SaveFile, DcmicfgSize, {"ActivePowerLimit", 4, 1}},
    {"system-info", SystemInfo_LoadFile, SystemInfo_SaveFile, SystemInfoSize,
     {"StringLength_Sys_Name", 257, 3}},
    {"bridge", BridgeMgmtSHM_LoadFile, BridgeMgmtSHM_SaveFile, BridgeMgmtSHMSize,
     {"ProxyLUN", 6, 2}},
    {"generic", Generic_LoadFile, Generic_SaveFile, GenericSize, {"CurrentNoUser", 0, 2}},
    {"trigger-events", TriggerEvtConfigTable_LoadFile, TriggerEvtConfigTable_SaveFile,
     TriggerEvtConfigTableSize, {"PreBSODRcdFlag", 15, 1}},
    {"sol-trigger-events", SOLTriggerEvtConfigTable_LoadFile, SOLTriggerEvtConfigTable_SaveFile,
     SOLTriggerEvtConfigTableSize, {"WDTTimeExpire", 4, 1}},
    {"login-audit", LoginAuditConfig_LoadFile, LoginAuditConfig_SaveFile, LoginAuditConfigSize,
     {"SSHEventMask", 3, 7}},
    {"sel-mode", ORVConfig_LoadFile, ORVConfig_SaveFile, ORVConfigSize, {"CircularSEL", 0, 0}},
    {"version", VersionConfig_LoadFile, VersionConfig_SaveFile, VersionConfigSize,
     {"Version", 0, 20}},
    {"ssi", SSIConfig_LoadFile, SSIConfig_SaveFile, SSIConfigSize, {"CurrentPowerLevel", 8, 2}},
    {"pef-progress", PEFRecordDetailsConfig_LoadFile, PEFRecordDetailsConfig_SaveFile,
     PEFRecordDetailsConfigSize, {"LastActionDone", 10, 1}},
    {"dual-image", DualImageCfg_LoadFile, DualImageCfg_SaveFile, DualImageCfgSize,
     {"FwUploadSelector", 0, 2}},
    {"misc", MiscConfig_LoadFile, MiscConfig_SaveFile, MiscConfigSize, {"SyslogEnable", 66, 1}},
    {"pef", PEFConfig_LoadFile, PEFConfig_SaveFile, PEFConfigSize, {"PEFStartupDly", 2, 60}},
    {"chassis", ChassisConfig_LoadFile, ChassisConfig_SaveFile, ChassisConfigSize,
     {"PowerRestorePolicy", 1, 2}},
    {"serial-modem", SMConfig_LoadFile, SMConfig_SaveFile, SMConfigSize, {"ThreshNum", 762, 3}},
    {"rmcp-plus1", RMCPlus1_LoadFile, RMCPlus1_SaveFile, RMCPPlusConfigurationSize,
     {"LockKey/0", 0, 1}},
    {"rmcp-plus2", RMCPlus2_LoadFile, RMCPlus2_SaveFile, RMCPPlusConfigurationSize,
     {"LockKey/0", 0, 1}},
    {"rmcp-plus3", RMCPlus3_LoadFile, RMCPlus3_SaveFile, RMCPPlusConfigurationSize,
     {"LockKey/0", 0, 1}},
    {"sol1", SOL1Config_LoadFile, SOL1Config_SaveFile, SOLConfigurationSize,
     {"SOLRetryCount", 4, 4}},
    {"sol2", SOL2Config_LoadFile, SOL2Config_SaveFile, SOLConfigurationSize,
     {"SOLRetryCount", 4, 5}},
    {"sol3", SOL3Config_LoadFile, SOL3Config_SaveFile, SOLConfigurationSize,
     {"SOLRetryCount", 4, 6}},
    {"opma", OPMAConfig_LoadFile, OPMAConfig_SaveFile, OPMAConfigurationSize,
     {"SysLocalAccessLockout", 1057, 1}},
    {"smtp1", SMTPConfig1_LoadFile, SMTPConfig1_SaveFile, SMTPLANConfigurationSize,
     {"EnableDisableSmtpAuth", 1, 1}},
    {"smtp2", SMTPConfig2_LoadFile, SMTPConfig2_SaveFile, SMTPLANConfigurationSize,
     {"EnableDisableSmtpAuth", 1, 1}},
    {"smtp3", SMTPConfig3_LoadFile, SMTPConfig3_SaveFile, SMTPLANConfigurationSize,
     {"EnableDisableSmtpAuth", 1, 1}},
    {"bond", BondConfig_LoadFile, BondConfig_SaveFile, BondConfigSize, {"Enable", 0, 1}},
    {"firewall", FFCmdConfigTable_LoadFile, FFCmdConfigTable_SaveFile,
     FFCmdConfigTablePosition + FFCmdConfigTableSize,
     {"entry 0 NetFn", FFCmdConfigTablePosition, 0x06}},
    {"interfaces", LANIfcConfig_LoadFile, LANIfcConfig_SaveFile,
     LanIfcConfigPosition + LanIfcConfigSize, {"eth0 Enabled", LanIfcConfigPosition + 17, 1}},

    // Users, passwords and channel access
    {"users", UserInfo_LoadFile, UserInfo_SaveFile, RoleNamesEnd,
     {"UserInfo/1 MaxSession", UserSlotsPosition + UserSlotSize + 107, 4}},
    {"passwords", EncUserPswd_LoadFile, EncUserPswd_SaveFile, EncPswdTableEnd,
     {"EncryptedHexPswd", EncPswdTablePosition + 25, '0'}},
    {"channel-lan1", LAN1ChannelInfo_LoadFile, LAN1ChannelInfo_SaveFile,
     LANChannelInfoSize, kCallback},
    {"channel-lan2", LAN2ChannelInfo_LoadFile, LAN2ChannelInfo_SaveFile,
     LANChannelInfoSize, kCallback},
    {"channel-lan3", LAN3ChannelInfo_LoadFile, LAN3ChannelInfo_SaveFile,
     LANChannelInfoSize, kCallback},
    {"channel-serial", SerialChannelInfo_LoadFile, SerialChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-ipmb", IPMBChannelInfo_LoadFile, IPMBChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-smlink", SMLINKChannelInfo_LoadFile, SMLINKChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-third-ipmb", ThirdIPMBChannelInfo_LoadFile, ThirdIPMBChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-smbus", SMBusChannelInfo_LoadFile, SMBusChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-icmb", ICMBChannelInfo_LoadFile, ICMBChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-smm", SMMChannelInfo_LoadFile, SMMChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},
    {"channel-system", SysifcChannelInfo_LoadFile, SysifcChannelInfo_SaveFile,
     ChannelInfoSize, kCallback},

    // LAN channels
    {"lan1", LANConfig1_LoadFile, LANConfig1_SaveFile, LanConfigSize,
     {"IPAddr/3", offsetof(LanConfigRecord, IPAddr[3]), 42}},
    {"lan2", LANConfig2_LoadFile, LANConfig2_SaveFile, LanConfigSize,
     {"ThreshNum", offsetof(LanConfigRecord, ThreshNum), 5}},
    {"lan3", LANConfig3_LoadFile, LANConfig3_SaveFile, LanConfigSize,
     {"IPv6_Enable", offsetof(LanConfigRecord, IPv6_Enable), 1}},
};
// clang-format on

}  // namespace

std::span<const RecordKind> recordKinds() { return kRecordKinds; }

}  // namespace example
