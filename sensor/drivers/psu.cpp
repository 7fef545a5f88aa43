#include "sensor/drivers/psu.h"

#include <algorithm>

#include "platform/supplies.h"
#include "sensor/drivers/pmbus.hpp"
#include "sensor/drivers/pmbus_transfer.hpp"
#include "sensor/drivers/psu.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/scaling.hpp"

using namespace sivo;
using namespace sivo::psu;

uint8_t psu::indexByAddress(int distance, const I2cCfg& route) {
    constexpr uint8_t kSecondBankPort = 2;
    constexpr int kBankSize = 4;
    return lowByte(distance / kSlaveStep + (route.PortVal[0] == kSecondBankPort ? kBankSize : 0));
}

std::optional<uint8_t> psu::oemOf(uint8_t index) {
    uint8_t oem = 0;
    if (PSU_GetOEMID(index, &oem) != 0 || oem == 0) return std::nullopt;
    return oem;
}

namespace {

// Some readings are scaled for this M, whatever the sensor's own is.
constexpr int kFixedM = 120;

uint16_t hundredths(double value) { return truncatedWord(value * 100); }

// ---- Direct-reading boards: each quantity has its own port of one multiplexer.

enum DirectPort : uint8_t { kVinPort = 1, kVoutPort = 2, kTemperaturePort = 3 };

// The device record keeps the change.
void routeTo(DirectPort port, I2cCfg& route) { addHop(route, 0, {kBoardMultiplexer, port}); }

int readDirectTemperature(Hal& request, I2cCfg& route, uint8_t command) {
    routeTo(kTemperaturePort, route);
    const std::optional<uint16_t> degrees = readWithoutPec(request, route, command, 1);
    return degrees ? leaveWord(request, *degrees) : -1;
}

int readDirectVin(Hal& request, I2cCfg& route) {
    if (!hasFactorM(request, kReaderName)) return -1;
    routeTo(kVinPort, route);
    const std::optional<uint16_t> raw = readWithoutPec(request, route, pmbus::kReadVin, 2);
    if (!raw) return -1;
    return leaveWord(request, truncatedWord(*raw * 0.02462 * 100 / request.pstSensorInfo->M_LSB));
}

int readDirectVout(Hal& request, I2cCfg& route) {
    if (!hasFactorM(request, kReaderName)) return -1;
    routeTo(kVoutPort, route);
    const Chip chip = Chip::asAimed(request, route, route.ucSwitchLevel);
    if (chip.readRegister(pmbus::kReadVout, 2).refused()) return -1;
    const uint16_t raw = loadU16(request.pword);
    return leaveWord(request, truncatedWord(raw * 5.02 * 0.1 / request.pstSensorInfo->M_LSB));
}

int leaveDirectCurrent(Hal& request, uint16_t raw, uint32_t direction) {
    if (direction == PowerSensor::kOutput) return leaveWord(request, raw * 100 / kFixedM);

    constexpr int kNoCurrent = 2048;
    if (!hasFactorM(request, kReaderName)) return -1;
    return leaveWord(request,
                     truncatedWord((raw - kNoCurrent) * 1.506 * 2 / request.pstSensorInfo->M_LSB));
}

// ---- Temperature

uint8_t temperatureIndex(const Hal& request, const I2cCfg& route, BoardId id) {
    if (board::isOneOf(id, kEntityIndexedBoards)) {
        return lowByte((request.pstSensorInfo->EntityInstance & 0x0F) - 1);
    }
    const int slave = request.ucSlaveAddr;
    return indexByAddress(id == board::kFennel ? kSecondSlave - slave : slave - kFirstSlave, route);
}

struct TemperatureLimit {
    uint8_t command;
    uint8_t usual;  // whole degrees
    uint8_t ofCoolerModel;
};

constexpr uint8_t kCoolerModel = 0x97;
constexpr TemperatureLimit kTemperatureLimits[] = {
    {pmbus::kReadTemperature1, 111, 98},
    {pmbus::kReadTemperature2, 70, 70},
    {pmbus::kReadTemperature3, 120, 116},
};

// One figure for three sensors with different limits: it is 60 when the first reaches its own.
int readByMargins(Hal& request, uint8_t index) {
    constexpr int kReadingAtLimit = 60;
    constexpr int kLowestReading = 35;
    const bool cooler = index < PsuIndexCount && g_astPsuTypeInfo[index].ucModel == kCoolerModel;

    int reading = kLowestReading;
    for (const TemperatureLimit& limit : kTemperatureLimits) {
        const PecRead read = readWordWithPec(request, limit.command);
        if (!read) {
            SIVO_LOG(DiagWarning, "Read i2c fail");
            return -1;
        }
        const int margin =
            (cooler ? limit.ofCoolerModel : limit.usual) - pmbus::linear11Degrees(read.word);
        reading = std::max(reading, kReadingAtLimit - margin);
    }
    return leaveWord(request, reading);
}

int readHottest(Hal& request, I2cCfg& route, BoardId id) {
    constexpr BoardId kFourSupplyBoards[] = {board::kBirchTovra, board::kBirchRibble};
    constexpr int kFirstEntityInstance = 5;
    const int count = board::isOneOf(id, kFourSupplyBoards) ? 4 : 2;
    SensorInfo& info = *request.pstSensorInfo;
    const uint8_t firstSlave = request.ucSlaveAddr;
    const uint8_t hostsInstance = info.EntityInstance;

    std::optional<uint8_t> hottest;
    for (int i = 0; i < count; ++i) {
        request.ucSlaveAddr = lowByte(firstSlave + i * kSlaveStep);
        if (board::isOneOf(id, kEntityIndexedBoards)) {
            info.EntityInstance = lowByte(kFirstEntityInstance + i);
        }
        if (SIVO_DevPSUTempRead(&request, &route) == 0 && request.status_code == HalStatusValid) {
            keepHighest(hottest, request.pword[0]);
        }
    }

    request.ucSlaveAddr = firstSlave;
    info.EntityInstance = hostsInstance;
    storeU16(request.pword, hottest.value_or(0));
    return report(request, hottest ? HalStatusValid : HalStatusReadFail);
}

// ---- Voltage, current and fan

// Reads with a request of its own, so that neither its value nor its failure reaches the host.
bool showsInputVoltage(const Hal& request, I2cCfg& route) {
    uint8_t reading[2] = {};
    uint8_t command[1] = {};
    Hal probe = request;
    probe.pword = reading;
    probe.pucWriteBuf = command;
    probe.pstSensorInfo = nullptr;
    return SIVO_DevPMBusVinRead(&probe, &route) == 0 && loadU16(reading) != 0;
}

int readVoltage(Hal& request, I2cCfg& route, uint32_t direction) {
    switch (direction) {
        case PowerSensor::kInput: return SIVO_DevPMBusVinRead(&request, &route);
        case PowerSensor::kOutput: return SIVO_DevPMBusVoutRead(&request, &route);
        default: return 0;
    }
}

int readCurrent(Hal& request, uint32_t direction, BoardId id) {
    const PecRead read = readWordWithPec(request, request.ucReg);
    if (!read) return -1;

    if (direction == PowerSensor::kInput || direction == PowerSensor::kOutput) {
        if (board::isOneOf(id, kDirectReadingBoards)) {
            return leaveDirectCurrent(request, read.word, direction);
        }
        if (!hasFactorM(request, kReaderName)) return -1;
        leaveWord(request,
                  hundredths(pmbus::linear11Unsigned(read.word)) / request.pstSensorInfo->M_LSB);
    }
    return report(request, HalStatusValid);
}

int readFan(Hal& request) {
    if (!hasFactorM(request, kReaderName)) return -1;
    const PecRead read = readWordIntoHostBuffer(request, pmbus::kReadFanSpeed1);
    if (!read) return -1;
    const uint16_t rpm = truncatedWord(pmbus::linear11Unsigned(read.word));
    return leaveWord(request, rpm / request.pstSensorInfo->M_LSB);
}

}  // namespace

