// Where the main window puts its views and dialogs on a 1366 x 768 screen: a maximised view fills
// the area, restored places stay in sight whatever the settings file holds, windows never shown
// keep their default place, a tiling after a change of class keeps every view in sight, and
// dialogs open centred and wholly on the screen, in the same place each time.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bootloaderunit.h"
#include "eoladrform.h"
#include "eolrwform.h"
#include "errorform.h"
#include "helpforms.h"
#include "konfigform.h"
#include "kx3090unit.h"
#include "kx3166unit.h"
#include "languageform.h"
#include "languagescope.h"
#include "layout.h"
#include "mainwinharness.h"
#include "mdichecks.h"
#include "overviewform.h"
#include "protokoll.h"
#include "readablechecks.h"
#include "teleform.h"
#include "tranzform.h"
#include "trendform.h"

namespace {

void settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

QRect screenRoom() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The six views' MDI children.
std::vector<QMdiSubWindow*> viewChildren(TMAIN_Form& f) {
    std::vector<QMdiSubWindow*> out;
    for (QMdiSubWindow* s : f.mdiArea()->subWindowList()) out.push_back(s);
    return out;
}

std::string titleOf(const QWidget* w) {
    return w->windowTitle().toStdString();
}

// A settings file of a later run: no first run, the main window normal at 1366 x 728, and the
// given window slots.
struct SlotValues {
    int tag;
    long long left, top, height, width;
    int state;
    bool open = false;
};
void writeSettings(const QString& folder, const std::vector<SlotValues>& windows) {
    QSettings s(folder + "/TRELUN_10.ini", QSettings::IniFormat);
    s.setValue("Screen/Height", 1024);
    s.setValue("Screen/Width", 1280);
    s.setValue("Screen/Init", false);
    const auto put = [&](const SlotValues& v) {
        const QString sec = QStringLiteral("Fenster%1/").arg(v.tag);
        s.setValue(sec + "Left", v.left);
        s.setValue(sec + "Top", v.top);
        s.setValue(sec + "Height", v.height);
        s.setValue(sec + "Width", v.width);
        s.setValue(sec + "WS", v.state);
        s.setValue(sec + "Open", v.open);
    };
    put(SlotValues{1, 0, 0, 680, 1300, 3, true});
    for (const SlotValues& v : windows) put(v);
}

// Every shown view lies wholly in the area's viewport, the area not scrolled.
void expectEveryViewInSight(TMAIN_Form& f, const std::string& what) {
    QMdiArea* area = f.mdiArea();
    const QRect view = area->viewport()->rect();
    for (QMdiSubWindow* s : viewChildren(f)) {
        if (!s->isVisible()) continue;
        EXPECT_TRUE(view.contains(s->geometry()))
            << what << ": " << titleOf(s) << " " << mdiRectText(s->geometry()) << " in "
            << mdiRectText(view);
    }
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << what;
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << what;
}

// A first run, maximised on the screen, with a session of the boot loader (class 6), then one of
// the class-5 unit put on the same adapter in its place.
struct ClassChangeRun {
    explicit ClassChangeRun(const QString& folder) : run(folder, true, inBootLoader(loader)) {}
    static SimKX3166Unit* inBootLoader(SimKX3166Unit& unit) {
        unit.startInBootLoader();
        return &unit;
    }
    void changeClass() {
        run.form->resize(1366, 768);
        run.showReady();
        TMAIN_Form& f = *run.form;
        settle();
        f.action(QStringLiteral("DIAG_Start"))->trigger();
        ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
        ASSERT_EQ(f.engine().DeviceClass, dcLoader);
        run.advance(2000);
        f.action(QStringLiteral("DIAG_Stop"))->trigger();
        ASSERT_TRUE(run.runUntil([&] { return !f.engine().SessionUp; }, 20000));
        run.sim.attachUnit(run.adapter, &kx3166);
        f.action(QStringLiteral("DIAG_Start"))->trigger();
        ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
        ASSERT_EQ(f.engine().DeviceClass, dcKX3166);
        run.advance(3000);
    }

