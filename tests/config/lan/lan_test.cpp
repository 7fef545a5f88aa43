/*
 * Loads and saves the records of three LAN channels through RecordFile and compares the record's
 * bytes with written-out tables, and the calls made with written-out lists. A test sets the shared
 * `identity` where a rule depends on customer, product or board, runs one load or save, then reads
 * the image or `standin::calls`. That log describes the latest operation, so its keys have to be
 * collected before the next load or save. Later tests lean on facts pinned by earlier ones, such
 * as the key order and the offsets.
 */
#include "config/lan/lan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;
using standin::identity;

// All three channels use one 2336-byte layout; they differ in their section names, in some
// defaults and in the place where channel 1 loads its VLAN ID.
constexpr RecordPair kLan1{LANConfig1_LoadFile, LANConfig1_SaveFile, 2336};
constexpr RecordPair kLan2{LANConfig2_LoadFile, LANConfig2_SaveFile, 2336};
constexpr RecordPair kLan3{LANConfig3_LoadFile, LANConfig3_SaveFile, 2336};

// The last call's keys, with `prefix` taken off their sections.
Lines keysUnder(const std::string& prefix) {
    Lines keys = RecordFile::keys();
    // "LAN3ConfigParams/DestType/14:Retries" becomes "/DestType/14:Retries" and
    // "LAN3ConfigParams:VLANID" becomes ":VLANID", so lists from different channels can be
    // compared directly. A key of a foreign section turns into "?", which keeps its place in the
    // list and fails the comparison.
    for (std::string& key : keys) key = key.starts_with(prefix) ? key.substr(prefix.size()) : "?";
    return keys;
}

// The last call's other calls, each with the number of keys that came before it.
Lines callsBetweenKeys() {
    Lines lines;
    size_t keys = 0;
    for (const standin::Call& call : standin::calls) {
        // A call without a key is a file operation or a query. Its number is the count of keys
        // already moved, so "6 TARN_GetCustomerId" means the query falls between the sixth and the
        // seventh key.
        if (call.key.empty()) {
            lines.push_back(std::to_string(keys) + " " + call.function);
        } else {
            ++keys;
        }
    }
    return lines;
}

// Gathers IPv6_Enable, IPv4_Enable and IPv6IPv4AddrEnable, which lie apart in the record but are
// set together by the customer and board rules. An image of {1, 1, 2} is what channels 1 and 2 get
// when no rule applies.
Image familiesOf(const RecordFile& file) { return {file[763], file[1053], file[1058]}; }

// The image is taken by value, so the caller's copy stays as it was and one base can serve several
// channels. Each run has to end inside the image. Bytes under a run are replaced, the others kept.
Image overlaid(Image image, const std::map<size_t, Image>& runs) {
    for (const auto& [position, bytes] : runs) std::ranges::copy(bytes, &image[position]);
    return image;
}

TEST(LanLoad, AnEmptyFileGivesEachChannelItsDefaults) {
    // clang-format off
    Image common = overlaid(Image(2336), {
        {10, {2}}, {21, {64, 64, 16, 111, 2, 0, 0, 2}}, {50, {'O', 'R', 'V'}}, {68, {15}},
        {129, {1}}, {142, {2}}, {155, {3}}, {168, {4}},
        {324, {1}}, {349, {2}}, {374, {3}}, {399, {4}},
        {702, {0, 65, 68, 0, 68, 4, 64, 4, 64, 68}},
        {764, {2}}, {1055, {64, 0, 7, 2, 0, 2}}, {1379, {16, 1, 3, 2}}, {1543, {2}},
        {1624, {2}}, {1703, {4}}, {2329, {1, 100, 0, 1, 220, 5, 10}},
    });
    // Five timing sets follow one another, 32 bytes each from 1383 and 16 bytes each from 1544.
    // The runs name 22 and 11 bytes, so the rest of each set is expected to be zero. The last
    // 32-byte set ends at 1542, just before the single byte at 1543.
    for (size_t set = 0; set < 5; ++set) {
        common = overlaid(common, {
            {1383 + 32 * set, {2, 2, 4, 2, 60, 10, 2, 2, 4, 5, 5, 60, 5, 60, 2, 2, 4, 2, 5, 2, 5, 32}},
            {1544 + 16 * set, {4, 8, 3, 1, 3, 3, 4, 3, 15, 4, 10}},
        });
    }
    // clang-format on
    const Image lan1 = overlaid(common, {{0, Image(6, 4)}, {763, {1}}, {1053, {1}}});
    // The run at 6 holds four address bytes and then IPAddrSrc at 10, so it also replaces the 2
    // that `common` put there with 1. The mask follows at 17.
    const Image lan2 = overlaid(lan1, {{6, {192, 168, 1, 2, 1}}, {17, {255, 255, 255, 0}}});
    const Image lan3 = overlaid(common, {{0, Image(6, 54)}});

    for (const auto& [pair, defaults] : {std::pair{kLan1, lan1}, {kLan2, lan2}, {kLan3, lan3}}) {
        RecordFile file(pair);
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file.image(), defaults);
    }
}

