#include "sensor/platform/raid_cards.h"

#include "standin/mutex.hpp"
#include "standin/pcie_card_services.hpp"
#include "standin/raid_card.hpp"
#include "standin/sensor_services.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

constexpr uint8_t kCommand = 0x2B;

struct Controller : standin::Device {
    bool write(std::span<const uint8_t> bytes) override {
        command = bytes[0];
        // The three-byte writes are the poll and the temperature command. One of them sent without
        // the mutex clears the flag for good.
        alwaysLocked &= bytes.size() != 3 || !standin::isFree(g_ORLOAdapterI2CMutex);
        return true;
    }
    bool read(std::span<uint8_t> bytes) override {
        bytes[0] = command == 0x09 ? status : command == kCommand ? degrees : 0;
        return true;
    }

    uint8_t command = 0;
    uint8_t status = 0x02;
    uint8_t degrees = 45;
    bool alwaysLocked = true;
};

// The write register makes the scan send kCommand to this card. The controller sits at the first
// reading point, and a test that wants a second one passes its address and register.
Controller& fitController(PcieTempReg secondPoint = {0xFF, 0}) {
    fitCard(3, {{0xA0, 0}, secondPoint}).ucWriteReg = kCommand;
    return bus().add<Controller>(onCard(0xA0));
}

TEST(RaidCards, PollsAndAsksTheControllerUnderTheAdapterLock) {
    Board board(cardSensor());
    Controller& controller = fitController();
    EXPECT_EQ(board.read(), validByte(45));
    EXPECT_EQ(bus().writes(), (Writes{{0x09, 0, 0}, {kCommand, 0, 0}}));

    // 0xFD has every bit set but bit 1, the ready bit. The temperature command is then not sent,
    // and the poll's answer stays in the buffer as the reading.
    controller.status = 0xFD;
    bus().clearTransfers();
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0xFD));
    EXPECT_EQ(bus().writes(), (Writes{{0x09, 0, 0}}));
    EXPECT_TRUE(controller.alwaysLocked);
    EXPECT_TRUE(standin::isFree(g_ORLOAdapterI2CMutex));

    // The request still holds the temperature command, not the poll's.
    controller.status = 0x02;
    controller.degrees = 47;
    Request& request = board.request();
    request.hal.status_code = HalStatusValid;
    EXPECT_EQ(request.outcome(SIVO_SenRaidTempRead(&request.hal, &board.route())), validByte(47));
    EXPECT_EQ(bus().writes().back(), (Bytes{kCommand, 0, 0}));

    standin::storageCardTemperatures["PCIE1"] = 80;
    bus().clearTransfers();
    // A temperature held for the storage card comes first: it needs no transfer and turns the
    // earlier failure into a valid status.
    request.hal.status_code = HalStatusReadFail;
    EXPECT_EQ(request.outcome(SIVO_SenRaidTempRead(&request.hal, &board.route())), validByte(80));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(RaidCards, EachSensorBelievesAJumpOnlyTheSecondTimeInARow) {
    Board board({cardSensor(), cardSensor()});
    Controller& controller = fitController();
    // The limit is 10 degrees: 45 to 55 passes, 55 to 66 is held back. 67 is then the second jump
    // in a row and is believed, although it differs from 66 and sensor 1 was read in between. The
    // 200 is no temperature and breaks the row, so the 90 after it counts as a first jump again.
    // Before any good reading there is nothing to fall back on, so 0 and 127 fail.
    const struct {
        int sensor;
        uint8_t degrees;
        Reading reading;
    } series[] = {
        {0, 0, failed(1, 0)},    {0, 127, failed(1, 127)}, {0, 45, validByte(45)},
        {1, 70, validByte(70)},  {0, 55, validByte(55)},   {0, 66, validByte(55)},
        {1, 59, validByte(70)},  {0, 67, validByte(67)},   {0, 90, validByte(67)},
        {0, 200, validByte(67)}, {0, 90, validByte(67)},   {0, 57, validByte(57)},
        {0, 126, validByte(57)}, {0, 126, validByte(126)},
    };
    for (const auto& step : series) {
        controller.degrees = step.degrees;
        EXPECT_EQ(board.read(step.sensor), step.reading) << "step " << &step - series;
    }
}

