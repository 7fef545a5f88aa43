#include "sensor/drivers/tps53641_regulator.hpp"

#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/tps53641_transport.h"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

namespace sivo::tps53641 {

bool usesGpioA2(BoardId id) {
    using namespace board;
    static constexpr BoardId kBoards[] = {
        kAlder,      kAlder1104,   kDunmoreTovra, k82050308, k82050409,       kAshby,
        kActon,      k60051505,    kPintoTovra,   kCedarAmd, kCedarIntel1506, kCedarIntel1507,
        kBirchTovra, kBirchRibble, k82050507,     kJura};
    return isOneOf(id, kBoards);
}

void aimAt(Hal& request, const SensorCfg& sensor) {
    const I2cCfg& route = sensor.pstDevCfg->stI2cCfg;
    request.ucReg = sensor.stCommonCfg.ucI2cDeviceReg;
    request.ucSlaveAddr =
        lowByte(route.ucDeviceSlave[0] + privateArea<Tps53641Sensor>(sensor).registerOffset);
    request.ucBusNum = route.ucBusNum;
    logTarget(sensor, request);
}

int finishReading(Hal& request, int readerResult) {
    const bool failedSilently = readerResult != 0 && request.status_code == HalStatusValid;
    return failedSilently ? report(request, HalStatusReadFail) : 0;
}

int rejectDataType(uint32_t dataType) {
    logUnsupportedType(dataType);
    return -1;
}

int rejectFormat(uint8_t vrState) {
    SIVO_LOG(DiagCritical, "unsupport ucTmpVRState:%d\n", vrState);
    return -1;
}

std::optional<Regulator> Regulator::of(Hal* request, const I2cCfg* route, uint8_t level,
                                       const char* reader) {
    if (!request || !route) {
        SIVO_LOG(DiagCritical, "%s pstHal or pstI2cCfg is NULL\n", reader);
        return std::nullopt;
    }
    const SensorCfg* sensor = sensorAt(*request);
    if (!sensor) return std::nullopt;
    return Regulator(*request, *route, level, privateArea<Tps53641Sensor>(*sensor),
                     sensor->stCommonCfg.ucI2cDeviceReg);
}

Outcome Regulator::write(uint8_t command, uint8_t value) const {
    request().ucReg = command;
    return chip_.write({command, value});
}

Outcome Regulator::read(uint8_t command, uint32_t length) const {
    request().ucReg = command;
    return chip_.readRegister(command, length);
}

bool Regulator::selectPage() const {
    const Outcome written = write(pmbus::kPage, settings_.page);
    // A sensor that names no page loses nothing when the chip declines the write.
    return written || (written.busFailed() && settings_.page == kNoPage);
}

std::optional<uint16_t> Regulator::readCheckedWord(uint8_t command) const {
    Hal& hal = request();
    hal.ucReg = command;
    hal.pucWriteBuf[0] = command;
    hal.uiReadLen = 2;
    if (SIVO_DevTps53641I2cRead(&hal, &route_, level_) != 0) return std::nullopt;
    return loadU16(hal.pword);
}

std::optional<uint8_t> Regulator::readDegrees(uint8_t command) const {
    const auto word = readCheckedWord(command);
    if (!word) return std::nullopt;
    return pmbus::linear11Degrees(*word);
}

std::optional<uint8_t> Regulator::readDegreesOfPage(uint8_t command) const {
    return selectPage() ? readDegrees(command) : std::nullopt;
}

int Regulator::deliver(std::optional<uint8_t> reading) const {
    if (!reading) return -1;
    storeU16(request().pword, *reading);
    return 0;
}

}  // namespace sivo::tps53641
