// The registry's parsers. Each reads a driver's own elements into the record's private area; a
// missing element takes its default. They give 0, or -1 where they reject a NULL argument.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

int SIVO_DevEmcxxxxPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevTachPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevPSUPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevADM127XPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevTps53641PriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevIna3221PriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevNVMESSDPriCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
int SIVO_DevRiserZoneCfg(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);

int SIVO_SenFanPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPSUPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenADM127XPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenNodeManagerPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenTps53641PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenAst2500AdcPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenIna3221PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPmcRaidPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenNVMESSDPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPECIDIMMTempPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPECICPUTempPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPCIEPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenExpanderPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenNVMEYarraPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenAds7828PriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenTps53641PxePriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenPECICPUMSRPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenSwitchPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_WrennaSenSlotNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_SenDeltaPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_Max6696SenChannelNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);
int SIVO_Mp2949SenPageNumPriCfg(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);

SIVO_END_DECLS
