// The IPMI service's general settings: a load and a save for each record kind.
//
// `path` names the kind's INI file, which must exist; it may be empty. A record is packed and
// little-endian, and a text that fills its field has no NUL. A load gives every absent key its
// default and cuts a value to its field's width. A save keeps the file's other keys.
//
// Each gives 0, or -1 if an argument is NULL or the file cannot be loaded or written. A failed
// load leaves the record untouched. Calls for one kind must not overlap.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The watchdog timer, laid out as the request of Set Watchdog Timer.
enum { WDTConfigSize = 6 };
int WDTConfig_LoadFile(const char* path, void* record);
int WDTConfig_SaveFile(const char* path, const void* record);

SIVO_END_DECLS
