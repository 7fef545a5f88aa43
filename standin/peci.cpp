/*
 * Answers the PECI library's calls from the processors in peci. Each call first looks up its
 * client through address, which also counts it, then checks its arguments and copies out the
 * stored answer. Failures return -1 before the response is touched.
 */
#include "standin/peci.hpp"

#include <algorithm>

#include "standin/reset.hpp"

namespace standin {

Peci peci;

static const OnReset onReset([] { peci = {}; });

static const PeciProcessor* address(uint8_t client) {
    ++peci.commands;
    const auto found = peci.processors.find(client);
    return found == peci.processors.end() ? nullptr : &found->second;
}

}  // namespace standin

// The library asks the first PECI device, with no options.
static bool isPlain(int device, int option1, int option2, int option3) {
    return device == 0 && option1 == 0 && option2 == 0 && option3 == 0;
}

int peci_cmd_ping(int device, uint8_t client) {
    // address stands first so that a ping with a wrong device number is still counted.
    return standin::address(client) && isPlain(device, 0, 0, 0) ? 0 : -1;
}

int peci_cmd_read_temp(int device, uint8_t client, int option1, int option2, int option3,
                       uint32_t* readLength, uint8_t* response) {
    const auto* processor = standin::address(client);
    if (!processor || !isPlain(device, option1, option2, option3)) return -1;
    if (!processor->temperature || *readLength != 2) return -1;
    // Low byte first: -640, which is 0xFD80, goes out as 80 FD.
    response[0] = static_cast<uint8_t>(*processor->temperature);
    response[1] = static_cast<uint8_t>(*processor->temperature >> 8);
    return 0;
}

int peci_cmd_rdpkgconfig(int device, uint8_t client, int option1, int option2, int option3,
                         uint32_t* readLength, uint8_t* request, uint8_t* response) {
    const auto* processor = standin::address(client);
    if (!processor || !isPlain(device, option1, option2, option3)) return -1;
    if (*readLength != 4 || request[0] != 4 || request[1] != 0) return -1;
    // The parameter comes low byte first: 0x34 and 0x12 ask for 0x1234.
    const auto found = processor->packageConfig.find({request[2], request[3] | request[4] << 8});
    if (found == processor->packageConfig.end()) return -1;
    // The completion code takes a byte of its own before the data, so the response needs room for
    // five bytes though the read length is 4. A code other than success still returns 0.
    response[0] = found->second.completionCode;
    std::ranges::copy(found->second.data, response + 1);
    return 0;
}
