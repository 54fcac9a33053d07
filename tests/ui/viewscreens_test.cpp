// Both views filled with a class-1 heater inside the main window, painted to pictures. With
// CALVIX_SCREENSHOT_DIR set the pictures are written there to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTreeWidget>

#include "errorform.h"
#include "overviewform.h"
#include "viewdata.h"
#include "viewtestsupport.h"

namespace {

// Writes a grabbed picture only when CALVIX_SCREENSHOT_DIR is set and not empty, so an ordinary
// run leaves no files behind. When the folder is set, a picture that cannot be written fails the
// test.
void save(const QPixmap& pm, const char* name) {
    const QByteArray dir = qgetenv("CALVIX_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // The folder comes from the environment as local 8-bit bytes and is decoded that way before
    // the name is joined under it.
    EXPECT_TRUE(pm.save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
}

TEST(ViewScreens, ClassOneHeaterInTheMainWindow) {
    DataPointTable dp;
    RecordingContext rec;
    // The table is filled before the forms are built on it.
    viewdata::fillClass(dp, dcKX3090);
    // A bare MDI frame: the views alone, without the engine behind the program's main window.
    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(1180, 760);
    auto* overview = new TANSI_OVERVIEW_Form(dp, rec.context());
    auto* errors = new TANSI_ERROR_Form(dp, rec.context(true));
    QMdiSubWindow* o = ViewForm::VIEW_AddToMdi(mdi, overview);
    QMdiSubWindow* e = ViewForm::VIEW_AddToMdi(mdi, errors);
    main.show();
    // The sub-windows are placed after the main window is shown, side by side. Their widths add up
    // to 600 + 560 = 1160, which fits inside the 1180-wide window.
    o->setGeometry(0, 0, 600, 680);
    e->setGeometry(600, 0, 560, 680);
    for (auto* v : {static_cast<QWidget*>(overview), static_cast<QWidget*>(errors)}) v->show();
    // Link state and device class are set before ShowValues, so the values are drawn as they are
    // for a linked device of that class.
    overview->SetLinkState(true);
    errors->SetLinkState(true);
    overview->SetDeviceClass(dcKX3090);
    errors->SetDeviceClass(dcKX3090);
    overview->ShowValues();
    errors->ShowValues();
    errors->ErrorList()->topLevelItem(2)->setSelected(true);
    // Pending layout and paint events run here, so the grabs show the finished views.
    QApplication::processEvents();

    const QPixmap ov = o->grab();
    const QPixmap er = e->grab();
    const QPixmap all = main.grab();
    EXPECT_FALSE(ov.isNull());
    EXPECT_FALSE(er.isNull());
    EXPECT_EQ(errors->ErrorList()->topLevelItemCount(), 16);
    save(ov, "overview-class1.png");
    save(er, "errors-class1.png");
    save(all, "mainwindow-class1.png");
}

// The other classes' layouts, painted the same way.
TEST(ViewScreens, EveryClass) {
    // Only heater classes are painted. Each pass builds a fresh table, context and pair of forms
    // on the stack, so nothing carries over from one class to the next.
    for (TDeviceClass cls : kDeviceClasses) {
        if (!DEVICE_IsHeater(cls)) continue;
        DataPointTable dp;
        RecordingContext rec;
        viewdata::fillClass(dp, cls);
        TANSI_OVERVIEW_Form overview(dp, rec.context());
        TANSI_ERROR_Form errors(dp, rec.context());
        // The forms stand alone, without an MDI frame, at the sizes the first test gives its
        // sub-windows.
        overview.resize(600, 680);
        errors.resize(560, 680);
        overview.show();
        errors.show();
        overview.SetLinkState(true);
        errors.SetLinkState(true);
        overview.SetDeviceClass(cls);
        errors.SetDeviceClass(cls);
        overview.ShowValues();
        errors.ShowValues();
        QApplication::processEvents();
        const QPixmap ov = overview.grab();
        EXPECT_FALSE(ov.isNull());
        // The QByteArray from toUtf8 lives until the end of the full expression, so the pointer
        // from constData stays valid for the whole save call.
        save(ov, QStringLiteral("overview-class%1.png")
                     .arg(DEVICE_ClassNumber(cls))
                     .toUtf8()
                     .constData());
        save(
            errors.grab(),
            QStringLiteral("errors-class%1.png").arg(DEVICE_ClassNumber(cls)).toUtf8().constData());
    }
}

}  // namespace
