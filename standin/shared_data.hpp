// The tables that other firmware processes fill. They start zeroed; set their fields directly.
#pragma once

#include "platform/bmc_info.h"
#include "platform/pcie_cards.h"

namespace standin {

constexpr int kPcieCardRows = 260;
constexpr int kBmcInstances = 2;

// While this is false, GetAllPcieCardInfoMap gives NULL.
extern bool pcieCardMapAvailable;

// Appends a present row to g_astAllPcieCardInfo.
PcieCardEntry& fitPcieCard();

}  // namespace standin
