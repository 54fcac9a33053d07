/*
 * Tests the overview form against a table of expectations for five device classes. Each
 * parameterised case picks one ClassExpect, fills or only registers that class's data points,
 * builds the layout with the link state first and the class second, and checks captions, scales,
 * bars, lamps and status lines by widget name. The fixture reaches children through names derived
 * from kRowNumber, so all of row r's widgets carry kRowNumber[r] or an offset of it. Further tests
 * cover the order of link and class calls, dcNone and dcLoader, link loss, Fahrenheit scales,
 * saturation of extreme values, write counts, speed, hint clicks, locale and the layout at several
 * window sizes.
 */
#include "overviewform.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMouseEvent>
#include <chrono>
#include <cmath>
#include <limits>

#include "lampimage.h"
#include "trackbar.h"
#include "viewdata.h"
#include "viewtestsupport.h"

namespace {

// Maps a row 1 to 8 to the number its widgets are named by; index 0 is used by no row. Row 1 gives
// GPanel100, LLabel100, MTrackBar100, value field RPanel101 and scale labels MLabel100 to
// MLabel102, while row 5 gives GPanel700.
const int kRowNumber[9] = {0, 100, 400, 500, 600, 700, 800, 900, 1000};

// One bar row of a class: the data point key the tests write to, the caption, the value field text
// and bar selection end after a refresh of the filled table, the three scale labels (minimum,
// middle, maximum, the outer two also giving the bar's range), and whether the row has a hint,
// seen as a tooltip, a pointing cursor and an information box on click.
struct BarExpect {
    int row;
    const char* key;
    const char* caption;
    const char* value;
    // The shown value rounded to an integer; these rows pair 12.50 with 12, 55.5 with 56 and 64.5
    // with 64, so halves go to the even neighbour.
    int selEnd;
    const char* scale[3];
    bool hint;
};
// A lamp: the number n of its Image n and Label n, and its caption. The tests expect the image's
// Tag to equal picture % 2 after a refresh, and an even picture when the point has no value yet.
struct LampExpect {
    int image;
    const char* caption;
    int picture;  // after the first refresh
};
// Everything one device class builds. probe is the hidden LabelX text; rowUnits, mode and help are
// what RowUnits, StatusRowMode and helpContext report; rows 1 to enabledRows get Tag 1 and the
// rest 0. labels are the captions of Label302, Label300 and Label301, and status holds the texts
// of Panel305, Panel303 and Panel304 after a refresh.
struct ClassExpect {
    TDeviceClass cls;
    const char* probe;
    int rowUnits;
    int mode;
    int help;
    int enabledRows;
    std::vector<BarExpect> bars;
    std::vector<LampExpect> lamps;
    const char* labels[3];
    const char* status[3];  // nullptr: line hidden
};

// Built once and indexed by the test parameter minus one, so parameter 1 is dcKX3090 and parameter
// 5 is dcKX3166; the order must match the instantiation at the end.
const std::vector<ClassExpect>& expectations() {
    // The classes share the voltage scale 0, 20, 40 and the flame voltage scale 0, 2.5, 5.
    // Temperature scales are -40, 40, 120, except dcKX3141's -40, 50, 140, which the Fahrenheit
    // test converts.
    static const std::vector<ClassExpect> all = {
        {dcKX3090,
         "0000.00 V",
         9,
         1,
         210,
         7,
         {{1, "OVRUB", "Betriebsspannung", "12.34 V ", 12, {"0", "20", "40"}, false},
          {2, "OVRTEMP", "Temperatur", "23 °C ", 23, {"-40", "40", "120"}, false},
          {3, "OVRBG", "Motor", "45 % ", 45, {"0", "50", "100"}, false},
          {4, "OVRUP", "Umwälzpumpe", "100 % ", 100, {"0", "50", "100"}, false},
          {5, "OVRUFL", "Flammwächterspannung", "1.234 V ", 1, {"0", "2.5", "5"}, false}},
         {{10, "BM", 7},
          {11, "MV", 7},
          {12, "ZFG", 6},
          {13, "UP", 7},
          {16, "HS", 5},
          {17, "UPFA", 4},
          {19, "Kl. 15", 5},
          {23, "Flamme", 1}},
         {"Betriebszustand", "Gerätestatus", ""},
         {"Brennbetrieb Vollast", "2 Fehler  STFL SAFL", nullptr}},
        {dcKX3024,
         "000.00 V",
         9,
         2,
         211,
         6,
         {{1, "OVRUB", "Betriebsspannung", "12.50 V ", 12, {"0", "20", "40"}, false},
          {2, "OVRTEMP", "Temperatur", "41.0 °C ", 41, {"-40", "40", "120"}, false},
          {3, "OVRTEMPOBE", "Obere Schaltschwelle", "80.0 °C ", 80, {"-40", "40", "120"}, true},
          {4, "OVRTEMPUNT", "Untere Schaltschwelle", "70.0 °C ", 70, {"-40", "40", "120"}, true},
          {5, "OVRUBG", "Spannung am Motor", "8.20 V ", 8, {"0", "20", "40"}, false},
          {6, "OVRUFL", "Flammwächterspannung", "2.10 V ", 2, {"0", "2.5", "5"}, false}},
         {{10, "BM", 7},
          {11, "MV", 7},
          {12, "ZFG", 6},
          {13, "UP", 7},
          {14, "FA", 7},
          {15, "BA", 7},
          {20, "HS", 5},
          {21, "UPFA", 4},
          {22, "Kl. 61", 4},
          {23, "SPAR", 4}},
         {"Flammwächter", "Betriebszustand", "Gerätestatus"},
         {"hell", "Brennbetrieb Standheizen", "2 Fehler "}},
        {dcKX3117,
         "10000 U/min",
         11,
         3,
         212,
         8,
         {{1, "OVRUB", "Betriebsspannung", "12.70 V ", 13, {"0", "20", "40"}, false},
          {2, "OVRTEMP", "Temperatur", "55.5 °C ", 56, {"-40", "40", "120"}, false},
          {3, "OVRTEMPOBE", "Obere Schaltschwelle", "80.0 °C ", 80, {"-40", "40", "120"}, true},
          {4, "OVRTEMPUNT", "Untere Schaltschwelle", "72.0 °C ", 72, {"-40", "40", "120"}, true},
          {5,
           "BETTEMPUEH",
           "Temp. Überhitzungsschutz",
           "60.2 °C ",
           60,
           {"-40", "40", "120"},
           false},
          {6,
           "BETTEMPDST",
           "Temp. Düsenstockvorwärmung",
           " °C ",
           -100,
           {"-40", "40", "120"},
           false},
          {7, "OVRBGRPM", "Motordrehzahl", "3450 U/min ", 3450, {"0", "4000", "8000"}, false},
          {8, "OVRUFL", "Flammwächterspannung", "1.80 V ", 2, {"0", "2.5", "5"}, false}},
         {{10, "BM", 7},
          {11, "MV", 7},
          {12, "ZFG", 6},
          {13, "UP", 7},
          {14, "FA", 7},
          {15, "BA", 7},
          {16, "DVW", 6},
          {19, "HS", 5},
          {20, "Kl. 61", 4},
          {21, "UPFA", 4},
          {22, "SPAR1", 5},
          {23, "SPAR2", 4}},
         {"Flammwächter", "Betriebszustand", "Gerätestatus"},
         {"hell", "Standheizen", "2 Fehler  STFL NL2FL MAF"}},
        {dcKX3141,
         "10000 U/min",
         10,
         2,
         213,
         7,
         {{1, "OVRUB", "Betriebsspannung", "13.10 V ", 13, {"0", "20", "40"}, false},
          {2, "OVRTEMP", "Temperatur", "64.5 °C ", 64, {"-40", "50", "140"}, false},
          {3, "OVRTEMPOBE", "Obere Schaltschwelle", "85.0 °C ", 85, {"-40", "50", "140"}, true},
          {4, "OVRTEMPUNT", "Untere Schaltschwelle", "75.0 °C ", 75, {"-40", "50", "140"}, true},
          {5, "OVRUFL", "Flammwächterspannung", "3.12 V ", 3, {"0", "2.5", "5"}, false},
          {6, "OVRHS", "Spannung HS", "12.90 V ", 13, {"0", "20", "40"}, false},
          {7, "OVRTEMPUEHS", "Temperatur ÜHS", "66.0 °C ", 66, {"-40", "50", "140"}, false}},
         {{10, "BA", 7},
          {11, "UP", 7},
          {12, "BM", 7},
          {13, "ZFM", 6},
          {14, "MV1", 7},
          {15, "MV2", 6},
          {16, "ERH", 6},
          {18, "HS", 5},
          {19, "UPFA", 4},
          {22, "ÜHS", 0},
          {23, "Flamme", 1}},
         {"Flammwächter", "Betriebszustand", "Gerätestatus"},
         {"Flamme", "Heizen [12.5s]", "Flammabbruch"}},
        {dcKX3166,
         "10000 U/min",
         10,
         3,
         214,
         7,
         {{1, "OVRUB", "Betriebsspannung", "12.8 V ", 13, {"0", "20", "40"}, false},
          {2, "OVRTEMP", "Temperatur", "48.3 °C ", 48, {"-40", "40", "120"}, false},
          {3, "OVRTEMPOBE", "Obere Schaltschwelle", "78 °C ", 78, {"-40", "40", "120"}, true},
          {4, "OVRTEMPUNT", "Untere Schaltschwelle", "68 °C ", 68, {"-40", "40", "120"}, true},
          {5, "OVRTEMPUEHS", "Temperatur ÜHS", "52.1 °C ", 52, {"-40", "40", "120"}, false},
          {6, "OVRBGRPM", "Motordrehzahl", "4200 U/min ", 4200, {"0", "4000", "8000"}, false},
          {7, "OVRUFL", "Flammwächterspannung", "0.85 V ", 1, {"0", "2.5", "5"}, false}},
         {{10, "BA", 7},
          {11, "UP", 7},
          {12, "BM", 7},
          {13, "ZFG", 6},
          {14, "MV", 7},
          {15, "FA", 7},
          {17, "HS", 5},
          {18, "UPFA", 4},
          {19, "SPAR", 4},
          {20, "Kl. 61", 4},
          {22, "ÜHS", 0},
          {23, "Flamme", 1}},
         {"Flammwächter", "Betriebszustand", "Gerätestatus"},
         {"hell", "Standheizen", "kein Fehler "}},
    };
    return all;
}

// Owns the data point table and the recording context the form is built on. dp and rec are
// declared before form, so form is destroyed first, because members are destroyed in reverse order
// of declaration.
class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The form is made anew for each test, so the class, the link state and the help context
        // start from their defaults.
        form = std::make_unique<TANSI_OVERVIEW_Form>(dp, rec.context());
        form->resize(600, 640);
        form->show();
    }

    // Fills the class's points, then turns the link on before naming the class. The reverse order
    // builds nothing, as ClassWhileTheAdapterIsNotReadyBuildsNothing shows.
    void start(TDeviceClass cls) {
        viewdata::fillClass(dp, cls);
        form->SetLinkState(true);
        form->SetDeviceClass(cls);
    }

    QWidget* w(const QString& name) { return child<QWidget>(form.get(), name); }
    QLabel* label(const QString& name) { return child<QLabel>(form.get(), name); }
    QString text(const QString& name) { return label(name)->text(); }
    // isVisibleTo compares against the form, so a widget counts as shown by its own and its
    // parents' visibility up to the form.
    bool shown(const QString& name) { return w(name)->isVisibleTo(form.get()); }
    QLabel* nameLabel(int row) { return label(QStringLiteral("LLabel%1").arg(kRowNumber[row])); }
    // The value field is the label numbered one above the row's number, RPanel101 for row 1,
    // whereas columnsShown checks RPanel100.
    QLabel* valueField(int row) {
        return label(QStringLiteral("RPanel%1").arg(kRowNumber[row] + 1));
    }
    TrackBar* bar(int row) {
        return child<TrackBar>(form.get(), QStringLiteral("MTrackBar%1").arg(kRowNumber[row]));
    }
    // k of 0, 1 and 2 picks the minimum, middle and maximum label: MLabel400, 401 and 402 for row
    // 2.
    QString scale(int row, int k) {
        return text(QStringLiteral("MLabel%1").arg(kRowNumber[row] + k));
    }
    // A row counts as shown only when all three of LPanel, MPanel and RPanel with the row's number
    // are visible.
    bool columnsShown(int row) {
        const int n = kRowNumber[row];
        return shown(QStringLiteral("LPanel%1").arg(n)) &&
               shown(QStringLiteral("MPanel%1").arg(n)) && shown(QStringLiteral("RPanel%1").arg(n));
    }
    // Tag is a dynamic property; when it is missing, the invalid QVariant converts to 0.
    int rowTag(int row) {
        return w(QStringLiteral("GPanel%1").arg(kRowNumber[row]))->property("Tag").toInt();
    }
    LampImage* image(int n) {
        return child<LampImage>(form.get(), QStringLiteral("Image%1").arg(n));
    }
    // This is -1 until the first refresh has drawn the lamp, and picture % 2 afterwards.
    int imageTag(int n) { return image(n)->property("Tag").toInt(); }
    // True if any bar row, any Image or Label from 10 to 23, or either of Panel301 and Panel302 is
    // visible. The status fields Panel303 to Panel305 are not checked.
    bool anythingShown() {
        for (int r = 1; r <= 8; ++r)
            if (columnsShown(r)) return true;
        for (int n = 10; n <= 23; ++n)
            if (shown(QStringLiteral("Image%1").arg(n)) || shown(QStringLiteral("Label%1").arg(n)))
                return true;
        return shown("Panel301") || shown("Panel302");
    }

    DataPointTable dp;
    RecordingContext rec;
    std::unique_ptr<TANSI_OVERVIEW_Form> form;
};

