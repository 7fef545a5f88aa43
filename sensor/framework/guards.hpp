// Guards that undo something on every way out of a scope.
#pragma once

#include <pthread.h>

#include <cstdint>

namespace sivo {

// Points a request's pword or pucWriteBuf at a driver's buffer, then puts the host's back.
class LentBuffer {
public:
    LentBuffer(uint8_t*& pointer, uint8_t* buffer) : pointer_(pointer), hosts_(pointer) {
        pointer = buffer;
    }
    ~LentBuffer() { pointer_ = hosts_; }
    LentBuffer(const LentBuffer&) = delete;
    LentBuffer& operator=(const LentBuffer&) = delete;

private:
    uint8_t*& pointer_;
    uint8_t* hosts_;
};

// Holds one of the firmware's mutexes, if it could be taken.
class MutexLock {
public:
    static MutexLock wait(pthread_mutex_t& mutex) { return {mutex, pthread_mutex_lock(&mutex)}; }
    static MutexLock tryOnce(pthread_mutex_t& mutex) {
        return {mutex, pthread_mutex_trylock(&mutex)};
    }
    ~MutexLock() { release(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    bool held() const { return held_; }
    int error() const { return error_; }

    // Lets go before the end of the scope. Gives the unlock's error, or 0.
    int release() {
        if (!held_) return 0;
        held_ = false;
        return pthread_mutex_unlock(&mutex_);
    }

private:
    MutexLock(pthread_mutex_t& mutex, int error) : mutex_(mutex), error_(error) {}

    pthread_mutex_t& mutex_;
    int error_;
    bool held_ = error_ == 0;
};

}  // namespace sivo
