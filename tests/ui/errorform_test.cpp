/*
 * Tests the error list view: how it builds rows from data points for each device class, clears and
 * shortens them, opens help topics and handles deletion. The ErrorTest fixture puts a shown form
 * over a DataPointTable and a RecordingContext that records restored column layouts, help topics
 * and delete requests. Each test writes values into dp, then calls ShowValues to rebuild the tree.
 * Each error entry takes a fixed group of rows per class: a caption row followed by indented
 * detail rows. start must come before ShowValues, because it raises the link and sets the class
 * that selects the row layout.
 */
#include "errorform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <limits>

#include "errortables.h"
#include "layout.h"
#include "settings.h"
#include "viewdata.h"
#include "viewtestsupport.h"

namespace {

using viewdata::key;
using viewdata::set;
using viewdata::setCode;

// One expected list row: the caption (detail captions are indented by five spaces), the value text
// and the unit text.
struct Row {
    const char* caption;
    const char* value;
    const char* unit;
};
// Expectations per device class after fillClass. firstEntry is the group of rows for entry 1, and
// its size is the group size, so entry 2's caption secondCaption sits at that row. topic1 and
// topic2 are the help topics for entries 1 and 2.
struct ClassExpect {
    TDeviceClass cls;
    std::vector<Row> firstEntry;
    const char* secondCaption;
    int topic1;
    int topic2;
};

// A function-local static that is built on the first call and shared by reference with every later
// test.
const std::vector<ClassExpect>& expectations() {
    static const std::vector<ClassExpect> all = {
        {dcKX3090,
         {{"Fehler 1", "Steuergerätefehler", ""},
          {"     Fehlerstatus", "aktuell und gespeichert", ""},
          {"     Code", "81", ""},
          {"     Zähler", "3", ""},
          {"     Temperatur", "25", "°C"},
          {"     Zustand", "Start 2", ""},
          {"     Spannung", "12.3", "V"},
          {"     Betriebsstunde", "12:05", "h:m"}},
         "Fehler 2",
         2101,
         2105},
        {dcKX3024,
         {{"Fehler 1", "Flammabbruch", ""}, {"     Zähler", "2", ""}},
         "Fehler 2",
         2205,
         2221},
        {dcKX3117,
         {{"Fehler 1", "Flammabbruch", ""},
          {"     Fehlerstatus", "aktuell", ""},
          {"     Code", "09", ""},
          {"     Zähler", "4", ""},
          {"     Temperatur", "33", "°C"},
          {"     Zustand", "Standheizen", ""},
          {"     Spannung", "12.4", "V"},
          {"     Betriebsstunde", "513:10", "h:m"},
          {"     Brennzeit nach Start", "0:03", "h:m"}},
         "Fehler 2",
         2304,
         2335},
        {dcKX3141,
         {{"Fehler 1", "Flammabbruch", ""},
          {"     Code", "9", ""},
          {"     Zähler", "2", ""},
          {"     Zustand", "Störverriegelung", ""},
          {"     Einschaltzeit Hauptschalter", "120:30", "h:m"},
          {"     Brennzeit", "80:12", "h:m"},
          {"     Spannung", "12.95", "V"}},
         "Fehler 2",
         2409,
         2451},
        {dcKX3166,
         {{"Fehler 1", "Unterspannung", ""},
          {"     Code", "10", ""},
          {"     Zähler", "3", ""},
          {"     Zustand", "Vorlauf", ""},
          {"     Temperatur", "21.5", "°C"},
          {"     Spannung", "9.8", "V"},
          {"     Einschaltzeit Hauptschalter", "10:02:05", "h:m:s"},
          {"     Brennzeit", "7:40:00", "h:m:s"}},
         "Fehler 2",
         2505,
         2520},
    };
    return all;
}

// Each test gets a fresh table, a fresh recorder and a shown 600x500 form. The form is held in a
// unique_ptr so a test can replace it, as the column-width test does.
class ErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TANSI_ERROR_Form>(dp, rec.context(true));
        form->resize(600, 500);
        // Shown so that column widths and item rectangles have real geometry.
        form->show();
    }

    // With fill the class's sample values are loaded. Without fill the data points are only
    // registered, so the test writes its own codes through codes() or setCode.
    void start(TDeviceClass cls, bool fill = true) {
        if (fill)
            viewdata::fillClass(dp, cls);
        else
            viewdata::registerClass(dp, cls);
        // The link is raised before the class is set. While the link is down the list stays empty
        // and ShowValues does not refill it.
        form->SetLinkState(true);
        form->SetDeviceClass(cls);
    }

    QTreeWidget* list() { return form->ErrorList(); }
    int rows() { return list()->topLevelItemCount(); }
    // Returns "<no row>" for a missing row, so a row-count mismatch shows up as a readable failure
    // instead of a null dereference.
    std::string cell(int row, int column) {
        const QTreeWidgetItem* it = list()->topLevelItem(row);
        return it ? str(it->text(column)) : std::string("<no row>");
    }
    // True only when all three columns are blank, as in the group of an entry whose code is 0.
    bool rowEmpty(int row) {
        return cell(row, 0).empty() && cell(row, 1).empty() && cell(row, 2).empty();
    }
    void select(int row) {
        // Clears first so that exactly one row, or none for a negative index, ends up selected.
        list()->clearSelection();
        if (row >= 0) list()->topLevelItem(row)->setSelected(true);
    }
    void mouse(QEvent::Type type, int y) {
        // x is fixed at 20 inside the viewport. A move carries no pressed button, while a press is
        // followed at once by a release at the same point to complete the click.
        const QPointF p(20, y);
        QMouseEvent e(type, p, list()->viewport()->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &e);
        if (type == QEvent::MouseButtonPress) {
            QMouseEvent up(QEvent::MouseButtonRelease, p, list()->viewport()->mapToGlobal(p),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list()->viewport(), &up);
        }
    }
    void enter() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent to the tree widget itself, not to its viewport, as keyboard input would be.
        QApplication::sendEvent(list(), &e);
    }
    // Codes of entries 1..n as the error list read stores them; the rest cleared.
    void codes(std::initializer_list<int> c, int count) {
        // Entries are numbered from 1. Each listed code also gets the description "Fehler Nr.
        // <code>", and code 0 gets empty text.
        int n = 1;
        for (int code : c) {
            setCode(dp, n, code, code ? std::to_string(code) : "");
            set(dp, key("ERRBEZ", n), "Fehler Nr. " + std::to_string(code), code);
            ++n;
        }
        // Entries from after the list through 11 are zeroed, so codes left by an earlier call do
        // not linger. For example, codes({1, 2}, 2) after five codes clears entries 3 to 11.
        for (; n <= 11; ++n) setCode(dp, n, 0, "");
        // A negative count leaves OVRERRCNT untouched. The dcKX3141 and dcKX3166 tests pass -1.
        if (count >= 0) set(dp, "OVRERRCNT", std::to_string(count), count);
    }

    DataPointTable dp;
    RecordingContext rec;
    std::unique_ptr<TANSI_ERROR_Form> form;
};

