#include "sensor/framework/scaling.hpp"

#include <cmath>

#include "sensor/framework/request.hpp"

namespace sivo {

double dividedByExponent(double value, const SensorInfo& info) {
    return value / std::pow(10.0, resultExponent(info));
}

double dividedByFactors(double value, const SensorInfo& info) {
    return dividedByExponent(value / info.M_LSB, info);
}

bool isDivisor(uint32_t factor, const char* function, int line) {
    if (factor != 0) return true;
    DiagLogOut(DiagCritical, line, kSourceName, "%s: Using 0 as divisor!", function);
    return false;
}

bool hasFactorM(const Hal& request, const char* operation, const char* format, int line) {
    if (request.pstSensorInfo->M_LSB != 0) return true;
    DiagLogOut(DiagCritical, line, kSourceName, format, operation);
    return false;
}

int leaveScaledByte(Hal& request, double value) {
    return leaveByte(request, saturate<uint32_t>(dividedByFactors(value, *request.pstSensorInfo)));
}

}  // namespace sivo
