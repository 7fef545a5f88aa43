#include "sensor/platform/nvme_bus.h"

#include <unistd.h>

#include "platform/board_ids.hpp"
#include "sensor/framework/hops.hpp"
#include "sensor/framework/numbers.hpp"
#include "sensor/platform/nvme_drive.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kQuornListedBus = 6;
constexpr uint8_t kQuornWiredBus = 5;
constexpr useconds_t kNewDriveMicroseconds = 100'000;

// Whether a drive answered at each position when it was last visited. All buses share the set.
uint8_t g_aucNvmeFirstAccess[nvme::kEightPortsAtE2.count];

nvme::DrivePorts portsOfKind(uint8_t kind) {
    switch (kind) {
        case NvmeKindEightPortCard: return nvme::kEightPortsAtE2;
        case NvmeKindRiser5:
        case NvmeKindRiser11: return nvme::kFourPortsAtE4;
        default: return nvme::kFourPortsAtE8;
    }
}

bool findDrive(I2cMsgHdr& header, int position) {
    const bool answers = nvme::driveAnswers(header);
    if (answers && !g_aucNvmeFirstAccess[position]) usleep(kNewDriveMicroseconds);
    g_aucNvmeFirstAccess[position] = answers;
    return answers;
}

}  // namespace

int NVMeTempReadOneBus(uint8_t ucBusNum, uint8_t ucMuxPort, uint8_t ucMuxAddr, uint8_t ucKind,
                       uint16_t* pusTemp) {
    *pusTemp = 0;
    const BoardId id = board::current();
    I2cMsgHdr header{};
    const bool rewired = ucBusNum == kQuornListedBus && board::isOneOf(id, board::kQuornFamily);
    header.ucBusNum = rewired ? kQuornWiredBus : ucBusNum;
    if (ucMuxPort != 0) appendHop(header, {ucMuxAddr, ucMuxPort});

    // On a Pinto board the entry's own port leads to one drive, with no multiplexer behind it.
    const bool fansOut = !board::isOneOf(id, board::kPintoFamily);
    const nvme::DrivePorts ports = portsOfKind(ucKind);
    if (fansOut) appendHop(header, {ports.multiplexer, 0});
    const int positions = fansOut ? ports.count : 1;

    bool anyDrive = false;
    nvme::Hottest hottest;
    for (int position = 0; position < positions; ++position) {
        if (fansOut) header.PortVal[header.ucSwitchLevel - 1] = lowByte(position + 1);
        if (!nvme::openRoute(header)) return NvmeBusFailed;
        if (!findDrive(header, position)) continue;

        anyDrive = true;
        const nvme::Degrees reading = nvme::readProbedDrive(header);
        if (!reading) nvme::logUnreadable(header.ucBusNum, false);
        hottest.add(reading);
    }

    *pusTemp = lowWord(hottest.degrees());
    if (!anyDrive) return NvmeBusEmpty;
    return hottest.found() ? NvmeBusRead : NvmeBusFailed;
}
