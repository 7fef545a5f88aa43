#pragma once

#include <pthread.h>

namespace standin {

// Makes one of the firmware's mutexes anew. It checks errors, so that a second lock by its holder
// fails instead of hanging.
inline void resetMutex(pthread_mutex_t& mutex) {
    const pthread_mutex_t fresh = PTHREAD_ERRORCHECK_MUTEX_INITIALIZER_NP;
    mutex = fresh;
}

inline bool isFree(pthread_mutex_t& mutex) {
    return pthread_mutex_trylock(&mutex) == 0 && pthread_mutex_unlock(&mutex) == 0;
}

}  // namespace standin
