// What the firmware knows and keeps about power supplies and hot-swap controllers. The arrays are
// shared with other processes and written without a lock.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Entries of each array that is indexed by supply. Hot-swap controllers use the same indexes.
enum { PsuIndexCount = 9 };

// Fills in the code of the supply's maker; 0 on success. A code of 0 is an unknown maker.
int PSU_GetOEMID(uint8_t psuIndex, uint8_t* oemId);

typedef struct PsuTypeInfo {
    uint8_t aucOther[2];
    uint8_t ucModel;  // chooses the temperature limits of OEM 9's supplies
    uint8_t ucOther;
} PsuTypeInfo;
extern PsuTypeInfo g_astPsuTypeInfo[PsuIndexCount];

typedef enum PsuFault {
    PsuIoutFault,
    PsuIoutWarning,
    PsuInputFault,
    PsuInputWarning,
    PsuTemperatureFault,
    PsuTemperatureWarning,
    PsuFans12Fault,
    PsuFans12Warning,
    PsuFans34Fault,
    PsuFans34Warning,
    PsuVoutOverFault,
    PsuVoutOverWarning,
    PsuVoutUnderFault,
    PsuVoutUnderWarning,
    PsuFaultCount
} PsuFault;

// For each PsuFault: 0xFF while it stands logged as present, else 0.
typedef struct PsuFaultInfo {
    uint8_t aucLogged[PsuFaultCount];
} PsuFaultInfo;
extern PsuFaultInfo psu_fault_info[PsuIndexCount];

// The STATUS_WORD last seen.
extern uint16_t g_ausPsu_Statusword_Pre[PsuIndexCount];
// 1 while STATUS_VOUT shows a fault or warning; the supply's faults then stay latched.
extern uint16_t g_ausPsu_Statusword_Lock[PsuIndexCount];
// 1 when the supply last asked has a supported PMBus revision, else 0.
extern uint8_t g_bIsPsuRevisionMatch;

// 1 asks the library to empty its power averages, which it acknowledges by setting 0.
int GetPowerOffFlag(void);
void SetPowerOffFlag(int flag);

// PMBus DIRECT format. Only the low 16 bits of m and b count.
typedef struct HscCoefficient {
    uint32_t m;
    uint32_t b;
    int32_t R;
} HscCoefficient;

typedef struct HscCoefficients {
    HscCoefficient stPower;
    HscCoefficient stCurrent;
    HscCoefficient stVolt;
    HscCoefficient stTemp;
} HscCoefficients;

// The coefficients of the board's hot-swap controllers, or NULL.
const HscCoefficients* GetHscCoefficients(void);

SIVO_END_DECLS
