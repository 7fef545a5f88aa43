/*
 * Serves the card inventory in two ways: through query functions that read cards, and through
 * global variables that the firmware reads directly. fitBackplanes keeps both views of the
 * backplanes in step, whereas setting cards.backplanes alone leaves the globals unchanged. The
 * lists handed out point into vectors kept here, so changing a vector can invalidate them.
 */
#include "standin/cards.hpp"

#include <algorithm>

#include "standin/answer.hpp"
#include "standin/reset.hpp"

BoardCard g_astBPCardInfo[standin::kBackplanePositions];
int32_t g_iSupprotBPTypeNum;
CardCfgInfo g_stCurrentCardCfgInfo;

namespace standin {

Cards cards;

namespace {

std::vector<BoardCard> currentCards;
std::vector<BoardCardId> currentIds;
std::vector<BoardCard> currentRisers;

const OnReset onReset([] {
    cards = {};
    fitBackplanes({});
    g_stCurrentCardCfgInfo = {};
});

template <typename Item>
Item* dataOrNull(std::vector<Item>& items) {
    // data() of an empty vector need not be null, so the empty case is decided here.
    return items.empty() ? nullptr : items.data();
}

// The caller gets a pointer to info, which must therefore outlive the call. On failure neither
// info nor the caller's pointer is written.
int answerList(std::optional<std::vector<BoardCard>>& source, BoardCardInfo& info,
               BoardCardInfo** list) {
    if (!source) return -1;
    info = {0, static_cast<uint32_t>(source->size()), dataOrNull(*source)};
    *list = &info;
    return 0;
}

}  // namespace

void fitBackplanes(const std::vector<BoardCard>& backplanes) {
    cards.backplanes = backplanes;
    // With 20 backplanes the global array takes the first 16, while the query still lists all 20.
    g_iSupprotBPTypeNum = std::min(static_cast<int>(backplanes.size()), kBackplanePositions);
    // Clears entries that a longer, earlier list would leave behind the new ones.
    std::ranges::fill(g_astBPCardInfo, BoardCard{});
    std::copy_n(backplanes.begin(), g_iSupprotBPTypeNum, g_astBPCardInfo);
}

void setCurrentCards(std::vector<BoardCard> current, std::vector<BoardCardId> ids,
                     std::vector<BoardCard> risers) {
    // The global structure keeps bare pointers, so the vectors have to live on after this call.
    // The next call replaces them.
    currentCards = std::move(current);
    currentIds = std::move(ids);
    currentRisers = std::move(risers);
    // The two lists share one count.
    const size_t count = std::max(currentCards.size(), currentIds.size());
    // With 3 cards and 2 ids, the ids grow to 3 by a zeroed entry. An empty list is not padded, so
    // that its pointer stays null.
    if (!currentCards.empty()) currentCards.resize(count);
    if (!currentIds.empty()) currentIds.resize(count);
    g_stCurrentCardCfgInfo = {.ucValid = 1,
                              .uiCount = static_cast<uint32_t>(count),
                              .pstCards = dataOrNull(currentCards),
                              .pstCardIds = dataOrNull(currentIds),
                              .uiRiserCount = static_cast<uint32_t>(currentRisers.size()),
                              .pstRisers = dataOrNull(currentRisers)};
}

}  // namespace standin

using standin::answer;
using standin::cards;

int New_GetBPCardInfo(BoardCardInfo** list) {
    // One per thread, so threads don't overwrite each other's list header; a second call in the
    // same thread reuses it.
    static thread_local BoardCardInfo info;
    return standin::answerList(cards.backplanes, info, list);
}

int New_GetRiserCardInfo(BoardCardInfo** list) {
    static thread_local BoardCardInfo info;
    return standin::answerList(cards.risers, info, list);
}

int TARN_GetRiser1ID(uint8_t* id) { return answer(cards.riserIds[0], id); }
int TARN_GetRiser2ID(uint8_t* id) { return answer(cards.riserIds[1], id); }
int TARN_GetRiser3ID(uint8_t* id) { return answer(cards.riserIds[2], id); }

int TARN_GetRiserID(uint8_t ids[RiserPositions]) {
    std::ranges::copy(cards.allRiserIds, ids);
    return 0;
}

int TARN_GetTovraRiserId(uint32_t riserIndex, uint8_t* id) {
    return riserIndex < cards.tovraRiserIds.size() ? answer(cards.tovraRiserIds[riserIndex], id)
                                                   : -1;
}