TEST(LanRecord, KeysHaveTheirPlacesInTheOrderTheRecordAndTheHeader) {
    // `position` counts keys from 1 in load order, while `offset` counts bytes from 0 in the
    // record. `subsection` is what follows the channel's own section name, and is empty for keys
    // directly in it.
    struct Landmark {
        size_t position;
        std::string subsection, key;
        size_t offset, declaredOffset, width;
    };
// The comma in the expansion makes two initialisers, so one FIELD fills both declaredOffset and
// width. The operand of sizeof is not evaluated, so no record is built.
#define FIELD(name) offsetof(LanConfigRecord, name), sizeof(LanConfigRecord{}.name)
    // The rows sit mainly where an array ends or where key order leaves record order. Key 1017 is
    // at byte 1053 but key 1018 jumps to 1624, and key 1727 comes back to 1057. A key added or
    // dropped in between shifts every later position.
    const Landmark landmarks[] = {
        {6, "/AuthTypeEnables", "AuthTypeOem", 5, FIELD(AuthTypeOem)},
        {7, "", "IPAddr/0", 6, FIELD(IPAddr[0])},
        {24, "/Ipv4HdrParam", "TypeOfService", 23, FIELD(TypeOfService)},
        {26, "", "SecondaryPort", 26, FIELD(SecondaryPort)},
        {28, "", "GratitousARPInterval", 29, FIELD(GratitousARPInterval)},
        {43, "", "BackupGatewayMACAddr/0", 44, FIELD(BackupGatewayMACAddr[0])},
        {49, "", "CommunityStr", 50, FIELD(CommunityStr)},
        {110, "/DestType/14", "Retries", 128, FIELD(DestType[14].Retries)},
        {143, "/DestAddr/2", "IPAddr/3", 161, FIELD(DestAddr[2].IPAddr[3])},
        {306, "/Destv6Addr/0", "SetSelect", 324, FIELD(Destv6Addr[0].SetSelect)},
        {680, "/Destv6Addr/14", "MACAddr/5", 698, FIELD(Destv6Addr[14].MACAddr[5])},
        {681, "", "VLANID", 699, FIELD(VLANID)},
        {692, "", "CipherSuitePrivLevels/9", 711, FIELD(CipherSuitePrivLevels[9])},
        {722, "/VLANDestTags/14", "VLANTag", 755, FIELD(VLANDestTags[14].VLANTag)},
        {726, "/BadPasswd", "LockoutInterval", 761, FIELD(LockoutInterval)},
        {792, "", "IPv6_IPAddr/3/15", 828, FIELD(IPv6_IPAddr[3][15])},
        {1017, "", "IPv4_Enable", 1053, FIELD(IPv4_Enable)},
        {1018, "", "IPv6_RA_Conf_Cntl_Enable", 1624, FIELD(IPv6_RA_Conf_Cntl_Enable)},
        {1080, "", "IPv6_Router2_PrefixLen", 1686, FIELD(IPv6_Router2_PrefixLen)},
        {1449, "", "IPv6_RA_Dynamic_InfoMACAddr/15/5", 2055,
         FIELD(IPv6_RA_Dynamic_InfoMACAddr[15][5])},
        {1726, "", "MTU_size", 2333, FIELD(MTU_size)},
        {1727, "", "IPv6IPv4Support", 1057, FIELD(IPv6IPv4Support)},
        {1729, "/IPv6Addrs/0", "SetSelector", 1059, FIELD(IPv6Addrs[0].SetSelector)},
        {2048, "/IPv6Addrs/15", "IPv6_AddrStatus", 1378, FIELD(IPv6Addrs[15].IPv6_AddrStatus)},
        {2051, "", "FlowLabel", 1056, FIELD(FlowLabel)},
        {2052, "", "DynamicDUIDStorageLen", 2335, FIELD(DynamicDUIDStorageLen)},
        {2053, "/IPv6Status", "MaxStaticIPv6Addr", 1379, FIELD(MaxStaticIPv6Addr)},
        {2125, "", "DHCPv6TimingConf/2/4", 1451, FIELD(DHCPv6TimingConf[2][4])},
        {2297, "", "SLAACTimingConf/4/15", 1623, FIELD(SLAACTimingConf[4][15])},
    };
#undef FIELD
    // Channel 3 loads its keys in the common order; channel 1 would not do here, because it reads
    // VLANID seventh instead of at place 681.
    RecordFile file(kLan3);
    ASSERT_EQ(file.load(), 0);
    const Lines order = keysUnder("LAN3ConfigParams");
    for (const auto& [position, subsection, key, offset, declaredOffset, width] : landmarks) {
        SCOPED_TRACE(key);
        EXPECT_EQ(order.at(position - 1), std::string(subsection).append(":").append(key));
        // The extent found by running the code and the offset declared in the header are each held
        // against the written number, so a header and a key table that had shifted together would
        // still fail.
        EXPECT_EQ(file.extentOf("LAN3ConfigParams" + subsection, key), Extent(offset, width));
        EXPECT_EQ(declaredOffset, offset);
    }
}

