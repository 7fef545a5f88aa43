#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/users/users.h"
#include "standin/log.hpp"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;
using standin::identity;

struct Channel {
    RecordPair pair;
    std::string section;
    std::string logSource;
    size_t keys;
    bool holdsIndexRam;
    uint8_t index;
    Image identityBits;  // bytes 8 to 11
    Image accessBits;    // bytes 22 to 30
    Image firstUser;     // as far as the file holds it
};

const Image kLanAccess = {0, 0, 0xA4, 0x44, 0xF6, 0x08, 0x08, 0x04, 0};
const Image kLan3Access = {0, 0, 0xA4, 0x4E, 0xF6, 0x08, 0x08, 0x04, 0};
const Image kSerialAccess = {0, 0, 0xE6, 0x41, 0xF0, 0x08, 0x10, 0x04, 0};
const Image kBusAccess = {0, 0, 0x05, 0, 0, 0, 0, 0, 0};
const Image kSystemAccess = {0xFF, 0xFF, 0x05, 0, 0, 0, 0, 0, 0};

const Image kLoginUser = {'R', 'E', 'S', 'U', 1, 0x24, 1, 0, 0, 0, 0,
                          0,   0,   0,   0,   0, 0,    2, 0, 0, 0, 1};
const Image kBusUser = {'R', 'E', 'S', 'U', 0, 0x0F, 0};
const Image kIcmbUser = {'R', 'E', 'S', 'U', 0, 0, 0};

// clang-format off
const Channel kLan1{{LAN1ChannelInfo_LoadFile, LAN1ChannelInfo_SaveFile, 399},
    "LANChannel1Information", "lanchannel1",
    343, true,  2, {0x11, 0x20, 0x04, 1}, kLanAccess,    kLoginUser};
const Channel kLan2{{LAN2ChannelInfo_LoadFile, LAN2ChannelInfo_SaveFile, 399},
    "LANChannel2Information", "lanchannel2",
    343, true,  2, {0x28, 0x20, 0x04, 1}, kLanAccess,    kLoginUser};
const Channel kLan3{{LAN3ChannelInfo_LoadFile, LAN3ChannelInfo_SaveFile, 399},
    "LANChannel3Information", "lanchannel3",
    343, true,  2, {0x37, 0x20, 0x04, 1}, kLan3Access,   kLoginUser};
const Channel kSerial{{SerialChannelInfo_LoadFile, SerialChannelInfo_SaveFile, 261},
    "SerialChannelInformation", "serialchannel",
    228, false, 3, {0x72, 0x28, 0x84, 0}, kSerialAccess, kLoginUser};
const Channel kIpmb{{IPMBChannelInfo_LoadFile, IPMBChannelInfo_SaveFile, 261},
    "IPMBChannelInformation", "ipmbchannel",
    109, true,  0, {0x00, 0x08, 0x04, 0}, kBusAccess,    kBusUser};
const Channel kSmlink{{SMLINKChannelInfo_LoadFile, SMLINKChannelInfo_SaveFile, 261},
    "SMLINKIPMBChannelInformation", "smlinkipmbchannel",
    108, false, 6, {0x46, 0x08, 0x04, 0}, kBusAccess,    kBusUser};
const Channel kThirdIpmb{{ThirdIPMBChannelInfo_LoadFile, ThirdIPMBChannelInfo_SaveFile, 261},
    "ThirdIPMBChannelInformation", "thirdipmbchannel",
    109, true,  0, {0xAA, 0x08, 0x04, 0}, kBusAccess,    kBusUser};
const Channel kSmbus{{SMBusChannelInfo_LoadFile, SMBusChannelInfo_SaveFile, 261},
    "SMBUSChannelInformation", "smbuschannel",
    108, false, 5, {0x64, 0x48, 0x10, 0}, kBusAccess,    kBusUser};
const Channel kIcmb{{ICMBChannelInfo_LoadFile, ICMBChannelInfo_SaveFile, 261},
    "ICMBChannelInformation", "icmbchannel",
    109, true,  4, {0x53, 0x10, 0x08, 0}, kBusAccess,    kIcmbUser};
const Channel kSmm{{SMMChannelInfo_LoadFile, SMMChannelInfo_SaveFile, 261},
    "SMMChannelInformation", "smmchannel",
    108, false, 7, {0x85, 0x60, 0x14, 0}, kSystemAccess, kBusUser};
