#include "sensor/drivers/sas_redriver.h"

#include "standin/cards.hpp"
#include "standin/cpld.hpp"
#include "standin/shared_data.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;
using standin::Address;
using Addresses = std::vector<Address>;

struct SasBoard : Board {
    explicit SasBoard(BoardId id) : Board(id, device("SAS_DRIVER")) {
        bus().answerEverywhere(std::make_shared<standin::RegisterMap>());
    }
};

// Each redriver that was begun, in order.
Addresses redriversOpened() {
    Addresses opened;
    for (const auto& transfer : bus().transfers()) {
        if (transfer.written == Bytes{0x06, 0x18}) opened.push_back(transfer.address);
    }
    return opened;
}

TEST(SasRedriver, SendsOnlyWhatTheBoardSupplies) {
    SasBoard board(boards::kUley1304);
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_TRUE(bus().transfers().empty());

    static SasRedrvWrite writes[] = {{0x0E, 1, 2, 3, 4, 5}, {}, {0, 0, 0, 0, 0, 9}};
    g_astUleySASReDriCfgMap[11] = {3, 1, 0xB2, {0xE0, 0xE2, 0xE4}, {1, 2, 3}, 3, writes};
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(bus().writes(), (Writes{{0x06, 0x18}, {0x0E, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 9}}));
    EXPECT_EQ(bus().transfers().back().address, (Address{3, 0xB2, {{0xE0, 1}}}));
    EXPECT_EQ(bus().transfers().back().header.PortVal[2], 3);
    EXPECT_EQ(loggedAt(DiagCritical), Texts{});
}

TEST(SasRedriver, OnlyANegativeOpeningWriteEndsTheList) {
    SasRedrvWrite writes[] = {{0x0E, 1}, {0x0F, 2}};
    const SasRedrvCfg records[] = {{10, 0, 0xB0, {}, {}, 2, writes},
                                   {10, 0, 0xB2, {}, {}, 2, writes}};
    const struct {
        size_t failing;
        int handlerResult, result;
        size_t transfers;
        Texts log;
    } cases[] = {
        {0, -1, -1, 1, {"SIVO_DevSASDrvInitCfg Select route failed!"}},
        {0, 1, 0, 6, {}},
        {1, 1, 0, 6, {"SIVO_DevSASDrvInitCfg write i2c failed!bus: 0xa, slave 0xb0"}},
    };
    for (const auto& c : cases) {
        SasBoard board(boards::kWenlo);
        bus().failTransfer(c.failing, c.handlerResult);
        EXPECT_EQ(SIVO_DevSASDrvInitCfg(records, 2), c.result);
        EXPECT_EQ(bus().transfers().size(), c.transfers);
        EXPECT_EQ(loggedAt(DiagCritical), c.log);
    }
}

TEST(SasRedriver, RejectsAnUnknownBoardAndMissingArguments) {
    SasBoard board(boards::kJura);
    EXPECT_EQ(board.initDevice(), rejected());
    EXPECT_EQ(SIVO_DevSASDrvInit(nullptr), -1);
    EXPECT_EQ(SIVO_DevSASDrvInitCfg(nullptr, 1), -1);
    EXPECT_EQ(SIVO_DevSasRedrvInitFunc(), -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"uiProductBoardID NOT FIND 0x80050401!!!\n",
                     "SIVO_DevSASDrvInit pstHal is NULL\n", "SIVO_DevSASDrvInitCfg is NULL !!!\n",
                     "SIVO_DevSasRedrvInitFunc pstSASRedriverCfgMap is NULL"}));
}

TEST(SasRedriver, ElginTakesTwoBytesOfEachWrite) {
    SasBoard board(boards::kElgin);
    g_astElginSASReDriCfgMap[0].PortVal[2] = 0xFF;
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(bus().writes(),
              (Writes{{0x06, 0x18}, {0x06, 0x18}, {0x0F, 0x00}, {0x10, 0xAE}, {0x11, 0x00}}));
    EXPECT_EQ(bus().transfers().back().address, (Address{7, 0xB0, {{0xE0, 2}, {0xE2, 3}}}));
    EXPECT_EQ(bus().transfers().back().header.PortVal[2], 0);
}

TEST(SasRedriver, ObanFollowsTheFirstKnownCard) {
    g_astLOMAObanSASReDriCfgMap[1].ucSlaveAddr = 0xB2;
    const Address first{5, 0xB0, {{0xE0, 7}}}, second{5, 0xB2, {{0xE0, 7}}};
    const std::pair<Bytes, Addresses> cases[] = {
        {{0x10, 0xCB, 0xC9}, {first}}, {{0xCC}, {first}},
        {{0xC9, 0xCB}, {second}},      {{0xCA}, {second}},
        {{}, {first, second}},         {{0x10}, {first, second}},
    };
    for (const auto& [cards, written] : cases) {
        SasBoard board(boards::kOban);
        for (uint8_t type : cards) standin::fitPcieCard().stPcieCardInfo.ucCardType = type;
        EXPECT_EQ(board.initDevice().result, 0);
        EXPECT_EQ(redriversOpened(), written);
    }
}

