#pragma once

#include <map>
#include <set>

#include "platform/vexa.h"

namespace standin {

// The models for which each query says yes, and the cards' routes.
struct Vexa {
    std::set<uint8_t> knownTypes;
    std::set<uint8_t> supportedTypes;
    std::set<uint8_t> typesWithSfp;
    std::set<uint8_t> typesWithNvme;
    std::map<uint8_t, I2cMsgHdr> routes;  // by sensor number
};

extern Vexa vexa;

}  // namespace standin
