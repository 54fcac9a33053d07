// The device classes: the control unit a session talks to. Every layer that tells the classes
// apart (the bus layers' texts, the device modules, the service functions, the windows) names
// them by these constants.
#pragma once

#include <cstdint>

// TDeviceClass values.
enum TDeviceClass : uint8_t {
    dcNone = 0,
    dcKX3090 = 1,
    dcKX3024 = 2,
    dcKX3117 = 3,
    dcKX3141 = 4,
    dcKX3166 = 5,
    dcLoader = 6,
};
