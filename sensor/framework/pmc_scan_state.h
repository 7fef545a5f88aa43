#pragma once

#include <stdint.h>

// What is known of the way to a PMC storage controller. The caller keeps one for each sensor and
// passes it to every call. The private area of a PMC_RAID sensor is one, ready for use; a caller
// that brings its own zeroes it once and sets ucNode.
typedef struct PmcScanState {
    uint8_t ucHddMaxNum;  // "hdd_max_num"; the library does not use it
    uint8_t ucFound;      // 1 once a route has answered; the library never clears it
    uint8_t ucNode;       // 1 to 4; for the controller on riser 0, the first multiplexer's port
    uint8_t ucScanCnt;    // attempts since the last success
    uint8_t ucPortVal1;   // the two ports of the route that answered
    uint8_t ucPortVal2;
    uint8_t ucSharedN2;       // 1 when node 2 found the controller in a shared scan
    uint8_t ucSharedN4;       // the same for node 4
    uint8_t ucSharedScanCnt;  // shared scans since the last success
} PmcScanState;
