// What the IPMI service does with the library, through the public headers alone.
#pragma once

#include <string>

namespace example {

// Loads every record kind from a scratch copy of the folder, changes one setting, saves, loads
// again and prints what came back. False if a setting did not last.
bool showRecords(const std::string& settingsFolder);

}  // namespace example
