/*
 * Answers the APML calls from the shared apml state instead of real processors. Both power reads
 * pass through answerPower and differ only in the member pointer they hand it. They fail until
 * ApmlInit has succeeded, while the presence query looks only at the table.
 */
#include "standin/apml.hpp"

#include "standin/reset.hpp"

namespace standin {

Apml apml;

static const OnReset onReset([] { apml = {}; });

// The firmware's library serves one BMC instance, numbered 1.
constexpr int kBmcInstance = 1;

// Byte 0 of the request picks the processor and byte 1 must be 0. Each failure gives -1 and leaves
// the response untouched; success gives the response's length.
static int answerPower(std::optional<uint32_t> ApmlProcessor::*which, const uint8_t* request,
                       uint32_t requestLength, uint8_t* response, int bmcInstance) {
    // Counted ahead of the checks, so that refused reads show up too.
    ++apml.powerReads;
    if (!apml.initialised || bmcInstance != kBmcInstance) return -1;
    if (requestLength != ApmlRequestSize || request[1] != 0) return -1;
    const auto found = apml.processors.find(request[0]);
    if (found == apml.processors.end()) return -1;
    const std::optional<uint32_t> milliwatts = found->second.*which;
    if (!milliwatts) return -1;

    response[0] = 0;
    // Low byte first: 150000 mW is 0x000249F0 and goes out as F0 49 02 00.
    for (int i = 0; i < 4; ++i) response[1 + i] = static_cast<uint8_t>(*milliwatts >> 8 * i);
    return ApmlResponseSize;
}

}  // namespace standin

using standin::answerPower;
using standin::apml;
using standin::ApmlProcessor;

int apml_init_check() { return apml.initialised ? 1 : 0; }

int ApmlInit(int bmcInstance) {
    if (bmcInstance != standin::kBmcInstance) return -1;
    // A failing result also clears an earlier success, but a wrong instance returns before this
    // and changes nothing.
    apml.initialised = apml.initResult == 0;
    return apml.initResult;
}

int GetCPUPresentStatus(uint8_t processor) { return apml.processors.contains(processor) ? 1 : 0; }

int ApmlReadPackagePowerConsumption(uint8_t* request, uint32_t requestLength, uint8_t* response,
                                    int bmcInstance) {
    return answerPower(&ApmlProcessor::packageMilliwatts, request, requestLength, response,
                       bmcInstance);
}

int ApmlReadVDDIOMemPower(uint8_t* request, uint32_t requestLength, uint8_t* response,
                          int bmcInstance) {
    return answerPower(&ApmlProcessor::memoryMilliwatts, request, requestLength, response,
                       bmcInstance);
}