TEST(SasRedriver, VoskWritesEachRisersListThroughItsOwnPort) {
    SasBoard board(boards::kVosk);
    auto& risers = standin::cards.risers.emplace(9, standin::fitted(1));
    risers[3] = standin::fitted(155);

    Addresses expected;
    for (uint8_t at = 0xB0; at <= 0xC8; at += 2)
        expected.push_back({5, at, {{0xE2, 2}, {0xE0, 5}}});
    for (uint8_t at = 0xB0; at <= 0xC2; at += 2)
        expected.push_back({5, at, {{0xE2, 5}, {0xE0, 7}}});
    expected.push_back({4, 0xB8, {{0xE6, 1}, {0xE2, 7}}});
    EXPECT_EQ(board.initDevice().result, 0);
    EXPECT_EQ(redriversOpened(), expected);
    EXPECT_EQ(bus().writes().back(), (Bytes{0x0E, 0x0C, 0x02, 0xAE, 0x00, 0x00}));

    // Riser 2 takes the list that riser 5 had; riser 5 is no longer listed.
    risers.assign(8, standin::fitted(1));
    bus().clearTransfers();
    EXPECT_EQ(board.initDevice().result, -1);
    EXPECT_EQ(redriversOpened().size(), 10U);
    EXPECT_EQ(redriversOpened().at(0), (Address{5, 0xB0, {{0xE2, 2}, {0xE0, 7}}}));
    EXPECT_TRUE(loggedAt(DiagCritical).back().ends_with(" Get Riser5 Type failed !!!\n"));

    bus().failAll();
    EXPECT_EQ(board.initDevice().result, -1);
    EXPECT_TRUE(loggedAt(DiagCritical).back().ends_with(" Riser2 SASDrvInit failed !!!\n"));
}

TEST(SasRedriver, CedarListsFollowTheBoardAndTheCpld) {
    const struct {
        BoardId id;
        std::optional<uint8_t> cpld;
        size_t writes;
        uint8_t slave, reg, value;  // in the second record
    } cases[] = {
        {boards::kCedarAmd, 0, 22, 0x12, 0x04, 0x4F},
        {boards::kCedarIntel1506, std::nullopt, 22, 0x16, 0x01, 0x3F},
        {boards::kCedarIntel1507, 2, 22, 0xA2, 0x3C, 0x14},
        {boards::kCedarAmd, 1, 12, 0xB0, 0x10, 0xAE},
    };
    for (const auto& c : cases) {
        SasBoard board(c.id);
        standin::cpld::set(0x8B8, c.cpld);
        auto& chip = bus().add({10, c.slave, {{0xE0, 1}, {0xE2, 2}}});
        EXPECT_EQ(SIVO_DevSasRedrvInitFunc(), 0);
        EXPECT_EQ(bus().writes().size(), c.writes);
        EXPECT_EQ(takePauses(), std::vector<uint64_t>(c.writes, 10'000));
        EXPECT_EQ(chip.get(c.reg), Bytes{c.value});
    }
}

TEST(SasRedriver, CedarSkipsAFailedItemAndStopsAtAFailedPath) {
    SasBoard board(boards::kCedarAmd);
    bus().failTransfer(1, 5);
    bus().failTransfer(12);
    EXPECT_EQ(SIVO_DevSasRedrvInitFunc(), -1);
    EXPECT_EQ(bus().transfers().size(), 13U);
    EXPECT_EQ(takePauses().size(), 10U);

    g_astCedarSASReDriCfgMap[0].pstItems = nullptr;
    EXPECT_EQ(SIVO_DevSasRedrvInitFunc(), -1);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_TarnDevSASDrvInitCfg write i2c failed!bus: 0xa, slave 0xa2, iRet:5",
                     "SIVO_TarnDevSASDrvInitCfg Select route failed!",
                     "SIVO_TarnDevSASDrvInitCfg NULL Pointer"}));
}

TEST(SasRedriver, ClearPulseLastsTwoSeconds) {
    onPause([](uint64_t) { EXPECT_EQ(standin::cpld::get(0x7C4), 1); });
    EXPECT_EQ(SIVO_DevRedrvClearReg(), 0);
    EXPECT_EQ(takePauses(), std::vector<uint64_t>{2'000'000});
    EXPECT_EQ(standin::cpld::get(0x7C4), 0);

    onPause([](uint64_t) { standin::cpld::set(0x7C4, std::nullopt); });
    EXPECT_EQ(SIVO_DevRedrvClearReg(), -1);
    EXPECT_EQ(SIVO_DevRedrvClearReg(), -1);
    EXPECT_EQ(loggedAt(DiagWarning),
              (Texts{"Clear BIT6 CPLD value failed", "Set BIT6 CPLD value failed"}));
}

}  // namespace
