/*
 * Turns a chained description of devices into a sensor_cfg.xml, starts the library on it and calls
 * the library's table entries. DeviceXml collects the elements, Board writes them to a folder and
 * runs SIVO_Init, and each sensor and device then gets a Request with its own buffers. A call puts
 * a status into that Request, runs the operation and turns what is left there into a Reading that
 * tests can compare.
 */
#include "tests/support/board.hpp"

#include <cstring>

#include "standin/reset.hpp"

namespace testing_support {
namespace {

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string element(const std::string& name, int value) {
    return element(name, std::to_string(value));
}

// The status goes in before the call, so a test can tell an operation that sets it from one that
// leaves it alone.
Reading runWithStatus(Request& request, HalOperation operation, uint32_t status) {
    request.hal.status_code = status;
    return request.run(operation);
}

testing::AssertionResult findLogged(int level, const std::string& text, bool whole) {
    const Texts texts = loggedAt(level);
    for (const std::string& line : texts) {
        if (whole ? line == text : line.starts_with(text)) {
            return testing::AssertionSuccess() << "it was logged";
        }
    }
    return testing::AssertionFailure()
           << "level " << level << " has " << testing::PrintToString(texts);
}

}  // namespace

DeviceXml::DeviceXml(const std::string& type)
    : device_(element("device_type", type) + element("device_connect_type", "I2C")) {}

DeviceXml& DeviceXml::bus(int number) {
    device_ += element("i2c_bus_num", number);
    return *this;
}

DeviceXml& DeviceXml::via(int multiplexer, int port) {
    // Hops count from 1, and the first names its port differently: via(0xE0, 4) gives
    // i2c_switch1_slave and i2c_switch1_port_val, a second call i2c_switch2_slave and
    // i2c_switch2_reg.
    const std::string prefix = "i2c_switch" + std::to_string(++hops_);
    device_ += element(prefix + "_slave", multiplexer);
    device_ += element(prefix + (hops_ == 1 ? "_port_val" : "_reg"), port);
    return *this;
}

DeviceXml& DeviceXml::level(int count) {
    level_ = count;
    return *this;
}

DeviceXml& DeviceXml::slave(int address) {
    device_ += element("i2c_device_slave" + std::to_string(++slaves_), address);
    return *this;
}

DeviceXml& DeviceXml::sensor(const std::string& dataType) {
    sensors_.push_back(element("sensor_data_type", dataType));
    return *this;
}

DeviceXml& DeviceXml::name(const std::string& internalName) {
    return with("sensor_internal_name", internalName);
}

DeviceXml& DeviceXml::number(int sensorNumber) { return with("sensor_num", sensorNumber); }
DeviceXml& DeviceXml::reg(int registerNumber) { return with("i2c_device_reg", registerNumber); }

// The newest sensor gets the element, or the device while there is none; bus(), via() and slave()
// add to the device at any time.
DeviceXml& DeviceXml::with(const std::string& name, const std::string& text) {
    (sensors_.empty() ? device_ : sensors_.back()) += element(name, text);
    return *this;
}

DeviceXml& DeviceXml::with(const std::string& name, int value) {
    return with(name, std::to_string(value));
}

std::string DeviceXml::xml() const {
    std::string sensors;
    for (const std::string& one : sensors_) sensors += element("sensor", one);
    const std::string levels = element("i2c_switch_level", level_.value_or(hops_));
    return element("group", element("device", device_ + levels) + element("sensors", sensors));
}

// XOR leaves the differing bits and both masks filter them: valid(0x0119) equals validByte(0x19),
// since the difference 0x0100 lies outside 0x00FF.
bool operator==(const Reading& a, const Reading& b) {
    return a.result == b.result && a.status == b.status &&
           ((a.value ^ b.value) & a.careMask & b.careMask) == 0;
}

std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    out << "result " << reading.result << ", status " << reading.status;
    if (reading.careMask == 0) return out;
    return out << ", value " << reading.value << " (0x" << std::hex << reading.value << std::dec
               << ")";
}

Request::Request(uint32_t tableIndex) {
    info.M_LSB = 1;
    // These pointers lead into this same object, so a Request must stay at its address.
    hal.pword = readBuffer.data();
    hal.pucWriteBuf = writeBuffer.data();
    hal.pstSensorInfo = &info;
    hal.uiTblIndex = tableIndex;
}