TEST_F(ErrorTest, ListColumnsAndStart) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fehleranzeige"));
    EXPECT_EQ(form->minimumSize(), QSize(200, 200));
    EXPECT_EQ(form->helpContext(), 204);
    EXPECT_EQ(list()->property("Tag").toInt(), 3);
    ASSERT_EQ(list()->columnCount(), 3);
    EXPECT_EQ(list()->headerItem()->text(0), QStringLiteral("Parameter"));
    EXPECT_EQ(list()->headerItem()->text(1), QStringLiteral("Wert"));
    EXPECT_EQ(list()->headerItem()->text(2), QStringLiteral("Einheit"));
    // The value and unit columns both start at 167 pixels.
    EXPECT_EQ(list()->header()->sectionSize(1), 167);
    EXPECT_EQ(list()->header()->sectionSize(2), 167);
    // Narrowing the unit column to 40 pixels is undone, because the column keeps a minimum of 100.
    list()->header()->resizeSection(2, 40);
    EXPECT_EQ(list()->header()->sectionSize(2), 100) << "the unit column keeps 100 pixels";
    EXPECT_EQ(rows(), 0);
    // Building the form restores the saved column widths of list 3, which matches the list's Tag,
    // and records exactly one restore entry.
    EXPECT_EQ(rec.columnsRestored, std::vector<int>{3});
    ASSERT_EQ(rec.restored.size(), 1u);
    EXPECT_EQ(rec.restored[0].second, 10);
}

