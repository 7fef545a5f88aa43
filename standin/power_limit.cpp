// Nobody waits on the semaphores: their values count the posts.
#include "platform/power_limit.h"

#include "standin/reset.hpp"

uint8_t g_bRestorePwrLimit;
sem_t m_DCMI_SetPowerLimit;
sem_t m_DCMI_ActivePowerLimit;

static const standin::OnReset onReset([] {
    g_bRestorePwrLimit = 0;
    sem_init(&m_DCMI_SetPowerLimit, 0, 0);
    sem_init(&m_DCMI_ActivePowerLimit, 0, 0);
});
