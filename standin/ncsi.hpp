#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ncsi.h"
#include "standin/i2c_bus.hpp"

namespace standin {

// An adapter's responses by OEM payload. A command that is not listed gets none.
using NcsiAdapter = std::map<Bytes, Bytes>;

// A response of zeros that ends with this byte at this offset.
Bytes ncsiResponse(size_t offset, uint8_t value);

struct Ncsi {
    std::map<std::string, NcsiAdapter> interfaces;  // by name
    uint32_t responseStatus = 0;                    // what ncsi_write_read leaves with a response

    std::map<uint8_t, uint8_t> endpoints;     // their ids by physical address
    std::map<uint8_t, NcsiAdapter> adapters;  // by endpoint id
    std::vector<Bytes> packets;               // all that MCTPSendNcsi was given
    void (*whileSending)() = nullptr;
};

extern Ncsi ncsi;

}  // namespace standin
