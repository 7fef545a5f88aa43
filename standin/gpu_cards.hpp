#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu_cards.h"
#include "standin/i2c_bus.hpp"

namespace standin {

// One call of a maker's service.
struct GpuQuery {
    std::string service;
    Address address;
    Bytes arguments;  // the request, the model code or the index
};

// What the services for GPU cards answer. What is not listed makes its query fail.
struct GpuCards {
    std::map<int, int> rows;                  // by ordinal
    std::map<uint8_t, uint8_t> temperatures;  // of the information service, by card index

    // One for each call of a maker's service, in that service's unit; the last one stays. An empty
    // value makes the call fail.
    std::deque<std::optional<uint32_t>> answers;
    std::vector<GpuQuery> queries;
};

extern GpuCards gpuCards;

}  // namespace standin
