// A simulated Wrenna card.
#pragma once

#include "standin/i2c_bus.hpp"

namespace standin {

// The registers of its two chips.
struct WrennaCard {
    RegisterMap& meter;
    RegisterMap& settings;
};

// Puts the card on the bus and into the slot's row of g_astAllPcieCardInfo.
WrennaCard fitWrennaCard(int slot, uint8_t busNumber, const Path& path = {});

}  // namespace standin
