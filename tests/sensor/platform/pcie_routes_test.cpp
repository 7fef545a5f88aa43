#include "sensor/platform/pcie_routes.h"

#include "standin/cards.hpp"
#include "standin/cpld.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;
using standin::Address;
using standin::cards;

constexpr uint8_t kAddInCard = 0x0B;

TEST(PcieRoutes, AMovedCardsPortsHoldAtOnceAndItsBusAndLevelFromTheNextRead) {
    const struct {
        BoardId board;
        uint8_t instance;
        uint16_t cpldAddress;
        uint8_t cpldValue;
        Address first, later;
    } cases[] = {
        {0x01051304, 8, 0x509, 1, {5, 0x98, {{0xE0, 2}}}, {6, 0x98, {{0xE0, 2}, {0xE2, 4}}}},
        {0x60051303, 6, 0x73F, 0x15, {5, 0x98, {{0xE0, 4}}}, {8, 0x98, {{0xE0, 4}}}},
        {0x60051505, 6, 0x73F, 0x15, {5, 0x98, {{0xE0, 4}}}, {8, 0x98, {{0xE0, 4}}}},
    };
    for (const auto& c : cases) {
        Board board(c.board, cardSensor());
        fitPlainCard({{0x98, 0}});
        const auto readAs = [&](uint8_t entity, int instance, std::optional<uint8_t> cpld) {
            board.info().EntityID = entity;
            board.info().EntityInstance = instance;
            standin::cpld::set(c.cpldAddress, cpld);
            board.read();
            return lastTransfer().address;
        };
        EXPECT_EQ(readAs(0x0C, c.instance, c.cpldValue), onCard(0x98));
        EXPECT_EQ(readAs(kAddInCard, c.instance + 1, c.cpldValue), onCard(0x98));
        EXPECT_EQ(readAs(kAddInCard, c.instance, std::nullopt), onCard(0x98));
        EXPECT_EQ(readAs(kAddInCard, c.instance, c.cpldValue), c.first);
        EXPECT_EQ(readAs(kAddInCard, c.instance, 0), c.later);
    }
}

TEST(PcieRoutes, TheFourGpuNodeBoardHasItsOwnSecondPorts) {
    Board board(boards::kBirchTovra, cardSensor().via(0xE2, 9));
    board.info().EntityID = kAddInCard;
    const auto portOf = [&](uint8_t instance) {
        board.route().PortVal[1] = 9;
        board.info().EntityInstance = instance;
        board.read();
        return board.route().PortVal[1];
    };
    EXPECT_EQ(portOf(7), 9);
    standin::identity.fourGpuNodeBoard = true;
    Bytes ports;
    for (uint8_t instance = 6; instance <= 13; ++instance) ports.push_back(portOf(instance));
    EXPECT_EQ(ports, (Bytes{9, 5, 6, 1, 2, 3, 4, 9}));
}

TEST(PcieRoutes, OnBirchTheOtherNodesSensorsAreNotAvailable) {
    Board board(boards::kBirch, {cardSensor("PCIE_N1_T"), cardSensor("PCIE_N2_T")});
    fitPlainCard({{0x98, 0}});
    bus().add(onCard(0x98)).set(0, {40});
    for (uint8_t node : {1, 2}) {
        standin::identity.nodeBoardId = node;
        EXPECT_EQ(board.read(node - 1), validByte(40));
        EXPECT_EQ(board.read(2 - node), rejected(HalStatusNotAvail));
    }
    standin::identity.nodeBoardId.reset();
    EXPECT_EQ(board.read(0), validByte(40));
}

TEST(PcieRoutes, ASwitchedVoskRiserAddsAThirdLevel) {
    const Address switched{5, 0, {{0xE0, 3}, {0xE2, 2}, {0xE4, 1}}};
    const Address direct{5, 0, {{0xE0, 3}, {0xE2, 2}}};
    const struct {
        int slot, result;
        const Address& route;
    } cases[] = {{3, 0, direct},  {4, 0, switched}, {9, 0, switched},
                 {10, 0, direct}, {15, 0, direct},  {16, -1, direct}};
    for (const auto& c : cases) {
        Board board(boards::kVosk4pSlot1,
                    cardSensor().via(0xE2, 2).with("pcie_slot_index", c.slot));
        cards.risers = std::vector(5, standin::fitted(0x9C));
        cards.risers->push_back(standin::fitted(0x98));
        EXPECT_EQ(board.read().result, c.result);
        EXPECT_EQ(board.address(), c.route);
        EXPECT_EQ(bool(loggedPrefix(DiagCritical, "SenPCIETempReadExp ")), c.result != 0);
    }
}

TEST(PcieRoutes, QuornRisersRemapThePortOrFailTheSlotButTheScanGoesOn) {
    Board board(boards::kQuorn3802, cardSensor());
    cards.riserIds[0] = 12;
    fitPlainCard({{0x98, 0}});
    bus().add({5, 0x98, {{0xE0, 4}}}).set(0, {40});
    board.info().EntityInstance = 3;
    EXPECT_EQ(board.read(), validByte(40));
    EXPECT_EQ(board.info().EntityInstance, 3);

    board.info().EntityInstance = 1;
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
    board.info().EntityInstance = 0;
    EXPECT_EQ(board.read(), failed(HalStatusReadFail));
    EXPECT_TRUE(logged(DiagCritical, "Invalid SensorNum 128\n"));
    EXPECT_EQ(bus().transfers().size(), 3U);
}

