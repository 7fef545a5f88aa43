#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sensor_services.h"

namespace standin {

struct SensorServices {
    std::vector<std::pair<int, int>> locations;  // each sensor number and z reported
    bool refusesLocations = false;
    std::vector<std::array<uint32_t, 3>> presence;    // each group, member and state reported
    std::map<std::string, uint8_t> nvmeTemperatures;  // by internal name
};

extern SensorServices sensorServices;

}  // namespace standin