Reading Request::outcome(int result) const {
    EXPECT_TRUE(hal.pword == readBuffer.data()) << "pword was not put back";
    EXPECT_TRUE(hal.pucWriteBuf == writeBuffer.data()) << "pucWriteBuf was not put back";
    // Low byte first: 0x19 then 0x80 gives 0x8019, and a buffer nobody wrote gives 0xA5A5.
    return {result, hal.status_code, static_cast<uint16_t>(readBuffer[0] | readBuffer[1] << 8)};
}

// Without an id, the board keeps the one already in standin::identity.
Board::Board(const DeviceXml& only) : Board(standin::identity.boardId, only) {}
Board::Board(const std::vector<DeviceXml>& devices) : Board(standin::identity.boardId, devices) {}
Board::Board(BoardId id, const DeviceXml& only) : Board(id, std::vector{only}) {}

// The file, the board id and the folder must be in place before SIVO_Init, and the requests come
// after it, since their number depends on what it loaded. A failed start is reported, but the
// constructor goes on.
Board::Board(BoardId id, const std::vector<DeviceXml>& devices) {
    std::string groups;
    for (const DeviceXml& one : devices) groups += one.xml();
    folder_.write("sensor_cfg.xml", element("board", groups));
    standin::identity.boardId = id;
    standin::identity.customerFolder = folder_.path();
    EXPECT_EQ(SIVO_Init(0), 0);

    // Sensors take the first indexes and devices follow, as deviceRequest() expects: with two
    // sensors, device 1 has request 3. The deque does not move its elements as it grows.
    for (int i = 0; i < SIVO_GetTotalSensors() + SIVO_GetTotalDevices(); ++i)
        requests_.emplace_back(i);
    for (int i = 0; i < SIVO_GetTotalSensors(); ++i) {
        info(i).SensorNum = static_cast<uint8_t>(sensor(i).stCommonCfg.usSensorNum);
        std::strcpy(info(i).SensorName, sensor(i).stCommonCfg.szSensorInternalName);
    }
}

Board::~Board() {
    SIVO_Exit();
    standin::reset();
    takePauses();
}

SensorCfg& Board::sensor(int index) {
    return *static_cast<SensorCfg*>(SIVO_GetSensorsTblEntry(index)->pvCfg);
}

DevCfg& Board::deviceRecord(int index) {
    return *static_cast<DevCfg*>(SIVO_GetDevicesTblEntry(index)->pvCfg);
}

Request& Board::deviceRequest(int device) { return requests_.at(SIVO_GetTotalSensors() + device); }

standin::Address Board::address(int device) {
    const I2cCfg& way = route(device);
    standin::Address address{way.ucBusNum, way.ucDeviceSlave[0]};
    // The second bound stops at I2cMaxSwitchLevel hops when a route claims more levels.
    for (int hop = 0; hop < way.ucSwitchLevel && hop < I2cMaxSwitchLevel; ++hop) {
        address.path.push_back({way.ucSwitchSlave[hop], way.PortVal[hop]});
    }
    return address;
}

Reading Board::read(int sensor, uint32_t status) {
    return runWithStatus(request(sensor), SIVO_GetSensorsTblEntry(sensor)->pfRead, status);
}

Reading Board::initSensor(int sensor, uint32_t status) {
    return runWithStatus(request(sensor), SIVO_GetSensorsTblEntry(sensor)->pfInit, status);
}

Reading Board::initDevice(int device, uint32_t status) {
    return runWithStatus(deviceRequest(device), SIVO_GetDevicesTblEntry(device)->pfInit, status);
}

testing::AssertionResult logged(int level, const std::string& text) {
    return findLogged(level, text, true);
}

testing::AssertionResult loggedPrefix(int level, const std::string& prefix) {
    return findLogged(level, prefix, false);
}

}  // namespace testing_support

// Unary plus widens byte-sized fields, which would otherwise print as characters. The bus is
// decimal and the rest hex, as in bus 1 > 0xe0:4 > 0x90, and std::dec sets the stream back.
std::ostream& standin::operator<<(std::ostream& out, const Address& address) {
    out << "bus " << +address.bus << std::hex;
    for (const Hop& hop : address.path) out << " > 0x" << +hop.multiplexer << ":" << +hop.port;
    return out << " > 0x" << +address.slave << std::dec;
}
