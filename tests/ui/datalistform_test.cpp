// The device information and operating data views on their own, over a data-point table
// filled by hand: rows by device class in their order, values rewritten cell by cell, the link
// state, and placement.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <map>

#include "betriebform.h"
#include "konfigform.h"
#include "viewtestsupport.h"

namespace {

// Every key of a class registered with its own key as caption (upper-cased, as the modules
// register them), the unit "u" + key and the value "v" + key, in an order of its own.
void registerReversed(DataPointTable& dp, const DataListKeys& keys) {
    // Walks the keys from last to first, so the table holds them in the reverse of the class's row
    // order; the spot checks then pass only if the form lays its rows out in key-list order and
    // not in the table's order.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const ByteString k = *it;
        ByteString upper;
        // Each key is registered under its upper-cased form, with the original key as caption; for
        // example "CFGName" goes in as "CFGNAME" with caption "CFGName", unit "uCFGName" and value
        // "vCFGName", which is what checkRows expects to find in columns 0, 2 and 1.
        for (char c : k)
            upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        dp.DP_Register(upper, k, "u" + k);
        dp.DP_SetValue(upper, 0, "v" + k, 0);
    }
}

// The expected row count for a device class, plus a few rows checked by position; dcNone and
// dcLoader expect no rows at all.
struct ClassRows {
    TDeviceClass cls;
    int rows;
    std::map<int, const char*> spot;  // row -> key shown there
};

// clang-format off
const ClassRows kKonfigRows[] = {
    {dcKX3090, 14, {{0, "CFGWBUS"}, {1, "CFGName"}, {2, "CFGKraftFIX"}, {8, "CFGSWVerEE"}, {13, "CFGPKENN"}}},
    {dcKX3024, 9,  {{0, "CFGBUS"}, {2, "CFGKraft"}, {4, "CFGKUID"}, {8, "CFGPPGNR"}}},
    {dcKX3117, 14, {{0, "CFGWBUS"}, {2, "CFGKraftFIX"}, {11, "CFGKUID"}, {13, "CFGPKENN"}}},
    {dcKX3141, 7,  {{0, "CFGSBUSVER"}, {4, "CFGSWVER"}, {5, "CFGSGDATE"}, {6, "CFGSNR"}}},
    {dcKX3166, 25, {{0, "CFGSBUSVER"}, {1, "CFGSYS_NAME"}, {9, "CFGSW_BOOT_SW_ID"}, {21, "CFGBORAD_TEST"},
             {24, "CFGDS_DATE"}}},
    {dcNone, 0, {}},
    {dcLoader, 0, {}},
};
// Operating-data rows can carry keys with other prefixes, such as CFGUMIN at row 3 for dcKX3090
// and the OVR keys, so the key list decides the rows, whatever the prefix.
const ClassRows kBetriebRows[] = {
    {dcKX3090, 7,  {{0, "BETTBR"}, {1, "BETTEIN"}, {2, "BETSTACNT"}, {3, "CFGUMIN"}, {6, "CFGTUMAX"}}},
    {dcKX3024, 4,  {{0, "BETTEIN"}, {1, "BETTUP"}, {2, "BETTBR"}, {3, "BETSTACNT"}}},
    {dcKX3117, 14, {{0, "BETTEIN"}, {6, "OVRTEMPOBE"}, {10, "BETSBGRPM"}, {13, "BETSTEMPUEH"}}},
    {dcKX3141, 32, {{0, "BETONTIME"}, {3, "OVRHEIZ_ZEIT"}, {14, "BETZZ_M40"}, {20, "OVRLSBUSHS"},
             {31, "OVRCRC"}}},
    {dcKX3166, 34, {{0, "BETONTIME"}, {8, "OVRBGRPM_S"}, {15, "BET_AD_UEPR"}, {31, "BET_AD_RPM"},
             {33, "OVRTEST2"}}},
    {dcNone, 0, {}},
    {dcLoader, 0, {}},
};
// clang-format on

