#include "sensor/drivers/ina3221.h"
#include "standin/backplanes.hpp"
#include "standin/cards.hpp"
#include "standin/raid_card.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml monitor(int port = 1) {
    return device("INA3221").via(0xE0, port).slave(0x80).with("configuration", 0x2771);
}

// Also checks that the chip is written to exactly when it counts as fitted.
bool initialises(Board& board, uint8_t boardType = 0xFF) {
    board.deviceRecord().ucBoardType = boardType;
    bus().clearTransfers();
    const bool fitted = board.initDevice().result == 0;
    EXPECT_EQ(bus().transfers().size(), fitted ? 1U : 0U);
    return fitted;
}

TEST(Ina3221Init, WritesTheGivenValuesLowByteFirstWhateverFails) {
    Board board(monitor()
                    .with("ch1_critical_limit", 0x0102)
                    .with("ch2_warning_limit", 0)
                    .with("ch3_critical_limit", 0xFFFF)
                    .with("ch3_warning_limit", 0x0304));
    board.chip();
    bus().failTransfer(0);
    EXPECT_EQ(board.initDevice(), failed(HalStatusWriteFail));
    EXPECT_EQ(bus().writes(),
              (Writes{{0x00, 0x71, 0x27}, {0x07, 0x02, 0x01}, {0x0A, 0, 0}, {0x0C, 0x04, 0x03}}));
    EXPECT_EQ(board.chip().get(0x0C), (Bytes{0x04, 0x03}));
}

TEST(Ina3221Init, NeedsItsRiserAtItsPort) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {6, true}, {7, false}};
    for (const auto& [port, fitted] : cases) {
        Board board(monitor(port).with("device_code", 0x21));
        standin::cards.allRiserIds = {0x21, 0x22, 0, 0, 0, 0x21};
        EXPECT_EQ(initialises(board), fitted) << port;
    }
}

TEST(Ina3221Init, NeedsItsRaidCardAndServesOnlyOne) {
    const struct {
        uint8_t boardType;
        HbaRaidCardInfo card;
        std::optional<uint8_t> onBoardId;
        bool fitted;
    } cases[] = {
        {1, {1, 0, 0x76}, {}, true}, {4, {1, 0, 0x78}, {}, true}, {1, {1, 1, 0x77}, 1, false},
        {9, {1, 1, 0x43}, 3, false}, {3, {2, 1, 0}, 3, true},     {3, {0, 1, 0}, 3, true},
        {3, {2, 0, 0}, 3, false},    {3, {2, 1, 0}, {}, false},   {2, {2, 1, 0}, 2, false},
        {2, {2, 1, 0x95}, 3, false},
    };
    for (const auto& c : cases) {
        Board board(monitor());
        IsUnStdRaidInaInit = 0;
        standin::raidCard = {c.card, c.onBoardId};
        EXPECT_EQ(initialises(board, c.boardType), c.fitted) << &c - cases;
        EXPECT_EQ(IsUnStdRaidInaInit, c.fitted);
        EXPECT_FALSE(initialises(board, c.boardType));
    }
}

TEST(Ina3221Init, NeedsItsBackplaneAtThePositionOfItsType) {
    const struct {
        uint8_t boardType, cardType;
        uint32_t position;
        BoardId id = 0;
    } cases[] = {
        {10, 0x43, 0},
        {19, 0x07, 0},
        {20, 0x3F, 0},
        {21, 0x49, 2},
        {22, 0x4A, 1},
        {23, 0x45, 2},
        {25, 0x46, 3},
        {26, 0x47, 2},
        {27, 0x48, 1},
        {28, 0xDD, 2},
        {29, 0xD8, 2},
        {30, 0x58, 0},
        {31, 0xED, 2},
        {28, 0x8F, 3, boards::kDunmore},
        {29, 0xD8, 2, boards::kDunmore},
        {29, 0xD8, 3, boards::kYarra},
        {29, 0xD8, 3, boards::kElgin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.boardType});
        Board board(c.id, monitor());
        standin::saxeBackplaneTypes = {{0, 0x44}, {1, 0x44}, {2, 0x44}, {3, 0x44}};
        EXPECT_FALSE(initialises(board, c.boardType));
        standin::saxeBackplaneTypes[c.position] = c.cardType;
        EXPECT_TRUE(initialises(board, c.boardType));
    }
}

TEST(Ina3221Init, PassesAfterAFailedBackplaneQueryButNotWithoutAQuery) {
    Board board(monitor());
    EXPECT_TRUE(initialises(board, 10));
    EXPECT_FALSE(initialises(board, 32));
}

TEST(Ina3221Init, Type24TakesTheFirstThreeBackplanesInTurn) {
    Board board(monitor());
    standin::saxeBackplaneTypes = {{0, 0x33}, {1, 0x44}, {2, 0x33}, {3, 0x33}};
    for (const bool fitted : {true, false, true, false, false}) {
        EXPECT_EQ(initialises(board, 24), fitted);
    }
}

}  // namespace
