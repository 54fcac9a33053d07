// The value column of the three parameter, value, unit lists (the error list, the device
// information and the operating data), as a first run lays them out: no value shown cut off
// while the list has room, and a width the user set by hand kept.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "betriebform.h"
#include "datalisttables.h"
#include "errorform.h"
#include "konfigform.h"
#include "layout.h"
#include "readablechecks.h"
#include "settings.h"
#include "valuelist.h"
#include "viewdata.h"
#include "viewtestsupport.h"

namespace {

template <typename Form>
std::unique_ptr<ViewForm> make(DataPointTable& dp, RecordingContext& rec) {
    return std::make_unique<Form>(dp, rec.context(true));
}

// Link up, class 1, then the values, as a session brings them.
template <typename Form>
void showClassOne(ViewForm& view) {
    auto& f = static_cast<Form&>(view);
    f.SetLinkState(true);
    f.SetDeviceClass(dcKX3090);
    f.ShowValues();
}

// The error list of class 1 with two long texts; later a longer one in its first entry.
void fillErrors(DataPointTable& dp) {
    viewdata::fillClass(dp, dcKX3090);
    viewdata::set(dp, viewdata::key("ERRSTATE", 1), "Nicht aktuell und gespeichert", 0);
    viewdata::set(dp, viewdata::key("ERRBEZ", 2), "Temperatursensor Kurzschluss", 0);
}
void lengthenErrors(DataPointTable& dp) {
    viewdata::set(dp, viewdata::key("ERRBEZ", 1), "Temperatursensor Kurzschluss Vorlauf", 0);
}
QTreeWidget* errorList(ViewForm& f) {
    return static_cast<TANSI_ERROR_Form&>(f).ErrorList();
}

// The rows of a class-1 device-information or operating-data list, each captioned with its
// key, the first two with long values, the others short; later a longer one in the first row.
using RowKeys = const DataListKeys& (*)(TDeviceClass deviceClass);
template <RowKeys keysOf>
void fillRows(DataPointTable& dp) {
    const DataListKeys& keys = keysOf(dcKX3090);
    const char* values[] = {"Heizgerät HVD 420 Sonderausführung", "Diesel 12 V 5 kW Luft"};
    for (size_t i = 0; i < keys.size(); ++i) {
        dp.DP_Register(keys[i], keys[i], "");
        dp.DP_SetValue(keys[i], 0, i < 2 ? values[i] : "1", 0);
    }
}
template <RowKeys keysOf>
void lengthenRows(DataPointTable& dp) {
    dp.DP_SetValue(keysOf(dcKX3090)[0], 0, "Heizgerät HVD 420 Sonderausführung Boot", 0);
}
QTreeWidget* dataList(ViewForm& f) {
    return static_cast<DataListForm&>(f).list();
}

struct ListCase {
    const char* name;
    int listTag;
    std::unique_ptr<ViewForm> (*make)(DataPointTable&, RecordingContext&);
    QTreeWidget* (*list)(ViewForm&);
    void (*fill)(DataPointTable&);
    void (*show)(ViewForm&);
    void (*lengthen)(DataPointTable&);
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

const ListCase kLists[] = {
    {"ErrorList", 3, make<TANSI_ERROR_Form>, errorList, fillErrors, showClassOne<TANSI_ERROR_Form>,
     lengthenErrors},
    {"DeviceInformation", 1, make<TANSI_KONFIG_Form>, dataList, fillRows<KONFIG_RowKeys>,
     showClassOne<DataListForm>, lengthenRows<KONFIG_RowKeys>},
    {"OperatingData", 2, make<TANSI_BETRIEB_Form>, dataList, fillRows<BETRIEB_RowKeys>,
     showClassOne<DataListForm>, lengthenRows<BETRIEB_RowKeys>},
};

class ValueColumn : public ::testing::TestWithParam<ListCase> {
protected:
    void SetUp() override {
        form = GetParam().make(dp, rec);
        form->resize(600, 500);
        form->show();
        list = GetParam().list(*form);
    }
    // The widest text of the value column.
    int widest() const {
        int w = 0;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            w = std::max(w, list->sizeHintForIndex(list->model()->index(r, 1)).width());
        return w;
    }
    // The width that shows the first 8 characters of every value with the ellipsis (the whole
    // value where that is not wider).
    int valueStart() const {
        const QFontMetrics fm(list->font());
        int w = 0;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QString text = list->topLevelItem(r)->text(1);
            const int padding = list->sizeHintForIndex(list->model()->index(r, 1)).width() -
                                fm.horizontalAdvance(text);
            w = std::max(w, padding + std::min(fm.horizontalAdvance(text),
                                               fm.horizontalAdvance(text.left(8) + QChar(0x2026))));
        }
        return w;
    }
    void resizeTo(int width) {
        form->resize(width, 305);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    DataPointTable dp;
    RecordingContext rec;
    std::unique_ptr<ViewForm> form;
    QTreeWidget* list = nullptr;
};

// A first run's settings give 250, 150 and 50 pixels (the unit column keeps its least 100). In
// a wide window one above the other and in narrow ones, where the columns share the list, then
// after the user set the value column's width by hand.
TEST_P(ValueColumn, ShowsItsLongestTextWholeWhileThereIsRoom) {
    MainSettings settings{{}, {}};
    settings.ListColumnWidths[GetParam().listTag] = {250, 150, 50, 0, 0};
    LAYOUT_RestoreColumns(settings, list);
    GetParam().fill(dp);
    GetParam().show(*form);
    ASSERT_GT(widest(), 150) << "texts wider than the column was given";
    for (int width : {1592, 525, 330, 200}) {
        resizeTo(width);
        SCOPED_TRACE(width);
        const int room = list->viewport()->width();
        const int column = list->columnWidth(1);
        const int unit = list->columnWidth(2);
        // The names' widest text, and the least room they keep: up to half the list.
        int names = list->header()->sectionSizeHint(0);
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            names = std::max(names, list->sizeHintForIndex(list->model()->index(r, 0)).width());
        const int nameShare = std::min(names, room / 2);
        const int wide = std::max(150, std::min(widest(), room / 2));
        if (room - wide - 100 >= names) {
            EXPECT_EQ(column, wide) << "the width given, widened up to half the list";
            EXPECT_EQ(unit, 100) << "the unit column's least width";
        } else {
            EXPECT_GE(column, std::min(widest(), room - nameShare - unit)) << "no value cut";
            // The names keep their share unless the values need it for their first 8
            // characters.
            if (room - nameShare - unit >= valueStart())
                EXPECT_GE(list->columnWidth(0), nameShare - 1) << "the names' share";
            else
                EXPECT_GE(column, std::min(valueStart(), room / 2)) << "the values' start";
        }
        EXPECT_LE(list->columnWidth(0) + column + unit, room) << "every column in sight";
        EXPECT_GE(column, list->header()->minimumSectionSize());
    }

    // Dragged narrower by hand: kept, whatever comes.
    resizeTo(1592);
    dragColumnEdge(list, 1, -60);
    const int byHand = list->columnWidth(1);
    ASSERT_LT(byHand, widest());
    GetParam().lengthen(dp);
    GetParam().show(*form);
    resizeTo(1000);
    EXPECT_EQ(list->columnWidth(1), byHand);
}

// The room a list's window asks for to stay usable in an arrangement (less than the room for
// every text whole): given that width (or its minimum, where that is more), the columns show the
// first 12 characters of every name and the first 8 of every value, as the cells cut them.
void expectUsableWidthReadable(QWidget& form, QTreeWidget* list, const std::string& what) {
    form.resize(600, 305);
    QApplication::processEvents();
    QApplication::processEvents();
    const int usable = LAYOUT_UsableSize(&form).width();
    EXPECT_GT(usable, 0) << what;
    EXPECT_LT(usable, LAYOUT_WantedSize(&form).width()) << what;
    form.resize(std::max(usable, form.minimumWidth()), 305);
    QApplication::processEvents();
    QApplication::processEvents();
    expectNamesReadable(list, what);
    expectColumnReadable(list, 1, 8, what);
}

TEST_P(ValueColumn, TheUsableWidthShowsTheFirstCharactersOfNamesAndValues) {
    GetParam().fill(dp);
    GetParam().show(*form);
    GetParam().lengthen(dp);
    GetParam().show(*form);
    expectUsableWidthReadable(*form, list, GetParam().name);
}

// Indented long names beside long values and short units (as the English error list of class
// 5 has them): half the list is less than the names' first characters there.
TEST(UsableWidth, KeepsTheFirstCharactersOfIndentedLongNames) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ValueList values(&window, QStringLiteral("List"), {"Parameter", "Value", "U"}, 3, 150, 50, 20);
    layout->addWidget(values.widget());
    window.show();
    QTreeWidget* list = values.widget();
    // More rows than the list shows: its scroll bar takes room beside them.
    for (int n = 1; n <= 8; ++n) {
        auto* entry = new QTreeWidgetItem(list, {QStringLiteral("Fault %1").arg(n),
                                                 "Temperature sensor short circuit to ground", ""});
        for (const char* name : {"Main switch on-time", "Circulation pump on-time"})
            new QTreeWidgetItem(entry, {name, "138:20:00", "h"});
        entry->setExpanded(true);
    }
    expectUsableWidthReadable(window, list, "indented long names");
}

// Device information in narrow windows, with long names and the values a unit sends padded
// with leading blanks or of wide digits: each value shows at least its first 8 characters after
// the blanks (the whole value where it has no more), read from the text the cell cuts to the
// room its column leaves it.
TEST(ValueColumnStart, PaddedAndDigitValuesKeepTheirFirstCharacters) {
    DataPointTable dp;
    RecordingContext rec;
    TANSI_KONFIG_Form form(dp, rec.context());
    form.resize(600, 500);
    form.show();
    QTreeWidget* list = form.list();
    const DataListKeys& keys = KONFIG_RowKeys(dcKX3090);
    const char* const values[] = {"          KX3141", "   S-BUS V1.3", "1122334455667788",
                                  "0012345678", "    42"};
    for (size_t i = 0; i < keys.size(); ++i) {
        dp.DP_Register(keys[i], "Steuergeräte-Identnummer " + std::to_string(i), "");
        dp.DP_SetValue(keys[i], 0, values[i % std::size(values)], 0);
    }
    form.SetLinkState(true);
    form.SetDeviceClass(dcKX3090);
    form.ShowValues();
    const QFontMetrics fm(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // the characters one reads: neither the padding blanks nor the ellipsis
    const auto readable = [](QString t) {
        t.remove(QChar(0x2026));
        int blanks = 0;
        while (blanks < t.size() && t.at(blanks).isSpace()) ++blanks;
        return static_cast<int>(t.size()) - blanks;
    };
    for (int width : {260, 280, 320, 360}) {
        form.resize(width, 305);
        QApplication::processEvents();
        QApplication::processEvents();
        SCOPED_TRACE(width);
        const int room = list->columnWidth(1) - 2 * margin;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QString text = list->topLevelItem(r)->text(1);
            const QString shown = fm.elidedText(text, Qt::ElideRight, room);
            EXPECT_GE(readable(shown), std::min(8, readable(text)))
                << "\"" << str(text) << "\" shown as \"" << str(shown) << "\"";
        }
        EXPECT_LE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2),
                  list->viewport()->width())
            << "every column in sight";
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ValueColumn, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
