// The rows of the device selection list and the device class each row stands for.
#pragma once

#include <cstdint>

#include "deviceclass.h"
#include "records.h"

constexpr int DeviceListRows = 6;
// Caption of a row 0..5 ("HVD 420", ...); empty for any other row.
ByteString DEV_RowCaption(int row);
// The class a row stands for; row -1 is automatic detection (dcNone), as is any row outside
// the list.
TDeviceClass DEV_ClassOfRow(int row);
// The row that stands for a class; -1 for dcNone.
int32_t DEV_RowOfClass(TDeviceClass cls);
// The S-Bus class whose identification text this is (dcKX3141, dcKX3166 or dcLoader); dcNone
// for a text of no unit the program knows.
TDeviceClass DEV_ClassOfSBusIdent(const ByteString& text);
