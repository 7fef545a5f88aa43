#include "sensor/platform/ncsi.h"

#include <unistd.h>

#include "standin/inventory.hpp"
#include "standin/mutex.hpp"
#include "standin/ncsi.hpp"
#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;
using standin::inventory;
using standin::ncsi;
using standin::ncsiResponse;

constexpr uint8_t kEndpoint = 9;
const Bytes kCableCommand{0, 0, 0x81, 0x19, 0, 0, 0x21, 0};

// Puts an endpoint at the PCIe instance.
standin::NcsiAdapter& fitEndpoint(size_t instance) {
    inventory.pcieCards->resize(instance);
    inventory.pcieCards->push_back({.mctpAddress = 50});
    ncsi.endpoints[50] = kEndpoint;
    return ncsi.adapters[kEndpoint];
}

void fitE810() {
    fitCard(7);
    g_astAllPcieCardInfo[0].ucPcieSlot = 3;
    inventory.networkSlots = {{0x103, 3}};
    fitEndpoint(3)[{0, 0, 0x01, 0x57, 0x4B}] = ncsiResponse(27, 64);
}

void fitMellanox() {
    fitEndpoint(0) = {{kCableCommand, ncsiResponse(28, 2)},
                      {{0, 0, 0x81, 0x19, 0, 0x13, 0x02, 0x80}, ncsiResponse(31, 41)},
                      {{0, 0, 0x81, 0x19, 0, 0x13, 0x02, 0x81}, ncsiResponse(31, 42)}};
}

void takeLock() { pthread_mutex_lock(&g_SetNcsiMutexLock); }
void releaseLock() { pthread_mutex_unlock(&g_SetNcsiMutexLock); }

TEST(Ncsi, AdaptersOnTheInterfaceGiveTheirByteAndTheServicesStatus) {
    const struct {
        uint8_t conversion;
        Bytes payload;
        size_t offset;
        uint32_t statusWithoutResponse;
        const char* complaint;
    } cases[] = {
        {5, {0, 0, 0x01, 0x57, 0x4C, 0x02}, 11, 5, "ncsi_write_read is fail"},
        {13,
         {0, 0, 0x11, 0x3D, 0, 0x14, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1},
         14,
         1,
         "ncsi_write_read is fail."},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitCard(c.conversion);
        EXPECT_EQ(board.read(0, 5), failed(c.statusWithoutResponse, kStale));
        EXPECT_EQ(loggedAt(DiagWarning), Texts{c.complaint});

        ncsi.interfaces["eth0"][c.payload] = ncsiResponse(c.offset, 57);
        EXPECT_EQ(board.read(0, 5), validByte(57));
        ncsi.responseStatus = HalStatusCfgInvalid;
        EXPECT_EQ(board.read(), failed(HalStatusCfgInvalid));
    }
}

TEST(Ncsi, E810PacketsCountFromOneTo0xFEEvenWhileTheLockIsBusy) {
    Board board(cardSensor());
    fitE810();
    ncsi.whileSending = [] { EXPECT_FALSE(standin::isFree(g_SetNcsiMutexLock)); };
    EXPECT_EQ(board.read(), validByte(64));
    EXPECT_EQ(ncsi.packets.at(0), (Bytes{0, 1, 0, 1,    0x50, 0,    0, 5, 0, 0, 0, 0, 0, 0,   0,
                                         0, 0, 0, 0x01, 0x57, 0x4B, 0, 0, 0, 0, 0, 0, 0, 0x92}));
    takeLock();
    EXPECT_EQ(board.read(), failed(HalStatusReadFail));
    EXPECT_TRUE(logged(DiagWarning, "Try lock MCTP failed! iRet = 16"));
    EXPECT_FALSE(standin::isFree(g_SetNcsiMutexLock));
    releaseLock();

    board.read();
    g_ucIID = 0xFE;
    board.read();
    board.read();
    Bytes ids;
    for (const Bytes& packet : ncsi.packets) ids.push_back(packet[3]);
    EXPECT_EQ(ids, (Bytes{1, 3, 0xFE, 1}));

    ncsi.whileSending = releaseLock;
    EXPECT_EQ(board.read(), validByte(64));
    EXPECT_TRUE(logged(DiagCritical,
                       "Error in releasing mutex in Thread ID " + std::to_string(getpid()) + "\n"));
}

