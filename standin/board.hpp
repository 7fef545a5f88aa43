#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/board.h"

namespace standin {

// What the board services answer. An empty value makes its query fail.
struct Identity {
    uint32_t boardId = 0;
    uint32_t customerId = 0;
    int productLine = 0;
    int productGeneration = 0;
    uint8_t adminUserId = 2;
    int coverFlag = 0;
    uint32_t pcbVersion = 0;
    uint8_t chassisId = 0;
    std::optional<std::string> customerFolder;
    int customerFolderArgument = 0;  // what the last query passed
    std::optional<uint8_t> powerBoardType = 0;
    std::optional<uint8_t> powerState = 1;
    std::optional<uint8_t> nodeBoardId = 1;
    bool fourGpuNodeBoard = false;
};

extern Identity identity;

}  // namespace standin