// Each run restores the column widths the last one saved: the widening for the texts is not
// saved, so three runs in a row give the same layout; a width set by hand is what is saved.
TEST_F(ErrorTest, SavedColumnWidthsDoNotGrowFromRunToRun) {
    MainSettings settings{{}, {}};
    // The saved width of the value column (index 1) of list 3 is 150.
    settings.ListColumnWidths[3] = {250, 150, 50, 0, 0};
    // One run rebuilds the form at a fixed size, restores the saved widths, and fills long texts
    // that make the value column wider. It can drag a column edge by hand, then saves the widths
    // and returns the width that was shown before the drag.
    const auto runOnce = [&](bool byHand) {
        form = std::make_unique<TANSI_ERROR_Form>(dp, rec.context(true));
        form->resize(1592, 305);
        form->show();
        LAYOUT_RestoreColumns(settings, list());
        start(dcKX3090);
        set(dp, key("ERRSTATE", 1), "Nicht aktuell und gespeichert", 0);
        set(dp, key("ERRBEZ", 2), "Temperatursensor Kurzschluss Vorlauf", 0);
        form->ShowValues();
        // Two passes let queued layout work finish before the width is read.
        QApplication::processEvents();
        QApplication::processEvents();
        const int shown = list()->columnWidth(1);
        if (byHand) dragColumnEdge(list(), 1, 40);
        LAYOUT_SaveColumns(settings, list());
        return shown;
    };
    // The first run shows more than 150 pixels, yet 150 is what gets saved.
    const int first = runOnce(false);
    ASSERT_GT(first, 150) << "the value column widened for its texts";
    EXPECT_EQ(settings.ListColumnWidths[3][1], 150);
    for (int run = 2; run <= 3; ++run) {
        EXPECT_EQ(runOnce(false), first) << "run " << run;
        EXPECT_EQ(settings.ListColumnWidths[3][1], 150) << "run " << run;
    }
    // After a drag of 40 pixels the dragged width is saved and becomes the starting width of the
    // next run.
    runOnce(true);
    const int byHand = list()->columnWidth(1);
    ASSERT_NE(byHand, first);
    EXPECT_EQ(settings.ListColumnWidths[3][1], byHand);
    EXPECT_EQ(runOnce(false), byHand) << "the next run starts from the width set by hand";
}

// Falls back to the first expectation (dcKX3090) for a class not in the table. All instantiated
// classes are listed, so the fallback does not apply here.
const ClassExpect& expectationOf(TDeviceClass cls) {
    for (const ClassExpect& x : expectations())
        if (x.cls == cls) return x;
    return expectations().front();
}

class ErrorClassTest : public ErrorTest, public ::testing::WithParamInterface<TDeviceClass> {};