// Each of the first 20 rows is a GPU whose sensor number is the row's index.
void fitKovaGpus() {
    standin::identity.customerId = 1;
    for (uint8_t row = 0; row < 20; ++row) {
        g_astAllPcieCardInfo[row].ucSensorNum = row;
        std::strcpy(g_astAllPcieCardInfo[row].stPcieCardInfo.szCardClass, "GPU");
    }
}

TEST(PcieRoutes, KovaGpusFindTheirRowAndRouteByName) {
    const struct {
        BoardId board;
        const char* name;
        uint8_t riser1, riser2;
        uint16_t cpldWith17;
        uint8_t row, bus, port;
    } cases[] = {
        {0x01031304, "KOVA-GPU 1", 0x0D, 1, 0, 3, 5, 6},
        {0x01031304, "KOVA-GPU 4", 0x0D, 0, 0, 7, 6, 2},
        {0x01031304, "KOVA-GPU 3", 0, 0, 0, 4, 5, 7},
        {0x01031304, "KOVA-GPU 3 Temp", 0, 1, 0, 5, 5, 8},
        {0x01031304, "KOVA-GPU 5", 0, 0, 0, kCardSensor, 5, 3},
        {0x01051304, "KOVA-GPU 4", 0, 0, 0, 7, 8, 7},
        {0x01051304, "KOVA-GPU 11", 0, 0, 0, 13, 5, 3},
        {0x01051304, "KOVA-GPU 14", 0, 0, 0, 18, 5, 3},
        {0x01051304, "KOVA-GPU 4 Temp", 0, 0, 0, kCardSensor, 5, 3},
        {0x01051304, "KOVA-GPU 11 Temp", 0, 0, 0x73E, 11, 5, 3},
        {0x01051304, "KOVA-GPU 14", 0, 0, 0x73F, 14, 5, 3},
        {0x01051304, "KOVA-GPU 1", 0, 0, 0x73F, kCardSensor, 5, 3},
        {0x01031104, "KOVA-GPU 1", 0, 0, 0, kCardSensor, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Board board(c.board, cardSensor(c.name));
        fitKovaGpus();
        g_ucIsRiserInit = 0;
        cards.riserIds = {c.riser1, c.riser2};
        standin::cpld::set(c.cpldWith17, 0x17);
        EXPECT_EQ(board.read().result, 0);
        EXPECT_EQ(board.sensor().stCommonCfg.usSensorNum, c.row);
        EXPECT_EQ(board.address(), (Address{c.bus, 0, {{0xE0, c.port}}}));
    }
}

TEST(PcieRoutes, KovaRiserIdsAreKeptOnceBothAreKnownAndOtherCardsAreNotAvailable) {
    Board board(boards::kUley1304, cardSensor("KOVA-GPU 1"));
    fitKovaGpus();
    const auto rowWith = [&](uint8_t riser1, std::optional<uint8_t> riser2) {
        cards.riserIds = {riser1, riser2};
        board.read();
        return board.sensor().stCommonCfg.usSensorNum;
    };
    EXPECT_EQ(rowWith(0, std::nullopt), 0);
    EXPECT_EQ(rowWith(0x0D, 0), 3);
    EXPECT_EQ(rowWith(0, 0), 3);

    PcieCardInfo& card = g_astAllPcieCardInfo[3].stPcieCardInfo;
    card.ucCardType = 0x39;
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
    card = {};
    std::strcpy(card.szCardClass, "GPU2");
    EXPECT_EQ(board.read(), failed(HalStatusNotAvail));
}

TEST(PcieRoutes, SpecialSlotsOnTheSpecialRiserAreReadOnTheirOwnBusAtOnce) {
    const struct {
        BoardId board;
        uint8_t slot, specialRiser, bus, port;
    } cases[] = {
        {0x01051304, 3, 0, 8, 2}, {0x01051304, 11, 0, 8, 1}, {0x02053404, 12, 0, 9, 1},
        {0x60050102, 6, 1, 8, 5}, {0x01051304, 13, 1, 8, 4}, {0x01051304, 14, 1, 9, 5},
        {0x01051304, 3, 1, 5, 3}, {0x01051304, 4, 0, 5, 3},  {0x01051104, 3, 0, 5, 3},
    };
    for (const auto& c : cases) {
        Board board(c.board, cardSensor());
        fitPlainCard({{0x98, 0}}).ucPcieSlot = c.slot;
        cards.tovraRiserIds[c.specialRiser] = 0x17;
        board.read();
        EXPECT_EQ(lastTransfer().address, (Address{c.bus, 0x98, {{0xE0, c.port}}}));
        EXPECT_EQ(board.route().ucBusNum, c.bus);
    }
    SpecialPcieTemp(3, 0x01051304, nullptr, nullptr);
    EXPECT_TRUE(loggedPrefix(DiagWarning, "In pointer pstHal:"));
}

}  // namespace
