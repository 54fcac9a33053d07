// Parameter sets and single EOL cells from the main window, on the simulated KX3090: the
// "Datensatz" actions move a set between unit, file, buffer and editor, the editor keeps the
// checksum cell and prints, and the cell window reads and writes one cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "eoladrform.h"
#include "eolrwform.h"
#include "mainwinharness.h"
#include "paramsetfile.h"
#include "requiredtools.h"
#include "settingslanguage.h"
#include "tranzform.h"

namespace {

class MainWindowEol : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        run = std::make_unique<MainWinRun>(dir.path());
        TMAIN_Form& f = *run->form;
        // The progress dialog's modal run: program time goes on until the transfer ends it.
        f.tranzForm()->runModalHook = [this](TMAIN_Tranz_Form& d) {
            shownTitles.push_back(d.windowTitle());
            for (int i = 0; i < 20000 && d.progress().ModalResult() == TransferProgress::NoResult;
                 ++i)
                run->advance(10);
        };
        run->showReady();
        f.action(QStringLiteral("DIAG_Start"))->trigger();
        ASSERT_TRUE(run->runUntil([&] { return f.engine().SessionUp; }, 10000));
        run->advance(500);
        run->ui.boxes.clear();
    }
    bool enabled(const char* name) const {
        return run->form->action(QString::fromLatin1(name))->isEnabled();
    }
    void trigger(const char* name) { run->form->action(QString::fromLatin1(name))->trigger(); }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    // The editor's first heading cells as the user sees them ("|" between), read from the unit.
    std::string editorHeadings() {
        QStringList shown;
        run->form->eolRwForm()->showModal = [&](TDS_EOL_RW_Form& form) {
            for (int c = 0; c < 3; ++c) shown << form.EOLGrid()->item(0, c)->text();
            return 0;
        };
        trigger("DSATZ_SGtoEDIT");
        return shown.join('|').toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWinRun> run;
    QStringList shownTitles;
};

// The same with the English module loaded.
class MainWindowEolEnglish : public MainWindowEol {
protected:
    void SetUp() override {
        ASSERT_TRUE(LANG_Load(QStringLiteral("ENG"), QStringLiteral(CALVIX_QM_DIR)));
        MainWindowEol::SetUp();
    }
    void TearDown() override {
        run.reset();
        LANG_Unload();
    }
};

TEST_F(MainWindowEol, EditorHeadings) {
    EXPECT_EQ(editorHeadings(), " Adresse|  00|  01");
}

TEST_F(MainWindowEolEnglish, EditorHeadings) {
    EXPECT_EQ(editorHeadings(), " Address|  00|  01");
}

