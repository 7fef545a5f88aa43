#include "standin/pmbus_device.hpp"
#include "standin/supplies.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::PmbusDevice;

DeviceXml controller() { return device("HSC").bus(3).via(0xE0, 1).slave(0x20); }

PmbusDevice& fit(Board& board) {
    standin::supplies.hotSwapCoefficients = {.stPower = {6123, 0, -2},
                                             .stCurrent = {0x10320, 0x14FFB, -1},  // 800 and 20475
                                             .stVolt = {19599, 0, -2},
                                             .stTemp = {42, 31880, -1}};
    // 0x38 needs its width: the last byte of the value written there happens to be a right PEC.
    return standin::addPmbusDevice(board.address()).set(0x98, {0x22}).setWord(0x38, 0);
}

TEST(HotSwapInit, WritesEachBoardsValuesOnce) {
    const Writes lateMarlow = {{0x4A, 0x77, 0x0D}, {0xD4, 0x1E, 0x07}, {0xD5, 0, 4}, {0xD6, 0, 4}};
    const struct {
        BoardId id;
        uint32_t pcb;
        Writes writes;
    } cases[] = {
        {0x80010101, 1, lateMarlow},
        {0x80010101, 2, lateMarlow},
        {0x80011010, 0, {{0xD4, 0x1E, 0x07}}},
        {0x80011010, 1, {{0x4A, 0x53, 0x0F}, {0xD4, 0x1E, 0x07}, {0xD5, 0, 4}, {0xD6, 0, 4}}},
        {0x80010102, 7, {{0xD4, 0x1E, 0x07}}},
        {0x80010281, 0, {{0xD4, 0x1E, 0x07}}},
    };
    for (const auto& c : cases) {
        Board board(c.id, controller());
        standin::identity.pcbVersion = c.pcb;
        fit(board);
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(bus().writes(), c.writes);
        EXPECT_EQ(bus().transfers().size(), 4 * c.writes.size());
        EXPECT_TRUE(logged(DiagInfo, "Reg 0xd4 Write success"));
        EXPECT_TRUE(
            logged(DiagInfo, "HSC slave 0x20 reg 0xd4 already exsited, neednt write again.\n"));
        EXPECT_TRUE(takePauses().empty());
    }
}

TEST(HotSwapInit, SendsNothingWithoutValuesOrWithoutAUsableRoute) {
    Board board(boards::kMarlow, controller().level(4));
    standin::identity.pcbVersion = 3;
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_TRUE(loggedPrefix(DiagInfo, "[SIVO_DevADM127XInit-"));
    standin::identity.pcbVersion = 0;
    EXPECT_EQ(board.initDevice().result, -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_DevHscInitCfgTblSelect BoardId is error :-2147417855\n",
                     "ucSwitchLevel:4 is error\n"}));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(HotSwapInit, StoresTheFirstMarlowsValuesBetweenLiftingAndRestoringTheProtection) {
    Board board(boards::kMarlow, controller());
    fit(board);
    onPause([](uint64_t) { EXPECT_EQ(bus().writes().back(), Bytes{0x15}); });
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(bus().writes(), (Writes{{0xEF, 1},
                                      {0x38, 0xD4, 0x30},
                                      {0x46, 0x4C, 0x1D},
                                      {0x4A, 0x2C, 0x1A},
                                      {0x68, 0x9A, 0x10},
                                      {0x6A, 0xA6, 0x0E},
                                      {0x15},
                                      {0xEF, 0}}));
    EXPECT_EQ(takePauses(), std::vector<uint64_t>{100'000});
    onPause({});
}

TEST(HotSwapInit, OnlyTheProtectionWritesCanFailIt) {
    const struct {
        Bytes lost;
        int result;
        size_t writes, pauses;
        const char* message;
    } cases[] = {
        {{0xEF, 1}, -1, 1, 0, "read reg 0xef to unlock NON_VOLATILE_WRITE_PROTECT faild "},
        {{0x15}, 0, 8, 0, "write reg 0x15 faild "},
        {{0xEF, 0}, -1, 8, 1, "write reg 0xef to add NON_VOLATILE_WRITE_PROTECT faild "},
        {{0x46, 0x4C, 0x1D}, 0, 10, 1, "read reg 0x46 faild, trycnt 3 "},
    };
    for (const auto& c : cases) {
        Board board(boards::kMarlow, controller());
        fit(board);
        bus().failWhen([&](const standin::Transfer& t) { return t.written == c.lost; });
        EXPECT_EQ(board.initDevice().result, c.result);
        EXPECT_EQ(bus().writes().size(), c.writes);
        EXPECT_EQ(takePauses().size(), c.pauses);
        EXPECT_TRUE(logged(DiagCritical, std::string("SIVO_DevPMBusRWI2c ") + c.message));
    }
}

TEST(HotSwapInit, WritesAgainUntilTheValueReadsBack) {
    Board board(boards::kNairn, controller());
    auto& chip = fit(board).ignoreWrites(0xD4, 2).spoilPec(0xD4, 2);
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(bus().writes().size(), 3U);
    EXPECT_EQ(chip.get(0xD4), (Bytes{0x1E, 0x07}));
    EXPECT_EQ(loggedAt(DiagCritical), (Texts{"SIVO_DevPMBusRWI2c write reg 0xd4 faild ",
                                             "SIVO_DevPMBusRWI2c read reg 0xd4 faild "}));
}

TEST(HotSwap, ConvertsEachQuantityWithItsOwnCoefficients) {
    const struct {
        const char* type;
        uint16_t word;
        uint8_t m, exponents;
        uint16_t reading;
    } cases[] = {
        {"VOLT", 2352, 6, 0xE0, 200},     // 12.0006 V
        {"CURRENT", 4448, 2, 0xF0, 150},  // 30.006 A
        {"POWER", 24492, 1, 0x00, 400},  {"POWER", 24492, 3, 0x10, 13},
        {"TEMP", 3377, 1, 0x00, 45},     {"TEMP", 3188, 1, 0x00, 1},  // 0 reads as 1
        {"POWER", 0xDFAC, 1, 0x00, 1},                                // and so does -400 W
    };
    for (const auto& c : cases) {
        Board board(controller().sensor(c.type).reg(0x8C));
        fit(board).setWord(0x8C, c.word);
        board.info().M_LSB = c.m;
        board.info().ucRBExp = c.exponents;
        EXPECT_EQ(board.read(), valid(c.reading)) << c.type << " " << c.word;
    }
}

TEST(HotSwap, GivesNoValidMeasurementWithoutTheChipOrADivisor) {
    Board board(controller().sensor("VOLT").sensor("STATUS").sensor("FAN"));
    EXPECT_EQ(board.read(1), rejected());  // no coefficients
    EXPECT_TRUE(bus().transfers().empty());

    fit(board);
    bus().failTransfer(0);
    EXPECT_EQ(board.read(0), failed(HalStatusWriteFail));
    EXPECT_EQ(board.read(2), rejected());
    board.info(0).M_LSB = 0;
    EXPECT_EQ(board.read(0), rejected());
    standin::supplies.hotSwapCoefficients->stVolt.m = 0x10000;
    EXPECT_EQ(board.read(0), rejected());
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"Unsupport ucDataType:5\n", "SIVO_DevADM127XOptionRead: ucMval == 0!\n"}));
}

