/*
 * Holds the fixed description of what the overview shows for each heater class and answers two
 * lookups: a class's layout and the scale of its temperature bars. Each layout is a constant
 * object built with two small helpers, one for fixed-scale bars and one for temperature bars. The
 * layouts are mapped to classes in one table that a compile-time check guards, and classes without
 * a layout map to null. The texts are only marked for translation here; the window translates them
 * later in its own context.
 */
#include "overviewtables.h"

#include <QtGlobal>

#include "devicelist.h"

// The context name for translating the marked texts; it must match the context that TXT and
// kSwitchThresholdHint use, or the translation lookups miss.
const char* const kOverviewContext = "TANSI_OVERVIEW_Form";

// Only marked here, not translated: it is translated in kOverviewContext for bars whose hint flag
// is set.
const char* const kSwitchThresholdHint = QT_TRANSLATE_NOOP(
    "TANSI_OVERVIEW_Form",
    "     Die Schaltschwellen werden vom Steuergerät dynamisch angepasst, je nach       \r\n"
    "     Gradient der Wassertemperatur und der Brenndauer des Heizgerätes.\r\n"
    "\r\n"
    "     Sind die Schaltschwellen dauerhaft auf niedrige Temperaturen gesetzt,\r\n"
    "     deutet dies auf einen zu geringen Wasserdurchsatz hin.");

