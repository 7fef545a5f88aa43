/*
 * Records each Hal that nm_register_sensor is given and returns the preset result; a reset also
 * clears the shared temperature variables.
 */
#include "standin/node_manager.hpp"

#include "standin/reset.hpp"

uint8_t g_ucTjmax_RawTemp;
uint8_t g_ucCpuTmpUpNonCritical;
DimmChannelTemps g_stDimmChannelTempByPeci;

namespace standin {

NodeManager nodeManager;

static const OnReset onReset([] {
    nodeManager = {};
    g_ucTjmax_RawTemp = 0;
    g_ucCpuTmpUpNonCritical = 0;
    g_stDimmChannelTempByPeci = {};
    // Has to follow the line above, which overwrites the whole struct.
    g_stDimmChannelTempByPeci.ucRequest = DimmChannelNoRequest;
});

}  // namespace standin

using standin::nodeManager;

int nm_register_sensor(Hal* pstHal) {
    nodeManager.registered.push_back(pstHal);
    return nodeManager.registrationResult;
}
