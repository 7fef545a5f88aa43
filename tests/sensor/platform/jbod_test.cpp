#include "sensor/platform/jbod.h"

#include "standin/inventory.hpp"
#include "standin/jbods.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::jbods;

constexpr uint8_t kTemperature = 1, kVoltage = 2, kFan = 4, kSupply = 8, kButton = 0x14,
                  kChassis = 0x18;

// A JBOD sensor whose states must be repeated twice.
struct Sensor {
    Sensor(uint8_t type, uint8_t entity, uint8_t instance, int interval = 120)
        : board(device("JBOD").sensor().with("monitor_interval", interval)) {
        board.info().ucSensorType = type;
        board.info().EntityID = entity;
        board.info().EntityInstance = instance;
    }

    // Reads into a byte that holds `before`. Gives each reading, with a "!" when it is an event.
    std::string read(int times, uint8_t before = 0) {
        std::string readings;
        for (int i = 0; i < times; ++i) {
            board.request().readBuffer[0] = before;
            readings += std::to_string(board.read().value & 0xFF);
            readings += board.info().ucReadingFlags & 0x80 ? "! " : " ";
        }
        return readings;
    }

    Board board;
};

TEST(Jbod, TypeEntityAndInstanceChooseTheValue) {
    const struct {
        uint8_t type, entity, instance, reading;
    } cases[] = {
        {kTemperature, 0xD4, 0x02, 31},
        {kTemperature, 0xD4, 0x0A, 32},
        {kTemperature, 0xD6, 0x42, 33},
        {kTemperature, 0xD0, 0x5E, 34},
        {kTemperature, 0xD0, 0x41, 35},
        {kVoltage, 0xD6, 0x02, 200},
        {kVoltage, 0xD6, 0x0A, 166},
        {kFan, 0xD1, 0x20, 75},
        {kFan, 0xD1, 0x2E, 44},  // 300, cut to its low byte
        {kSupply, 0xD6, 0x12, 100},
        {kSupply, 0xD6, 0x1A, 150},
        {kSupply, 0xD6, 0x22, 201},
        // Another enclosure, instance, entity or sensor type: nothing is written.
        {kTemperature, 0xD4, 0x03, kStale},
        {kFan, 0xD1, 0xA0, kStale},
        {kTemperature, 0xD4, 0x12, kStale},
        {kTemperature, 0xD6, 0x02, kStale},
        {3, 0xD6, 0x02, kStale},
    };
    for (const auto& c : cases) {
        Sensor sensor(c.type, c.entity, c.instance);
        jbods.attach(1, 3)
            .setByte(279, 31)
            .setByte(289, 32)
            .setByte(299, 33)
            .setByte(333, 34)
            .setByte(334, 35)
            .setWord(305, 12059)
            .setWord(309, 5000)
            .setWord(242, 9000)
            .setWord(284, 36000)
            .setWord(327, 807)
            .setWord(329, 301)
            .setWord(331, 402);
        // The status and byte 1 stay as they were.
        EXPECT_EQ(sensor.board.read(0, HalStatusBpAbsent),
                  (Reading{0, HalStatusBpAbsent, static_cast<uint16_t>(kStale << 8 | c.reading)}))
            << "type " << +c.type << ", instance " << +c.instance;
        EXPECT_EQ(standin::inventory.openHandles, 0);
    }
}

TEST(Jbod, TheLastMatchAmongTheListedEnclosuresOfPresentControllersWins) {
    Sensor sensor(kTemperature, 0xD4, 7);
    uint8_t* block = jbods.block.aucBytes;
    jbods.attach(0, 8).setByte(279, 20);
    // The last entry of the last controller. Only the low byte of its number counts.
    block[8351] = 8;
    block[8352] = 1;
    block[8401] = 27;

    const struct {
        uint8_t present, count, reading;
    } cases[] = {{2, 8, 20}, {1, 7, 20}, {1, 8, 27}, {1, 10, 27}};
    for (const auto& c : cases) {
        block[100] = c.present;
        block[104] = c.count;
        EXPECT_EQ(sensor.board.read(), validByte(c.reading));
    }
    const Texts warnings = loggedAt(DiagWarning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[1].starts_with("GetJBODTempReading ,Invalid parameter pstJBODInfo:0x"));
    EXPECT_TRUE(warnings[1].ends_with(", ucCtrlIndex:3, ucJBODIndex:9!"));
}

