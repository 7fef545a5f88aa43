#include "sensor/platform/nvme_uley.h"

#include "standin/cpld.hpp"
#include "tests/sensor/platform/nvme_support.hpp"

namespace {

using namespace testing_support;
using NvmeUley = NvmeTest;

const DeviceXml kSensor = device("NVME_SSD").sensor();

// Bus entry n leads to port n + 1 on bus 9, and is not marked as populated.
void listPintoBuses() {
    uint8_t port = 0;
    for (NvmeBusConf& entry : g_stPcieNvmeConfPinto) entry = {0, 0, 9, 0xE6, ++port};
}
const Paths kPintoBuses = portsOf({}, 0xE6, 6);

TEST_F(NvmeUley, ReadsTheNvmeRisersAndThePopulatedSlots) {
    Board board(boards::kUley1304, kSensor);
    standin::cards.risers = {fitted(5), notFitted(5), fitted(0x20), fitted(5), notFitted()};
    g_stPcieNvmeConf[0] = {0, 0, 8, 0xE0, 1};
    g_stPcieNvmeConf[1] = {2, 1, 8, 0xE0, 2};
    g_stPcieNvmeConf[7] = {1, 1, 8, 0xE0, 7};
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail, kStale));
    EXPECT_EQ(takePaths(), joined({portsOf({{0xE0, 5}}, 0xE4, 4), portsOf({{0xE0, 7}}, 0xE2, 8)}));
    EXPECT_EQ(g_stRiserNvmeConf[2].ucKind, 0x20);

    fitManagedDrive(5, {{0xE0, 5}, {0xE4, 2}}, 44);
    fitManagedDrive(8, {{0xE0, 7}, {0xE2, 8}}, -4);
    EXPECT_EQ(board.read(0), validByte(44));
    EXPECT_EQ(loggedAt(DiagCritical), (Texts{"Riser2 No Presence", "Riser5 No Presence"}));
}

TEST_F(NvmeUley, ABoardWithoutNvmeCardAtTheFirstReadIsNeverRead) {
    Board board(boards::kUley0103, kSensor);
    standin::cards.risers = {fitted(5)};  // not asked for on this board
    g_stPcieNvmeConf[0] = {0, 1, 8, 0xE0, 1};
    fitCard(4);
    fitCard(2).bPresent = 0;
    NVMeTempRead_Uley(nullptr);
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    fitCard(2);
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    EXPECT_EQ(takePaths(), Paths{});
}

TEST_F(NvmeUley, AFailedRiserListCostsOneReadingAndTheRisers) {
    Board board(boards::kUley0303, kSensor);
    fitCard(3);
    g_stPcieNvmeConf[0] = {0, 1, 8, 0xE0, 1};
    fitManagedDrive(8, {{0xE0, 1}, {0xE8, 1}}, 31);
    standin::cards.risers.reset();
    EXPECT_EQ(board.read(0), failed(HalStatusCfgInvalid));
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"Get Riser Card Info Failed"});

    standin::cards.risers = {fitted(5)};
    fitManagedDrive(5, {{0xE0, 5}, {0xE4, 1}}, 60);
    EXPECT_EQ(board.read(0), validByte(31));
}

TEST_F(NvmeUley, ZavokReadsEachStorageRouteOnItsOwnWithoutWaiting) {
    Board board(boards::kZavok0201, kSensor);
    const Paths routes = portsOf({{0xE0, 4}}, 0xE2, 4);
    bus().failTransfer(0);
    fitManagedDrive(6, routes[2], 0x82);
    fitManagedDrive(6, routes[3], 45);
    EXPECT_EQ(board.read(0), validByte(45));
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"I2c Route Faild: bus:6 addr:(e0,e2) port:(4,1)",
                     "Failed to select i2c device: bus[6], RouteSlave[0xd4]!\n",
                     "Temperature is invalid(error:0x82)",
                     "Failed to read Temperature: bus[6], SlaveAddr[0xd4], -1!\n"}));

    fitSensorDrive(6, routes[0], 60);
    EXPECT_EQ(board.read(0), validByte(50));
    EXPECT_TRUE(takePauses().empty());
}

TEST_F(NvmeUley, PintoWithAnNvmeBackplaneReadsItsSixBuses) {
    Board board(boards::kPinto3404, kSensor);
    listPintoBuses();
    standin::fitBackplanes({fitted(0x08), fitted(0xEA)});
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    EXPECT_EQ(takePaths(), kPintoBuses);

    fitManagedDrive(9, {{0xE6, 2}}, -3);
    EXPECT_EQ(board.read(0), validByte(0));
    fitManagedDrive(9, {{0xE6, 6}}, 29);
    EXPECT_EQ(board.read(0), validByte(29));
}

TEST_F(NvmeUley, PintoAlsoWalksItsNvmeCards) {
    Board board(boards::kDunmore, kSensor);
    listPintoBuses();
    for (uint8_t type : {2, 0x50, 1, 0x50, 0x50, 2}) fitCard(type);
    standin::cpld::set(0xFD, 6);  // too low for the special riser, so the sixth card has no route
    standin::cards.riserIds[0] = 0x0D;
    EXPECT_EQ(board.read(0), valid(0));
    EXPECT_EQ(takePaths(),
              joined({kPintoBuses, portsOf({{0xE0, 4}}, 0xE2, 8), portsOf({{0xE0, 3}}, 0xE8, 4)}));

    standin::cpld::set(0xFD, 7);  // not asked again
    fitManagedDrive(5, {{0xE0, 4}, {0xE2, 3}}, 38);
    EXPECT_EQ(board.read(0), valid(38));
    fitSensorDrive(5, {{0xE0, 3}, {0xE8, 4}}, 47, 0x00);
    EXPECT_EQ(board.read(0), valid(47));
    fitManagedDrive(9, {{0xE6, 1}}, 53);
    EXPECT_EQ(board.read(0), valid(53));

    g_astDunmorePcieI2CInfo[2].ucSwitchLevel = 3;
    EXPECT_EQ(board.read(0), failed(HalStatusNotAvail));
    EXPECT_EQ(loggedAt(DiagCritical), Texts{"ucSwitchLevel:4 is error\n"});
}

TEST_F(NvmeUley, TheSpecialRiserMovesOneCardAndAddsThree) {
    Board board(boards::kPinto3204, kSensor);
    for (uint8_t type : {0x50, 0x50, 3, 0x50, 0x50, 0x50, 0x50, 1}) fitCard(type);
    g_iPcieCardSum = 3;  // the walk goes by the routes
    standin::cpld::set(0xFD, 7);
    standin::cards.riserIds[0] = 0x0D;
    fitManagedDrive(4, {{0xE0, 1}, {0xE2, 3}, {0xE8, 2}}, 40);
    EXPECT_EQ(board.read(0), valid(40));
    fitManagedDrive(6, {{0xE0, 3}, {0xE8, 1}}, 42);
    EXPECT_EQ(board.read(0), valid(42));
}

}  // namespace
