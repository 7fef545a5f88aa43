// Readings of disk enclosures (JBODs), from the firmware's inventory database. No bus is touched.
// All JBOD sensors share the debounce state: do not read two at the same time.
#pragma once

#include "platform/jbods.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The sensor's ucSensorType, EntityID and EntityInstance choose the enclosure and the value, which
// is left in pword[0]. Bit 7 of ucReadingFlags asks the host to report an event. Gives -1 when the
// database fails.
//
// status_code is never written, and pword[0] only for an enclosure that is there; the button and
// the presence sensor add their bit to what it holds. So clear both before each call.
int SIVO_SenJBODRead(Hal* pstHal);

// One for each sensor type. Each leaves the sensor's value, if entry ucJBODIndex (0 to 7) of
// controller ucCtrlIndex (0 to 3) is the sensor's enclosure.
void GetJBODTempReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                        Hal* pstHal);
void GetJBODVolReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                       Hal* pstHal);
void GetJBODFanReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                       Hal* pstHal);
void GetJBODPowerReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                         Hal* pstHal);
void GetJBODPBReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                      Hal* pstHal);
void GetJBODChassisReading(uint8_t ucCtrlIndex, uint8_t ucJBODIndex, const JBODInfo* pstJBODInfo,
                           Hal* pstHal);

// Fills in how often a new state of the sensor has to be repeated before it counts: 120 divided by
// "monitor_interval", plus 1. Gives 0, or -1 for a bad request.
int GetJBODSensorRetryCount(const Hal* pstHal, uint8_t* pucCount);

// Debounces *pucReading for one IPMI sensor type (0 to 47) and entity instance (0 to 254). Gives 0
// when the debounced reading has changed; -1 when it has not, and for bad arguments.
int JudgeIsReportSEL(uint32_t uiSenorIndex, uint8_t ucInstance, uint8_t ucCount,
                     uint8_t* pucReading);

SIVO_END_DECLS
