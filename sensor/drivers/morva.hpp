// What the readers of the Morva card share.
#pragma once

#include "platform/pcie_cards.h"
#include "sensor/framework/sivo.h"

namespace sivo {

// Takes the bus and the first port from the firmware's record of the card; the route keeps the
// port. False, with status 5, when the card is absent.
[[nodiscard]] inline bool aimAtMorvaCard(Hal& request, I2cCfg& route) {
    if (g_astPcieSpePreInfo.ucPresent != 1) {
        request.status_code = HalStatusNotAvail;
        return false;
    }
    request.ucBusNum = g_astPcieSpePreInfo.ucBusNum;
    route.PortVal[0] = g_astPcieSpePreInfo.PortVal[0];
    return true;
}

}  // namespace sivo
