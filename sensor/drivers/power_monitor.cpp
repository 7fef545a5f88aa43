#include "sensor/drivers/power_monitor.hpp"

#include "platform/backplanes.h"
#include "sensor/framework/scaling.hpp"

namespace sivo {

Word readWord(Hal& request, const I2cCfg& route, uint32_t level, int line) {
    const Chip chip = Chip::asAimed(request, route, lowByte(level));
    const Outcome outcome = chip.readRegister(request.pucWriteBuf[0], 2, line);
    return {outcome, loadU16BigEndian(request.pword)};
}

void prepareWordRead(Hal& request, const SensorCfg& sensor) {
    aimAtRegisterOf(request, sensor);
    setReadLengths(request, 2);
}

std::optional<Word> readWordToScale(Hal& request, const I2cCfg& route, uint32_t level,
                                    const Complaint& zeroFactor, int line) {
    const Word word = readWord(request, route, level, line);
    if (!word.outcome || request.status_code != HalStatusValid) return std::nullopt;
    if (!hasFactorM(request, zeroFactor.operation, zeroFactor.format, line)) return std::nullopt;
    return word;
}

std::optional<int> backplanePosition(const I2cCfg& route) {
    constexpr uint8_t kBackplaneBus = 7;
    constexpr int kFirstPort = 2;
    const int position = route.PortVal[0] - kFirstPort;
    if (route.ucBusNum != kBackplaneBus || position < 0 || position >= BpI2cCfgRows) {
        return std::nullopt;
    }
    return position;
}

uint8_t backplanePort(const I2cCfg& route) {
    const char code = g_astBPI2cCfgInfo[1].cCode;
    const std::optional<int> position = backplanePosition(route);
    if (!position || (code != '3' && code != '4')) return route.PortVal[0];
    return g_astBPI2cCfgInfo[*position].ucPort;
}

}  // namespace sivo
