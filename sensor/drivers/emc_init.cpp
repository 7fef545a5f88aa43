#include "sensor/drivers/emc_init.h"

#include <optional>

#include "sensor/drivers/emc.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/power_board.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/framework/sensor_log.hpp"

using namespace sivo;

uint8_t g_isQuarrInlet = 0;

namespace {

constexpr uint8_t kRegConfiguration = 0x03;
constexpr uint8_t kMaskAllAlerts = 0x80;
constexpr uint8_t kExtendedRange = 0x04;

constexpr uint8_t kRegChannelMask = 0x1F;
constexpr uint8_t kMaskExternal3 = 0x08;

constexpr uint8_t kRegExternal1Limit = 0x19;
constexpr uint8_t kRegExternal2Limit = 0x1A;
constexpr uint8_t kRegInternalLimit = 0x20;
constexpr uint8_t kRegExternal3Limit = 0x30;

// Chips that can stand in an EMC1412's place and get no second limit.
constexpr uint8_t kSingleLimitProducts[] = {0x31, 0x12};
constexpr uint8_t kSingleLimitManufacturer = 0x59;

constexpr uint8_t kProductEmc1414 = 0x25;

// Where the chips sit that a board sets up further.
constexpr uint8_t kBoardRuleBus = 3;
constexpr uint8_t kExtendedRangeSlave = 0x98;

constexpr uint8_t kTmp112Configuration[] = {0x01, 0x60, 0xA0};  // the register, then its word

DevCfg* beginInit(Hal* request, const char* operation) {
    if (!hasRequest(request)) return nullptr;
    DevCfg* device = deviceAt(*request, badIndexIn(operation));
    if (device) logDeviceInit(*request, operation);
    return device;
}

void writeLimits(const Chip& chip, const DevCfg& device, std::initializer_list<uint8_t> registers) {
    for (uint8_t reg : registers) {
        chip.writeRegister(reg, privateArea<EmcDevice>(device).criticalLimit);
    }
}

void writeAllLimits(const Chip& chip, const DevCfg& device) {
    writeLimits(chip, device,
                {kRegExternal1Limit, kRegExternal2Limit, kRegInternalLimit, kRegExternal3Limit});
}

// Nothing when the read failed: the buffer then holds an old byte, perhaps a temperature.
std::optional<uint8_t> readIdentity(const Chip& chip, uint8_t reg) {
    if (!chip.readRegister(reg)) return std::nullopt;
    return chip.request().pword[0];
}

// The board description must list the inlet's device and its sensor at the same position.
bool isInletByPosition(const Hal& request) {
    const std::span<const SensorCfg> sensors = sensorRecords();
    const size_t position = request.uiTblIndex - sensors.size();
    return position < sensors.size() && isNamed(sensors[position], emc::kInletName);
}

void configureTmp112(const Chip& chip) {
    chip.request().uiReadLen = 0;
    chip.writeFrame(kTmp112Configuration);
}

void selectExtendedRange(const Chip& chip) {
    if (chip.readRegister(kRegConfiguration).busFailed()) return;
    chip.writeRegister(kRegConfiguration, chip.request().pword[0] | kExtendedRange);
}

void applyBoardRule(BoardId id, const Chip& chip) {
    const Hal& request = chip.request();
    const bool onRuleBus = request.ucBusNum == kBoardRuleBus;
    if (id == board::kYarra && onRuleBus) chip.writeRegister(kRegChannelMask, kMaskExternal3);
    if (id == board::k01052301 && isInletByPosition(request)) configureTmp112(chip);
    if (id == board::kQuorn3803 && onRuleBus && request.ucSlaveAddr == kExtendedRangeSlave) {
        selectExtendedRange(chip);
    }
}

}  // namespace

int SIVO_DevEmc1412Init(Hal* pstHal) {
    const DevCfg* device = beginInit(pstHal, __func__);
    if (!device) return -1;

    const Chip chip(*pstHal, *device);
    writeLimits(chip, *device, {kRegExternal1Limit});
    const std::optional<uint8_t> product = readIdentity(chip, emc::kRegProductId);
    const bool singleLimit =
        product && contains(kSingleLimitProducts, *product) &&
        readIdentity(chip, emc::kRegManufacturerId) == kSingleLimitManufacturer;
    if (!singleLimit) writeLimits(chip, *device, {kRegExternal2Limit});
    return 0;
}

int SIVO_DevEmc1414Init(Hal* pstHal) {
    const BoardId id = board::current();
    DevCfg* device = beginInit(pstHal, __func__);
    if (!device) return -1;

    adaptRouteToPowerBoard(id, device->stI2cCfg);
    const Chip chip(*pstHal, *device);
    writeAllLimits(chip, *device);
    applyBoardRule(id, chip);
    return 0;
}

int SIVO_DevEmc1414Init_Inlet(Hal* pstHal) {
    const BoardId id = board::current();
    const uint32_t pcbVersion = TARN_GetPCBVer(id);
    const DevCfg* device = beginInit(pstHal, __func__);
    if (!device) return -1;

    const Chip chip(*pstHal, *device);
    writeAllLimits(chip, *device);
    if (id != board::kUley1304) return 0;
    if (const std::optional<uint8_t> product = readIdentity(chip, emc::kRegProductId)) {
        g_isQuarrInlet = *product == kProductEmc1414 && pcbVersion > 1;
    }
    return 0;
}

int SIVO_DevEmc1414_Wenlo_Init(Hal* pstHal) {
    const DevCfg* device = beginInit(pstHal, __func__);
    if (!device) return -1;

    Chip(*pstHal, *device).writeRegister(kRegConfiguration, kMaskAllAlerts);
    return 0;
}