int SIVO_SenPSURead(Hal* pstHal) {
    const BoardId id = board::current();
    const SensorCfg* sensor = sensorFor(pstHal, __func__);
    if (!sensor) return -1;

    const SensorCommonCfg& common = sensor->stCommonCfg;
    const uint32_t direction = privateArea<PowerSensor>(*sensor).direction;
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    aimAt(*pstHal, route);
    pstHal->ucReg = common.ucI2cDeviceReg;

    switch (common.uiSensorDataType) {
        case SensorDataTypeTemp: return SIVO_DevPSUTempRead(pstHal, &route);
        case SensorDataTypeVolt: return readVoltage(*pstHal, route, direction);
        case SensorDataTypeCurrent: return readCurrent(*pstHal, direction, id);
        case SensorDataTypePower: return readPower(*pstHal, common.szSensorInternalName, id);
        case SensorDataTypeStatus: return readStatus(*pstHal, route, id);
        case SensorDataTypeFan: return readFan(*pstHal);
        case SensorDataTypePsuMaxTemp: return readHottest(*pstHal, route, id);
        default:
            SIVO_LOG(DiagCritical, "unsupport ucPSUDataType:%d\n", common.uiSensorDataType);
            return -1;
    }
}

int SIVO_DevPSUTempRead(Hal* pstHal, I2cCfg* pstI2cCfg) {
    const BoardId id = board::current();
    const uint8_t index = temperatureIndex(*pstHal, *pstI2cCfg, id);
    const std::optional<uint8_t> oem = oemOf(index);
    if (!oem) return -1;

    const uint8_t command = oem == kOemWithOwnCommands ? pmbus::kReadTemperature1 : pstHal->ucReg;
    pstHal->status_code = HalStatusValid;
    if (board::isOneOf(id, kDirectReadingBoards)) {
        return readDirectTemperature(*pstHal, *pstI2cCfg, command);
    }
    if (oem == kOemWithMargins) return readByMargins(*pstHal, index);

    const PecRead read = readWordWithPec(*pstHal, command);
    return read ? leaveWord(*pstHal, pmbus::linear11Degrees(read.word)) : -1;
}

