#include "sensor/platform/nvme_yarra.h"

#include "platform/nvme.h"
#include "sensor/framework/fitted_cards.hpp"
#include "sensor/framework/i2c.hpp"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/private_areas.hpp"
#include "sensor/framework/records.hpp"
#include "sensor/framework/request.hpp"
#include "sensor/platform/nvme_drive.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kEightPortRiser = 0xD0;
constexpr uint8_t kFourPortRiser = 0xD1;
constexpr uint8_t kSecondGroupBackplane = 0xD8;

constexpr uint8_t kFirstGroup = 0;  // values of "location"
constexpr uint8_t kSecondGroup = 1;

constexpr size_t kDaughterBoardRoute = 2;
constexpr nvme::DrivePorts kDaughterBoardPorts{0xE4, 8};

struct NvmeControllerEntry {
    uint8_t ucNvmeRiserType;
    I2cMsgHdr stRoute;
};

constexpr uint8_t kMapCapacity = 255;  // all that the count can number
NvmeControllerEntry* pstPCIEControllerMap;
uint8_t g_ucNvmeControllerNum;

// Each of the two sensors' initialisations has entered every riser.
int controllerPositions() { return g_ucNvmeControllerNum / 2; }

bool isFitted(const BoardCard& card, uint8_t type) {
    return card.ucPresent == 1 && card.ucType == type;
}

// Gathers the readings of one sensor read. A multiplexer that fails leaves its status in the
// request.
class Walk {
public:
    explicit Walk(Hal& request) : request_(request) {}

    const nvme::Hottest& hottest() const { return hottest_; }

    void firstGroup(bool daughterBoard) {
        const int positions = std::min(controllerPositions(), daughterBoard ? 2 : 1);
        for (int position = 0; position < positions; ++position) {
            const NvmeControllerEntry& riser = pstPCIEControllerMap[position];
            route(riser.stRoute, riser.ucNvmeRiserType == kEightPortRiser ? nvme::kEightPortsAtE2
                                                                          : nvme::kFourPortsAtE4);
        }
    }

    void laterRisers() {
        for (int position = 1; position < controllerPositions(); ++position) {
            const NvmeControllerEntry& riser = pstPCIEControllerMap[position];
            if (riser.ucNvmeRiserType == kFourPortRiser) route(riser.stRoute, nvme::kFourPortsAtE4);
        }
    }

    // Once for each controller position, so not at all without an NVMe riser.
    void daughterBoard() {
        for (int position = 0; position < controllerPositions(); ++position) {
            route(g_astYarra_NVME_I2C_Device_Cfg[kDaughterBoardRoute], kDaughterBoardPorts);
        }
    }

private:
    void route(const I2cMsgHdr& riser, nvme::DrivePorts ports) {
        I2cMsgHdr header{riser.ucBusNum, 0, 1, {riser.ucSwitchSlave[0]}, {riser.PortVal[0]}, {}};
        if (!open(header)) return;

        header.ucSwitchLevel = 2;
        header.ucSwitchSlave[1] = ports.multiplexer;
        for (uint8_t port = 1; port <= ports.count; ++port) {
            header.PortVal[1] = port;
            if (!open(header)) continue;
            const nvme::Degrees managed = nvme::readManagement(header.ucBusNum);
            hottest_.add(managed ? managed : nvme::readSensorCorrected(header));
        }
    }

    bool open(const I2cMsgHdr& header) {
        if (i2c::openPath(header) >= 0) return true;
        request_.status_code = HalStatusReadFail;
        return false;
    }

    Hal& request_;
    nvme::Hottest hottest_;
};

}  // namespace

void NVMeControllerInit() {
    const auto risers = askCardList(New_GetRiserCardInfo);
    if (!risers) {
        SIVO_LOG(DiagCritical, "Get PCIE map is failed .\n");
        return;
    }
    if (!pstPCIEControllerMap && !allocate(pstPCIEControllerMap, kMapCapacity)) {
        SIVO_LOG(DiagCritical, "pstPCIEControllerMap calloc failed\n");
        return;
    }
    for (size_t index = 0; index < risers->size() && g_ucNvmeControllerNum < kMapCapacity;
         ++index) {
        const BoardCard& riser = (*risers)[index];
        if (isFitted(riser, kEightPortRiser) || isFitted(riser, kFourPortRiser)) {
            pstPCIEControllerMap[g_ucNvmeControllerNum++] = {riser.ucType,
                                                             g_astYarra_NVME_I2C_Device_Cfg[index]};
        }
    }
    SIVO_LOG(DiagInfo, "NVMe Controller Cout :%d \n", g_ucNvmeControllerNum);
}

int NVMeTempInit_Yarra(Hal* /*pstHal*/) {
    NVMeControllerInit();
    return 0;
}

int NVMeTempRead_Yarra(Hal* pstHal) {
    const bool daughterBoard = TARN_GetDBPresent() == 1;
    if (!hasRequest(pstHal)) return -1;
    const auto backplanes = askCardList(New_GetBPCardInfo);
    if (!backplanes) {
        SIVO_LOG(DiagCritical, "Get BP Card Info is failed .\n");
        return -1;
    }
    const bool secondGroupFitted = anyOf(
        *backplanes, [](const BoardCard& card) { return isFitted(card, kSecondGroupBackplane); });
    const SensorCfg* sensor = sensorAt(*pstHal);
    if (!sensor) return -1;

    const uint8_t location = privateArea<NvmeYarraSensor>(*sensor).ucLocation;
    Walk walk(*pstHal);
    if (location == kFirstGroup) {
        walk.firstGroup(daughterBoard);
    } else if (location == kSecondGroup && secondGroupFitted) {
        if (daughterBoard) {
            walk.daughterBoard();
        } else {
            walk.laterRisers();
        }
    }

    if (walk.hottest().found()) pstHal->status_code = HalStatusValid;
    pstHal->pword[0] = walk.hottest().reported();
    return 0;
}
