// The summary window: remark, save, open and print through the user-interaction port, with
// the window's modal showing played by the test.
#include "zusamfass.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include "charset.h"
#include "printing.h"
#include "requiredtools.h"
#include "settingslanguage.h"
#include "viewtestsupport.h"

namespace {

// Records how the window looked at each modal showing: title, which buttons are visible, whether
// the text is editable, the text, the minimum size and the help context. Tests tell the remark
// entry from the report display by these fields.
struct ModalState {
    std::string title;
    bool printShown, closeShown, okShown, readOnly;
    std::string text;
    QSize minimum;
    int helpContext;
};

// Builds a summary form wired to fakes. Files, message boxes and printing go through ui, the lists
// come from cfg, bet and err, the clock is fixed, and help topics are recorded.
class SummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Sets the date formats so that the stamp at the report's end comes out as the 09.03.26
        // form checked later.
        LANG_SetDateFormats("DEU");
        cfg.rows = {{"BUS Version", "W-BUS V3.4", ""}, {"Gerätebezeichnung", "HVD 420", ""}};
        bet.rows = {{"Brennzeit", "1234:56", "h:m"}};
        TZUSAMFASS_Form::Context c;
        c.ui = &ui;
        // The lambda hands out pointers to the fixture's lists, so rows changed after SetUp still
        // reach the report.
        c.lists = [this] { return DiagReportLists{&cfg, &bet, &err}; };
        // The form reads and updates the remembered file through this pointer, so tests can set it
        // beforehand and check it afterwards.
        c.summaryFileName = &summaryFile;
        c.showHelp = [this](int topic) { helpTopics.push_back(topic); };
        // A fixed moment makes the report's closing stamp predictable.
        c.now = [] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)); };
        form = std::make_unique<TZUSAMFASS_Form>(std::move(c));
        // The user: notes what the window shows, types the remark, closes with a button.
        form->runModal = [this](TZUSAMFASS_Form& f) {
            // The snapshot is taken before anything is typed, so text holds what the window showed
            // on opening.
            shown.push_back({str(f.windowTitle()), !f.printButton()->isHidden(),
                             !f.closeButton()->isHidden(), !f.okButton()->isHidden(),
                             f.textArea()->isReadOnly(), str(f.textArea()->toPlainText()),
                             f.minimumSize(), f.helpContext()});
            // An empty typed value leaves the window's text as it was.
            if (!typed.empty()) f.textArea()->setPlainText(QString::fromStdString(typed));
            // Stands for the button the user closes with.
            return closeWith;
        };
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    static ByteString bytes(const std::string& file) {
        QFile f(QString::fromStdString(file));
        // A file that cannot be opened reads as "<missing>", so a comparison fails visibly instead
        // of matching empty content.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : ByteString("<missing>");
    }
    static void write(const std::string& file, const ByteString& content) {
        QFile f(QString::fromStdString(file));
        // An ASSERT in a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.data(), static_cast<qint64>(content.size()));
    }
    // Each call queues one answer for the next file request. With no answer queued, the request
    // reads as cancelled.
    void choose(const std::string& file) { ui.fileChoices.push_back(FileDialogChoice{file, 1}); }

    QTemporaryDir dir;
    FakeUserInteraction ui;
    FakeList cfg, bet, err;
    ByteString summaryFile;
    std::vector<int> helpTopics;
    std::unique_ptr<TZUSAMFASS_Form> form;
    std::vector<ModalState> shown;
    std::string typed;
    // By default the remark is confirmed; tests that cancel set another result.
    int closeWith = TZUSAMFASS_Form::ResultOk;
};

