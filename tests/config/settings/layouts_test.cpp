// Stored files and the IPMI service both rely on these names, positions and defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/settings/settings.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

// Bytes at a position of an image that is otherwise 0.
struct Bytes {
    Bytes(size_t at, Image values) : position(at), bytes(std::move(values)) {}
    size_t position;
    Image bytes;
};

Bytes text(size_t position, const std::string& value) {
    return {position, Image(value.begin(), value.end())};
}

struct Key {
    std::string section;
    std::string name;
    Extent extent;
};

struct Layout {
    RecordPair pair;
    size_t keyCount;
    std::vector<Bytes> defaults;
    std::vector<Key> someKeys;
};

// For a record whose keys lie in record order and cover every byte.
void expectLayout(const Layout& layout) {
    SCOPED_TRACE(layout.someKeys.front().section);
    RecordFile file(layout.pair);
    g_corefeatures[47] = 1;

    Image defaults(layout.pair.size);
    for (const Bytes& run : layout.defaults) std::ranges::copy(run.bytes, &defaults[run.position]);
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(), defaults);

    const Lines loaded = file.keys();
    EXPECT_EQ(std::set(loaded.begin(), loaded.end()).size(), layout.keyCount);
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.keys(), loaded);
    EXPECT_TRUE(file.survivesRoundTrip());

    for (const Key& key : layout.someKeys) {
        EXPECT_EQ(file.extentOf(key.section, key.name), key.extent) << key.name;
    }
}

TEST(Layouts, SmallRecords) {
    const Layout layouts[] = {
        {{SystemInfo_LoadFile, SystemInfo_SaveFile, SystemInfoSize},
         9,
         {{1, {10}},
          text(2, "Version1.0"),
          {257, {9}},
          text(258, "Velmarion"),
          {513, {13}},
          text(514, "SUSEServer1.0")},
         {{"SystemInfoConfigs/SysFWVersion", "SysFWVersionName", {2, 254}},
          {"SystemInfoConfigs/SysName", "StringLength_Sys_Name", {257, 1}},
          {"SystemInfoConfigs/PrimaryOSName", "PrimaryOperatingSystemName", {514, 254}}}},
        {{BridgeMgmtSHM_LoadFile, BridgeMgmtSHM_SaveFile, BridgeMgmtSHMSize},
         18,
         {{0, {1, 0x10, 0, 0x10, 0, 0x20, 1}}},
         {{"BridgeManagementConfiguration", "ICMBProxyAddr", {3, 2}},
          {"BridgeManagementConfiguration/ICMBStats0", "SpuriousResp", {11, 2}},
          {"BridgeManagementConfiguration/ICMBStats1", "ArbLosses", {31, 2}}}},
        {{Generic_LoadFile, Generic_SaveFile, GenericSize},
         5,
         {text(11, "GMT+8")},
         {{"GenericConfig", "SELTimeUTCOffset", {5, 2}}, {"GenericConfig", "TimeZone", {11, 64}}}},
        {{TriggerEvtConfigTable_LoadFile, TriggerEvtConfigTable_SaveFile,
          TriggerEvtConfigTableSize},
         13,
         {},
         {{"TriggerEventConfiguration", "PreBSODRcdFlag", {15, 1}}}},
        {{SOLTriggerEvtConfigTable_LoadFile, SOLTriggerEvtConfigTable_SaveFile,
          SOLTriggerEvtConfigTableSize},
         11,
         {},
         {{"SOLTriggerEventConfiguration", "Time", {10, 4}}}},
        {{LoginAuditConfig_LoadFile, LoginAuditConfig_SaveFile, LoginAuditConfigSize},
         5,
         {},
         {{"LoginAuditConfiguration", "KVMEventMask", {4, 1}}}},
        {{ORVConfig_LoadFile, ORVConfig_SaveFile, ORVConfigSize},
         2,
         {{0, {1}}},
         {{"ORVCfg", "CircularSELFlag", {1, 1}}}},
        {{VersionConfig_LoadFile, VersionConfig_SaveFile, VersionConfigSize},
         1,
         {{0, {19}}},
         {{"VersionCfg", "Version", {0, 4}}}},
        {{SSIConfig_LoadFile, SSIConfig_SaveFile, SSIConfigSize},
         7,
         {{4, {2}}},
         {{"SSICfg", "CMMIPAddr/3", {12, 1}}}},
        {{PEFRecordDetailsConfig_LoadFile, PEFRecordDetailsConfig_SaveFile,
          PEFRecordDetailsConfigSize},
         5,
         {{0, Image(6, 0xFF)}},
         {{"PEFRecordDetailsConfigurationInformation", "LastProcessedTimestamp", {6, 4}}}},
        {{DualImageCfg_LoadFile, DualImageCfg_SaveFile, DualImageCfgSize},
         1,
         {},
         {{"DualImageCfg", "FwUploadSelector", {0, 1}}}},
        {{MiscConfig_LoadFile, MiscConfig_SaveFile, MiscConfigSize},
         5,
         {text(0, "0.0.0.0"), text(69, "America/New_York")},
         {{"MISCCfg", "SyslogHostname", {0, 64}}, {"MISCCfg", "SnmpPort", {67, 2}}}},
        {{BondConfig_LoadFile, BondConfig_SaveFile, BondConfigSize},
         6,
         {{2, {1, 100, 0, 3, 1}}},
         {{"BondConfig", "MiiInterval", {3, 2}}}},
    };
    for (const Layout& layout : layouts) expectLayout(layout);
}

