/*
 * Plays the converter's registers and channel reads from adc, which a test fills beforehand and
 * inspects afterwards. Register access works for 4-byte words of the module "ADC" alone; other
 * requests give -1 and leave adc unchanged.
 */
#include "standin/soc.hpp"

#include <string_view>

#include "sensor/framework/numbers.hpp"
#include "sensor/framework/sivo.h"
#include "standin/answer.hpp"
#include "standin/reset.hpp"

int32_t g_iADCCompensatingValue;

namespace standin {

Adc adc;

static const OnReset onReset([] {
    adc = {};
    g_iADCCompensatingValue = 0;
});

}  // namespace standin

using standin::adc;

namespace {

constexpr uint32_t kRegControl = 0x00;
constexpr uint32_t kRegData = 0x10;

bool isAdcWord(std::string_view module, uint32_t size) { return module == "ADC" && size == 4; }

}  // namespace

int read_cpu_reg(const char* module, uint32_t offset, uint32_t* value, uint32_t size) {
    if (!isAdcWord(module, size) || offset != kRegData || adc.samples.empty()) return -1;
    const std::optional<uint32_t> sample = adc.samples.front();
    // Samples {5, 7} read as 5, 7, 7, because the last one is not removed.
    if (adc.samples.size() > 1) adc.samples.pop_front();
    return standin::answer(sample, value);
}

int write_cpu_reg(const char* module, uint32_t offset, uint32_t value, uint32_t size) {
    if (!isAdcWord(module, size) || offset != kRegControl) return -1;
    // Compared before the push, so failingWrite = 0 fails the first write; an unset one matches no
    // position.
    const bool fails = adc.failingWrite == adc.controlWrites.size();
    adc.controlWrites.push_back(value);
    return fails ? -1 : 0;
}

int adc_read(Hal* request) {
    sivo::storeU16(request->pword, adc.channels[request->uiAdcChannel]);
    return 0;
}
