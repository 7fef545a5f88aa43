#include "standin/i2c_bus.hpp"

#include <algorithm>
#include <optional>

#include "standin/mutex.hpp"
#include "standin/reset.hpp"

pthread_mutex_t g_ORLOAdapterI2CMutex;

namespace standin {
namespace {

const OnReset onReset([] {
    bus().reset();
    resetMutex(g_ORLOAdapterI2CMutex);
});

// The caller's buffer changes only when the whole read succeeds.
bool readInto(Device& device, std::span<uint8_t> answer) {
    Bytes bytes(answer.size());
    if (!device.read(bytes)) return false;
    std::ranges::copy(bytes, answer.begin());
    return true;
}

bool exchange(Device& device, const Transfer& transfer, std::span<uint8_t> answer) {
    switch (transfer.operation) {
        case I2cOpWrite: return device.write(transfer.written);
        case I2cOpRead: return readInto(device, answer);
        case I2cOpWriteRead: return device.write(transfer.written) && readInto(device, answer);
        case I2cOpProbe: return true;
        default: return false;
    }
}

}  // namespace

Address addressOf(const I2cMsgHdr& header) {
    Address address{header.ucBusNum, header.ucSlaveAddr};
    for (int hop = 0; hop < header.ucSwitchLevel && hop < I2cMaxSwitchLevel; ++hop) {
        address.path.push_back({header.ucSwitchSlave[hop], header.PortVal[hop]});
    }
    return address;
}

RegisterMap& RegisterMap::set(uint8_t reg, Bytes value) {
    return setSeries(reg, {std::move(value)});
}

RegisterMap& RegisterMap::setSeries(uint8_t reg, std::deque<Bytes> values) {
    registers_[reg] = std::move(values);
    return *this;
}

RegisterMap& RegisterMap::refuse(uint8_t reg) {
    refused_.insert(reg);
    return *this;
}

Bytes RegisterMap::get(uint8_t reg) const {
    const auto found = registers_.find(reg);
    return found == registers_.end() || found->second.empty() ? Bytes{} : found->second.front();
}

bool RegisterMap::write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return true;
    if (refused_.contains(bytes[0])) return false;
    selected_ = bytes[0];
    if (bytes.size() > 1) set(selected_, Bytes(bytes.begin() + 1, bytes.end()));
    return true;
}

bool RegisterMap::read(std::span<uint8_t> bytes) {
    const Bytes value = get(selected_);
    std::copy_n(value.begin(), std::min(value.size(), bytes.size()), bytes.begin());
    if (auto& series = registers_[selected_]; series.size() > 1) series.pop_front();
    return true;
}

void I2cBus::attach(const Address& address, std::shared_ptr<Device> device) {
    const std::scoped_lock lock(mutex_);
    devices_[address] = std::move(device);
}

void I2cBus::remove(const Address& address) {
    const std::scoped_lock lock(mutex_);
    devices_.erase(address);
}

Device* I2cBus::find(const Address& address) const {
    const std::scoped_lock lock(mutex_);
    const auto found = devices_.find(address);
    return found == devices_.end() ? everywhere_.get() : found->second.get();
}

void I2cBus::answerEverywhere(std::shared_ptr<Device> device) {
    const std::scoped_lock lock(mutex_);
    everywhere_ = std::move(device);
}

void I2cBus::failWhen(std::function<bool(const Transfer&)> chosen, int result) {
    const std::scoped_lock lock(mutex_);
    faults_.push_back({std::move(chosen), result});
}

void I2cBus::failTransfer(size_t countedFromNow, int result) {
    failWhen([countedFromNow,
              seen = size_t{0}](const Transfer&) mutable { return seen++ == countedFromNow; },
             result);
}

void I2cBus::failAll() {
    failWhen([](const Transfer&) { return true; });
}

void I2cBus::stopFailing() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
}

std::vector<Transfer> I2cBus::transfers() const {
    const std::scoped_lock lock(mutex_);
    return transfers_;
}

std::vector<Bytes> I2cBus::writes() const {
    std::vector<Bytes> writes;
    for (const Transfer& transfer : transfers()) {
        if (transfer.operation == I2cOpWrite) writes.push_back(transfer.written);
    }
    return writes;
}

void I2cBus::clearTransfers() {
    const std::scoped_lock lock(mutex_);
    transfers_.clear();
}

Path I2cBus::openPath(uint8_t bus) const {
    const std::scoped_lock lock(mutex_);
    const auto found = openPaths_.find(bus);
    return found == openPaths_.end() ? Path{} : found->second;
}

int I2cBus::handle(const I2cMsgHdr& header, int operation, std::span<const uint8_t> written,
                   std::span<uint8_t> answer) {
    const std::scoped_lock lock(mutex_);
    Transfer transfer{.header = header,
                      .address = addressOf(header),
                      .operation = operation,
                      .written = Bytes(written.begin(), written.end()),
                      .readLength = static_cast<uint32_t>(answer.size()),
                      .succeeded = false};
    const int result = run(transfer, answer, transfer.succeeded);
    transfers_.push_back(std::move(transfer));
    return result;
}

int I2cBus::run(const Transfer& transfer, std::span<uint8_t> answer, bool& succeeded) {
    // Every fault sees every transfer, since some count them.
    std::optional<int> injected;
    for (const Fault& fault : faults_) {
        if (fault.chosen(transfer)) injected = fault.result;
    }
    if (injected) return *injected;
    if (transfer.header.ucSwitchLevel > I2cMaxSwitchLevel) return -1;

    openPaths_[transfer.address.bus] = transfer.address.path;
    Device* device = find(transfer.address);
    succeeded =
        transfer.operation == I2cOpOpenPath || (device && exchange(*device, transfer, answer));
    if (!succeeded) return -1;
    return transfer.operation == I2cOpRead ? static_cast<int>(answer.size()) : 0;
}

void I2cBus::reset() {
    const std::scoped_lock lock(mutex_);
    devices_.clear();
    everywhere_.reset();
    faults_.clear();
    transfers_.clear();
    openPaths_.clear();
}

I2cBus& bus() {
    // Never destroyed: the library's detached thread may use it while the process exits.
    static I2cBus& theBus = *new I2cBus;
    return theBus;
}

}  // namespace standin

int I2C_MsgHndlr(const I2cMsgHdr* header, const uint8_t* writeBuffer, uint32_t writeLength,
                 uint8_t* readBuffer, uint32_t readLength, int operation, int /*flags*/,
                 const char* /*source*/, int /*line*/) {
    return standin::bus().handle(*header, operation, {writeBuffer, writeLength},
                                 {readBuffer, readLength});
}