TEST_P(ErrorClassTest, ListsTheEntriesOfTheClass) {
    const ClassExpect& x = expectationOf(GetParam());
    start(x.cls);
    // Nothing is shown before ShowValues, even though start filled the values.
    EXPECT_EQ(rows(), 0) << "the list waits for the first error read";
    form->ShowValues();
    const int k = static_cast<int>(x.firstEntry.size());
    // fillClass provides two entries, so there are two groups of k rows. For dcKX3024, k is 2,
    // giving 4 rows with entry 2 at row 2.
    ASSERT_EQ(rows(), 2 * k);
    for (int r = 0; r < k; ++r) {
        const Row& e = x.firstEntry[static_cast<size_t>(r)];
        EXPECT_EQ(cell(r, 0), e.caption) << "row " << r;
        EXPECT_EQ(cell(r, 1), e.value) << "row " << r;
        EXPECT_EQ(cell(r, 2), e.unit) << "row " << r;
    }
    EXPECT_EQ(cell(k, 0), x.secondCaption);
    EXPECT_EQ(list()->topLevelItem(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    // HelpEntry(n) maps entry n to its row range. Entry 3 does not exist and keeps code 0.
    EXPECT_EQ(form->HelpEntry(1).FirstRow, 0);
    EXPECT_EQ(form->HelpEntry(1).LastRow, k - 1);
    EXPECT_EQ(form->HelpEntry(2).FirstRow, k);
    EXPECT_EQ(form->HelpEntry(2).LastRow, 2 * k - 1);
    EXPECT_EQ(form->HelpEntry(3).Code, 0);

    // Row k-1 is the last row of entry 1 and row k the first row of entry 2. Row 2k lies past the
    // end and records nothing, so exactly two topics result.
    form->ERROR_ShowHelpForRow(k - 1);
    form->ERROR_ShowHelpForRow(k);
    form->ERROR_ShowHelpForRow(2 * k);
    EXPECT_EQ(rec.helpTopics, (std::vector<int>{x.topic1, x.topic2}));
}

TEST_P(ErrorClassTest, EmptyAfterTheErrorMemoryIsCleared) {
    const TDeviceClass cls = GetParam();
    start(cls);
    form->ShowValues();
    ASSERT_GT(rows(), 0);
    switch (cls) {
        case dcKX3117:
            // The class-3 module clears through the view once the unit confirmed.
            form->ClearErrorList();
            // ClearErrorList writes count 0 and zeroes codes 1 to 11 in the table itself.
            EXPECT_EQ(dp.DP_GetValue("OVRERRCNT").Text, "0");
            for (int n = 1; n <= 11; ++n) EXPECT_EQ(dp.DP_GetValue(key("ERRCODE", n)).Value, 0);
            break;
        case dcKX3090:
            // The error list read after the delete: count 0 and every code empty.
            codes({}, 0);
            form->ShowValues();
            break;
        case dcKX3024:
            set(dp, "OVRERRCNT", "0", 0);
            for (int n = 1; n <= 7; ++n) setCode(dp, n, 0, "");
            form->ShowValues();
            break;
        default:
            // Used by dcKX3141 and dcKX3166, which have no count and are cleared through codes 1
            // to 10.
            for (int n = 1; n <= 10; ++n) setCode(dp, n, 0, "");
            form->ShowValues();
            break;
    }
    EXPECT_EQ(rows(), 0);
    // Every help entry is reset, so row 0 no longer opens a topic.
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(form->HelpEntry(n).Code, 0);
    form->ERROR_ShowHelpForRow(0);
    EXPECT_TRUE(rec.helpTopics.empty());
}

TEST_P(ErrorClassTest, NanAndHugeValuesNeverBreakTheList) {
    const TDeviceClass cls = GetParam();
    // True for the classes whose count bounds the list.
    const bool counted = !DEVICE_IsSBusHeater(cls);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    start(cls);
    form->ShowValues();
    const int shown = rows();
    // Half the rows, since fillClass gives two entries.
    const int k = shown / 2;

    set(dp, "OVRERRCNT", "?", nan);
    // A NaN count acts as 0. Removal from the end stops at entry 2, which still has a code, so the
    // rows stay.
    form->ShowValues();
    EXPECT_EQ(rows(), shown) << "count 0: the trailing removal stops at entry 2";

    set(dp, "OVRERRCNT", "?", 1e300L);
    // A huge count is clamped to eleven entries. The empty trailing ones are removed, leaving the
    // same rows.
    form->ShowValues();
    EXPECT_EQ(rows(), shown) << "at most eleven entries, the empty ones removed from the end";

    set(dp, "OVRERRCNT", "2", 2);
    setCode(dp, 1, nan, "?");
    // A NaN code for entry 1 reads as 0. Counted classes keep entry 1's group but blank it, while
    // the other classes show nothing after a gap at entry 1.
    form->ShowValues();
    if (counted) {
        ASSERT_EQ(rows(), shown);
        for (int r = 0; r < k; ++r) EXPECT_TRUE(rowEmpty(r)) << "row " << r;
        EXPECT_EQ(form->HelpEntry(1).Code, 0);
    } else {
        EXPECT_EQ(rows(), 0) << "a gap at entry 1 hides everything";
    }

    // A huge code saturates to the int32 maximum, for which no help topic exists.
    setCode(dp, 1, 1e300L, "huge");
    form->ShowValues();
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(form->HelpEntry(1).Code, std::numeric_limits<int32_t>::max());
    rec.helpTopics.clear();
    form->ERROR_ShowHelpForRow(0);
    EXPECT_TRUE(rec.helpTopics.empty()) << "no topic for such a code";
    setCode(dp, 1, -1e300L, "neg");
    // A hugely negative code is kept as 0, not as the int32 minimum.
    form->ShowValues();
    EXPECT_EQ(form->HelpEntry(1).Code, 0);
}

TEST_P(ErrorClassTest, LinkLossAndClassZeroEmptyTheList) {
    const TDeviceClass cls = GetParam();
    start(cls);
    form->ShowValues();
    ASSERT_GT(rows(), 0);
    // Dropping the link empties the list at once, and ShowValues does not refill it until the link
    // returns.
    form->SetLinkState(false);
    EXPECT_EQ(rows(), 0);
    form->ShowValues();
    EXPECT_EQ(rows(), 0) << "no refill while the adapter is gone";
    form->SetLinkState(true);
    form->ShowValues();
    EXPECT_GT(rows(), 0);
    // Setting class dcNone empties the list without a ShowValues.
    form->SetDeviceClass(dcNone);
    EXPECT_EQ(rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, ErrorClassTest,
                         ::testing::Values(dcKX3090, dcKX3024, dcKX3117, dcKX3141, dcKX3166));

TEST_F(ErrorTest, AnotherClassLeavesTheListUntilTheNextRefresh) {
    start(dcKX3090);
    form->ShowValues();
    const int before = rows();
    // A class change alone keeps the old rows. The next ShowValues reads the same two entries with
    // the nine-row groups of dcKX3117, giving 18 rows with entry 2 at row 9.
    form->SetDeviceClass(dcKX3117);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(form->ERROR_GetDeviceType(), dcKX3117);
    form->ShowValues();
    EXPECT_EQ(rows(), 18) << "the same table read with the row set of class 3";
    EXPECT_EQ(cell(9, 0), "Fehler 2");
}

TEST_F(ErrorTest, ClassThreeGapInTheMiddleStaysVisible) {
    start(dcKX3117, false);
    codes({7, 0, 9}, 3);
    form->ShowValues();
    // Three groups of 9 rows. Entry 2 has code 0, so its rows 9 to 17 stay blank instead of
    // closing the gap.
    ASSERT_EQ(rows(), 27);
    EXPECT_EQ(cell(0, 0), "Fehler 1");
    for (int r = 9; r <= 17; ++r) EXPECT_TRUE(rowEmpty(r)) << r;
    EXPECT_EQ(cell(18, 0), "Fehler 3");
    EXPECT_EQ(form->HelpEntry(2).Code, 0);
    // Row 12 lies in the blank group and opens no help. Row 20 lies in entry 3, whose code 9 maps
    // to 2304.
    form->ERROR_ShowHelpForRow(12);
    EXPECT_TRUE(rec.helpTopics.empty()) << "an empty row opens no help";
    form->ERROR_ShowHelpForRow(20);
    EXPECT_EQ(rec.helpTopics, std::vector<int>{2304});
}

TEST_F(ErrorTest, ClassThreeCountDropRemovesGroupsFromTheEnd) {
    start(dcKX3117, false);
    codes({1, 2, 3, 4, 5}, 5);
    form->ShowValues();
    ASSERT_EQ(rows(), 45);
    codes({1, 2}, 2);
    form->ShowValues();
    // The count dropped from 5 to 2, so 45 rows shrink to two groups of 9.
    EXPECT_EQ(rows(), 18);
    EXPECT_EQ(cell(9, 0), "Fehler 2");
    EXPECT_EQ(form->HelpEntry(3).Code, 0);
}

TEST_F(ErrorTest, ClassThreeTrailingRemovalStopsAtASetCode) {
    start(dcKX3117, false);
    codes({1, 2, 3, 4}, 4);
    form->ShowValues();
    ASSERT_EQ(rows(), 36);
    set(dp, "OVRERRCNT", "0", 0);
    form->ShowValues();
    // Count 0 removes groups from the end only while their code is 0. Entry 4 has code 4, so all
    // 36 rows stay.
    EXPECT_EQ(rows(), 36) << "entry 4 still has its code";
    EXPECT_EQ(cell(27, 0), "Fehler 4");
}

TEST_F(ErrorTest, ClassFourKeepsExactlyTheValidGroups) {
    start(dcKX3141, false);
    codes({1, 2, 3, 4, 5, 6}, -1);
    form->ShowValues();
    // No count is set. Six codes in groups of 7 give 42 rows, and two codes give 14.
    ASSERT_EQ(rows(), 42);
    codes({1, 2}, -1);
    form->ShowValues();
    EXPECT_EQ(rows(), 14);
    EXPECT_EQ(form->HelpEntry(3).Code, 0);
}

TEST_F(ErrorTest, ClassFiveShowsNothingAfterAGap) {
    start(dcKX3166, false);
    codes({8, 9, 0, 10}, -1);
    form->ShowValues();
    // dcKX3166 stops at the first code 0. Codes 8 and 9 give two groups of 8 rows, and entry 4 is
    // dropped even though its code is 10.
    EXPECT_EQ(rows(), 16);
    EXPECT_EQ(form->HelpEntry(4).Code, 0);
}

TEST_F(ErrorTest, ClassesFourAndFiveShowAtMostTenEntries) {
    start(dcKX3166, false);
    for (int n = 1; n <= 10; ++n) setCode(dp, n, n, std::to_string(n));
    form->ShowValues();
    // Ten entries in groups of 8 give 80 rows.
    EXPECT_EQ(rows(), 80);
}

TEST_F(ErrorTest, CountedClassesShowAtMostElevenEntries) {
    start(dcKX3090, false);
    for (int n = 1; n <= 11; ++n) setCode(dp, n, n, std::to_string(n));
    set(dp, "OVRERRCNT", "15", 15);
    form->ShowValues();
    // Count 15 is capped at eleven entries, and 11 x 8 gives 88 rows.
    EXPECT_EQ(rows(), 88);
    // Entries read only from the list show their code with empty details.
    EXPECT_EQ(cell(80, 0), "Fehler 11");
    // Row 82 is the code row of entry 11. Row 81, its status row, is empty because only the list
    // gave this entry.
    EXPECT_EQ(cell(82, 1), "11");
    EXPECT_EQ(cell(81, 1), "");
}

TEST_F(ErrorTest, HelpByClickOnTheSelectedRowOrEnter) {
    start(dcKX3090);
    form->ShowValues();
    // Lets layout finish so item rectangles are valid.
    QApplication::processEvents();
    enter();
    mouse(QEvent::MouseButtonPress, 5);
    EXPECT_TRUE(rec.helpTopics.empty()) << "nothing selected";

    // Row 10 falls in entry 2, which covers rows 8 to 15.
    select(10);  // entry 2
    const QRect r = form->SelectedRowRect();
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(r, list()->visualItemRect(list()->topLevelItem(10)));
    EXPECT_NE(list()->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // A press opens help only when the hand cursor is showing. At this point no move over the row
    // has set it.
    mouse(QEvent::MouseButtonPress, r.center().y());
    EXPECT_TRUE(rec.helpTopics.empty()) << "the cursor is not the hand yet";

    // A move onto the row's top edge does not count as inside the row.
    mouse(QEvent::MouseMove, r.top());
    EXPECT_NE(list()->viewport()->cursor().shape(), Qt::PointingHandCursor) << "bounds excluded";
    mouse(QEvent::MouseMove, r.center().y());
    EXPECT_EQ(list()->viewport()->cursor().shape(), Qt::PointingHandCursor);
    mouse(QEvent::MouseButtonPress, r.center().y());
    // Topic 2105 is entry 2's topic for dcKX3090.
    EXPECT_EQ(rec.helpTopics, std::vector<int>{2105});

    // Moving below the row takes the hand cursor away again.
    mouse(QEvent::MouseMove, r.bottom() + 20);
    EXPECT_NE(list()->viewport()->cursor().shape(), Qt::PointingHandCursor);

    select(3);
    // Row 3 is in entry 1. Enter appends its topic, 2101.
    enter();
    EXPECT_EQ(rec.helpTopics, (std::vector<int>{2105, 2101}));
}

TEST_F(ErrorTest, HelpTopicsByClassAndCode) {
    const std::pair<int, int> class1[] = {
        {1, 2103},   {2, 2104},   {3, 2105},   {4, 2107},   {5, 2113},   {6, 2110},   {9, 2117},
        {11, 2121},  {16, 2115},  {20, 2111},  {25, 2119},  {26, 2108},  {32, 2124},  {33, 2125},
        {129, 2101}, {130, 2104}, {131, 2105}, {132, 2106}, {133, 2113}, {137, 2118}, {139, 2122},
        {144, 2116}, {148, 2112}, {153, 2120}, {154, 2109}, {7, 0},      {0, 0},      {255, 0}};
    // Codes without a topic, such as 7, 0 and 255, give 0.
    for (auto [code, topic] : class1) EXPECT_EQ(ERROR_HelpContext(dcKX3090, code), topic) << code;
    const int class2[] = {0x100, 0x101, 0x200, 0x300, 0x400, 0x500, 0x501,
                          0x600, 0x601, 0x700, 0x800, 0x801, 0x900, 0xA00,
                          0xA01, 0xB00, 0xB01, 0xC00, 0xC01, 0xD00, 0xD01};
    // The 21 listed dcKX3024 codes map in order to 2201 through 2221. An unlisted code such as
    // 0x0102 gives 0.
    for (int i = 0; i < 21; ++i) EXPECT_EQ(ERROR_HelpContext(dcKX3024, class2[i]), 2201 + i);
    EXPECT_EQ(ERROR_HelpContext(dcKX3024, 0x0D01), 2221);
    EXPECT_EQ(ERROR_HelpContext(dcKX3024, 0x0102), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3117, 3), 2301);
    EXPECT_EQ(ERROR_HelpContext(dcKX3117, 6), 2323);
    EXPECT_EQ(ERROR_HelpContext(dcKX3117, 34), 2322);
    EXPECT_EQ(ERROR_HelpContext(dcKX3117, 43), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3117, 52), 2335);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 1), 2401);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 2), 2402);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 50), 2450);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 51), 2451);
    // Codes 51, 52 and 55 share topic 2451 for dcKX3141.
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 52), 2451);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 53), 2453);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 55), 2451);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 59), 2459);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 60), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3141, 0), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3166, 12), 2501);
    EXPECT_EQ(ERROR_HelpContext(dcKX3166, 13), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3166, 24), 0);
    EXPECT_EQ(ERROR_HelpContext(dcKX3166, 33), 2524);
    EXPECT_EQ(ERROR_HelpContext(dcKX3166, 34), 2520);
    // Classes without an error table give 0 for every code tried here.
    EXPECT_EQ(ERROR_HelpContext(dcLoader, 1), 0);
    EXPECT_EQ(ERROR_HelpContext(dcNone, 1), 0);

    start(dcKX3141, false);
    // Two groups of 7 rows. Row 0 has code 55, which maps to 2451. Row 7 has code 60, which has no
    // topic and records nothing.
    codes({55, 60}, -1);
    form->ShowValues();
    form->ERROR_ShowHelpForRow(0);
    form->ERROR_ShowHelpForRow(7);
    EXPECT_EQ(rec.helpTopics, std::vector<int>{2451});
}

