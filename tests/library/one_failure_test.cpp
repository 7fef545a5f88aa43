// Each device and sensor of the example boards, with its first transfer failing, then its second,
// and so on to its last: it must end, leave every lock free and put the host's buffers back. The
// sanitizer build also finds what it leaks or touches out of bounds.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/library/host.hpp"

namespace testing_support {
namespace {

// Work that takes longer is stuck; the alarm ends the program, and so fails the test.
constexpr unsigned kSecondsForTheWork = 20;

// What fails one transfer at a time: a device's initialisation, or a sensor's and then its read.
struct Work {
    bool device;
    int index;
};

std::ostream& operator<<(std::ostream& out, const Work& work) {
    return out << (work.device ? "device " : "sensor ") << work.index;
}

// Everything else on the board is initialised first, on a sound bus.
void initialiseAllBut(Host& host, const Work& work) {
    for (int j = 0; j < host.devices(); ++j) {
        if (!work.device || j != work.index) host.initDevice(j);
    }
    for (int i = 0; i < host.sensors(); ++i) {
        if (work.device || i != work.index) host.initSensor(i);
    }
}

void perform(Host& host, const Work& work) {
    if (work.device) {
        host.initDevice(work.index);
        return;
    }
    host.initSensor(work.index);
    host.read(work.index);
}

// Gives the number of transfers that the work tried.
size_t failTransfer(const example::ExampleBoard& board, const TempFolder& folder, const Work& work,
                    size_t position) {
    const example::DataRecords records = simulate(board, folder);
    standin::keepLogUpTo(DiagEmergency);
    Host host(records);
    EXPECT_TRUE(host.started());
    initialiseAllBut(host, work);

    bus().clearTransfers();
    bus().failTransfer(position);
    alarm(kSecondsForTheWork);
    perform(host, work);
    alarm(0);
    bus().stopFailing();

    EXPECT_TRUE(locksAreFree());
    takePauses();
    return bus().transfers().size();
}

class OneFailure : public testing::TestWithParam<int> {};

TEST_P(OneFailure, EndsCleanlyWhicheverTransferFails) {
    const example::ExampleBoard& board = example::exampleBoards()[GetParam()];
    const TempFolder folder;
    folder.write("sensor_cfg.xml", exampleDescription(board));

    std::vector<Work> works;
    {
        const Host host(simulate(board, folder));
        for (int j = 0; j < host.devices(); ++j) works.push_back({true, j});
        for (int i = 0; i < host.sensors(); ++i) works.push_back({false, i});
    }
    for (const Work& work : works) {
        for (size_t position = 0;; ++position) {
            SCOPED_TRACE(testing::Message()
                         << board.name << " " << work << ", transfer " << position << " failing");
            if (failTransfer(board, folder, work, position) <= position) break;
        }
    }
}

std::string nameOf(const testing::TestParamInfo<int>& test) {
    return testName(example::exampleBoards()[test.param]);
}

INSTANTIATE_TEST_SUITE_P(ExampleBoards, OneFailure,
                         testing::Range(0, static_cast<int>(example::exampleBoards().size())),
                         nameOf);

}  // namespace
}  // namespace testing_support
