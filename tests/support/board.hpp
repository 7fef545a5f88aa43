// Sets up a board as the firmware would, and shows what the host sees:
//
//     Board board(device("TMP75").bus(2).via(0xE0, 4).slave(0x90).sensor("TEMP"));
//     board.chip().set(0x00, {0x19, 0x80});
//     EXPECT_EQ(board.read(0), valid(25));
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/board_ids.hpp"
#include "platform/diag.h"
#include "sensor/framework/sivo.h"
#include "standin/board.hpp"
#include "standin/i2c_bus.hpp"
#include "standin/log.hpp"
#include "tests/support/pauses.hpp"
#include "tests/support/temp_folder.hpp"

namespace testing_support {

namespace boards = sivo::board;
using sivo::BoardId;
using standin::bus;
using standin::Bytes;
using standin::loggedAt;
using Texts = std::vector<std::string>;
using Writes = std::vector<Bytes>;

// One group of sensor_cfg.xml. After sensor(), with(), name(), number() and reg() are about that
// sensor.
class DeviceXml {
public:
    explicit DeviceXml(const std::string& type);

    DeviceXml& bus(int number);
    DeviceXml& via(int multiplexer, int port);  // adds a level; a fourth makes the route invalid
    DeviceXml& level(int count);                // in place of the number of via() calls
    DeviceXml& slave(int address);              // the next of up to three
    DeviceXml& sensor(const std::string& dataType = "TEMP");
    DeviceXml& name(const std::string& internalName);
    DeviceXml& number(int sensorNumber);
    DeviceXml& reg(int registerNumber);
    DeviceXml& with(const std::string& element, const std::string& text);
    DeviceXml& with(const std::string& element, int value);

    std::string xml() const;

private:
    std::string device_;
    std::vector<std::string> sensors_;
    int hops_ = 0;
    int slaves_ = 0;
    std::optional<int> level_;
};

// An I2C device; by default on bus 0 behind no multiplexer.
inline DeviceXml device(const std::string& type) { return DeviceXml(type); }

// What an operation gave. In a comparison, only the bits that both sides care about count.
struct Reading {
    int result;
    uint32_t status;
    uint16_t value;  // bytes 0 and 1 of the read buffer
    uint16_t careMask = 0xFFFF;
};

bool operator==(const Reading& a, const Reading& b);
std::ostream& operator<<(std::ostream& out, const Reading& reading);

inline Reading valid(uint16_t value) { return {0, HalStatusValid, value}; }
inline Reading validByte(uint8_t value) { return {0, HalStatusValid, value, 0x00FF}; }
inline Reading failed(uint32_t status) { return {0, status, 0, 0}; }
inline Reading failed(uint32_t status, uint8_t value) { return {0, status, value, 0x00FF}; }
inline Reading rejected(uint32_t status = HalStatusValid) { return {-1, status, 0, 0}; }

// The read buffer holds this at first, so that a byte nobody wrote shows.
constexpr uint8_t kStale = 0xA5;

// A request record with its buffers, and sensor information with M = 1.
struct Request {
    explicit Request(uint32_t tableIndex = 0);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // What an operation that gave `result` left here. Fails the test if a buffer was not put back.
    Reading outcome(int result) const;
    Reading run(HalOperation operation) { return outcome(operation(&hal)); }

    Bytes readBuffer = Bytes(HalBufferSize, kStale);
    Bytes writeBuffer = Bytes(HalBufferSize, kStale);
    SensorInfo info{};
    Hal hal{};
};

// Starts the library on the described devices. Stand-in state that the load needs is set before;
// when the board goes, the library is released and the stand-in reset.
class Board {
public:
    explicit Board(const DeviceXml& only);
    explicit Board(const std::vector<DeviceXml>& devices);
    Board(BoardId id, const DeviceXml& only);
    Board(BoardId id, const std::vector<DeviceXml>& devices);
    ~Board();

    SensorCfg& sensor(int index = 0);
    DevCfg& deviceRecord(int index = 0);
    I2cCfg& route(int device = 0) { return deviceRecord(device).stI2cCfg; }
    Request& request(int sensor = 0) { return requests_.at(sensor); }
    Request& deviceRequest(int device = 0);
    SensorInfo& info(int sensor = 0) { return request(sensor).info; }  // named as the sensor

    // Where the device's route leads now.
    standin::Address address(int device = 0);

    // The chip at that address; fitted at the first call.
    template <typename Model = standin::RegisterMap>
    Model& chip(int device = 0) {
        auto* fitted = dynamic_cast<Model*>(bus().find(address(device)));
        return fitted ? *fitted : bus().add<Model>(address(device));
    }

    // Each calls the table entry with `status` left in the request record.
    Reading read(int sensor = 0, uint32_t status = HalStatusValid);
    Reading initSensor(int sensor = 0, uint32_t status = HalStatusValid);
    Reading initDevice(int device = 0, uint32_t status = HalStatusValid);

private:
    TempFolder folder_;
    std::deque<Request> requests_;
};

// Whether DiagLogOut got exactly this text, or a text that begins so, at this level.
testing::AssertionResult logged(int level, const std::string& text);
testing::AssertionResult loggedPrefix(int level, const std::string& prefix);

}  // namespace testing_support

namespace standin {
std::ostream& operator<<(std::ostream& out, const Address& address);
}