    SimKX3166Unit loader;
    MainWinRun run;
    SimKX3166Unit kx3166;
};

// A run of the program with the class-1 unit on the simulated adapter, or the class-5 unit.
struct UnitRun {
    UnitRun(const QString& folder, TDeviceClass deviceClass)
        : run(folder, true, deviceClass == dcKX3166 ? &kx3166 : nullptr) {}
    SimKX3166Unit kx3166;
    MainWinRun run;
};

// Tests of a table of cases, each with a settings folder of its own, named by class and width.
template <typename Case>
class PlacementCases : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};
std::string classAtWidth(TDeviceClass deviceClass, QSize window) {
    return "Class" + std::to_string(DEVICE_ClassNumber(deviceClass)) + "At" +
           std::to_string(window.width());
}

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

// Each view maximised in a main window of a large screen's size fills the whole area, whatever
// its limits for the tilings are; the overview's content keeps its largest useful size.
TEST_F(WindowPlacement, AMaximisedViewFillsTheArea) {
    for (const QSize window : {QSize(1600, 1000), QSize(1920, 1080)}) {
        for (TDeviceClass deviceClass : {dcKX3090, dcKX3166}) {
            UnitRun unitRun(dir.path(), deviceClass);
            MainWinRun& run = unitRun.run;
            run.showReady();
            TMAIN_Form& f = *run.form;
            f.showNormal();
            f.resize(window);
            f.action(QStringLiteral("DIAG_Start"))->trigger();
            ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
            run.advance(2000);
            f.WIN_PDataExecute();
            settle();
            for (QMdiSubWindow* s : viewChildren(f)) {
                const std::string what = std::to_string(window.width()) + " class " +
                                         std::to_string(DEVICE_ClassNumber(deviceClass)) + " " +
                                         titleOf(s);
                s->showMaximized();
                settle();
                EXPECT_EQ(s->geometry(), f.mdiArea()->viewport()->rect()) << what;
                EXPECT_LE(s->widget()->width(), s->widget()->maximumWidth()) << what;
                EXPECT_LE(s->widget()->height(), s->widget()->maximumHeight()) << what;
                s->showNormal();
                settle();
                EXPECT_FALSE(s->isMaximized()) << what << " normal again";
                EXPECT_LE(s->width(), s->maximumWidth()) << what << " normal again";
            }
            run.form->close();
        }
    }
}

// A run in which the free telegram, the EOL cell and the component test windows were never
// opened leaves their slots as they were; on the next start the free telegram window opens
// centred over the main window, not over the menu at the top left.
TEST_F(WindowPlacement, WindowsNeverShownKeepTheirDefaultPlace) {
    {
        MainWinRun first(dir.path());
        first.showReady();
        first.form->close();
    }
    MainWinRun run(dir.path());
    for (int tag : {3, 4, 12}) EXPECT_LE(run.form->settings().FormPlacement[tag].State, 0) << tag;
    run.showReady();
    TMAIN_Form& f = *run.form;
    f.showNormal();
    f.setGeometry(QRect(QPoint(40, 30), QSize(1200, 700)));
    settle();
    for (QWidget* w : std::initializer_list<QWidget*>{f.teleForm(), f.eolAdrForm()}) {
        w->show();
        settle();
        const QPoint off = w->frameGeometry().center() - f.frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 4) << titleOf(w) << " at " << mdiRectText(w->geometry());
        EXPECT_TRUE(screenRoom().contains(w->frameGeometry())) << titleOf(w);
        w->hide();
    }
}

// Slots that a hostile or foreign settings file holds: far off, at the edge of the 32-bit range,
// negative, larger than any screen. Every window comes up wholly on the screen, every view in
// sight in its area.
TEST_F(WindowPlacement, HostileSavedPlacesAreBroughtIntoSight) {
    const long long huge = 2147483647;
    const std::vector<std::vector<SlotValues>> files = {
        {{13, huge, huge, 500, 700, 3},
         {14, huge, huge, huge, huge, 3},
         {10, 100000, -100000, 300, 400, 3},
         {3, huge, huge, 200, 300, 3, true},
         {4, 100000, -100000, 300, 400, 3, true}},
        {{13, -100000, 100000, 500, 700, 3},
         {9, -huge - 1, -huge - 1, 300, 400, 3},
         {8, 5000, 5000, 100000, 100000, 3},
         {3, -huge - 1, huge, 200, 300, 3, true}},
    };
    for (size_t n = 0; n < files.size(); ++n) {
        QTemporaryDir folder;
        writeSettings(folder.path(), files[n]);
        MainWinRun run(folder.path());
        run.form->resize(1300, 680);  // as the file holds it
        run.showReady();
        settle();
        TMAIN_Form& f = *run.form;
        const std::string what = "file " + std::to_string(n);
        EXPECT_TRUE(screenRoom().contains(f.frameGeometry()))
            << what << " " << mdiRectText(f.frameGeometry());
        expectEveryViewInSight(f, what);
        for (QWidget* w : std::initializer_list<QWidget*>{f.teleForm(), f.eolAdrForm()}) {
            if (!w->isVisible()) continue;
            EXPECT_TRUE(screenRoom().contains(w->geometry()))
                << what << " " << titleOf(w) << " " << mdiRectText(w->geometry());
        }
        f.close();
    }
}