TEST_F(MainWindowEol, DataSetActionsMoveTheSet) {
    for (const char* a : {"DSATZ_FILEtoSG", "DSATZ_FILEtoEDIT", "DSATZ_FILEtoZWIS",
                          "DSATZ_SGtoFILE", "DSATZ_SGtoEDIT", "DSATZ_SGtoZWIS", "DSATZ_EOL_EDIT"})
        EXPECT_TRUE(enabled(a)) << a;
    for (const char* a :
         {"DSATZ_ZWIStoFILE", "DSATZ_ZWIStoEDIT", "DSATZ_ZWIStoSG", "DSATZ_ZWISDel"})
        EXPECT_FALSE(enabled(a)) << a << ": the buffer is empty";

    const std::string file = path("backup.prn");
    run->ui.fileChoices.push_back(FileDialogChoice{file, 1});
    trigger("DSATZ_SGtoFILE");
    EXPECT_EQ(shownTitles, QStringList{QStringLiteral("Parametersatz auslesen")});
    TEolParamSet saved;
    ASSERT_EQ(ParamSetFile::LoadFromFile(file, 1, saved), ParamSetFile::LoadOk);
    EXPECT_EQ(saved.Count, 256);
    EXPECT_EQ(run->form->settings().ParamSetFileName, file);

    run->advance(300);  // the unit leaves its block mode after the dialog has closed
    trigger("DSATZ_SGtoZWIS");
    ASSERT_TRUE(run->runUntil([&] { return enabled("DSATZ_ZWISDel"); }, 2000));
    EXPECT_TRUE(enabled("DSATZ_ZWIStoSG"));
    trigger("DSATZ_ZWISDel");
    EXPECT_FALSE(enabled("DSATZ_ZWIStoSG"));

    // The file back into the unit after the unit's cells changed.
    auto& mem = run->unit.eol().memory();
    const std::vector<uint8_t> original = mem.cells();
    for (uint32_t a = 0; a < 256; ++a) mem[a] = 0;
    run->advance(300);
    run->ui.fileChoices.push_back(FileDialogChoice{file, 1});
    trigger("DSATZ_FILEtoSG");
    EXPECT_EQ(mem.cells(), original);

    // The file into the buffer, the buffer into the editor: what is edited there stays in the
    // buffer when the editor is closed, and goes from the buffer to a file and to the unit.
    run->advance(300);
    run->ui.fileChoices.push_back(FileDialogChoice{file, 1});
    trigger("DSATZ_FILEtoZWIS");
    EXPECT_TRUE(enabled("DSATZ_ZWIStoSG"));
    EXPECT_TRUE(enabled("DSATZ_ZWISDel"));
    TDS_EOL_RW_Form& rw = *run->form->eolRwForm();
    QString shown;
    rw.showModal = [&](TDS_EOL_RW_Form& form) {
        shown = form.EOLGrid()->item(1, 6)->text();  // address 0x05
        form.typeIntoCell(0x05, QStringLiteral("5a"));
        form.CloseButton()->click();
        return form.result();
    };
    trigger("DSATZ_ZWIStoEDIT");
    EXPECT_EQ(shown, QString::asprintf("%02X", original[0x05]));
    const std::string copy = path("copy.prn");
    run->ui.fileChoices.push_back(FileDialogChoice{copy, 1});
    trigger("DSATZ_ZWIStoFILE");
    TEolParamSet copied;
    ASSERT_EQ(ParamSetFile::LoadFromFile(copy, 1, copied), ParamSetFile::LoadOk);
    ASSERT_EQ(copied.Count, 256);
    EXPECT_EQ(copied.item(0x06).Value, 0x5A);
    run->advance(300);
    trigger("DSATZ_ZWIStoSG");
    EXPECT_EQ(mem[0x05], 0x5A);

    // That file in the editor, saved from there ("In Datei speichern...") under a new name.
    rw.showModal = [&](TDS_EOL_RW_Form& form) {
        shown = form.EOLGrid()->item(1, 6)->text();
        form.typeIntoCell(0x06, QStringLiteral("6b"));
        form.SaveButton()->click();
        return form.result();
    };
    const std::string edited = path("edited.prn");
    run->advance(300);
    run->ui.fileChoices.push_back(FileDialogChoice{copy, 1});
    run->ui.fileChoices.push_back(FileDialogChoice{edited, 1});
    trigger("DSATZ_FILEtoEDIT");
    EXPECT_EQ(shown, QStringLiteral("5A"));
    TEolParamSet saved2;
    ASSERT_EQ(ParamSetFile::LoadFromFile(edited, 1, saved2), ParamSetFile::LoadOk);
    ASSERT_EQ(saved2.Count, 256);
    EXPECT_EQ(saved2.item(0x06).Value, 0x5A);
    EXPECT_EQ(saved2.item(0x07).Value, 0x6B);
    EXPECT_EQ(run->form->settings().ParamSetFileName, edited);
    EXPECT_EQ(mem[0x06], original[0x06]) << "saving sends nothing to the unit";
    EXPECT_EQ(shownTitles.size(), 4u) << "no transfer but the four to and from the unit";
    EXPECT_TRUE(run->ui.boxes.empty());
}

