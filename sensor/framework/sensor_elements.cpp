// The board description's sensor elements.
#include "platform/board_ids.hpp"
#include "platform/customer_ids.hpp"
#include "platform/sensor_services.h"
#include "sensor/framework/element.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/records.hpp"

LocationEntry g_stLocationTbl[LocationTblRows];

EntityTypeXml g_stEntityTypeXml[11] = {
    {0, "FAN"},       {1, "CPU"}, {2, "PSU"}, {3, "PCIe"}, {4, "DIMM"},   {5, "DIMM_G"},
    {6, "DIMM_TEMP"}, {7, "HDD"}, {8, "BP"},  {9, "NIC"},  {10, "OTHER"},
};

namespace sivo {
namespace {

constexpr Keyword kDataTypes[] = {
    {"TEMP", SensorDataTypeTemp},
    {"VOLT", SensorDataTypeVolt},
    {"CURRENT", SensorDataTypeCurrent},
    {"POWER", SensorDataTypePower},
    {"STATUS", SensorDataTypeStatus},
    {"FAN", SensorDataTypeFan},
    {"RAID_TEMP", SensorDataTypeRaidTemp},
    {"HDD_FRONT_TEMP", SensorDataTypeHddFrontTemp},
    {"HDD_REAR_TEMP", SensorDataTypeHddRearTemp},
    {"HDD_NVME_TEMP", SensorDataTypeHddNvmeTemp},
    {"CPU_VR_TEMP", SensorDataTypeCpuVrTemp},
    {"KOVA_OUT_TEMP", SensorDataTypeKovaOutTemp},
    {"PSU_ZONE_MAX_Temp", SensorDataTypePsuZoneMaxTemp},
    {"Riser_MAX_ZONE_Temp", SensorDataTypeRiserMaxZoneTemp},
    {"HDD_LEFT_TEMP", SensorDataTypeHddLeftTemp},
    {"HDD_MIDDLE_TEMP", SensorDataTypeHddMiddleTemp},
    {"HDD_RIGHT_TEMP", SensorDataTypeHddRightTemp},
    {"AMD_CPU_TEMP", SensorDataTypeAmdCpuTemp},
    {"AMD_CPU_DTS_TEMP", SensorDataTypeAmdCpuDtsTemp},
    {"AMD_DIMM_TEMP", SensorDataTypeAmdDimmTemp},
    {"AMD_ALL_DIMM_TEMP_OF_A_CPU", SensorDataTypeAmdAllDimmTempOfACpu},
    {"CPU_VOLT_MERGE", SensorDataTypeCpuVoltMerge},
    {"DIMM_VOLT_MERGE", SensorDataTypeDimmVoltMerge},
    {"TEMP_MERGE", SensorDataTypeTempMerge},
    {"VOUT_MODE_VOLT", SensorDataTypeVoutModeVolt},
    {"CPU_MSR_POWER", SensorDataTypeCpuMsrPower},
    {"LOMA_HDD_LEFT_TEMP", SensorDataTypeLomaHddLeftTemp},
    {"LOMA_HDD_RIGHT_TEMP", SensorDataTypeLomaHddRightTemp},
    {"LOMA_HDD_FRONT_TEMP", SensorDataTypeLomaHddFrontTemp},
    {"LOMA_SDD_TEMP", SensorDataTypeLomaSddTemp},
    {"AMD_SINGLE_DIMM_TEMP", SensorDataTypeAmdSingleDimmTemp},
    {"HDD_POWER", SensorDataTypeHddPower},
    {"GPU_POWER", SensorDataTypeGpuPower},
    {"BAY_DISK", SensorDataTypeBayDisk},
    {"WRENNA_AN", SensorDataTypeWrennaAn},
    {"NVME_TEMP_DESIGNATE", SensorDataTypeNvmeTempDesignate},
    {"HDD_FRONT_IN_TEMP", SensorDataTypeHddFrontInTemp},
    {"PSU_MAX_TEMP", SensorDataTypePsuMaxTemp},
};

// Sensors of these types have a place in the chassis.
constexpr uint32_t kLocatedDataTypes[] = {
    SensorDataTypeTemp,         SensorDataTypeHddFrontTemp,  SensorDataTypeHddRearTemp,
    SensorDataTypeHddNvmeTemp,  SensorDataTypeHddLeftTemp,   SensorDataTypeHddMiddleTemp,
    SensorDataTypeHddRightTemp, SensorDataTypeDimmVoltMerge,
};

constexpr CustomerId kEntityCustomers[] = {customer::k0A, customer::k02};
constexpr uint8_t kUnknownEntityType = 10;
constexpr uint8_t kUnknownEntityNum = 3;

XmlNode* sensorsOfGroup(XmlNode* root, int group) {
    return Element(XML_node_child(root, group)).child("sensors");
}

bool reportLocation(Element element, uint16_t sensorNumber, int position) {
    const uint8_t z = lowByte(element.value("z_location", 0));
    if (position < LocationTblRows) g_stLocationTbl[position] = {sensorNumber, z};
    return SIVO_GetLocationData(lowByte(sensorNumber), z) == 0;
}

const EntityTypeXml* entityTypeOf(Element element) {
    constexpr const char* kName = "SIVO_XmlGetSenEntityType";
    Element::Text buffer;
    if (!element.node()) {
        SIVO_LOG(DiagCritical, "%s pstNode or pcName is NULL\n", kName);
    } else if (!element.child("entity_type")) {
        SIVO_LOG(DiagCritical, "%s pstNodeTmp is NULL\n", kName);
    } else if (!element.text("entity_type", buffer)) {
        SIVO_LOG(DiagCritical, "%s pcTmp is NULL\n", kName);
    }
    return element.match("entity_type", g_stEntityTypeXml, &EntityTypeXml::szName);
}

bool boardDescribesEntities() {
    return board::current() == board::kUley1304 && contains(kEntityCustomers, TARN_GetCustomerId());
}

void readEntity(Element element, SensorCommonCfg& common) {
    element.read("entity_num", common.ucEntityNum, 0);
    if (const EntityTypeXml* type = entityTypeOf(element)) {
        common.ucEntityType = lowByte(type->uiEntityType);
    } else {
        common.ucEntityType = kUnknownEntityType;
        common.ucEntityNum = kUnknownEntityNum;
    }
}

// `position` counts within the sensor's own group.
bool readSensor(Element element, int position, SensorCfg& sensor) {
    SensorCommonCfg& common = sensor.stCommonCfg;
    common.uiSensorDataType = element.choice("sensor_data_type", kDataTypes, SensorDataTypeNone);
    element.read("sensor_internal_name", common.szSensorInternalName);
    element.read("sensor_heat_name", common.szSensorHeatName);
    element.read("sensor_num", common.usSensorNum, 0xFF);
    element.read("sensor_instance", common.usSensorInstance, 0);
    element.read("monitor_interval", common.ucMonitorInterval, 1);
    element.read("monitor_state", common.ucMonitorState, 0);
    element.read("nornal_value", common.usNormalValue, 0);
    element.read("poweron_delay", common.ucPowerOnDelay, 0);
    if (contains(kLocatedDataTypes, common.uiSensorDataType) &&
        !reportLocation(element, common.usSensorNum, position)) {
        return false;
    }
    element.read("sysreset_delay", common.ucSysResetDelay, 0);
    element.read("i2c_device_reg", common.ucI2cDeviceReg, 0);

    const DevInfo& driver = g_astDevInfoTbl[sensor.pstDevCfg->FuncIndex];
    if (driver.pfSenPriCfg) driver.pfSenPriCfg(&sensor, element.node());
    if (boardDescribesEntities()) readEntity(element, common);
    return true;
}

}  // namespace
}  // namespace sivo