// A misspelt key would load its default from every file, and saving would not show it.
TEST(LanRecord, EveryKeyIsSpeltAsTheFilesSpellIt) {
    // Each stem with its section, without their indices, as they first come, and how many keys
    // each has.
    // clang-format off
    const std::vector<std::pair<std::string, size_t>> stems = {
        {":AuthTypeSupport", 1}, {"/AuthTypeEnables:AuthTypeCallBack", 1},
        {"/AuthTypeEnables:AuthTypeUser", 1}, {"/AuthTypeEnables:AuthTypeOperator", 1},
        {"/AuthTypeEnables:AuthTypeAdmin", 1}, {"/AuthTypeEnables:AuthTypeOem", 1},
        {":IPAddr", 4}, {":IPAddrSrc", 1}, {":MACAddr", 6}, {":SubNetMask", 4},
        {"/Ipv4HdrParam:TimeToLive", 1}, {"/Ipv4HdrParam:IpHeaderFlags", 1},
        {"/Ipv4HdrParam:TypeOfService", 1}, {":PrimaryRMCPPort", 1}, {":SecondaryPort", 1},
        {":BMCGeneratedARPControl", 1}, {":GratitousARPInterval", 1},
        {":DefaultGatewayIPAddr", 4}, {":DefaultGatewayMACAddr", 6},
        {":BackupGatewayIPAddr", 4}, {":BackupGatewayMACAddr", 6},
        {":CommunityStr", 1}, {":NumDest", 1},
        {"/DestType:SetSelect", 15}, {"/DestType:DestType", 15},
        {"/DestType:AlertAckTimeout", 15}, {"/DestType:Retries", 15},
        {"/DestAddr:SetSelect", 15}, {"/DestAddr:AddrFormat", 15}, {"/DestAddr:GateWayUse", 15},
        {"/DestAddr:IPAddr", 60}, {"/DestAddr:MACAddr", 90},
        {"/Destv6Addr:SetSelect", 15}, {"/Destv6Addr:AddrFormat", 15},
        {"/Destv6Addr:GateWayUse", 15}, {"/Destv6Addr:IPAddr", 240}, {"/Destv6Addr:MACAddr", 90},
        {":VLANID", 1}, {":VLANPriority", 1}, {":CipherSuitePrivLevels", 10},
        {"/VLANDestTags:AddressFormat", 15}, {"/VLANDestTags:VLANTag", 15},
        {"/BadPasswd:GenEvent", 1}, {"/BadPasswd:ThreshNum", 1}, {"/BadPasswd:ResetInterval", 1},
        {"/BadPasswd:LockoutInterval", 1},
        {":IPv6_Enable", 1}, {":IPv6_IPAddrSrc", 1}, {":IPv6_IPAddr", 256},
        {":IPv6_PrefixLen", 16}, {":IPv6_GatewayIPAddr", 16}, {":IPv4_Enable", 1},
        {":IPv6_RA_Conf_Cntl_Enable", 1},
        {":IPv6_Router1_IPAddr", 16}, {":IPv6_Router1_MACAddr", 6},
        {":IPv6_Router1_PrefixLen", 1}, {":IPv6_Router1_PrefixValue", 16},
        {":IPv6_Router2_IPAddr", 16}, {":IPv6_Router2_MACAddr", 6},
        {":IPv6_Router2_PrefixLen", 1}, {":IPv6_Router2_PrefixValue", 16},
        {":IPv6_RA_Dynamic_InfoSetNum", 1}, {":IPv6_RA_Dynamic_InfoIPAddr", 256},
        {":IPv6_RA_Dynamic_InfoMACAddr", 96}, {":IPv6_RA_Dynamic_InfoPrefixLen", 16},
        {":IPv6_RA_Dynamic_InfoPrefixValue", 256}, {":IPv6_RA_Dynamic_RecvHopLimit", 1},
        {":AutoNegotiationEnable", 1}, {":Speed", 1}, {":Duplex", 1}, {":MTU_size", 1},
        {":IPv6IPv4Support", 1}, {":IPv6IPv4AddrEnable", 1},
        {"/IPv6Addrs:SetSelector", 16}, {"/IPv6Addrs:IPv6_AddrSrcType", 16},
        {"/IPv6Addrs:IPv6_Address", 256}, {"/IPv6Addrs:IPv6_PrefixLength", 16},
        {"/IPv6Addrs:IPv6_AddrStatus", 16},
        {":TrafficClass", 1}, {":HopLimit", 1}, {":FlowLabel", 1}, {":DynamicDUIDStorageLen", 1},
        {"/IPv6Status:MaxStaticIPv6Addr", 1}, {"/IPv6Status:MaxDynamicIPv6Addr", 1},
        {"/IPv6Status:SLAAC_DHCPv6Addressing", 1},
        {":IPv6_DHCPv6TimingConfSupport", 1}, {":DHCPv6TimingConf", 160},
        {":IPv6_SLAACTimingConfSupport", 1}, {":SLAACTimingConf", 80},
    };
    // clang-format on
    const auto withoutIndices = [](std::string name) {
        // Removes trailing parts made of digits, one per turn: "IPv6_IPAddr/3/15" becomes
        // "IPv6_IPAddr/3", then "IPv6_IPAddr". "/Destv6Addr/14" loses its index and then stops,
        // since "Destv6Addr" contains letters. Digits inside a name are therefore kept.
        for (size_t slash; (slash = name.find_last_of('/')) != std::string::npos &&
                           name.find_first_not_of("0123456789", slash + 1) == std::string::npos;) {
            name.erase(slash);
        }
        return name;
    };
    RecordFile file(kLan3);
    ASSERT_EQ(file.load(), 0);
    std::vector<std::pair<std::string, size_t>> loaded;
    for (const std::string& key : keysUnder("LAN3ConfigParams")) {
        // Section and key are stripped separately because just the end of a name is examined.
        // "/DestAddr/2:IPAddr/3" gives "/DestAddr:IPAddr"; stripped as one string it would keep
        // the 2.
        const size_t colon = key.find(':');
        const std::string stem =
            withoutIndices(key.substr(0, colon)) + ":" + withoutIndices(key.substr(colon + 1));
        // The whole list is searched, not just its last entry, because the keys of an array of
        // structures alternate: SetSelect comes back for each of the 15 DestType entries after the
        // other three keys. The stem stays at its first place and its count grows to 15.
        const auto seen = std::ranges::find(loaded, stem, &std::pair<std::string, size_t>::first);
        if (seen == loaded.end()) {
            loaded.emplace_back(stem, 1);
        } else {
            ++seen->second;
        }
    }
    EXPECT_EQ(loaded, stems);
}

