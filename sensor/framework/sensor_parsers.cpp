#include "platform/gpu.h"
#include "sensor/framework/element.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/parsers.h"
#include "sensor/framework/private_areas.hpp"

using namespace sivo;

namespace {

constexpr int kMissing = -1;
constexpr int kNoIndex = 15;
constexpr uint8_t kUnknownType = 0xFF;

constexpr Keyword kDirections[] = {
    {"PSU_IN", PowerSensor::kInput},
    {"PSU_OUT", PowerSensor::kOutput},
};

constexpr Keyword kDeltaTypes[] = {
    {"DElTA_GPU_TEMP", GpuDeltaGpu},  {"DElTA_NVLINK", GpuDeltaLink},
    {"DElTA_SWITCH", GpuDeltaSwitch}, {"DElTA_FPGA", GpuDeltaFpga},
    {"DElTA_HSC", GpuDeltaHotSwap},   {"DELTA_OUTLET", GpuDeltaOutlet},
};

struct PeciElements {
    explicit PeciElements(Element element)
        : address(element.value("peci_clinet_address", kMissing)),
          index(element.value("peci_Index", kMissing)),
          parameter(element.value("peci_parameter", kMissing)) {}

    bool complete() const {
        return address != kMissing && index != kMissing && parameter != kMissing;
    }

    int address;
    int index;
    int parameter;
};

int readDirection(SensorCfg& sensor, Element element, const char* name) {
    privateArea<PowerSensor>(sensor).direction =
        element.choice(name, kDirections, PowerSensor::kUnspecified);
    return 0;
}

int readSlot(SensorCfg& sensor, Element element, const char* name) {
    privateArea<SlotSensor>(sensor) = {
        .type = kUnknownType, .index = lowByte(element.value(name, kNoIndex)), .present = 0};
    return 0;
}

void readRegulatorRail(Element element, Tps53641Sensor& area) {
    element.read("page_number", area.page, 0);
    element.read("reg_number_offset", area.registerOffset, 0);
    element.read("vr_state", area.vrState, 0);
    element.read("m_value", area.mValue, 1);
}

bool hasArguments(const SensorCfg* sensor, const XmlNode* node, const char* parser) {
    if (sensor && node) return true;
    SIVO_LOG(DiagCritical, "%s: Inpara err pstSensorCfg = %p, pstNodeSensor = %p.", parser,
             static_cast<const void*>(sensor), static_cast<const void*>(node));
    return false;
}

}  // namespace

int SIVO_SenFanPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<FanSensor>(*pstSensorCfg);
    element.read("fan_sensor_num", area.fanNumber, 0);
    element.read("fan_tach_num", area.tachNumber, 0);
    return 0;
}

int SIVO_SenPSUPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    return readDirection(*pstSensorCfg, Element(pstNodeSensor), "psu_dir_type");
}

int SIVO_SenADM127XPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    return readDirection(*pstSensorCfg, Element(pstNodeSensor), "hsc_dir_type");
}

int SIVO_SenNodeManagerPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<NodeManagerSensor>(*pstSensorCfg);
    element.read("nm_sensor_id", area.sensorId, 0);
    element.read("nm_sensor_type", area.sensorType, 0);
    element.read("nm_netfn_lun", area.netFnLun, 0);
    element.read("nm_cmd", area.command, 0);
    element.read("nm_res_par", area.responseParameter, 0);
    element.read("nm_sensor_fillhndlrname", area.fillHandlerName);
    element.read("nm_sensor_parsehndlrname", area.parseHandlerName);

    const PeciElements peci(element);
    area.ucPeciClientAddr = lowByte(peci.address);
    area.ucPeciIndex = lowByte(peci.index);
    area.ucPeciParameter = lowByte(peci.parameter);
    area.ucNmPeciValid = peci.address != kMissing;
    return 0;
}

int SIVO_SenTps53641PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<Tps53641Sensor>(*pstSensorCfg);
    readRegulatorRail(element, area);
    element.read("vr_index", area.vrIndex, 0);
    return 0;
}

int SIVO_SenTps53641PxePriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<Tps53641Sensor>(*pstSensorCfg);
    readRegulatorRail(element, area);
    element.read("re_value", area.reValue, 1);
    return 0;
}

int SIVO_SenAst2500AdcPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    auto& area = privateArea<ChannelSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("channel_number", area.channel, 0);
    return 0;
}

int SIVO_SenIna3221PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<Ina3221Sensor>(*pstSensorCfg);
    element.read("m_value", area.mValue, 1);
    element.read("resistor_mo", area.resistorMilliohms, 1);
    element.read("re_value_converted", area.reValueConverted, 1);
    return 0;
}

