// The component test's per-class facts: the captions, the component list of every class and
// the way its unit is switched.
#include "komptesttables.h"

#include "deviceclass.h"
#include "kx3141texts.h"
#include "translate.h"

// The same translation context as komptestrequests.cpp, whose TR and TOOL_Translate calls look
// these captions up.
#define CTX "TKOMP_TEST_Form"

namespace KompTables {

// The captions of the components, by their label number (the gaps are labels no class lists).
const char* kompCaption(int n) {
    // Unlisted numbers return "", which linkGone would translate as an empty item.
    switch (n) {
        case 1:
            return QT_TRANSLATE_NOOP(CTX, "Motor");
        case 2:
            return QT_TRANSLATE_NOOP(CTX, "Dosierpumpe");
        case 4:
            return QT_TRANSLATE_NOOP(CTX, "Umwälzpumpe");
        case 8:
            return QT_TRANSLATE_NOOP(CTX, "Zündfunkengeber");
        case 9:
            return QT_TRANSLATE_NOOP(CTX, "Magnetventil (Ein ohne Taktung)");
        case 10:
            return QT_TRANSLATE_NOOP(CTX, "Betriebsanzeige");
        case 14:
            return QT_TRANSLATE_NOOP(CTX, "Flammanzeige");
        case 15:
            return QT_TRANSLATE_NOOP(CTX, "Magnetventil 0,5 Hz");
        case 17:
            return QT_TRANSLATE_NOOP(CTX, "Pumpendruckprüfung");
        case 18:
            return QT_TRANSLATE_NOOP(CTX, "Düsenstockvorwärmung");
        case 22:
            return QT_TRANSLATE_NOOP(CTX, "Flammüberwachung");
        case 23:
            return QT_TRANSLATE_NOOP(CTX, "Magnetventil 1");
        case 24:
            return QT_TRANSLATE_NOOP(CTX, "Magnetventil 2");
        case 25:
            return QT_TRANSLATE_NOOP(CTX, "Reglerheizung");
        case 26:
            return QT_TRANSLATE_NOOP(CTX, "ZF-Modul");
        case 27:
            return QT_TRANSLATE_NOOP(CTX, "Umwälzpumpe (DVW)");
        default:
            return "";
    }
}

namespace {

// clang-format off
const Row kKX3090[] = {
    {1, 1, Setpoint::Fixed100, false, false}, {4, 4, Setpoint::Fixed100, false, false},
    {8, 8, Setpoint::None, false, false},     {9, 9, Setpoint::None, false, false},
    {10, 10, Setpoint::None, false, false},   {14, 14, Setpoint::None, false, false},
};
// Each row is {caption label, component code, setpoint, pump test, gas supply}, and the radios
// follow the array order; these codes are the cases of kLineOutputs, so the pump-test row's code 9
// switches motor and valve together.
const Row kKX3024[] = {
    {8, 1, Setpoint::None, false, false},  {1, 2, Setpoint::None, false, false},
    {4, 3, Setpoint::None, false, false},  {10, 4, Setpoint::None, false, false},
    {14, 5, Setpoint::None, false, false}, {15, 6, Setpoint::None, false, false},
    {9, 8, Setpoint::None, false, false},  {17, 9, Setpoint::None, true, false},
};
// The pump-test row carries code 0, which labelOf never matches because it skips pump-test rows.
const Row kKX3117[] = {
    {1, 1, Setpoint::Editable, false, false}, {4, 4, Setpoint::None, false, false},
    {8, 8, Setpoint::None, false, false},     {9, 9, Setpoint::OneByte3, false, false},
    {18, 15, Setpoint::None, false, false},   {10, 10, Setpoint::None, false, false},
    {14, 14, Setpoint::None, false, false},   {17, 0, Setpoint::None, true, false},
};
// The two solenoid-valve rows are the only ones that ask for the gas supply to be shut first.
const Row kKX3141[] = {
    {1, 1, Setpoint::None, false, false},  {4, 2, Setpoint::None, false, false},
    {26, 3, Setpoint::None, false, false}, {23, 4, Setpoint::None, false, true},
    {24, 5, Setpoint::None, false, true},  {25, 7, Setpoint::None, false, false},
    {22, 8, Setpoint::None, false, false}, {10, 6, Setpoint::None, false, false},
};
const Row kKX3166[] = {
    {1, 1, Setpoint::Editable, false, false}, {27, 3, Setpoint::None, false, false},
    {8, 2, Setpoint::None, false, false},     {9, 4, Setpoint::None, false, false},
    {10, 5, Setpoint::None, false, false},    {14, 6, Setpoint::None, false, false},
    {17, 0, Setpoint::None, true, false},
};
// clang-format on

template <size_t N>
constexpr int count(const Row (&)[N]) {
    // The element count, fixed at compile time, so a row added to a list is counted without
    // further change.
    return static_cast<int>(N);
}

using K = KompClass;

// Per class: the way, the component list, the runtime entry and its default, the setpoint's
// maximum, doubling, value for none and width, the allowed states and the test plug's window.
// clang-format off
constexpr DeviceClassRow<KompClass> kClasses[] = {
    {dcNone, {}},
    {dcKX3090, {K::WBus, kKX3090, count(kKX3090), true, 10, 0, true, -1, true,
                true, {0x04, 0x16}, 2, nullptr, 0, 0}},
    {dcKX3024, {K::KLine, kKX3024, count(kKX3024), false, -1, 0, false, 0, false,
                false, {0, 0x30, 0x31}, 3, nullptr, 0, 0}},
    {dcKX3117, {K::WBus, kKX3117, count(kKX3117), true, 10, 7500, true, -1, true,
                true, {0x01, 0x03}, 2, "BETTEMPUEH", 100, 110}},
    {dcKX3141, {K::SBus, kKX3141, count(kKX3141), true, 20, 0, false, -1, true,
                true, {0x01, 0x06}, 2, nullptr, 0, 0, KX3141_StateText}},
    {dcKX3166, {K::SBusCounted, kKX3166, count(kKX3166), true, 10, 7000, false, 0, true,
                false, {0, 2, 5}, 3, "OVRTEMPUEHS", 95, 110}},
    {dcLoader, {}},
};
static_assert(DEVICE_RowPerClass(kClasses));
// clang-format on

}  // namespace

// dcNone and dcLoader map to an empty KompClass: NoWay, no rows and a count of 0.
const KompClass& classOf(TDeviceClass deviceClass) {
    return DEVICE_Facts(kClasses, deviceClass);
}

int labelOf(TDeviceClass deviceClass, uint8_t code) {
    const KompClass& c = classOf(deviceClass);
    // Returns the first non-pump-test row with the code; with no match, or a count of 0, it gives
    // 0.
    for (int i = 0; i < c.count; ++i)
        if (c.rows[i].code == code && !c.rows[i].pumpTest) return c.rows[i].komp;
    return 0;
}

const Row* rowOf(TDeviceClass deviceClass, int radio) {
    const KompClass& c = classOf(deviceClass);
    // Radio 1 maps to rows[0]; in class KX3166 radio 7 is the pump-test row and radio 8 gives
    // nullptr.
    return radio >= 1 && radio <= c.count ? &c.rows[radio - 1] : nullptr;
}

}  // namespace KompTables
