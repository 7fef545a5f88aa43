/*
 * Checks the ADS7828 driver against a simulated chip: one conversion at initialisation, and a
 * scaled average of three for a reading. The cases differ in the ratio and M given by the
 * description. A failed transfer or an invalid route must leave no valid reading.
 */
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

DeviceXml rail(int ratio, int m) {
    return device("ADS7828")
        .slave(0x94)
        .sensor("VOLT")
        .reg(0x8C)
        .with("re_value_converted", ratio)
        .with("m_value", m);
}

TEST(Ads7828, InitialisationMakesOneConversion) {
    Board board(rail(1000, 10));
    board.chip().set(0x8C, {0x08, 0x01});
    // The two bytes come back unscaled, the first as the low one: 0x08, 0x01 gives 0x0108.
    EXPECT_EQ(board.initSensor(0, HalStatusReadFail), valid(0x0108));
    EXPECT_EQ(bus().transfers().size(), 1u);
}

TEST(Ads7828, AveragesThreeConversionsAndScalesThem) {
    const struct {
        int ratio, m;
        uint16_t reading;
    } cases[] = {
        {1000, 10, 125},  // 1250 mV
        {100, 0, 125},    // an M of 0 counts as 1
        {0, 1, 1},        // and so does a ratio of 0
        {1000, 1, 0xE2},  // 0x4E2, cut to its low byte
    };
    for (const auto& c : cases) {
        Board board(rail(c.ratio, c.m));
        // The samples 0x700, 0x800 and 0x901 average 2048, which stands for 1250 mV. Times the
        // ratio, over 1000 and over M, that is 125 for 1000 and 10.
        board.chip().setSeries(0x8C, {{0x07, 0x00}, {0x08, 0x00}, {0x09, 0x01}});
        EXPECT_EQ(board.read(0, HalStatusReadFail), valid(c.reading));
    }
}

TEST(Ads7828, OneLostSampleOrAnInvalidRouteSpoilsTheReading) {
    Board board({rail(1000, 10), rail(1000, 10).level(4)});
    board.chip().set(0x8C, {0x08, 0x00});
    // Only the first of the three samples is lost, yet the two good ones must not be averaged
    // alone.
    bus().failTransfer(0);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));

    EXPECT_EQ(board.read(1), failed(HalStatusNotAvail));
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"ucSwitchLevel:4 is error\n"});
}

}  // namespace