// A fresh form before any class has 10 row units, status mode 1 and help 201, and the size limits
// that the tiling test clamps to.
TEST_F(OverviewTest, StartsWithEverythingHidden) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Übersicht"));
    EXPECT_EQ(form->RowUnits(), 10);
    EXPECT_EQ(form->StatusRowMode(), 1);
    EXPECT_EQ(form->helpContext(), 201);
    EXPECT_FALSE(anythingShown());
    for (int n = 10; n <= 23; ++n) EXPECT_EQ(imageTag(n), -1);
    EXPECT_EQ(form->minimumSize(), QSize(320, 320));
    EXPECT_EQ(form->maximumSize(), QSize(1400, 1000));
}

// Runs each TEST_P once per parameter from 1 to 5 on the same fixture.
class OverviewClassTest : public OverviewTest, public ::testing::WithParamInterface<int> {};

TEST_P(OverviewClassTest, BuildsTheLayoutOfTheClass) {
    // Parameter 1 picks entry 0; a parameter outside 1 to 5 would index past the vector.
    const ClassExpect& x = expectations()[static_cast<size_t>(GetParam() - 1)];
    start(x.cls);
    EXPECT_EQ(str(text("LabelX")), x.probe);
    EXPECT_FALSE(shown("LabelX"));
    EXPECT_EQ(form->RowUnits(), x.rowUnits);
    EXPECT_EQ(form->StatusRowMode(), x.mode);
    EXPECT_EQ(form->helpContext(), x.help);
    // Rows past enabledRows keep Tag 0. Rows without a bar can still be enabled: dcKX3090 tags
    // rows 6 and 7 with 1.
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(rowTag(r), r <= x.enabledRows ? 1 : 0) << "row " << r;

    // Marks the rows that have a bar, so the loop below can check that every other row is hidden
    // and has no name; index 0 stays unused.
    std::vector<bool> barRow(9, false);
    for (const BarExpect& b : x.bars) {
        barRow[static_cast<size_t>(b.row)] = true;
        EXPECT_TRUE(columnsShown(b.row)) << b.row;
        EXPECT_EQ(str(nameLabel(b.row)->text()), b.caption);
        EXPECT_EQ(valueField(b.row)->text(), QString()) << "emptied by the build";
        for (int k = 0; k < 3; ++k) EXPECT_EQ(str(scale(b.row, k)), b.scale[k]) << b.row;
        // The bar's range is the outer scale labels read as integers, and a fresh build leaves the
        // selection empty at the minimum.
        EXPECT_EQ(bar(b.row)->minimum(), std::stoi(b.scale[0]));
        EXPECT_EQ(bar(b.row)->maximum(), std::stoi(b.scale[2]));
        EXPECT_EQ(bar(b.row)->selStart(), bar(b.row)->minimum());
        EXPECT_EQ(bar(b.row)->selEnd(), bar(b.row)->minimum());
        EXPECT_EQ(nameLabel(b.row)->toolTip().isEmpty(), !b.hint);
        EXPECT_EQ(valueField(b.row)->cursor().shape(),
                  b.hint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (int r = 1; r <= 8; ++r) {
        if (barRow[static_cast<size_t>(r)]) continue;
        EXPECT_FALSE(columnsShown(r)) << r;
        EXPECT_TRUE(nameLabel(r)->text().isEmpty());
    }

    // Sized 24 so that lamp numbers 10 to 23 index it directly.
    std::vector<bool> used(24, false);
    for (const LampExpect& l : x.lamps) {
        used[static_cast<size_t>(l.image)] = true;
        EXPECT_TRUE(shown(QStringLiteral("Label%1").arg(l.image))) << l.image;
        EXPECT_EQ(str(text(QStringLiteral("Label%1").arg(l.image))), l.caption);
        // Captions appear at build time; images stay hidden until ShowValues draws them.
        EXPECT_FALSE(shown(QStringLiteral("Image%1").arg(l.image))) << "drawn by the first refresh";
        EXPECT_EQ(imageTag(l.image), -1);
        EXPECT_FALSE(image(l.image)->toolTip().isEmpty());
    }
    for (int n = 10; n <= 23; ++n) {
        if (used[static_cast<size_t>(n)]) continue;
        EXPECT_FALSE(shown(QStringLiteral("Label%1").arg(n))) << n;
        EXPECT_FALSE(shown(QStringLiteral("Image%1").arg(n))) << n;
    }

    EXPECT_TRUE(shown("Panel301"));
    EXPECT_TRUE(shown("Panel302"));
    EXPECT_EQ(str(text("Label302")), x.labels[0]);
    EXPECT_EQ(str(text("Label300")), x.labels[1]);
    EXPECT_EQ(str(text("Label301")), x.labels[2]);
    // Panel304 is shown only for classes with a third status line; dcKX3090 hides it.
    EXPECT_EQ(shown("Panel304"), x.status[2] != nullptr);
}

// A refresh of the filled table writes each value field with a trailing space, sets each bar's
// selection from its minimum up to the rounded value, and draws each lamp.
TEST_P(OverviewClassTest, ShowsTheValuesOfTheTable) {
    const ClassExpect& x = expectations()[static_cast<size_t>(GetParam() - 1)];
    start(x.cls);
    form->ShowValues();
    for (const BarExpect& b : x.bars) {
        EXPECT_EQ(str(valueField(b.row)->text()), b.value) << "row " << b.row;
        EXPECT_EQ(bar(b.row)->selStart(), bar(b.row)->minimum());
        EXPECT_EQ(bar(b.row)->selEnd(), b.selEnd) << "row " << b.row;
    }
    for (const LampExpect& l : x.lamps) {
        EXPECT_TRUE(shown(QStringLiteral("Image%1").arg(l.image))) << l.image;
        EXPECT_EQ(image(l.image)->picture(), l.picture) << "Image" << l.image;
        EXPECT_EQ(imageTag(l.image), l.picture % 2) << "Image" << l.image;
    }
    EXPECT_EQ(str(text("Panel305")), x.status[0]);
    EXPECT_EQ(str(text("Panel303")), x.status[1]);
    if (x.status[2])
        EXPECT_EQ(str(text("Panel304")), x.status[2]);
    else
        EXPECT_TRUE(text("Panel304").isEmpty()) << "class 1 never writes line 3";
    // The built status text is the last status line present: Panel304's text, or Panel303's for
    // dcKX3090, which has no third line.
    EXPECT_EQ(form->OVERVIEW_BuildDeviceStatusText(),
              x.status[2] ? ByteString(x.status[2]) : ByteString(x.status[1]));
}

TEST_P(OverviewClassTest, PointsNotYetReceivedShowEmptyTexts) {
    const ClassExpect& x = expectations()[static_cast<size_t>(GetParam() - 1)];
    // Registers the points without filling them, so each field holds only the unit between spaces
    // and each bar ends at 0.
    viewdata::registerClass(dp, x.cls);
    form->SetLinkState(true);
    form->SetDeviceClass(x.cls);
    form->ShowValues();
    for (const BarExpect& b : x.bars) {
        const QString unit = valueField(b.row)->text();
        EXPECT_TRUE(unit.startsWith(' ') && unit.endsWith(' ')) << str(unit);
        EXPECT_EQ(bar(b.row)->selEnd(), 0);
    }
    for (const LampExpect& l : x.lamps) {
        EXPECT_TRUE(shown(QStringLiteral("Image%1").arg(l.image))) << "the off picture, once";
        EXPECT_EQ(image(l.image)->picture() % 2, 0);
    }
    // Only dcKX3090 puts " Fehler " with no count into Panel303; the other classes leave it empty.
    EXPECT_EQ(str(text("Panel303")), x.cls == dcKX3090 ? " Fehler " : "");
}

// Each value goes to every bar key and to the five lamp points with bit 1. NaN leaves the
// selection end at 0, any positive value saturates at the int32 maximum and any negative one at
// the minimum; 4.0e9 is finite but exceeds 2147483647.
TEST_P(OverviewClassTest, NanAndHugeValuesSaturate) {
    const ClassExpect& x = expectations()[static_cast<size_t>(GetParam() - 1)];
    start(x.cls);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double values[] = {nan, inf, -inf, 1e300L, -1e300L, 4.0e9L};
    for (long double v : values) {
        for (const BarExpect& b : x.bars) viewdata::set(dp, b.key, "x", v);
        for (const char* k : {"OVRLBG", "OVRLUP", "OVRLHS", "OVRLFL", "OVRLBA"})
            viewdata::set(dp, k, "1", v, 1);
        form->ShowValues();
        for (const BarExpect& b : x.bars) {
            const int e = bar(b.row)->selEnd();
            if (std::isnan(v))
                EXPECT_EQ(e, 0);
            else if (v > 0)
                EXPECT_EQ(e, std::numeric_limits<int32_t>::max());
            else
                EXPECT_EQ(e, std::numeric_limits<int32_t>::min());
        }
    }
    form->grab();  // painting the saturated bars must not fail either
}

// After link loss hides everything, turning the link back on and naming the held class again does
// not rebuild, because a class equal to the held one changes nothing.
TEST_F(OverviewTest, SameClassAgainDoesNothingEvenWhenHidden) {
    start(dcKX3117);
    form->SetLinkState(false);
    EXPECT_FALSE(anythingShown());
    form->SetLinkState(true);
    form->SetDeviceClass(dcKX3117);
    EXPECT_FALSE(anythingShown()) << "the class was held already";
    EXPECT_EQ(form->HeldDeviceClass(), dcKX3117);
}

// A class named while the link is down is held but not built, and turning the link on later does
// not build it either; RowUnits keeps the default of 10.
TEST_F(OverviewTest, ClassWhileTheAdapterIsNotReadyBuildsNothing) {
    viewdata::fillClass(dp, dcKX3117);
    form->SetDeviceClass(dcKX3117);
    EXPECT_EQ(form->HeldDeviceClass(), dcKX3117);
    EXPECT_FALSE(anythingShown());
    form->SetLinkState(true);
    EXPECT_FALSE(anythingShown());
    EXPECT_EQ(form->RowUnits(), 10);
    form->ShowValues();
    EXPECT_FALSE(anythingShown()) << "nothing built, so a refresh shows nothing";
}

// dcNone hides every row and lamp, empties the names and restores help 201, but the GPanel tags
// set by the build remain.
TEST_F(OverviewTest, ClassZeroHidesEverythingAndResetsTheHelpContext) {
    start(dcKX3024);
    form->ShowValues();
    EXPECT_EQ(form->helpContext(), 211);
    form->SetDeviceClass(dcNone);
    EXPECT_FALSE(anythingShown());
    EXPECT_EQ(form->helpContext(), 201);
    for (int r = 1; r <= 8; ++r) EXPECT_TRUE(nameLabel(r)->text().isEmpty());
    EXPECT_EQ(rowTag(1), 1) << "row panels keep their tags";
}

// dcLoader builds nothing and leaves whatever help context is set: here 214, set by hand after
// dcNone had restored 201.
TEST_F(OverviewTest, ClassSixBuildsNothingAndKeepsTheHelpContext) {
    start(dcKX3141);
    form->SetDeviceClass(dcNone);
    EXPECT_EQ(form->helpContext(), 201);
    start(dcKX3166);
    form->SetDeviceClass(dcNone);
    form->setHelpContext(214);
    form->SetDeviceClass(dcLoader);
    EXPECT_FALSE(anythingShown());
    EXPECT_EQ(form->helpContext(), 214);
    form->ShowValues();
    EXPECT_FALSE(anythingShown());
}

// Link loss hides everything but keeps the class, and a refresh while the link is down stays
// hidden even after a point has changed. After the rebuild, the point set during the outage shows
// as 13.00 V.
TEST_F(OverviewTest, LinkLossHidesEverythingAndKeepsTheClass) {
    start(dcKX3090);
    form->ShowValues();
    ASSERT_TRUE(anythingShown());
    form->SetLinkState(false);
    EXPECT_FALSE(anythingShown());
    EXPECT_EQ(form->HeldDeviceClass(), dcKX3090);
    viewdata::set(dp, "OVRUB", "13.00", 13);
    form->ShowValues();
    EXPECT_FALSE(anythingShown()) << "a late refresh brings nothing back";
    // The session engine passes through class 0 before the next build.
    form->SetDeviceClass(dcNone);
    form->SetLinkState(true);
    form->SetDeviceClass(dcKX3090);
    form->ShowValues();
    EXPECT_EQ(str(valueField(1)->text()), "13.00 V ");
    EXPECT_TRUE(shown("Image23"));
}

// With temperatureUnit 1 and points registered in °F, temperature rows widen while other rows keep
// their scales. dcKX3141's -40 to 140 becomes -40 to 290 with ticks every 10, and its middle label
// is (-40 + 290) / 2 = 125. dcKX3024's maximum becomes 260, with a middle label of (-40 + 260) / 2
// = 110.
TEST_F(OverviewTest, FahrenheitWidensTheTemperatureScales) {
    rec.temperatureUnit = 1;
    viewdata::registerClass(dp, dcKX3141, "°F");
    form->SetLinkState(true);
    form->SetDeviceClass(dcKX3141);
    // Rows 2, 3, 4 and 7 are dcKX3141's temperature bars, including Temperatur ÜHS.
    for (int row : {2, 3, 4, 7}) {
        EXPECT_EQ(bar(row)->minimum(), -40);
        EXPECT_EQ(bar(row)->maximum(), 290);
        EXPECT_EQ(bar(row)->tickFrequency(), 10);
        EXPECT_EQ(str(scale(row, 1)), "125");
    }
    form->SetDeviceClass(dcNone);
    viewdata::registerClass(dp, dcKX3024, "°F");
    form->SetDeviceClass(dcKX3024);
    for (int row : {2, 3, 4}) {
        EXPECT_EQ(bar(row)->maximum(), 260);
        EXPECT_EQ(str(scale(row, 1)), "110");
    }
    EXPECT_EQ(bar(1)->maximum(), 40) << "only temperatures change";
}

// Image10 starts at picture 7 from dcKX3090's table. A lamp is redrawn when its value rounded to
// an integer changes; a cleared bit with the same rounded value leaves the picture alone.
TEST_F(OverviewTest, LampRedrawsOnlyWhenItsRoundedValueChanges) {
    start(dcKX3090);
    form->ShowValues();
    ASSERT_EQ(image(10)->picture(), 7);
    // Value 1.4 with the bit cleared: the rounded value is still 1, so the picture stays.
    viewdata::set(dp, "OVRLBG", "0", 1.4L, 0);
    form->ShowValues();
    EXPECT_EQ(image(10)->picture(), 7);
    // Down to 0: redrawn, and the colour follows the bit.
    viewdata::set(dp, "OVRLBG", "0", 0, 0);
    form->ShowValues();
    EXPECT_EQ(image(10)->picture(), 6);
    EXPECT_EQ(imageTag(10), 0);
    viewdata::setBit(dp, "OVRLFL", false);
    form->ShowValues();
    EXPECT_EQ(image(23)->picture(), 0) << "the flame lamp is red: dark when off";
}

// dcKX3141 appends the state time in brackets to Panel303 only when the time point has a text; an
// empty text with value 0 leaves just the state.
TEST_F(OverviewTest, ClassFourStateTimeOnlyWhenGiven) {
    start(dcKX3141);
    viewdata::set(dp, "OVRZUSTAND_Z", "", 0);
    form->ShowValues();
    EXPECT_EQ(str(text("Panel303")), "Heizen");
    viewdata::set(dp, "OVRZUSTAND_Z", "3.5", 3.5L);
    form->ShowValues();
    EXPECT_EQ(str(text("Panel303")), "Heizen [3.5s]");
}

// Setting the bit of OVRSTV makes dcKX3166's Panel304 read "Fehler STFL" in place of "kein Fehler
// ".
TEST_F(OverviewTest, ClassFiveLockoutFlag) {
    start(dcKX3166);
    form->ShowValues();
    EXPECT_EQ(str(text("Panel304")), "kein Fehler ");
    viewdata::setBit(dp, "OVRSTV", true);
    form->ShowValues();
    EXPECT_EQ(str(text("Panel304")), "Fehler STFL");
}

// dcKX3090 enables rows 1 to 7 but has bars only in rows 1 to 5. Rows 6 and 7 (GPanel800,
// GPanel900) keep full height with hidden columns, and row 8 (GPanel1000) shrinks to 1 pixel.
TEST_F(OverviewTest, ClassOneKeepsTwoEmptyRowsAndNoThirdLine) {
    start(dcKX3090);
    form->ShowValues();
    const int b5 = w("GPanel700")->height();
    EXPECT_GT(b5, 1);
    for (const char* r : {"GPanel800", "GPanel900"}) {
        EXPECT_EQ(w(r)->height(), b5) << r << " is an empty row of full height";
    }
    EXPECT_FALSE(columnsShown(6));
    EXPECT_FALSE(columnsShown(7));
    EXPECT_EQ(w("GPanel1000")->height(), 1);
    EXPECT_FALSE(shown("Panel304"));
    EXPECT_TRUE(text("Label301").isEmpty());
}

// dcKX3117 lists the set flags after the count, following two spaces: count 0 with four set flags
// gives "0 Fehler  ÜHFL HAMA1 HAMA2 BSFL", in that order.
TEST_F(OverviewTest, ClassThreeFlagsFollowTheErrorCount) {
    start(dcKX3117);
    viewdata::set(dp, "OVRERRCNT", "0", 0);
    for (const char* k : {"OVRSTFL", "OVRNL2FL", "OVRMAF"}) viewdata::setBit(dp, k, false);
    for (const char* k : {"OVRÜHFL", "OVRHAMA1", "OVRHAMA2", "OVRBSFL"})
        viewdata::setBit(dp, k, true);
    form->ShowValues();
    EXPECT_EQ(str(text("Panel304")), "0 Fehler  ÜHFL HAMA1 HAMA2 BSFL");
}

// writeCount counts writes to shown widgets, so a refresh that changes nothing shown adds none,
// even though the table's change count moved. Going from 12.34 to 12.40 rewrites only the value
// field, because the bar stays at 12. Going from 12.40 to 13.60 rewrites the field and moves the
// bar from 12 to 14, which is two more writes.
TEST_F(OverviewTest, RefreshWritesOnlyWhatChanged) {
    start(dcKX3090);
    form->ShowValues();
    const uint64_t afterFirst = form->writeCount();
    EXPECT_GT(afterFirst, 0u);
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), afterFirst) << "unchanged table";
    // Another point changes: the table's change count moves, but no shown text does.
    dp.DP_Register("CFGOTHER", "x", "");
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), afterFirst) << "nothing shown changed";
    viewdata::set(dp, "OVRUB", "12.40", 12.4L);
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), afterFirst + 1) << "one value field, same rounded bar";
    viewdata::set(dp, "OVRUB", "13.60", 13.6L);
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), afterFirst + 3) << "value field and bar";
}