TEST_F(ErrorTest, ClearErrorListOnlyForClassesOneAndThree) {
    start(dcKX3141);
    form->ShowValues();
    const int before = rows();
    const uint64_t changes = dp.changeCounter();
    // dcKX3141 is not cleared through the view. The rows stay, the table's change counter does not
    // move, and code 1 keeps the 9 that fillClass set.
    form->ClearErrorList();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(dp.changeCounter(), changes);
    EXPECT_EQ(dp.DP_GetValue("ERRCODE1").Value, 9);
}

TEST_F(ErrorTest, RefreshWritesOnlyChangedCells) {
    start(dcKX3090);
    form->ShowValues();
    // writeCount counts cell writes, so a refresh with unchanged data adds nothing.
    const uint64_t first = form->writeCount();
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), first);
    set(dp, "OVRUB", "12.00", 12);  // an overview value: the list stays as it is
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), first);
    set(dp, "ERRCOUNT1", "4", 4);
    form->ShowValues();
    EXPECT_EQ(form->writeCount(), first + 1);
    EXPECT_EQ(cell(3, 1), "4");
}

TEST_F(ErrorTest, ErrorDeleteRunsTheMainWindowsAction) {
    QAction* a = form->errorDeleteAction();
    // The action is visible because the context supplies a delete handler.
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->text(), QStringLiteral("Fehlerspeicher &löschen"));
    start(dcKX3090);
    EXPECT_TRUE(a->isEnabled());
    rec.deleteEnabled = false;
    // On a class change the action takes its enabled state from rec.deleteEnabled.
    form->SetDeviceClass(dcNone);
    EXPECT_FALSE(a->isEnabled()) << "follows the main window's action";
    rec.deleteEnabled = true;
    form->SetDeviceClass(dcKX3090);
    // Triggering forwards one request to the context's handler.
    a->trigger();
    EXPECT_EQ(rec.deleteRequests, 1);
}

