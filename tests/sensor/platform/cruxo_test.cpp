#include "sensor/platform/cruxo.h"

#include <array>

#include "tests/sensor/platform/pcie_support.hpp"

namespace {

using namespace testing_support;

TEST(Cruxo, TheCrcHasTheCataloguesCheckValuesAndCanBeContinued) {
    const uint8_t digits[] = "123456789";
    EXPECT_EQ(CheckCruxoCard_Crc32(digits, 9, 0, 0, 1), 0x765E7680U);
    EXPECT_EQ(CheckCruxoCard_Crc32(digits, 9, 7, 1, 1), 0xFC891918U);
    const uint32_t begun = CheckCruxoCard_Crc32(digits, 4, 0, 1, 0);
    EXPECT_EQ(CheckCruxoCard_Crc32(digits + 4, 5, begun, 2, 2), 0xFC891918U);
    EXPECT_EQ(CheckCruxoCard_Crc32(nullptr, 9, 0, 1, 1), 0xFFFFFFFFU);
    EXPECT_EQ(CheckCruxoCard_Crc32(digits, 0, 0x1234, 0, 1), 0xFFFFEDCBU);
    EXPECT_EQ(CheckCruxoCard_Crc32(digits, 0, 0x1234, 1, 0), 0xFFFFFFFFU);

    const uint32_t* table = g_CrcLookUpTable_Cruxo.auiEntry;
    EXPECT_EQ((std::array{table[0], table[1], table[0x80], table[0xFF]}),
              (std::array{0U, 0x04C11DB7U, 0x690CE0EEU, 0xB1F740B4U}));
}

struct CruxoCard : standin::Device {
    bool write(std::span<const uint8_t> bytes) override {
        return Bytes(bytes.begin(), bytes.end()) ==
               Bytes{0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0x38, 0x2A, 0x95, 0xC6};
    }
    // 45 degrees, behind twelve bytes that are not looked at, and the CRC 0x6D91EA32.
    bool read(std::span<uint8_t> bytes) override {
        const Bytes answer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 45, 1, 0x32, 0xEA, 0x91, 0x6D};
        if (bytes.size() != answer.size()) return false;
        std::copy(answer.begin(), answer.end(), bytes.begin());
        if (damagedByte) bytes[*damagedByte] ^= 0x10;
        return true;
    }

    std::optional<size_t> damagedByte;
};

TEST(Cruxo, TakesOnlyAnAnswerWithTheRightCrc) {
    Board board(cardSensor());
    fitCard(17);
    EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    EXPECT_TRUE(
        logged(DiagWarning, "i2c_master_write_read is error, error number is : 0xffffffff."));

    auto& card = bus().add<CruxoCard>(onCard(0xE8));
    for (size_t byte : {0, 12, 13, 17}) {
        card.damagedByte = byte;
        EXPECT_EQ(board.read(), failed(HalStatusReadFail, kStale));
    }
    EXPECT_TRUE(logged(DiagWarning, "Cruxo Crc32 is error, error number is : 0."));

    card.damagedByte.reset();
    EXPECT_EQ(board.read(0, HalStatusReadFail), validByte(45));
}

}  // namespace