TEST(LanRecord, AllSixOperationsShareOneKeyOrderButChannel1LoadsItsVlanIdSeventh) {
    RecordFile lan1(kLan1), lan2(kLan2), lan3(kLan3);
    ASSERT_EQ(lan3.load(), 0);
    Lines order = keysUnder("LAN3ConfigParams");
    ASSERT_EQ(order.size(), 2297U);
    // A set drops duplicates, so equal sizes prove that no key is loaded twice under the same
    // name.
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 2297U);

    ASSERT_EQ(lan3.save(), 0);
    EXPECT_EQ(keysUnder("LAN3ConfigParams"), order);
    ASSERT_EQ(lan2.load(), 0);
    EXPECT_EQ(keysUnder("LAN2ConfigParams"), order);
    ASSERT_EQ(lan2.save(), 0);
    EXPECT_EQ(keysUnder("LAN2ConfigParams"), order);
    ASSERT_EQ(lan1.save(), 0);
    // Channel 1's section has no number and is spelt LANConfgParams. Any other prefix would turn
    // its keys into "?".
    EXPECT_EQ(keysUnder("LANConfgParams"), order);

    // Channel 1's load is compared last because this changes `order`. VLANID leaves its usual
    // place and goes to index 6, after AuthTypeSupport and the five AuthTypeEnables keys and
    // before IPAddr/0. Its save, checked above, keeps the common order.
    std::erase(order, ":VLANID");
    order.insert(order.begin() + 6, ":VLANID");
    ASSERT_EQ(lan1.load(), 0);
    EXPECT_EQ(keysUnder("LANConfgParams"), order);
}

