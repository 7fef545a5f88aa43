/*
 * Keeps the sensors registered so far and the result that registration returns.
 */
#pragma once

#include <vector>

#include "platform/node_manager.h"

namespace standin {

struct NodeManager {
    std::vector<const Hal*> registered;
    int registrationResult = 0;
};

extern NodeManager nodeManager;

}  // namespace standin