// A view maximised at the exit comes back maximised, and the others at the places they had.
TEST_F(WindowPlacement, AMaximisedViewIsRestoredMaximised) {
    QRect trendPlace;
    {
        MainWinRun first(dir.path());
        first.showReady();
        TMAIN_Form& f = *first.form;
        f.showNormal();
        f.resize(1366, 728);
        settle();
        auto* trend = qobject_cast<QMdiSubWindow*>(f.trendForm()->placedWindow());
        trend->setGeometry(QRect(600, 5, 700, 630));
        trendPlace = trend->geometry();
        f.overviewForm()->placedWindow()->showMaximized();
        settle();
        f.close();
    }
    MainWinRun run(dir.path());
    run.form->resize(1366, 728);  // as it was
    run.showReady();
    settle();
    TMAIN_Form& f = *run.form;
    auto* overview = qobject_cast<QMdiSubWindow*>(f.overviewForm()->placedWindow());
    EXPECT_TRUE(overview->isMaximized());
    EXPECT_EQ(overview->geometry(), f.mdiArea()->viewport()->rect());
    EXPECT_EQ(LAYOUT_NormalGeometry(f.trendForm()->placedWindow()), trendPlace);
    overview->showNormal();
    settle();
    EXPECT_EQ(f.trendForm()->placedWindow()->geometry(), trendPlace);
}

// A view maximised at the exit comes back maximised at the next start and fills the area
// however the area reaches its size: as a desktop does, the window manager gives the main window
// its size only after it is shown. The overview's content keeps its largest useful size inside.
struct MaximisedRestartCase {
    const char* view;
    TDeviceClass deviceClass;
    QSize window;
};
using MaximisedAfterARestart = PlacementCases<MaximisedRestartCase>;

TEST_P(MaximisedAfterARestart, FillsTheAreaOnceTheMainWindowHasItsSize) {
    const MaximisedRestartCase c = GetParam();
    const auto viewOf = [&c](TMAIN_Form& f) -> QWidget* {
        return std::string(c.view) == "overview" ? f.overviewForm()->placedWindow()
                                                 : f.errorForm()->placedWindow();
    };
    QRect normalPlace;
    {
        UnitRun firstRun(dir.path(), c.deviceClass);
        MainWinRun& first = firstRun.run;
        first.showReady();
        TMAIN_Form& f = *first.form;
        f.showNormal();
        f.resize(c.window);
        settle();
        normalPlace = viewOf(f)->geometry();
        viewOf(f)->showMaximized();
        settle();
        f.close();
    }
    UnitRun unitRun(dir.path(), c.deviceClass);
    MainWinRun& run = unitRun.run;
    TMAIN_Form& f = *run.form;
    auto* sub = qobject_cast<QMdiSubWindow*>(viewOf(f));
    ASSERT_TRUE(sub);
    const auto expectFills = [&](const std::string& what) {
        settle();
        EXPECT_TRUE(sub->isMaximized()) << what;
        EXPECT_EQ(sub->geometry(), f.mdiArea()->viewport()->rect())
            << what << ": " << mdiRectText(sub->geometry());
        // The window inside as large as the child holds it, within its own largest size.
        const QWidget* inner = sub->widget();
        EXPECT_EQ(inner->size(), sub->contentsRect().size().boundedTo(inner->maximumSize()))
            << what << ": inside " << mdiRectText(inner->geometry());
    };
    run.showReady();  // at the size the window system first gives it
    f.resize(c.window);
    expectFills("given its size");
    f.action(QStringLiteral("DIAG_Start"))->trigger();
    ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
    run.advance(2000);
    expectFills("with a session");
    f.resize(c.window - QSize(200, 150));
    expectFills("made smaller");
    f.resize(c.window);
    expectFills("made larger again");
    // Un-maximised, it comes back to the place it had before it was maximised (at least as
    // large as the session now makes it).
    EXPECT_EQ(LAYOUT_NormalGeometry(sub), normalPlace) << mdiRectText(LAYOUT_NormalGeometry(sub));
    sub->showNormal();
    settle();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(),
              QRect(normalPlace.topLeft(), normalPlace.size().expandedTo(sub->minimumSize())))
        << mdiRectText(sub->geometry());
    f.close();
}

