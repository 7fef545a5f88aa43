/*
 * Tests the PMBus transfers of the TPS53641: the CRC step, a read that checks the PEC, and a write
 * that reads back what it sent. The fixture calls these functions directly with the Hal and route
 * of a Board, while a simulated chip answers at the same address. Faults are set on the chip or
 * the bus for a fixed number of times, which shows how many tries a call makes.
 */
#include "sensor/drivers/tps53641_transport.h"

#include "standin/pmbus_device.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

class Tps53641Transport : public testing::Test {
protected:
    Tps53641Transport() {
        hal.ucBusNum = 4;
        hal.ucSlaveAddr = 0xB4;
        chip.setWord(0x06, 0x3A26);
    }

    Reading readWord() {
        hal.pucWriteBuf[0] = 0x06;
        // Set before each call, because a read leaves the length one higher with the PEC counted:
        // 2 becomes 3.
        hal.uiReadLen = 2;
        return board.request().outcome(SIVO_DevTps53641I2cRead(&hal, &board.route(), 1));
    }

    // The length counts data bytes only, without the command in front or the PEC that the call
    // appends.
    int writeWord(uint32_t length = 2) {
        std::ranges::copy(Bytes{0x06, 0xAB, 0xCD}, hal.pucWriteBuf);
        return SIVO_DevTps53641I2cWriteWithCheck(&hal, length, &board.route());
    }

    // Has to stay first: hal and chip are bound to it, and members are initialised in the order of
    // declaration, before the constructor body runs.
    Board board{device("TPS53641").bus(4).via(0xE0, 2).slave(0xB4).sensor()};
    Hal& hal = board.request().hal;
    standin::PmbusDevice& chip = standin::addPmbusDevice(board.address());
};

TEST(Tps53641Crc, FoldsToTheCheckValueOfTheSmbusCrc) {
    uint8_t crc = 0;
    // The byte to fold goes into bits 8 to 15; bits 0 to 7 are merely added to the remainder.
    for (const char digit : std::string("123456789"))
        crc = SIVO_DevTps53641Crc8((crc ^ digit) << 8);
    EXPECT_EQ(crc, 0xF4);
    // The upper 16 bits are set to show that they do not count.
    EXPECT_EQ(SIVO_DevTps53641Crc8(0xFFFF0110), 0x17);  // 0x0110 * x^8 leaves 0x07 + 0x10
}

TEST_F(Tps53641Transport, AReadGetsThreeTriesAndKeepsTheStatusOfTheLast) {
    chip.spoilPec(0x06, 2);
    hal.status_code = HalStatusReadFail;
    EXPECT_EQ(readWord(), valid(0x3A26));
    EXPECT_EQ(hal.pword[2], 0x66);
    EXPECT_EQ(hal.uiReadLen, 3U);
    EXPECT_EQ(loggedAt(DiagCritical), Texts(2, "PMBus (b4) received Bad PEC(s) for Cmd 06!\n"));

    // Tries one and two are refused and the third gets a bad PEC, so the PEC error is what
    // remains.
    chip.refuse(0x06, 2).spoilPec(0x06, 1);
    EXPECT_EQ(readWord(), rejected(HalStatusPecError));
    chip.refuse(0x06, 3);
    EXPECT_EQ(readWord(), rejected(HalStatusWriteFail));
}

TEST_F(Tps53641Transport, ThePecCoversABlockOfAnyLength) {
    chip.set(0x99, Bytes(32, 0x5A));
    hal.pucWriteBuf[0] = 0x99;
    hal.uiReadLen = 32;
    EXPECT_EQ(SIVO_DevTps53641I2cRead(&hal, &board.route(), 1), 0);

    // The chip takes a write only with the right PEC behind its data.
    hal.pucWriteBuf[0] = 0x99;
    // With the command in front and the PEC behind, this write takes 34 bytes of the buffer.
    std::ranges::fill_n(hal.pucWriteBuf + 1, 32, 0xA5);
    EXPECT_EQ(SIVO_DevTps53641I2cWriteWithCheck(&hal, 32, &board.route()), 0);
    EXPECT_EQ(chip.get(0x99), Bytes(32, 0xA5));
}

TEST_F(Tps53641Transport, AWriteIsRepeatedUntilTheChipHoldsIt) {
    // Attempt 0 loses its write. Attempt 1 writes, but its read-back uses up all three tries on
    // bad PECs. Attempt 2 writes and reads back well, hence three equal writes.
    bus().failTransfer(0, -5);
    chip.spoilPec(0x06, 3);
    EXPECT_EQ(writeWord(), 0);
    EXPECT_EQ(hal.status_code, HalStatusValid);
    EXPECT_EQ(chip.get(0x06), (Bytes{0xAB, 0xCD}));
    EXPECT_EQ(bus().writes(), Writes(3, {0x06, 0xAB, 0xCD, 0x5F}));
    EXPECT_TRUE(logged(DiagCritical,
                       "SIVO_DevTps53641I2cWriteWithCheck count 0 write data error, bus: 0x4, "
                       "slave_addr: 0xb4, iRetval: -5\n"));
    EXPECT_TRUE(logged(DiagCritical,
                       "SIVO_DevTps53641I2cWriteWithCheck count 1 read data error, bus: 0x4, "
                       "slave_addr: 0xb4\n"));
}

TEST_F(Tps53641Transport, AWriteThatDoesNotTakeFailsAfterThreeAttempts) {
    // The low byte already equals the 0xAB to be written, so a check of the first byte alone would
    // take the lost write for a success.
    chip.setWord(0x06, 0x00AB).ignoreWrites(0x06);
    EXPECT_EQ(writeWord(), -1);
    EXPECT_EQ(bus().writes().size(), 3U);
    EXPECT_EQ(loggedAt(DiagCritical), Texts{});
}

TEST_F(Tps53641Transport, NothingIsWrittenWithoutDataOrAUsableRoute) {
    EXPECT_EQ(writeWord(0), -1);
    board.route().ucSwitchLevel = 4;
    EXPECT_EQ(writeWord(), -1);
    // Compared before the call without a route, so messages of that call play no part.
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"SIVO_DevTps53641I2cWriteWithCheck error, Write Len is zero\n",
                     "ucSwitchLevel:4 is error\n"}));
    EXPECT_EQ(SIVO_DevTps53641I2cWriteWithCheck(&hal, 2, nullptr), -1);
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