TEST(Jbod, AFanStateCountsOnlyOnceItLasts) {
    Sensor sensor(kFan, 0xD1, 0x15);
    auto enclosure = jbods.attach(0, 2).setByte(258, 1);
    EXPECT_EQ(sensor.read(4), "0 0 2! 2 ");

    enclosure.setByte(258, 3);
    EXPECT_EQ(sensor.read(2), "2 2 ");
    enclosure.setByte(258, 1);
    EXPECT_EQ(sensor.read(3), "2 2 2 ");
    enclosure.setByte(258, 3);
    EXPECT_EQ(sensor.read(4), "2 2 1! 1 ");

    // Another type with the same instance, and another instance, have their own history.
    for (auto [type, instance] : {std::pair{kChassis, 0x15}, {kFan, 0x14}}) {
        uint8_t reading = 1;
        EXPECT_EQ(JudgeIsReportSEL(type, instance, 2, &reading), -1);
        EXPECT_EQ(reading, 0);
    }
}

TEST(Jbod, ChassisStateAndPresenceAreDebounced) {
    Sensor sensor(kChassis, 0xD6, 0x39);
    auto enclosure = jbods.attach(2, 2);
    EXPECT_EQ(sensor.read(3), "0 0 4! ");
    enclosure.setByte(238, 9);
    EXPECT_EQ(sensor.read(3), "4 4 1! ");

    sensor.board.info().EntityInstance = 0x31;
    EXPECT_EQ(sensor.read(4, 0x01), "0 0 9! 9 ");
    jbods = {};
    EXPECT_EQ(sensor.read(3), "9 9 0! ");
}

TEST(Jbod, WithoutASensorRecordAStateIsGivenRaw) {
    Sensor sensor(kChassis, 0xD6, 0x38);
    jbods.attach(0, 1);
    sensor.board.request().hal.uiTblIndex = 1;
    EXPECT_EQ(sensor.read(1), "4 ");
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"uiTblIndex is error :1\n"});
}

TEST(Jbod, AButtonIsAnEventAtOnce) {
    Sensor sensor(kButton, 0xD6, 0x28);
    auto enclosure = jbods.attach(0, 1).setByte(236, 2);
    EXPECT_EQ(sensor.read(2, 4), "5! 5! ");
    enclosure.setByte(236, 0);
    EXPECT_EQ(sensor.read(1, 4), "4 ");
}

TEST(Jbod, TheDebounceCountFollowsTheInterval) {
    for (auto [interval, expected] : {std::pair{0, 13}, {1, 121}, {7, 18}, {200, 1}}) {
        Sensor sensor(kFan, 0xD1, 1, interval);
        uint8_t count = 0;
        EXPECT_EQ(GetJBODSensorRetryCount(&sensor.board.request().hal, &count), 0);
        EXPECT_EQ(count, expected);
    }
}

TEST(Jbod, ADatabaseFailureGivesNoReadingAndNoEvent) {
    Sensor sensor(kTemperature, 0xD4, 0);
    jbods.attach(0, 1).setByte(279, 20);
    sensor.board.info().ucReadingFlags = 0xFF;

    jbods.queryFails = true;
    EXPECT_EQ(sensor.board.read(), rejected());
    EXPECT_EQ(sensor.board.info().ucReadingFlags, 0x7F);
    standin::inventory.path = "/elsewhere";
    EXPECT_EQ(sensor.board.read(), rejected());

    EXPECT_EQ(standin::inventory.openHandles, 0);
    EXPECT_EQ(loggedAt(DiagWarning), (Texts{"Failed to get PCIe Info set from LMDB.",
                                            "Failed to create LMDB environment /tmp/lmdb."}));
}

TEST(Jbod, BadArgumentsAreRefused) {
    Request request;
    uint8_t byte = 1;
    EXPECT_EQ(SIVO_SenJBODRead(nullptr), -1);
    EXPECT_EQ(GetJBODSensorRetryCount(nullptr, &byte), -1);
    EXPECT_EQ(GetJBODSensorRetryCount(&request.hal, nullptr), -1);
    EXPECT_TRUE(loggedPrefix(
        DiagCritical, "Pointer pucCount is Null, File:ast2500evb Func:GetJBODSensorRetryCount"));

    EXPECT_EQ(JudgeIsReportSEL(47, 254, 0, nullptr), -1);
    EXPECT_EQ(JudgeIsReportSEL(48, 0, 0, &byte), -1);
    EXPECT_EQ(JudgeIsReportSEL(0, 255, 0, &byte), -1);
    EXPECT_EQ(JudgeIsReportSEL(47, 254, 0, &byte), 0);
    EXPECT_TRUE(
        loggedPrefix(DiagCritical, "Invalid input parameter, uiSenorIndex = 48, ucInstance = 0, "));

    GetJBODVolReading(4, 0, &jbods.block, &request.hal);
    GetJBODFanReading(0, 0, nullptr, &request.hal);
    GetJBODPBReading(0, 0, &jbods.block, nullptr);
    EXPECT_EQ(loggedAt(DiagWarning).size(), 3u);
}

}  // namespace
