// The firmware's log, trace and diagnosis services.
#pragma once

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// Levels of DiagLogOut, numbered as syslog numbers them.
enum {
    DiagEmergency = 0,
    DiagAlert = 1,
    DiagCritical = 2,
    DiagError = 3,
    DiagWarning = 4,
    DiagNotice = 5,
    DiagInfo = 6,
    DiagDebug = 7
};

// Logs one message. May be called from any thread.
void DiagLogOut(int level, int line, const char* source, const char* format, ...) SIVO_PRINTF(4, 5);

// Writes a trace line if the firmware has the option switched on.
void DebugOptionLog(int option, const char* source, int line, const char* format, ...)
    SIVO_PRINTF(4, 5);

// Each records a diagnosis message under three class codes. The result is not used.
int VYR_AddSbeStrMsg(int code1, int code2, int code3, const char* format, ...) SIVO_PRINTF(4, 5);
int VYR_AddSbeComStrMsg(int code1, int code2, int code3, const char* format, ...) SIVO_PRINTF(4, 5);

SIVO_END_DECLS
