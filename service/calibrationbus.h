// The helpers the calibration's request steps share on every bus (calibrationvoltage.cpp,
// calibrationwbus.cpp, calibrationsbus.cpp). Private to the calibration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "records.h"

namespace CalibrationBus {

inline TParamlist paramsOf(std::initializer_list<long double> values) {
    TParamlist p;
    size_t k = 1;
    for (long double v : values) p[k++].Value = v;
    return p;
}

inline uint8_t byteAt(const ByteString& d, size_t i) {
    return i < d.size() ? static_cast<uint8_t>(d[i]) : 0;
}

}  // namespace CalibrationBus
