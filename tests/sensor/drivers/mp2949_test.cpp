/*
 * Reads an MP2949 sensor from a fake PMBus chip whose pages hold different values under one
 * register, and loses chosen transfers to see which failures end the reading.
 */
#include "standin/pmbus_device.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

TEST(Mp2949, ReadsItsPageAndNeverAnothersValue) {
    // No case makes more than three transfers, numbered from 0, so 9 loses none.
    constexpr size_t kNone = 9;
    const struct {
        const char* type;
        size_t lostTransfer;
        Reading reading;
        size_t transfers;
    } cases[] = {
        {"TEMP", kNone, validByte(0x80), 3},
        {"VOLT", kNone, validByte(88), 3},
        {"VOLT", 1, validByte(88), 3},
        {"TEMP", 0, failed(HalStatusNotAvail), 1},
        {"TEMP", 2, failed(HalStatusWriteFail), 3},
        {"VOLT", 2, failed(HalStatusNotAvail), 3},
        {"POWER", kNone, rejected(HalStatusNotAvail), 2},
    };
    for (const auto& c : cases) {
        Board board(device("MP2949").slave(0x40).sensor(c.type).reg(0x8B).with("page_number", 1));
        // Page 0 holds 0x11, so a read without the page change would show.
        standin::addPmbusDevice(board.address()).set({0}, 0x8B, {0x11}).set({1}, 0x8B, {0x80});
        bus().failTransfer(c.lostTransfer);
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.reading) << c.type << " " << c.lostTransfer;
        EXPECT_EQ(bus().transfers().size(), c.transfers);
    }
}

}  // namespace
