// The sensor side of libsivo, as the sensor monitor sees it.
//
// Call SIVO_Init, then serve the two tables: run each device entry's pfInit, each sensor entry's
// pfInit, and the sensor entries' pfRead on your own schedule. Each call takes a request record
// (Hal) of yours. Nothing here takes a lock: do not run two operations with one request record, or
// on one device, at the same time.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"
#include "platform/xml.h"

SIVO_BEGIN_DECLS

// ---- The host's records

typedef enum HalStatus {
    HalStatusValid = 0,
    HalStatusReadFail = 1,    // a read failed, or the value is invalid
    HalStatusWriteFail = 2,   // a write or a write-read failed
    HalStatusCfgInvalid = 3,  // the sensor's configuration is invalid, or there is no result yet
    HalStatusBpAbsent = 4,    // the backplane that carries the sensor is absent
    HalStatusNotAvail = 5,    // absent, not applicable on this board, or the route is invalid
    HalStatusPecError = 0xFF  // PMBus packet error check mismatch
} HalStatus;

// What the host knows of a sensor from its sensor data record.
typedef struct SensorInfo {
    uint8_t SensorNum;
    uint8_t ucCompletionCode;  // written by a reader: 0xD5 when the CPU is absent
    uint8_t ucReadingValue;    // written by a reader: 0 when the CPU is absent
    uint8_t ucSensorType;      // IPMI sensor type code
    uint8_t M_LSB;             // conversion factor M
    uint8_t ucB_LSB;           // conversion offset B
    uint8_t ucRBExp;           // high nibble: signed result exponent R; low nibble: B exponent
    uint8_t ucLowerBound;      // a DIMM temperature is in range strictly between the two bounds
    uint8_t ucUpperBound;
    uint8_t ucLimitByte;     // written by the Wrenna current reader
    uint8_t ucReadingFlags;  // as in Get Sensor Reading; readers change bits 7 and 5
    uint8_t EntityID;
    uint8_t EntityInstance;  // several readers take it as a fan, supply, card or GPU index
    char SensorName[17];
    uint8_t ucSignedReading;  // written by a reader: 1 when it left a negative 16-bit value
    uint8_t ucPrevReading;    // the host's last reading of this sensor
} SensorInfo;

enum { HalBufferSize = 256 };

// The request record: one for each table entry served. The library keeps no pointer to it.
typedef struct Hal {
    // A HalStatus. Many readers only ever write a failure here, so a host that wants a fresh
    // status clears it before the call. A reading is valid when the result and this are both 0.
    uint32_t status_code;
    uint32_t uiAdcAux1;
    // The host's read buffer, HalBufferSize bytes. The raw reading is left in byte 0, or
    // little-endian in bytes 0 and 1; the host converts it with M, B and R.
    uint8_t* pword;
    uint32_t uiReadLen;
    uint8_t* pucWriteBuf;  // the host's write buffer, HalBufferSize bytes
    uint32_t uiWriteLen;
    uint8_t ucBusNum;
    uint8_t ucSlaveAddr;  // in 8-bit form
    uint8_t ucReg;        // what a register write puts in front of the data
    uint32_t uiAdcChannel;
    uint32_t uiAdcAux2;
    uint8_t ucFanNum;
    uint32_t uiTachNum;

    // For nm_register_sensor.
    uint8_t ucNmRegValid;
    uint8_t ucNmSensorNum;
    uint16_t usNmSensorType;
    uint8_t ucNmNetFnLun;
    uint8_t ucNmCmd;
    uint16_t usNmSensorId;
    uint8_t ucNmResArg;
    uint8_t ucNmPeciValid;
    char szNmFillHndlrName[64];
    char szNmParseHndlrName[64];

    // For ncsi_write_read.
    char* pcIfName;
    uint8_t ucPktType;

    SensorInfo* pstSensorInfo;
    // i for sensor entry i; the number of sensors + j for device entry j.
    uint32_t uiTblIndex;
} Hal;

// Gives 0 when the outcome is in status_code, a failed transfer included, and -1 for a bad request
// or when the driver has no reading.
typedef int (*HalOperation)(Hal* pstHal);