TEST_F(SummaryTest, SaveAsksForTheRemarkAndWritesTheReport) {
    const std::string file = path("bericht.txt");
    summaryFile = path("alt.txt");
    choose(file);
    typed = "Kunde Müller\nAuftrag 7";
    const QSize before = form->size();
    form->ZUSAM_SaveReport();

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Reportdatei sichern");
    EXPECT_EQ(ui.fileRequests[0].filter, "Textdatei  (*.txt)|*.TXT");
    EXPECT_EQ(ui.fileRequests[0].filterIndex, 1);
    EXPECT_EQ(ui.fileRequests[0].helpContext, 106);
    // The dialog opens in the folder of the previously remembered file, alt.txt, which lies in the
    // temporary folder.
    EXPECT_EQ(ui.fileRequests[0].initialDir, dir.path().toStdString());
    EXPECT_EQ(summaryFile, file);

    // the remark entry: empty, editable, only "&OK", the small size
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bemerkung");
    EXPECT_FALSE(shown[0].printShown);
    EXPECT_FALSE(shown[0].closeShown);
    EXPECT_TRUE(shown[0].okShown);
    EXPECT_FALSE(shown[0].readOnly);
    EXPECT_EQ(shown[0].text, "");
    EXPECT_EQ(shown[0].minimum, QSize(400, 300));
    // The remark entry's smaller minimum is temporary: afterwards the form has its own minimum of
    // 750 x 300 and its earlier size back.
    EXPECT_EQ(form->minimumSize(), QSize(750, 300));
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(form->helpContext(), 0) << "saving leaves the help context";
    EXPECT_EQ(form->Remark, "Kunde Müller\nAuftrag 7");

    const ByteString saved = bytes(file);
    // The file holds reportText converted from UTF-8 to Windows-1252, so ü becomes the single byte
    // \xFC seen below.
    EXPECT_EQ(saved, TOOL_Utf8ToWindows1252(form->reportText()));
    EXPECT_EQ(saved.rfind("Diagnosebericht", 0), 0u);
    // The remark's line breaks become CRLF. The remark is set off by a blank line on each side,
    // ahead of the configuration section.
    EXPECT_NE(saved.find("\r\n\r\nKunde M\xFCller\r\nAuftrag 7\r\n\r\nKonfiguration:"),
              ByteString::npos);
    // Dots pad each name to the same column. Two blanks plus the 17 characters of the name plus 67
    // dots make 86; for Brennzeit, 2 + 9 + 75 = 86. The empty unit leaves a trailing blank after
    // the value.
    EXPECT_NE(saved.find("  Ger\xE4tebezeichnung" + ByteString(67, '.') + "HVD 420 \r\n"),
              ByteString::npos);
    EXPECT_NE(saved.find("  Brennzeit" + ByteString(75, '.') + "1234:56 h:m\r\n"),
              ByteString::npos);
    // The closing stamp takes 22 bytes: 2 for CRLF, 8 for the date, 2 blanks, 8 for the time and 2
    // for the final CRLF.
    EXPECT_EQ(saved.substr(saved.size() - 22), "\r\n09.03.26  14:05:07\r\n");
    // No overwrite question is asked, because the file did not exist yet.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SummaryTest, NothingIsWrittenWithoutFileAndRemark) {
    const std::string file = path("bericht.txt");
    struct Case {
        const char* what;
        bool dialogConfirmed;
        int overwriteAnswer;  // 0: no question expected
        int remarkClose;
        size_t remarksAsked;
    };
    // First case: no choice is queued, so the dialog is cancelled and nothing is asked. Second:
    // the overwrite question is answered no, giving one box and no remark. Third: the question is
    // answered yes, the remark window is shown once and closed with ResultNone, and still nothing
    // is written.
    const Case cases[] = {
        {"dialog cancelled", false, 0, TZUSAMFASS_Form::ResultOk, 0},
        {"overwrite refused", true, MB_NO, TZUSAMFASS_Form::ResultOk, 0},
        {"remark cancelled", true, MB_YES, TZUSAMFASS_Form::ResultNone, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(file, "old report\r\n");
        // The fixture is shared by all cases, so the state each case checks is reset at the top of
        // the loop.
        shown.clear();
        ui.boxes.clear();
        if (c.dialogConfirmed) choose(file);
        if (c.overwriteAnswer) ui.answers.push_back(c.overwriteAnswer);
        closeWith = c.remarkClose;
        form->ZUSAM_SaveReport();
        EXPECT_EQ(shown.size(), c.remarksAsked);
        // Each case pre-writes the old content, so unchanged bytes prove that nothing was written.
        EXPECT_EQ(bytes(file), "old report\r\n");
        EXPECT_EQ(ui.boxes.size(), c.overwriteAnswer ? 1u : 0u);
    }
}

TEST_F(SummaryTest, ReportThatCannotBeWrittenSaysSoAndKeepsTheOldOne) {
    const std::string file = path("bericht.txt");
    write(file, "old report\r\n");
    // the new report cannot be put beside the old one (a folder holds its place)
    ASSERT_EQ(::mkdir((file + ".tmp~").c_str(), 0755), 0);
    choose(file);
    ui.answers.push_back(MB_YES);
    form->ZUSAM_SaveReport();
    // Two boxes appear in order: first the overwrite question, then an error that offers only OK.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "    Datei bericht.txt überschreiben?    ");
    EXPECT_EQ(ui.boxes[1].kind, MsgKind::Error);
    EXPECT_EQ(ui.boxes[1].text, "    Datei bericht.txt konnte nicht erstellt werden!    ");
    EXPECT_EQ(ui.boxes[1].buttons, MB_OK);
    EXPECT_EQ(bytes(file), "old report\r\n");
}

TEST_F(SummaryTest, OpenShowsTheReportAsSaved) {
    const std::string file = path("bericht.txt");
    // The remark holds CRLF and characters outside ASCII that Windows-1252 can store, so the round
    // trip exercises both the line-break and the charset conversion.
    form->Remark = "Prüfstand 3\r\n°C über €";
    form->ZUSAM_BuildReport();
    ASSERT_TRUE(ZUSAM_WriteReport(file, form->reportText()));
    const ByteString onDisk = bytes(file);
    // The text area is cleared, so the text shown next can only come from the file.
    form->textArea()->clear();

    choose(file);
    form->ZUSAM_OpenReport();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Reportdatei öffnen");
    EXPECT_EQ(ui.fileRequests[0].filter, "Textdatei  (*.txt)|*.TXT");
    EXPECT_EQ(ui.fileRequests[0].helpContext, 105);
    EXPECT_EQ(summaryFile, file);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Zusammenfassung anzeigen");
    EXPECT_TRUE(shown[0].printShown);
    EXPECT_TRUE(shown[0].closeShown);
    EXPECT_FALSE(shown[0].okShown);
    EXPECT_TRUE(shown[0].readOnly);
    EXPECT_EQ(shown[0].helpContext, 105);
    // The file's CRLF comes back as plain line breaks in the window.
    EXPECT_NE(shown[0].text.find("Prüfstand 3\n°C über €\n"), std::string::npos);
    // round trip: what the window holds is the file's bytes again
    EXPECT_EQ(TOOL_Utf8ToWindows1252(form->reportText()), onDisk);
    EXPECT_TRUE(ui.printRequests.empty()) << "closed with \"Schließen\"";

    // closed with "&Drucken": the shared print dialog, here cancelled
    choose(file);
    // ResultYes stands for the print button. No print choice is queued, so the shared dialog is
    // cancelled, yet the request is still recorded.
    closeWith = TZUSAMFASS_Form::ResultYes;
    form->ZUSAM_OpenReport();
    ASSERT_EQ(ui.printRequests.size(), 1u);
    EXPECT_EQ(ui.printRequests[0].documentTitle, "Report");
    EXPECT_EQ(ui.printRequests[0].helpContext, 105);
}

TEST_F(SummaryTest, ReportShowsItsWidestLinesWhole) {
    form->ZUSAM_BuildReport();
    form->show();
    QApplication::processEvents();
    // A maximum of 0 means the horizontal scroll bar has nothing to scroll.
    EXPECT_EQ(form->textArea()->horizontalScrollBar()->maximum(), 0)
        << "the 100-column rules need no scrolling";
    EXPECT_GE(form->width(), 750);
}

TEST_F(SummaryTest, OpenFailures) {
    summaryFile = path("last.txt");
    form->ZUSAM_OpenReport();  // cancelled
    EXPECT_EQ(summaryFile, path("last.txt"));
    EXPECT_TRUE(ui.boxes.empty());

    choose(path("missing.txt"));
    form->ZUSAM_OpenReport();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "    Datei missing.txt nicht gefunden!    ");

    // a file far larger than any report is not read
    const std::string big = path("big.txt");
    write(big, "");
    // Truncating grows the empty file to 64 MiB without writing data, which puts it well past the
    // 4 MiB limit named in the error.
    ASSERT_EQ(::truncate(big.c_str(), 64 * 1024 * 1024), 0);
    choose(big);
    form->ZUSAM_OpenReport();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].kind, MsgKind::Error);
    EXPECT_EQ(ui.boxes[1].text,
              "    Datei big.txt konnte nicht geöffnet werden! (größer als 4 MiB)    ");
    // a file of the system that gives no size reads as empty, though it is not
    choose("/proc/self/status");
    form->ZUSAM_OpenReport();
    ASSERT_EQ(ui.boxes.size(), 3u);
    // This error gives no size reason, unlike the too-large case.
    EXPECT_EQ(ui.boxes[2].text, "    Datei status konnte nicht geöffnet werden!    ");
    // None of the failed opens reached the modal window.
    EXPECT_TRUE(shown.empty()) << "the window stays unshown";
}

