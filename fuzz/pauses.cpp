#include "fuzz/pauses.hpp"

#include <pthread.h>
#include <unistd.h>

extern "C" int usleep(useconds_t) { return 0; }

extern "C" unsigned sleep(unsigned) {
    if (gettid() != getpid()) pthread_exit(nullptr);
    return 0;
}
