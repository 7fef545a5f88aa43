#include "sensor/drivers/simple_temperature.h"

#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

struct SimpleChip {
    const char* type;
    HalOperation read;
    uint32_t readLength;
    uint32_t statusAfterBadIndex;
    std::string noRequest;
    std::string lineEnd;
};

const SimpleChip kChips[] = {
    {"TMP75", SIVO_SenTMP75Read, 2, 0, "pstSensorProperty or pstHal is NULL\n", "\n"},
    {"TMP421", SIVO_SenTMP421Read, 1, 3, "pstSensorProperty or pstHal is NULL\n", "\n"},
    {"LM90", SIVO_SenLM90Read, 1, 3, "pstSensorProperty or pstHal is NULL\n", "\n"},
    {"TMP401", SIVO_SenTMP401Read, 1, 0, "pstHal is NULL", ""},
    {"MAX6696", SIVO_SenMax6696Read, 1, 3, "pstHal is NULL", ""},
};

TEST(SimpleTemperature, KeepsWholeDegreesBehindAMultiplexer) {
    for (const SimpleChip& chip : kChips) {
        SCOPED_TRACE(chip.type);
        Board board(device(chip.type).bus(2).via(0xE0, 4).slave(0x90).sensor().number(7).reg(5));
        board.chip().set(0x05, {0x19, 0x80});

        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(25));
        ASSERT_EQ(bus().transfers().size(), 1U);
        EXPECT_EQ(bus().transfers()[0].readLength, chip.readLength);
        EXPECT_TRUE(logged(DiagDebug, "usSensorNum:7, bus:2, slave_addr:90" + chip.lineEnd));
    }
}

TEST(SimpleTemperature, ReportsAnAbsentChipAndAnInvalidRoute) {
    for (const SimpleChip& chip : kChips) {
        SCOPED_TRACE(chip.type);
        Board board({device(chip.type).sensor(), device(chip.type).level(4).sensor().reg(1)});
        EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
        EXPECT_EQ(board.read(1), failed(HalStatusNotAvail));
    }
}

TEST(SimpleTemperature, RejectsABadRequest) {
    for (const SimpleChip& chip : kChips) {
        SCOPED_TRACE(chip.type);
        Board board(device(chip.type).sensor());
        EXPECT_EQ(chip.read(nullptr), -1);
        board.request().hal.uiTblIndex = 1;
        EXPECT_EQ(board.read(0, 3), rejected(chip.statusAfterBadIndex));
        EXPECT_EQ(loggedAt(DiagCritical),
                  (Texts{chip.noRequest, "uiTblIndex is error :1" + chip.lineEnd}));
    }
}

TEST(Max6696, SelectsTheRemoteChannelFirst) {
    const struct {
        int channel;
        uint8_t before, after;
    } cases[] = {{1, 0x2C, 0x24}, {2, 0x24, 0x2C}, {0, 0x2C, 0x2C}, {3, 0x24, 0x24}};
    for (const auto& c : cases) {
        Board board(device("MAX6696").sensor().reg(1).with("channel_num", c.channel));
        board.chip().set(0x03, {c.before}).set(0x01, {61});
        EXPECT_EQ(board.read(), valid(61));
        EXPECT_EQ(bus().writes(), (Writes{{0x09, c.after}}));
        EXPECT_EQ(bus().transfers().back().written, Bytes{0x01});
    }
}

TEST(Max6696, NeverPassesOffAFailedSelectionAsAReading) {
    Board board(device("MAX6696").sensor().reg(1).with("channel_num", 2));
    board.chip().set(0x01, {61});

    bus().failTransfer(0);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    EXPECT_EQ(bus().transfers().size(), 1U) << "an unread configuration must not be written back";

    bus().failTransfer(1);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
}

}  // namespace