// The buffer sent to the unit and cancelled in the progress dialog: by "&Abbruch" while the
// third cell is written, or at once, or by closing the dialog while the unit is opened for the
// write. Once a cell went out the box says that the unit may hold a partly written set, and no
// cell goes out after the one under way; before that nothing is sent and nothing said.
TEST_F(MainWindowEol, CancelledWriteSaysWhatTheUnitMayHold) {
    TDS_EOL_RW_Form& rw = *run->form->eolRwForm();
    EolParamSetService& svc = rw.service();
    auto& mem = run->unit.eol().memory();
    run->ui.onBox = [&] { EXPECT_FALSE(run->inReplyPath()) << "a box inside the reply path"; };
    struct Case {
        const char* name;
        int cellInFlight;  // cancelled while this cell (1-based) is written; 0 at once
        bool byFrame;
        int written;
    };
    const Case cases[] = {{"Abbruch at the third cell", 3, false, 3},
                          {"Abbruch at once", 0, false, 0},
                          {"closed while the unit is opened", -1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> before = mem.cells();
        svc.WorkSet.ClearItems();
        for (int32_t a = 0x20; a < 0x28; ++a)
            svc.WorkSet.AddItem(a, static_cast<uint8_t>(before[static_cast<size_t>(a)] ^ 0x5A));
        svc.StoreToBuffer();
        run->ui.boxes.clear();
        run->form->tranzForm()->runModalHook = [&](TMAIN_Tranz_Form& d) {
            for (int i = 0; i < 20000 && d.progress().ModalResult() == TransferProgress::NoResult;
                 ++i) {
                const bool now = c.cellInFlight == 0 ||
                                 (c.cellInFlight < 0 && svc.Req.Active &&
                                  svc.Req.Step == EolParamSetService::BlockEnter) ||
                                 (c.cellInFlight > 0 && svc.Req.Active &&
                                  svc.Req.Step == EolParamSetService::BlockWrite &&
                                  svc.CurIndex == c.cellInFlight);
                if (now) {
                    if (c.byFrame)
                        d.reject();
                    else
                        d.AbortButton()->click();
                    break;
                }
                run->advance(1);
            }
        };
        trigger("DSATZ_ZWIStoSG");
        ASSERT_TRUE(run->runUntil([&] { return !svc.TransferRunning(); }, 5000));
        run->advance(500);
        for (int32_t i = 0; i < 8; ++i) {
            const size_t a = static_cast<size_t>(0x20 + i);
            EXPECT_EQ(mem[a], i < c.written ? before[a] ^ 0x5A : before[a]) << "cell " << a;
        }
        if (c.written == 0) {
            EXPECT_TRUE(run->ui.boxes.empty());
        } else {
            ASSERT_EQ(run->ui.boxes.size(), 1u);
            EXPECT_EQ(run->ui.boxes[0].text.rfind(
                          "    Das Senden des Parametersatzes wurde abgebrochen!    \r\n"
                          "    Das Steuergerät enthält jetzt möglicherweise einen teilweise",
                          0),
                      0u);
        }
        EXPECT_TRUE(run->form->engine().SessionUp);
    }
}

TEST_F(MainWindowEol, EditorKeepsTheChecksumPrintsAndProgramsTheUnit) {
    REQUIRE_TOOLS("pdftotext");
    TDS_EOL_RW_Form& rw = *run->form->eolRwForm();
    const std::string pdf = path("set.pdf");
    QString checksumShown, emptyShown;
    bool emptyEditable = true;
    rw.showModal = [&](TDS_EOL_RW_Form& form) {
        run->advance(500);  // the user looks a moment
        form.typeIntoCell(0x20, QStringLiteral("aa"));
        checksumShown = form.EOLGrid()->item(9, 1)->text();  // address 0x80
        PrintChoice toFile;
        toFile.pdfFile = pdf;
        run->ui.printChoices.push_back(toFile);
        form.PrintButton()->click();
        // A .prn has all 256 cells here; the rows stop after the last address.
        emptyShown = form.EOLGrid()->item(16, 16)->text();
        emptyEditable = form.EOLGrid()->rowCount() != 17;
        return EolParamSetService::EditorProgram;
    };
    trigger("DSATZ_SGtoEDIT");
    auto& mem = run->unit.eol().memory();
    EXPECT_EQ(mem[0x20], 0xAA);
    EXPECT_TRUE(mem.checksumsRight());
    EXPECT_EQ(checksumShown, QString::asprintf("%02X", mem[0x80]));
    EXPECT_EQ(emptyShown, QString::asprintf("%02X", mem[0xFF]));
    EXPECT_FALSE(emptyEditable);
    EXPECT_EQ(shownTitles, (QStringList{QStringLiteral("Parametersatz auslesen"),
                                        QStringLiteral("Parametersatz übertragen")}));
    ASSERT_EQ(run->ui.printRequests.size(), 1u);
    EXPECT_EQ(run->ui.printRequests[0].documentTitle, "Dataset");
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("0020\\s+AA\\s+170"))))
        << text.toStdString();
    EXPECT_TRUE(run->ui.boxes.empty());
}

