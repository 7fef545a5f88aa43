// The board description's file and its device elements.
#include "sensor/framework/description.h"

#include <cstdio>

#include "platform/board.h"
#include "platform/i2c.h"
#include "platform/text.h"
#include "sensor/framework/element.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/records.hpp"

namespace sivo {
namespace {

constexpr int kPathSize = 120;
constexpr uint8_t kUnknownBoardType = 0xFF;
constexpr Keyword kConnectTypes[] = {{"I2C", ConnectTypeI2c}};

struct SwitchElements {
    const char* type;
    const char* slave;
    const char* port;
};

// Board files name the port of the first level differently from the other two.
constexpr SwitchElements kSwitchElements[I2cMaxSwitchLevel] = {
    {"i2c_switch1_type", "i2c_switch1_slave", "i2c_switch1_port_val"},
    {"i2c_switch2_type", "i2c_switch2_slave", "i2c_switch2_reg"},
    {"i2c_switch3_type", "i2c_switch3_slave", "i2c_switch3_reg"},
};

void readRoute(Element element, I2cCfg& route) {
    element.read("i2c_bus_num", route.ucBusNum, 0);
    element.read("i2c_switch_level", route.ucSwitchLevel, 0);
    for (int hop = 0; hop < I2cMaxSwitchLevel; ++hop) {
        const SwitchElements& names = kSwitchElements[hop];
        route.auiSwitchType[hop] = SIVO_XmlGetSwitchType(element.node(), names.type);
        element.read(names.slave, route.ucSwitchSlave[hop], 0);
        element.read(names.port, route.PortVal[hop], 1);
    }
    element.read("i2c_device_slave_cnt", route.ucDeviceSlaveCnt, 1);
    element.read("i2c_device_slave1", route.ucDeviceSlave[0], 0);
    element.read("i2c_device_slave2", route.ucDeviceSlave[1], 0);
    element.read("i2c_device_slave3", route.ucDeviceSlave[2], 0);
}

void readDevice(Element element, DevCfg& device) {
    const DevInfo* driver = element.match("device_type", g_astDevInfoTbl, &DevInfo::szDeviceName);
    if (!driver) driver = &g_astDevInfoTbl[DevInfoUnsupported];
    device.FuncIndex = driver->FuncIndex;

    element.read("device_code", device.ucDeviceCode, 0xFFFF);
    const XmlBoardType* type =
        element.match("device_BoardType", xmlBoardTypes(), &XmlBoardType::szCode);
    device.ucBoardType = type ? lowByte(type->uiValue) : kUnknownBoardType;
    element.read("device_instance", device.usDeviceInstance, 0xFFFF);
    element.read("device_id", device.usDeviceId, 0xFFFF);
    device.uiConnectType = element.choice("device_connect_type", kConnectTypes, ConnectTypeOther);
    if (device.uiConnectType == ConnectTypeI2c) readRoute(element, device.stI2cCfg);

    if (driver->pfDevPriCfg) driver->pfDevPriCfg(&device, element.node());
}

int readDocument(XmlDocument* document, const char* path) {
    XmlNode* root = XML_document_root(document);
    if (!root) {
        SIVO_LOG(DiagCritical, "%s pstNodeRoot is NULL\n", path);
        return -1;
    }
    if (SIVO_GetDevCfg(root) != 0) {
        SIVO_LOG(DiagCritical, "SIVO get device config failed\n");
        return -1;
    }
    if (SIVO_GetSenCfg(root) != 0) {
        SIVO_LOG(DiagCritical, "SIVO get sensor config failed\n");
        return -1;
    }
    return 0;
}

}  // namespace
}  // namespace sivo

using namespace sivo;

int SIVO_XmlSelectFile(int arg) {
    char folder[kPathSize] = {};
    if (PLATFORM_GetCustomerPath(folder, kPathSize, arg) != 0) return 0;

    char path[kPathSize] = {};
    TARN_Scnprintf(path, sizeof path, "%s/sensor_cfg.xml", folder);
    SIVO_LOG(DiagInfo, "XMLFILE: %s\n", path);
    if (SIVO_XmlFileLoad(path) != 0) {
        SIVO_LOG(DiagCritical, "SIVO load customer xml file failed\n");
        return -1;
    }
    return 0;
}

int SIVO_XmlFileLoad(const char* szXmlPath) {
    if (!szXmlPath) {
        SIVO_LOG(DiagCritical, "szXmlPath is NULL\n");
        return -1;
    }
    FILE* stream = std::fopen(szXmlPath, "r");
    if (!stream) {
        SIVO_LOG(DiagCritical, "fopen %s failed\n", szXmlPath);
        return -1;
    }
    XmlDocument* document = XML_open_document(stream);
    if (!document) {
        SIVO_LOG(DiagCritical, "%s pstDoc is NULL\n", szXmlPath);
        return -1;
    }
    const int result = readDocument(document, szXmlPath);
    XML_document_free(document, 1);
    return result;
}

int SIVO_XmlGetDevCnt(XmlNode* pstNodeRoot) { return XML_node_children(pstNodeRoot); }

int SIVO_GetDevCfg(XmlNode* pstNodeRoot) {
    g_iTotalDevs = SIVO_XmlGetDevCnt(pstNodeRoot);
    SIVO_LOG(DiagInfo, "g_iTotalDevs:%d\n", g_iTotalDevs);
    if (g_iTotalDevs < 1) {
        SIVO_LOG(DiagCritical, "g_iTotalDevs:%d is error\n", g_iTotalDevs);
        return -1;
    }
    if (!allocate(g_pstDevCfgTbl, g_iTotalDevs)) {
        SIVO_LOG(DiagCritical, "g_pstDevCfgTbl calloc failed\n");
        return -1;
    }

    for (int j = 0; j < g_iTotalDevs; ++j) {
        XmlNode* group = XML_node_child(pstNodeRoot, j);
        if (!group) {
            SIVO_LOG(DiagCritical, "xml get child[%d] failed\n", j);
            return -1;
        }
        XmlNode* device = XML_node_GetChild(group, "device");
        if (!device) {
            SIVO_LOG(DiagCritical, "xml get child[%d] %s failed\n", j, "device");
            return -1;
        }
        readDevice(Element(device), g_pstDevCfgTbl[j]);
    }
    return 0;
}