TEST(HotSwapStatus, MapsEachConditionAndClearsTheFaults) {
    const struct {
        uint16_t statusWord;
        uint8_t command, value;
        uint16_t reading;
    } cases[] = {
        {0x0000, 0x7B, 0xFF, 0x01}, {0x0000, 0x98, 0x13, 0x41}, {0x4000, 0x7B, 0x80, 0x03},
        {0x0010, 0x7B, 0x20, 0x05}, {0x4010, 0x7B, 0x5F, 0x01}, {0x2000, 0x7C, 0x80, 0x09},
        {0x0008, 0x7C, 0x10, 0x09}, {0x2000, 0x7C, 0x40, 0x05}, {0x2000, 0x7C, 0x20, 0x05},
        {0x2000, 0x7C, 0x01, 0x05}, {0x2008, 0x7C, 0x0E, 0x01}, {0x0004, 0x7D, 0xC0, 0x07},
    };
    for (const auto& c : cases) {
        Board board(controller().sensor("STATUS"));
        auto& chip = fit(board).setWord(0x79, c.statusWord).set(c.command, {c.value});
        EXPECT_EQ(board.read(), valid(c.reading)) << +c.command << " = " << +c.value;
        EXPECT_EQ(chip.timesSent(0x03), 1);
    }
}

TEST(HotSwapStatus, LogsOnceUnderTheSensorsInstance) {
    Board board(controller()
                    .sensor("STATUS")
                    .with("sensor_instance", 0x108)
                    .sensor("STATUS")
                    .with("sensor_instance", 9));
    auto& chip = fit(board).setWord(0x79, 0x2000).set(0x7C, {0x10});
    board.read();
    board.read();
    EXPECT_EQ(psu_fault_info[8].aucLogged[2], 0xFF);
    chip.refuse(0x98, 1);
    EXPECT_EQ(board.read(), rejected());
    board.read();
    chip.setWord(0x79, 0).refuse(0x03);
    EXPECT_EQ(board.read(), rejected());

    const std::string fault = "PMBus (20):VIN UV fault/Unit Off for LV";
    EXPECT_EQ(
        loggedAt(DiagWarning),
        (Texts{fault + ",Reg 0x7c Val=10,StatusWord=2000", "PMBus (20) get PMBUS_REVISION Failed",
               fault + ",Reg 0x7c Val=10,StatusWord=2000", fault + " disapper"}));

    EXPECT_EQ(board.read(1), rejected());
    EXPECT_TRUE(logged(DiagDebug, "HSC status sensor err ps index 9"));
}

}  // namespace
