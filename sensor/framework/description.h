// Loading the board description, sensor_cfg.xml.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// The steps of a load, outermost first; each gives 0 or -1. After a failure the records built so
// far stay allocated until SIVO_Exit.
int SIVO_XmlSelectFile(int arg);  // also 0, with nothing loaded, when there is no customer folder
int SIVO_XmlFileLoad(const char* szXmlPath);
int SIVO_GetDevCfg(XmlNode* pstNodeRoot);
int SIVO_GetSenCfg(XmlNode* pstNodeRoot);

int SIVO_XmlGetDevCnt(XmlNode* pstNodeRoot);
int SIVO_XmlGetSenCnt(XmlNode* pstNodeRoot);

// These read the first 127 characters of the text of the child element `name`.
// A decimal, hexadecimal (0x) or octal (0) integer, cut to 32 bits; `fallback` without a text.
int SIVO_XmlGetValue(XmlNode* node, const char* name, int fallback);
// Clears `destination`, then copies the text; -1 without a text.
int SIVO_XmlGetString(XmlNode* node, const char* name, char* destination, int size);
// A SwitchType.
uint32_t SIVO_XmlGetSwitchType(XmlNode* node, const char* name);

typedef struct XmlBoardType {
    uint32_t uiValue;     // its low byte becomes a device's ucBoardType
    const char* szCode;   // what "device_BoardType" is matched against
    uint32_t uiCardType;  // the backplane or RAID card that the row stands for
} XmlBoardType;

// The codes as shipped are placeholders: an integrator puts the boards' own here.
enum { XmlBoardTypeRows = 45 };
extern XmlBoardType g_astXmlBoardType[XmlBoardTypeRows];
extern int g_iXmlBoardNum;  // rows in use

typedef struct EntityTypeXml {
    uint32_t uiEntityType;
    const char* szName;
} EntityTypeXml;

extern EntityTypeXml g_stEntityTypeXml[11];

SIVO_END_DECLS
