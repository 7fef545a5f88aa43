// All switches start off; set the elements of g_corefeatures directly.
#include "platform/features.h"

#include <algorithm>

#include "standin/reset.hpp"

uint32_t g_corefeatures[256];

static const standin::OnReset onReset([] { std::ranges::fill(g_corefeatures, 0); });
