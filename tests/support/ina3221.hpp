#pragma once

#include "tests/support/board.hpp"

namespace testing_support {

// A register's bytes as an INA chip sends them. An INA3221's shunt register counts 0.01 A.
inline Bytes highFirst(uint16_t value) {
    return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

constexpr uint16_t kIdleShunt = 0xFFF8;  // one step below zero

// An INA3221 at 0x80 behind port 1 of 0xE0 on bus 7, with one sensor and no address offset.
inline DeviceXml ina3221(const std::string& dataType, int reg = 1) {
    return device("INA3221").bus(7).via(0xE0, 1).slave(0x80).sensor(dataType).reg(reg).with(
        "resistor_mo", 0);
}

inline standin::Address atPort(uint8_t port, uint8_t slave = 0x80) {
    return {7, slave, {{0xE0, port}}};
}

inline void fitShunts(const standin::Address& address, uint16_t channel1, uint16_t channel2 = 0,
                      uint16_t channel3 = 0) {
    bus()
        .add(address)
        .set(1, highFirst(channel1))
        .set(3, highFirst(channel2))
        .set(5, highFirst(channel3));
}

}  // namespace testing_support
