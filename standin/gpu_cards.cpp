/*
 * Answers the queries for several makes of GPU card. Row and IPMI temperature lookups use tables,
 * while the bus queries share query, which logs each one and takes its result from a single queue.
 * Answers are therefore given out in call order, whichever service asks.
 */
#include "standin/gpu_cards.hpp"

#include <cstring>

#include "standin/answer.hpp"
#include "standin/reset.hpp"

uint8_t g_astZevediGPUTemp[ZevediGpuCount][2];

namespace standin {

GpuCards gpuCards;

namespace {

const OnReset onReset([] {
    gpuCards = {};
    std::memset(g_astZevediGPUTemp, 0, sizeof g_astZevediGPUTemp);
});

// Logs the service, address and arguments even when the query then fails. The value is cut to the
// width of out, so 0x1234 read into a byte gives 0x34.
template <typename Value>
int query(const char* service, const I2cMsgHdr* header, Bytes arguments, Value* out) {
    gpuCards.queries.push_back({service, addressOf(*header), std::move(arguments)});
    auto& answers = gpuCards.answers;
    if (answers.empty()) return -1;
    const std::optional<uint32_t> value = answers.front();
    // The last answer stays and repeats: with 40, empty, 50 queued, the calls give 40, a failure,
    // and then 50 from there on.
    if (answers.size() > 1) answers.pop_front();
    if (!value) return -1;
    *out = static_cast<Value>(*value);
    return 0;
}

}  // namespace
}  // namespace standin

using standin::answer;
using standin::gpuCards;
using standin::query;

int GetGPUCardInstance(int ordinal, int* row) { return answer(gpuCards.rows, ordinal, row); }

int GPU_FillIpmiInfo(GpuIpmiInfo* info, uint8_t cardIndex) {
    return answer(gpuCards.temperatures, cardIndex, &info->ucTemp);
}

int GetHwGpuCardTemp(const I2cMsgHdr* header, uint8_t model, uint16_t* result) {
    return query(__func__, header, {model}, result);
}

int GPU_Iluvatar_GetInfoBySMBus(const I2cMsgHdr* header, const uint8_t* request,
                                uint32_t requestLength, uint32_t responseLength,
                                uint8_t* response) {
    constexpr uint32_t kValueOffset = 3;
    // A response too short to hold the value is refused before anything is logged or taken from
    // the queue.
    if (responseLength <= kValueOffset) return -1;
    std::memset(response, 0, responseLength);
    // Only one byte is stored, at offset 3; the rest of the response stays zero.
    return query(__func__, header, {request, request + requestLength}, response + kValueOffset);
}

int GPU_GetLynxiSenTemp(const I2cMsgHdr* header, uint8_t model, uint8_t* degrees) {
    return query(__func__, header, {model}, degrees);
}

int GetHYGONGpuInfoBySmb(const I2cMsgHdr* header, const uint8_t request[HygonRequestSize],
                         uint32_t* millidegrees) {
    return query(__func__, header, {request, request + HygonRequestSize}, millidegrees);
}

int GPU_BIREN_GetTemperatureInfo(const I2cMsgHdr* header, uint32_t index, uint32_t* result) {
    // The log keeps just the low byte of the index.
    return query(__func__, header, {static_cast<uint8_t>(index)}, result);
}