const Channel kSystem{{SysifcChannelInfo_LoadFile, SysifcChannelInfo_SaveFile, 261},
    "SystemIfChannelInformation", "",
    108, false, 1, {0xFF, 0x60, 0x14, 0}, kSystemAccess, Image(7)};
// clang-format on

const Channel kChannels[] = {kLan1,      kLan2,  kLan3, kSerial, kIpmb,  kSmlink,
                             kThirdIpmb, kSmbus, kIcmb, kSmm,    kSystem};

constexpr size_t entryAt(size_t entry) { return 31 + 23 * entry; }

// The entries whose ID is "USER".
std::vector<size_t> definedEntries(const RecordFile& file) {
    std::vector<size_t> entries;
    for (size_t entry = 0; entryAt(entry) < file.bytes().size(); ++entry) {
        if (file.text(entryAt(entry), 4) == "RESU") entries.push_back(entry);
    }
    return entries;
}

int fixedUsers(const RecordFile& file) { return file[29] >> 1 & 0x3F; }

void coverAccounts() {
    identity.coverFlag = 1;
    identity.adminUserId = 1;
}

TEST(Channel, AnEmptyFileGivesEachKindItsDefaults) {
    for (const Channel& channel : kChannels) {
        SCOPED_TRACE(channel.section);
        RecordFile file(channel.pair);
        file.fill(0);
        file.put(0, {'D', 'I', 'H', 'C', channel.index});
        file.put(8, channel.identityBits);
        file.put(19, {0xF2, 0x1B});
        file.put(22, channel.accessBits);
        file.put(entryAt(0), channel.firstUser);
        file.put(entryAt(1), channel.firstUser);
        if (channel.firstUser == kLoginUser) file[entryAt(1) + 4] = 2;
        if (channel.section == kLan1.section) file.put(entryAt(4) + 17, {2, 0, 0, 0, 1});
        const Image expected = file.image();

        file.fill(0);
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file.image(), expected);
    }
}

TEST(Channel, EachKindMovesItsOwnKeysAndLeavesOtherBitsAlone) {
    for (const Channel& channel : kChannels) {
        SCOPED_TRACE(channel.section);
        Image mask(channel.pair.size);
        std::fill_n(mask.begin(), 31, 0xFF);
        mask[11] = 0x7F;
        mask[29] = channel.holdsIndexRam ? 0xFF : 0x7F;
        mask[30] = channel.holdsIndexRam ? 0x7F : 0x78;
        for (size_t at = entryAt(0); at < mask.size(); at += 23) {
            std::fill_n(&mask[at], channel.firstUser.size(), 0xFF);
            mask[at + 5] = 0x7F;
        }
        RecordFile file(channel.pair);
        EXPECT_EQ(file.loadedBits(), mask);

        const Lines loaded = file.keys();
        ASSERT_EQ(loaded.size(), channel.keys);
        EXPECT_EQ(loaded.front(), channel.section + ":ID");
        ASSERT_EQ(file.save(), 0);
        EXPECT_EQ(file.keys(), loaded);
        EXPECT_EQ(file.calls().size(), channel.keys + 3) << "open, save, close, and no query";
        EXPECT_TRUE(file.survivesRoundTrip());
    }
}

