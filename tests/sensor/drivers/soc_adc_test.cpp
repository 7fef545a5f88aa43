#include "sensor/drivers/soc_adc.h"

#include "standin/soc.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::adc;
using Words = std::vector<uint32_t>;
using Samples = decltype(adc.samples);

TEST(SocAdc, CalibrationStoresTheMeanDistanceBelowMidScale) {
    const struct {
        Samples samples;
        int32_t offset;
    } cases[] = {
        {{500, 505, 510, 515, 520, 500, 505, 510, 515, 520, 0}, 2},
        {{0xFFFFFC00 | 513}, -1},  // the upper bits are no part of the result
        {{521, 512}, 0},           // -0.9 goes toward zero
    };
    for (const auto& c : cases) {
        Board board(device("AST2500_AVIN"));
        adc.samples = c.samples;
        g_iADCCompensatingValue = 77;
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(g_iADCCompensatingValue, c.offset);
        EXPECT_EQ(adc.controlWrites, (Words{0x0F, 0x1F, 0x1001F, 0x0F}));
        EXPECT_EQ(takePauses(), std::vector<uint64_t>(13, 10'000));
    }
}

TEST(SocAdc, AFailedCalibrationLeavesTheOrdinarySetting) {
    const Words all = {0x0F, 0x1F, 0x1001F, 0x0F};
    const struct {
        std::optional<size_t> failingWrite;
        Samples samples;
        const char* message;
        Words writes;
        int32_t offset;
    } cases[] = {
        {0, {500}, "init adc failed", {0x0F}, 77},
        {1, {500}, "write cpu register failed", all, 77},
        {2, {500}, "write cpu register failed", all, 77},
        {{}, {500, 500, 500, std::nullopt, 500}, "read cpu reg failed", all, 77},
        {3, {500}, "init adc failed", all, 12},
    };
    for (const auto& c : cases) {
        Board board(device("AST2500_AVIN"));
        adc.failingWrite = c.failingWrite;
        adc.samples = c.samples;
        g_iADCCompensatingValue = 77;
        EXPECT_EQ(board.initDevice(), rejected());
        EXPECT_EQ(loggedAt(DiagWarning), Texts{c.message});
        EXPECT_EQ(adc.controlWrites, c.writes);
        EXPECT_EQ(g_iADCCompensatingValue, c.offset);
    }
    EXPECT_EQ(SIVO_SenAst2500AdcInit(nullptr), -1);
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"invalid pointer"});
}

TEST(SocAdc, OnlyChannel15OfCustomer10RepeatsItsFirstResult) {
    const struct {
        uint32_t customer;
        int channel;
        uint16_t converted, reading;
    } reads[] = {
        {9, 15, 0x0111, 0x0111},  {10, 14, 0x0222, 0x0222},
        {10, 15, 0xFFFF, 0xFFFF},  // does not count as the first
        {10, 15, 0x0123, 0x0123}, {10, 15, 0x0456, 0x0123},
        {10, 14, 0x0456, 0x0456}, {9, 15, 0x0456, 0x0456},
    };
    for (const auto& r : reads) {
        Board board(device("AST2500_AVIN").sensor("VOLT").with("channel_number", r.channel));
        standin::identity.customerId = r.customer;
        adc.channels[r.channel] = r.converted;
        EXPECT_EQ(board.read(), valid(r.reading));
    }
}

TEST(SocAdc, AReadOfNoSensorConvertsNothing) {
    Board board(device("AST2500_AVIN").sensor("VOLT").with("channel_number", 3));
    adc.channels[3] = 0x0123;
    EXPECT_EQ(SIVO_SenAst2500AdcRead(nullptr), -1);
    Request beyond(1);
    EXPECT_EQ(beyond.run(SIVO_SenAst2500AdcRead), rejected());
    EXPECT_EQ(beyond.readBuffer[0], kStale);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_SenAst2500AdcRead pstSensorProperty or pstHal is NULL\n",
                     "SIVO_SenAst2500AdcRead uiTblIndex is error :1\n"}));
}

}  // namespace
