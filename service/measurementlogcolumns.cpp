/*
 * Holds one fixed table of log columns for each heater class and hands the table of a class out
 * through PROT_Columns. Three helpers build the Value columns and differ only in where the title
 * comes from. fixed gives a text of its own, temp gives a temperature title by unit index, and
 * caption gives the data point's caption. kDate, kTime and kStatus are the stamp and device-status
 * columns. errors and errorsHexDec each stand for count error entries read under ERRCODE. All
 * tables are constexpr data; kColumnSets maps each TDeviceClass to its table and gives empty sets
 * for dcNone and dcLoader.
 */
#include "measurementlogcolumns.h"

#include "devicelist.h"
#include "translate.h"

#define CTX "TPROT_START_Form"

namespace {

// Alignments as LogColumn::align reads them: 0 left, 1 right, 2 centred.
constexpr int L = 0;
constexpr int R = 1;
constexpr int C = 2;

// The title is the translatable text passed in. The count stays 0 because only the two error kinds
// use it.
constexpr LogColumn fixed(int width, int align, const char* title, const char* key) {
    return {width, align, LogHead::Fixed, title, utAxisWTS, LogCell::Value, key, 0};
}
// Here the title argument is a unit-text index, not text, so text stays nullptr and the header
// builds a temperature title in the chosen unit.
constexpr LogColumn temp(int width, int align, UnitTextIndex title, const char* key) {
    return {width, align, LogHead::Temperature, nullptr, title, LogCell::Value, key, 0};
}
// Neither text nor unit index is given: the title is the caption of the data point named by key,
// with its unit.
constexpr LogColumn caption(int width, int align, const char* key) {
    return {width, align, LogHead::Caption, nullptr, utAxisWTS, LogCell::Value, key, 0};
}
// Date and time read no data point (key is nullptr); both cells come from the one clock reading of
// the line, so they belong to the same instant.
constexpr LogColumn kDate = {
    12, L, LogHead::Fixed, QT_TRANSLATE_NOOP(CTX, "Datum"), utAxisWTS, LogCell::Date, nullptr, 0};
constexpr LogColumn kTime = {
    12, L, LogHead::Fixed, QT_TRANSLATE_NOOP(CTX, "Zeit"), utAxisWTS, LogCell::Time, nullptr, 0};
// The device-status cell has no key either, because its text is handed to PROT_BuildLine by the
// caller.
constexpr LogColumn kStatus = {25,
                               L,
                               LogHead::Fixed,
                               QT_TRANSLATE_NOOP(CTX, "Gerätestatus"),
                               utAxisWTS,
                               LogCell::DeviceStatus,
                               nullptr,
                               0};
// count is the number of error entries, one cell each, all under the key ERRCODE; for example,
// errors(7) gives seven cells of the code's text.
constexpr LogColumn errors(int count) {
    return {20, C, LogHead::Fixed, nullptr, utAxisWTS, LogCell::Errors, "ERRCODE", count};
}
// The same entries shown in hex and decimal, as in 1Ah / 26d for the value 26.
constexpr LogColumn errorsHexDec(int count) {
    return {20, C, LogHead::Fixed, nullptr, utAxisWTS, LogCell::ErrorsHexDec, "ERRCODE", count};
}

// The titles of the columns, collected for translation.
#define TXT(text) QT_TRANSLATE_NOOP("TPROT_START_Form", text)

// clang-format off
const LogColumn kKX3090[] = {
    kDate, kTime,
    fixed(8, R, TXT("UB [V]"), "OVRUB"),
    temp(12, R, utAxisWTS, "OVRTEMP"),
    caption(12, R, "OVRBG"),
    caption(21, R, "OVRUP"),
    caption(25, R, "OVRUFL"),
    fixed(6, R, TXT("ZFG"), "OVRLZFG"),
    fixed(6, R, TXT("MV"), "OVRLMV"),
    fixed(6, R, TXT("FA"), "OVRLFLAZ"),
    caption(11, C, "OVRLFL"),
    caption(40, L, "OVRZUSTAND"),
    kStatus,
    errorsHexDec(10),
};

// This class takes seven error entries as plain code texts, where kKX3090 and kKX3117 take ten in
// hex and decimal.
const LogColumn kKX3024[] = {
    kDate, kTime,
    fixed(8, R, TXT("UB [V]"), "OVRUB"),
    caption(29, R, "OVRUTEMP"),
    fixed(10, R, TXT("U_FW [V]"), "OVRUFL"),
    caption(24, R, "OVRUBG"),
    temp(12, R, utAxisWTS, "OVRTEMP"),
    temp(12, R, utAxisUS, "OVRTEMPUNT"),
    temp(12, R, utAxisOS, "OVRTEMPOBE"),
    fixed(8, R, TXT("SPAR"), "OVRLSPAR"),
    fixed(9, R, TXT("Kl. 61"), "OVRLZUHI"),
    fixed(8, R, TXT("UPFA"), "OVRLUPFA"),
    fixed(6, R, TXT("HS"), "OVRLHS"),
    fixed(6, R, TXT("MV"), "OVRLMV"),
    fixed(6, R, TXT("ZFG"), "OVRLZFG"),
    fixed(6, R, TXT("UP"), "OVRLUP"),
    fixed(6, R, TXT("BM"), "OVRLBG"),
    fixed(6, R, TXT("FA"), "OVRLFA"),
    fixed(6, R, TXT("BA"), "OVRLBA"),
    fixed(9, C, TXT("TS"), "OVRLTS"),
    caption(40, L, "OVRZUSTAND"),
    kStatus,
    errors(7),
};

// A fixed title does not fix the key: FA reads OVRLFLAZ here but OVRLFA in kKX3024, and HS is 8
// columns wide here but 6 in kKX3024.
const LogColumn kKX3117[] = {
    kDate, kTime,
    fixed(8, R, TXT("UB [V]"), "OVRUB"),
    temp(12, R, utAxisWTS, "OVRTEMP"),
    temp(12, R, utAxisUS, "OVRTEMPUNT"),
    temp(12, R, utAxisOS, "OVRTEMPOBE"),
    caption(26, R, "OVRBGPWM"),
    caption(32, R, "OVRBGRPM"),
    caption(18, R, "OVRQP"),
    fixed(10, R, TXT("U_FW [V]"), "OVRUFL"),
    fixed(6, R, TXT("MV"), "OVRLMV"),
    fixed(6, R, TXT("ZFG"), "OVRLZFG"),
    fixed(6, R, TXT("UP"), "OVRLUP"),
    fixed(6, R, TXT("FA"), "OVRLFLAZ"),
    fixed(6, R, TXT("BA"), "OVRLBA"),
    fixed(8, R, TXT("DVW"), "OVRLDST"),
    fixed(8, R, TXT("HS"), "OVRLHS"),
    fixed(8, R, TXT("Kl. 61"), "OVRLKL61"),
    fixed(8, R, TXT("UPFA"), "OVRLUPFA"),
    fixed(8, R, TXT("SPAR1"), "OVRLSPAR1"),
    fixed(8, R, TXT("SPAR2"), "OVRLSPAR2"),
    temp(12, R, utAxisUEHS, "BETTEMPUEH"),
    temp(12, R, utAxisDVW, "BETTEMPDST"),
    temp(12, R, utAxisSG, "BETTEMPLPT"),
    caption(18, C, "BETSTZ"),
    caption(24, C, "BETFAZ"),
    caption(40, L, "OVRZUSTAND"),
    kStatus,
    errorsHexDec(10),
};

// Unlike the other tables, OVRZUSTAND has a fixed title here, with OVRZUSTAND_Z beside it as a
// caption column. Neither this table nor kKX3166 has a kStatus column.
const LogColumn kKX3141[] = {
    kDate, kTime,
    temp(12, R, utAxisWTS, "OVRTEMP"),
    temp(11, R, utAxisUEHS, "OVRTEMPUEHS"),
    caption(27, R, "OVRTEMGRAD"),
    temp(12, R, utAxisUS, "OVRTEMPUNT"),
    temp(12, R, utAxisOS, "OVRTEMPOBE"),
    fixed(8, C, TXT("HS"), "OVRLHS"),
    fixed(6, C, TXT("UPFA"), "OVRLUPFA"),
    fixed(6, C, TXT("BA"), "OVRLBA"),
    fixed(6, C, TXT("BM"), "OVRLBG"),
    fixed(6, C, TXT("MV1"), "OVRLMV1"),
    fixed(6, C, TXT("MV2"), "OVRLMV2"),
    fixed(6, C, TXT("ERH"), "OVRLVH"),
    fixed(6, C, TXT("ZFM"), "OVRLZFM"),
    fixed(6, C, TXT("UP"), "OVRLUP"),
    fixed(6, C, TXT("FA"), "OVRLFLAZ"),
    fixed(6, C, TXT("ÜHS"), "OVRLUEHZ"),
    fixed(25, C, TXT("Flag Brennstörung"), "OVRST_BRENN"),
    fixed(18, C, TXT("Flag US STV/HGV"), "OVRST_US"),
    fixed(8, R, TXT("UB [V]"), "OVRUB"),
    fixed(8, R, TXT("HS [V]"), "OVRHS"),
    fixed(9, R, TXT("UPFA [V]"), "OVRUUPFA"),
    fixed(9, R, TXT("U_FW [V]"), "OVRUFL"),
    fixed(10, R, TXT("GATE [V]"), "OVRUGATE"),
    fixed(9, R, TXT("ZFM [V]"), "OVRUZFM"),
    fixed(9, R, TXT("I_UP [A]"), "OVRSTROMUP"),
    fixed(9, R, TXT("I_UP_CNT"), "OVRSTROMUPCNT"),
    fixed(9, R, TXT("I_SG [A]"), "OVRSTROMCU"),
    fixed(9, R, TXT("I_SG_CNT"), "OVRSTROMCUCNT"),
    fixed(10, R, TXT("I_VH [A]"), "BETVHSTROM"),
    fixed(11, R, TXT("T HEAT [s]"), "OVRHEIZ_ZEIT"),
    fixed(7, R, TXT("STARTS"), "BETSTART"),
    fixed(6, R, TXT("FARZ"), "BETFARZ"),
    fixed(6, R, TXT("FAZ"), "BETFAZ"),
    fixed(6, R, TXT("STZ"), "BETSTZ"),
    fixed(7, C, TXT("STV"), "OVRSTV"),
    fixed(6, C, TXT("HGV"), "BETHGV"),
    fixed(25, L, TXT("Betriebszustand"), "OVRZUSTAND"),
    caption(17, C, "OVRZUSTAND_Z"),
    errors(10),
};

// The target and actual speeds are two fixed columns here, where kKX3117 shows OVRBGRPM as a
// caption column.
const LogColumn kKX3166[] = {
    kDate, kTime,
    fixed(8, R, TXT("UB [V]"), "OVRUB"),
    temp(12, R, utAxisWTS, "OVRTEMP"),
    temp(12, R, utAxisUS, "OVRTEMPUNT"),
    temp(12, R, utAxisOS, "OVRTEMPOBE"),
    temp(11, R, utAxisUEHS, "OVRTEMPUEHS"),
    fixed(16, R, TXT("BM-Soll [U/min]"), "OVRBGRPM_S"),
    fixed(16, R, TXT("BM-Ist [U/min]"), "OVRBGRPM"),
    fixed(9, R, TXT("U_FW [V]"), "OVRUFL"),
    temp(11, R, utAxisCPU, "OVRTEMPCPU"),
    fixed(6, R, TXT("HS"), "OVRLHS"),
    fixed(8, R, TXT("Kl. 61"), "OVRLKL61"),
    fixed(6, R, TXT("UPFA"), "OVRLUPFA"),
    fixed(6, R, TXT("SPAR"), "OVRLSPAR"),
    fixed(6, R, TXT("BA"), "OVRLBA"),
    fixed(6, R, TXT("UP"), "OVRLUP"),
    fixed(6, R, TXT("BM"), "OVRLBG"),
    fixed(6, R, TXT("ZFG"), "OVRLZFG"),
    fixed(6, R, TXT("MV"), "OVRLMV"),
    fixed(6, R, TXT("FA"), "OVRLFLAZ"),
    fixed(11, R, TXT("STARTS"), "BETSTACNT"),
    fixed(11, R, TXT("STZ"), "BETSTZ"),
    fixed(11, R, TXT("FAZ"), "BETFAZ"),
    fixed(8, R, TXT("ÜHS"), "OVRLUEHS"),
    fixed(7, C, TXT("STV"), "OVRSTV"),
    caption(40, L, "OVRZUSTAND"),
    errors(10),
};
// clang-format on

template <size_t N>
constexpr LogColumnSet set(const LogColumn (&columns)[N]) {
    // N is deduced from the array, so a column added to a table needs no count kept by hand.
    return {columns, N};
}

// The columns of each class; none for dcNone and the boot loader.
constexpr DeviceClassRow<LogColumnSet> kColumnSets[] = {
    {dcNone, {nullptr, 0}},   {dcKX3090, set(kKX3090)}, {dcKX3024, set(kKX3024)},
    {dcKX3117, set(kKX3117)}, {dcKX3141, set(kKX3141)}, {dcKX3166, set(kKX3166)},
    {dcLoader, {nullptr, 0}},
};
// DEVICE_RowPerClass checks the table at compile time, so a table it rejects stops the build
// rather than failing at a lookup.
static_assert(DEVICE_RowPerClass(kColumnSets));

}  // namespace

LogColumnSet PROT_Columns(TDeviceClass deviceClass) {
    // DEVICE_Facts looks the class up in kColumnSets; dcNone and dcLoader give a set of count 0,
    // which the line builder turns into empty lines.
    return DEVICE_Facts(kColumnSets, deviceClass);
}
