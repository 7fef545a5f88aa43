// What the sources of the power supply driver share, and what other readers may ask of it.
#pragma once

#include <optional>

#include "platform/board_ids.hpp"
#include "sensor/framework/sivo.h"

namespace sivo::psu {

// The sum of the supplies' input power as last averaged, in 16 bits. It touches no bus and takes no
// lock; a supply drops out of it at its fifth failed read in a row.
uint16_t totalInputWatts();

inline constexpr char kReaderName[] = "SIVO_SenPSURead";

// These have a supply circuit of another kind, with number formats of its own.
inline constexpr BoardSet kDirectReadingBoards = board::k8205Family;
// These tell their supplies apart by the host's entity instance instead of by address.
inline constexpr BoardSet kEntityIndexedBoards = board::kCedarFamily;

// Supplies answer at consecutive addresses from this one on.
constexpr uint8_t kFirstSlave = 0xB0;
constexpr uint8_t kSecondSlave = 0xB2;
constexpr int kSlaveStep = 2;

// The index of the supply that is `distance` from the address of supply 0. Port 2 of the first
// multiplexer leads to a second bank of four. An odd board description can give any value.
uint8_t indexByAddress(int distance, const I2cCfg& route);

// Makers whose supplies are read in a way of their own.
constexpr uint8_t kOemWithOwnCommands = 4;
constexpr uint8_t kOemWithMargins = 9;

// Nothing when the firmware does not know the supply's maker.
std::optional<uint8_t> oemOf(uint8_t index);

// Each serves one data type of SIVO_SenPSURead, which has aimed the request.
int readPower(Hal& request, const char* sensorName, BoardId id);
int readStatus(Hal& request, const I2cCfg& route, BoardId id);

}  // namespace sivo::psu
