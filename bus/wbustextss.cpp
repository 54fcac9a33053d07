// Text tables of dialect S: error codes, operating states, flame-monitor states and weekdays.
#include "translate.h"
#include "unittexts.h"
#include "wbusdialects.h"
#include "wbusrowgroups.h"

namespace {

// The same context string as the QT_TRANSLATE_NOOP marks, so TOOL_Translate looks the marked texts
// up where they were registered.
constexpr char CTX[] = "WBusS";

// Error texts by code 1..52; null where the code has no text of its own. Codes 16, 46 and 50
// name a temperature and take their text from the chosen unit's set.
const char* const kErrorTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("WBusS", "Steuergerätefehler"),
    QT_TRANSLATE_NOOP("WBusS", "Watchdog"),
    QT_TRANSLATE_NOOP("WBusS", "Falsche Checksumme des EOL-Parametersatzes"),
    QT_TRANSLATE_NOOP("WBusS", "Heizgeräteverriegelung - Entriegelung nötig"),
    QT_TRANSLATE_NOOP("WBusS", "Störzählerschwelle überschritten"),
    QT_TRANSLATE_NOOP("WBusS", "Flammabbruchzählerschwelle überschritten"),
    QT_TRANSLATE_NOOP("WBusS", "keine EOL-Programmierung"),
    QT_TRANSLATE_NOOP("WBusS", "Kein Start in Sicherheitszeit"),
    QT_TRANSLATE_NOOP("WBusS", "Flammabbruch"),
    QT_TRANSLATE_NOOP("WBusS", "Unterspannung"),
    QT_TRANSLATE_NOOP("WBusS", "Überspannung"),
    QT_TRANSLATE_NOOP("WBusS", "Flammwächter Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Flammwächter Unterbrechung o. Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Überhitzungsschutz Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Überhitzungsschutz Unterbrechung o. Kurzschluss Kl. 30"),
    nullptr,  // 16: temperature limit
    QT_TRANSLATE_NOOP("WBusS", "Überhitzung Delta T"),
    QT_TRANSLATE_NOOP("WBusS", "Temperatursensor Kühlmittel Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Temperatursensor Kühlmittel Unterbrechung o. Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Temperatursensor Kühlmittel/Überhitzung defekt"),
    QT_TRANSLATE_NOOP("WBusS", "Fremdlicht vor Zustand \"Zündung\""),
    QT_TRANSLATE_NOOP("WBusS", "Fremdlicht im Zustand \"Nachlauf 2\""),
    QT_TRANSLATE_NOOP("WBusS", "Magnetventil Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Magnetventil Unterbrechung"),
    QT_TRANSLATE_NOOP("WBusS", "Magnetventil Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Motor Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Motor Unterbrechung oder Sicherung defekt"),
    QT_TRANSLATE_NOOP("WBusS", "Motor Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Unterbrechung"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Unterbrechung o. Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Zündfunkengeber Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Umwälzpumpe Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Umwälzpumpe Unterbrechung"),
    QT_TRANSLATE_NOOP("WBusS", "Umwälzpumpe Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Sensor Düsenstockvorwärmung Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Sensor Düsenstockvorwärmung Unterbrechung o. Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Heizpatrone Düsenstockvorwärmung Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Heizpatrone Düsenstockvorwärmung Unterbrechung"),
    QT_TRANSLATE_NOOP("WBusS", "Heizpatrone Düsenstockvorwärmung Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Flammanzeige Kurzschluss Kl. 31"),
    QT_TRANSLATE_NOOP("WBusS", "Flammanzeige Kurzschluss Kl. 30"),
    QT_TRANSLATE_NOOP("WBusS", "Betriebsanzeige Kurzschluss Kl. 31"),
    nullptr,  // 46: temperature limit
    QT_TRANSLATE_NOOP("WBusS", "Drehzahlsignal nicht in Ordnung"),
    QT_TRANSLATE_NOOP("WBusS", "Mindestbrennzeit mehrfach unterschritten"),
    QT_TRANSLATE_NOOP("WBusS", "Flash defekt"),
    nullptr,  // 50: temperature limit
    nullptr,  // 51: no text
    QT_TRANSLATE_NOOP("WBusS", "CAN-BUS-Fehler"),
};
// Used as the upper bound of the lookup, so a code past the table, such as 53, gets the unknown
// text instead of reading past the array.
constexpr size_t kErrorTextCount = sizeof kErrorTexts / sizeof kErrorTexts[0];
// The index is the code itself, with slot 0 unused; a missing or extra entry would move every
// later code onto the wrong text, so the build stops instead.
static_assert(kErrorTextCount == 53, "error texts 0..52");

// State names by the state word's high byte 1..20 (0 has none).
const char* const kStateNames[] = {
    nullptr,
    QT_TRANSLATE_NOOP("WBusS", "Aus"),
    QT_TRANSLATE_NOOP("WBusS", "Initialisierung"),
    QT_TRANSLATE_NOOP("WBusS", "Einsatzbereit"),
    QT_TRANSLATE_NOOP("WBusS", "Einsatzbereit, UP aktiv"),
    QT_TRANSLATE_NOOP("WBusS", "Umwälzpumpe ohne Heizfunktion"),
    QT_TRANSLATE_NOOP("WBusS", "Komponententest"),
    QT_TRANSLATE_NOOP("WBusS", "Störverriegelung"),
    QT_TRANSLATE_NOOP("WBusS", "Heizgeräteverriegelung"),
    QT_TRANSLATE_NOOP("WBusS", "Warteschleife Über-/Unterspannung"),
    QT_TRANSLATE_NOOP("WBusS", "Vorwärmung"),
    QT_TRANSLATE_NOOP("WBusS", "Vorlauf"),
    QT_TRANSLATE_NOOP("WBusS", "Vorlauf Verlängerung"),
    QT_TRANSLATE_NOOP("WBusS", "Vorzündung"),
    QT_TRANSLATE_NOOP("WBusS", "Zündung"),
    QT_TRANSLATE_NOOP("WBusS", "Stabilisierung"),
    QT_TRANSLATE_NOOP("WBusS", "Standheizen"),
    QT_TRANSLATE_NOOP("WBusS", "Zuheizen"),
    QT_TRANSLATE_NOOP("WBusS", "Brennstörung"),
    QT_TRANSLATE_NOOP("WBusS", "Nachlauf 1"),
    QT_TRANSLATE_NOOP("WBusS", "Nachlauf 2"),
};
// 21 slots for high bytes 0..20; a larger high byte gets no name.
constexpr int kStateNameCount = sizeof kStateNames / sizeof kStateNames[0];

// Indexed directly by the monitor state 0..5, with no empty slot at index 0.
const char* const kFlameStates[] = {
    QT_TRANSLATE_NOOP("WBusS", "Kurzschluss"),
    QT_TRANSLATE_NOOP("WBusS", "hell"),
    QT_TRANSLATE_NOOP("WBusS", "hell (Hysterese)"),
    QT_TRANSLATE_NOOP("WBusS", "dunkel (Hysterese)"),
    QT_TRANSLATE_NOOP("WBusS", "dunkel"),
    QT_TRANSLATE_NOOP("WBusS", "Unterbrechung"),
};

// Day 1 is at index 0, so 1 gives Montag and 7 gives Sonntag.
const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("WBusS", "Montag"),   QT_TRANSLATE_NOOP("WBusS", "Dienstag"),
    QT_TRANSLATE_NOOP("WBusS", "Mittwoch"), QT_TRANSLATE_NOOP("WBusS", "Donnerstag"),
    QT_TRANSLATE_NOOP("WBusS", "Freitag"),  QT_TRANSLATE_NOOP("WBusS", "Sonnabend"),
    QT_TRANSLATE_NOOP("WBusS", "Sonntag"),
};

}  // namespace