TEST(Layouts, Dcmi) {
    expectLayout({{Dcmicfg_LoadFile, Dcmicfg_SaveFile, DcmicfgSize},
                  1026,
                  {{0, {1, 0, 0, 0, 0, 0x11, 0x10, 0x27, 0xE8, 0x03, 0, 0, 5, 0}},
                   {14, {1, 0x40, 14, 0xDC, 0x05}},
                   {19, {1, 0x60, 18, 0xD0, 0x07}},
                   {24, {1, 0x40, 20, 0x08, 0x07}}},
                  {{"DCMIConfiguration", "MangSamplingTimeInSecs", {12, 2}},
                   {"DCMIConfiguration/ThermalCfg/254", "ExceptionTime", {1287, 2}}}});
}

TEST(Layouts, Chassis) {
    expectLayout({{ChassisConfig_LoadFile, ChassisConfig_SaveFile, ChassisConfigSize},
                  16,
                  {{0, {0, 1, 0x21, 0, 0, 0xF0, 4, 0x20, 0x20, 0x20, 0x20, 0x20, 2}}},
                  {{"ChassisConfiguration/ChassisPowerState", "FPBtnEnables", {5, 1}},
                   {"ChassisConfiguration/ChassisCapabilities", "ChassBridgeFn", {11, 1}},
                   {"ChassisConfiguration", "PowerCycleInterval", {12, 1}},
                   {"ChassisConfiguration/OemBootOpt", "Data2", {14, 1}},
                   {"ChassisConfiguration", "SysPartitionScan", {15, 1}}}});
}

TEST(Layouts, Pef) {
    std::vector<Bytes> defaults = {{0, {3, 0x1F}}, {3033, {4}}};
    size_t at = 4;
    for (uint8_t sensor : {0, 1, 0x15, 0x13, 0x14, 0x16}) {
        defaults.push_back({at, {0x80, 3, 1, 0x20, 0x20, 0, 1, sensor, 0xFF, 0x00, 0x08}});
        at += 20;
    }
    for (uint8_t policy = 7; policy <= 15; ++policy, at += 20) {
        defaults.push_back({at, {0, 0x11, policy, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}});
    }
    for (at = 804; at < 984;) {
        for (uint8_t alert = 0x10; alert != 0; alert += 0x10, at += 3) {
            defaults.push_back({at, {alert, 0x10}});
        }
    }
    const std::string main = "PEFConfigurationInformation";
    expectLayout({{PEFConfig_LoadFile, PEFConfig_SaveFile, PEFConfigSize},
                  1194,
                  defaults,
                  {{main + "/EvtFilterTblEntry/39", "EventData3Cmp2", {803, 1}},
                   {main + "/AlertPolicyTblEntry/59", "AlertStingkey", {983, 1}},
                   {main, "SystemGUID/16", {1000, 1}},
                   {main + "/AlertStringEntry/1", "AlertString/2", {1085, 16}},
                   {main, "OEMParams/31", {3032, 1}}}});
}