TEST_F(SummaryTest, PrintAsksForTheRemarkFirst) {
    closeWith = TZUSAMFASS_Form::ResultNone;
    form->ZUSAM_PrintReport();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(ui.printRequests.empty()) << "a cancelled remark prints nothing";
    // Printing leaves its help context of 107 set, unlike saving, which leaves 0.
    EXPECT_EQ(form->helpContext(), 107);
}

// Runs a tool of the PDF utilities and returns what it wrote.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A timeout after 30 s or a nonzero exit yields "<failed>", so every contains check on the
    // output then fails.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(SummaryTest, PrintToPdfFileHoldsTheReport) {
    REQUIRE_TOOLS("pdftotext", "pdfinfo", "pdffonts");
    const std::string pdf = path("report.pdf");
    typed = "Kunde Müller";
    PrintChoice toFile;
    // A print choice with a PDF file stands for the dialog answered with output to that file.
    toFile.pdfFile = pdf;
    ui.printChoices.push_back(toFile);
    form->ZUSAM_PrintReport();

    ASSERT_EQ(ui.printRequests.size(), 1u);
    EXPECT_EQ(ui.printRequests[0].documentTitle, "Report");
    EXPECT_EQ(ui.printRequests[0].helpContext, 107);
    const ByteString head = bytes(pdf).substr(0, 5);
    // Every PDF file starts with these five bytes.
    ASSERT_EQ(head, "%PDF-");

    const QString text =
        run("pdftotext", {"-layout", "-enc", "UTF-8", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Diagnosebericht"))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("NAVIRON Calvix Test V 1.4")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kunde Müller")));
    // the dotted line comes out whole: one font width, nothing wrapped
    EXPECT_TRUE(text.contains(QStringLiteral("Gerätebezeichnung") + QString(67, '.') +
                              QStringLiteral("HVD 420")))
        << str(text);
    // (the text tool gives any run of blanks between words as one)
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("09\\.03\\.26\\s+14:05:07"))));
    const QString info = run("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Report")))) << str(info);
    const QString fonts = run("pdffonts", {QString::fromStdString(pdf)});
    // A monospaced font is what keeps the dotted columns aligned in print.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Mono"))) << str(fonts);
}

}  // namespace

