// The IPMI LAN configuration parameters of the three LAN channels: a load and a save for each.
//
// `path` names the channel's INI file, which must exist; it may be empty. `record` is the
// channel's LanConfigRecord. A load writes all of it, giving every absent key its default and
// cutting a value to its field's width. A save keeps the file's other keys. No value is checked.
//
// Each gives 0, or -1 if an argument is NULL or the file cannot be loaded or written. A failed
// load leaves the record untouched. Saves of one channel must not overlap.
#pragma once

#include <stdint.h>

#include "config/core/credentials.h"
#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum {
    LanConfigSize = 2336,
    LanDestCount = 15,  // whatever NumDest holds
    LanIPv6AddrCount = 16,
    LanDynamicRouterCount = 16,  // whatever IPv6_RA_Dynamic_InfoSetNum holds
    LanTimingSetCount = 5
};

// A 16-bit number, low byte first. Made of bytes alone, the record has no padding.
typedef uint8_t LanU16[2];

typedef struct {
    uint8_t SetSelect;
    uint8_t DestType;
    uint8_t AlertAckTimeout;
    uint8_t Retries;
} LanDestTypeEntry;

typedef struct {
    uint8_t SetSelect;
    uint8_t AddrFormat;
    uint8_t GateWayUse;
    uint8_t IPAddr[4];
    uint8_t MACAddr[6];
} LanDestAddrEntry;

typedef struct {
    uint8_t SetSelect;
    uint8_t AddrFormat;
    uint8_t GateWayUse;
    uint8_t IPAddr[16];
    uint8_t MACAddr[6];
} LanDestv6AddrEntry;

typedef struct {
    uint8_t AddressFormat;  // 0x00 no tag, 0x10 an 802.1q tag
    LanU16 VLANTag;
} LanVlanDestTagEntry;

typedef struct {
    uint8_t SetSelector;
    uint8_t IPv6_AddrSrcType;
    uint8_t IPv6_Address[16];
    uint8_t IPv6_PrefixLength;
    uint8_t IPv6_AddrStatus;
} LanIPv6AddrEntry;

// Each field bears the name of its key.
typedef struct {
    // Authentication types: bit 0 none, 1 MD2, 2 MD5, 4 straight password, 5 OEM.
    uint8_t AuthTypeSupport;
    uint8_t AuthTypeCallBack;
    uint8_t AuthTypeUser;
    uint8_t AuthTypeOperator;
    uint8_t AuthTypeAdmin;
    uint8_t AuthTypeOem;

    // IPv4. Addresses are in the order in which they are written.
    uint8_t IPAddr[4];
    uint8_t IPAddrSrc;  // 1 static, 2 DHCP
    uint8_t MACAddr[6];
    uint8_t SubNetMask[4];
    uint8_t TimeToLive;
    uint8_t IpHeaderFlags;
    uint8_t TypeOfService;
    LanU16 PrimaryRMCPPort;
    LanU16 SecondaryPort;
    uint8_t BMCGeneratedARPControl;
    uint8_t GratitousARPInterval;  // in steps of 500 ms
    uint8_t DefaultGatewayIPAddr[4];
    uint8_t DefaultGatewayMACAddr[6];
    uint8_t BackupGatewayIPAddr[4];
    uint8_t BackupGatewayMACAddr[6];

    // Alerts.
    char CommunityStr[CommunityStrWidth];  // has no NUL when it is full
    uint8_t NumDest;
    LanDestTypeEntry DestType[LanDestCount];
    LanDestAddrEntry DestAddr[LanDestCount];
    LanDestv6AddrEntry Destv6Addr[LanDestCount];

    // VLAN and access.
    LanU16 VLANID;  // the id in bits 0 to 11, enabled by bit 15
    uint8_t VLANPriority;
    uint8_t CipherSuitePrivLevels[10];
    LanVlanDestTagEntry VLANDestTags[LanDestCount];
    uint8_t GenEvent;
    uint8_t ThreshNum;       // bad passwords in a row that lock a user out; 0 for no lockout
    LanU16 ResetInterval;    // in tens of seconds
    LanU16 LockoutInterval;  // in tens of seconds

    // IPv6 addresses.
    uint8_t IPv6_Enable;
    uint8_t IPv6_IPAddrSrc;
    uint8_t IPv6_IPAddr[LanIPv6AddrCount][16];
    uint8_t IPv6_PrefixLen[LanIPv6AddrCount];
    uint8_t IPv6_GatewayIPAddr[16];
    uint8_t IPv4_Enable;
    uint8_t TrafficClass;
    uint8_t HopLimit;
    uint8_t FlowLabel;  // one byte, where the IPMI parameter has three
    uint8_t IPv6IPv4Support;
    uint8_t IPv6IPv4AddrEnable;  // 0 IPv4 only, 1 IPv6 only, 2 both
    LanIPv6AddrEntry IPv6Addrs[LanIPv6AddrCount];
    uint8_t MaxStaticIPv6Addr;
    uint8_t MaxDynamicIPv6Addr;
    uint8_t SLAAC_DHCPv6Addressing;

    // IPv6 timing.
    uint8_t IPv6_DHCPv6TimingConfSupport;
    uint8_t DHCPv6TimingConf[LanTimingSetCount][32];
    uint8_t IPv6_SLAACTimingConfSupport;
    uint8_t SLAACTimingConf[LanTimingSetCount][16];

    // IPv6 routers.
    uint8_t IPv6_RA_Conf_Cntl_Enable;  // bit 0 static routers, bit 1 advertised ones
    uint8_t IPv6_Router1_IPAddr[16];
    uint8_t IPv6_Router1_MACAddr[6];
    uint8_t IPv6_Router1_PrefixLen;
    uint8_t IPv6_Router1_PrefixValue[16];
    uint8_t IPv6_Router2_IPAddr[16];
    uint8_t IPv6_Router2_MACAddr[6];
    uint8_t IPv6_Router2_PrefixLen;
    uint8_t IPv6_Router2_PrefixValue[16];
    uint8_t IPv6_RA_Dynamic_InfoSetNum;
    uint8_t IPv6_RA_Dynamic_InfoIPAddr[LanDynamicRouterCount][16];
    uint8_t IPv6_RA_Dynamic_InfoMACAddr[LanDynamicRouterCount][6];
    uint8_t IPv6_RA_Dynamic_InfoPrefixLen[LanDynamicRouterCount];
    uint8_t IPv6_RA_Dynamic_InfoPrefixValue[LanDynamicRouterCount][16];
    uint8_t IPv6_RA_Dynamic_RecvHopLimit;

    // The link.
    uint8_t AutoNegotiationEnable;
    LanU16 Speed;
    uint8_t Duplex;
    LanU16 MTU_size;

    uint8_t DynamicDUIDStorageLen;
} LanConfigRecord;

// The customer and the board choose the defaults of the VLAN id and of the address families.
int LANConfig1_LoadFile(const char* path, void* record);
int LANConfig1_SaveFile(const char* path, const void* record);

// The customer and the product choose the defaults of the IPv4 addresses and of IPv6.
int LANConfig2_LoadFile(const char* path, void* record);
int LANConfig2_SaveFile(const char* path, const void* record);

// The same defaults on every board.
int LANConfig3_LoadFile(const char* path, void* record);
int LANConfig3_SaveFile(const char* path, const void* record);

SIVO_END_DECLS
