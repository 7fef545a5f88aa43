#include "sensor/platform/card_sensors.h"

#include "standin/inventory.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;
using standin::Address;

TEST(CardSensors, OneOfTwoSidesWithAValueIsEnough) {
    constexpr std::nullopt_t kSilent = std::nullopt;
    const struct {
        std::optional<uint8_t> first, second;
        Reading reading;
        BoardId board = 0;
    } cases[] = {
        {40, 55, validByte(55)},
        {200, 55, validByte(200)},
        {kSilent, 50, validByte(50)},
        {48, kSilent, validByte(48)},
        {48, 0xFF, validByte(48)},
        {0xFF, 47, validByte(47)},
        {0xFF, kSilent, failed(HalStatusWriteFail)},
        {kSilent, 0xFF, failed(HalStatusReadFail, 0xFF)},
        {40, 55, failed(HalStatusNotAvail), 0x60010101},
        {40, 55, failed(HalStatusNotAvail), 0x60010202},
        {40, 55, failed(HalStatusNotAvail), 0x01031304},
        {40, 55, failed(HalStatusNotAvail), 0x01030303},
        {40, 55, failed(HalStatusNotAvail), 0x01031104},
        {40, 55, failed(HalStatusNotAvail), 0x01030103},
        {40, 55, validByte(55), 0x01051304},
    };
    for (const auto& c : cases) {
        Board board(c.board, cardSensor());
        fitCard(0, {{0x98, 1}, {0x9A, 2}});
        if (c.first) bus().add(onCard(0x98)).set(1, {*c.first});
        if (c.second) bus().add(onCard(0x9A)).set(2, {*c.second});
        EXPECT_EQ(board.read(), c.reading) << "case " << &c - cases;
    }
}

TEST(CardSensors, FourByteAnswersAreDecodedAndReadZeroWhenTheTransferFails) {
    const struct {
        uint8_t conversion;
        Bytes answer;
        Reading reading;
    } cases[] = {
        {1, {1, 2, 3, 47}, validByte(47)}, {9, {0x40, 0x9C, 0, 0}, valid(32)},  // 40000
        {9, {0x40, 0x8C, 0, 0}, valid(1)},                                      // 35904
        {9, {0x3F, 0x8C, 0, 0}, valid(0)}, {9, {0x00, 0x10, 0, 0}, valid(0)},   // far below zero
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitCard(c.conversion, {{0x98, 5}}).ucReadLen = 4;
        bus().add(onCard(0x98)).set(5, c.answer);
        EXPECT_EQ(board.read(), c.reading);
        bus().failTransfer(1);
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail, 0));
    }
}

TEST(CardSensors, TheDeviceIdNamesTheCardsOwnMultiplexer) {
    Board board(cardSensor().via(0xE4, 1));
    PcieCardInfo& card = fitCard(11);
    const auto readAs = [&](const char* deviceId) {
        std::strcpy(card.szDeviceId, deviceId);
        return board.read();
    };
    bus().add({5, 0xDE, {{0xE0, 3}, {0xE4, 1}, {0xE2, 6}}}).set(0, {41});
    bus().add({5, 0xDE, {{0xE0, 3}, {0xE4, 1}, {0xE6, 6}}}).set(0, {42});
    EXPECT_EQ(readAs("CARD_PART_CODE_1"), validByte(41));
    EXPECT_EQ(readAs("CARD_PART_CODE_2"), validByte(42));
    EXPECT_EQ(readAs("CARD_PART_CODE_21"), failed(HalStatusReadFail));
    bus().failAll();
    EXPECT_EQ(readAs("CARD_PART_CODE_1"), failed(HalStatusWriteFail));
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"error DeviceId! DeviceId:CARD_PART_CODE_21", "read Temp error"}));
}

TEST(CardSensors, AnOcpCardIsOneLevelFurtherOnBoardsWithAnAdapter) {
    const Address onAdapter{5, 0x3E, {{0xE0, 3}, {0xE2, 1}}};
    for (const auto& [id, address] : {std::pair{0x02033404, onAdapter},
                                      {0x01051304, onAdapter},
                                      {0x01031304, onAdapter},
                                      {0x01031104, onAdapter},
                                      {0x01030303, onAdapter},
                                      {0x01030103, onAdapter},
                                      {0x01051104, onCard(0x98)}}) {
        SCOPED_TRACE(id);
        Board board(id, cardSensor());
        fitCard(15, {{0xDE, 1}});
        EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));
        bus().add(address).set(1, {53});
        EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(53));
        EXPECT_EQ(board.route().ucSwitchSlave[1], 0);

        // It also stands in for a Broadcom adapter that does not answer, on those boards only.
        g_astAllPcieCardInfo[0].stPcieCardInfo.ucTypeConversion = 13;
        EXPECT_EQ(board.read(), address == onAdapter ? validByte(53) : failed(HalStatusReadFail));
    }

    Board board(boards::kAlder, cardSensor().level(3));
    fitCard(15);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, 0));
    EXPECT_TRUE(bus().transfers().empty());
}

TEST(CardSensors, FibreChannelCardsAreFoundByTheirSlotAmongTheFirst32) {
    Board board(cardSensor());
    fitCard(6);
    uint8_t& slot = g_astAllPcieCardInfo[0].ucPcieSlot;
    auto& cards = standin::inventory.fcCards;
    cards = {{0x104, 61}, {4, 62}, {4, 63}};
    slot = 4;
    EXPECT_EQ(board.read(), validByte(62));

    cards->resize(40, {7, 64});
    slot = 0;  // as in the unused bytes behind the last card
    EXPECT_EQ(board.read(), failed(HalStatusReadFail));
    EXPECT_EQ(loggedAt(DiagWarning), Texts{"The number 40 of FC card is greater than 32."});

    Hal& request = board.request().hal;
    EXPECT_EQ(GetFCCardTemp(0, request.pword, &request.status_code), 0);
    EXPECT_EQ(GetFCCardTemp(4, nullptr, &request.status_code), -1);
    cards.reset();
    EXPECT_EQ(GetFCCardTemp(4, request.pword, &request.status_code), -1);
}

TEST(CardSensors, AMissingPointerIsNamed) {
    Request request;
    I2cCfg route{};
    const PcieCardInfo card{};
    EXPECT_EQ(GetThirdByteTemp(&request.hal, 0, nullptr), -1);
    EXPECT_TRUE(logged(DiagCritical, "pstI2cCfg is null"));
    EXPECT_EQ(GetTwoSidesTemp(nullptr, 0, &route, &card), -1);
    EXPECT_EQ(GetUmboFPGACardTemp(&request.hal, 0, nullptr, &card), -1);
    EXPECT_EQ(GetSwitchlevel2Temp(&request.hal, 0, &route, nullptr), -1);
    EXPECT_EQ(GetOCPTempByAdapderCard(&route, nullptr), -1);
    for (const auto& [name, function] : {std::pair{"pstHal", "GetTwoSidesTemp"},
                                         {"pstI2cCfg", "GetUmboFPGACardTemp"},
                                         {"pstPcieCardInfo", "GetSwitchlevel2Temp"},
                                         {"pstHal", "GetOCPTempByAdapderCard"}}) {
        EXPECT_TRUE(loggedPrefix(DiagCritical, std::string("Pointer ") + name +
                                                   " is Null, File:ast2500evb Func:" + function));
    }
}

}  // namespace