TEST_F(OverviewTest, StaysQuickAtThePollRate) {
    start(dcKX3117);
    form->ShowValues();
    const auto t0 = std::chrono::steady_clock::now();
    // Each of the 1000 rounds changes a voltage, a speed and a lamp bit before refreshing.
    for (int i = 0; i < 1000; ++i) {
        viewdata::set(dp, "OVRUB", std::to_string(10 + i % 5), 10 + i % 5);
        viewdata::set(dp, "OVRBGRPM", std::to_string(3000 + i), 3000 + i);
        viewdata::setBit(dp, "OVRLBG", i % 2 == 0);
        form->ShowValues();
    }
    // Runs the queued events, such as repaints, inside the timed span.
    QApplication::processEvents();
    // The check divides by 1000 to get the average per refresh, which must stay below 5 ms.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // A status reply comes at most every 50 ms; a refresh takes a small part of that.
    EXPECT_LT(ms / 1000, 5.0) << ms << " ms for 1000 refreshes";
}

// Row 1 of dcKX3024 has no hint, so clicking its name opens nothing. Row 3's value field has a
// hint and opens one information box with OK. rfind(..., 0) == 0 tests that the text starts with
// the given words.
TEST_F(OverviewTest, HintClickOpensAnInformationBox) {
    start(dcKX3024);
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(nameLabel(1), &press);
    QApplication::sendEvent(nameLabel(1), &release);
    EXPECT_TRUE(rec.ui.boxes.empty()) << "the voltage bar has no hint";
    QApplication::sendEvent(valueField(3), &press);
    QApplication::sendEvent(valueField(3), &release);
    ASSERT_EQ(rec.ui.boxes.size(), 1u);
    EXPECT_EQ(rec.ui.boxes[0].kind, MsgKind::Information);
    EXPECT_EQ(rec.ui.boxes[0].buttons, MB_OK);
    EXPECT_EQ(rec.ui.boxes[0].text.rfind("     Die Schaltschwellen werden vom Steuergerät", 0), 0u);
    EXPECT_NE(rec.ui.boxes[0].text.find("angepasst, je nach       \r\n"), ByteString::npos);
    EXPECT_NE(rec.ui.boxes[0].text.find("Heizgerätes.\r\n\r\n     Sind"), ByteString::npos);
}

