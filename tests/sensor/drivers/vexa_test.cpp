/*
 * Drives the Vexa temperature read through a simulated bus and checks the reading, the four alert
 * counters and g_bFlagFan after it. A test loads descriptions from part() into a Board, puts a
 * card on the bus with fitCard(), sets or refuses registers, and reads. The part's name steers the
 * read: it decides which registers are fetched and which counter moves. The counters, the flag,
 * the card type and the route table are globals shared with the driver. Changes to the type or the
 * routes must follow fitCard(), because it writes both.
 */
#include "sensor/drivers/vexa.h"

#include "platform/fans.h"
#include "standin/shared_data.hpp"
#include "standin/vexa.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::vexa;

// The description puts the chip behind port 1 of both switches, whereas fitCard() puts it behind
// port 3 of the first, so a read that trusted these ports alone would find nothing.
DeviceXml part(const char* name) {
    return device("UMBO_VEXA_TEMP")
        .via(0xE0, 1)
        .via(0xE2, 1)
        .slave(0xB0)
        .sensor()
        .name(name)
        .reg(9);
}

// The second of two cards, of a model with every kind of sensor.
standin::RegisterMap& fitCard(uint8_t secondPort = 1) {
    standin::fitPcieCard();
    PcieCardEntry& card = standin::fitPcieCard();
    card.ucSensorNum = 33;
    card.stPcieCardInfo.ucTypeConversion = 8;
    g_ucUmboVexaType = 2;
    vexa.typesWithSfp = vexa.typesWithNvme = {2};
    // The route supplies bus 6 and port 3, and on one board port 4 as well. The switch addresses
    // 0xE4 and 0xE6 are not followed: the chip below answers behind 0xE0 and 0xE2, as described.
    vexa.routes[33] = {6, 0x10, 1, {0xE4, 0xE6}, {3, 4}, {}};
    return bus().add({6, 0xB0, {{0xE0, 3}, {0xE2, secondPort}}});
}

// A good DIMM register clears the counter and a bad one adds one, in the order of reading. With
// 0x0B = 0x2A and 0x0C = 0xFF the counter goes 5, 0, 1, while a 0 in 0x0B ends at 6.
TEST(Vexa, TheNameSelectsRegistersAndCounter) {
    const Reading bad = failed(HalStatusReadFail, 0xFF);
    // For SFP, 0xFE marks a register without a module and is passed over. Two of them give
    // HalStatusNotAvail and leave the counter at 5. For the CPU, 0xFE is an ordinary value. Names
    // are matched by case, so "vexa_cpu_temp" moves no counter.
    const struct {
        const char* name;
        std::map<uint8_t, uint8_t> registers;  // the others read 0
        Reading reading;
        Bytes counters;  // CPU, DIMM, FPGA and SFP, each 5 before
    } cases[] = {
        {"VEXA_DIMM_Temp", {{0x0B, 0x2D}, {0x0C, 0x2A}}, validByte(0x2D), {5, 0, 5, 5}},
        {"VEXA_DIMM_Temp", {{0x0C, 0x2A}}, bad, {5, 6, 5, 5}},
        {"VEXA_DIMM_Temp", {{0x0B, 0x2A}, {0x0C, 0xFF}}, bad, {5, 1, 5, 5}},
        {"VEXA_SFP_Temp", {{0x12, 0xFE}, {0x13, 0x31}}, validByte(0x31), {5, 5, 5, 0}},
        {"VEXA_SFP_Temp", {{0x12, 0x31}, {0x13, 0xFE}}, validByte(0x31), {5, 5, 5, 0}},
        {"VEXA_SFP_Temp", {{0x12, 0xFE}, {0x13, 0xFE}}, failed(HalStatusNotAvail), {5, 5, 5, 5}},
        {"VEXA_SFP_Temp", {{0x12, 0x31}}, bad, {5, 5, 5, 1}},
        {"VEXA_CPU_Temp2", {{9, 0xFE}}, validByte(0xFE), {0, 5, 5, 5}},
        {"VEXA_FPGA_Temp", {{9, 0xFF}}, bad, {5, 5, 6, 5}},
        {"VEXA_NVME_Temp1", {{9, 0x28}}, validByte(0x28), {5, 5, 5, 5}},
        {"vexa_cpu_temp", {}, bad, {5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(part(c.name));
        auto& card = fitCard();
        for (auto [reg, value] : c.registers) card.set(reg, {value});
        g_ucVexa2_0VEXA_CPUAlertTime = g_ucVexa2_0VEXA_DIMMAlertTime = 5;
        g_ucVexa2_0VEXA_FPGAAlertTime = g_ucVexa2_0VEXA_SFPAlertTime = 5;
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), c.reading);
        EXPECT_EQ((Bytes{g_ucVexa2_0VEXA_CPUAlertTime, g_ucVexa2_0VEXA_DIMMAlertTime,
                         g_ucVexa2_0VEXA_FPGAAlertTime, g_ucVexa2_0VEXA_SFPAlertTime}),
                  c.counters);
    }
}