int SIVO_SenPmcRaidPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<PmcScanState>(*pstSensorCfg);
    area = {};
    element.read("hdd_max_num", area.ucHddMaxNum, 0);
    element.read("NODE_INDEX", area.ucNode, 255);
    return 0;
}

int SIVO_SenNVMESSDPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    auto& area = privateArea<NvmeSsdSensor>(*pstSensorCfg);
    area.ucNvmeCardType = kUnknownType;
    Element(pstNodeSensor).read("pcie_slot_index", area.ucPcieSlotIndex, kNoIndex);
    return 0;
}

int SIVO_SenPECIDIMMTempPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const PeciElements peci{Element(pstNodeSensor)};
    auto& area = privateArea<PeciDimmSensor>(*pstSensorCfg);
    area.ucPeciCfgValid = peci.complete();
    if (!area.ucPeciCfgValid) {
        SIVO_LOG(DiagCritical, "PECI DIMM Config Error !!!!!!!!!\n");
        return 0;
    }
    area.ucPeciClientAddr = lowByte(peci.address);
    area.ucPeciIndex = lowByte(peci.index);
    area.ucPeciParameter = lowByte(peci.parameter);
    return 0;
}

int SIVO_SenPECICPUTempPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    const PeciElements peci(element);
    const int dts = element.value("peci_dts", kMissing);
    const bool marginOnly = dts == 1;

    auto& area = privateArea<PeciCpuSensor>(*pstSensorCfg);
    area.ucPeciDts = 1;
    area.ucPeciCfgValid =
        marginOnly ? peci.address != kMissing : dts != kMissing && peci.complete();
    if (!area.ucPeciCfgValid) {
        SIVO_LOG(DiagCritical, "PECI CPU Config Error !!!!!!!!!\n");
        return 0;
    }
    area.ucPeciClientAddr = lowByte(peci.address);
    if (!marginOnly) {
        area.ucPeciIndex = lowByte(peci.index);
        area.ucPeciParameter = lowByte(peci.parameter);
        area.ucPeciDts = 0;
    }
    return 0;
}

int SIVO_SenPECICPUMSRPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    auto& area = privateArea<PeciMsrSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("peci_clinet_address", area.ucPeciClientAddr, kNoIndex);
    return 0;
}

int SIVO_SenPCIEPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    return readSlot(*pstSensorCfg, Element(pstNodeSensor), "pcie_slot_index");
}

int SIVO_SenExpanderPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    return readSlot(*pstSensorCfg, Element(pstNodeSensor), "BP_INDEX");
}

int SIVO_SenNVMEYarraPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    if (!pstSensorCfg || !pstNodeSensor) {
        SIVO_LOG(DiagCritical, "pstSensorProperty or pstHal is NULL\n");
        return -1;
    }
    auto& area = privateArea<NvmeYarraSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("location", area.ucLocation, 255);
    return 0;
}

int SIVO_SenAds7828PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    const Element element(pstNodeSensor);
    auto& area = privateArea<Ads7828Sensor>(*pstSensorCfg);
    element.read("m_value", area.mValue, 1);
    element.read("re_value_converted", area.reValueConverted, 1);
    return 0;
}

int SIVO_SenSwitchPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    auto& area = privateArea<SwitchSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("switch_index", area.switchIndex, kNoIndex);
    return 0;
}

int SIVO_WrennaSenSlotNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    auto& area = privateArea<WrennaSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("wrenna_sensor_slot_num", area.slot, 0);
    return 0;
}

int SIVO_SenDeltaPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    if (!pstSensorCfg || !pstNodeSensor) {
        SIVO_LOG(DiagCritical, "%s NULL Pointer", __func__);
        return -1;
    }
    const Element element(pstNodeSensor);
    auto& area = privateArea<DeltaSensor>(*pstSensorCfg);
    element.read("delta_index", area.index, kNoIndex);
    if (const Keyword* type = element.match("delta_type", kDeltaTypes, &Keyword::text)) {
        area.type = lowByte(type->value);
    } else {
        char name[25];
        element.read("delta_type", name);
        SIVO_LOG(DiagCritical, "%s NULL Name:%s", __func__, name);
    }
    return 0;
}

int SIVO_Max6696SenChannelNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    if (!hasArguments(pstSensorCfg, pstNodeSensor, __func__)) return -1;
    auto& area = privateArea<ChannelSensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("channel_num", area.channel, 0);
    return 0;
}

int SIVO_Mp2949SenPageNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor) {
    if (!hasArguments(pstSensorCfg, pstNodeSensor, __func__)) return -1;
    auto& area = privateArea<Mp2949Sensor>(*pstSensorCfg);
    Element(pstNodeSensor).read("page_number", area.page, 0);
    return 0;
}