INSTANTIATE_TEST_SUITE_P(Views, MaximisedAfterARestart,
                         ::testing::Values(MaximisedRestartCase{"overview", dcKX3090, {1600, 1000}},
                                           MaximisedRestartCase{"overview", dcKX3166, {1600, 1000}},
                                           MaximisedRestartCase{"overview", dcKX3090, {1920, 1080}},
                                           MaximisedRestartCase{"overview", dcKX3166, {1920, 1080}},
                                           MaximisedRestartCase{"errors", dcKX3090, {1920, 1080}},
                                           MaximisedRestartCase{"errors", dcKX3166, {1600, 1000}}),
                         [](const ::testing::TestParamInfo<MaximisedRestartCase>& info) {
                             return info.param.view +
                                    classAtWidth(info.param.deviceClass, info.param.window);
                         });

// The overview takes the width its session's rows need when the session fills it. Placed
// against the area's right or bottom edge before, it grows into the area, not out of it: moved
// left and up as far as it grew, the area does not scroll.
struct GrowingOverviewCase {
    TDeviceClass deviceClass;
    QSize window;
    bool widerThanTheArea = false;  // the filled overview is wider than the area
};
using GrowingOverview = PlacementCases<GrowingOverviewCase>;

TEST_P(GrowingOverview, StaysInTheArea) {
    const GrowingOverviewCase c = GetParam();
    UnitRun unitRun(dir.path(), c.deviceClass);
    MainWinRun& run = unitRun.run;
    run.showReady();
    TMAIN_Form& f = *run.form;
    f.showNormal();
    f.resize(c.window);
    settle();
    auto* overview = qobject_cast<QMdiSubWindow*>(f.overviewForm()->placedWindow());
    const QRect view = f.mdiArea()->viewport()->rect();
    // Against the right edge, and low in the area: the bottom right corner.
    overview->raise();
    overview->setGeometry(QRect(QPoint(0, 0), overview->minimumSize()));
    overview->move(view.right() + 1 - overview->width(), view.bottom() + 1 - overview->height());
    settle();
    const QRect before = overview->geometry();
    ASSERT_TRUE(view.contains(before)) << mdiRectText(before);
    f.action(QStringLiteral("DIAG_Start"))->trigger();
    ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
    run.advance(2000);
    settle();
    const QRect after = overview->geometry();
    const std::string grew = mdiRectText(before) + " grew to " + mdiRectText(after);
    EXPECT_GT(after.width(), before.width()) << "the session widens it";
    EXPECT_EQ(after.bottom(), before.bottom()) << "moved up by what it grew: " << grew;
    if (c.widerThanTheArea) {
        // At the area's left edge, reaching past its right one: the area scrolls to it.
        EXPECT_EQ(after.left(), 0) << grew;
        EXPECT_TRUE(mdiScrollRoom(f.mdiArea()).contains(after)) << grew;
        EXPECT_TRUE(f.mdiArea()->horizontalScrollBar()->isVisible()) << grew;
    } else {
        EXPECT_TRUE(f.mdiArea()->viewport()->rect().contains(after)) << grew;
        EXPECT_EQ(after.right(), before.right()) << "moved left by what it grew: " << grew;
        EXPECT_FALSE(f.mdiArea()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(f.mdiArea()->verticalScrollBar()->isVisible());
    }
    f.close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowingOverview,
                         ::testing::Values(GrowingOverviewCase{dcKX3090, {1366, 768}},
                                           GrowingOverviewCase{dcKX3166, {1366, 768}},
                                           GrowingOverviewCase{dcKX3090, {1600, 1000}},
                                           GrowingOverviewCase{dcKX3166, {1600, 1000}},
                                           GrowingOverviewCase{dcKX3166, {600, 700}, true}),
                         [](const ::testing::TestParamInfo<GrowingOverviewCase>& info) {
                             return classAtWidth(info.param.deviceClass, info.param.window);
                         });

// A session of the boot loader (class 6), then one of the class-5 unit: after a cascade, each
// tiling keeps every view in sight, and the view menu brings a view into sight.
TEST_F(WindowPlacement, TilingsAfterAChangeOfClassKeepEveryViewInSight) {
    ClassChangeRun change(dir.path());
    ASSERT_NO_FATAL_FAILURE(change.changeClass());
    MainWinRun& run = change.run;
    TMAIN_Form& f = *run.form;
    f.WIN_PDataExecute();
    settle();
    for (const char* name : {"WindowCascade1", "WindowTileHorizontal1", "WindowCascade1",
                             "WindowTileVertical1", "WindowTileHorizontal1"}) {
        f.action(QString::fromLatin1(name))->trigger();
        run.advance(1500);
        settle();
        if (name[6] == 'T') {
            expectEveryViewInSight(f, name);
            expectViewsReadable(f, name);
        }
    }
    // A view moved out of sight comes back into it from the view menu.
    auto* overview = qobject_cast<QMdiSubWindow*>(f.overviewForm()->placedWindow());
    overview->move(3000, 2000);
    settle();
    f.WIN_ODataExecute();
    settle();
    const QRect view = f.mdiArea()->viewport()->rect();
    EXPECT_TRUE(view.intersects(overview->geometry())) << mdiRectText(overview->geometry());
    EXPECT_TRUE(view.contains(overview->geometry().topLeft())) << mdiRectText(overview->geometry());
    EXPECT_EQ(f.mdiArea()->activeSubWindow(), overview);
    f.close();
}

// The same change of class with the views brought to the front from the view menu first, as a
// technician does while looking at them. Only views next to each other in the front-to-back order
// can share a row, and at 1366 x 768 an order with the trend chart and the overview apart has no
// such grouping that fits: the tiling still keeps every view in sight, never stacking them full
// width with some below the area's bottom.
TEST_F(WindowPlacement, TilingsAfterAChangeOfClassKeepEveryViewInSightInAnyOrder) {
    using Entry = void (TMAIN_Form::*)();
    const Entry devinfo = &TMAIN_Form::WIN_SDataExecute, overview = &TMAIN_Form::WIN_ODataExecute,
                opdata = &TMAIN_Form::WIN_BDataExecute, trend = &TMAIN_Form::WIN_TDataExecute,
                errors = &TMAIN_Form::WIN_LISTExecute;
    // The view menu's entries in the order they are chosen: the last one ends in front.
    const std::vector<std::pair<const char*, std::vector<Entry>>> orders = {
        {"errors, trend, operating data, overview, device info",
         {devinfo, overview, opdata, trend, errors}},
        {"device info, overview, errors, trend, operating data",
         {opdata, trend, errors, overview, devinfo}},
        {"trend, device info, overview, errors, operating data",
         {opdata, errors, overview, devinfo, trend}},
    };
    ClassChangeRun change(dir.path());
    ASSERT_NO_FATAL_FAILURE(change.changeClass());
    MainWinRun& run = change.run;
    TMAIN_Form& f = *run.form;
    auto* overviewChild = qobject_cast<QMdiSubWindow*>(f.overviewForm()->placedWindow());
    for (const auto& [order, entries] : orders) {
        for (const Entry e : entries) (f.*e)();
        settle();
        for (const char* name :
             {"WindowCascade1", "WindowTileHorizontal1", "WindowCascade1", "WindowTileVertical1"}) {
            f.action(QString::fromLatin1(name))->trigger();
            run.advance(1500);
            settle();
            if (name[6] == 'T') {
                expectEveryViewInSight(f, std::string(name) + " after " + order);
                expectViewsReadable(f, std::string(name) + " after " + order);
            }
        }
        // The view menu brings the overview to the front in sight.
        f.WIN_ODataExecute();
        settle();
        EXPECT_EQ(f.mdiArea()->activeSubWindow(), overviewChild) << order;
        EXPECT_TRUE(f.mdiArea()->viewport()->rect().contains(overviewChild->geometry()))
            << order << ": " << mdiRectText(overviewChild->geometry());
    }
    f.close();
}

// The class-5 unit after the boot loader with all six views up, the telegram log too, brought to
// the front from the view menu in orders that leave no line of either tiling room enough for
// every view: each tiling keeps every view in sight and usable, the lists' names and values
// readable and the log's lines in sight, sharing places in a grid, in another order or the
// other way where the order or the orientation asked for cannot.
using SixViewsTiled = PlacementCases<const char*>;
TEST_P(SixViewsTiled, StayReadable) {
    const LanguageScope language(GetParam(), QStringLiteral(CALVIX_QM_DIR));
    ASSERT_TRUE(language.ok());
    using Entry = void (TMAIN_Form::*)();
    const std::map<char, Entry> entries = {
        {'S', &TMAIN_Form::WIN_SDataExecute}, {'O', &TMAIN_Form::WIN_ODataExecute},
        {'B', &TMAIN_Form::WIN_BDataExecute}, {'T', &TMAIN_Form::WIN_TDataExecute},
        {'E', &TMAIN_Form::WIN_LISTExecute},  {'P', &TMAIN_Form::WIN_PDataExecute}};
    // Device information, overview, operating data, trend, errors, telegram log (the protocol
    // view), in the order chosen: the last one ends in front.
    const char* const orders[] = {"SOBTEP", "SOEBPT", "SOPTBE", "SBOTEP", "SEOBTP", "PTOEBS"};
    ClassChangeRun change(dir.path());
    ASSERT_NO_FATAL_FAILURE(change.changeClass());
    MainWinRun& run = change.run;
    TMAIN_Form& f = *run.form;
    for (const char* order : orders) {
        for (const char* c = order; *c; ++c) (f.*entries.at(*c))();
        settle();
        for (const char* name : {"WindowTileHorizontal1", "WindowTileVertical1"}) {
            f.action(QString::fromLatin1(name))->trigger();
            run.advance(500);
            settle();
            const std::string what = std::string(name) + " after " + order;
            expectArrangedWhole(f.mdiArea(), true, what);
            expectEveryViewInSight(f, what);
            expectViewsReadable(f, what);
        }
    }
    f.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, SixViewsTiled, ::testing::Values("DEU", "ENG"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The small dialogs and the parameter-set editor open centred over the main window, wholly on
// the screen, and in the same place each time.
TEST_F(WindowPlacement, DialogsOpenCentredAndInTheSamePlace) {
    MainWinRun run(dir.path());
    run.showReady();
    TMAIN_Form& f = *run.form;
    f.showNormal();
    f.setGeometry(QRect(QPoint(0, 0), QSize(1366, 728)));
    f.action(QStringLiteral("DIAG_Start"))->trigger();
    ASSERT_TRUE(run.runUntil([&] { return f.engine().SessionUp; }, 20000));
    run.advance(1000);
    std::vector<QRect> places;
    const auto look = [&](QDialog& d) {
        d.show();
        settle();
        places.push_back(d.frameGeometry());
        d.hide();
        settle();
        return int(ResultNone);
    };
    // The parameter set's transfer runs under its progress dialog.
    f.tranzForm()->runModalHook = [&](TMAIN_Tranz_Form& d) {
        for (int i = 0; i < 20000 && d.progress().ModalResult() == TransferProgress::NoResult; ++i)
            run.advance(10);
    };
    f.languageForm()->showModal = [&](TEXTRA_SPRACHE_Form& d) { return look(d); };
    f.infoForm()->showModal = [&](THELP_Info_Form& d) { return look(d); };
    f.eolRwForm()->showModal = [&](TDS_EOL_RW_Form& d) { return look(d); };
    const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
        {"language", [&] { f.EXTR_SPRACHEExecute(); }},
        {"about", [&] { f.HELP_InfoExecute(); }},
        {"parameter-set editor", [&] { f.action(QStringLiteral("DSATZ_SGtoEDIT"))->trigger(); }},
    };
    for (const auto& [name, open] : dialogs) {
        places.clear();
        for (int i = 0; i < 3; ++i) {
            open();
            run.advance(500);
        }
        ASSERT_EQ(places.size(), 3u) << name;
        for (const QRect& r : places) {
            EXPECT_EQ(r, places.front()) << name << " reopened elsewhere";
            EXPECT_TRUE(screenRoom().contains(r)) << name << " " << mdiRectText(r);
            const QPoint off = r.center() - f.frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 4) << name << " " << mdiRectText(r);
        }
    }
}

}  // namespace
