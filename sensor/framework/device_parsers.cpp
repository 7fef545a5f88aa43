#include "sensor/framework/element.hpp"
#include "sensor/framework/log.hpp"
#include "sensor/framework/parsers.h"
#include "sensor/framework/power_board.hpp"
#include "sensor/framework/private_areas.hpp"

using namespace sivo;

namespace {

// A PMBus device has a route whatever its "device_connect_type" says.
void readPmbusRoute(Element element, I2cCfg& route) {
    element.read("i2c_bus_num", route.ucBusNum, 0);
    element.read("i2c_switch_level", route.ucSwitchLevel, 0);
    element.read("i2c_device_slave_cnt", route.ucDeviceSlaveCnt, 1);
    element.read("i2c_device_slave1", route.ucDeviceSlave[0], 0);
}

}  // namespace

int SIVO_DevEmcxxxxPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    const Element element(pstNodeDevice);
    auto& area = privateArea<EmcDevice>(*pstDevCfg);
    element.read("critical_temp_limit", area.criticalLimit, 255);
    element.read("pcie_solt_num", area.pcieSlot, 255);
    SIVO_LOG(DiagDebug, "pstEmcxxxxPriCfg %#X\n", area.criticalLimit);
    return 0;
}

int SIVO_DevTachPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    Element(pstNodeDevice).read("fan_sensor_cnt", privateArea<TachDevice>(*pstDevCfg).fanCount, 0);
    return 0;
}

int SIVO_DevPSUPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    const Element element(pstNodeDevice);
    I2cCfg& route = pstDevCfg->stI2cCfg;
    readPmbusRoute(element, route);
    element.read("i2c_switch1_port_val", route.PortVal[0], 1);
    element.read("psu_slot_index", privateArea<PsuDevice>(*pstDevCfg).slotIndex, 0);
    adaptRouteToPowerBoard(board::current(), route);
    return 0;
}

int SIVO_DevADM127XPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    readPmbusRoute(Element(pstNodeDevice), pstDevCfg->stI2cCfg);
    return 0;
}

int SIVO_DevTps53641PriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    Element(pstNodeDevice).read("cpu_index", privateArea<Tps53641Device>(*pstDevCfg).cpuIndex, 255);
    return 0;
}

int SIVO_DevIna3221PriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    const Element element(pstNodeDevice);
    auto& area = privateArea<Ina3221Device>(*pstDevCfg);
    auto& [first, second, third] = area.channels;
    element.read("configuration", area.configuration, 0xFFFF);
    element.read("ch1_critical_limit", first.critical, 0xFFFF);
    element.read("ch1_warning_limit", first.warning, 0xFFFF);
    element.read("ch2_critical_limit", second.critical, 0xFFFF);
    element.read("ch2_warning_limit", second.warning, 0xFFFF);
    element.read("ch3_critical_limit", third.critical, 0xFFFF);
    element.read("ch3_warning_limit", third.warning, 0xFFFF);
    SIVO_LOG(DiagDebug, "pstINA3221 %#X %#X %#X %#X %#X %#X\n", first.critical, first.warning,
             second.critical, second.warning, third.critical, third.warning);
    return 0;
}

int SIVO_DevNVMESSDPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    auto& area = privateArea<NvmeSsdDevice>(*pstDevCfg);
    Element(pstNodeDevice).read("nvme_present_slave", area.ucNvmePresentSlave, 0xFFFF);
    return 0;
}

int SIVO_DevRiserZoneCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice) {
    auto& area = privateArea<RiserDevice>(*pstDevCfg);
    Element(pstNodeDevice).read("riser_slot_index", area.ucRiserIndex, 0xFFFF);
    return 0;
}