// Fields whose defaults are 0 could change places unnoticed in the tests above.
TEST(Channel, EachKeyFillsItsOwnBits) {
    struct Field {
        const char* key;
        size_t byte, bit, width;
    };
    // clang-format off
    const std::vector<Field> header = {
        {"ID", 0, 0, 32}, {"ChannelIndex", 4, 0, 32}, {"ChannelNumber", 8, 0, 4},
        {"ChannelType", 8, 4, 7}, {"ChannelMedium", 9, 3, 7}, {"ChannelProtocol", 10, 2, 5},
        {"SessionSupport", 10, 7, 2}, {"ActiveSession", 11, 1, 6}, {"AuthType/6", 18, 0, 8},
        {"ProtocolVendorId/2", 21, 0, 8}, {"AuxiliaryInfo/1", 23, 0, 8}, {"ReceiveMsgQ", 24, 0, 1},
        {"AccessMode", 24, 1, 4}, {"AccessModeSupported", 24, 5, 4}, {"Alerting", 25, 1, 1},
        {"PerMessageAuth", 25, 2, 1}, {"UserLevelAuth", 25, 3, 1}, {"MaxPrivilege", 25, 4, 4},
        {"reserved", 26, 0, 1}, {"SetUserAccess", 26, 1, 1}, {"SetChPrivilege", 26, 2, 2},
        {"SessionLimit", 26, 4, 6}, {"LoginStatusNUP", 27, 2, 1}, {"LoginStatusNUNP", 27, 3, 1},
        {"LoginStatusNNU", 27, 4, 1}, {"MaxUser", 27, 5, 6}, {"NoCurrentUser", 28, 3, 6},
        {"NoFixedUser", 29, 1, 6}, {"ChannelIndexRam", 29, 7, 4}, {"ChannelIndexNvRam", 30, 3, 4}};
    const std::vector<Field> user = {
        {"ID", 0, 0, 32}, {"UserId", 4, 0, 8}, {"AccessLimit", 5, 0, 4}, {"LinkAuth", 5, 4, 1},
        {"UserAccessCallback", 5, 5, 1}, {"UserAccessCBCPCallback", 5, 6, 1},
        {"UserCallbackCapabilities", 6, 0, 8}, {"CBCPNegOptions", 7, 0, 8}, {"CallBack1", 8, 0, 8},
        {"CallBack2", 9, 0, 8}, {"CallBack3", 10, 0, 8}, {"FailureAttempts", 11, 0, 8},
        {"Lock", 12, 0, 8}, {"LockedTime", 13, 0, 32}, {"PayloadEnables/3", 20, 0, 8},
        {"IPMIMessaging", 21, 0, 8}};
    // clang-format on
    RecordFile file(kLan1.pair);
    const auto expectFields = [&](const std::string& section, size_t start, const auto& fields) {
        for (const Field& field : fields) {
            const std::string assignment = "[" + section + "]\n" + field.key + "=";
            file.write(assignment + "0");
            ASSERT_EQ(file.load(), 0);
            Image expected = file.image();
            for (size_t bit = field.bit; bit < field.bit + field.width; ++bit) {
                expected[start + field.byte + bit / 8] ^= 1 << bit % 8;
            }
            file.write(assignment + "0xFFFFFFFF");
            ASSERT_EQ(file.load(), 0);
            EXPECT_TRUE(file.image() == expected) << section << ":" << field.key;
        }
    };
    expectFields("LANChannel1Information", 0, header);
    expectFields("LANChannel1Information/ChannelUserInfo/15", 376, user);
}

TEST(Channel, TheCustomerChoosesTheDefaultAccounts) {
    struct Case {
        const Channel& channel;
        uint32_t customer;
        bool covered;
        std::vector<size_t> defined;
        int fixedUsers;
    };
    const Case cases[] = {
        {kSerial, 0x0A, false, {0, 1, 2}, 1}, {kLan1, 0x11, false, {0, 2, 4}, 2},
        {kLan3, 0x10A, false, {0, 1}, 2},     {kIpmb, 0x0A, false, {0, 1, 2}, 0},
        {kSmm, 0x11, false, {0, 2, 4}, 0},    {kLan2, 0x0A, true, {0, 2}, 1},
        {kSerial, 0x11, true, {0, 2, 4}, 1},  {kIcmb, 0x05, true, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        RecordFile file(c.channel.pair);
        identity.customerId = c.customer;
        if (c.covered) coverAccounts();
        file.fill(0);
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(definedEntries(file), c.defined);
        EXPECT_EQ(fixedUsers(file), c.fixedUsers);
        for (size_t entry : c.defined) {
            Image user = c.channel.firstUser;
            if (user == kLoginUser) user[4] = entry + 1;
            EXPECT_EQ(file.image(entryAt(entry), user.size()), user);
        }
    }
}

TEST(Channel, TheCoverConditionRewritesTheFirstTwoUsersAndNoOther) {
    const std::string users = "LANChannel2Information/ChannelUserInfo/";
    RecordFile file(kLan2.pair, "[" + users + "0]\nLock=1\n[" + users + "1]\nID=7\nUserId=2\n[" +
                                    users + "2]\nUserId=9\n");
    coverAccounts();
    file.fill(0);
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(entryAt(0), 22), kLoginUser);
    EXPECT_EQ(file.image(entryAt(1), 22), Image(22));
    EXPECT_EQ(file[entryAt(2) + 4], 9);
    EXPECT_EQ(file.stored(users + "2", "ID"), "<absent>");
    EXPECT_EQ(file.stored(kLan2.section, "ChannelIndexRam"), "<absent>");

    const Image covered = file.image();
    identity.coverFlag = 0;
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(), covered) << "the file now holds the same";
}

