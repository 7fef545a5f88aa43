// What other firmware processes know about the processors and their memory, and the locks that
// guard it.
#pragma once

#include <pthread.h>
#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

enum { CpuMax = 8 };

// Fills in a byte whose bit n is set when CPU n is fitted; 0 on success.
int TARN_GetCpuState(uint8_t* presence);

// Fills in 0 when that one processor is absent. The result is not used.
int TARN_Get_CpuPreState(uint8_t cpuNumber, uint8_t* present);

// The power of each fitted CPU. Read only under the file lock "Single_CPU_power_Lock_File".
extern uint16_t ausCPUPower[];

// Gives 0 when the lock is held, and fills in its handle. nameSize counts the terminator.
int TARN_FileLock_AcquireLock(const char* name, uint32_t nameSize, uint32_t* handle);
// The result is not used.
int TARN_FileLock_ReleaseLock(uint32_t handle);

// Held by whoever talks to the DIMMs' thermal sensors or changes the way to them.
extern pthread_mutex_t g_SPDChange;

// 1 while DIMM temperatures must not be read.
extern uint8_t g_SPDTemperatureFlag;

// Each fills in 0 while the DIMMs may be read, and gives 0 on success.
int TARN_GetDIMMReadFlag(uint8_t* flag);
int GetDIMMReadFlagAMDTovra(uint8_t* flag);

SIVO_END_DECLS