TEST(Layouts, SerialModem) {
    const std::string main = "SerialCfgParams";
    expectLayout(
        {{SMConfig_LoadFile, SMConfig_SaveFile, SMConfigSize},
         194,
         {{1, {0x17, 0x11, 0x11, 0x11, 0x11, 0x11, 0x85, 2, 1, 3, 0, 0, 0, 3, 0, 8, 0x77, 8}},
          text(91, "ATH"),
          text(100, "ATDT"),
          {129, {5, 3, 5, 0, 0x10}},
          {152, {6}},
          {161, {5}},
          {402, {5}},
          {423, {5}},
          {497, {0xFF, 0xFF}},
          {533, {1}},
          {570, {3}},
          {761, {1}}},
         {{main + "/AuthTypeEnable", "oem", {6, 1}},
          {main, "ModemEscapeSeq", {85, 6}},
          {main, "CommunityString", {110, 19}},
          {main + "/DestComSet/4", "BitRate", {160, 1}},
          {main, "DestDialStrings/4/2", {386, 16}},
          {main + "/DestAddr/4", "ip/3", {422, 1}},
          {main, "TAPPasswd/1", {435, 8}},
          {main + "/TAPServiceSettings/2", "TAPServiceTypeChars", {520, 3}},
          {main + "/PPPACCM", "ReceiveACCM", {558, 4}},
          {main + "/PPPSnoopACCM", "ReceiveACCM", {566, 4}},
          {main, "PPPAccIPAddress/2/1", {583, 1}},
          {main, "PPPAccUserPasswd/2", {722, 17}},
          {main, "PPPRemoteConsoleIPAdd/0", {757, 1}},
          {main + "/BadPasswd", "LockoutInterval", {765, 2}}}});
}

TEST(Layouts, RmcpPlus) {
    const std::tuple<RecordPair, std::string, uint8_t> copies[] = {
        {{RMCPlus1_LoadFile, RMCPlus1_SaveFile, RMCPPlusConfigurationSize},
         "RMCPPlus1Configuration",
         3},
        {{RMCPlus2_LoadFile, RMCPlus2_SaveFile, RMCPPlusConfigurationSize},
         "RMCPPlus2Configuration",
         3},
        {{RMCPlus3_LoadFile, RMCPlus3_SaveFile, RMCPPlusConfigurationSize},
         "RMCPPlus3Configuration",
         2},
    };
    for (const auto& [pair, main, ciphers] : copies) {
        std::vector<Bytes> defaults = {{49, {14, 14, 14, 14}},
                                       {56, {31, 31, 31, 31}},
                                       {63, {3, ciphers, ciphers, ciphers}},
                                       {69, {3}}};
        size_t at = 75;
        for (uint8_t type : {0, 1, 2, 16, 17, 18, 19, 20, 21}) {
            defaults.push_back({at, {type, 0, 0, 0, 0, 0, 16}});
            at += 7;
        }
        expectLayout({pair,
                      132,
                      defaults,
                      {{main, "LockKey/1", {4, 4}},
                       {main, "KGHashKey/5", {13, 1}},
                       {main, "PseudoGenKey/19", {47, 1}},
                       {main, "Algorithm/2/6", {68, 1}},
                       {main + "/PayloadSupport", "OemPldtype2", {74, 1}},
                       {main + "/PayloadInfo/8", "OemPldID/1", {136, 1}}}});
    }
}