namespace {

TEST(Printing, ChoiceOfTheDialogDecidesPageAndTarget) {
    REQUIRE_TOOLS("pdftotext", "pdfinfo");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        QString file;
        bool landscape;
        bool printed;
        const char* pageSize;
    };
    // Page sizes are A4 in points: 595 x 842 in portrait, with width and height swapped in
    // landscape.
    const Case cases[] = {
        {"portrait", dir.filePath("p.pdf"), false, true, "595 x 842"},
        {"landscape", dir.filePath("l.pdf"), true, true, "842 x 595"},
        {"file that cannot be made", dir.filePath("no/such/folder/x.pdf"), false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoice choice;
        choice.pdfFile = c.file.toStdString();
        choice.landscape = c.landscape;
        EXPECT_EQ(UI_PrintPlainText(choice, QStringLiteral("Zeile 1\nZeile 2"),
                                    QStringLiteral("Report"), 100),
                  c.printed);
        // A print that failed left no file to inspect.
        if (!c.printed) continue;
        EXPECT_TRUE(run("pdfinfo", {c.file}).contains(QString::fromLatin1(c.pageSize)));
        EXPECT_TRUE(run("pdftotext", {c.file, "-"}).contains(QStringLiteral("Zeile 2")));
    }
}

// Through the shared print dialog: a cancelled dialog says nothing, a file that cannot be
// made is named in an error box.
TEST(Printing, AFailedPrintIsSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeUserInteraction ui;
    PrintChoice choice;
    choice.pdfFile = dir.filePath("no/such/folder/bericht.pdf").toStdString();
    // The queued answers are used in order: the first call sees a cancelled dialog, the second
    // sees a target in a folder that does not exist.
    ui.printChoices = {std::nullopt, choice};
    const QString text = QStringLiteral("Zeile 1");
    EXPECT_FALSE(UI_PrintPlainText(ui, text, QStringLiteral("Report"), 100, 0));
    EXPECT_TRUE(ui.boxes.empty()) << "cancelled";
    // The second call returns false as well, but this time it reports the file that could not be
    // made.
    EXPECT_FALSE(UI_PrintPlainText(ui, text, QStringLiteral("Report"), 100, 0));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, MsgKind::Error);
    EXPECT_EQ(ui.boxes[0].text, "    Datei bericht.pdf konnte nicht erstellt werden!    ");
}

}  // namespace
