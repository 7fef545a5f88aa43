/*
 * Answers questions about card types from sets, and route queries from a map, all empty after a
 * reset. The four sets are independent: a type can be supported without being known.
 */
#include "standin/vexa.hpp"

#include "standin/answer.hpp"
#include "standin/reset.hpp"

uint8_t g_ucUmboVexaType;

namespace standin {

Vexa vexa;

static const OnReset onReset([] {
    vexa = {};
    g_ucUmboVexaType = 0;
});

}  // namespace standin

using standin::vexa;

int TARN_IsValidUmboVexaType(uint8_t type) { return vexa.knownTypes.contains(type); }
int TARN_IsSupportUmboVexaCardBoard(uint8_t type) { return vexa.supportedTypes.contains(type); }
int TARN_IsSupportUmboVexaSfpSensor(uint8_t type) { return vexa.typesWithSfp.contains(type); }
int TARN_IsSupportUmboVexaNvmeSensor(uint8_t type) { return vexa.typesWithNvme.contains(type); }

// A mode other than 1 fails before routes is looked at.
int GetPcieCardI2CArgs(uint8_t sensorNumber, uint8_t mode, I2cMsgHdr* route) {
    return mode == 1 ? standin::answer(vexa.routes, sensorNumber, route) : -1;
}