// Under a German default locale, row 5's middle flame voltage label must still read 2.5 and not
// 2,5. EXPECT rather than ASSERT lets the locale reset run even when the check fails.
TEST_F(OverviewTest, ScaleLabelsUseAPointWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German));
    start(dcKX3090);
    EXPECT_EQ(str(scale(5, 1)), "2.5");
    QLocale::setDefault(QLocale::c());
}

// With dcKX3117's 11 row units at 1400 x 800, unit = (800 - 8 - 8) / 11 = 71. So a row panel is 66
// high, Panel200 is 71 and Panel300 is lround(2.35 * 71) = lround(166.85) = 167 pixels, with a 20
// point font.
TEST_F(OverviewTest, LayoutFollowsTheWindowHeight) {
    start(dcKX3117);
    form->resize(1400, 800);
    // Runs the queued events so the resize takes effect before sizes and the font are read.
    QApplication::processEvents();
    EXPECT_EQ(form->font().pointSize(), 20);
    const int unit = (800 - 8 - 8) / 11;
    EXPECT_EQ(w("GPanel100")->height(), unit - 5);
    EXPECT_EQ(w("Panel200")->height(), unit);
    EXPECT_EQ(w("Panel300")->height(), static_cast<int>(std::lround(2.35 * unit)));
    EXPECT_GE(form->minimumWidth(), 320);
    EXPECT_LE(w("Panel300")->geometry().bottom(), 800);

    // A narrower window holds a smaller font only; never one below the legible size.
    form->resize(600, 800);
    QApplication::processEvents();
    EXPECT_LT(form->font().pointSize(), 20);
    EXPECT_GE(form->font().pointSize(), QApplication::font().pointSize());
    // A window only 320 high gets exactly the application font's size, the lower bound.
    form->resize(1400, 320);
    QApplication::processEvents();
    EXPECT_EQ(form->font().pointSize(), QApplication::font().pointSize());
}