TEST(LanRecord, EveryByteIsLoadedOnceAndASavedFileWinsOverTheBoardsRules) {
    for (const RecordPair& pair : {kLan1, kLan2, kLan3}) {
        RecordFile file(pair);
        // For this customer and board, rules give channel 1 another VLAN ID and other families,
        // and channel 2 another address. The checks below thus show that values in the file beat
        // rules that really apply.
        identity.customerId = 2;
        identity.boardId = 0x02032001;
        EXPECT_EQ(file.loadedBits(), Image(2336, 0xFF));
        EXPECT_TRUE(file.survivesRoundTrip());

        // With every byte covered, widths that add up to the record leave no room for an overlap.
        file.fill(0xFF);
        ASSERT_EQ(file.save(), 0);
        std::map<std::string, int> values;
        for (const standin::Call& call : standin::calls) {
            if (!call.key.empty()) ++values[call.value];
        }
        // With all bits set, a one-byte field is saved as 255, a two-byte field as 65535 and the
        // community text as 18 raw bytes. The widths add up exactly: 2274 + 22 * 2 + 18 = 2336,
        // and the counts give 2297 keys.
        EXPECT_EQ(values,
                  (decltype(values){{"255", 2274}, {"65535", 22}, {std::string(18, '\xFF'), 1}}));
    }
}

TEST(LanRecord, OnlyLoadsAskTheBoardEachAtItsPlace) {
    RecordFile lan1(kLan1), lan2(kLan2), lan3(kLan3);
    // Customer 3 makes channel 2 ask for the board as well, so its list shows every query that
    // load can make in these tests.
    identity.customerId = 3;
    ASSERT_EQ(lan1.load(), 0);
    EXPECT_EQ(callsBetweenKeys(),
              (Lines{"0 IniLoadFile", "6 TARN_GetCustomerId", "726 TARN_GetCustomerId",
                     "726 TARN_GetProductBoardID", "2297 IniCloseFile"}));
    ASSERT_EQ(lan2.load(), 0);
    EXPECT_EQ(callsBetweenKeys(),
              (Lines{"0 TARN_GetProductLine", "0 TARN_GetProductGenerationId", "0 IniLoadFile",
                     "6 TARN_GetCustomerId", "6 TARN_GetProductBoardID", "2297 IniCloseFile"}));
    ASSERT_EQ(lan3.load(), 0);
    EXPECT_EQ(callsBetweenKeys(), (Lines{"0 IniLoadFile", "2297 IniCloseFile"}));

    for (RecordFile* file : {&lan1, &lan2, &lan3}) {
        ASSERT_EQ(file->save(), 0);
        EXPECT_EQ(callsBetweenKeys(),
                  (Lines{"0 IniLoadFile", "2297 IniSaveFile", "2297 IniCloseFile"}));
        // With the files gone the loads below have to fail with -1. Nothing was opened, so no
        // close follows. Channel 2 still shows its two product queries, because it makes them
        // before it opens the file.
        std::filesystem::remove(file->path());
    }

    EXPECT_EQ(lan1.load(), -1);
    EXPECT_EQ(lan1.calls(), Lines{"IniLoadFile"});
    EXPECT_EQ(lan2.load(), -1);
    EXPECT_EQ(lan2.calls(),
              (Lines{"TARN_GetProductLine", "TARN_GetProductGenerationId", "IniLoadFile"}));
}

