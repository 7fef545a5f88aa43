/*
 * Reduces a whole card to one number by its smallest distance to a limit. The card's model is
 * learnt once and kept in g_ucUmboVexaType; the SFP modules are read next, and whether one gave a
 * temperature decides which limits apply to model 8. The card's own reading points are then
 * compared with these limits, in the same order, starting from the margin that the modules left.
 * The status of the request carries failures between the steps, and a valid result also clears the
 * alert counters and the fan flag.
 */
#include "sensor/platform/vexa_margin.h"

#include <algorithm>

#include "platform/fans.h"
#include "platform/vexa.h"
#include "sensor/drivers/vexa.h"
#include "sensor/framework/lookup.hpp"
#include "sensor/framework/scaling.hpp"
#include "sensor/platform/pcie_card.hpp"

using namespace sivo;

namespace {

constexpr uint8_t kFirstModel = 2;
constexpr uint8_t kSecondModel = 8;

}  // namespace

int32_t g_aiUmboVexaTempSpe[] = {95, 100, 85, 85};
int32_t g_aiUmboVexa2_0SfpTempMap[] = {93, 94, 82, 82};
int32_t g_aiUmboVexa2_0NoSfpTempMap[] = {93, 82, 82, 82};

UmboVexaTempMap g_astUmboVexaTempMap[] = {
    {kFirstModel, g_aiUmboVexaTempSpe, PcieTempRegMax},
    {kSecondModel, g_aiUmboVexa2_0NoSfpTempMap, PcieTempRegMax},
};

namespace {

constexpr uint8_t kRegModel = 0xAA;
constexpr uint8_t kModuleAbsent = 0xFE;
constexpr uint8_t kMaxDegrees = 0x7F;
constexpr int kSfpLimit = 75;

// A part exactly at its limit reads 90, and one 20 degrees below it reads 70, whatever the limit
// is.
constexpr int kReadingAtLimit = 90;
// Larger than the margins that the limits here can give, so the first real one replaces it.
constexpr int kNoMargin = 255;
// 90 - 127 = -37, which keeps the final reading at 127 or less.
constexpr int kLowestMargin = kReadingAtLimit - kMaxDegrees;
constexpr uint8_t kNothingRead = 0xFF;  // as a status

constexpr char kReader[] = "GetUmboVEXACardTemp";

// With a limit of 85, 60 degrees leave a margin of 25. At 127 degrees the margin would be -42 and
// is raised to -37.
int smallerMargin(int margin, int limit, uint8_t degrees) {
    return std::min(margin, std::max(limit - degrees, kLowestMargin));
}

// The register number is sent as the byte to write, while ucReg itself stays 0.
bool readRegister(const Card& card, uint8_t reg) {
    card.request().ucReg = 0;
    return card.readByte({reg});
}

bool learnModel(const Card& card) {
    // 0 stands for a model not yet known. It is replaced only by a valid answer, so after a
    // failure the next read asks again.
    if (g_ucUmboVexaType != 0) return true;
    const bool answered = readRegister(card, kRegModel);
    const uint8_t model = card.request().pword[0];
    if (!answered || TARN_IsValidUmboVexaType(model) != 1) {
        SIVO_LOG(DiagWarning, "In %s, invalid umbo VEXA type: 0x%x.", "GetUmboVEXACardType", model);
        return false;
    }
    g_ucUmboVexaType = model;
    return true;
}

// kNoMargin when no module gave a temperature. A nonsensical one sets the status to 1.
int sfpMargin(const Card& card) {
    constexpr char kStage[] = "GetUmboVexaSfpTemp";
    Hal& request = card.request();
    int margin = kNoMargin;
    if (TARN_IsSupportUmboVexaSfpSensor(g_ucUmboVexaType) != 1) return margin;

    for (int module = 0; module < std::ssize(g_aucSFPAddr); ++module) {
        readRegister(card, g_aucSFPAddr[module]);
        const uint8_t degrees = request.pword[0];
        // Must be tested before the range: 0xFE is above kMaxDegrees and would otherwise count as
        // a nonsensical temperature.
        if (degrees == 0 || degrees == kModuleAbsent) {
            SIVO_LOG(DiagInfo, "In %s, SFP%d not present.", kStage, module + 1);
        } else if (degrees > kMaxDegrees) {
            SIVO_LOG(DiagWarning, "In %s, ucTempOffset[0x%02x] pread_buf: %d", kStage,
                     g_aucSFPAddr[module], degrees);
            request.status_code = HalStatusReadFail;
            // Margins of earlier modules are dropped too. The caller tells this case from "no
            // module" by the status.
            return kNoMargin;
        } else if (request.status_code == HalStatusValid) {
            margin = smallerMargin(margin, kSfpLimit, degrees);
        }
    }
    return margin;
}

// NULL for a model without a row. For model 8 the row itself is switched to the limits that fit,
// so the result is good only until the next call.
const UmboVexaTempMap* limitsOfModel(bool hasSfp) {
    UmboVexaTempMap* row =
        findBy(g_astUmboVexaTempMap, &UmboVexaTempMap::uiModel, g_ucUmboVexaType);
    if (!row) {
        SIVO_LOG(DiagWarning, "In %s, failed to get umbo vexa spce temp, umbo vexa type: 0x%x.",
                 "GetUmboVexaSpecTemp", g_ucUmboVexaType);
    } else if (g_ucUmboVexaType == kSecondModel) {
        row->piLimits = hasSfp ? g_aiUmboVexa2_0SfpTempMap : g_aiUmboVexa2_0NoSfpTempMap;
        row->uiLimitCount = PcieTempRegMax;
    }
    return row;
}

void clearAlerts() {
    g_ucVexa2_0VEXA_CPUAlertTime = 0;
    g_ucVexa2_0VEXA_DIMMAlertTime = 0;
    g_ucVexa2_0VEXA_FPGAAlertTime = 0;
    g_ucVexa2_0VEXA_SFPAlertTime = 0;
    g_bFlagFan = 0;
}

// One sensor that answers makes the reading valid, and only a valid reading may call off the fan
// alarm that the card's own sensors raised.
int readSensors(const Card& card, const PcieCardInfo& info, const UmboVexaTempMap& limits,
                int margin) {
    Hal& request = card.request();
    const std::span<const PcieTempReg> points = readingPoints(info);
    uint8_t status = kNothingRead;
    // The row's count also bounds the index into piLimits, which runs in step with the reading
    // points.
    for (size_t i = 0; i < points.size() && i < lowByte(limits.uiLimitCount); ++i) {
        card.aimAt(points[i]);
        request.ucReg = 0;
        request.uiWriteLen = info.ucWriteLen;
        request.uiReadLen = 1;
        const bool answered = card.readAfresh();
        const uint8_t degrees = request.pword[0];
        // A pair that did not answer left an old byte, which neither stops the reading nor
        // takes part in it: its status only keeps the reading from being valid.
        if (answered && (degrees == 0 || degrees > kMaxDegrees)) {
            SIVO_LOG(DiagCritical, "In %s, ucTempOffset[0x%02x] pread_buf:%d", kReader,
                     points[i].ucTempOffset, degrees);
            return report(request, HalStatusReadFail);
        }
        // Valid is 0, the lowest status, so it wins over the failures of other points: 1, 0, 1
        // gives 0.
        status = std::min(status, lowByte(request.status_code));
        if (answered) margin = smallerMargin(margin, limits.piLimits[i], degrees);
    }
    if (status == HalStatusValid) clearAlerts();
    request.status_code = status;
    // With the limits 95, 100, 85, 85 and the degrees 60, 70, 65, 50, the margins are 35, 30, 20,
    // 35. The smallest, 20, gives 70.
    return leaveByte(request, kReadingAtLimit - margin);
}

int giveUp(Hal& request, const char* format, int line = __builtin_LINE()) {
    DiagLogOut(DiagWarning, line, kSourceName, format, kReader);
    return report(request, HalStatusReadFail);
}

}  // namespace