TEST(Channel, TheCoverConditionSetsTheFixedUsersOfChannelsWithLogins) {
    struct Case {
        const Channel& channel;
        uint32_t customer;
        int fixedUsers;
    };
    const Case cases[] = {
        {kLan1, 0, 1}, {kLan1, 0x0A, 5}, {kLan2, 0x0A, 1}, {kSerial, 0x0A, 1}, {kSmbus, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        RecordFile file(c.channel.pair, "[" + c.channel.section + "]\nNoFixedUser=5\n");
        identity.customerId = c.customer;
        coverAccounts();
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(fixedUsers(file), c.fixedUsers);
        EXPECT_EQ(file.stored(c.channel.section, "NoFixedUser"), std::to_string(c.fixedUsers));
    }
}

TEST(Channel, AFailedRewriteIsLoggedUnderTheKindsName) {
    for (const Channel& channel : kChannels) {
        if (channel.logSource.empty()) continue;
        SCOPED_TRACE(channel.section);
        RecordFile file(channel.pair);
        coverAccounts();
        standin::iniSavesFail = true;
        EXPECT_EQ(file.load(), -1);
        EXPECT_EQ(definedEntries(file), std::vector<size_t>{0});
        EXPECT_EQ(file.calls().back(), "IniCloseFile");
        ASSERT_EQ(standin::loggedAt(4), Lines{"Error:IniSaveFile failed!!!\n"});
        EXPECT_EQ(standin::logLines()[0].source, channel.logSource);
    }
}

TEST(Channel, OnlyAdministratorOneIsCoveredAndAnInvalidOneIsLoggedBeforeOpening) {
    RecordFile file(kIpmb.pair);
    identity.coverFlag = 1;
    for (uint8_t administrator : {2, 3}) {
        identity.adminUserId = administrator;
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(definedEntries(file), (std::vector<size_t>{0, 1}));
        EXPECT_EQ(file.content(), "");
    }

    identity.adminUserId = 0;
    std::filesystem::remove(file.path());
    EXPECT_EQ(file.load(), -1);
    EXPECT_EQ(file.calls(), (Lines{"TARN_GetCustomerId", "TARN_GetAdminUserID",
                                   "GetBMCCfgCoverFlag", "IniLoadFile"}));
    ASSERT_EQ(standin::loggedAt(2), (Lines{"Admin id 3 is out of range! Please check!",
                                           "Admin id 0 is out of range! Please check!"}));
    EXPECT_EQ(standin::logLines()[0].source, "ipmbchannel");
}

TEST(Channel, TheSystemInterfaceAsksNothingAndHasNoAccounts) {
    RecordFile file(kSystem.pair);
    identity.customerId = 0x11;
    coverAccounts();
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.calls().front(), "IniLoadFile");
    EXPECT_TRUE(definedEntries(file).empty());
    EXPECT_EQ(file.content(), "");
}

// Every key of every kind, written out by hand: a round trip cannot catch a misspelt key, a key in
// the wrong place or a wrong default.

// The kinds in the order of the columns below.
enum KindIndex : size_t {
    kSmbusKind,
    kLan1Kind,
    kLan2Kind,
    kLan3Kind,
    kIpmbKind,
    kSmlinkKind,
    kThirdIpmbKind,
    kIcmbKind,
    kSmmKind,
    kSerialKind,
    kSysifcKind,
    kKindCount
};
using PerKind = std::array<uint32_t, kKindCount>;

constexpr PerKind all(uint32_t value) {
    PerKind values{};
    values.fill(value);
    return values;
}

enum class DefinedEntry : uint8_t { kFull, kNoAccess, kMarkerOnly, kNone };

struct Kind {
    RecordPair pair;
    std::string section, logSource;
    size_t entries;
    bool fullEntries, holdsIndexRam;
    DefinedEntry defined;
    size_t keys;
};