TEST(RaidCards, AFailedTransferNeverFeedsTheFilter) {
    Board board(cardSensor());
    fitController();
    bus().failTransfer(3);
    EXPECT_EQ(board.read(), failed(HalStatusWriteFail));
    bus().failTransfer(4);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail));
    EXPECT_TRUE(standin::isFree(g_ORLOAdapterI2CMutex));
    // The first good temperature is taken at once, and neither failure has left the lock held.
    EXPECT_EQ(board.read(), validByte(45));
}

TEST(RaidCards, TheSecondReadingPointStandsInForAFailingController) {
    Board board(cardSensor());
    fitController({0x98, 7}).status = 0;
    bus().add(onCard(0x98)).set(7, {52});
    EXPECT_EQ(board.read(), validByte(52));
    // With the second point gone as well, nothing is left to read and the failure shows.
    bus().remove(onCard(0x98));
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));
}

TEST(RaidCards, CustomerTwoTakesTheFirmwaresValueUnlessAnAdapterIsFitted) {
    const struct {
        std::optional<uint8_t> adapter, lowProfile;
        bool lowProfileIsRaid;
        uint8_t firmwareHasValue, reading;
        std::vector<uint32_t> presence;
        Texts log = {};
    } cases[] = {
        {1, std::nullopt, false, 1, 45, {0}},
        {0, 1, true, 1, 45, {0}},
        {0, 1, false, 1, 63, {0}},
        {0, 0, true, 0, 45, {0}},
        {std::nullopt,
         std::nullopt,
         true,
         1,
         63,
         {3, 3, 0},
         {"Failed to get Adapter exist status!\n", "Failed to get Mezz LP Card exist status!\n"}},
    };
    for (const auto& c : cases) {
        Board board(boards::kBirch, cardSensor());
        standin::identity.customerId = 2;
        board.info().EntityInstance = 6;
        fitController();
        // The scan now passes the card by, as the readings of 0 below show, so 45 has to come
        // through customer two's own path.
        g_astAllPcieCardInfo[0].stPcieCardInfo.bNeed = 0;
        standin::raidCard.adapterFitted = c.adapter;
        standin::raidCard.lowProfileCardFitted = c.lowProfile;
        standin::raidCard.lowProfileCardIsRaid = c.lowProfileIsRaid;
        g_SensorIsLSIExist = c.firmwareHasValue;
        // The low byte alone becomes the reading: 0x100 + 63 gives 63.
        g_SensorLSITemp = 0x100 + 63;
        EXPECT_EQ(board.read(), validByte(c.reading));
        EXPECT_EQ(loggedAt(DiagCritical), c.log);

        // Another sensor, or another customer's, has only the scan's reading.
        board.info().EntityInstance = 10;
        EXPECT_EQ(board.read(), validByte(0));
        board.info().EntityInstance = 6;
        standin::identity.customerId = 3;
        EXPECT_EQ(board.read(), validByte(0));

        std::vector<std::array<uint32_t, 3>> presence;
        for (uint32_t state : c.presence) presence.push_back({7, 3, state});
        // Compared after all three reads, so it also shows that the last two reported no presence.
        EXPECT_EQ(standin::sensorServices.presence, presence);
    }
}

TEST(RaidCards, CustomerTwoHasOneLsiSensorOnEachOfThreeBoards) {
    for (const auto& [id, instance] :
         {std::pair{0x01031304, 10}, {0x03033505, 6}, {0x01031104, 4}}) {
        Board board(id, cardSensor());
        standin::identity.customerId = 2;
        g_SensorIsLSIExist = 1;
        g_SensorLSITemp = 63;
        board.info().EntityInstance = instance;
        EXPECT_EQ(board.read(), validByte(63));
        // A step from 63 to 70 is small enough for the filter to pass at once. A neighbour that
        // still reads 63 has therefore not taken the firmware's value but kept the remembered one.
        g_SensorLSITemp = 70;
        for (int other : {instance - 1, instance + 1}) {
            board.info().EntityInstance = other;
            EXPECT_EQ(board.read(), validByte(63));
        }
    }
}

}  // namespace
