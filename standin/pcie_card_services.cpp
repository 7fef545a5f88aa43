/*
 * Answers GetPCIETempOfStorage from a map of temperatures by sensor name. It also defines the
 * shared card temperature and MAC address tables, and a reset clears them together with the map.
 */
#include "standin/pcie_card_services.hpp"

#include <algorithm>

#include "standin/answer.hpp"
#include "standin/reset.hpp"

PcieCardTempInfo g_astPCIECardTempInfo[PcieCardTempSlots];
NicMacAddress g_astNICMacAdress[NicMacPorts];

namespace standin {

std::map<std::string, uint8_t> storageCardTemperatures;

static const OnReset onReset([] {
    storageCardTemperatures.clear();
    std::ranges::fill(g_astPCIECardTempInfo, PcieCardTempInfo{});
    std::ranges::fill(g_astNICMacAdress, NicMacAddress{});
});

}  // namespace standin

int GetPCIETempOfStorage(const char* sensorName, uint8_t* readBuffer) {
    return standin::answer(standin::storageCardTemperatures, sensorName, readBuffer);
}