// clang-format off
const Kind kKinds[kKindCount] = {
    {{SMBusChannelInfo_LoadFile, SMBusChannelInfo_SaveFile, 261}, "SMBUSChannelInformation",
     "smbuschannel", 10, false, false, DefinedEntry::kNoAccess, 108},
    {{LAN1ChannelInfo_LoadFile, LAN1ChannelInfo_SaveFile, 399}, "LANChannel1Information",
     "lanchannel1", 16, true, true, DefinedEntry::kFull, 343},
    {{LAN2ChannelInfo_LoadFile, LAN2ChannelInfo_SaveFile, 399}, "LANChannel2Information",
     "lanchannel2", 16, true, true, DefinedEntry::kFull, 343},
    {{LAN3ChannelInfo_LoadFile, LAN3ChannelInfo_SaveFile, 399}, "LANChannel3Information",
     "lanchannel3", 16, true, true, DefinedEntry::kFull, 343},
    {{IPMBChannelInfo_LoadFile, IPMBChannelInfo_SaveFile, 261}, "IPMBChannelInformation",
     "ipmbchannel", 10, false, true, DefinedEntry::kNoAccess, 109},
    {{SMLINKChannelInfo_LoadFile, SMLINKChannelInfo_SaveFile, 261}, "SMLINKIPMBChannelInformation",
     "smlinkipmbchannel", 10, false, false, DefinedEntry::kNoAccess, 108},
    {{ThirdIPMBChannelInfo_LoadFile, ThirdIPMBChannelInfo_SaveFile, 261},
     "ThirdIPMBChannelInformation", "thirdipmbchannel", 10, false, true, DefinedEntry::kNoAccess,
     109},
    {{ICMBChannelInfo_LoadFile, ICMBChannelInfo_SaveFile, 261}, "ICMBChannelInformation",
     "icmbchannel", 10, false, true, DefinedEntry::kMarkerOnly, 109},
    {{SMMChannelInfo_LoadFile, SMMChannelInfo_SaveFile, 261}, "SMMChannelInformation",
     "smmchannel", 10, false, false, DefinedEntry::kNoAccess, 108},
    {{SerialChannelInfo_LoadFile, SerialChannelInfo_SaveFile, 261}, "SerialChannelInformation",
     "serialchannel", 10, true, false, DefinedEntry::kFull, 228},
    {{SysifcChannelInfo_LoadFile, SysifcChannelInfo_SaveFile, 261}, "SystemIfChannelInformation",
     "", 10, false, false, DefinedEntry::kNone, 108},
};
// clang-format on

struct Field {
    std::string key;
    size_t byte, bit, width;  // width in bits
    PerKind defaults{};
};

// The header's keys in file order. "NoFixedUser" here is the default without customer 0x0A.
std::vector<Field> headerFields() {
    std::vector<Field> fields = {
        {"ID", 0, 0, 32, all(0x43484944)},
        {"ChannelIndex", 4, 0, 32, {5, 2, 2, 2, 0, 6, 0, 4, 7, 3, 1}},
        {"ChannelNumber", 8, 0, 4, {4, 1, 8, 7, 0, 6, 10, 3, 5, 2, 15}},
        {"ChannelType", 8, 4, 7, {6, 1, 2, 3, 0, 4, 10, 5, 8, 7, 15}},
        {"ChannelMedium", 9, 3, 7, {9, 4, 4, 4, 1, 1, 1, 2, 12, 5, 12}},
        {"ChannelProtocol", 10, 2, 5, {4, 1, 1, 1, 1, 1, 1, 2, 5, 1, 5}},
        {"SessionSupport", 10, 7, 2, {0, 2, 2, 2, 0, 0, 0, 0, 0, 1, 0}},
        {"ActiveSession", 11, 1, 6},
    };
    for (size_t i = 0; i < 7; ++i)
        fields.push_back({"AuthType/" + std::to_string(i), 12 + i, 0, 8});
    const uint8_t vendor[] = {0xF2, 0x1B, 0x00};
    for (size_t i = 0; i < 3; ++i) {
        fields.push_back({"ProtocolVendorId/" + std::to_string(i), 19 + i, 0, 8, all(vendor[i])});
    }
    for (size_t i = 0; i < 2; ++i) {
        fields.push_back({"AuxiliaryInfo/" + std::to_string(i),
                          22 + i,
                          0,
                          8,
                          {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255}});
    }
    const std::vector<Field> access = {
        {"ReceiveMsgQ", 24, 0, 1, {1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1}},
        {"AccessMode", 24, 1, 4, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2}},
        {"AccessModeSupported", 24, 5, 4, {0, 5, 5, 5, 0, 0, 0, 0, 0, 15, 0}},
        {"Alerting", 25, 1, 1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"PerMessageAuth", 25, 2, 1, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"UserLevelAuth", 25, 3, 1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"MaxPrivilege", 25, 4, 4, {0, 4, 4, 4, 0, 0, 0, 0, 0, 4, 0}},
        {"reserved", 26, 0, 1},
        {"SetUserAccess", 26, 1, 1, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"SetChPrivilege", 26, 2, 2, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"SessionLimit", 26, 4, 6, {0, 15, 15, 15, 0, 0, 0, 0, 0, 15, 0}},
        {"LoginStatusNUP", 27, 2, 1},
        {"LoginStatusNUNP", 27, 3, 1, {0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"LoginStatusNNU", 27, 4, 1},
        {"MaxUser", 27, 5, 6},
        {"NoCurrentUser", 28, 3, 6, {0, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0}},
        {"NoFixedUser", 29, 1, 6, {0, 2, 2, 2, 0, 0, 0, 0, 0, 2, 0}},
        {"ChannelIndexRam", 29, 7, 4},
        {"ChannelIndexNvRam", 30, 3, 4},
    };
    fields.insert(fields.end(), access.begin(), access.end());
    return fields;
}