class DataListTest : public ::testing::Test {
protected:
    std::string cell(const DataListForm& f, int row, int column) {
        // Gives "<no row>" instead of dereferencing a missing item, so a list that is too short
        // fails the comparison with a readable value.
        const QTreeWidgetItem* it = f.list()->topLevelItem(row);
        return it ? str(it->text(column)) : std::string("<no row>");
    }
    int rows(const DataListForm& f) { return f.list()->topLevelItemCount(); }
    // Link up, then the class: the rows are built.
    void start(DataListForm& f, TDeviceClass cls) {
        // The link goes up before the class is set: a class set while the adapter is not ready is
        // only held and builds no rows (see the test that adds value-only rows).
        f.SetLinkState(true);
        f.SetDeviceClass(cls);
    }
    void checkRows(DataListForm& f, const ClassRows& c, const DataListKeys& keys) {
        SCOPED_TRACE("class " + std::to_string(DEVICE_ClassNumber(c.cls)));
        // Checks the key list's own length first, so a changed key list is told apart from a form
        // that builds the wrong number of rows.
        ASSERT_EQ(static_cast<int>(keys.size()), c.rows);
        // Empties the table so that keys registered for the previous class cannot fill rows for
        // this one.
        dp.DP_Clear();
        registerReversed(dp, keys);
        start(f, c.cls);
        ASSERT_EQ(rows(f), c.rows);
        for (const auto& [row, key] : c.spot) {
            EXPECT_EQ(cell(f, row, 0), key) << "row " << row;
            EXPECT_EQ(cell(f, row, 1), std::string("v") + key) << "row " << row;
            EXPECT_EQ(cell(f, row, 2), std::string("u") + key) << "row " << row;
        }
        // Setting dcNone clears the list, so each class in the loop starts from an empty form.
        f.SetDeviceClass(dcNone);
        EXPECT_EQ(rows(f), 0);
    }

    DataPointTable dp;
    RecordingContext rec;
};

TEST_F(DataListTest, DeviceInformationRowsByClass) {
    TANSI_KONFIG_Form f(dp, rec.context());
    for (const ClassRows& c : kKonfigRows) checkRows(f, c, KONFIG_RowKeys(c.cls));
}

TEST_F(DataListTest, OperatingDataRowsByClass) {
    TANSI_BETRIEB_Form f(dp, rec.context());
    for (const ClassRows& c : kBetriebRows) checkRows(f, c, BETRIEB_RowKeys(c.cls));
}

TEST_F(DataListTest, UnknownKeyGivesAnEmptyRow) {
    TANSI_BETRIEB_Form f(dp, rec.context());
    // Only BETTEIN is registered, so for dcKX3024 row 1 (BETTUP) has no entry; all three of its
    // cells stay empty, and ShowValues leaves them empty too.
    dp.DP_Register("BETTEIN", "Einschaltzeit", "h:m");
    dp.DP_SetValue("BETTEIN", 0, "12:00", 0);
    start(f, dcKX3024);
    ASSERT_EQ(rows(f), 4);
    EXPECT_EQ(cell(f, 0, 0), "Einschaltzeit");
    for (int column = 0; column < 3; ++column) EXPECT_EQ(cell(f, 1, column), "") << column;
    f.ShowValues();
    EXPECT_EQ(cell(f, 1, 1), "");
}

