// The readers to which SIVO_SenEmcxxxxRead hands three sensor data types.
#pragma once

#include "platform/i2c.h"
#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// A reader for one data type. It gets a request that is aimed at the device, with the sensor's
// register in byte 0 of the write buffer, and the device's own route, which it may rewrite.
typedef struct SpecialTempRead {
    uint32_t uiSensorDataType;  // a SensorDataType
    int (*pfRead)(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
} SpecialTempRead;

extern SpecialTempRead g_apstCustomSpecialTempREAD_S[3];

// The higher of the sensor's register and a second one, which for the supply zone varies by board.
int SIVO_KovaOuTTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);
int SIVO_PSUMaxZoneTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);

// The riser zone that EntityInstance numbers from 1; -1 for a zone that the board does not have or
// a riser that cannot be identified. Boards without riser rules give the highest of three
// registers.
int SIVO_RISERMaxZoneTempRead(uint8_t ucSwitchLevel, Hal* pstHal, I2cCfg* pstI2cCfg);

// For a zone of the four-GPU riser: rewrites the route, or sets *pbNoZoneTemp to 1 if it has no
// chip.
void SpecialRiserZoneTemp(uint32_t uiZone, uint32_t uiRiserIndex, uint32_t uiRiserId, Hal* pstHal,
                          I2cCfg* pstI2cCfg, uint8_t* pbNoZoneTemp);

// The highest reading of the four-GPU risers' fixed chips; one answer is enough.
void Get_4GPURiserBackupTemp(Hal* pstHal);

typedef struct RiserChipCfg {
    uint8_t ucReg;
    I2cMsgHdr stI2cHdr;
} RiserChipCfg;

extern RiserChipCfg g_ast4GPURiser_I2cCfg[4];

SIVO_END_DECLS
