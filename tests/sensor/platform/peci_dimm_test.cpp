/*
 * Checks how a DIMM sensor combines the temperatures that a processor reports for its channels
 * into one reading. The answers are keyed by request parameter, and the board id decides how many
 * requests and bytes count and which fallback applies. Further tests follow state that lasts from
 * one read to the next: an excursion already reported and a false reading already replaced. Their
 * steps therefore depend on their order.
 */
#include "sensor/platform/peci_dimm.h"

#include <cstring>

#include "platform/bmc_info.h"
#include "sensor/platform/node_manager.h"
#include "standin/peci.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::LogLine;
using standin::peci;

DeviceXml dimms(int parameter = 0) {
    return device("PECI_DIMM_TEMP")
        .sensor()
        .name("DIMM")
        .number(0x21)
        .with("peci_clinet_address", 0x30)
        .with("peci_Index", 14)
        .with("peci_parameter", parameter);
}

// Naming a parameter is enough to create its entry, and with it an answer from the processor.
auto& answerTo(int parameter) { return peci.processors[0x30].packageConfig[{14, parameter}]; }

// Clears the log as well, so that the next call returns just what was logged since this one.
Texts takeDiagnoses() {
    Texts texts = standin::logTexts(LogLine::kDiagnosis);
    standin::clearLog();
    return texts;
}

TEST(PeciDimm, TheBoardDecidesWhichDimmsCount) {
    const std::pair<BoardId, uint8_t> cases[] = {
        {0x01033304, 50}, {0x01033305, 50}, {0x01033306, 50}, {0x01032303, 45},
        {0x01052301, 45}, {0x61010101, 40}, {0x01031304, 45},
    };
    for (const auto& [id, degrees] : cases) {
        Board board(id, dimms(0xFE));
        // The second request is for the parameter three higher: 0xFE + 3 = 0x101. A result of 50
        // needs both answers, 45 needs the third byte of the first, and 40 leaves that byte out.
        // The 99 in the fourth byte must not win on any of these boards.
        answerTo(0xFE) = {{40, 38, 45, 99}};
        answerTo(0x101) = {{20, 50, 0, 99}};
        // A good reading leaves the status as the host left it.
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid),
                  (Reading{0, HalStatusCfgInvalid, static_cast<uint16_t>(kStale << 8 | degrees)}))
            << std::hex << id;
    }
}

TEST(PeciDimm, AFailedRequestLeavesNoReading) {
    Board board(boards::kVosk, dimms());
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    answerTo(0) = {{40, 45, 38}};
    // One good answer is not enough on this board: the request for parameter 3 must succeed too.
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));

    standin::clearLog();
    answerTo(3).completionCode = 0x81;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    const Texts lines = loggedAt(DiagCritical);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_TRUE(lines[1].ends_with(" Completion Code : 81\n"));
    EXPECT_TRUE(lines[2].ends_with(" sensor num 33 peci_cmd_rdpkgconfig failed !!!\n"));
}

TEST(PeciDimm, FennelFallsBackOnTheEntriesThatTheNodeManagerHas) {
    Board board(boards::kFennel, {dimms(127), dimms(1), dimms(128)});
    // Both entries fit 8 * parameter + 32: 8 * 127 + 32 = 1048 and 8 * 1 + 32 = 40. The value 0xFD
    // is read as 0, and parameter 128 is refused instead of being looked up.
    g_ucCPU_DIMM_Temp[1048] = 47;
    g_ucCPU_DIMM_Temp[40] = 0xFD;
    EXPECT_EQ(board.read(0), validByte(47));
    EXPECT_EQ(board.read(1), validByte(0));
    EXPECT_EQ(board.read(2), failed(HalStatusReadFail, kStale));

    uint8_t degrees = kStale;
    NM_TempGetDIMM_CPU0_CHn(128, &degrees);
    EXPECT_EQ(degrees, 0);
}

