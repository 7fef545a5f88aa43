/*
 * Checks the temperature reported for a card that has several sensors with different limits. The
 * reading finds the card's model, takes the limits for it, reads the modules where the model has
 * them, then the sensors, and turns the smallest distance to a limit into one number. A valid
 * reading also clears the global fan alerts, so the tests set these beforehand and check whether
 * they survive.
 */
#include "platform/fans.h"
#include "sensor/drivers/vexa.h"
#include "standin/vexa.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;
using standin::vexa;

// The card's sensors are the registers 1 to 4.
standin::RegisterMap& fitVexa(uint8_t model, const Bytes& modules, const Bytes& sensors) {
    // Assigning the sets anew drops what an earlier case added. The modules need two entries and
    // the sensors at most four, because four registers are listed below and the register count is
    // set to the number of sensors.
    vexa.knownTypes = vexa.supportedTypes = {2, 5, 8};
    vexa.typesWithSfp = {8};
    auto& chip = bus().add(onCard(0xB0)).set(0xAA, {model});
    chip.set(0x12, {modules[0]}).set(0x13, {modules[1]});
    for (uint8_t i = 0; i < sensors.size(); ++i) chip.set(i + 1, {sensors[i]});
    fitCard(8, {{0xB0, 1}, {0xB0, 2}, {0xB0, 3}, {0xB0, 4}}).ucTempRegCnt = sensors.size();
    return chip;
}

// With sensors at 60, 80, 60, 60 and a module present, 94 - 80 leaves a margin of 14 and gives 76;
// without one, 82 - 80 leaves 2 and gives 88. A module byte of 0 or 0xFE counts as no module. With
// no sensors the byte is 0x5B, which is 90 - 0xFF cut to eight bits.
TEST(VexaMargin, IsNinetyMinusTheSmallestMargin) {
    const struct {
        uint8_t model;
        Bytes modules, sensors;
        Reading reading;
    } cases[] = {
        {2, {74, 74}, {60, 70, 50, 55}, valid(60)},  // this model's modules are not read
        {2, {0, 0}, {60, 70, 50, 125}, valid(127)},   {8, {40, 0xFE}, {80, 70, 60, 60}, valid(77)},
        {8, {0xFE, 40}, {60, 80, 60, 60}, valid(76)},  // the second limit is 94 with a module
        {8, {0, 0xFE}, {60, 80, 60, 60}, valid(88)},   // and 82 without
        {8, {70, 40}, {60, 60, 60, 60}, valid(85)},   {8, {40, 120}, {60, 60, 60, 60}, valid(127)},
        {2, {0, 0}, {}, failed(0xFF, 0x5B)},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitVexa(c.model, c.modules, c.sensors);
        EXPECT_EQ(board.read(), c.reading) << "case " << &c - cases;
    }
}

TEST(VexaMargin, OneSensorThatAnswersIsEnoughAndClearsTheAlerts) {
    Board board(cardSensor());
    // The silent registers hold 99 and 84, which would leave far smaller margins. The 70 stands
    // for a margin of 20, from the sensors that answered.
    fitVexa(2, {0, 0}, {60, 99, 65, 84}).refuse(2).refuse(4);
    uint8_t* alerts[] = {&g_ucVexa2_0VEXA_CPUAlertTime, &g_ucVexa2_0VEXA_DIMMAlertTime,
                         &g_ucVexa2_0VEXA_FPGAAlertTime, &g_ucVexa2_0VEXA_SFPAlertTime,
                         &g_bFlagFan};
    for (uint8_t* alert : alerts) *alert = 1;
    EXPECT_EQ(board.read(), valid(70));
    for (uint8_t* alert : alerts) EXPECT_EQ(*alert, 0);

    bus().failAll();
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
}

