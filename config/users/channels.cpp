// The channel-information record, and the eleven kinds of channel that have one.
#include "config/core/file.hpp"
#include "config/users/accounts.hpp"
#include "config/users/users.h"
#include "platform/board.h"
#include "platform/customer_ids.hpp"

namespace sivo::config {
namespace {

constexpr uint32_t kChannelMarker = 0x43484944;               // "CHID"
constexpr uint8_t kIpmiEnterpriseNumber[] = {0xF2, 0x1B, 0};  // 7154, low byte first

// IPMI's own numbers.
enum class Medium : uint8_t {
    kIpmb = 1,
    kIcmb = 2,
    kLan = 4,
    kSerial = 5,
    kSmbus = 9,
    kSystem = 12
};
enum class Protocol : uint8_t { kIpmb = 1, kIcmb = 2, kSmbus = 4, kKcs = 5 };
enum Sessions : uint8_t { kSessionless = 0, kSingleSession = 1, kMultiSession = 2 };
enum AccessMode : uint8_t { kAlwaysAvailable = 2, kShared = 3 };
enum Privilege : uint8_t { kNoPrivilege = 0, kAdministrator = 4, kNoAccess = 15 };
constexpr uint8_t kSerialOverLanPayload = 0x02;
constexpr uint8_t kNoInterruptAssigned = 0xFF;  // a system interface's auxiliary information

// The header defaults that go with a way of reaching the controller.
struct Access {
    Sessions sessions = kSessionless;
    bool receiveMessageQueue = false;
    AccessMode mode = kAlwaysAvailable;
    uint8_t modesSupported = 0;
    bool perMessageAuth = false;
    Privilege maxPrivilege = kNoPrivilege;
    bool setUserAccess = false;
    uint8_t setChannelPrivilege = 0;
    uint8_t sessionLimit = 0;
    uint8_t currentUsers = 0;
    uint8_t userEntries = ChannelUserCount;

    // Only such a channel keeps whole user entries, and has fixed users.
    constexpr bool hasLogins() const { return sessions != kSessionless; }
};

constexpr Access kLocalAccess{.receiveMessageQueue = true};

constexpr Access kLanAccess{
    .sessions = kMultiSession,
    .modesSupported = 0b0101,
    .perMessageAuth = true,
    .maxPrivilege = kAdministrator,
    .setUserAccess = true,
    .setChannelPrivilege = 1,
    .sessionLimit = 15,
    .currentUsers = 1,
    .userEntries = LANChannelUserCount,
};

constexpr Access kSerialAccess{
    .sessions = kSingleSession,
    .mode = kShared,
    .modesSupported = 0b1111,
    .maxPrivilege = kAdministrator,
    .sessionLimit = 15,
    .currentUsers = 2,
};

enum Trait : uint8_t {
    kPlain = 0,
    kHoldsIndexRam = 1 << 0,             // its file has "ChannelIndexRam"
    kAlertingAndUserAuth = 1 << 1,       // "Alerting" and "UserLevelAuth" default to 1
    kEntry4HasPayload = 1 << 2,          // even while that entry is empty
    kKeepsCustomer0AFixedUsers = 1 << 3  // the cover condition leaves that "NoFixedUser" alone
};

struct Kind {
    const char* section;
    const char* logSource;  // null for the one kind that has no default accounts
    uint8_t index;
    uint8_t number;
    uint8_t type;
    Medium medium;
    Protocol protocol;
    Access access;
    Privilege accountLimit;  // of its default accounts
    uint8_t traits;

