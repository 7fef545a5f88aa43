/*
 * Keeps the CPLD's registers in a map behind a mutex. The firmware reaches them through the two
 * global function pointers, which the reset callback installs, and tests use set and get on the
 * same map.
 */
#include "standin/cpld.hpp"

#include <map>
#include <mutex>

#include "standin/answer.hpp"
#include "standin/reset.hpp"

int (*g_pfCpldRead)(uint16_t address, uint8_t* value);
int (*g_pfCpldWrite)(uint16_t address, uint8_t value);
uint32_t g_HALCPLDHandle[CpldHandleInstalledWord + 1];

namespace standin::cpld {
namespace {

struct Registers {
    std::mutex mutex;
    std::map<uint16_t, std::optional<uint8_t>> values;
};

// Never destroyed: the library's detached thread polls it while the process exits.
Registers& registers = *new Registers;

int readRegister(uint16_t address, uint8_t* value) { return answer(get(address), value); }

// The check keeps a write from bringing an emptied register back to life. get and set each take
// the lock themselves, and the mutex is not recursive, so it must not be held here.
int writeRegister(uint16_t address, uint8_t value) {
    if (!get(address)) return -1;
    set(address, value);
    return 0;
}

const OnReset onReset([] {
    const std::scoped_lock lock(registers.mutex);
    registers.values.clear();
    g_pfCpldRead = readRegister;
    g_pfCpldWrite = writeRegister;
    g_HALCPLDHandle[CpldHandleInstalledWord] = 1;
});

}  // namespace

void set(uint16_t address, std::optional<uint8_t> value) {
    const std::scoped_lock lock(registers.mutex);
    registers.values[address] = value;
}

std::optional<uint8_t> get(uint16_t address) {
    const std::scoped_lock lock(registers.mutex);
    // Inserts 0 only if the address is new; a register that was emptied stays empty.
    return registers.values.try_emplace(address, 0).first->second;
}

}  // namespace standin::cpld