TEST(Ncsi, EachFailureOnTheWayToAnE810IsLoggedAndLeavesTheStatus) {
    const struct {
        void (*spoil)();
        Texts log;
    } cases[] = {
        {[] { inventory.networkSlots.reset(); }, {"Get network lmdb failed\xA3\xA1 iRet = -1 "}},
        {[] { inventory.pcieCards.reset(); }, {"Failed to get PCIE info iRet = -1, slotnum = 3 "}},
        {[] { inventory.networkSlots->pop_back(); },
         {"cannot find the slotnum to the adapaternum, slotnum = 3 adapternum = 1"}},
        {[] { ncsi.endpoints.clear(); },
         {"Failed to get PCIE card EID or the card no support ncsi over mctp! iRet = -1 "}},
        {[] { ncsi.adapters.clear(); },
         {"send mctp command failed in getting temp, iRet = -1", "Failed to get Temp by Mctp"}},
    };
    for (const auto& c : cases) {
        Board board(cardSensor());
        fitE810();
        c.spoil();
        EXPECT_EQ(board.read(0, HalStatusCfgInvalid), failed(HalStatusCfgInvalid, kStale));
        EXPECT_EQ(loggedAt(DiagCritical), c.log);
        EXPECT_TRUE(standin::isFree(g_SetNcsiMutexLock));
    }
}

TEST(Ncsi, TheMctpSensorsNameSelectsThePort) {
    Board board(device("MCTP").sensor().name("NIC_OPT1_Temp").sensor().name("NIC_OPT2_Temp_A"));
    fitMellanox();
    EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(41));
    EXPECT_EQ(board.read(1), validByte(42));
    Bytes channels;
    for (const Bytes& packet : ncsi.packets) channels.push_back(packet[5]);
    EXPECT_EQ(channels, (Bytes{0, 0x1F, 1, 0x1F}));
}

TEST(Ncsi, TheMctpSensorMarksOnlyAFailedTemperatureExchangeInTheStatus) {
    const struct {
        void (*spoil)();
        uint32_t status;
        const char* complaint;
        Texts warnings = {};
    } cases[] = {
        {[] { inventory.pcieCards.reset(); }, 0, "Failed to get PCIE info iRet = -1 "},
        {[] { ncsi.endpoints.clear(); }, 0,
         "Failed to get EID or no support ncsi over mctp! iRet = -1 psyaddr = 50"},
        {takeLock, 0, "No cable module", {"Try lock MCTP failed! iRet = 16"}},
        {[] { ncsi.adapters[kEndpoint][kCableCommand][28] = 1; },
         0,
         "No cable module",
         {"No Cable Module."}},
        {[] {
             ncsi.adapters[kEndpoint] = {{kCableCommand, ncsiResponse(28, 2)}};
         },
         1,
         "Failed to get Temp by Mctp",
         {"send mctp command failed in getting temp, iRet = -1"}},
    };
    for (const auto& c : cases) {
        Board board(device("MCTP").sensor());
        fitMellanox();
        c.spoil();
        EXPECT_EQ(board.read(), rejected(c.status));
        EXPECT_EQ(loggedAt(DiagCritical), Texts{c.complaint});
        EXPECT_EQ(loggedAt(DiagWarning), c.warnings);
    }
}

TEST(Ncsi, RejectsMissingPointersAndRecords) {
    Request request;
    EXPECT_EQ(GetI350Temp(request.hal.pword, nullptr), -1);
    EXPECT_TRUE(logged(DiagWarning, "ucStatus  is null"));
    EXPECT_EQ(GetBroadcomTemp(request.hal.pword, nullptr), -1);
    EXPECT_EQ(GetE810Temp(0, nullptr, &request.hal.status_code), -1);
    EXPECT_EQ(SIVO_SenNCSIOverMCTPRead(&request.hal), -1);
    for (const std::string name : {"enStatus", "pucReading", "g_pstSenCfgTbl"}) {
        EXPECT_TRUE(loggedPrefix(DiagCritical, "Pointer " + name + " is Null"));
    }
}

}  // namespace
