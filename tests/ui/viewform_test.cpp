/*
 * Drives views placed in an MDI area, or shown alone, through show, minimise, hide, close and F1,
 * and checks what they report to a RecordingContext: restored and saved placements, restored
 * columns and help topics.
 */
#include "viewform.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "errorform.h"
#include "overviewform.h"
#include "viewdata.h"
#include "viewtestsupport.h"

namespace {

class ViewFormTest : public ::testing::Test {
protected:
    // The main window takes ownership of the area here, so the area and its sub-windows are
    // deleted with main.
    void SetUp() override {
        main.setCentralWidget(area);
        main.resize(1000, 800);
    }
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    DataPointTable dp;
    RecordingContext rec;
};

// Only the first show, or a show after a hide, asks for the placement to be restored; returning
// from minimised does not ask again.
TEST_F(ViewFormTest, PlacementRestoredOnceWhenTheSubWindowComesUp) {
    auto* view = new TANSI_OVERVIEW_Form(dp, rec.context());
    QMdiSubWindow* sub = ViewForm::VIEW_AddToMdi(area, view);
    EXPECT_EQ(view->placedWindow(), sub);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Übersicht"));
    main.show();
    sub->show();
    ASSERT_EQ(rec.restored.size(), 1u);
    EXPECT_EQ(rec.restored[0].first, sub);
    EXPECT_EQ(rec.restored[0].second, 13);
    sub->showMinimized();
    QApplication::processEvents();
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(rec.restored.size(), 1u) << "restoring from minimised keeps the window where it is";
    sub->hide();
    QApplication::processEvents();
    sub->show();
    EXPECT_EQ(rec.restored.size(), 2u) << "shown again after it was hidden";
}

// Closing the sub-window is refused: the placement is saved once and the window is minimised,
// staying in the area.
TEST_F(ViewFormTest, ClosingSavesAndOnlyMinimises) {
    auto* view = new TANSI_ERROR_Form(dp, rec.context());
    // A QPointer turns null if the sub-window is deleted, which the later assertion relies on.
    QPointer<QMdiSubWindow> sub = ViewForm::VIEW_AddToMdi(area, view);
    main.show();
    sub->show();
    EXPECT_EQ(rec.columnsRestored, std::vector<int>{3});
    EXPECT_FALSE(sub->close());
    ASSERT_EQ(rec.saved.size(), 1u);
    EXPECT_EQ(rec.saved[0].first, sub.data());
    EXPECT_EQ(rec.saved[0].second, 10);
    ASSERT_FALSE(sub.isNull()) << "the view lives for the whole run";
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(area->subWindowList().size(), 1);
}

// The help topic follows the view's state: the first F1 comes before any data or link, the second
// after dcKX3141 data is filled and the view is linked to that class.
TEST_F(ViewFormTest, F1OpensTheWindowsHelpContext) {
    auto* view = new TANSI_OVERVIEW_Form(dp, rec.context());
    QMdiSubWindow* sub = ViewForm::VIEW_AddToMdi(area, view);
    main.show();
    sub->show();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(sub);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F1);
    viewdata::fillClass(dp, dcKX3141);
    view->SetLinkState(true);
    view->SetDeviceClass(dcKX3141);
    QTest::keyClick(view, Qt::Key_F1);
    EXPECT_EQ(rec.helpTopics, (std::vector<int>{201, 213}));
}

// Without an MDI area the view is its own placed window and a close is accepted, and showing it
// again restores its placement once more.
TEST(ViewFormAlone, ShowAndCloseWithoutAnMdiArea) {
    DataPointTable dp;
    RecordingContext rec;
    TANSI_ERROR_Form view(dp, rec.context());
    view.show();
    EXPECT_EQ(view.placedWindow(), &view);
    ASSERT_EQ(rec.restored.size(), 1u);
    EXPECT_EQ(rec.restored[0].first, &view);
    EXPECT_TRUE(view.close());
    EXPECT_EQ(rec.saved.size(), 1u);
    QApplication::processEvents();
    view.show();
    EXPECT_EQ(rec.restored.size(), 2u);
}

}  // namespace
