/*
 * Reads a PCIE_TEMP_MORVA sensor through a fake card on the bus and checks which command and read
 * length each selector sends, and which answer byte becomes the temperature. A reading needs both
 * the sensor's XML record and g_astPcieSpePreInfo, which fitCard fills by hand; until that is done
 * the driver refuses without a transfer.
 */
#include "platform/pcie_cards.h"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

// Gives the same answer to whatever it is asked.
class Card : public standin::Device {
public:
    bool write(std::span<const uint8_t>) override { return true; }
    bool read(std::span<uint8_t> bytes) override {
        // Byte i holds 40 + i, so a reading names the byte it came from: 50 degrees means byte 10.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = absent ? 0xFF : 40 + i;
        return true;
    }
    bool absent = false;
};

DeviceXml reading(int selector) {
    return device("PCIE_TEMP_MORVA").bus(1).via(0xE0, 1).slave(0x9A).sensor().reg(selector);
}

void fitCard() { g_astPcieSpePreInfo = {0, 1, 0, 7, 2, {0xE4, 0xE6}, {5, 6}}; }

TEST(Morva, TheSelectorChoosesCommandAndAnswerByte) {
    const struct {
        Bytes written;
        uint32_t readLength;
        uint8_t degrees;
        HalStatus statusOf0xFF;
    } selectors[] = {
        {{0x00}, 1, 40, HalStatusValid},           {{0x01}, 1, 40, HalStatusValid},
        {{0, 0, 5, 0}, 15, 50, HalStatusValid},    {{0, 0, 0, 1}, 15, 52, HalStatusNotAvail},
        {{0, 0, 0, 1}, 15, 54, HalStatusNotAvail},
    };
    for (const auto& s : selectors) {
        Board board(reading(static_cast<int>(&s - selectors)));
        fitCard();
        EXPECT_EQ(board.read(), failed(HalStatusWriteFail));

        // Bus 7 and port 5 come from fitCard and replace bus 1 and port 1 of the XML, which still
        // supplies multiplexer 0xE0 and slave 0x9A.
        Card& card = bus().add<Card>({7, 0x9A, {{0xE0, 5}}});
        EXPECT_EQ(board.read(0, HalStatusWriteFail), validByte(s.degrees));
        EXPECT_EQ(bus().transfers().back().written, s.written);
        EXPECT_EQ(bus().transfers().back().readLength, s.readLength);

        card.absent = true;
        EXPECT_EQ(board.read(), failed(s.statusOf0xFF, 0xFF));
    }
}

TEST(Morva, NeedsTheCardAKnownSelectorAndAValidRoute) {
    Board board({reading(0), reading(5), reading(2).level(4)});
    EXPECT_EQ(board.read(0), rejected(HalStatusNotAvail));
    fitCard();
    EXPECT_EQ(board.read(1), rejected(HalStatusNotAvail));
    EXPECT_EQ(board.read(2), rejected());
    EXPECT_TRUE(bus().transfers().empty());
}

}  // namespace
