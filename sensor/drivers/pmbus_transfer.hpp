// The transfers of the supply and hot-swap drivers. The request is aimed at the chip already.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/i2c.h"
#include "sensor/framework/numbers.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// How one read ended, whatever status_code held before it. True when it was good.
struct PecRead {
    enum Outcome : uint8_t { kGood, kFailed, kMismatch };

    constexpr explicit operator bool() const { return outcome == kGood; }
    constexpr uint8_t byte() const { return lowByte(word); }

    Outcome outcome;
    uint16_t word;  // the first two bytes received: after one data byte, its PEC is the high byte
};

// These leave the host's read buffer alone.
PecRead readByteWithPec(Hal& request, uint8_t command);
PecRead readWordWithPec(Hal& request, uint8_t command);
// This one leaves the word and its PEC there.
PecRead readWordIntoHostBuffer(Hal& request, uint8_t command);

// Reads one or two bytes and leaves the host's read buffer alone. Nothing for a route that cannot
// be used; after a bus failure the value is 0 and status_code says so.
std::optional<uint16_t> readWithoutPec(Hal& request, const I2cCfg& route, uint8_t command,
                                       uint32_t length);

// Writes the bytes as they are, through the request's write buffer. No status is touched.
bool sendBytes(Hal& request, const I2cMsgHdr& header, std::initializer_list<uint8_t> bytes,
               int line = __builtin_LINE());

// Sends CLEAR_FAULTS with its PEC through the route's multiplexers.
bool clearFaults(Hal& request, const I2cCfg& route);

}  // namespace sivo
