// The averages live as long as the process, so each test needs a process of its own.
#include "sensor/drivers/psu.h"
#include "standin/pmbus_device.hpp"
#include "standin/supplies.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

constexpr uint8_t kReadPin = 0x97;

// One chip serves all the names; sensor 0 is the total.
struct PowerBoard : Board {
    explicit PowerBoard(const Texts& names, BoardId id = boards::kUley1304)
        : Board(id, describe(names)), supply(standin::addPmbusDevice(address())) {
        g_ucPSUSenNum = 2;
    }

    static DeviceXml describe(const Texts& names) {
        DeviceXml xml = device("PSU").slave(0xB0).sensor("POWER").name("Total_Power");
        for (const std::string& name : names) xml.sensor("POWER").name(name).reg(kReadPin);
        return xml;
    }

    // Sets the shared register just before reading, so one chip can give each sensor its own
    // value. Twenty reads replace the whole average; times = 1 adds one sample.
    Reading feed(int sensor, uint16_t word, int times = 20) {
        supply.setWord(kReadPin, word);
        for (int i = 1; i < times; ++i) read(sensor);
        return read(sensor);
    }
    Reading total() { return read(0); }

    standin::PmbusDevice& supply;
};

TEST(PsuPower, AveragesTheLastTwentySamples) {
    PowerBoard board({"PSU1_IN_Power"});
    // Samples not yet taken count as zero: 100 / 20 = 5. After twenty of 100, one of 200 gives (19
    // * 100 + 200) / 20 = 105.
    EXPECT_EQ(board.feed(1, 100, 1), valid(5));
    EXPECT_EQ(board.feed(1, 100, 19), valid(100));
    EXPECT_EQ(board.feed(1, 200, 1), valid(105));
    EXPECT_EQ(board.feed(1, 0x0ED6), valid(3500));  // 1750 * 2: the sum needs more than 16 bits
    EXPECT_EQ(board.feed(1, 3), valid(6));
    EXPECT_EQ(board.feed(1, 0), valid(0));
    board.info(1).M_LSB = 6;
    EXPECT_EQ(board.feed(1, 100), valid(16));
    // The total uses the average before sensor 1's divisor of 6 is applied, so the 16 above is
    // still 100 here.
    EXPECT_EQ(board.total(), valid(100));
}

TEST(PsuPower, SumsTheInputsOfTheFittedSupplies) {
    PowerBoard board({"PSU1_IN_Power", "PSU2_IN_Power", "PSU2_OUT_Power", "PSU6_IN_Power"});
    // The sensors hold 20, 40, 80 and 160. Two supplies give 20 + 40 = 60; with g_ucPSUSenNum
    // raised, PSU6 adds 160 for 220, and the output's 80 stays out.
    for (int sensor = 1; sensor <= 4; ++sensor) board.feed(sensor, 10 << sensor);
    EXPECT_EQ(board.total(), valid(60));
    g_ucPSUSenNum = 200;
    EXPECT_EQ(board.total(), valid(220));
    board.info(0).M_LSB = 0;
    EXPECT_EQ(board.total(), rejected());
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"SIVO_SenPSURead: ucMval == 0!\n"});

    for (int channel : {0, 10}) EXPECT_EQ(CheckIsPsuPowerInSensor(channel), 1);
    for (int channel : {-2, 1, 12}) EXPECT_EQ(CheckIsPsuPowerInSensor(channel), 0);
}

TEST(PsuPower, KeepsASupplyInTheTotalThroughFourFailedReads) {
    PowerBoard board({"PSU1_IN_Power", "PSU1_OUT_Power"});
    board.feed(1, 300);
    board.supply.refuse(kReadPin, 4);
    EXPECT_EQ(board.feed(1, 300, 5), valid(300));  // a good read starts the count again

    board.supply.refuse(kReadPin);
    board.feed(2, 300, 5);  // the output's failures do not count
    board.feed(1, 300, 4);
    // Four failures in a row keep the last average; the fifth, on the next line, takes the supply
    // out of the total.
    EXPECT_EQ(board.total(), valid(300));
    EXPECT_EQ(board.read(1), rejected());
    EXPECT_EQ(board.total(), valid(0));
}

// Customer 9 gets rounding while M is below 16, with an exact half going down: 125 / 10 gives 12
// and 126 / 10 gives 13. The other cases cut the quotient, as in 127 / 16 = 7.
TEST(PsuPower, RoundsTheTotalForOneCustomerWithASmallM) {
    const struct {
        uint32_t customer;
        uint8_t m;
        uint16_t watts, reading;
    } cases[] = {
        {9, 10, 125, 12}, {9, 10, 126, 13}, {8, 10, 129, 12}, {9, 15, 128, 9}, {9, 16, 127, 7},
    };
    PowerBoard board({"PSU1_IN_Power"});
    for (const auto& c : cases) {
        standin::identity.customerId = c.customer;
        board.info(0).M_LSB = c.m;
        board.feed(1, c.watts);
        EXPECT_EQ(board.total(), valid(c.reading)) << c.watts;
    }
}

TEST(PsuPower, FollowsTheHostsPowerState) {
    PowerBoard board({"PSU1_IN_Power", "PSU1_OUT_Power"});
    board.feed(2, 200);
    standin::identity.powerState.reset();  // counts as on
    board.feed(1, 100, 5);
    EXPECT_TRUE(logged(DiagWarning, "Error getting power status.\n"));
    standin::identity.powerState = 0;
    board.feed(1, 100, 3);
    // Three input reads with the host off have each put a zero among the output's samples: 17 *
    // 200 / 20 = 170.
    EXPECT_EQ(board.feed(2, 200, 1), valid(170));

    // The flag empties both averages once: two new output samples give 2 * 200 / 20 = 20, and one
    // input sample gives 5.
    standin::supplies.powerOffFlag = 1;
    EXPECT_EQ(board.feed(2, 200, 2), valid(20));
    EXPECT_EQ(board.feed(1, 100, 1), valid(5));
}

TEST(PsuPower, KnowsTheShortNamesOnSomeBoardsAndDoesNotAverageOtherNames) {
    PowerBoard board({"PSU1_PIN", "PSU2_IN_Power"});
    // Here PSU1_PIN is an unknown name, so its reading is not averaged and adds nothing to the
    // total; on kFennel the same name starts an average, 400 / 20 = 20.
    EXPECT_EQ(board.feed(1, 400, 1), valid(400));
    EXPECT_EQ(board.total(), valid(0));

    standin::identity.boardId = boards::kFennel;
    EXPECT_EQ(board.feed(1, 400, 1), valid(20));
    EXPECT_EQ(board.feed(2, 400, 1), valid(40));  // the same channel
    standin::identity.boardId = boards::k82050507;
    EXPECT_EQ(board.feed(1, 5000), valid(949));  // this board has a format of its own
    EXPECT_EQ(board.total(), valid(949));
}

}  // namespace
