// A board with one PCIe card sensor, and rows of the firmware's card table for it.
#pragma once

#include <cstring>

#include "standin/shared_data.hpp"
#include "tests/support/board.hpp"

namespace testing_support {

constexpr uint8_t kCardSensor = 0x80;
constexpr PcieTempReg kNoDefaultPoint{0xDE, 0};

// On bus 5, behind port 3 of the multiplexer 0xE0.
inline DeviceXml cardSensor(const std::string& name = "PCIE1") {
    return device("PCIE_TEMP").bus(5).via(0xE0, 3).sensor().name(name).number(kCardSensor);
}

inline standin::Address onCard(uint8_t slave) { return {5, slave, {{0xE0, 3}}}; }

// A card whose reading points have one-byte registers and values.
inline PcieCardEntry& fitPlainCard(const std::vector<PcieTempReg>& points) {
    PcieCardEntry& row = standin::fitPcieCard();
    row.ucSensorNum = kCardSensor;
    PcieCardInfo& card = row.stPcieCardInfo;
    std::copy(points.begin(), points.end(), card.astTempReg);
    card.ucTempRegCnt = static_cast<uint8_t>(points.size());
    card.ucWriteLen = 1;
    card.ucReadLen = 1;
    return row;
}

// The same for one that needs the method of a conversion code.
inline PcieCardInfo& fitCard(uint8_t conversion,
                             const std::vector<PcieTempReg>& points = {kNoDefaultPoint}) {
    PcieCardInfo& card = fitPlainCard(points).stPcieCardInfo;
    card.bNeed = 1;
    card.ucTypeConversion = conversion;
    return card;
}

inline standin::Transfer lastTransfer() {
    const auto transfers = bus().transfers();
    return transfers.at(transfers.size() - 1);
}

}  // namespace testing_support
