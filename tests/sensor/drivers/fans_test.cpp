#include "sensor/drivers/fans.h"

#include "standin/fans.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::fans;

DeviceXml tachometer() {
    return device("AST2500_TACH")
        .with("fan_sensor_cnt", 3)
        .sensor("FAN")
        .with("fan_sensor_num", 4)
        .with("fan_tach_num", 1);
}

TEST(Tachometer, InitialisationConnectsEachInput) {
    Board board(tachometer());
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(fans.connected, (std::vector<standin::Fans::Index>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(logged(DiagDebug, "SIVO_DevTachInit device init uiTblIndex:0\n"));

    EXPECT_EQ(SIVO_DevTachInit(nullptr), -1);
    EXPECT_EQ(board.request(0).run(SIVO_DevTachInit), rejected());
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"pstSensorProperty or pstHal is NULL\n", "uiTblIndex is error :0\n"}));
}

TEST(Tachometer, RaisesALowCountAndDividesByM) {
    const struct {
        uint16_t count;
        uint8_t m;
        Reading reading;
    } cases[] = {
        {0, 0, valid(0)},   {1, 1, valid(18)},       {5, 2, valid(9)},
        {19, 1, valid(19)}, {60000, 7, valid(8571)}, {100, 0, rejected()},
    };
    for (const auto& c : cases) {
        Board board(tachometer());
        fans.tachometerCounts[{4, 1}] = c.count;
        board.info().M_LSB = c.m;
        EXPECT_EQ(board.read(), c.reading) << c.count;
    }
}

TEST(Tachometer, SomeBoardsNumberFansByTachometer) {
    for (BoardId id : {0x30033404, 0x02033404, 0x02032001}) {
        Board board(id, tachometer());
        fans.tachometerCounts = {{{4, 1}, 400}, {{1, 1}, 100}};
        EXPECT_EQ(board.read(), valid(100));
    }
}

TEST(FanControl, TheEntityInstanceSelectsFanAndRotor) {
    Board board({device("FAN_RPM_SPEED").sensor("FAN"), device("AST2500_FANPWM").sensor("FAN")});
    fans.count = 8;
    fans.rpm = {{{3, 0}, 7000}, {{2, 1}, 70069}, {{0, 0}, 140}, {{7, 11}, 210}};
    fans.percent = {{{3, 12}, 45}};
    board.info(0).M_LSB = board.info(1).M_LSB = 70;

    for (auto [instance, reading] : {std::pair{0x63, 100}, {10, 1000}, {0x60, 2}, {0x5F, 3}}) {
        board.info(0).EntityInstance = instance;
        EXPECT_EQ(board.read(0), valid(reading));
    }
    board.info(1).EntityInstance = 0x63;
    EXPECT_EQ(board.read(1), valid(45));
}

TEST(FanControl, NeverDividesByZero) {
    Board board(device("FAN_RPM_SPEED").sensor("FAN"));
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(SIVO_SenFanSpeedPrecentRead(nullptr), -1);
    fans.count = 8;
    board.info().M_LSB = 0;
    EXPECT_EQ(board.read(), rejected());
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"ucMaxFanNum is 0", "ucMaxFanNum is 0",
                     "SIVO_SenFanSpeedRPMRead: pstHal->pstSensorInfo->M_LSB == 0!\n"}));
}

standin::RegisterMap& fitMcu(const standin::Path& path, Bytes first, Bytes second) {
    return bus().add({8, 0xB2, path}).set(0x19, std::move(first)).set(0x1A, std::move(second));
}

const Bytes k1956 = {0xA4, 0x07};  // a first factor of 10
const Bytes k2840 = {0x18, 0x0B};  // a second factor of 10

TEST(FanMcu, SumsTheFansThatAnswer) {
    Board board(device("MCU_FAN").sensor("POWER"));
    board.info().M_LSB = 3;
    fans.inPlace = 0b11'1100'0011;
    fitMcu({{0xE0, 3}, {0xE2, 1}}, k1956, k2840);         // 100
    fitMcu({{0xE0, 3}, {0xE2, 2}}, k1956, {0xD0, 0x07});  // below the zero point: 0
    fitMcu({{0xE0, 3}, {0xE2, 3}}, k1956, k2840);         // not in place
    fitMcu({{0xE0, 3}, {0xE2, 7}}, {0x48, 0x0F}, k2840);  // 200
    fitMcu({{0xE0, 2}}, k1956, k2840).refuse(0x19);
    fitMcu({{0xE0, 6}}, k1956, k2840).refuse(0x1A);
    fitMcu({{0xE0, 5}}, {0x90, 0x1E}, k2840);  // 400

    EXPECT_EQ(board.read(0, HalStatusWriteFail), valid(233));
    EXPECT_EQ(board.request().readBuffer[2], 0);
    EXPECT_EQ(board.request().readBuffer[3], 0);
}

TEST(FanMcu, TellsNoFansFromSilentFans) {
    const struct {
        std::optional<uint32_t> inPlace;
        uint8_t m;
        Reading reading;
        Texts messages;
    } cases[] = {
        {0x0000, 0, valid(0), {"There is no fan in place. uiCpld_val = 0\n"}},
        {0x0400, 1, valid(0), {}},
        {0x0201, 1, failed(HalStatusWriteFail, 0), {}},
        {0x0001, 0, rejected(HalStatusReadFail), {"iMVal is wrong, iMVal = 0\n"}},
        {{}, 1, rejected(HalStatusReadFail), {"get fan state failed, uiCpld_val = 0\n"}},
    };
    for (const auto& c : cases) {
        Board board(device("MCU_FAN").sensor("POWER"));
        fans.inPlace = c.inPlace;
        board.info().M_LSB = c.m;
        EXPECT_EQ(board.read(0, HalStatusReadFail), c.reading);
        EXPECT_EQ(loggedAt(DiagCritical), c.messages);
    }
}

TEST(FanReaders, TheOpeningChecksNameTheOperation) {
    const std::pair<HalOperation, std::string> readers[] = {
        {SIVO_SenFanRead, "SIVO_SenFanRead"},
        {SIVO_SenFanSpeedRPMRead, "SIVO_SenFanSpeedRPMRead"},
        {SIVO_SenFanSpeedPrecentRead, "SIVO_SenFanSpeedPrecentRead"},
    };
    for (const auto& [read, name] : readers) {
        Board board(tachometer());
        fans.count = 8;
        EXPECT_EQ(read(nullptr), -1);
        Request beyond(1);
        EXPECT_EQ(beyond.run(read), rejected());
        EXPECT_EQ(loggedAt(DiagCritical), (Texts{name + " pstSensorProperty or pstHal is NULL\n",
                                                 name + " uiTblIndex is error :1\n"}));
    }
    EXPECT_EQ(SIVO_SenCedarAMDMcuFanRead(nullptr), -1);
    EXPECT_TRUE(loggedPrefix(
        DiagCritical,
        "Pointer pstHal is Null, File:ast2500evb Func:SIVO_SenCedarAMDMcuFanRead Line:"));
}

}  // namespace
