#include "sensor/framework/power_board.hpp"

#include "sensor/framework/log.hpp"

namespace sivo {

uint8_t powerBoardType() {
    uint8_t type = 0;
    if (TARN_GetPowerBoardType(&type) != 0) {
        SIVO_LOG(DiagCritical, "Get PowerBoard Version Failed!");
    }
    return type;
}

void adaptRouteToPowerBoard(BoardId id, I2cCfg& route) {
    constexpr uint8_t kPowerBoardBus = 13;
    constexpr uint8_t kTypeWithoutMultiplexer = 1;
    if (!board::isOneOf(id, board::k8205Family)) return;
    if (route.ucBusNum != kPowerBoardBus || route.PortVal[0] == 1) return;

    if (powerBoardType() == kTypeWithoutMultiplexer) route.ucSwitchLevel = 0;
}

}  // namespace sivo
