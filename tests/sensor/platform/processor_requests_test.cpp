/*
 * Checks that the processor and GPU readers refuse a missing request or an index outside the
 * sensor table, with -1 and an exact message. One helper runs an operation and joins the level,
 * source and text of its first log line, and the test compares that string by groups of operations
 * that share the same wording.
 */
#include "sensor/platform/amd_power.h"
#include "sensor/platform/amd_temperature.h"
#include "sensor/platform/gpu_readings.h"
#include "sensor/platform/node_manager.h"
#include "sensor/platform/peci_cpu.h"
#include "sensor/platform/peci_dimm.h"
#include "tests/support/board.hpp"

namespace {

using namespace testing_support;

// The level, source and text of the first message of an operation that must refuse its request.
std::string complaintOf(HalOperation operation, Hal* request) {
    standin::clearLog();
    EXPECT_EQ(operation(request), -1);
    const standin::LogLine line = standin::logLines().at(0);
    return std::to_string(line.level) + " " + line.source + " " + line.text;
}

TEST(ProcessorReaders, RefuseAMissingRequestAndABadIndexInTheirOwnWords) {
    Board board(boards::k82050507, device("NONE").sensor());
    // The board has a single sensor, at index 0, so index 1 is the first one out of range.
    Request beyond(1);
    const std::string noRequest = "pstSensorProperty or pstHal is NULL\n";
    const std::string badIndex = "uiTblIndex is error :1\n";

    for (const HalOperation operation :
         {SIVO_SenPeciCPUTempRead, SIVO_SenNodeManagerInit, SIVO_SenPeciDimmTempRead,
          SIVO_SenAMDRead, MEMPowerRead_Zavok, SIVO_SingleGpuPowerRead, SIVO_GpuHBMTempRead,
          SIVO_SenDeltaReadTemp}) {
        EXPECT_EQ(complaintOf(operation, nullptr), "2 ast2500evb.c " + noRequest);
        EXPECT_EQ(complaintOf(operation, &beyond.hal), "2 ast2500evb.c " + badIndex);
    }
    // These two name their source without ".c" and report the bad index at level 7 instead of 2.
    for (const HalOperation operation : {SIVO_SenPeciCPUMSRRead, SIVO_ReadPeciCPUPower}) {
        EXPECT_EQ(complaintOf(operation, nullptr), "2 ast2500evb " + noRequest);
        EXPECT_EQ(complaintOf(operation, &beyond.hal), "7 ast2500evb " + badIndex);
    }
    EXPECT_EQ(complaintOf(CPUPowerRead_Zavok, nullptr), "2 ast2500evb.c " + noRequest);

    const std::string named = "2 ast2500evb.c SIVO_SenReadPeciWhileMEError ";
    EXPECT_EQ(complaintOf(SIVO_SenReadPeciWhileMEError, nullptr), named + "pstHal is NULL\n");
    EXPECT_EQ(complaintOf(SIVO_SenReadPeciWhileMEError, &beyond.hal), named + badIndex);
}

}  // namespace
