// How the firmware's DCMI power-limit handling learns that stored limits have been loaded.
#pragma once

#include <semaphore.h>
#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The library sets it to 1 and the firmware clears it.
extern uint8_t g_bRestorePwrLimit;

// Posted in this order, after the flag is set. The firmware initialises them before any load.
extern sem_t m_DCMI_SetPowerLimit;
extern sem_t m_DCMI_ActivePowerLimit;

SIVO_END_DECLS
