#include "sensor/drivers/vexa.h"

#include <algorithm>

#include "platform/board_ids.hpp"
#include "platform/fans.h"
#include "platform/pcie_cards.h"
#include "platform/vexa.h"
#include "sensor/drivers/emc.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

uint8_t g_ucVexa2_0VEXA_CPUAlertTime = 0;
uint8_t g_ucVexa2_0VEXA_DIMMAlertTime = 0;
uint8_t g_ucVexa2_0VEXA_FPGAAlertTime = 0;
uint8_t g_ucVexa2_0VEXA_SFPAlertTime = 0;

uint8_t g_aucDIMMAddr[] = {0x0B, 0x0C};
uint8_t g_aucSFPAddr[] = {0x12, 0x13};

namespace {

constexpr uint8_t kVexaConversion = 8;
constexpr uint8_t kFailuresForAlert = 10;
constexpr uint8_t kModuleAbsent = 0xFE;

struct Component {
    const char* namePrefix;
    uint8_t* failures = nullptr;
    std::span<const uint8_t> registers = {};      // empty: the sensor's own
    int (*existsOn)(uint8_t cardType) = nullptr;  // null: on every card
    bool pluggable = false;
};

constexpr Component kComponents[] = {
    {.namePrefix = "VEXA_DIMM_Temp",
     .failures = &g_ucVexa2_0VEXA_DIMMAlertTime,
     .registers = g_aucDIMMAddr},
    {.namePrefix = "VEXA_SFP_Temp",
     .failures = &g_ucVexa2_0VEXA_SFPAlertTime,
     .registers = g_aucSFPAddr,
     .existsOn = TARN_IsSupportUmboVexaSfpSensor,
     .pluggable = true},
    {.namePrefix = "VEXA_NVME_Temp", .existsOn = TARN_IsSupportUmboVexaNvmeSensor},
    {.namePrefix = "VEXA_CPU_Temp", .failures = &g_ucVexa2_0VEXA_CPUAlertTime},
    {.namePrefix = "VEXA_FPGA_Temp", .failures = &g_ucVexa2_0VEXA_FPGAAlertTime},
};
constexpr Component kOtherComponent{.namePrefix = ""};

const Component& componentOf(const SensorCfg& sensor) {
    for (const Component& component : kComponents) {
        if (nameStartsWith(sensor, component.namePrefix)) return component;
    }
    return kOtherComponent;
}

const PcieCardEntry* findCard() {
    for (int32_t row = 0; row < g_iPcieCardSum; ++row) {
        const PcieCardEntry& card = g_astAllPcieCardInfo[row];
        if (card.stPcieCardInfo.ucTypeConversion == kVexaConversion) return &card;
    }
    return nullptr;
}

// The firmware knows the card's bus and ports; the multiplexers stay those of the description.
bool aimAtCard(const PcieCardEntry& card, Hal& request, I2cCfg& route) {
    I2cMsgHdr way{};
    if (GetPcieCardI2CArgs(card.ucSensorNum, 1, &way) != 0) {
        SIVO_LOG(DiagWarning, "Can not found I2C Argument with Sensor(%d)", card.ucSensorNum);
        return false;
    }
    SIVO_TRACE(0,
               "ucSensorNumber =%d, ucBusNum =%d, ucSwitchLevel =%d, ucSwitchSlave[0] =0x%x,"
               "                                  "
               "ucSwitchSlave[1] =0x%x,PortVal[0] =%d, PortVal[1] =%d",
               card.ucSensorNum, way.ucBusNum, way.ucSwitchLevel, way.ucSwitchSlave[0],
               way.ucSwitchSlave[1], way.PortVal[0], way.PortVal[1]);
    request.ucBusNum = way.ucBusNum;
    route.PortVal[0] = way.PortVal[0];
    if (board::current() == board::kBirchTovra) route.PortVal[1] = way.PortVal[1];
    return true;
}

void countFailure(const Component& component) {
    if (component.failures && ++*component.failures >= kFailuresForAlert) {
        *component.failures = kFailuresForAlert;
        g_bFlagFan = 1;
    }
}

void releaseFansIfNoAlert() {
    const auto alerts = [](const Component& component) {
        return component.failures && *component.failures == kFailuresForAlert;
    };
    if (!anyOf(kComponents, alerts)) g_bFlagFan = 0;
}

int reportNoTemperature(Hal& request) {
    request.pword[0] = emc::kNoTemperature;
    return report(request, HalStatusReadFail);
}

// A register whose transfer failed decides nothing: the buffer still holds an old byte, so the
// reading ends with the transfer's status, and neither the counters nor the fan flag move. Of the
// bytes read, 0 and 0xFF are counted, and every good register starts the count anew. Both decide
// when the fans speed up.
int readComponent(const Chip& chip, const Component& component, const uint8_t& ownRegister) {
    Hal& request = chip.request();
    if (component.existsOn && component.existsOn(g_ucUmboVexaType) != 1) {
        return reportNoTemperature(request);
    }

    uint8_t warmest = 0;
    const bool hasRegisters = !component.registers.empty();
    for (uint8_t reg : hasRegisters ? component.registers : std::span(&ownRegister, 1)) {
        if (const Outcome read = chip.readRegister(reg); !read) return read.result();
        const uint8_t degrees = request.pword[0];
        if (component.pluggable && degrees == kModuleAbsent) continue;
        if (degrees == 0 || degrees == emc::kNoTemperature) {
            countFailure(component);
            return reportNoTemperature(request);
        }
        if (component.failures) *component.failures = 0;
        warmest = std::max(warmest, degrees);
    }
    if (warmest == 0) return report(request, HalStatusNotAvail);  // no module is plugged in

    request.pword[0] = warmest;
    releaseFansIfNoAlert();
    return 0;
}

}  // namespace

int SIVO_SenEmcUMBOVEXARead(Hal* pstHal) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(g_pstSenCfgTbl, "g_pstSenCfgTbl")) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal, kBadIndexNoLineEnd);
    if (!sensor || !isGiven(sensor->pstDevCfg, "pstSensorCfg->pstDevCfg")) return -1;

    const SensorCommonCfg& common = sensor->stCommonCfg;
    I2cCfg& route = sensor->pstDevCfg->stI2cCfg;
    const Chip chip = emc::beginReading(*pstHal, *sensor);
    pstHal->ucReg = common.ucI2cDeviceReg;

    const PcieCardEntry* card = findCard();
    if (!card) {
        releaseFansIfNoAlert();
        return reject(*pstHal, HalStatusNotAvail);
    }
    if (!aimAtCard(*card, *pstHal, route)) return -1;
    return readComponent(chip, componentOf(*sensor), common.ucI2cDeviceReg);
}