// A user entry's keys in file order, offsets from the entry's start; the first seven form the
// short entry.
std::vector<Field> entryFields() {
    std::vector<Field> fields = {
        {"ID", 0, 0, 32},
        {"UserId", 4, 0, 8},
        {"AccessLimit", 5, 0, 4},
        {"LinkAuth", 5, 4, 1},
        {"UserAccessCallback", 5, 5, 1},
        {"UserAccessCBCPCallback", 5, 6, 1},
        {"UserCallbackCapabilities", 6, 0, 8},
        {"CBCPNegOptions", 7, 0, 8},
        {"CallBack1", 8, 0, 8},
        {"CallBack2", 9, 0, 8},
        {"CallBack3", 10, 0, 8},
        {"FailureAttempts", 11, 0, 8},
        {"Lock", 12, 0, 8},
        {"LockedTime", 13, 0, 32},
    };
    for (size_t i = 0; i < 4; ++i) {
        fields.push_back({"PayloadEnables/" + std::to_string(i), 17 + i, 0, 8});
    }
    fields.push_back({"IPMIMessaging", 21, 0, 8});
    return fields;
}

constexpr size_t kShortEntryKeys = 7;

struct Key {
    std::string section;
    Field field;                  // its byte counted from the start of the record
    std::optional<size_t> entry;  // none in the header
};

std::vector<Key> keysOf(const Kind& kind) {
    std::vector<Key> keys;
    for (const Field& field : headerFields()) {
        if (field.key != "ChannelIndexRam" || kind.holdsIndexRam) {
            keys.push_back({kind.section, field, std::nullopt});
        }
    }
    std::vector<Field> entry = entryFields();
    if (!kind.fullEntries) entry.resize(kShortEntryKeys);
    for (size_t i = 0; i < kind.entries; ++i) {
        for (Field field : entry) {
            field.byte += 31 + 23 * i;
            keys.push_back({kind.section + "/ChannelUserInfo/" + std::to_string(i), field, i});
        }
    }
    return keys;
}

struct Situation {
    uint32_t customer;
    bool covered;
};

uint32_t definedEntryValue(const Kind& kind, const std::string& key, size_t entry) {
    if (key == "ID") return 0x55534552;
    switch (kind.defined) {
        case DefinedEntry::kFull:
            if (key == "UserId") return entry + 1;
            if (key == "AccessLimit") return 4;
            if (key == "PayloadEnables/0") return 2;
            return key == "UserAccessCallback" || key == "UserCallbackCapabilities" ||
                   key == "IPMIMessaging";
        case DefinedEntry::kNoAccess: return key == "AccessLimit" ? 15 : 0;
        default: return 0;
    }
}

