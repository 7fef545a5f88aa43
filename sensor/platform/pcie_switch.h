// The temperature of the PCIe switches in a board's GPU complex.
#pragma once

#include "sensor/framework/sivo.h"

SIVO_BEGIN_DECLS

// Leaves whole degrees in byte 0 (signed on a 16-GPU board) and clears bytes 1 to 3. Never clears
// the status. On a board that has no such switches it gives 0 and leaves no reading.
int SIVO_SenSwitchRead(Hal* pstHal);

// Whole degrees, cut toward zero, for a 10-bit code of the 16-GPU board's switches.
int calSwitchtmp(uint16_t code);

// The command frames, in the order in which their bytes go onto the bus. A long frame carries four
// bytes of data; a short one is followed by a read of four.
enum { SwitchLongFrame = 8, SwitchShortFrame = 4, SwitchProbeCount = 6 };

// The 16-GPU board: each switch has six probes.
extern const uint8_t g_stEnableSwitch[SwitchProbeCount][SwitchLongFrame];
extern const uint8_t g_stDisableSwitch[SwitchProbeCount][SwitchLongFrame];
extern const uint8_t g_stData16GpuSwitch[SwitchShortFrame];  // asks for the first probe

// The other boards: the opening and its two checks, then the start, poll and result of a reading.
extern const uint8_t g_stData8GpuSwitch_write[SwitchLongFrame];
extern const uint8_t g_stData8GpuSwitch_write0x2cc[SwitchShortFrame];
extern const uint8_t g_stData8GpuSwitch_write0x00040010[SwitchShortFrame];  // Birch boards
extern const uint8_t g_stData8GpuSwitch_write0x00030010[SwitchShortFrame];  // Cedar boards
extern const uint8_t g_stData8GpuSwitch[4][SwitchLongFrame];
extern const uint8_t g_stData2_8GpuSwitch[2][SwitchLongFrame];
extern const uint8_t g_stData3_8GpuSwitch[SwitchShortFrame];

SIVO_END_DECLS
