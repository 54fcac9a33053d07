/*
 * Checks the fixed texts of dialect V and the shared bus texts: error codes and operating states
 * per device class, routine results, frame error texts and the Latin-1 to UTF-8 conversion. One
 * test shows these texts pass through the hook set with TOOL_SetTranslateHook, tagged with a
 * context name. That hook is global, so the test that sets it clears it again before the others
 * run.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "translate.h"
#include "wbusdialectv.h"

namespace {

TEST(WBusTextsV, ErrorCodes) {
    const struct {
        uint8_t code;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "keine EOL-Programmierung"},
        {2, "Kein Start in Sicherheitszeit"},
        {3, "Flammabbruch"},
        {4, "Überspannung"},
        {5, "Fremdlicht"},
        {6, "Unterbrechung Magnetventil (Überhitzung)"},
        {9, "Motor Kurzschluss Kl. 31"},
        {11, "Umwälzpumpe Kurzschluss Kl. 31"},
        {16, "Magnetventil Kurzschluss Kl. 31"},
        {20, "Temperatursensor Kurzschluss Kl. 31"},
        {25, "Zündfunkengeber Kurzschluss Kl. 31"},
        {26, "Flammwächter Kurzschluss Kl. 31"},
        {32, "Betriebsanzeige Kurzschluss Kl. 31"},
        {33, "Flammanzeige Kurzschluss Kl. 31"},
        {129, "Steuergerätefehler"},
        {130, "Kein Start in Sicherheitszeit"},
        {131, "Flammabbruch"},
        {132, "Unterspannung"},
        {133, "Fremdlicht"},
        {137, "Motor Unterbrechung o. Kurzschluss Kl. 30"},
        {139, "Umwälzpumpe Unterbrechung o. Kurzschluss Kl. 30"},
        {144, "Magnetventil Unterbrechung o. Kurzschluss Kl. 30"},
        {148, "Temperatursensor Unterbrechung o. Kurzschluss Kl. 30"},
        {153, "Zündfunkengeber Unterbrechung o. Kurzschluss Kl. 30"},
        {154, "Flammwächter Unterbrechung o. Kurzschluss Kl. 30"},
        {0x1F, "unbekannt 1Fh"},
        {7, "unbekannt 07h"},
        {0xFF, "unbekannt FFh"},
    };
    // Codes with the high bit set have their own texts, such as 4 Überspannung against 132
    // Unterspannung. Unlisted codes such as 7 and 0x1F fall back to "unbekannt" with two hex
    // digits.
    for (const auto& c : cases) {
        EXPECT_EQ(WBusDialectV::WBUS_ErrorCodeTextV(dcKX3090, c.code), c.text) << int(c.code);
        ByteString t;
        WBusDialectV::WBUS_ErrorCodeTextV(dcKX3090, c.code, t);
        EXPECT_EQ(t, c.text);
    }
    // another device class has no table
    EXPECT_EQ(WBusDialectV::WBUS_ErrorCodeTextV(dcKX3117, 1), "unbekannt 01h");
    EXPECT_EQ(WBusDialectV::WBUS_ErrorCodeTextV(dcKX3117, 0), "unbekannt 00h");
}

TEST(WBusTextsV, States) {
    const struct {
        int32_t word;
        const char* text;
    } cases[] = {
        {0x0000, "Ausbrennen"},
        {0x0001, "Ausbrennen 1"},
        {0x2402, "Start 2"},
        {0x2403, "Start 3"},
        {0x2400, "Start"},
        {0x04FF, "Auszustand 255"},
        {0x3B00, "Initialisierung µP"},
        {0x6200, "Rampe Vollast"},
        {0x6300, "6300h"},
        {0x6305, "6305h"},
        {0xFE00, "FE00h"},
        {0xFF00, "zeitlicher Störnachlauf Unterspannung"},
        {0xFF07, "zeitlicher Störnachlauf Unterspannung 7"},
        {0x1B00, "Lastwechsel Teil- / Volllast"},
        {0x5F00, "Brennbetrieb"},
        {-1, "FFFFFFFFh"},
        {0x12345, "12345h"},
    };
    // A word without a name gives the whole word in upper-case hex with "h": -1 gives FFFFFFFFh
    // and 0x12345 gives 12345h.
    for (const auto& c : cases)
        EXPECT_EQ(WBusDialectV::WBUS_StateTextV(dcKX3090, c.word), c.text) << c.word;
    EXPECT_EQ(WBusDialectV::WBUS_StateTextV(dcKX3117, 0x2403), "");
    EXPECT_EQ(WBusDialectV::WBUS_StateTextV(dcNone, 0x2403), "");
    // every high byte 0..98 has a name
    for (int high = 0; high <= 98; ++high) {
        const ByteString t = WBusDialectV::WBUS_StateTextV(dcKX3090, high << 8);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%.2X00h", high);
        EXPECT_FALSE(t.empty()) << high;
        EXPECT_NE(t, hex) << high;
    }
}

TEST(WBusTextsV, RoutineResults) {
    EXPECT_EQ(WBusDialectV::WBUS_RoutineResultText(0x21), "Routine gestartet");
    EXPECT_EQ(WBusDialectV::WBUS_RoutineResultText(0x31), "Wertebereich ungültig");
    // Only 0x21 and 0x31 are checked as named; 0x22 and 0 give empty texts.
    EXPECT_EQ(WBusDialectV::WBUS_RoutineResultText(0x22), "");
    EXPECT_EQ(WBusDialectV::WBUS_RoutineResultText(0), "");
}

TEST(WBusTextsV, TextsGoThroughTheTranslateHook) {
    // The hook gets a context, "WBusV" for dialect V texts and "Bus" for frame errors, and its
    // result replaces the text.
    TOOL_SetTranslateHook(
        [](const char* context, const char* text) { return ByteString(context) + ":" + text; });
    EXPECT_EQ(WBusDialectV::WBUS_StateTextV(dcKX3090, 0x2403), "WBusV:Start 3");
    EXPECT_EQ(WBusDialectV::WBUS_ErrorCodeTextV(dcKX3090, 3), "WBusV:Flammabbruch");
    EXPECT_EQ(WBusDialectV::WBUS_ErrorCodeTextV(dcKX3090, 0x1F), "WBusV:unbekannt 1Fh");
    EXPECT_EQ(BUS_FrameErrorText(6), "Bus:Fehler: Checksumme");
    // An empty hook gives untranslated texts again.
    TOOL_SetTranslateHook({});
    EXPECT_EQ(BUS_FrameErrorText(6), "Fehler: Checksumme");
}

TEST(BusTexts, FrameErrorTexts) {
    const char* texts[] = {"Fehler: Daten",      "Fehler: Senden",  "Fehler: TimeOut",
                           "Fehler: Init",       "Fehler: Länge",   "Fehler: Länge",
                           "Fehler: Checksumme", "Fehler: Adresse", "Fehler: Länge"};
    // Codes 4, 5 and 8 share the same text, and codes outside 0 to 8 give an empty text.
    for (int code = 0; code <= 8; ++code) EXPECT_EQ(BUS_FrameErrorText(code), texts[code]) << code;
    for (int code : {-100, -1, 9, 10, 13, 20}) EXPECT_EQ(BUS_FrameErrorText(code), "") << code;
}

TEST(BusTexts, Latin1BecomesUtf8) {
    // ASCII passes unchanged; the single bytes 0xFC, 0xB5 and 0xFF each become a two-byte UTF-8
    // sequence.
    EXPECT_EQ(BUS_Latin1ToUtf8("KX3090"), "KX3090");
    EXPECT_EQ(BUS_Latin1ToUtf8(ByteString("M\xFCller \xB5P")), "Müller µP");
    EXPECT_EQ(BUS_Latin1ToUtf8(ByteString("\xFF")), "ÿ");
}

}  // namespace
