/*
 * Maps between the rows of the device selection list, the device classes and the row captions, and
 * classifies S-Bus identification texts. kListRows is the only table for both directions of the
 * row–class mapping and is checked at compile time with DEVICE_RowPerClass.
 */
#include "devicelist.h"

#include "translate.h"

namespace {

// The row of each class in the list (-1: none).
constexpr DeviceClassRow<int32_t> kListRows[] = {
    {dcNone, -1},  {dcKX3090, 0}, {dcKX3024, 1}, {dcKX3117, 2},
    {dcKX3141, 3}, {dcKX3166, 4}, {dcLoader, 5},
};
static_assert(DEVICE_RowPerClass(kListRows));

}  // namespace

// Captions must stay in step with kListRows: the caption of row k belongs to the class whose row
// is k.
ByteString DEV_RowCaption(int row) {
    switch (row) {
        case 0:
            return TR("TDEV_SEL_Form", "HVD 420");
        case 1:
            return TR("TDEV_SEL_Form", "Calvix 140/180/220");
        case 2:
            return TR("TDEV_SEL_Form", "Calvix R");
        case 3:
            return TR("TDEV_SEL_Form", "Calvix N");
        case 4:
            return TR("TDEV_SEL_Form", "Calvix extra");
        case 5:
            return TR("TDEV_SEL_Form", "Flashloader");
        default:
            return ByteString();
    }
}

// Linear search, so row -1 finds the dcNone entry, and any row missing from the table also yields
// dcNone.
TDeviceClass DEV_ClassOfRow(int row) {
    for (const DeviceClassRow<int32_t>& r : kListRows)
        if (r.facts == row) return r.cls;
    return dcNone;
}

int32_t DEV_RowOfClass(TDeviceClass cls) {
    return DEVICE_Facts(kListRows, cls);
}

TDeviceClass DEV_ClassOfSBusIdent(const ByteString& text) {
    // Drops the last character before comparing; example: "       47386219X" gives "
    // 47386219". An empty text stays empty, so size()-1 never underflows. The first test compares
    // the whole text instead.
    const ByteString head = text.empty() ? text : text.substr(0, text.size() - 1);
    if (text == "          KX3141" || head == "       47386219") return dcKX3141;
    if (head == "000000047380006" || head == "       47380006") return dcKX3166;
    if (head == "000000047380005" || head == "       47380005") return dcLoader;
    return dcNone;
}