TEST(ErrorViewAlone, DeleteEntryFollowsLinkAndClassWithoutAMainWindow) {
    DataPointTable dp;
    RecordingContext rec;
    ViewContext ctx = rec.context();
    ctx.requestErrorDelete = [&rec] { ++rec.deleteRequests; };
    TANSI_ERROR_Form form(dp, ctx);
    QAction* a = form.errorDeleteAction();
    // Without a main window the action is enabled only while the link is up and the class is one
    // with an error list. dcNone and dcLoader disable it.
    EXPECT_FALSE(a->isEnabled());
    form.SetLinkState(true);
    EXPECT_FALSE(a->isEnabled()) << "class 0";
    form.SetDeviceClass(dcKX3024);
    EXPECT_TRUE(a->isEnabled());
    form.SetDeviceClass(dcLoader);
    EXPECT_FALSE(a->isEnabled());
    form.SetLinkState(false);
    EXPECT_FALSE(a->isEnabled());

    // An empty context has no delete handler, so the action is hidden.
    TANSI_ERROR_Form bare(dp, ViewContext{});
    EXPECT_FALSE(bare.errorDeleteAction()->isVisible()) << "no action to run";
}

TEST_F(ErrorTest, ListControlReadsTheRowsAsTheyStand) {
    start(dcKX3024);
    form->ShowValues();
    const IListControl& l = form->listControl();
    // dcKX3024 shows two entries of 2 rows each.
    EXPECT_EQ(l.rowCount(), 4);
    EXPECT_EQ(l.cell(1, 0), "     Zähler");
    EXPECT_EQ(l.cell(1, 1), "2");
}

}  // namespace
