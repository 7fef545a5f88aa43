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