    constexpr bool hasAccounts() const { return logSource != nullptr; }
    constexpr bool has(Trait trait) const { return (traits & trait) != 0; }
};

// Section, log source; index, number, type, medium, protocol, access, account limit, traits.
// clang-format off
constexpr Kind kLan1{"LANChannel1Information", "lanchannel1",
    2,  1,  1, Medium::kLan,    Protocol::kIpmb,  kLanAccess,    kAdministrator,
    kHoldsIndexRam | kEntry4HasPayload | kKeepsCustomer0AFixedUsers};
constexpr Kind kLan2{"LANChannel2Information", "lanchannel2",
    2,  8,  2, Medium::kLan,    Protocol::kIpmb,  kLanAccess,    kAdministrator, kHoldsIndexRam};
constexpr Kind kLan3{"LANChannel3Information", "lanchannel3",
    2,  7,  3, Medium::kLan,    Protocol::kIpmb,  kLanAccess,    kAdministrator,
    kHoldsIndexRam | kAlertingAndUserAuth};
constexpr Kind kSerial{"SerialChannelInformation", "serialchannel",
    3,  2,  7, Medium::kSerial, Protocol::kIpmb,  kSerialAccess, kAdministrator, kPlain};
constexpr Kind kIpmb{"IPMBChannelInformation", "ipmbchannel",
    0,  0,  0, Medium::kIpmb,   Protocol::kIpmb,  kLocalAccess,  kNoAccess,      kHoldsIndexRam};
constexpr Kind kSmlink{"SMLINKIPMBChannelInformation", "smlinkipmbchannel",
    6,  6,  4, Medium::kIpmb,   Protocol::kIpmb,  kLocalAccess,  kNoAccess,      kPlain};
constexpr Kind kThirdIpmb{"ThirdIPMBChannelInformation", "thirdipmbchannel",
    0, 10, 10, Medium::kIpmb,   Protocol::kIpmb,  kLocalAccess,  kNoAccess,      kHoldsIndexRam};
constexpr Kind kSmbus{"SMBUSChannelInformation", "smbuschannel",
    5,  4,  6, Medium::kSmbus,  Protocol::kSmbus, kLocalAccess,  kNoAccess,      kPlain};
constexpr Kind kIcmb{"ICMBChannelInformation", "icmbchannel",
    4,  3,  5, Medium::kIcmb,   Protocol::kIcmb,  kLocalAccess,  kNoPrivilege,   kHoldsIndexRam};
constexpr Kind kSmm{"SMMChannelInformation", "smmchannel",
    7,  5,  8, Medium::kSystem, Protocol::kKcs,   kLocalAccess,  kNoAccess,      kPlain};
constexpr Kind kSystemInterface{"SystemIfChannelInformation", nullptr,
    1, 15, 15, Medium::kSystem, Protocol::kKcs,   kLocalAccess,  kNoPrivilege,   kPlain};
// clang-format on

// What decides a load's default accounts.
struct Situation {
    CustomerId customer = 0;
    bool covered = false;
};

Situation askBoard(const Kind& kind) {
    if (!kind.hasAccounts()) return {};
    const CustomerId customer = TARN_GetCustomerId();
    const uint8_t administratorId = TARN_GetAdminUserID();
    return {customer, coverConditionHolds(GetBMCCfgCoverFlag(), administratorId, kind.logSource)};
}

bool isDefaultAccount(size_t entry, Situation situation) {
    const bool isCustomer11 = situation.customer == customer::k11;
    switch (entry) {
        case 0: return true;
        case 1: return !situation.covered && !isCustomer11;
        case 2: return situation.customer == customer::k0A || isCustomer11;
        case 4: return isCustomer11;
        default: return false;
    }
}

void describeIdentity(Record& r, const Kind& kind) {
    const uint8_t auxiliary = kind.medium == Medium::kSystem ? kNoInterruptAssigned : 0;
    r.u32("ID", kChannelMarker);
    r.u32("ChannelIndex", kind.index);
    r.bits("ChannelNumber", 4, kind.number);
    r.bits("ChannelType", 7, kind.type);
    r.bits("ChannelMedium", 7, static_cast<uint8_t>(kind.medium));
    r.bits("ChannelProtocol", 5, static_cast<uint8_t>(kind.protocol));
    r.bits("SessionSupport", 2, kind.access.sessions);
    r.bits("ActiveSession", 6);
    r.skipBits(1);
    r.bytes("AuthType", 7);
    r.bytes("ProtocolVendorId", 3, kIpmiEnterpriseNumber);
    r.bytes("AuxiliaryInfo", 2, {auxiliary, auxiliary});
}

void describeFixedUsers(Record& r, const Kind& kind, Situation situation) {
    const bool isCustomer0A = situation.customer == customer::k0A;
    const bool kept = isCustomer0A && kind.has(kKeepsCustomer0AFixedUsers);
    const uint8_t fixedUsers = situation.covered || isCustomer0A ? 1 : 2;
    r.rewrite(situation.covered && kind.access.hasLogins() && !kept);
    r.bits("NoFixedUser", 6, kind.access.hasLogins() ? fixedUsers : 0);
    r.rewrite(false);
}

void describeAccess(Record& r, const Kind& kind, Situation situation) {
    const Access& access = kind.access;
    r.bits("ReceiveMsgQ", 1, access.receiveMessageQueue);
    r.bits("AccessMode", 4, access.mode);
    r.bits("AccessModeSupported", 4, access.modesSupported);
    r.bits("Alerting", 1, kind.has(kAlertingAndUserAuth));
    r.bits("PerMessageAuth", 1, access.perMessageAuth);
    r.bits("UserLevelAuth", 1, kind.has(kAlertingAndUserAuth));
    r.bits("MaxPrivilege", 4, access.maxPrivilege);
    r.bits("reserved", 1);
    r.bits("SetUserAccess", 1, access.setUserAccess);
    r.bits("SetChPrivilege", 2, access.setChannelPrivilege);
    r.bits("SessionLimit", 6, access.sessionLimit);
    r.bits("LoginStatusNUP", 1);
    r.bits("LoginStatusNUNP", 1, access.hasLogins());
    r.bits("LoginStatusNNU", 1);
    r.bits("MaxUser", 6);
    r.bits("NoCurrentUser", 6, access.currentUsers);
    describeFixedUsers(r, kind, situation);
    if (kind.has(kHoldsIndexRam)) {
        r.bits("ChannelIndexRam", 4);
    } else {
        r.skipBits(4);
    }
    r.bits("ChannelIndexNvRam", 4);
    r.skipBits(1);
}

void describeUser(Record& r, const Kind& kind, size_t entry, bool defined) {
    const bool logsIn = defined && kind.access.hasLogins();
    r.subsection("ChannelUserInfo", entry);
    r.at(ChannelHeaderSize + entry * ChannelUserInfoSize);
    r.u32("ID", defined ? kUserMarker : 0);
    r.u8("UserId", logsIn ? static_cast<uint8_t>(entry + 1) : 0);
    r.bits("AccessLimit", 4, defined ? kind.accountLimit : kNoPrivilege);
    r.bits("LinkAuth", 1);
    r.bits("UserAccessCallback", 1, logsIn);
    r.bits("UserAccessCBCPCallback", 1);
    r.skipBits(1);
    r.u8("UserCallbackCapabilities", logsIn);
    if (!kind.access.hasLogins()) return;

    const bool hasPayload = logsIn || (entry == 4 && kind.has(kEntry4HasPayload));
    r.u8("CBCPNegOptions");
    r.u8("CallBack1");
    r.u8("CallBack2");
    r.u8("CallBack3");
    r.u8("FailureAttempts");
    r.u8("Lock");
    r.u32("LockedTime");
    r.bytes("PayloadEnables", 4, {hasPayload ? kSerialOverLanPayload : uint8_t{0}});
    r.u8("IPMIMessaging", hasPayload);
}

void describeChannel(Record& r, const Kind& kind, Situation situation = {}) {
    r.section(kind.section);
    describeIdentity(r, kind);
    describeAccess(r, kind, situation);
    for (size_t entry = 0; entry < kind.access.userEntries; ++entry) {
        r.rewrite(situation.covered && entry < kCoveredAccounts);
        describeUser(r, kind, entry, kind.hasAccounts() && isDefaultAccount(entry, situation));
    }
}

int loadChannel(const char* path, void* record, const Kind& kind) {
    return askThenLoad(
        path, record, [&] { return askBoard(kind); },
        [&](Record& r, Situation situation) { describeChannel(r, kind, situation); },
        kind.logSource);
}

}  // namespace
}  // namespace sivo::config

