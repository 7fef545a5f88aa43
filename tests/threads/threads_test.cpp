// The library's one thread beside the host's calls, and record kinds beside each other. These are
// run in the ThreadSanitizer build as well, which fails them on any race.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>

#include "examples/record_kinds.hpp"
#include "platform/features.h"
#include "sensor/drivers/redriver_tables.h"
#include "standin/cpld.hpp"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

constexpr uint16_t kCpldRewriteRequest = 0x7C3;
constexpr uint64_t kRedriverPause = 2'000'000;  // its poll and its clear pulse, in microseconds

TEST(Threads, RedriverThreadRewritesBesideSensorReads) {
    // The redriver lists go to bus 1 behind port 1 and bus 2 behind port 2 of the multiplexer at
    // 0xE0; the sensors sit on the same buses behind other ports.
    static RedrvItem items[] = {{0xB0, 0x01, 0x02, {}, 0xFF, {}}, {0xB0, 0x07, 0x30, {}, 0x0F, {}}};
    for (uint8_t i = 0; i < 2; ++i) {
        g_astCedarPcieReDriCfgMap[i] = {uint8_t(1 + i), 1, {0xE0}, {uint8_t(1 + i)}, 2, items};
    }
    Board board(boards::kCedarAmd,
                {device("PCIE_SAS_REDRIVER"),
                 device("TMP75").bus(1).via(0xE0, 4).slave(0x90).sensor().reg(5),
                 device("TMP421").bus(2).via(0xE0, 5).slave(0x98).sensor().reg(5)});
    board.chip(1).set(0x05, {0x19, 0x80});
    board.chip(2).set(0x05, {0x2A, 0x80});
    bus().answerEverywhere(std::make_shared<standin::RegisterMap>());
    standin::cpld::set(kCpldRewriteRequest, 1);

    // Counts the thread's pauses, and at the end holds it for good, so that the board can go.
    static std::atomic<int> pauses = 0;
    static std::atomic<bool> ending = false;
    static auto& held = *new std::binary_semaphore(0);
    static auto& forever = *new std::binary_semaphore(0);
    onPause([](uint64_t microseconds) {
        if (microseconds != kRedriverPause) return;
        if (!ending) {
            ++pauses;
            return;
        }
        held.release();
        forever.acquire();
    });
    ASSERT_EQ(board.initDevice(0).result, 0);

    int reads = 0, wrong = 0;
    while ((reads < 500 || pauses < 40) && reads < 1'000'000) {
        wrong += board.read(0) != valid(25);
        wrong += board.read(1) != valid(42);
        ++reads;
    }
    ending = true;
    held.acquire();

    EXPECT_GE(pauses, 40);
    EXPECT_EQ(wrong, 0) << "of " << reads << " pairs of readings";
    // Two pauses to a round, and in each round both lists.
    EXPECT_GE(std::ranges::count(bus().writes(), Bytes{0x01, 0x02}), pauses - 2);
}

// Each kind's calls follow each other in a thread of its own: a save with its setting changed,
// then a load that must give it back.
TEST(Threads, LoadsOfOneKindRunBesideSavesOfAnother) {
    constexpr int kRounds = 6;
    for (const uint32_t keepsHandles : {0U, 1U}) {
        SCOPED_TRACE(keepsHandles ? "handles kept" : "handles closed");
        g_corefeatures[FeatureKeepIniHandles] = keepsHandles;
        TempFolder folder;
        std::atomic<int> wrong = 0;
        std::vector<std::thread> threads;
        for (const example::RecordKind& kind : example::recordKinds()) {
            const std::string path = folder.write(std::string(kind.name) + ".ini", "");
            threads.emplace_back([&kind, path, &wrong] {
                std::vector<uint8_t> record(kind.size), loaded(kind.size);
                wrong += kind.load(path.c_str(), record.data()) != 0;
                const size_t at = kind.setting.position;
                const uint8_t initial = record[at];
                for (int round = 0; round < kRounds; ++round) {
                    record[at] = round % 2 ? initial : kind.setting.value;
                    wrong += kind.save(path.c_str(), record.data()) != 0;
                    wrong += kind.load(path.c_str(), loaded.data()) != 0;
                    wrong += loaded[at] != record[at];
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(wrong, 0);
    }
    g_corefeatures[FeatureKeepIniHandles] = 0;
}

}  // namespace
