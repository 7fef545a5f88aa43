#include "sensor/platform/ncsi.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/inventory.h"
#include "platform/ncsi.h"
#include "sensor/framework/guards.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"

using namespace sivo;

uint8_t g_ucIID = 0;

namespace {

// An OEM payload begins with its maker's IANA enterprise number, big-endian. The offsets are those
// of the answer in the response.
constexpr uint8_t kI350Payload[] = {0x00, 0x00, 0x01, 0x57, 0x4C, 0x02};
constexpr size_t kI350Offset = 11;

constexpr uint8_t kBroadcomPayload[] = {0x00, 0x00, 0x11, 0x3D, 0x00, 0x14, 0x00, 0x04,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
constexpr size_t kBroadcomOffset = 14;

using MellanoxPayload = std::array<uint8_t, 8>;
constexpr MellanoxPayload kCablePayload = {0x00, 0x00, 0x81, 0x19, 0x00, 0x00, 0x21, 0x00};
constexpr size_t kCableOffset = 28;
constexpr uint8_t kCableModulePresent = 2;

constexpr MellanoxPayload sensorPayload(uint8_t sensorId) {
    return {0x00, 0x00, 0x81, 0x19, 0x00, 0x13, 0x02, sensorId};
}
constexpr size_t kSensorOffset = 31;
constexpr uint8_t kFirstPortSensor = 0x80;
constexpr uint8_t kWholePackage = 0x1F;  // as a channel id

// clang-format off
constexpr std::array<uint8_t, 29> e810Packet(uint8_t instanceId) {
    return {0x00, 0x01, 0x00, instanceId,       // controller id, header revision, reserved
            NcsiOemCommand, 0x00, 0x00, 0x05,   // channel, payload length
            0, 0, 0, 0, 0, 0, 0, 0,             // reserved
            0x00, 0x00, 0x01, 0x57, 0x4B,       // payload
            0, 0, 0,                            // padding
            0, 0, 0, 0,                         // no checksum
            0x92};
}
// clang-format on
constexpr size_t kE810Offset = 27;

constexpr uint32_t kMctpTimeout = 2000;

// False, with nothing written, when no response came.
bool askOnInterface(std::span<const uint8_t> payload, size_t offset, uint8_t& reading,
                    uint32_t& status) {
    char interface[] = "eth0";
    uint8_t command[HalBufferSize] = {};
    uint8_t response[NcsiResponseSize] = {};
    std::ranges::copy(payload, command);

    Hal request{};
    request.pcIfName = interface;
    request.ucPktType = NcsiOemCommand;
    request.pucWriteBuf = command;
    request.uiWriteLen = static_cast<uint32_t>(payload.size());
    request.pword = response;
    if (ncsi_write_read(&request) != 0) return false;
    reading = response[offset];
    status = request.status_code;
    return true;
}

struct MctpRequest {
    explicit MctpRequest(std::span<const uint8_t> content)
        : length(static_cast<uint32_t>(content.size())) {
        std::ranges::copy(content, bytes);
    }

    uint8_t bytes[MctpBufferSize] = {};
    uint32_t length;
};

// The response's byte at the offset. Neither its length nor its response code is looked at.
std::optional<uint8_t> exchange(uint8_t endpoint, const MctpRequest& request, size_t offset,
                                int failureLevel) {
    uint8_t response[MctpBufferSize] = {};
    uint32_t length = 0;

    MutexLock lock = MutexLock::tryOnce(g_SetNcsiMutexLock);
    if (!lock.held()) {
        SIVO_LOG(DiagWarning, "Try lock MCTP failed! iRet = %d", lock.error());
        return std::nullopt;
    }
    const int result =
        MCTPSendNcsi(endpoint, request.bytes, request.length, kMctpTimeout, response, &length);
    if (lock.release() != 0) {
        SIVO_LOG(DiagCritical, "Error in releasing mutex in Thread ID %d\n", getpid());
    }

    if (result == 0) return response[offset];
    SIVO_LOG(failureLevel, "send mctp command failed in getting temp, iRet = %d", result);
    return std::nullopt;
}

std::optional<uint8_t> askMellanox(uint8_t endpoint, uint8_t channel,
                                   const MellanoxPayload& payload, size_t offset) {
    MctpRequest request(payload);
    PackNCSIOEMCommand(NcsiOemCommand, channel, 2, 0x3000, request.bytes, &request.length);
    return exchange(endpoint, request, offset, DiagWarning);
}

// Gives the database's result.
int fetchPhysicalAddress(uint8_t instance, uint8_t& address) {
    LmdbPcieIns card{};
    const int result = g_pstLmdb ? LMDB_PCIE_GetPcieIns(*g_pstLmdb, instance, &card) : -1;
    address = card.ucMctpPhysAddr;
    return result;
}

bool hasAdapterIn(uint8_t slot, const NetworkDbInfo& network) {
    return anyOf(std::span(network.astAdapters, network.ucAdapterCount),
                 [&](const NetworkAdapter& row) { return loadU16(row.aucSlotNum) == slot; });
}

std::optional<uint8_t> endpointOfAdapterIn(uint8_t slot) {
    static NetworkDbInfo network;  // too large for the stack
    std::memset(&network, 0, sizeof network);
    if (const int result = GetNetworkDbInfo(&network)) {
        // The two bytes are a full-width exclamation mark in GB2312.
        SIVO_LOG(DiagCritical, "Get network lmdb failed\xA3\xA1 iRet = %d ", result);
        return std::nullopt;
    }
    uint8_t address = 0;
    if (const int result = fetchPhysicalAddress(slot, address)) {
        SIVO_LOG(DiagCritical, "Failed to get PCIE info iRet = %d, slotnum = %d ", result, slot);
        return std::nullopt;
    }
    if (!hasAdapterIn(slot, network)) {
        SIVO_LOG(DiagCritical,
                 "cannot find the slotnum to the adapaternum, slotnum = %d adapternum = %d", slot,
                 network.ucAdapterCount);
        return std::nullopt;
    }
    uint8_t endpoint = 0;
    if (const int result = FindDeviceInMCTPList(address, &endpoint)) {
        SIVO_LOG(DiagCritical,
                 "Failed to get PCIE card EID or the card no support ncsi over mctp! iRet = %d ",
                 result);
        return std::nullopt;
    }
    return endpoint;
}

std::optional<uint8_t> endpointOfFirstCard() {
    uint8_t address = 0;
    if (const int result = fetchPhysicalAddress(0, address)) {
        SIVO_LOG(DiagCritical, "Failed to get PCIE info iRet = %d ", result);
        return std::nullopt;
    }
    uint8_t endpoint = 0;
    if (const int result = FindDeviceInMCTPList(address, &endpoint)) {
        SIVO_LOG(DiagCritical,
                 "Failed to get EID or no support ncsi over mctp! iRet = %d psyaddr = %d", result,
                 address);
        return std::nullopt;
    }
    return endpoint;
}

int failWith(int level, const char* message, int line = __builtin_LINE()) {
    DiagLogOut(level, line, kSourceName, "%s", message);
    return -1;
}

constexpr char kNoMctpTemperature[] = "Failed to get Temp by Mctp";

}  // namespace

int GetI350Temp(uint8_t* ucReading, uint32_t* ucStatus) {
    if (!ucReading) return failWith(DiagWarning, "ucReading  is null");
    if (!ucStatus) return failWith(DiagWarning, "ucStatus  is null");
    if (askOnInterface(kI350Payload, kI350Offset, *ucReading, *ucStatus)) return 0;
    return failWith(DiagWarning, "ncsi_write_read is fail");
}

int GetBroadcomTemp(uint8_t* ucReading, uint32_t* enStatus) {
    if (!isGiven(ucReading, "ucReading") || !isGiven(enStatus, "enStatus")) return -1;
    if (askOnInterface(kBroadcomPayload, kBroadcomOffset, *ucReading, *enStatus)) return 0;
    *enStatus = HalStatusReadFail;
    return failWith(DiagWarning, "ncsi_write_read is fail.");
}

int GetTempByNcisOverMctp(uint8_t ucEndpoint, uint8_t* pucReading) {
    if (g_ucIID == 0 || g_ucIID == UINT8_MAX) g_ucIID = 1;
    const MctpRequest request(e810Packet(g_ucIID++));
    const std::optional<uint8_t> degrees = exchange(ucEndpoint, request, kE810Offset, DiagCritical);
    if (!degrees) return -1;
    *pucReading = *degrees;
    return 0;
}

int GetE810Temp(uint8_t ucSlot, uint8_t* pucReading, uint32_t* penStatus) {
    if (!isGiven(pucReading, "pucReading") || !isGiven(penStatus, "penStatus")) return -1;
    const std::optional<uint8_t> endpoint = endpointOfAdapterIn(ucSlot);
    if (!endpoint) return -1;
    if (GetTempByNcisOverMctp(*endpoint, pucReading) != 0) {
        return failWith(DiagCritical, kNoMctpTemperature);
    }
    *penStatus = HalStatusValid;
    return 0;
}

int GetCableStateByNCSI(uint8_t ucEndpoint, uint8_t ucChannel) {
    const std::optional<uint8_t> state =
        askMellanox(ucEndpoint, ucChannel, kCablePayload, kCableOffset);
    if (!state) return -1;
    return *state == kCableModulePresent ? 0 : failWith(DiagWarning, "No Cable Module.");
}

int GetTempByNCSI_Mellanox(uint8_t ucEndpoint, uint8_t ucSensorId, uint8_t* pucReading,
                           uint32_t* penStatus) {
    const std::optional<uint8_t> degrees =
        askMellanox(ucEndpoint, kWholePackage, sensorPayload(ucSensorId), kSensorOffset);
    *penStatus = degrees ? HalStatusValid : HalStatusReadFail;
    if (!degrees) return -1;
    *pucReading = *degrees;
    return 0;
}

int SIVO_SenNCSIOverMCTPRead(Hal* pstHal) {
    if (!isGiven(pstHal, "pstHal") || !isGiven(g_pstSenCfgTbl, "g_pstSenCfgTbl")) return -1;
    const SensorCfg* sensor = sensorAt(*pstHal, kBadIndexNoLineEnd);
    if (!sensor) return -1;

    const uint8_t port = nameStartsWith(*sensor, "NIC_OPT2_Temp") ? 1 : 0;
    const std::optional<uint8_t> endpoint = endpointOfFirstCard();
    if (!endpoint) return -1;
    if (GetCableStateByNCSI(*endpoint, port) != 0) return failWith(DiagCritical, "No cable module");
    if (GetTempByNCSI_Mellanox(*endpoint, lowByte(kFirstPortSensor + port), pstHal->pword,
                               &pstHal->status_code) != 0) {
        return failWith(DiagCritical, kNoMctpTemperature);
    }
    return 0;
}
