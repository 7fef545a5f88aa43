#include "sensor/drivers/simple_temperature.h"

#include "sensor/framework/i2c.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

namespace {

struct Model {
    uint32_t registerLength;
    bool clearsStatusForBadIndex;
    bool endsLogLines;
};

constexpr Model kTmp75{.registerLength = 2, .clearsStatusForBadIndex = true, .endsLogLines = true};
constexpr Model kTmp421{
    .registerLength = 1, .clearsStatusForBadIndex = false, .endsLogLines = true};
constexpr Model kLm90 = kTmp421;
constexpr Model kTmp401{
    .registerLength = 1, .clearsStatusForBadIndex = true, .endsLogLines = false};
constexpr Model kMax6696{
    .registerLength = 1, .clearsStatusForBadIndex = false, .endsLogLines = false};

constexpr Complaint kTerseNoRequest{"pstHal is NULL"};

namespace max6696 {
constexpr uint8_t kRegRemoteTemperature = 0x01;
constexpr uint8_t kRegReadConfiguration = 0x03;
constexpr uint8_t kRegWriteConfiguration = 0x09;
constexpr uint8_t kSelectRemote2 = 1 << 3;
}  // namespace max6696

const SensorCfg* beginReading(Hal* request, const Model& model) {
    if (!hasRequest(request, model.endsLogLines ? kNoRequest : kTerseNoRequest)) return nullptr;
    const SensorCfg* sensor =
        sensorAt(*request, model.endsLogLines ? kBadIndex : kBadIndexNoLineEnd);
    if (sensor || model.clearsStatusForBadIndex) request->status_code = HalStatusValid;
    return sensor;
}

int readWholeDegrees(Hal& request, const SensorCfg& sensor, const Model& model) {
    const Chip chip(request, *sensor.pstDevCfg);
    request.ucReg = 0;
    logTarget(sensor, request, model.endsLogLines);
    if (chip.readRegister(sensor.stCommonCfg.ucI2cDeviceReg, model.registerLength).refused()) {
        return report(request, HalStatusNotAvail);
    }
    request.pword[1] = 0;  // the fraction
    return 0;
}

int readChip(Hal* request, const Model& model) {
    const SensorCfg* sensor = beginReading(request, model);
    return sensor ? readWholeDegrees(*request, *sensor, model) : -1;
}

// Both remote diodes show in one register; a configuration bit says which. False when the reading
// cannot go on, with the reason in the status.
bool selectRemoteChannel(Hal& request, const SensorCfg& sensor) {
    const Chip chip(request, *sensor.pstDevCfg);
    request.ucReg = 0;
    logTarget(sensor, request, kMax6696.endsLogLines);
    if (!chip.showRefusal(chip.readRegister(max6696::kRegReadConfiguration))) return false;

    uint8_t& configuration = request.pword[0];
    const uint8_t channel = privateArea<ChannelSensor>(sensor).channel;
    if (channel == 1) configuration &= lowByte(~max6696::kSelectRemote2);
    if (channel == 2) configuration |= max6696::kSelectRemote2;
    chip.writeRegister(max6696::kRegWriteConfiguration, configuration);
    return true;
}

}  // namespace

int SIVO_SenTMP75Read(Hal* pstHal) { return readChip(pstHal, kTmp75); }
int SIVO_SenTMP421Read(Hal* pstHal) { return readChip(pstHal, kTmp421); }
int SIVO_SenLM90Read(Hal* pstHal) { return readChip(pstHal, kLm90); }
int SIVO_SenTMP401Read(Hal* pstHal) { return readChip(pstHal, kTmp401); }

int SIVO_SenMax6696Read(Hal* pstHal) {
    const SensorCfg* sensor = beginReading(pstHal, kMax6696);
    if (!sensor) return -1;

    const bool remote = sensor->stCommonCfg.ucI2cDeviceReg == max6696::kRegRemoteTemperature;
    if (remote && !selectRemoteChannel(*pstHal, *sensor)) return 0;
    return readWholeDegrees(*pstHal, *sensor, kMax6696);
}