int GetUmboVEXACardTemp(Hal* pstHal, uint8_t ucSwitchLevel, const I2cCfg* pstI2cCfg,
                        const PcieCardInfo* pstPcieCardInfo) {
    if (!hasCardArguments(pstHal, pstI2cCfg, pstPcieCardInfo)) return -1;
    const Card card(*pstHal, *pstI2cCfg, ucSwitchLevel);
    // The model and the SFP modules are read at the slave of the first reading point; readSensors
    // aims anew for each point.
    pstHal->ucSlaveAddr = pstPcieCardInfo->astTempReg[0].ucTempSlave;

    if (!learnModel(card)) return giveUp(*pstHal, "In %s, failed to get umbo vexa card type.");
    if (TARN_IsSupportUmboVexaCardBoard(g_ucUmboVexaType) != 1) {
        return giveUp(*pstHal, "In %s, not support umbo vexa card.");
    }

    const int margin = sfpMargin(card);
    // A bad SFP temperature ends the read here, before readSensors replaces the status with its
    // own.
    if (pstHal->status_code == HalStatusReadFail) {
        return giveUp(*pstHal, "In %s, error status code.");
    }

    // A margin other than kNoMargin means that at least one module gave a temperature. For model 8
    // this raises the second limit from 82 to 94.
    const UmboVexaTempMap* limits = limitsOfModel(margin != kNoMargin);
    if (!limits) return giveUp(*pstHal, "In %s, failed to get umbo vexa temp specifications.");
    return readSensors(card, *pstPcieCardInfo, *limits, margin);
}