// The byte that an earlier reading left passes for a temperature; a reading in which no sensor
// answered cannot say that the card has cooled down.
TEST(VexaMargin, KeepsTheFanAlertWhenNoSensorAnswered) {
    const struct {
        Bytes sensors;
        void (*spoil)(Board&);
        Reading reading;
    } cases[] = {
        {{60, 70}, [](Board&) { bus().failAll(); }, failed(HalStatusWriteFail, 0x5B)},
        {{60, 70}, [](Board& b) { b.route().ucSwitchLevel = 4; }, failed(HalStatusNotAvail, 0x5B)},
        {{}, [](Board&) {}, failed(0xFF, 0x5B)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(cardSensor());
        fitVexa(2, {0, 0}, c.sensors);
        // This good reading stores the model, so the spoiled one gets past the model lookup and
        // fails at the sensors.
        board.read();
        g_ucVexa2_0VEXA_CPUAlertTime = 10;
        g_ucVexa2_0VEXA_DIMMAlertTime = g_ucVexa2_0VEXA_FPGAAlertTime = 3;
        g_ucVexa2_0VEXA_SFPAlertTime = 3;
        g_bFlagFan = 1;
        // The alerts are set after the first reading, which may clear them, and before the one
        // under test.
        c.spoil(board);
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ((Bytes{g_ucVexa2_0VEXA_CPUAlertTime, g_ucVexa2_0VEXA_DIMMAlertTime,
                         g_ucVexa2_0VEXA_FPGAAlertTime, g_ucVexa2_0VEXA_SFPAlertTime, g_bFlagFan}),
                  (Bytes{10, 3, 3, 3, 1}));
    }
}

// What the failed pair left is an old byte: the host's, or a nonsensical one read before. It must
// neither stop the reading nor keep the other sensors from calling off the alert.
TEST(VexaMargin, ASensorThatDidNotAnswerLeavesTheOthersToDecide) {
    const struct {
        uint8_t firstRead;  // sensor 1 on the reading before
        std::optional<uint8_t> hostByte;
    } cases[] = {{60, 0}, {60, 0x85}, {60, 60}, {0x85, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(cardSensor());
        auto& chip = fitVexa(2, {0, 0}, {c.firstRead, 70, 50, 55});
        board.read();
        chip.refuse(1);
        // Without a host byte the buffer keeps the 0x85 of the first reading, a value that would
        // end the reading if it came from a sensor that answered.
        if (c.hostByte) board.request().readBuffer[0] = *c.hostByte;
        g_ucVexa2_0VEXA_CPUAlertTime = g_ucVexa2_0VEXA_DIMMAlertTime = 10;
        g_ucVexa2_0VEXA_FPGAAlertTime = g_ucVexa2_0VEXA_SFPAlertTime = 10;
        g_bFlagFan = 1;
        // A first reading of 0x85 logs the very message whose absence is checked below.
        standin::clearLog();

        EXPECT_EQ(board.read(), valid(60));
        EXPECT_EQ((Bytes{g_ucVexa2_0VEXA_CPUAlertTime, g_ucVexa2_0VEXA_DIMMAlertTime,
                         g_ucVexa2_0VEXA_FPGAAlertTime, g_ucVexa2_0VEXA_SFPAlertTime, g_bFlagFan}),
                  (Bytes{0, 0, 0, 0, 0}));
        EXPECT_FALSE(loggedPrefix(DiagCritical, "In GetUmboVEXACardTemp, ucTempOffset"));
    }
}

TEST(VexaMargin, GivesUpOnWhatItCannotJudgeAndKeepsTheFanAlert) {
    // The cases follow the order of the steps: unknown model, known but unsupported model, no
    // limits for the model, bad module, bad sensor. Zero is an error from a sensor, although from
    // a module it means that none is fitted.
    const struct {
        uint8_t model, module, sensor;
        int level;
        Texts log;
    } cases[] = {
        {3,
         40,
         60,
         DiagWarning,
         {"In GetUmboVEXACardType, invalid umbo VEXA type: 0x3.",
          "In GetUmboVEXACardTemp, failed to get umbo vexa card type."}},
        {4, 40, 60, DiagWarning, {"In GetUmboVEXACardTemp, not support umbo vexa card."}},
        {5,
         40,
         60,
         DiagWarning,
         {"In GetUmboVexaSpecTemp, failed to get umbo vexa spce temp, umbo vexa type: 0x5.",
          "In GetUmboVEXACardTemp, failed to get umbo vexa temp specifications."}},
        {8,
         0x80,
         60,
         DiagWarning,
         {"In GetUmboVexaSfpTemp, ucTempOffset[0x13] pread_buf: 128",
          "In GetUmboVEXACardTemp, error status code."}},
        {2, 40, 0x85, DiagCritical, {"In GetUmboVEXACardTemp, ucTempOffset[0x02] pread_buf:133"}},
        {2, 40, 0, DiagCritical, {"In GetUmboVEXACardTemp, ucTempOffset[0x02] pread_buf:0"}},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitVexa(c.model, {40, c.module}, {60, c.sensor});
        // Must come after fitVexa, which resets the set. Model 4 is then known but still not
        // supported.
        vexa.knownTypes.insert(4);
        g_bFlagFan = 1;
        EXPECT_EQ(board.read(), failed(HalStatusReadFail));
        EXPECT_EQ(loggedAt(c.level), c.log);
        EXPECT_EQ(g_bFlagFan, 1);
    }
}

TEST(VexaMargin, KeepsOnlyAModelThatWasReallyRead) {
    Board board(cardSensor());
    auto& chip = fitVexa(2, {0, 0}, {8});  // the default read leaves what looks like model 8
    // Transfer 0 is the default read and transfer 1 the one for the model, so the 8 left in the
    // buffer must not be taken for a model.
    bus().failTransfer(1);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail));
    EXPECT_EQ(g_ucUmboVexaType, 0);

    // Model 2 has a limit of 95 for the first sensor: 95 - 8 = 87, and 90 - 87 = 3. The stored
    // model is then used without asking the chip again, so the 8 set below changes nothing.
    EXPECT_EQ(board.read(), valid(3));
    chip.set(0xAA, {8});
    EXPECT_EQ(board.read(), valid(3));
}

}  // namespace
