#include "sensor/platform/node_manager.h"

#include "standin/node_manager.hpp"
#include "standin/peci.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::peci;

DeviceXml sensorAt(int index, int parameter) {
    return device("NODE_MANAGER")
        .sensor()
        .with("peci_clinet_address", 0x30)
        .with("peci_Index", index)
        .with("peci_parameter", parameter);
}

TEST(NodeManager, RegistersTheSensorAndPassesOnTheResult) {
    Board board(sensorAt(16, 0)
                    .number(0x107)
                    .with("nm_sensor_type", 0x201)
                    .with("nm_netfn_lun", 0x1B8)
                    .with("nm_cmd", 0x4B)
                    .with("nm_sensor_id", 0x302)
                    .with("nm_res_par", 5)
                    .with("nm_sensor_fillhndlrname", "fill")
                    .with("nm_sensor_parsehndlrname", "parse"));
    standin::nodeManager.registrationResult = 7;
    EXPECT_EQ(board.initSensor().result, 7);

    const Hal& hal = board.request().hal;
    EXPECT_EQ(standin::nodeManager.registered, std::vector{&hal});
    EXPECT_EQ((Bytes{hal.ucNmRegValid, hal.ucNmPeciValid}), (Bytes{1, 1}));
    const standin::LogLine trace = standin::logLines().back();
    EXPECT_EQ(std::to_string(trace.level) + " " + trace.source + " " + trace.text,
              "7 ast2500evb \n--NMInit Sensor_Num:7 SensorType:513 NetFnLUN:184 cmd:75 id:770 "
              "res_par:5 fill parse\n");
}

TEST(NodeManager, AsksTheProcessorItself) {
    constexpr uint8_t kUntouched = 88;
    const struct {
        int index;
        int parameter;
        std::optional<int16_t> getTemp;
        Reading reading;
        uint8_t secondWord;
        uint8_t tjmax;
    } cases[] = {
        {16, 0, -1920, valid(70), 0, 100},
        {0xFF, 0, -1920, valid(30), 0, kUntouched},
        {16, 0xFF, -1920, valid(30), 0, kUntouched},
        {16, 1, -1920, failed(HalStatusReadFail, 0xE2), 0xFF, 0},
        {16, 2, -1920, failed(HalStatusReadFail, 0xE2), 0xFF, 0},
        {16, 0, -128, failed(HalStatusReadFail, 0), 0, kUntouched},
        {16, 0, std::nullopt, rejected(HalStatusReadFail), kStale, kUntouched},
    };
    for (const auto& c : cases) {
        Board board(sensorAt(c.index, c.parameter));
        peci.processors[0x30] = {c.getTemp,
                                 {{{16, 0}, {{0, 0, 100, 0}}}, {{16, 1}, {{0, 0, 100, 0}, 0x90}}}};
        g_ucCpuTmpUpNonCritical = kUntouched;
        EXPECT_EQ(board.read(), c.reading) << c.index << " " << c.parameter;
        EXPECT_EQ(board.request().readBuffer[2], c.secondWord);
        EXPECT_EQ(g_ucCpuTmpUpNonCritical, c.tjmax);
    }
}

TEST(NodeManager, HasNoReadingWithoutAnAddressOrAnAnswer) {
    Board board({device("NODE_MANAGER").sensor().number(4), sensorAt(16, 0)});
    EXPECT_EQ(board.read(0), rejected(HalStatusCfgInvalid));
    EXPECT_TRUE(
        logged(DiagCritical, "SIVO_SenReadPeciWhileMEError sensor num 4 is not valid !!!\n"));
    EXPECT_EQ(board.read(1), rejected(HalStatusReadFail));
    EXPECT_EQ(peci.commands, 1);
}

TEST(NodeManager, ServesTheHostsDimmRequest) {
    Board board(sensorAt(14, 0));
    board.info().EntityID = 8;
    DimmChannelTemps& shared = g_stDimmChannelTempByPeci;
    const auto serve = [&](uint8_t request) {
        g_stDimmChannelTempByPeci.ucRequest = request;
        return board.read();
    };
    const auto entry3 = [] {
        const uint8_t* entry = g_stDimmChannelTempByPeci.aucResult[3];
        return Bytes(entry, entry + 8);
    };

    EXPECT_EQ(serve(0xFF), validByte(kStale));
    EXPECT_EQ(serve(16), rejected());
    EXPECT_EQ(shared.ucRequest, 16);
    EXPECT_EQ(peci.commands, 0);

    EXPECT_EQ(serve(3), validByte(kStale));  // the ping fails
    EXPECT_EQ(entry3(), Bytes(8, 0xFF));
    EXPECT_EQ((Bytes{shared.ucRequest, shared.aucTaken[3]}), (Bytes{0xFF, 3}));

    auto& answers = peci.processors[0x30].packageConfig;
    answers = {{{14, 0}, {{30, 31, 9, 9}}}, {{14, 4}, {{34, 35, 9, 9}}}, {{14, 6}, {{36, 37}}}};
    EXPECT_EQ(serve(3), validByte(kStale));
    EXPECT_EQ(entry3(), (Bytes{30, 31, 0xFF, 0xFF, 34, 35, 36, 37}));

    answers[{14, 4}].completionCode = 0x80;
    EXPECT_EQ(serve(3), rejected());
    EXPECT_EQ(entry3(), (Bytes{30, 31, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
