#include "sensor/drivers/ina3221.h"
#include "standin/fans.hpp"
#include "tests/support/ina3221.hpp"

namespace {

using namespace testing_support;
using standin::fans;

constexpr uint16_t k100Watts = 840;  // 100.8 W

TEST(Ina3221FanPower, EstimatesTheFansBesideTheMeasuredOnes) {
    const struct {
        BoardId id;
        uint32_t inPlace;
        uint16_t reading;
        uint16_t shunt = k100Watts;
    } cases[] = {
        {boards::k82050409, 0xFF, 141},  // * 7 / 5
        {boards::k82050308, 0x07, 151},  // * 3 / 2, also without fan 5
        {boards::k82050507, 0x06, 100},  // an estimate is truncated
        {boards::k82050409, 0x21, 0},
        {boards::kAlder, 0x1F, 101},  // the measurement alone is rounded
        {boards::kAlder, 0x3F, 120},  // * 6 / 5
        {boards::kAlder, 0x20, 0},
        {boards::kAlder, 0x00, 0},
        {boards::kAlder1104, 0xFF, 117},     // * 7 / 6
        {boards::kBirchRibble, 0xFF, 115},   // * 8 / 7
        {boards::kDunmoreTovra, 0xFF, 134},  // * 4 / 3
        {boards::kAlder, 0x1F, 0, kIdleShunt},
        {boards::kAlder, 0x1F, 0x0100, 2130},  // 255.6 W
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("FAN", 3));
        fitShunts(atPort(1), 0, c.shunt);
        fans.inPlace = c.inPlace;
        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(c.reading)) << &c - cases;
    }
}

TEST(Ina3221FanPower, AddsModelsOfFans1And5) {
    const struct {
        BoardId id;
        int performanceType;
        uint16_t reading;
    } cases[] = {
        {boards::kAshby, 1, 171},       // + 61.7624 + 8.6118
        {boards::kAshby, 2, 133},       // + 28.2232 + 3.9556
        {boards::kBirchTovra, 1, 197},  // + 82.2973 + 13.5817
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("FAN"));
        fitShunts(atPort(1), k100Watts);
        fans.inPlace = 0x3F;
        fans.performanceType = c.performanceType;
        fans.percent = {{{1, 0}, 100}, {{5, 0}, 50}};
        EXPECT_EQ(board.read(), valid(c.reading));
    }
}

TEST(Ina3221FanPower, ANegativeEstimateOrAZeroFactorClearsTheReading) {
    const Reading cleared{-1, HalStatusValid, 0};
    Board board(boards::kAshby, ina3221("FAN"));
    fitShunts(atPort(1), 0);
    fans.inPlace = 0x3F;  // standing still, for which the model is just below zero
    EXPECT_EQ(board.read(), cleared);

    fitShunts(atPort(1), k100Watts);
    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), cleared);
    fans.inPlace = 0x1F;
    EXPECT_EQ(board.read(), cleared);
    fans.inPlace = 0;
    EXPECT_EQ(board.read(), valid(0));

    const std::string start =
        "SIVO_DevIna3221FanPowerRead_I2cSwitch: Using 0 as divisor! iMVal = 0 ";
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{start + "(0 != (uiCpld_val & 0x20)).", start + "(0 == (uiCpld_val & 0x20))"}));
}

TEST(Ina3221FanPower, OtherBoardsReadHalfTheWattsPastTheMultiplexer) {
    const struct {
        BoardId id;
        uint8_t chassis;
        uint32_t inPlace;
        uint16_t reading;
        uint16_t shunt = 8401;  // 1008.12 W
    } cases[] = {
        {0, 0x00, 0xFF, 672},               // * 4 / 3
        {0, 0x01, 0xFF, 630},               // * 5 / 4
        {0, 0xC0, 0xFF, 604},               // * 6 / 5
        {0, 0x40, 0xFF, 588},               // * 7 / 6
        {0, 0x40, 0x23, 672},               // fan 5 counts among the three
        {boards::kYarra, 0x55, 0xFF, 604},  // these boards have one chassis
        {boards::kElgin, 0x55, 0xFF, 630},
        {boards::kQuorn3803, 0x55, 0xFF, 672},
        {0, 0x00, 0x0F, 504},
        {0, 0x00, 0x20, 0},
        {0, 0x00, 0x00, 0},
        {0, 0x00, 0x0F, 0, kIdleShunt},
    };
    for (const auto& c : cases) {
        Board board(c.id, ina3221("FAN"));
        fitShunts({7, 0x80}, c.shunt);
        standin::identity.chassisId = c.chassis;
        fans.inPlace = c.inPlace;
        board.info().M_LSB = 0;
        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(c.reading)) << &c - cases;
        bus().failAll();
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    }
}

TEST(Ina3221FanPower, NeedsTheFanStateAndAKnownBoardOrChassis) {
    Board board(boards::kUley1304, ina3221("FAN"));
    standin::identity.chassisId = 2;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(SIVO_DevIna3221FanPowerRead_I2cSwitch(&board.request().hal, &board.route(), 1), -1);
    fans.inPlace = std::nullopt;
    EXPECT_EQ(board.read(), rejected());
    standin::identity.boardId = boards::kAlder;
    EXPECT_EQ(board.read(), rejected());

    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"unsupport ucChassisID:2\n", "unsupport uiProductBoardID:0x1031304\n",
                     "get fan state failed\n", "get fan state failed\n"}));
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
