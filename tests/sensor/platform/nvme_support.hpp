#pragma once

#include "sensor/platform/nvme_drive.h"
#include "standin/cards.hpp"
#include "standin/nvme.hpp"
#include "standin/shared_data.hpp"
#include "tests/support/board.hpp"

namespace testing_support {

using standin::fitManagedDrive;
using standin::fitSensorDrive;
using standin::fitted;
using standin::notFitted;
using standin::Path;
using Paths = std::vector<Path>;

class NvmeTest : public testing::Test {
    void SetUp() override { g_HALSMBHandle = standin::smbusHook; }
};

inline PcieCardEntry& fitCard(uint8_t type) {
    PcieCardEntry& card = standin::fitPcieCard();
    card.stPcieCardInfo.ucCardType = type;
    return card;
}

// The paths that transfers have taken since the last call, in order and without repeats in a row.
inline Paths takePaths() {
    Paths paths;
    for (const auto& transfer : bus().transfers()) {
        if (paths.empty() || paths.back() != transfer.address.path) {
            paths.push_back(transfer.address.path);
        }
    }
    bus().clearTransfers();
    return paths;
}

// `count` successive ports of a multiplexer behind `front`.
inline Paths portsOf(const Path& front, uint8_t multiplexer, int count, int first = 1) {
    Paths paths(count, front);
    for (Path& path : paths) path.push_back({multiplexer, static_cast<uint8_t>(first++)});
    return paths;
}

inline Paths joined(const std::vector<Paths>& walks) {
    Paths all;
    for (const Paths& walk : walks) all.insert(all.end(), walk.begin(), walk.end());
    return all;
}

}  // namespace testing_support