TEST_F(MainWindowEol, CellWindowReadsAndWritesOneCell) {
    trigger("DSATZ_EOL_EDIT");
    TDS_EOL_ADR_Form& w = *run->form->eolAdrForm();
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(w.Button2()->isEnabled());
    w.edit(1)->setText(QStringLiteral("30"));
    w.service().Edit1Exit();
    w.Button2()->click();
    ASSERT_TRUE(run->runUntil([&] { return !w.service().Running(); }, 3000));
    EXPECT_TRUE(w.Button2()->isEnabled());
    auto& mem = run->unit.eol().memory();
    EXPECT_EQ(w.edit(5)->text(), QString::asprintf("%02X", mem[0x30]));
    w.edit(9)->setText(QStringLiteral("66"));
    w.service().Edit9Exit();
    w.Button3()->click();
    ASSERT_TRUE(run->runUntil([&] { return !w.service().Running(); }, 3000));
    EXPECT_EQ(mem[0x30], 66);
    EXPECT_TRUE(mem.checksumsRight());
    EXPECT_EQ(w.edit(5)->text(), QStringLiteral("42"));
    EXPECT_EQ(w.edit(6)->text(), QStringLiteral("66"));

    // Escape closes the window, from a field as from anywhere in it, and nothing is sent or
    // asked on the way; the action opens it again.
    const uint8_t before = mem[0x30];
    for (QWidget* from : {static_cast<QWidget*>(w.edit(9)), static_cast<QWidget*>(&w)}) {
        trigger("DSATZ_EOL_EDIT");
        ASSERT_TRUE(w.isVisible());
        w.edit(9)->setText(QStringLiteral("77"));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        run->advance(500);
        EXPECT_EQ(mem[0x30], before);
        EXPECT_TRUE(run->ui.boxes.empty());
    }
}

// A wrong entry in the cell window's fields, confirmed by the stroke that writes (Return in a
// new-content field, or the write button while a field holds the entry): it is reported and
// nothing is written in that stroke, not the limit or the earlier value the check puts in the
// field. A right entry confirmed so is written.
TEST_F(MainWindowEol, CellWindowWritesNoWrongEntry) {
    trigger("DSATZ_EOL_EDIT");
    TDS_EOL_ADR_Form& w = *run->form->eolAdrForm();
    ASSERT_TRUE(w.isVisible());
    w.edit(1)->setText(QStringLiteral("30"));
    w.service().Edit1Exit();
    w.edit(9)->setText(QStringLiteral("66"));
    w.service().Edit9Exit();  // an earlier value the check would fall back on
    auto& mem = run->unit.eol().memory();
    const uint8_t before = mem[0x30];
    ASSERT_NE(before, 66);
    struct Case {
        int field;
        const char* text;
    };
    // (Each text within its field's length: hex 2, decimal 3, binary 8, address 4.)
    const Case cases[] = {{9, "300"}, {9, "-1"}, {9, "abc"}, {9, ""},  {8, "XY"},
                          {8, ""},    {10, "2"}, {10, ""},   {1, "GZ"}};
    for (const bool byButton : {false, true}) {
        for (const Case& c : cases) {
            if (c.field == 1 && !byButton) continue;  // Return in an address field reads
            SCOPED_TRACE(std::string(byButton ? "button, field " : "Return, field ") +
                         std::to_string(c.field) + " \"" + c.text + "\"");
            run->ui.boxes.clear();
            QLineEdit* field = w.edit(c.field);
            // Into the field first: leaving another field shows its value in every field of
            // its row.
            field->setFocus();
            field->setText(QString::fromLatin1(c.text));
            if (byButton)
                w.Button3()->click();
            else
                QTest::keyClick(field, Qt::Key_Return);
            run->advance(1000);
            EXPECT_FALSE(w.service().Running());
            EXPECT_EQ(mem[0x30], before);
            EXPECT_EQ(run->ui.boxes.size(), 1u);
            // Back to the cell and the value the next cases start from.
            w.edit(1)->setText(QStringLiteral("30"));
            w.service().Edit1Exit();
            w.edit(9)->setText(QStringLiteral("66"));
            w.service().Edit9Exit();
        }
    }
    // A right entry, confirmed with Return, is written; so is one confirmed with the button.
    w.edit(9)->setFocus();
    w.edit(9)->setText(QStringLiteral("77"));
    QTest::keyClick(w.edit(9), Qt::Key_Return);
    ASSERT_TRUE(run->runUntil([&] { return !w.service().Running(); }, 3000));
    EXPECT_EQ(mem[0x30], 77);
    w.edit(8)->setFocus();
    w.edit(8)->setText(QStringLiteral("4D"));
    w.Button3()->click();
    ASSERT_TRUE(run->runUntil([&] { return !w.service().Running(); }, 3000));
    EXPECT_EQ(mem[0x30], 0x4D);
    EXPECT_TRUE(mem.checksumsRight());
}

}  // namespace