// ---- The library's records, built from sensor_cfg.xml. Drivers rewrite them as they run.

typedef enum SwitchType {
    SwitchTypePca9544 = 1,
    SwitchTypePca9545 = 2,
    SwitchTypePca9548 = 3,
    SwitchTypeOther = 4
} SwitchType;

// The route to a device. All addresses are in 8-bit form.
typedef struct I2cCfg {
    uint8_t ucBusNum;
    uint8_t ucSwitchLevel;      // multiplexers in front of the device; above 3 is refused
    uint32_t auiSwitchType[3];  // a SwitchType; informative only
    uint8_t ucSwitchSlave[3];
    uint8_t PortVal[3];  // the byte that selects the port on each multiplexer
    uint8_t ucDeviceSlaveCnt;
    uint8_t ucDeviceSlave[3];
} I2cCfg;

typedef enum ConnectType { ConnectTypeI2c = 1, ConnectTypeOther = 2 } ConnectType;

typedef struct DevCfg {
    uint32_t FuncIndex;  // the driver's row in g_astDevInfoTbl
    uint16_t usDeviceInstance;
    uint16_t usDeviceId;
    uint32_t uiConnectType;  // a ConnectType
    uint8_t ucDeviceCode;
    uint8_t ucBoardType;  // 0xFF when unknown
    I2cCfg stI2cCfg;
    uint8_t aucPriCfg[16];  // the driver's own
} DevCfg;

// The reading that a sensor asks of its driver.
typedef enum SensorDataType {
    SensorDataTypeTemp = 0,
    SensorDataTypeVolt = 1,
    SensorDataTypeCurrent = 2,
    SensorDataTypePower = 3,
    SensorDataTypeStatus = 4,
    SensorDataTypeFan = 5,
    SensorDataTypeRaidTemp = 6,
    SensorDataTypeHddFrontTemp = 7,
    SensorDataTypeHddRearTemp = 8,
    SensorDataTypeHddNvmeTemp = 9,
    SensorDataTypeCpuVrTemp = 10,
    SensorDataTypeKovaOutTemp = 11,
    SensorDataTypePsuZoneMaxTemp = 12,
    SensorDataTypeRiserMaxZoneTemp = 13,
    SensorDataTypeHddLeftTemp = 14,
    SensorDataTypeHddMiddleTemp = 15,
    SensorDataTypeHddRightTemp = 16,
    SensorDataTypeAmdCpuTemp = 17,
    SensorDataTypeAmdCpuDtsTemp = 18,
    SensorDataTypeAmdDimmTemp = 19,
    SensorDataTypeAmdAllDimmTempOfACpu = 20,
    SensorDataTypeCpuVoltMerge = 21,
    SensorDataTypeDimmVoltMerge = 22,
    SensorDataTypeTempMerge = 23,
    SensorDataTypeVoutModeVolt = 24,
    SensorDataTypeCpuMsrPower = 25,
    SensorDataTypeLomaHddLeftTemp = 26,
    SensorDataTypeLomaHddRightTemp = 27,
    SensorDataTypeLomaHddFrontTemp = 28,
    SensorDataTypeLomaSddTemp = 29,
    SensorDataTypeAmdSingleDimmTemp = 30,
    SensorDataTypeHddPower = 31,
    SensorDataTypeGpuPower = 32,
    SensorDataTypeBayDisk = 33,
    SensorDataTypeWrennaAn = 34,
    SensorDataTypeNvmeTempDesignate = 35,
    SensorDataTypeHddFrontInTemp = 36,
    SensorDataTypePsuMaxTemp = 37,
    SensorDataTypeNone = 38
} SensorDataType;

typedef struct SensorCommonCfg {
    uint32_t uiSensorDataType;  // a SensorDataType
    uint16_t usSensorNum;
    uint16_t usSensorInstance;
    char szSensorInternalName[17];
    char szSensorHeatName[17];
    uint8_t ucMonitorInterval;  // this and the next four are for the host's schedule
    uint8_t ucMonitorState;
    uint16_t usNormalValue;
    uint8_t ucPowerOnDelay;
    uint8_t ucSysResetDelay;
    uint8_t ucI2cDeviceReg;  // the sensor's register or command byte
    uint8_t ucEntityType;
    uint8_t ucEntityNum;
} SensorCommonCfg;