TEST(Vexa, TenBadReadingsRaiseTheFanFlagUntilThatPartRecovers) {
    Board board({part("VEXA_CPU_Temp"), part("VEXA_DIMM_Temp")});
    auto& card = fitCard().set(0x0B, {40}).set(0x0C, {40});
    // Register 9 is left at 0, which counts as a bad CPU reading, so the counter climbs by one per
    // read and the flag appears at the tenth.
    g_ucVexa2_0VEXA_CPUAlertTime = 0;
    for (int failures = 1; failures <= 12; ++failures) {
        board.read(0);
        EXPECT_EQ(g_bFlagFan, failures >= 10);
    }
    // A good DIMM reading must not lower a flag that the CPU raised.
    EXPECT_EQ(board.read(1), validByte(40));
    EXPECT_EQ(g_bFlagFan, 1);

    card.set(9, {60});
    EXPECT_EQ(board.read(0), validByte(60));
    EXPECT_EQ(g_bFlagFan, 0);
}

// The old byte in the buffer looks like a temperature; the fan control holds its flag for a reason
// of its own.
TEST(Vexa, AByteThatNoTransferBroughtDecidesNothing) {
    const struct {
        const char* name;
        std::map<uint8_t, uint8_t> registers;  // the others are not acknowledged
        Reading reading;
        Bytes counters;  // CPU, DIMM, FPGA and SFP, each 9 before
    } cases[] = {
        {"VEXA_CPU_Temp", {}, failed(HalStatusWriteFail, kStale), {9, 9, 9, 9}},
        {"VEXA_FPGA_Temp", {}, failed(HalStatusWriteFail, kStale), {9, 9, 9, 9}},
        {"VEXA_DIMM_Temp", {{0x0C, 0x2A}}, failed(HalStatusWriteFail, kStale), {9, 9, 9, 9}},
        {"VEXA_DIMM_Temp", {{0x0B, 0x2A}}, failed(HalStatusWriteFail, 0x2A), {9, 0, 9, 9}},
        {"VEXA_SFP_Temp", {{0x13, 0x31}}, failed(HalStatusWriteFail, kStale), {9, 9, 9, 9}},
        {"VEXA_SFP_Temp", {{0x12, 0xFE}}, failed(HalStatusWriteFail, 0xFE), {9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(part(c.name));
        auto& card = fitCard();
        for (uint8_t reg : {0x09, 0x0B, 0x0C, 0x12, 0x13}) {
            c.registers.contains(reg) ? card.set(reg, {c.registers.at(reg)}) : card.refuse(reg);
        }
        // Nine is one short of the limit, so a failed transfer wrongly counted as a bad reading
        // would show as ten. The one expected change is DIMM with 0x0B readable: that value clears
        // the counter before 0x0C fails.
        g_ucVexa2_0VEXA_CPUAlertTime = g_ucVexa2_0VEXA_DIMMAlertTime = 9;
        g_ucVexa2_0VEXA_FPGAAlertTime = g_ucVexa2_0VEXA_SFPAlertTime = 9;
        g_bFlagFan = 1;
        EXPECT_EQ(board.read(), c.reading);
        EXPECT_EQ((Bytes{g_ucVexa2_0VEXA_CPUAlertTime, g_ucVexa2_0VEXA_DIMMAlertTime,
                         g_ucVexa2_0VEXA_FPGAAlertTime, g_ucVexa2_0VEXA_SFPAlertTime}),
                  c.counters);
        EXPECT_EQ(g_bFlagFan, 1);
    }
}

// Four switch levels are refused before the buffer, the counter or the flag is touched.
TEST(Vexa, ARouteOfTooManyLevelsLeavesTheAlarmStanding) {
    Board board(part("VEXA_CPU_Temp").level(4));
    fitCard();
    g_ucVexa2_0VEXA_CPUAlertTime = 10;
    g_bFlagFan = 1;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(board.request().readBuffer[0], kStale);
    EXPECT_EQ(g_ucVexa2_0VEXA_CPUAlertTime, 10);
    EXPECT_EQ(g_bFlagFan, 1);
}

TEST(Vexa, OneBoardAlsoTakesTheSecondPortFromTheFirmware) {
    Board board(0x81050306, part("VEXA_CPU_Temp"));
    // Port 4 differs from the described port 1, so the reading arrives just when the second port
    // is taken from the route too.
    fitCard(4).set(9, {60});
    EXPECT_EQ(board.read(), validByte(60));
}

TEST(Vexa, ReadsNothingThatIsNotThere) {
    Board board({part("VEXA_SFP_Temp"), part("VEXA_NVME_Temp")});
    g_bFlagFan = 1;
    EXPECT_EQ(board.read(0), rejected(HalStatusNotAvail));
    EXPECT_EQ(g_bFlagFan, 0);

    fitCard();
    // Type 8 is in neither list of fitCard(), so both parts count as absent although the card is
    // there.
    g_ucUmboVexaType = 8;
    EXPECT_EQ(board.read(0), failed(HalStatusReadFail, 0xFF));
    EXPECT_EQ(board.read(1), failed(HalStatusReadFail, 0xFF));

    // The type is still 8, yet the result is now a rejection: the missing route is noticed before
    // the type is looked at.
    vexa.routes.clear();
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_TRUE(logged(DiagWarning, "Can not found I2C Argument with Sensor(33)"));
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