TEST(LanLoad, TheCommunityDefaultsToItsSettingUnlessTheFileHasTheKey) {
    RecordFile file(kLan3);
    std::strcpy(g_szDefaultCommunityStr, "rack7");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.text(50, 18), "rack7");

    // The setting now has no terminator, so the default has to be cut at the field's 18 bytes.
    std::memset(g_szDefaultCommunityStr, 'c', sizeof g_szDefaultCommunityStr);
    ASSERT_EQ(file.load(), 0);
    // Index 0 is IniLoadFile and channel 3 makes no queries, so key n is call n; CommunityStr is
    // key 49.
    EXPECT_EQ(file.calls()[49], "IniGetStr LAN3ConfigParams:CommunityStr=" + std::string(18, 'c'));

    // The key is now in the file, so none of the setting's letters may reach the record.
    file.write("[LAN3ConfigParams]\nCommunityStr=\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(50, 18), Image(18, 0));
}

TEST(LanLoad, Channel1TakesItsVlanAndFamiliesFromCustomerAndBoard) {
    struct Case {
        uint32_t customer, board;
        Image vlanId, families;
    };
    // Customer 2 gets the VLAN ID on both boards, but the zero families just on 0x02032001.
    // Customer 8 turns the first two families off on either board, and the third depends on the
    // board. 0x102 and 0x108 behave like customers without a rule, so the whole number has to be
    // compared, not its low byte.
    const Case cases[] = {
        {2, 0x02032001, {0x91, 0x81}, {0, 0, 0}},
        {2, 0x02033404, {0x91, 0x81}, {1, 1, 2}},
        {8, 0x02032001, {0, 0}, {0, 0, 0}},
        {8, 0, {0, 0}, {0, 0, 1}},
        {9, 0, {0, 0}, {0, 0, 0}},
        {10, 0, {0, 0}, {0, 0, 0}},
        {0x102, 0, {0, 0}, {1, 1, 2}},
        {0x108, 0, {0, 0}, {1, 1, 2}},
    };
    RecordFile file(kLan1);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        identity.customerId = c.customer;
        identity.boardId = c.board;
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file.image(699, 2), c.vlanId);
        EXPECT_EQ(familiesOf(file), c.families);
    }
}

TEST(LanLoad, Channel2TakesItsNetworkFromCustomerProductAndBoard) {
    const Image dhcp{0, 0, 0, 0, 2};
    const Image usual{192, 168, 1, 2, 1};
    // The members with initialisers hold the common outcome, so a row spells out just what departs
    // from it. `addressAndSource` is four address bytes followed by IPAddrSrc, the five bytes from
    // offset 6.
    struct Case {
        uint32_t customer;
        int line, generation;
        uint32_t board;
        Image addressAndSource;
        int boardQueries = 0;
        Image mask{255, 255, 255, 0}, gateway{0, 0, 0, 0}, families{1, 1, 2};
    };
    const Case cases[] = {
        {0, 1, 5, 0x02033404, usual},
        {0, 128, 0, 0, dhcp},
        {1, 0, 5, 0, dhcp},
        {1, 130, 4, 0x02033404, usual},
        {2, 0, 0, 0, dhcp},
        {3, 128, 0, 0, dhcp},
        {3, 2, 4, 0x02033404, dhcp, 1},
        {3, 1, 4, 0, dhcp, 1},
        {3, 130, 4, 0, dhcp, 1},
        {3, 2, 5, 0, dhcp, 1},
        {3, 2, 4, 0x02032001, usual, 1},
        {4, 0, 0, 0, {192, 168, 0, 120, 1}, 0, {255, 255, 0, 0}, {192, 168, 0, 254}},
        {4, 128, 0, 0, dhcp, 0, {255, 255, 0, 0}, {192, 168, 0, 254}},
        {8, 0, 0, 0, dhcp},
        {9, 0, 0, 0, dhcp},
        {10, 0, 0, 0, dhcp, 0, {255, 255, 255, 0}, {0, 0, 0, 0}, {0, 1, 0}},
        {12, 0, 0, 0, dhcp},
        {15, 0, 0, 0, {192, 168, 1, 1, 1}},
        {15, 128, 0, 0, dhcp},
        {17, 0, 0, 0, dhcp},
        {0x104, 0x180, 0, 0, usual},
    };
    RecordFile file(kLan2);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        identity.customerId = c.customer;
        identity.productLine = c.line;
        identity.productGeneration = c.generation;
        identity.boardId = c.board;
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ(file.image(6, 5), c.addressAndSource);
        EXPECT_EQ(file.image(17, 4), c.mask);
        EXPECT_EQ(file.image(30, 4), c.gateway);
        EXPECT_EQ(familiesOf(file), c.families);
        EXPECT_EQ(std::ranges::count(file.calls(), "TARN_GetProductBoardID"), c.boardQueries);
    }
}

}  // namespace
