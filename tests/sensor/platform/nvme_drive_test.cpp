#include "tests/sensor/platform/nvme_support.hpp"

namespace {

using namespace testing_support;
using NvmeDrive = NvmeTest;

constexpr uint16_t kUntouched = 0x5555;

TEST_F(NvmeDrive, DecodesTheCompositeTemperature) {
    const struct {
        uint8_t composite;
        int result;
        uint16_t word;
    } cases[] = {{0x00, 0, 0},           {0x7F, 0, 127},    {0x80, -1, kUntouched},
                 {0xC3, -1, kUntouched}, {0xC4, 0, 0xFFC4}, {0xFF, 0, 0xFFFF}};
    for (const auto& c : cases) {
        fitManagedDrive(3, {}, c.composite);
        uint16_t word = kUntouched;
        EXPECT_EQ(getNvmeTempBySMB("/dev/i2c3", 0xD4, &word), c.result);
        EXPECT_EQ(word, c.word);
    }
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"Temperature is invalid(error:0x80)", "Temperature is invalid(error:0xc3)"}));
}

TEST_F(NvmeDrive, CallsTheHostsHookAndFailsWithIt) {
    uint16_t word = kUntouched;
    g_HALSMBHandle = nullptr;
    EXPECT_EQ(getNvmeTempBySMB("/dev/i2c3", 0xD4, &word), -1);

    g_HALSMBHandle = [](const char*, uint8_t address, uint8_t* command, uint8_t* status, int a,
                        int b, int c, int d) {
        EXPECT_EQ((std::vector<int>{address, a, b, c, d}), (std::vector{0x6A, -1, 5, 0, 0}));
        EXPECT_EQ(Bytes(command, command + 16), Bytes(16));
        EXPECT_EQ(Bytes(status, status + 16), Bytes(16));
        return -7;
    };
    EXPECT_EQ(getNvmeTempBySMB("/dev/i2c3", 0xD4, &word), -1);
    EXPECT_EQ(word, kUntouched);
    EXPECT_EQ(loggedAt(DiagCritical),
              (Texts{"HAL_SMB_RW is NULL",
                     "Failed to read Temperature: bus[/dev/i2c3], SlaveAddr[0xd4], -7!"}));

    g_HALSMBHandle = [](const char*, uint8_t, uint8_t*, uint8_t* status, int, int, int, int) {
        status[3] = 33;
        return 8;  // a byte count is a success too
    };
    EXPECT_EQ(getNvmeTempBySMB("/dev/i2c3", 0xD4, &word), 0);
    EXPECT_EQ(word, 33);
}

TEST_F(NvmeDrive, BothRegisterReadsKeepWholeDegreesWithinASignedByte) {
    const struct {
        Bytes bytes;
        int degrees;
    } cases[] = {{{0x01, 0x9F}, 25}, {{0xE1, 0x90}, 25},   {{0x0F, 0xF0}, 127},
                 {{0x1F, 0xF0}, -1}, {{0x18, 0x00}, -128}, {{0x10, 0x00}, -128}};
    Request request;
    request.writeBuffer[0] = 0x05;
    request.hal.uiWriteLen = 1;
    request.hal.uiReadLen = 2;
    for (const auto& c : cases) {
        bus().add({3, 0x36, {{0xE0, 2}}}).set(0x05, c.bytes);
        I2cMsgHdr header{3, 0, 1, {0xE0}, {2}, {}};
        uint16_t own = kUntouched, requested = kUntouched;
        EXPECT_EQ(getIntelNvmeTemp(&header, &own), 0);
        EXPECT_EQ(SIVO_DevNVMETempRead(&request.hal, &header, &requested), 0);
        EXPECT_EQ(static_cast<int16_t>(own), c.degrees);
        EXPECT_EQ(static_cast<int16_t>(requested), c.degrees);
    }
}

TEST_F(NvmeDrive, AFailedRegisterReadStoresNothing) {
    Request request;
    I2cMsgHdr header{3, 0, 0, {}, {}, {}};
    uint16_t word = kUntouched;
    EXPECT_EQ(getIntelNvmeTemp(&header, &word), -1);
    EXPECT_EQ(header.ucSlaveAddr, 0x36);
    EXPECT_EQ(request.outcome(SIVO_DevNVMETempRead(&request.hal, &header, &word)), rejected());
    EXPECT_EQ(word, kUntouched);
    EXPECT_EQ(loggedAt(DiagCritical).size(), 1U);

    EXPECT_EQ(getIntelNvmeTemp(nullptr, &word), -1);
    EXPECT_EQ(getIntelNvmeTemp(&header, nullptr), -1);
    EXPECT_EQ(SIVO_DevNVMETempRead(nullptr, &header, &word), -1);
    EXPECT_EQ(SIVO_DevNVMETempRead(&request.hal, nullptr, &word), -1);
    EXPECT_EQ(SIVO_DevNVMETempRead(&request.hal, &header, nullptr), -1);
    EXPECT_TRUE(loggedPrefix(
        DiagCritical, "Pointer pusTempValue is Null, File:ast2500evb Func:getIntelNvmeTemp"));
}

}  // namespace