// Each child of the chain lies within its parent, so nothing of it is cut off.
bool wholeInside(const QWidget* w, const QWidget* top) {
    // Walks from w up to top. A widget with no parent, or one that pokes out of its parent's rect,
    // fails, and a w that is top to begin with passes at once.
    for (; w && w != top; w = w->parentWidget())
        if (!w->parentWidget() || !w->parentWidget()->rect().contains(w->geometry())) return false;
    // A null w, reached when w is null from the start, never reaches top and fails.
    return w == top;
}

// Measures the whole text as one line, so a label that wraps fails when its text is wider than the
// label.
bool textFits(const QLabel* l) {
    return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
}

// The places the overview gets inside an MDI child (border and title bar) in the tilings of a
// 1600 x 1000 area with three windows, one above the other and side by side, in the first
// run's two rows, and at its smallest.
TEST_P(OverviewClassTest, ValuesAndLampsStayWholeAndLegibleAtTheTilingSizes) {
    const ClassExpect& x = expectations()[static_cast<size_t>(GetParam() - 1)];
    start(x.cls);
    form->ShowValues();
    const int legible = QApplication::font().pointSize();
    const QSize frame(8, 28);
    // Each tile minus the 8 x 28 frame is clamped to the form's limits: 1600 x 333 gives 1592 x
    // 305, then 1400 x 320; 533 x 1000 gives 525 x 972; 1600 x 500 gives 1400 x 472. The null size
    // picks the minimum of 320 x 320.
    const QSize tiles[] = {{1600, 333}, {533, 1000}, {1600, 500}, {0, 0}};
    for (const QSize& tile : tiles) {
        const QSize size =
            tile.isNull()
                ? form->minimumSize()
                : (tile - frame).expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
        form->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        EXPECT_GE(form->font().pointSize(), legible);
        for (const BarExpect& b : x.bars) {
            SCOPED_TRACE(b.key);
            EXPECT_TRUE(wholeInside(valueField(b.row), form.get()));
            EXPECT_TRUE(textFits(valueField(b.row))) << str(valueField(b.row)->text());
            EXPECT_TRUE(wholeInside(nameLabel(b.row), form.get()));
            EXPECT_TRUE(textFits(nameLabel(b.row)));
            // previous starts as a null rect, which intersects nothing, so the first scale label
            // passes; each later label must not overlap the one before it.
            QRect previous;
            for (int k = 0; k < 3; ++k) {
                QLabel* l = label(QStringLiteral("MLabel%1").arg(kRowNumber[b.row] + k));
                EXPECT_GE(l->font().pointSize(), legible);
                EXPECT_TRUE(wholeInside(l, form.get()));
                EXPECT_TRUE(textFits(l));
                EXPECT_FALSE(l->geometry().intersects(previous)) << k;
                previous = l->geometry();
            }
            EXPECT_TRUE(wholeInside(bar(b.row), form.get()));
            EXPECT_GE(bar(b.row)->height(), 14) << "a bar that shows its value";
        }
        // Lamp captions are compared in table order, each against the one before it.
        QRect previous;
        for (const LampExpect& l : x.lamps) {
            SCOPED_TRACE(l.caption);
            QLabel* caption = label(QStringLiteral("Label%1").arg(l.image));
            EXPECT_GE(caption->font().pointSize(), legible);
            EXPECT_TRUE(wholeInside(caption, form.get()));
            EXPECT_TRUE(textFits(caption));
            EXPECT_FALSE(caption->geometry().intersects(previous));
            previous = caption->geometry();
            EXPECT_TRUE(wholeInside(image(l.image), form.get()));
            // Each lamp image must be at least 12 wide and lie beside its caption, not over it.
            EXPECT_GE(image(l.image)->width(), 12);
            EXPECT_FALSE(image(l.image)->geometry().intersects(caption->geometry()));
        }
        // A hidden status field passes; a shown one must lie whole inside the form.
        for (const char* f : {"Panel305", "Panel303", "Panel304"})
            EXPECT_TRUE(!shown(f) || wholeInside(label(f), form.get())) << f;
    }
}

// Parameters 1 to 5 index expectations() counting from 1, so adding a class needs both a new entry
// there and a new value here.
INSTANTIATE_TEST_SUITE_P(Classes, OverviewClassTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
