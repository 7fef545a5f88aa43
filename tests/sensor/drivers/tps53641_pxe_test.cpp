/*
 * Checks the TPS53641_PXE driver: how it converts a raw word for each data type, and what happens
 * when the page, the route or the PEC is bad. A test describes the sensor, puts a simulated PMBus
 * chip at the resulting address, and compares the outcome of read().
 */
#include "standin/pmbus_device.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::addPmbusDevice;

// The chip sits at slave plus "reg_number_offset", 0xC0 + 4 = 0xC4, which is where the tests add
// it.
DeviceXml sensor(const std::string& dataType, int page = 1) {
    return device("TPS53641_PXE")
        .slave(0xC0)
        .sensor(dataType)
        .reg(0x8B)
        .with("reg_number_offset", 4)
        .with("page_number", page);
}

// VOLT adds 49 to the low byte: 123 gives 172, which state 1 halves to 86 and an m of 3 cuts to
// 57. A zero code returns 0 before state and m are judged. CURRENT and TEMP split the word into a
// 5-bit exponent and an 11-bit mantissa, both signed: 0xF064 is 100 / 2^2 = 25, times 10 for an re
// of 1. TEMP does not use m, so 0 is allowed there.
TEST(Tps53641Pxe, ConvertsEachDataType) {
    const struct {
        const char* dataType;
        int vrState, re, m;
        uint16_t word;
        Reading reading;
    } cases[] = {
        {"VOLT", 0, 2, 1, 0x127B, valid(0x12AC)},  // byte 1 stays
        {"VOLT", 1, 0x0E, 1, 123, valid(86)},
        {"VOLT", 0, -2, 3, 123, valid(57)},
        {"VOLT", 0, 3, 1, 123, valid(0xB8)},  // 1720, cut to its low byte
        {"VOLT", 7, 2, 0, 0, valid(0)},
        {"VOLT", 2, 2, 1, 123, failed(HalStatusReadFail)},
        {"VOLT", 0, 2, 0, 123, failed(HalStatusReadFail)},
        {"CURRENT", 0, 1, 1, 0xF064, valid(250)},   // 100 / 4
        {"CURRENT", 0, 2, 4, 0xF064, valid(0x71)},  // 625
        {"CURRENT", 0, 1, 1, 0x07FB, valid(0)},     // -5
        {"CURRENT", 0, 8, 1, 0x03FF, valid(0xFF)},  // beyond 32 bits
        {"CURRENT", 0, 1, 0, 0xF064, failed(HalStatusReadFail)},
        {"TEMP", 0, 1, 0, 45, valid(45)},
        {"TEMP", 0, 1, 1, 0x0996, valid(812)},     // 406 * 2
        {"TEMP", 0, 1, 1, 0xFFFD, valid(0xFFFE)},  // -3 / 2 is rounded down
        {"TEMP", 0, 1, 1, 0xAFFF, valid(0xFFFF)},  // -1 / 2^11
        {"TEMP", 0, 1, 1, 0xA7FF, valid(0)},       // -1 / 2^12
        {"TEMP", 0, 1, 1, 0x37FF, valid(0xFFC0)},  // -1 * 2^6
        {"POWER", 0, 1, 1, 45, rejected()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(sensor(c.dataType)
                        .with("vr_state", c.vrState)
                        .with("re_value", c.re)
                        .with("m_value", c.m));
        addPmbusDevice({0, 0xC4}).setWord({1}, 0x8B, c.word);
        EXPECT_EQ(board.read(), c.reading);
    }
}

TEST(Tps53641Pxe, NeedsItsPageAndAGoodPec) {
    for (const std::string dataType : {"VOLT", "CURRENT", "TEMP"}) {
        SCOPED_TRACE(dataType);
        Board board({sensor(dataType), sensor(dataType, 0xFF), sensor(dataType).level(4)});
        auto& chip = addPmbusDevice({0, 0xC4}).setWord(0x8B, 0).refuse(0x00);
        EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
        EXPECT_EQ(board.read(2), failed(HalStatusReadFail));

        // Forgets the page writes of the two reads above, so that writes() shows read(1) alone.
        bus().clearTransfers();
        EXPECT_EQ(board.read(1), valid(0));
        // For page 0xFF, TEMP still sends the page write and goes on although the chip refuses it;
        // the other two types send none.
        EXPECT_EQ(bus().writes(), (dataType == "TEMP" ? Writes{{0x00, 0xFF}} : Writes{}));
        chip.spoilPec(0x8B);
        EXPECT_EQ(board.read(1), failed(HalStatusPecError));
    }
}

}  // namespace
