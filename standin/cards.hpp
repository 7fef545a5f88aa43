#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/cards.h"

namespace standin {

constexpr int kBackplanePositions = 16;  // of g_astBPCardInfo

constexpr BoardCard fitted(uint8_t type) { return {0, 1, type, 0}; }
constexpr BoardCard notFitted(uint8_t type = 0xFF) { return {0, 0, type, 0}; }

// What the inventory queries answer. An empty value makes its query fail.
struct Cards {
    std::optional<std::vector<BoardCard>> backplanes = std::vector<BoardCard>{};
    std::optional<std::vector<BoardCard>> risers = std::vector<BoardCard>{};
    std::array<std::optional<uint8_t>, 3> riserIds;       // of risers 1, 2 and 3
    std::array<std::optional<uint8_t>, 8> tovraRiserIds;  // by riser index
    std::array<uint8_t, RiserPositions> allRiserIds{};    // what TARN_GetRiserID fills in
};

extern Cards cards;

// Fills g_astBPCardInfo and its count, and answers New_GetBPCardInfo with the same list.
void fitBackplanes(const std::vector<BoardCard>& backplanes);

// Makes g_stCurrentCardCfgInfo valid with these lists. An empty list becomes a NULL pointer.
void setCurrentCards(std::vector<BoardCard> current, std::vector<BoardCardId> ids = {},
                     std::vector<BoardCard> risers = {});

}  // namespace standin
