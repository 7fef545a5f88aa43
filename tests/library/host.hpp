// The example boards' descriptions, and a host that serves every entry of the tables they give.
#pragma once

#include <deque>
#include <string>

#include "examples/simulation/boards.hpp"
#include "tests/support/board.hpp"

namespace testing_support {

// The description of an example board, as it stands in examples/boards.
std::string exampleDescription(const example::ExampleBoard& board);

// The board's name as a test name can hold it.
std::string testName(const example::ExampleBoard& board);

// Each <group> of a description, in order.
std::vector<std::string> groupsOf(const std::string& description);

// Makes the stand-in the example board, with its simulated hardware, and has the library load the
// description in `folder`. Gives what the host knows of each sensor.
example::DataRecords simulate(const example::ExampleBoard& board, const TempFolder& folder);

// Whether any of the firmware's locks was left taken.
bool locksAreFree();

// SIVO_Init to SIVO_Exit, with one request record for each table entry. Each sensor's information
// comes from its data record.
class Host {
public:
    explicit Host(const example::DataRecords& records);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool started() const { return started_; }
    int sensors() const { return SIVO_GetTotalSensors(); }
    int devices() const { return SIVO_GetTotalDevices(); }
    const SensorCfg& sensor(int index) const;
    const DevCfg& device(int index) const;
    const char* deviceType(const DevCfg& device) const;

    // Each checks that the request's buffers were put back.
    Reading initDevice(int index);
    Reading readDevice(int index);
    Reading initSensor(int index);
    Reading read(int index);

private:
    Reading run(Request& request, HalOperation operation);

    bool started_;
    std::deque<Request> requests_;
};

}  // namespace testing_support
