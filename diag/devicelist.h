// The rows of the device selection list and the device class each row stands for.
#pragma once

#include <cstdint>

#include "deviceclass.h"
#include "records.h"

constexpr int DeviceListRows = 6;
// Caption of a row 0..5 ("HVD 420", ...); empty for any other row.
ByteString DEV_RowCaption(int row);
// The class of a row (row + 1); row -1 is automatic detection (class 0).
inline uint8_t DEV_ClassOfRow(int row) {
    return row >= 0 && row < DeviceListRows ? row + 1 : dcNone;
}
// The S-Bus class whose identification text this is (classes 4, 5 and 6); dcNone for a text
// of no unit the program knows.
uint8_t DEV_ClassOfSBusIdent(const ByteString& text);