typedef struct SensorCfg {
    DevCfg* pstDevCfg;
    SensorCommonCfg stCommonCfg;
    uint8_t aucPriCfg[144];  // the driver's own
} SensorCfg;

// An entry of the sensor table or of the device table. No operation is ever NULL.
typedef struct TblEntry {
    uint16_t usInstance;
    uint16_t usSensorNum;  // 0xFFFF in a device entry
    uint16_t usDeviceId;
    HalOperation pfRead;
    HalOperation pfWrite;
    HalOperation pfInit;
    void* pvCfg;  // the SensorCfg or the DevCfg
    uint32_t uiCfgSize;
    uint8_t ucEntityType;
    uint8_t ucEntityNum;
} TblEntry;

typedef struct LocationEntry {
    uint16_t usSensorNum;
    uint8_t ucZLocation;
} LocationEntry;

// Row k is the located sensor at position k of its device's group; later groups overwrite earlier.
enum { LocationTblRows = 255 };
extern LocationEntry g_stLocationTbl[LocationTblRows];

// ---- The driver registry

typedef int (*DevPriCfgParser)(DevCfg* pstDevCfg, XmlNode* pstNodeDevice);
typedef int (*SenPriCfgParser)(SensorCfg* pstSensorCfg, XmlNode* pstNodeSensor);

typedef struct DevInfo {
    uint32_t FuncIndex;        // equals the row's position
    const char* szDeviceName;  // what "device_type" is matched against
    HalOperation pfDevInit;
    HalOperation pfDevRead;
    HalOperation pfDevWrite;
    DevPriCfgParser pfDevPriCfg;  // may be NULL
    HalOperation pfSenInit;
    HalOperation pfSenRead;
    HalOperation pfSenWrite;
    SenPriCfgParser pfSenPriCfg;  // may be NULL
} DevInfo;

enum { DevInfoUnsupported = 55, DevInfoRows = 56 };
extern DevInfo g_astDevInfoTbl[DevInfoRows];

// Fills every slot for which a driver has nothing to do; gives 0.
int SIVO_ApiDoNothing(Hal* pstHal);

// 0 when every row's FuncIndex equals its position, else -1.
int SIVO_CheckDevInfoMap(void);

// ---- Start, tables and release

// Loads sensor_cfg.xml and builds both tables, without touching a bus. `arg` goes to
// PLATFORM_GetCustomerPath. Gives 0, or -1 with empty tables. Call again only after SIVO_Exit.
int SIVO_Init(int arg);
void SIVO_Exit(void);

// The entry accessors give NULL for an index out of range.
int SIVO_GetTotalSensors(void);
TblEntry* SIVO_GetSensorsTblEntry(int index);
int SIVO_GetTotalDevices(void);
TblEntry* SIVO_GetDevicesTblEntry(int index);

// The last two steps of SIVO_Init; each gives 0 or -1.
int SIVO_GenrateSenTbl(void);
int SIVO_GenrateDevTbl(void);

// ---- I2C

// One transfer with the request's bus, slave, buffers and lengths, through the first ucSwitchLevel
// multiplexers of the route. The operation is the first one at level 0 and the last one otherwise:
// 0 register write (ucReg, then byte 0 of the write buffer), 1 read, 2 write-read.
// A bus failure sets status_code and still gives 0; -1 means a bad operation or level.
int SIVO_DevI2cSwitchLineInst(uint8_t ucSwitchLevel, Hal* pstHal, uint8_t ucFirstOperType,
                              uint8_t ucLastOperType, const I2cCfg* pstI2cCfg, const char* source,
                              int line);

// A device entry's plain read and register write; the host sets the buffers and lengths.
int SIVO_DevI2cRead(Hal* pstHal);
int SIVO_DevI2cWrite(Hal* pstHal);

SIVO_END_DECLS