namespace {

// Marks a text for the translation tools and yields the same literal unchanged; it is undefined
// after the layouts so it stays local.
#define TXT(t) QT_TRANSLATE_NOOP("TANSI_OVERVIEW_Form", t)

// Bar of a fixed scale, and bar of the temperature range.
constexpr OverviewBar bar(int row, const char* key, int minimum, int maximum, int tick) {
    // Fixed-scale bars never carry the switching-threshold hint.
    return OverviewBar{row, key, minimum, maximum, tick, false, false};
}
constexpr OverviewBar temp(int row, const char* key, bool hint = false) {
    // The zero scale is a placeholder: the temperature flag sends the reader to
    // OVERVIEW_TemperatureRange, so the range can depend on class and unit.
    return OverviewBar{row, key, 0, 0, 0, true, hint};
}
// Short name for the hint argument of temp, so the table rows stay compact.
constexpr bool H = true;

// Fields in order: width probe of the value column, bar rows enabled, extra status height units,
// status height rule, three status labels, line3, help context, bars, lamps, status flags. Here
// the third label is empty and line3 is false.
const OverviewClassLayout kKX3090{
    "0000.00 V",
    7,
    1,
    1,
    {TXT("Betriebszustand"), TXT("Gerätestatus"), ""},
    false,
    210,
    {bar(1, "OVRUB", 0, 40, 2), temp(2, "OVRTEMP"), bar(3, "OVRBG", 0, 100, 10),
     bar(4, "OVRUP", 0, 100, 10), bar(5, "OVRUFL", 0, 5, 1)},
    {{10, "OVRLBG", TXT("Brennluftmotor"), 6},
     {11, "OVRLMV", TXT("Magnetventil"), 6},
     {12, "OVRLZFG", TXT("Zündfunkengeber"), 6},
     {13, "OVRLUP", TXT("Umwälzpumpe"), 6},
     {16, "OVRLHS", TXT("Hauptschalter"), 4},
     {17, "OVRLUPFA", TXT("Zuheizanforderung (Kl.61)"), 4},
     {19, "OVRLKL15", TXT("Zündung ein (Kl.15)"), 4},
     {23, "OVRLFL", TXT("Flamme erkannt"), 0}},
    {{"OVRSTFL", "STFL"}, {"OVRÜHFL", "ÜHFL"}, {"OVRSAFL", "SAFL"}, {"OVRRZFL", "RZFL"}}};

// Has no status flags, so nothing is appended to this class's device-status line.
const OverviewClassLayout kKX3024{
    "000.00 V",
    6,
    2,
    2,
    {TXT("Flammwächter"), TXT("Betriebszustand"), TXT("Gerätestatus")},
    true,
    211,
    {bar(1, "OVRUB", 0, 40, 2), temp(2, "OVRTEMP"), temp(3, "OVRTEMPOBE", H),
     temp(4, "OVRTEMPUNT", H), bar(5, "OVRUBG", 0, 40, 2), bar(6, "OVRUFL", 0, 5, 1)},
    {{10, "OVRLBG", TXT("Brennluftmotor"), 6},
     {11, "OVRLMV", TXT("Magnetventil"), 6},
     {12, "OVRLZFG", TXT("Zündfunkengeber"), 6},
     {13, "OVRLUP", TXT("Umwälzpumpe"), 6},
     {14, "OVRLFA", TXT("Flammanzeige"), 6},
     {15, "OVRLBA", TXT("Betriebsanzeige"), 6},
     {20, "OVRLHS", TXT("Hauptschalter"), 4},
     {21, "OVRLUPFA", TXT("Umwälzpumpenfremdansteuerung"), 4},
     {22, "OVRLZUHI", TXT("Zuheizanforderung (Kl.61)"), 4},
     {23, "OVRLSPAR", TXT("Sparbetrieb"), 4}},
    {}};

// The fullest layout: all eight bar rows, twelve lamps and seven status flags, with status height
// rule 3.
const OverviewClassLayout kKX3117{
    "10000 U/min",
    8,
    2,
    3,
    {TXT("Flammwächter"), TXT("Betriebszustand"), TXT("Gerätestatus")},
    true,
    212,
    {bar(1, "OVRUB", 0, 40, 2), temp(2, "OVRTEMP"), temp(3, "OVRTEMPOBE", H),
     temp(4, "OVRTEMPUNT", H), temp(5, "BETTEMPUEH"), temp(6, "BETTEMPDST"),
     bar(7, "OVRBGRPM", 0, 8000, 500), bar(8, "OVRUFL", 0, 5, 1)},
    {{10, "OVRLBG", TXT("Brennluftmotor"), 6},
     {11, "OVRLMV", TXT("Magnetventil"), 6},
     {12, "OVRLZFG", TXT("Zündfunkengeber"), 6},
     {13, "OVRLUP", TXT("Umwälzpumpe"), 6},
     {14, "OVRLFL", TXT("Flammanzeige"), 6},
     {15, "OVRLBA", TXT("Betriebsanzeige"), 6},
     {16, "OVRLDST", TXT("Düsenstockvorwärmung"), 6},
     {19, "OVRLHS", TXT("Hauptschalter"), 4},
     {20, "OVRLKL61", TXT("Zuheizanforderung (Kl.61)"), 4},
     {21, "OVRLUPFA", TXT("Umwälzpumpenfremdansteuerung"), 4},
     {22, "OVRLSPAR1", TXT("Sparbetrieb 1"), 4},
     {23, "OVRLSPAR2", TXT("Sparbetrieb 2"), 4}},
    {{"OVRSTFL", "STFL"},
     {"OVRÜHFL", "ÜHFL"},
     {"OVRNL2FL", "NL2FL"},
     {"OVRHAMA1", "HAMA1"},
     {"OVRHAMA2", "HAMA2"},
     {"OVRMAF", "MAF"},
     {"OVRBSFL", "BSFL"}}};

// The seventh bar is a temperature bar, so it also uses this class's wider temperature range.
// Lamps 22 and 23 use picture pair 0, which is red.
const OverviewClassLayout kKX3141{
    "10000 U/min",
    7,
    2,
    2,
    {TXT("Flammwächter"), TXT("Betriebszustand"), TXT("Gerätestatus")},
    true,
    213,
    {bar(1, "OVRUB", 0, 40, 2), temp(2, "OVRTEMP"), temp(3, "OVRTEMPOBE", H),
     temp(4, "OVRTEMPUNT", H), bar(5, "OVRUFL", 0, 5, 1), bar(6, "OVRHS", 0, 40, 2),
     temp(7, "OVRTEMPUEHS")},
    {{10, "OVRLBA", TXT("Betriebsanzeige"), 6},
     {11, "OVRLUP", TXT("Umwälzpumpe"), 6},
     {12, "OVRLBG", TXT("Brennluftmotor"), 6},
     {13, "OVRLZFM", TXT("Zündfunkenmodul"), 6},
     {14, "OVRLMV1", TXT("Magnetventil 1"), 6},
     {15, "OVRLMV2", TXT("Magnetventil 2"), 6},
     {16, "OVRLVH", TXT("Reglerheizung"), 6},
     {18, "OVRLHS", TXT("Hauptschalter"), 4},
     {19, "OVRLUPFA", TXT("UPFA"), 4},
     {22, "OVRLUEHZ", TXT("ÜHS"), 0},
     {23, "OVRLFLAZ", TXT("Flamme"), 0}},
    {}};

// Like kKX3141 in its lamp order, but with an RPM bar and status height rule 3.
const OverviewClassLayout kKX3166{
    "10000 U/min",
    7,
    2,
    3,
    {TXT("Flammwächter"), TXT("Betriebszustand"), TXT("Gerätestatus")},
    true,
    214,
    {bar(1, "OVRUB", 0, 40, 2), temp(2, "OVRTEMP"), temp(3, "OVRTEMPOBE", H),
     temp(4, "OVRTEMPUNT", H), temp(5, "OVRTEMPUEHS"), bar(6, "OVRBGRPM", 0, 8000, 500),
     bar(7, "OVRUFL", 0, 5, 1)},
    {{10, "OVRLBA", TXT("Betriebsanzeige"), 6},
     {11, "OVRLUP", TXT("Umwälzpumpe"), 6},
     {12, "OVRLBG", TXT("Brennluftmotor"), 6},
     {13, "OVRLZFG", TXT("Zündfunkengeber"), 6},
     {14, "OVRLMV", TXT("Magnetventil"), 6},
     {15, "OVRLFLAZ", TXT("Flammanzeige"), 6},
     {17, "OVRLHS", TXT("Hauptschalter"), 4},
     {18, "OVRLUPFA", TXT("Umwälzpumpenfremdansteuerung"), 4},
     {19, "OVRLSPAR", TXT("Sparbetrieb"), 4},
     {20, "OVRLKL61", TXT("Zuheizanforderung (Kl.61)"), 4},
     {22, "OVRLUEHS", TXT("ÜHS"), 0},
     {23, "OVRLFL", TXT("Flamme"), 0}},
    {}};

#undef TXT

// The layout of each class; none for dcNone and the boot loader.
constexpr DeviceClassRow<const OverviewClassLayout*> kLayouts[] = {
    {dcNone, nullptr},    {dcKX3090, &kKX3090}, {dcKX3024, &kKX3024}, {dcKX3117, &kKX3117},
    {dcKX3141, &kKX3141}, {dcKX3166, &kKX3166}, {dcLoader, nullptr},
};
// The build fails unless DEVICE_RowPerClass accepts this table of one row for each class.
static_assert(DEVICE_RowPerClass(kLayouts));

}  // namespace

// Returns null for dcNone and dcLoader, so callers must check before they build a layout.
const OverviewClassLayout* OVERVIEW_ClassLayout(TDeviceClass deviceClass) {
    return DEVICE_Facts(kLayouts, deviceClass);
}

OverviewRange OVERVIEW_TemperatureRange(TDeviceClass deviceClass, int temperatureUnit) {
    // Any unit other than 1 counts as Celsius.
    const bool fahrenheit = temperatureUnit == 1;
    // For example, dcKX3141 in Fahrenheit gives -40..290 in steps of 10, while other classes in
    // Celsius give -40..120. The minimum stays at -40 in both units.
    if (deviceClass == dcKX3141) return {-40, fahrenheit ? 290 : 140, 10};
    return {-40, fahrenheit ? 260 : 120, 10};
}
