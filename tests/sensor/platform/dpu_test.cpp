#include "sensor/platform/dpu.h"

#include "standin/dpu.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

TEST(Dpu, TheCardGivesItsHottestPointWithTheLimitOfItsMostCriticalOne) {
    const struct {
        std::map<uint8_t, int> points;
        Reading reading;
        uint8_t limit;
    } cases[] = {
        {{{0, 50}, {3, 10}}, validByte(50), 80},
        {{{2, 70}, {5, 55}}, validByte(70), 75},
        {{{1, -1}, {6, 0x100 + 10}}, validByte(10), 95},
        {{{4, 0}}, validByte(0), 75},
        {{}, failed(HalStatusReadFail, 0), 0},
        {{{0, 50}, {7, -2}}, failed(HalStatusReadFail, 0), 0},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        const PcieCardInfo& card = fitCard(12);
        standin::dpuTemperatures = c.points;
        EXPECT_EQ(board.read(0, HalStatusNotAvail), c.reading);
        EXPECT_EQ(card.ucSpecTemp, c.limit);
    }
}

TEST(Dpu, TheSensorReadsThePointOfItsEntityInstance) {
    Board board(device("KOVA_SARN_TEMP").sensor());
    board.info().EntityInstance = 3;
    const Reading none{-1, HalStatusReadFail, 0};
    for (const auto& [answer, reading] :
         {std::pair{47, valid(47)}, {0xFF, none}, {0, valid(0)}, {-2, none}}) {
        standin::dpuTemperatures[3] = answer;
        EXPECT_EQ(board.read(0, HalStatusNotAvail), reading);
    }
    board.request().hal.pstSensorInfo = nullptr;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_TRUE(loggedPrefix(DiagCritical, "Pointer pstHal->pstSensorInfo is Null"));
}

}  // namespace