using namespace sivo::config;

#define SIVO_CHANNEL_PAIR(LoadFile, SaveFile, kind)                                          \
    int LoadFile(const char* path, void* record) { return loadChannel(path, record, kind); } \
    SIVO_RECORD_SAVE(SaveFile, describeChannel, kind)

SIVO_CHANNEL_PAIR(LAN1ChannelInfo_LoadFile, LAN1ChannelInfo_SaveFile, kLan1)
SIVO_CHANNEL_PAIR(LAN2ChannelInfo_LoadFile, LAN2ChannelInfo_SaveFile, kLan2)
SIVO_CHANNEL_PAIR(LAN3ChannelInfo_LoadFile, LAN3ChannelInfo_SaveFile, kLan3)
SIVO_CHANNEL_PAIR(SerialChannelInfo_LoadFile, SerialChannelInfo_SaveFile, kSerial)
SIVO_CHANNEL_PAIR(IPMBChannelInfo_LoadFile, IPMBChannelInfo_SaveFile, kIpmb)
SIVO_CHANNEL_PAIR(SMLINKChannelInfo_LoadFile, SMLINKChannelInfo_SaveFile, kSmlink)
SIVO_CHANNEL_PAIR(ThirdIPMBChannelInfo_LoadFile, ThirdIPMBChannelInfo_SaveFile, kThirdIpmb)
SIVO_CHANNEL_PAIR(SMBusChannelInfo_LoadFile, SMBusChannelInfo_SaveFile, kSmbus)
SIVO_CHANNEL_PAIR(ICMBChannelInfo_LoadFile, ICMBChannelInfo_SaveFile, kIcmb)
SIVO_CHANNEL_PAIR(SMMChannelInfo_LoadFile, SMMChannelInfo_SaveFile, kSmm)
SIVO_CHANNEL_PAIR(SysifcChannelInfo_LoadFile, SysifcChannelInfo_SaveFile, kSystemInterface)