bool isDefinedEntry(size_t entry, Situation situation) {
    switch (entry) {
        case 0: return true;
        case 1: return !situation.covered && situation.customer != 0x11;
        case 2: return situation.customer == 0x0A || situation.customer == 0x11;
        case 4: return situation.customer == 0x11;
        default: return false;
    }
}

// What a load of a file that holds no key does with one key: reads it with a default, or sets it.
struct Expected {
    bool set;
    uint32_t value;
};

Expected expectedHeaderKey(KindIndex index, const Field& field, Situation situation) {
    const Kind& kind = kKinds[index];
    if (field.key != "NoFixedUser" || !kind.fullEntries) return {false, field.defaults[index]};
    const bool isCustomer0A = situation.customer == 0x0A;
    const bool lan1Exception = index == kLan1Kind && isCustomer0A;
    return {situation.covered && !lan1Exception,
            isCustomer0A || situation.covered ? 1 : field.defaults[index]};
}

Expected expectedEntryKey(KindIndex index, const Field& field, size_t entry, Situation situation) {
    const Kind& kind = kKinds[index];
    const bool set = situation.covered && entry < 2;
    if (isDefinedEntry(entry, situation)) return {set, definedEntryValue(kind, field.key, entry)};
    if (index == kLan1Kind && entry == 4) {
        if (field.key == "PayloadEnables/0") return {set, 2};
        if (field.key == "IPMIMessaging") return {set, 1};
    }
    return {set, 0};
}

Lines expectedLoad(KindIndex index, Situation situation) {
    const Kind& kind = kKinds[index];
    const bool hasAccounts = kind.defined != DefinedEntry::kNone;
    if (!hasAccounts) situation.covered = false;
    Lines calls;
    if (hasAccounts) calls = {"TARN_GetCustomerId", "TARN_GetAdminUserID", "GetBMCCfgCoverFlag"};
    calls.emplace_back("IniLoadFile");
    for (const auto& [section, field, entry] : keysOf(kind)) {
        Expected expected{};
        if (!entry) {
            expected = expectedHeaderKey(index, field, situation);
        } else if (hasAccounts) {
            expected = expectedEntryKey(index, field, *entry, situation);
        }
        calls.push_back(std::string(expected.set ? "IniSetUInt " : "IniGetUInt ") + section + ":" +
                        field.key + "=" + std::to_string(expected.value));
    }
    if (situation.covered) calls.emplace_back("IniSaveFile");
    calls.emplace_back("IniCloseFile");
    return calls;
}

TEST(ChannelLayout, EveryKindReadsEveryKeyInOrderWithItsDefaults) {
    const Situation situations[] = {
        {0x05, false}, {0x0A, false}, {0x11, false}, {0x05, true}, {0x0A, true}, {0x11, true},
    };
    for (size_t index = 0; index < kKindCount; ++index) {
        const Kind& kind = kKinds[index];
        EXPECT_EQ(keysOf(kind).size(), kind.keys) << kind.section;
        for (const Situation& situation : situations) {
            SCOPED_TRACE(kind.section + " customer " + std::to_string(situation.customer) +
                         (situation.covered ? " covered" : ""));
            RecordFile file(kind.pair);
            identity.customerId = situation.customer;
            if (situation.covered) coverAccounts();
            ASSERT_EQ(file.load(), 0);
            const Lines expected = expectedLoad(static_cast<KindIndex>(index), situation);
            const Lines calls = file.calls();
            EXPECT_EQ(calls.size(), expected.size());
            for (size_t i = 0; i < std::min(calls.size(), expected.size()); ++i) {
                EXPECT_EQ(calls[i], expected[i]) << "call " << i;
            }
        }
    }
}

TEST(ChannelLayout, EveryKeyOfEveryKindFillsItsOwnBits) {
    for (const Kind& kind : kKinds) {
        RecordFile file(kind.pair);
        for (const Key& key : keysOf(kind)) {
            const Field& field = key.field;
            Image expected(kind.pair.size);
            for (size_t bit = field.bit; bit < field.bit + field.width; ++bit) {
                expected[field.byte + bit / 8] |= 1 << bit % 8;
            }
            EXPECT_TRUE(file.keyBits(key.section, field.key) == expected)
                << key.section << ":" << field.key;
        }
    }
}

}  // namespace
