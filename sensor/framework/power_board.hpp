#pragma once

#include "platform/board_ids.hpp"
#include "sensor/framework/sivo.h"

namespace sivo {

// Which power board is fitted. A failed query is logged and gives 0.
uint8_t powerBoardType();

// Some boards come with either of two power boards, and one of these has no multiplexer in front
// of its chips. The board description is written for the other, so this shortens the route.
void adaptRouteToPowerBoard(BoardId id, I2cCfg& route);

}  // namespace sivo
