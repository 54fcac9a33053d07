// The device classes: the control unit a session talks to. Every layer that tells the classes
// apart (the bus layers' texts, the device modules, the service functions, the windows) names
// them by these constants, and every table of per-class facts is keyed by them.
#pragma once

#include <cstddef>
#include <cstdint>

// A class is a type of its own, so a bare number cannot stand in for one: a number becomes a
// class only through DEVICE_ClassFromNumber, and a class a number only through
// DEVICE_ClassNumber.
enum class TDeviceClass : uint8_t {
    dcNone = 0,  // no session, or the automatic detection before it has found a unit
    dcKX3090 = 1,
    dcKX3024 = 2,
    dcKX3117 = 3,
    dcKX3141 = 4,
    dcKX3166 = 5,
    dcLoader = 6,  // the S-Bus boot loader of a class-5 unit
};

constexpr TDeviceClass dcNone = TDeviceClass::dcNone;
constexpr TDeviceClass dcKX3090 = TDeviceClass::dcKX3090;
constexpr TDeviceClass dcKX3024 = TDeviceClass::dcKX3024;
constexpr TDeviceClass dcKX3117 = TDeviceClass::dcKX3117;
constexpr TDeviceClass dcKX3141 = TDeviceClass::dcKX3141;
constexpr TDeviceClass dcKX3166 = TDeviceClass::dcKX3166;
constexpr TDeviceClass dcLoader = TDeviceClass::dcLoader;

// Every class, in the order of their numbers: the rows of every per-class table.
constexpr TDeviceClass kDeviceClasses[] = {dcNone,   dcKX3090, dcKX3024, dcKX3117,
                                           dcKX3141, dcKX3166, dcLoader};
constexpr std::size_t kDeviceClassCount = sizeof kDeviceClasses / sizeof kDeviceClasses[0];

// The class's number where one is written out (a test's name or trace).
constexpr int DEVICE_ClassNumber(TDeviceClass cls) {
    return static_cast<int>(cls);
}

// The class of a number read in (a fuzz input, a test's parameter); dcNone for a number that
// names no class.
constexpr TDeviceClass DEVICE_ClassFromNumber(int number) {
    for (TDeviceClass cls : kDeviceClasses)
        if (DEVICE_ClassNumber(cls) == number) return cls;
    return dcNone;
}

// ---- what a class is ----

// A heater: the classes with live values, errors and an operating state (not the boot loader).
constexpr bool DEVICE_IsHeater(TDeviceClass cls) {
    switch (cls) {
        case dcKX3090:
        case dcKX3024:
        case dcKX3117:
        case dcKX3141:
        case dcKX3166:
            return true;
        case dcNone:
        case dcLoader:
            return false;
    }
    return false;
}

// A unit a session talks to: a heater or the boot loader.
constexpr bool DEVICE_IsUnit(TDeviceClass cls) {
    return DEVICE_IsHeater(cls) || cls == dcLoader;
}

// A heater on the S-Bus (its values in the S-Bus layout, its errors without a count).
constexpr bool DEVICE_IsSBusHeater(TDeviceClass cls) {
    return cls == dcKX3141 || cls == dcKX3166;
}

// ---- per-class tables ----
//
// A table of per-class facts is an array with one row per class, in the order of
// kDeviceClasses, each row naming its class first:
//     constexpr DeviceClassRow<Facts> kTable[] = {{dcNone, {...}}, {dcKX3090, {...}}, ...};
//     static_assert(DEVICE_RowPerClass(kTable));
// The check makes a missing, doubled or misplaced class fail to compile, and
// DEVICE_Facts(kTable, cls) finds a class's facts by that name. (A row may also be the class
// itself, as in a list of the classes that head a table's columns.)

template <typename Facts>
struct DeviceClassRow {
    TDeviceClass cls;
    Facts facts;
};

constexpr TDeviceClass DEVICE_RowKey(TDeviceClass cls) {
    return cls;
}
template <typename Row>
constexpr TDeviceClass DEVICE_RowKey(const Row& row) {
    return row.cls;
}

template <typename Row, std::size_t N>
constexpr bool DEVICE_RowPerClass(const Row (&rows)[N]) {
    if (N != kDeviceClassCount) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (DEVICE_RowKey(rows[i]) != kDeviceClasses[i]) return false;
    return true;
}

// The place of a class's row in a table checked by DEVICE_RowPerClass.
template <typename Row, std::size_t N>
constexpr std::size_t DEVICE_RowIndex(const Row (&rows)[N], TDeviceClass cls) {
    for (std::size_t i = 0; i < N; ++i)
        if (DEVICE_RowKey(rows[i]) == cls) return i;
    return 0;  // not reached in a checked table
}

template <typename Row, std::size_t N>
constexpr const Row& DEVICE_Row(const Row (&rows)[N], TDeviceClass cls) {
    return rows[DEVICE_RowIndex(rows, cls)];
}

template <typename Facts, std::size_t N>
constexpr const Facts& DEVICE_Facts(const DeviceClassRow<Facts> (&rows)[N], TDeviceClass cls) {
    return DEVICE_Row(rows, cls).facts;
}