TEST(Layouts, SerialOverLan) {
    const std::pair<RecordPair, std::string> copies[] = {
        {{SOL1Config_LoadFile, SOL1Config_SaveFile, SOLConfigurationSize}, "SOL1Configuration"},
        {{SOL2Config_LoadFile, SOL2Config_SaveFile, SOLConfigurationSize}, "SOL2Configuration"},
        {{SOL3Config_LoadFile, SOL3Config_SaveFile, SOLConfigurationSize}, "SOL3Configuration"},
    };
    for (const auto& [pair, main] : copies) {
        expectLayout({pair,
                      9,
                      {{0, {1, 2, 0x0C, 0x60, 7, 0x32, 0x0A, 8, 1, 0x6F, 0x02}}},
                      {{main, "CharAccThresh", {2, 2}}, {main, "PayldPortNum", {9, 2}}}});
    }
}

TEST(Layouts, Smtp) {
    const std::pair<RecordPair, std::string> copies[] = {
        {{SMTPConfig1_LoadFile, SMTPConfig1_SaveFile, SMTPLANConfigurationSize},
         "SMTPLAN1Configuration"},
        {{SMTPConfig2_LoadFile, SMTPConfig2_SaveFile, SMTPLANConfigurationSize},
         "SMTPLAN2Configuration"},
        {{SMTPConfig3_LoadFile, SMTPConfig3_SaveFile, SMTPLANConfigurationSize},
         "SMTPLAN3Configuration"},
    };
    const Image ports = {25, 0, 0xD1, 0x01};
    for (const auto& [pair, main] : copies) {
        expectLayout({pair,
                      107,
                      {{0, {1}}, {152, {15}}, {1817, ports}, {2117, ports}},
                      {{main, "Passwd", {87, 65}},
                       {main, "Subject/15", {633, 32}},
                       {main, "Msg/15", {1625, 64}},
                       {main, "UserID/15", {1836, 1}},
                       {main, "IP6_Server2Addr/15", {1858, 1}},
                       {main, "Server2name", {2053, 64}},
                       {main, "EncryptedHexPswd2", {2251, 130}}}});
    }
}

TEST(Layouts, OpmaLeavesTheFourthByteOfEachOffsetAlone) {
    RecordFile file({OPMAConfig_LoadFile, OPMAConfig_SaveFile, OPMAConfigurationSize});
    ASSERT_EQ(file.load(), 0);
    Image expected(1060);
    for (size_t at = 3; at < 1024; at += 4) expected[at] = RecordFile::kFiller;
    EXPECT_EQ(file.image(), expected);
    EXPECT_EQ(file.keys().size(), 787U);
    EXPECT_TRUE(file.survivesRoundTrip());

    const std::string main = "OPMAConfiguration";
    EXPECT_EQ(file.extentOf(main + "/SensorOffsetInfo/255", "Offset"), Extent(1022, 1));
    EXPECT_EQ(file.extentOf(main + "/OPMA_IdPairs/6", "ImplementationId"), Extent(1051, 2));
    EXPECT_EQ(file.extentOf(main + "/SystemIdentifier", "OemId"), Extent(1053, 2));
    EXPECT_EQ(file.extentOf(main, "OPMASpecComplaince"), Extent(1058, 2));
}

TEST(Layouts, FirewallTouchesOnlyItsTable) {
    RecordFile file({FFCmdConfigTable_LoadFile, FFCmdConfigTable_SaveFile,
                     FFCmdConfigTablePosition + FFCmdConfigTableSize},
                    "[FWFirewallConfiguration/FFCmdConfigTbl/254]\nNetFn=6\nCmd=2\nConfig=1\n");
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ(file.image(19856, 6), (Image{0xFF, 0xFF, 0, 6, 2, 1}));
    EXPECT_EQ(file.loadedExtents(), std::vector{Extent(19097, 765)});
    EXPECT_TRUE(file.survivesRoundTrip());
}

}  // namespace
