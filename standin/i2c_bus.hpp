// Simulated I2C buses behind I2C_MsgHndlr.
#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "platform/i2c.h"

namespace standin {

using Bytes = std::vector<uint8_t>;

struct Hop {
    uint8_t multiplexer;
    uint8_t port;
    auto operator<=>(const Hop&) const = default;  // NOLINT(modernize-use-nullptr)
};
using Path = std::vector<Hop>;

// Where a chip sits: {2, 0x90}, or {2, 0x90, {{0xE0, 4}}} behind a multiplexer.
struct Address {
    uint8_t bus;
    uint8_t slave;
    Path path = {};
    auto operator<=>(const Address&) const = default;  // NOLINT(modernize-use-nullptr)
};

Address addressOf(const I2cMsgHdr& header);

// A simulated chip. A write-read is a write followed by a read. False means no acknowledge.
class Device {
public:
    virtual ~Device() = default;
    virtual bool write(std::span<const uint8_t> bytes) = 0;
    virtual bool read(std::span<uint8_t> bytes) = 0;  // arrives zeroed
};

// A chip whose first written byte selects a register and whose further bytes are stored there.
// A register that was never set reads as zeros.
class RegisterMap : public Device {
public:
    RegisterMap& set(uint8_t reg, Bytes value);
    // Values for the next reads, one each; the last one stays.
    RegisterMap& setSeries(uint8_t reg, std::deque<Bytes> values);
    // From now on, a transfer that names this register fails.
    RegisterMap& refuse(uint8_t reg);
    Bytes get(uint8_t reg) const;

    bool write(std::span<const uint8_t> bytes) override;
    bool read(std::span<uint8_t> bytes) override;

private:
    std::map<uint8_t, std::deque<Bytes>> registers_;
    std::set<uint8_t> refused_;
    uint8_t selected_ = 0;
};

struct Transfer {
    I2cMsgHdr header;
    Address address;
    int operation;
    Bytes written;
    uint32_t readLength;
    bool succeeded;
};

// All buses of the board. A chip answers only at exactly its address; multiplexers are implied by
// the paths and need no device. Its members may be called from several threads.
class I2cBus {
public:
    // Fits a chip, in place of any that was there.
    template <typename Model = RegisterMap, typename... Arguments>
    Model& add(const Address& address, Arguments&&... arguments) {
        auto device = std::make_shared<Model>(std::forward<Arguments>(arguments)...);
        attach(address, device);
        return *device;
    }
    void attach(const Address& address, std::shared_ptr<Device> device);
    void remove(const Address& address);
    Device* find(const Address& address) const;
    // A chip that answers wherever no other does.
    void answerEverywhere(std::shared_ptr<Device> device);

    // Makes transfers fail with this handler result, before they reach a chip.
    void failWhen(std::function<bool(const Transfer&)> chosen, int result = -1);
    void failTransfer(size_t countedFromNow, int result = -1);  // 0 is the next one
    void failAll();
    void stopFailing();

    std::vector<Transfer> transfers() const;
    std::vector<Bytes> writes() const;  // the bytes of each plain write
    void clearTransfers();

    // The path that the last transfer on this bus left open.
    Path openPath(uint8_t bus) const;

    int handle(const I2cMsgHdr& header, int operation, std::span<const uint8_t> written,
               std::span<uint8_t> answer);
    void reset();

private:
    struct Fault {
        std::function<bool(const Transfer&)> chosen;
        int result;
    };

    int run(const Transfer& transfer, std::span<uint8_t> answer, bool& succeeded);

    mutable std::recursive_mutex mutex_;
    std::map<Address, std::shared_ptr<Device>> devices_;
    std::shared_ptr<Device> everywhere_;
    std::vector<Fault> faults_;
    std::vector<Transfer> transfers_;
    std::map<uint8_t, Path> openPaths_;
};

I2cBus& bus();

}  // namespace standin
