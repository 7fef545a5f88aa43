/*
 * Checks how the chassis record takes its defaults from board and customer, and that values stored
 * in a file win over them. Each test sets `standin::identity`, loads through one RecordFile and
 * reads bytes 1, 2, 6 and 12 of the image, the four that the rules touch. The broad table near the
 * end visits the boards one by one, while the first test shows how the rules combine.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
    // On board 0x81051506 customer 12 changes the first three bytes and leaves the interval at 20.
    // On 0x81050504 the same customer lowers just the capabilities, from 6 to 4. Customer 0x106
    // gets 4 like customer 7, not 5 like customer 6, so the full number counts. The last board
    // matches no rule and shows the plain defaults.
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
    // The rules for this pair would give 0, 0x01, 4 and 20. Three of the four keys are in the file
    // and replace them; PowerState is absent, so its byte still follows the rule.
    standin::identity.boardId = 0x81051506;
    standin::identity.customerId = 12;
    ASSERT_EQ(file.load(), 0);
    EXPECT_EQ((Image{file[1], file[2], file[6], file[12]}), (Image{2, 0x01, 9, 33}));

    // Zeros have to be written out like other values, since a key left out would bring the board's
    // default back at the next load. 0x21 is stored in decimal, as 33.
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
    // One open, two queries, 16 one-byte keys and one close make 20 calls.
    EXPECT_EQ(calls.size(), 20U);
    calls.resize(3);
    EXPECT_EQ(calls, (Lines{"IniLoadFile", "TARN_GetProductBoardID", "TARN_GetCustomerId"}));

    ASSERT_EQ(file.save(), 0);
    for (const std::string& call : file.calls()) EXPECT_TRUE(call.starts_with("Ini")) << call;
}

TEST(Chassis, EveryBoardThatARuleNamesGetsItsDefault) {
    struct Row {
        uint32_t board, customer;
        uint8_t capabilities;
    };
    // clang-format off
    const Row rows[] = {
        {0x62033802, 0, 5}, {0x62033803, 0, 5}, {0x01030103, 0, 5}, {0x01030103, 8, 5},
        {0x01030303, 0, 5}, {0x01030303, 8, 5}, {0x60010202, 0, 5}, {0x02033404, 0, 5},
        {0x02033404, 3, 5}, {0x06010381, 0, 5}, {0x01031104, 0, 5}, {0x01031104, 8, 5},
        {0x01031304, 6, 5}, {0x01031304, 0, 5}, {0x01031304, 8, 5}, {0x60010101, 0, 5},
        {0x60010101, 8, 5}, {0x60010201, 0, 5}, {0x60010201, 8, 5}, {0x03033505, 0, 5},
        {0x03033505, 2, 5}, {0x01034301, 0, 5}, {0x30033204, 6, 5}, {0x30033204, 0, 5},
        {0x30033404, 6, 5}, {0x30033404, 0, 5}, {0x61010101, 0, 5}, {0x01052301, 0, 7},
        {0x01051104, 0, 7}, {0x01051304, 0, 7}, {0x02053404, 0, 7}, {0x30055004, 0, 7},
        {0x60050102, 0, 6}, {0x60051303, 0, 6}, {0x60051505, 0, 6}, {0x82050308, 0, 6},
        {0x82050409, 0, 6}, {0x81050504, 0, 6}, {0x81051506, 0, 6}, {0x81051507, 0, 6},
        {0x82050507, 0, 6},
    };
    // A board without an interval rule gets 2, which neither group expects. The loads use customer
    // 12, whose special cases leave this byte alone.
    const std::pair<uint8_t, std::vector<uint32_t>> cycles[] = {
        {10, {0x01030103, 0x01030303, 0x01031104, 0x01031304, 0x01032303, 0x01033304, 0x01033305,
              0x01033306, 0x30033204, 0x30033404, 0x01034301, 0x02033404, 0x06010381, 0x62033802,
              0x62033803, 0x02032001, 0x03033505}},
        {20, {0x01051104, 0x01051304, 0x01052301, 0x30055004, 0x60050102, 0x60051303, 0x60051505,
              0x60050103, 0x02053404, 0x80050401, 0x81050307, 0x81051506, 0x81050504, 0x81051507,
              0x82050409, 0x82050507, 0x80010101, 0x80011010, 0x80010281, 0x80011008, 0x80010102,
              0x81050306}},
    };
    // clang-format on
    RecordFile file(kChassis);
    // The file is not written during the test, so each load finds no keys and the bytes come from
    // the rules alone.
    const auto loadOn = [&](uint32_t board, uint32_t customer) {
        standin::identity.boardId = board;
        standin::identity.customerId = customer;
        EXPECT_EQ(file.load(), 0);
    };
    for (const Row& row : rows) {
        loadOn(row.board, row.customer);
        EXPECT_EQ(file[6], row.capabilities) << std::hex << row.board << " " << row.customer;
    }
    for (const auto& [seconds, boards] : cycles) {
        for (const uint32_t board : boards) {
            loadOn(board, 12);
            EXPECT_EQ(file[12], seconds) << std::hex << board;
        }
    }
    // These boards pair customer 12 with restore policy 0 and power state 0x01 in place of the
    // usual 1 and 0x21.
    for (const uint32_t board : {0x81050306U, 0x81051506U, 0x60050102U, 0x81051507U}) {
        loadOn(board, 12);
        EXPECT_EQ((Image{file[1], file[2]}), (Image{0, 0x01})) << std::hex << board;
    }
}

}  // namespace
