#include "standin/morva.hpp"

#include <algorithm>

#include "standin/reset.hpp"

MorvaWrite g_astMorvaINA220DataMap[standin::kMorvaWriteRows];
uint32_t g_uiMorvaINA220DataMapNum;
MorvaWrite g_astMorvaMP5023DataMap[standin::kMorvaWriteRows];
uint32_t g_uiMorvaMP5023DataMapNum;
uint8_t g_bInitINA220Flag;
uint8_t g_bInitMP5023Flag;

namespace standin {
namespace {

const OnReset onReset([] {
    setIna220Writes({});
    setMp5023Writes({});
    g_bInitINA220Flag = 0;
    g_bInitMP5023Flag = 0;
});

void fill(MorvaWrite* table, uint32_t& count, const std::vector<MorvaWrite>& writes) {
    count = std::min(static_cast<uint32_t>(writes.size()), kMorvaWriteRows);
    std::copy_n(writes.begin(), count, table);
}

}  // namespace

void setIna220Writes(const std::vector<MorvaWrite>& writes) {
    fill(g_astMorvaINA220DataMap, g_uiMorvaINA220DataMapNum, writes);
}

void setMp5023Writes(const std::vector<MorvaWrite>& writes) {
    fill(g_astMorvaMP5023DataMap, g_uiMorvaMP5023DataMapNum, writes);
}

}  // namespace standin