using namespace sivo;

int SIVO_XmlGetSenCnt(XmlNode* pstNodeRoot) {
    const int groups = SIVO_XmlGetDevCnt(pstNodeRoot);
    int count = 0;
    for (int j = 0; j < groups; ++j) {
        if (XmlNode* sensors = sensorsOfGroup(pstNodeRoot, j)) count += XML_node_children(sensors);
    }
    return count;
}

int SIVO_GetSenCfg(XmlNode* pstNodeRoot) {
    g_iTotalSens = SIVO_XmlGetSenCnt(pstNodeRoot);
    SIVO_LOG(DiagInfo, "g_iTotalSens:%d\n", g_iTotalSens);
    if (!allocate(g_pstSenCfgTbl, g_iTotalSens)) {
        SIVO_LOG(DiagCritical, "g_pstSenCfgTbl calloc failed\n");
        return -1;
    }

    SensorCfg* sensor = g_pstSenCfgTbl;
    for (int j = 0; j < g_iTotalDevs; ++j) {
        XmlNode* sensors = sensorsOfGroup(pstNodeRoot, j);
        if (!sensors) {
            SIVO_LOG(DiagInfo, "failed get i %d\n ", j);
            continue;
        }
        const int count = XML_node_children(sensors);
        SIVO_LOG(DiagDebug, "i: %d, iSensorCnt:%d\n", j, count);
        for (int k = 0; k < count; ++k, ++sensor) {
            sensor->pstDevCfg = &g_pstDevCfgTbl[j];
            if (!readSensor(Element(XML_node_child(sensors, k)), k, *sensor)) return -1;
        }
    }
    return 0;
}
