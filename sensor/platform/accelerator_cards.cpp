/*
 * Reads the temperature of an accelerator card, either from the firmware's table of slots or over
 * I2C from the card's own chips. The I2C path takes one main temperature and two diodes, marks
 * each failed read with kNoValue and keeps the maximum, so the reading fails only when all three
 * do. The helpers set the slave address in the caller's request and receive their bytes in its
 * read buffer.
 */
#include "sensor/platform/accelerator_cards.h"

#include <algorithm>
#include <climits>

#include "platform/pcie_card_services.h"
#include "sensor/framework/private_areas.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

constexpr int kNoValue = INT_MIN;  // below every temperature

constexpr uint8_t kMainSlave = 0xC0;
constexpr uint8_t kCmdMainRegister = 0x52;
constexpr uint8_t kRegMainHigh = 0x84;
constexpr uint8_t kRegMainLow = 0x85;

constexpr Hop kDiodeChipHop{0xE6, 2};
constexpr uint8_t kDiodeChipSlave = 0x98;
struct Diode {
    uint8_t degrees;
    uint8_t fraction;
};
constexpr Diode kDiodes[] = {{0x01, 0x10}, {0x23, 0x24}};

int answerTo(const Card& card, std::initializer_list<uint8_t> command) {
    return card.readByte(command) ? card.request().pword[0] : kNoValue;
}

// Eleven bits of quarter degrees, left-aligned in two registers.
int mainTemperature(const Card& card) {
    card.request().ucSlaveAddr = kMainSlave;
    const int high = answerTo(card, {kCmdMainRegister, kRegMainHigh});
    const int low = answerTo(card, {kCmdMainRegister, kRegMainLow});
    if (high == kNoValue || low == kNoValue) return kNoValue;
    // With high 0x19 and low 0x60 this is 200 | 3 = 203 quarters, which gives 50 degrees; the
    // division drops the fraction towards zero.
    return signExtend(high << 3 | low >> 5, 11) / 4;
}

int hottestDiode(const Card& card) {
    card.request().ucSlaveAddr = kDiodeChipSlave;
    int hottest = kNoValue;
    for (const Diode& diode : kDiodes) {
        hottest = std::max(hottest, answerTo(card, {diode.degrees}));
        answerTo(card, {diode.fraction});  // is not used
    }
    return hottest;
}

}  // namespace

int Get_5G_DefaultCardTemp(Hal* pstHal, const SensorCfg* pstSensorCfg) {
    if (!pstHal || !pstSensorCfg) {
        SIVO_LOG(DiagCritical, "pstSensorProperty or pstHal or pstSensorCfg is NULL\n");
        return -1;
    }
    const uint8_t slot = privateArea<SlotSensor>(*pstSensorCfg).index;
    if (slot < 1 || slot > PcieCardTempSlots) return 0;
    pstHal->pword[0] = g_astPCIECardTempInfo[slot - 1].ucTemp;
    return report(*pstHal, HalStatusValid);
}

int Get_5G_S10_CardTemp(Hal* pstHal, uint8_t ucSwitchLevel, I2cCfg* pstI2cCfg) {
    const int main = mainTemperature(Card(*pstHal, *pstI2cCfg, ucSwitchLevel));
    // The main chip is read first, over the caller's route, because this overwrites the second
    // multiplexer to reach the diodes. The route keeps the change after the call.
    addHop(*pstI2cCfg, 1, kDiodeChipHop);
    const int hottest = std::max(main, hottestDiode(Card(*pstHal, *pstI2cCfg, 2)));
    if (hottest == kNoValue) return report(*pstHal, HalStatusWriteFail);
    storeU16(pstHal->pword, lowWord(hottest));
    return report(*pstHal, HalStatusValid);
}
