#pragma once

#include <map>
#include <string>

#include "platform/pcie_card_services.h"

namespace standin {

// The card temperatures that the storage service holds, by sensor name. The shared tables start
// zeroed.
extern std::map<std::string, uint8_t> storageCardTemperatures;

}  // namespace standin
