#pragma once

#include <cstdint>

#include "platform/jbods.h"

namespace standin {

// One enclosure's entry in the inventory's JBOD block. Offsets count from the entry's start.
class JbodEntry {
public:
    explicit JbodEntry(uint8_t* start) : start_(start) {}

    JbodEntry& setByte(int offset, uint8_t value);
    JbodEntry& setWord(int offset, uint16_t value);

private:
    uint8_t* start_;
};

struct Jbods {
    JBODInfo block{};
    bool queryFails = false;

    // Makes the controller present and appends an enclosure with this number to it.
    JbodEntry attach(int controller, uint16_t number);
};

extern Jbods jbods;

}  // namespace standin