TEST(PeciDimm, WenloReportsEachExcursionOfADimmOnce) {
    Board board(boards::kWenlo, dimms());
    board.info().EntityID = 0x20;
    board.info().EntityInstance = 0x01;
    board.info().ucLowerBound = 5;
    board.info().ucUpperBound = 85;
    // The bounds themselves count as out of range, so 85 is already reported. The last code, 2, is
    // the position of the DIMM within the answer.
    answerTo(0) = {{40, 40, 85}};
    board.read();
    EXPECT_EQ(standin::logLines().back().codes, (std::array{0xC0, 1, 2}));
    EXPECT_EQ(takeDiagnoses(), Texts{"SensorNum: 0x21, SensorName: DIMM, Channel: 6, "
                                     "DimmTempValue: 0x55, Out of range: 0x5 ~ 0x55"});

    // The 85 above has been reported, so 90 stays silent until 84 ends that excursion. Both 0 and
    // 0xFF are silent although they lie outside 5 to 85, and they end an excursion too, which is
    // why the 5 and the last 90 are reported again.
    const std::pair<uint8_t, size_t> steps[] = {{90, 0}, {84, 0},   {90, 1}, {0, 0},
                                                {5, 1},  {0xFF, 0}, {90, 1}};
    for (const auto& [degrees, messages] : steps) {
        answerTo(0) = {{40, 40, degrees}};
        EXPECT_EQ(board.read(), validByte(std::max<uint8_t>(degrees, 40)));
        EXPECT_EQ(takeDiagnoses().size(), messages) << +degrees;
    }
}

TEST(PeciDimm, AFalseReadingIsReplacedByTheInletAndLaterByThePreviousReading) {
    Board board(boards::k01052301, dimms());
    board.info().EntityID = 0x20;
    board.info().EntityInstance = 0x2F;
    board.info().ucPrevReading = 33;
    BmcInfo& bmc = g_BMCInfo[0];
    bmc.usSensorCnt = 3;
    // The search has to pass over an index that is no sensor and a name that merely starts like
    // the inlet's before it reaches entry 9.
    bmc.ausSensorIndex[0] = 0xFFFF;
    bmc.ausSensorIndex[1] = 2;
    bmc.ausSensorIndex[2] = 9;
    std::strcpy(bmc.astSensor[2].szName, "Inlet Temp 2");
    std::strcpy(bmc.astSensor[9].szName, "Inlet_Temp");
    bmc.astSensor[9].ucReading = 24;

    const Texts message{"Sensor:EntityID:0x20, EntityInstance:0x2f value is 0xD5"};
    const struct {
        uint8_t answer;
        uint8_t reading;
        Texts diagnoses;
    } steps[] = {{0xD5, 24, message}, {0xD5, 33, {}}, {40, 40, {}}, {0xD5, 33, message}};
    // The first false reading takes the inlet's 24, the next one ucPrevReading, without a second
    // message. A good 40 re-arms the message but not the inlet. ucPrevReading stays at 33
    // throughout, so the reader does not update it.
    for (const auto& step : steps) {
        answerTo(0) = {{step.answer}};
        EXPECT_EQ(board.read(), validByte(step.reading));
        EXPECT_EQ(takeDiagnoses(), step.diagnoses);
    }

    for (const auto& [id, reading] : std::map<BoardId, uint8_t>{
             {0x01033304, 33}, {0x01032303, 33}, {0x01033305, 0xD5}, {0x01031304, 0xD5}}) {
        standin::identity.boardId = id;
        // The answer to parameter 0 is still 0xD5. An empty answer to parameter 3 keeps a board
        // that sends the second request from failing.
        answerTo(3) = {};
        EXPECT_EQ(board.read(), validByte(reading)) << std::hex << id;
    }
    standin::identity.boardId = boards::k01052301;
    board.info().EntityInstance = 0x02;
    EXPECT_EQ(board.read(), validByte(0xD5));
}

TEST(PeciDimm, TheSearchForTheInletEndsWithTheHostsList) {
    Board board(boards::k01052301, dimms());
    board.info().EntityID = 0x20;
    board.info().EntityInstance = 0xBF;
    board.info().ucPrevReading = 33;
    BmcInfo& bmc = g_BMCInfo[0];
    bmc.usSensorCnt = 0xFFFF;
    bmc.ucFruCnt = 9;  // lies just behind the list, and would pass for an index
    std::strcpy(bmc.astSensor[9].szName, "Inlet Temp");
    bmc.astSensor[9].ucReading = 24;
    answerTo(0) = {{0xD5}};
    EXPECT_EQ(board.read(), validByte(0));

    // The new instance gets a first replacement of its own, so the list is searched again, and
    // entry 511 must still be within the search.
    board.info().EntityInstance = 0xA7;
    bmc.ausSensorIndex[511] = 9;
    EXPECT_EQ(board.read(), validByte(24));
}

}  // namespace
