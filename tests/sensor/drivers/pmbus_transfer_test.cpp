/*
 * Runs SIVO_DevPMBusRWI2c on requests filled by hand. The function takes the multiplexers from the
 * sensor or device record but the bus and slave from the request, and for a PSU sensor reads one
 * byte more than asked, the PEC, and checks it. The tests preset the status, so a changed status
 * shows that the function itself wrote it.
 */
#include "sensor/drivers/pmbus_transfer.h"

#include "standin/pmbus_device.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

Reading readCommand6(Request& request, uint32_t length) {
    request.hal.ucBusNum = 7;
    request.hal.ucSlaveAddr = 0xB4;
    request.writeBuffer[0] = 0x06;
    request.hal.uiWriteLen = 1;
    request.hal.uiReadLen = length;
    request.hal.status_code = HalStatusCfgInvalid;
    return request.run(SIVO_DevPMBusRWI2c);
}

TEST(PmbusTransfer, TakesTheRecordsMultiplexersButTheRequestsBusAndSlave) {
    Board board({device("PSU").via(0xE0, 4).slave(0xB0).sensor(), device("HSC").via(0xE2, 1)});
    bus().add({7, 0xB4, {{0xE0, 4}}}).set(0x06, {0x26, 0x3A, 0x66});
    standin::addPmbusDevice({7, 0xB4, {{0xE2, 1}}}).set(0x06, {1, 2, 3});

    // 0x26 arrives first and is the low byte, giving 0x3A26; 0x66 is the PEC and stays out of the
    // reading.
    EXPECT_EQ(readCommand6(board.request(0), 2), (Reading{0, HalStatusCfgInvalid, 0x3A26}));
    EXPECT_EQ(board.request(0).hal.uiReadLen, 3U);
    EXPECT_EQ(readCommand6(board.deviceRequest(1), 3), (Reading{0, HalStatusCfgInvalid, 0x0201}));

    // With no data, the PEC of the two addresses and the command is the first byte received.
    bus().add({7, 0xB4, {{0xE0, 4}}}).set(0x06, {0x3D});
    EXPECT_EQ(readCommand6(board.request(0), 0).result, 0);
    bus().add({7, 0xB4, {{0xE0, 4}}}).set(0x06, {0x3C});
    EXPECT_EQ(readCommand6(board.request(0), 0), rejected(HalStatusPecError));
}

TEST(PmbusTransfer, OnlyAnUnverifiedAnswerWritesTheStatus) {
    Board board({device("PSU").sensor(), device("PSU").level(4).sensor()});
    Request beyondTheTables(4);
    EXPECT_EQ(SIVO_DevPMBusRWI2c(nullptr), -1);
    EXPECT_EQ(readCommand6(beyondTheTables, 2), rejected(HalStatusCfgInvalid));
    EXPECT_EQ(readCommand6(board.request(1), 2), rejected(HalStatusCfgInvalid));
    EXPECT_TRUE(bus().transfers().empty());
    // No chip is at slave 0xB4 yet, so this request reaches the bus and is lost; the status keeps
    // its preset value here too.
    EXPECT_EQ(readCommand6(board.request(0), 2), rejected(HalStatusCfgInvalid));
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_DevPMBusRWI2c pstSensorProperty or pstHal is NULL\n",
                     "SIVO_DevPMBusRWI2c uiTblIndex is error :4\n", "ucSwitchLevel:4 is error\n"}));

    auto& chip = standin::addPmbusDevice({7, 0xB4}).setWord(0x06, 1).spoilPec(0x06, 1);
    EXPECT_EQ(readCommand6(board.request(0), 2), rejected(HalStatusPecError));
    chip.set(0x06, {1, 2, 3, 4});
    EXPECT_EQ(readCommand6(board.request(0), 4), rejected(HalStatusPecError));
    EXPECT_EQ(loggedAt(DiagError), Texts(2, "SIVO_DevPMBusPecVerify error"));
}

TEST(PmbusTransfer, AppendsThePecOfACommand) {
    Request request;
    request.hal.ucSlaveAddr = 0xB0;
    request.writeBuffer[0] = 0x03;
    EXPECT_EQ(SIVO_DevPMBusCalcPec(&request.hal), 0);
    // The PEC covers 0xB0 and 0x03 and goes behind the command, so the write buffer needs a spare
    // byte.
    EXPECT_EQ(request.writeBuffer[1], 0x46);
}

}  // namespace
