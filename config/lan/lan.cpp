#include "config/lan/lan.h"

#include <cstddef>

#include "config/core/credentials.h"
#include "config/core/file.hpp"
#include "config/lan/defaults.hpp"

namespace sivo::config::lan {
namespace {

static_assert(sizeof(LanConfigRecord) == LanConfigSize);

constexpr char kChannel1Section[] = "LANConfgParams";
constexpr char kChannel2Section[] = "LAN2ConfigParams";
constexpr char kChannel3Section[] = "LAN3ConfigParams";

constexpr size_t kIpv4Size = 4;
constexpr size_t kIpv6Size = 16;
constexpr size_t kMacSize = 6;

// Each group of keys starts in the main section and returns to it.

void describeAuthentication(Record& r, uint8_t authTypes) {
    r.u8("AuthTypeSupport", authTypes);
    r.subsection("AuthTypeEnables");
    r.u8("AuthTypeCallBack", authTypes);
    r.u8("AuthTypeUser", authTypes);
    r.u8("AuthTypeOperator", authTypes);
    r.u8("AuthTypeAdmin", authTypes);
    r.u8("AuthTypeOem", authTypes);
    r.mainSection();
}

void describeIpv4(Record& r, const Defaults& defaults) {
    constexpr uint8_t kDontFragment = 0x40;
    constexpr uint8_t kMinimiseDelay = 0x10;

    r.at(offsetof(LanConfigRecord, IPAddr));
    r.bytes("IPAddr", kIpv4Size, defaults.host.address);
    r.u8("IPAddrSrc", defaults.host.source);
    r.bytes("MACAddr", kMacSize);
    r.bytes("SubNetMask", kIpv4Size, defaults.subnetMask);
    r.subsection("Ipv4HdrParam");
    r.u8("TimeToLive", 64);
    r.u8("IpHeaderFlags", kDontFragment);
    r.u8("TypeOfService", kMinimiseDelay);
    r.mainSection();
    r.u16("PrimaryRMCPPort", 623);
    r.u16("SecondaryPort");
    r.u8("BMCGeneratedARPControl", 2);
    r.u8("GratitousARPInterval");
    r.bytes("DefaultGatewayIPAddr", kIpv4Size, defaults.gateway);
    r.bytes("DefaultGatewayMACAddr", kMacSize);
    r.bytes("BackupGatewayIPAddr", kIpv4Size);
    r.bytes("BackupGatewayMACAddr", kMacSize);
}

void describeAlertAddresses(Record& r, const char* table, size_t addressSize) {
    constexpr uint32_t kNumberedEntries = 4;
    for (uint32_t entry = 0; entry < LanDestCount; ++entry) {
        r.subsection(table, entry);
        r.u8("SetSelect", entry < kNumberedEntries ? entry + 1 : 0);
        r.u8("AddrFormat");
        r.u8("GateWayUse");
        r.bytes("IPAddr", addressSize);
        r.bytes("MACAddr", kMacSize);
    }
    r.mainSection();
}

void describeAlerts(Record& r) {
    r.text("CommunityStr", CommunityStrWidth,
           FieldText(g_szDefaultCommunityStr, CommunityStrWidth));
    r.u8("NumDest", LanDestCount);
    for (size_t entry = 0; entry < LanDestCount; ++entry) {
        r.subsection("DestType", entry);
        r.u8("SetSelect");
        r.u8("DestType");
        r.u8("AlertAckTimeout");
        r.u8("Retries");
    }
    describeAlertAddresses(r, "DestAddr", kIpv4Size);
    describeAlertAddresses(r, "Destv6Addr", kIpv6Size);
}

void describeVlanId(Record& r, uint16_t vlanId) {
    r.at(offsetof(LanConfigRecord, VLANID));
    r.u16("VLANID", vlanId);
}

void describeVlanAndAccess(Record& r) {
    r.at(offsetof(LanConfigRecord, VLANPriority));
    r.u8("VLANPriority");
    r.bytes("CipherSuitePrivLevels", 10,
            {0x00, 0x41, 0x44, 0x00, 0x44, 0x04, 0x40, 0x04, 0x40, 0x44});
    for (size_t entry = 0; entry < LanDestCount; ++entry) {
        r.subsection("VLANDestTags", entry);
        r.u8("AddressFormat");
        r.u16("VLANTag");
    }
    r.subsection("BadPasswd");
    r.u8("GenEvent");
    r.u8("ThreshNum");
    r.u16("ResetInterval");
    r.u16("LockoutInterval");
    r.mainSection();
}

void describeIpv6Addresses(Record& r, const Families& families) {
    r.u8("IPv6_Enable", families.ipv6Enable);
    r.u8("IPv6_IPAddrSrc", kSourceDhcp);
    r.byteRows("IPv6_IPAddr", LanIPv6AddrCount, kIpv6Size);
    r.bytes("IPv6_PrefixLen", LanIPv6AddrCount);
    r.bytes("IPv6_GatewayIPAddr", kIpv6Size);
    r.u8("IPv4_Enable", families.ipv4Enable);
}

void describeRouters(Record& r) {
    r.at(offsetof(LanConfigRecord, IPv6_RA_Conf_Cntl_Enable));
    r.u8("IPv6_RA_Conf_Cntl_Enable", 2);
    r.bytes("IPv6_Router1_IPAddr", kIpv6Size);
    r.bytes("IPv6_Router1_MACAddr", kMacSize);
    r.u8("IPv6_Router1_PrefixLen");
    r.bytes("IPv6_Router1_PrefixValue", kIpv6Size);
    r.bytes("IPv6_Router2_IPAddr", kIpv6Size);
    r.bytes("IPv6_Router2_MACAddr", kMacSize);
    r.u8("IPv6_Router2_PrefixLen");
    r.bytes("IPv6_Router2_PrefixValue", kIpv6Size);
    r.u8("IPv6_RA_Dynamic_InfoSetNum", 4);
    r.byteRows("IPv6_RA_Dynamic_InfoIPAddr", LanDynamicRouterCount, kIpv6Size);
    r.byteRows("IPv6_RA_Dynamic_InfoMACAddr", LanDynamicRouterCount, kMacSize);
    r.bytes("IPv6_RA_Dynamic_InfoPrefixLen", LanDynamicRouterCount);
    r.byteRows("IPv6_RA_Dynamic_InfoPrefixValue", LanDynamicRouterCount, kIpv6Size);
    r.u8("IPv6_RA_Dynamic_RecvHopLimit");
}

void describeLink(Record& r) {
    r.u8("AutoNegotiationEnable", 1);
    r.u16("Speed", 100);
    r.u8("Duplex", 1);
    r.u16("MTU_size", 1500);
}

void describeIpv6Parameters(Record& r, Addressing addressing) {
    r.at(offsetof(LanConfigRecord, IPv6IPv4Support));
    r.u8("IPv6IPv4Support", 7);
    r.u8("IPv6IPv4AddrEnable", addressing);
    for (size_t entry = 0; entry < LanIPv6AddrCount; ++entry) {
        r.subsection("IPv6Addrs", entry);
        r.u8("SetSelector");
        r.u8("IPv6_AddrSrcType", entry == 0 ? 2 : 0);
        r.bytes("IPv6_Address", kIpv6Size);
        r.u8("IPv6_PrefixLength");
        r.u8("IPv6_AddrStatus");
    }
    r.mainSection();

    r.at(offsetof(LanConfigRecord, TrafficClass));
    r.u8("TrafficClass");
    r.u8("HopLimit", 64);
    r.u8("FlowLabel");

    r.at(offsetof(LanConfigRecord, DynamicDUIDStorageLen));
    r.u8("DynamicDUIDStorageLen", 10);

    r.at(offsetof(LanConfigRecord, MaxStaticIPv6Addr));
    r.subsection("IPv6Status");
    r.u8("MaxStaticIPv6Addr", LanIPv6AddrCount);
    r.u8("MaxDynamicIPv6Addr", 1);
    r.u8("SLAAC_DHCPv6Addressing", 3);
    r.mainSection();
}

void describeIpv6Timing(Record& r) {
    r.u8("IPv6_DHCPv6TimingConfSupport", 2);
    for (size_t set = 0; set < LanTimingSetCount; ++set) {
        r.bytes(Name("DHCPv6TimingConf").index(set), 32,
                {2, 2, 4, 2, 60, 10, 2, 2, 4, 5, 5, 60, 5, 60, 2, 2, 4, 2, 5, 2, 5, 32});
    }
    r.u8("IPv6_SLAACTimingConfSupport", 2);
    for (size_t set = 0; set < LanTimingSetCount; ++set) {
        r.bytes(Name("SLAACTimingConf").index(set), 16, {4, 8, 3, 1, 3, 3, 4, 3, 15, 4, 10});
    }
}

// From the routers on, the keys no longer follow the record's order. A save takes no defaults, so
// it asks the board nothing and has the same key order in all three channels.
void describeLan(Record& r, const char* section, Defaults defaults = {}) {
    r.section(section);
    describeAuthentication(r, defaults.authTypes);

    if (defaults.afterAuthentication) defaults.afterAuthentication(defaults);
    if (defaults.vlanIdFirst) describeVlanId(r, defaults.vlanId);
    describeIpv4(r, defaults);
    describeAlerts(r);
    if (!defaults.vlanIdFirst) describeVlanId(r, defaults.vlanId);
    describeVlanAndAccess(r);

    if (defaults.beforeIpv6) defaults.beforeIpv6(defaults);
    describeIpv6Addresses(r, defaults.families);
    describeRouters(r);
    describeLink(r);
    describeIpv6Parameters(r, defaults.families.addressing);
    describeIpv6Timing(r);
}

int loadChannel(const char* path, void* record, const char* section, Defaults (*defaultsOf)()) {
    return askThenLoad(path, record, defaultsOf, [section](Record& r, const Defaults& defaults) {
        describeLan(r, section, defaults);
    });
}

}  // namespace
}  // namespace sivo::config::lan

using namespace sivo::config::lan;

int LANConfig1_LoadFile(const char* path, void* record) {
    return loadChannel(path, record, kChannel1Section, channel1Defaults);
}

int LANConfig2_LoadFile(const char* path, void* record) {
    return loadChannel(path, record, kChannel2Section, channel2Defaults);
}

int LANConfig3_LoadFile(const char* path, void* record) {
    return loadChannel(path, record, kChannel3Section, channel3Defaults);
}

SIVO_RECORD_SAVE(LANConfig1_SaveFile, describeLan, kChannel1Section)
SIVO_RECORD_SAVE(LANConfig2_SaveFile, describeLan, kChannel2Section)
SIVO_RECORD_SAVE(LANConfig3_SaveFile, describeLan, kChannel3Section)