void WBusDialectS::WBUS_ErrorCodeTextS(TDeviceClass deviceClass, uint8_t code, ByteString& text) {
    text = WBUS_ErrorCodeTextS(deviceClass, code);
}

// Texts come only for dcKX3117; any other class, and any code without a text of its own such as
// 51, get the translated "unbekannt", a space, BUS_Hex2 of the code and "h".
ByteString WBusDialectS::WBUS_ErrorCodeTextS(TDeviceClass deviceClass, uint8_t code) {
    if (deviceClass == dcKX3117) {
        switch (code) {
            // Code 0 gives an empty text, but only for this class; another class gets the unknown
            // text for 0 too.
            case 0:
                return ByteString();
            // Codes 16, 46 and 50 are handled before the table lookup, so their null slots never
            // reach TOOL_Translate.
            case 16:
                return UNIT_Text(utOverheat);
            case 46:
                return UNIT_Text(utOverheatSensor);
            case 50:
                return UNIT_Text(utLowComparator);
            default:
                // Both conditions are needed: the bound for codes past the table and the null test
                // for slots without a text.
                if (code < kErrorTextCount && kErrorTexts[code])
                    return TOOL_Translate(CTX, kErrorTexts[code]);
                break;
        }
    }
    return TR("WBusS", "unbekannt") + " " + BUS_Hex2(code) + "h";
}

void WBusDialectS::WBUS_StateTextS(TDeviceClass deviceClass, int32_t stateWord, ByteString& text) {
    text = WBUS_StateTextS(deviceClass, stateWord);
}

ByteString WBusDialectS::WBUS_StateTextS(TDeviceClass deviceClass, int32_t stateWord) {
    // Unlike the error text, another device class gets an empty string, not an unknown text.
    if (deviceClass != dcKX3117) return ByteString();
    // Only words in 0..0xFFFF give a high byte; a negative or larger word gives -1 and so no name.
    // For example, 0x1003 gives 16, which is "Standheizen".
    const int high = stateWord >= 0 && stateWord <= 0xFFFF ? stateWord >> 8 : -1;
    const char* name = high >= 0 && high < kStateNameCount ? kStateNames[high] : nullptr;
    // name is null for high byte 0, for a high byte above 20 and for a word out of range.
    return WBusRowGroups::stateText(CTX, name, stateWord);
}

void WBusDialectS::WBUS_FlameStateText(TDeviceClass deviceClass, uint8_t state, ByteString& text) {
    text = WBUS_FlameStateText(deviceClass, state);
}

// A state outside 0..5, or any state under another class, is shown as BUS_Hex2 of the state
// followed by "h", never as an empty string.
ByteString WBusDialectS::WBUS_FlameStateText(TDeviceClass deviceClass, uint8_t state) {
    if (deviceClass == dcKX3117 && state < sizeof kFlameStates / sizeof kFlameStates[0])
        return TOOL_Translate(CTX, kFlameStates[state]);
    return BUS_Hex2(state) + "h";
}

void WBusDialectS::WBUS_WeekdayText(uint8_t day, ByteString& text) {
    text = WBUS_WeekdayText(day);
}

ByteString WBusDialectS::WBUS_WeekdayText(uint8_t day) {
    // Day 0 and days above 7 give an empty text, which keeps kWeekdays[day - 1] inside the array.
    if (day < 1 || day > 7) return ByteString();
    return TOOL_Translate(CTX, kWeekdays[day - 1]);
}
