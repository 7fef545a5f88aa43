/*
 * Checks the shared I2C transfer function and, above it, the device table's read and write
 * entries. SharedTransfer prepares one request, and transfer() passes it on with a level and two
 * operations, then returns status and buffer together. The simulated bus records headers and
 * written bytes, which shows what was really sent. Requests with a bad operation, level or table
 * index must end before the bus is used.
 */
#include <cstring>

#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

// Bus 9 and slave 0x70 differ from the request's 2 and 0x90, so a header built from the route
// instead of the request would be noticed.
constexpr I2cCfg kRoute{9, 3, {}, {0xE0, 0xE2, 0xE4}, {4, 1, 2}, 1, {0x70}};

class SharedTransfer : public testing::Test {
protected:
    SharedTransfer() {
        request.hal.ucBusNum = 2;
        request.hal.ucSlaveAddr = 0x90;
        request.hal.ucReg = 0x09;
        request.hal.uiWriteLen = 2;
        request.hal.uiReadLen = 2;
        request.writeBuffer[0] = 0x11;
        request.writeBuffer[1] = 0x22;
    }

    Reading transfer(uint8_t level, uint8_t first, uint8_t last) {
        return request.outcome(
            SIVO_DevI2cSwitchLineInst(level, &request.hal, first, last, &kRoute, "test", 1));
    }

    Request request;
};

TEST_F(SharedTransfer, HeaderHoldsTheRequestsTargetAndOnlyTheLevelsInUse) {
    transfer(2, 2, 2);
    Bytes header(sizeof(I2cMsgHdr));
    std::memcpy(header.data(), &bus().transfers().at(0).header, header.size());
    // Order: bus, slave, level, three switch addresses, three ports. At level 2 the third switch,
    // 0xE4 with port 2, must appear as zeros.
    EXPECT_EQ(header, (Bytes{2, 0x90, 2, 0xE0, 0xE2, 0, 4, 1, 0, 0, 0, 0}));
}

TEST_F(SharedTransfer, TheLevelChoosesBetweenTheTwoOperations) {
    bus().add({2, 0x90});
    bus().add({2, 0x90, {{0xE0, 4}}}).set(0x00, {0x34, 0x12});

    // Level 0 uses the first operation, a higher level the last. The write length of 2 includes
    // the register, so 0x09 is followed by just one data byte.
    transfer(0, I2cOpWrite, I2cOpRead);
    EXPECT_EQ(bus().writes(), (Writes{{0x09, 0x11}}));
    EXPECT_EQ(transfer(1, I2cOpWrite, I2cOpRead), valid(0x1234));
}

// With nothing to read, both bytes come from the buffer and 0x09 is not put in front.
TEST_F(SharedTransfer, AWriteReadOfNothingIsAPlainWriteWithoutTheRegister) {
    request.hal.uiReadLen = 0;
    transfer(0, 2, 2);
    EXPECT_EQ(bus().writes(), (Writes{{0x11, 0x22}}));
}

TEST_F(SharedTransfer, AFailureSetsTheStatusAndSuccessNeverClearsIt) {
    bus().add({2, 0x90});
    for (auto [operation, status] :
         {std::pair{I2cOpWrite, 2}, {I2cOpRead, 1}, {I2cOpWriteRead, 2}}) {
        request.hal.status_code = 0;
        // The failure hits one transfer, so the second call below succeeds and must keep the 4
        // already in the status.
        bus().failTransfer(0, 1);  // for a read, one byte short
        EXPECT_EQ(transfer(0, operation, operation), failed(status));
        request.hal.status_code = 4;
        EXPECT_EQ(transfer(0, operation, operation), failed(4));
    }
}

TEST_F(SharedTransfer, RefusesABadOperationOrLevel) {
    EXPECT_EQ(transfer(0, 2, 3), rejected());
    EXPECT_EQ(transfer(1, 7, 2), rejected());
    EXPECT_EQ(transfer(4, 2, 2), rejected());
    EXPECT_TRUE(bus().transfers().empty());
    EXPECT_EQ(loggedAt(DiagCritical), (Texts{"ucFirstOperType:2 or ucLastOperType:3 is error\n",
                                             "ucFirstOperType:7 or ucLastOperType:2 is error\n",
                                             "ucSwitchLevel:4 is error\n"}));
}

TEST(DeviceEntry, WritesARegisterAndReadsItBack) {
    Board board({device("TMP75").sensor(), device("EMC1412").bus(3).via(0xE0, 2).slave(0x98)});
    auto& chip = board.chip(1);
    const TblEntry& entry = *SIVO_GetDevicesTblEntry(1);
    Request& request = board.deviceRequest(1);
    request.hal.ucReg = 0x19;
    request.writeBuffer[0] = 85;
    // Two bytes to write are the register and the value 85; the read returns just the value.
    request.hal.uiWriteLen = 2;
    request.hal.uiReadLen = 1;

    request.run(entry.pfWrite);
    EXPECT_EQ(chip.get(0x19), Bytes{85});
    EXPECT_EQ(request.run(entry.pfRead), validByte(85));

    board.route(1).ucSwitchLevel = 4;
    EXPECT_EQ(request.run(entry.pfRead), failed(HalStatusNotAvail));
}

TEST(DeviceEntry, RejectsARequestThatNamesNoDevice) {
    Board board(device("EMC1412").sensor());
    // One device is loaded, so index 0 and index 2 lie on either side of the valid range.
    EXPECT_EQ(Request(0).run(SIVO_DevI2cRead), rejected());
    EXPECT_EQ(Request(2).run(SIVO_DevI2cWrite), rejected());
    EXPECT_EQ(SIVO_DevI2cRead(nullptr), -1);
    EXPECT_EQ(SIVO_DevI2cWrite(nullptr), -1);
    EXPECT_TRUE(bus().transfers().empty());
    EXPECT_EQ(
        loggedAt(DiagCritical),
        (Texts{"SIVO_DevI2cRead uiTblIndex is error :0\n", "uiTblIndex is error :2\n",
               "pstSensorProperty or pstHal is NULL\n", "pstSensorProperty or pstHal is NULL\n"}));
}

}  // namespace
