/*
 * Answers FRU part code requests from a table by device id, after as many failures as busyReads
 * asks for. Every request is logged first, including those that fail.
 */
#include "standin/fru.hpp"

#include <algorithm>

#include "standin/reset.hpp"

uint32_t g_uiFRUReadError;

namespace standin {

Fru fru;

static const OnReset onReset([] {
    fru = {};
    g_uiFRUReadError = 0;
});

}  // namespace standin

using standin::fru;

int ReadHWFRUData(const uint8_t* request, uint32_t requestLength, uint8_t* response,
                  int /*instance*/) {
    constexpr uint8_t kNotPresent = 0xCB;
    constexpr int kPartCodeAt = 3;

    fru.requests.emplace_back(request, request + requestLength);
    const bool busy = fru.busyReads > 0;
    // Used up by a request for any device, listed or not.
    if (busy) --fru.busyReads;
    const auto found = fru.partCodes.find(request[0]);
    if (busy || found == fru.partCodes.end()) {
        response[0] = kNotPresent;
        return 1;
    }

    // What follows the part code is not text, and has no end mark.
    const int length = kPartCodeAt + request[3];
    std::fill_n(response, length, 0xFF);
    response[0] = 0;
    // Copies at most request[3] characters. A 5-character code with 8 asked for gives 11 bytes: 0,
    // two of 0xFF, the code, and three more of 0xFF.
    found->second.copy(reinterpret_cast<char*>(response + kPartCodeAt), request[3]);
    return length;
}
