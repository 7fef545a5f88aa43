#include <gtest/gtest.h>

#include "config/settings/settings.h"
#include "tests/support/record_file.hpp"

namespace {

using namespace testing_support;

constexpr RecordPair kChassis{ChassisConfig_LoadFile, ChassisConfig_SaveFile, ChassisConfigSize};

TEST(Chassis, DefaultsFollowTheBoardAndTheCustomer) {
    struct Case {
        uint32_t board, customer;
        Image expected;  // restore policy, power state, capabilities, power cycle interval
    };
    const Case cases[] = {
        {0x81051506, 12, {0, 0x01, 4, 20}},    {0x81051506, 0, {1, 0x21, 6, 20}},
        {0x81050306, 12, {0, 0x01, 4, 20}},    {0x81050504, 12, {1, 0x21, 4, 20}},
        {0x01031304, 6, {1, 0x21, 5, 10}},     {0x01031304, 7, {1, 0x21, 4, 10}},
        {0x01031304, 0x106, {1, 0x21, 4, 10}}, {0x62033802, 0, {1, 0x21, 5, 10}},
        {0x82050507, 0, {1, 0x21, 6, 20}},     {0x30055004, 0, {1, 0x21, 7, 20}},
        {0x82050308, 0, {1, 0x21, 6, 2}},      {0x12345678, 12, {1, 0x21, 4, 2}},
    };
    RecordFile file(kChassis);
    for (const Case& c : cases) {
        standin::identity.boardId = c.board;
        standin::identity.customerId = c.customer;
        ASSERT_EQ(file.load(), 0);
        EXPECT_EQ((Image{file[1], file[2], file[6], file[12]}), c.expected)
            << std::hex << c.board << " " << c.customer;
    }
}

TEST(Chassis, StoredValuesWinOverTheBoardRulesBothWays) {
    RecordFile file(kChassis,
                    "[ChassisConfiguration]\nPowerRestorePolicy=2\nPowerCycleInterval=33\n"
                    "[ChassisConfiguration/ChassisCapabilities]\nCapabilitiesFlags=9\n");
    standin::identity.boardId = 0x81051506;
    standin::identity.customerId = 12;
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ((Image{file[1], file[2], file[6], file[12]}), (Image{2, 0x01, 9, 33}));

    file.put(1, {0, 0x21});
    file[6] = 0;
    file[12] = 0;
    ASSERT_EQ(file.save(), 0);
    EXPECT_EQ(file.stored("ChassisConfiguration", "PowerRestorePolicy"), "0");
    EXPECT_EQ(file.stored("ChassisConfiguration/ChassisPowerState", "PowerState"), "33");
    EXPECT_EQ(file.stored("ChassisConfiguration/ChassisCapabilities", "CapabilitiesFlags"), "0");
    EXPECT_EQ(file.stored("ChassisConfiguration", "PowerCycleInterval"), "0");
}

TEST(Chassis, OnlyALoadAsksTheBoardAndOnlyOnceItsFileIsOpen) {
    RecordFile file(kChassis);
    ASSERT_EQ(file.load(), 0);
    Lines calls = file.calls();
    EXPECT_EQ(calls.size(), 20U);
    calls.resize(3);
    EXPECT_EQ(calls, (Lines{"IniLoadFile", "TARN_GetProductBoardID", "TARN_GetCustomerId"}));

    ASSERT_EQ(file.save(), 0);
    for (const std::string& call : file.calls()) EXPECT_TRUE(call.starts_with("Ini")) << call;
}

}  // namespace