int SIVO_DevPMBusVinRead(Hal* pstHal, I2cCfg* pstI2cCfg) {
    if (board::isOneOf(board::current(), kDirectReadingBoards)) {
        return readDirectVin(*pstHal, *pstI2cCfg);
    }

    const PecRead read = readWordWithPec(*pstHal, pmbus::kReadVin);
    if (!read) return read.outcome == PecRead::kMismatch ? 0 : -1;
    return leaveWord(*pstHal, hundredths(pmbus::linear11Unsigned(read.word)) / kFixedM);
}

int SIVO_DevPMBusVoutRead(Hal* pstHal, I2cCfg* pstI2cCfg) {
    pstHal->status_code = HalStatusValid;
    if (board::isOneOf(board::current(), kDirectReadingBoards)) {
        return readDirectVout(*pstHal, *pstI2cCfg);
    }

    const bool hasInput = showsInputVoltage(*pstHal, *pstI2cCfg);
    const PecRead mode = readByteWithPec(*pstHal, pstHal->ucReg);
    if (!mode) return -1;
    const PecRead mantissa = readWordWithPec(*pstHal, pmbus::kReadVout);
    if (!mantissa) return -1;

    const uint8_t m = pstHal->pstSensorInfo->M_LSB;
    if (m == 0) {
        SIVO_LOG(DiagWarning, "M valve in xml is equal to zero!");
        return -1;
    }
    // Without input, a small output is a residue and reads 0.
    constexpr uint16_t kLargestResidue = 74;
    const int reading = hundredths(pmbus::linear16(mantissa.word, mode.byte())) / m;
    return leaveWord(*pstHal, hasInput || reading > kLargestResidue ? reading : 0);
}

uint8_t SIVO_CalculationDevPMBusTemp(uint16_t usWord) { return pmbus::linear11Degrees(usWord); }
