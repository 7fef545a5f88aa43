/*
 * Answers the firmware's NCSI commands from the response tables in ncsi. ncsi_write_read picks an
 * adapter by interface name and MCTPSendNcsi by endpoint id, and both leave the lookup of the OEM
 * payload to respond. On the MCTP route, FindDeviceInMCTPList gives the endpoint id, and
 * PackNCSIOEMCommand puts a header before the payload, which MCTPSendNcsi takes off again.
 */
#include "standin/ncsi.hpp"

#include <algorithm>
#include <cstring>

#include "sensor/framework/sivo.h"
#include "standin/answer.hpp"
#include "standin/mutex.hpp"
#include "standin/reset.hpp"

pthread_mutex_t g_SetNcsiMutexLock;

namespace standin {

Ncsi ncsi;

Bytes ncsiResponse(size_t offset, uint8_t value) {
    // ncsiResponse(3, 7) gives the bytes 0, 0, 0, 7.
    Bytes response(offset);
    response.push_back(value);
    return response;
}

namespace {

// Of a control packet.
constexpr size_t kHeaderSize = 16;
// Counted in the packed length, but PackNCSIOEMCommand does not write these bytes.
constexpr size_t kChecksumSize = 4;
constexpr size_t kRevision = 1;
constexpr size_t kType = 4;
constexpr size_t kChannel = 5;
constexpr size_t kPayloadLength = 7;  // its low byte

const OnReset onReset([] {
    ncsi = {};
    resetMutex(g_SetNcsiMutexLock);
});

// The length of the response, or -1 when there is none.
int respond(const NcsiAdapter& adapter, const Bytes& payload, uint8_t* buffer, size_t size) {
    Bytes response;
    if (answer(adapter, payload, &response) != 0 || response.size() > size) return -1;
    std::ranges::copy(response, buffer);
    return static_cast<int>(response.size());
}

}  // namespace
}  // namespace standin

using namespace standin;

int ncsi_write_read(Hal* request) {
    if (request->ucPktType != NcsiOemCommand) return -1;
    const Bytes payload(request->pucWriteBuf, request->pucWriteBuf + request->uiWriteLen);
    // An unknown name adds an empty adapter here, so the command then finds no response and fails.
    const NcsiAdapter& adapter = ncsi.interfaces[request->pcIfName];
    if (respond(adapter, payload, request->pword, NcsiResponseSize) < 0) return -1;
    request->status_code = ncsi.responseStatus;
    return 0;
}

int PackNCSIOEMCommand(uint8_t packetType, uint8_t channel, uint32_t /*option1*/,
                       uint32_t /*option2*/, uint8_t* buffer, uint32_t* length) {
    // The payload starts at the front of the buffer and has to move up before the header is
    // cleared, or it would be wiped. The buffer needs room for 20 bytes more than the payload: a
    // length of 8 becomes 28.
    std::memmove(buffer + kHeaderSize, buffer, *length);
    std::memset(buffer, 0, kHeaderSize);
    buffer[kRevision] = 1;
    buffer[kType] = packetType;
    buffer[kChannel] = channel;
    buffer[kPayloadLength] = static_cast<uint8_t>(*length);
    *length += kHeaderSize + kChecksumSize;
    return 0;
}

int FindDeviceInMCTPList(uint8_t physicalAddress, uint8_t* endpoint) {
    return answer(ncsi.endpoints, physicalAddress, endpoint);
}

int MCTPSendNcsi(uint8_t endpoint, const uint8_t* request, uint32_t requestLength,
                 uint32_t /*timeout*/, uint8_t* response, uint32_t* responseLength) {
    // Recorded before the checks, so that rejected packets show up too.
    ncsi.packets.emplace_back(request, request + requestLength);
    // Runs before the lookup, so what it changes in ncsi already counts for this packet.
    if (ncsi.whileSending) ncsi.whileSending();
    // The size is tested first, since a shorter packet has no type or length byte to read.
    if (requestLength < kHeaderSize || request[kType] != NcsiOemCommand ||
        requestLength < kHeaderSize + request[kPayloadLength]) {
        return -1;
    }
    const Bytes payload(request + kHeaderSize, request + kHeaderSize + request[kPayloadLength]);
    const int length = respond(ncsi.adapters[endpoint], payload, response, MctpBufferSize);
    if (length < 0) return -1;
    *responseLength = length;
    return 0;
}