TEST_F(DataListTest, ShowValuesRewritesOnlyChangedCells) {
    TANSI_BETRIEB_Form f(dp, rec.context());
    registerReversed(dp, BETRIEB_RowKeys(dcKX3166));
    start(f, dcKX3166);
    ASSERT_EQ(rows(f), 34);
    // writeCount counts cell writes; repeated ShowValues calls with unchanged values must add
    // nothing, and exactly two changed values must add exactly 2.
    const uint64_t built = f.writeCount();
    f.ShowValues();
    f.ShowValues();
    EXPECT_EQ(f.writeCount(), built) << "unchanged values write nothing";

    // In the dcKX3166 row order BETSTZ sits at row 4 and BET_AD_RPM at row 31; only their value
    // column is rewritten, and the value is right-aligned.
    dp.DP_SetValue("BETSTZ", 0, "17", 17);
    dp.DP_SetValue("BET_AD_RPM", 0, "4200", 4200);
    f.ShowValues();
    EXPECT_EQ(f.writeCount(), built + 2);
    EXPECT_EQ(cell(f, 4, 1), "17");
    EXPECT_EQ(cell(f, 31, 1), "4200");
    EXPECT_EQ(cell(f, 4, 0), "BETSTZ") << "caption and unit stay as built";
    EXPECT_EQ(f.list()->topLevelItem(4)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(DataListTest, ShowValuesBeforeTheListIsBuiltAddsValueOnlyRows) {
    TANSI_KONFIG_Form f(dp, rec.context());
    registerReversed(dp, KONFIG_RowKeys(dcKX3141));
    // the class arrives while the adapter is not ready: held, nothing built
    f.SetDeviceClass(dcKX3141);
    EXPECT_EQ(f.HeldDeviceClass(), dcKX3141);
    EXPECT_EQ(rows(f), 0);
    f.ShowValues();
    ASSERT_EQ(rows(f), 7);
    EXPECT_EQ(cell(f, 0, 0), "");
    EXPECT_EQ(cell(f, 0, 1), "vCFGSBUSVER");
    EXPECT_EQ(cell(f, 6, 1), "vCFGSNR");
    EXPECT_EQ(cell(f, 6, 2), "");
}

TEST_F(DataListTest, LinkLossEmptiesUntilTheClassChanges) {
    TANSI_KONFIG_Form f(dp, rec.context());
    registerReversed(dp, KONFIG_RowKeys(dcKX3090));
    start(f, dcKX3090);
    ASSERT_EQ(rows(f), 14);
    // Losing the link empties the list and clears the held adapter-ready state; after that the
    // same class again builds nothing, and only a change through dcNone rebuilds the 14 rows.
    f.SetLinkState(false);
    EXPECT_EQ(rows(f), 0);
    EXPECT_FALSE(f.HeldAdapterReady());
    f.SetLinkState(true);
    f.SetDeviceClass(dcKX3090);  // unchanged: nothing happens
    EXPECT_EQ(rows(f), 0);
    f.SetDeviceClass(dcNone);
    f.SetDeviceClass(dcKX3090);
    EXPECT_EQ(rows(f), 14);
    // the same link state again changes nothing
    const uint64_t writes = f.writeCount();
    f.SetLinkState(true);
    EXPECT_EQ(rows(f), 14);
    EXPECT_EQ(f.writeCount(), writes);
}

TEST_F(DataListTest, ListShapeAndPlacement) {
    struct Case {
        DataListForm* form;
        const char* title;
        // Expected window tag, help context, tag property of the list, and starting widths of the
        // value and unit columns for each view.
        int formTag, help, listTag, valueWidth, unitWidth;
    };
    TANSI_KONFIG_Form konfig(dp, rec.context());
    TANSI_BETRIEB_Form betrieb(dp, rec.context());
    const Case cases[] = {
        {&konfig, "Geräteinfos", 8, 203, 1, 225, 100},
        {&betrieb, "Betriebsdaten", 9, 202, 2, 167, 167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DataListForm& f = *c.form;
        EXPECT_EQ(str(f.windowTitle()), c.title);
        EXPECT_EQ(f.minimumSize(), QSize(200, 200));
        EXPECT_EQ(f.formTag(), c.formTag);
        EXPECT_EQ(f.helpContext(), c.help);
        QTreeWidget* list = f.list();
        EXPECT_EQ(list->property("Tag").toInt(), c.listTag);
        ASSERT_EQ(list->columnCount(), 3);
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Wert"));
        EXPECT_EQ(list->header()->sectionResizeMode(0), QHeaderView::Stretch);
        EXPECT_EQ(list->header()->sectionSize(1), c.valueWidth);
        EXPECT_EQ(list->header()->sectionSize(2), c.unitWidth);
        // After a resize to 30 the unit column reads 100 for both forms, even though Betriebsdaten
        // starts it at 167.
        list->header()->resizeSection(2, 30);
        EXPECT_EQ(list->header()->sectionSize(2), 100) << "the unit column keeps 100 pixels";
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Clears the recorded placement calls, so each form must restore its placement and columns
        // once on show and save once on close, under its own tags.
        rec.restored.clear();
        rec.saved.clear();
        rec.columnsRestored.clear();
        f.show();
        ASSERT_EQ(rec.restored.size(), 1u);
        EXPECT_EQ(rec.restored[0].second, c.formTag);
        EXPECT_EQ(rec.columnsRestored, std::vector<int>{c.listTag});
        f.close();
        ASSERT_EQ(rec.saved.size(), 1u);
        EXPECT_EQ(rec.saved[0].second, c.formTag);
    }
}

}  // namespace
