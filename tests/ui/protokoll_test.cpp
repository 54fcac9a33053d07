// The telegram log window: what reaches the view and the recording file, pausing, the line
// cap, and that recording failures are shown only after the log call has returned.
#include "protokoll.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <ctime>

#include "deviceclass.h"
#include "fakeui.h"
#include "settings.h"
#include "settingslanguage.h"

namespace {

// Every timestamp in these tests comes from this fixed moment: with the German formats set in
// SetUp it prints as "07.03.26 09:05:07", the date as day, month and two-digit year.
const QDateTime Clock(QDate(2026, 3, 7), QTime(9, 5, 7));

// Each test gets a fresh form. Members are built in declaration order, so ui and settings exist
// before form is constructed with them, and dir is removed together with the fixture.
class ProtokollTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected timestamp strings depend on these date formats.
        LANG_SetDateFormats("DEU");
        form.setClock([] { return Clock; });
        // Replaces the real state texts with "K<class number>S<state>". For example, dcKX3024 has
        // class number 2, so state 4 reads "K2S4". The tests can then check the line format
        // without the language tables.
        form.setStateTextHook([](TDeviceClass cls, int32_t state) {
            return "K" + std::to_string(DEVICE_ClassNumber(cls)) + "S" + std::to_string(state);
        });
        // TX and RX lines are logged only while the link is up, so the fixture starts with it up.
        form.SetLinkState(true);
    }

    // One block of the view's document per logged line; the tests compare lineCount() with
    // blockCount() to keep that true.
    QString line(int i) { return form.PROT_Text()->document()->findBlockByNumber(i).text(); }
    QColor colour(int i) {
        const QTextBlock b = form.PROT_Text()->document()->findBlockByNumber(i);
        // The colour of the block's first fragment is the colour the line was appended in.
        return b.begin().fragment().charFormat().foreground().color();
    }
    QString lastLine() { return line(form.lineCount() - 1); }
    QByteArray fileBytes(const QString& name) const {
        QFile f(name);
        // An unreadable file gives "<missing>" rather than an empty array, so a failing comparison
        // shows why.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Starts recording to a file through the action, the dialog answered with name.
    void record(const QString& name) {
        // Queues the answer the fake file dialog gives: the name, with filter index 1.
        ui.fileChoices.push_back(FileDialogChoice{name.toStdString(), 1});
        // The same action also stops a running recording (see the stop in the recording test), so
        // call this only while recording is off.
        form.PROT_LOG()->trigger();
    }

    FakeUserInteraction ui;
    MainSettings settings{{}, {}};
    TANSI_PROT_Form form{&settings, ui};
    QTemporaryDir dir;
};

TEST_F(ProtokollTest, WindowAndActionsCarryTheirTexts) {
    EXPECT_EQ(form.windowTitle(), "Protokollanzeige");
    // One row per action: action, object name, caption, status tip, checkable, initial check
    // state. START begins checked because logging runs from construction on.
    struct Case {
        QAction* action;
        const char* name;
        QString caption, hint;
        bool checkable, checked;
    } cases[] = {
        {form.PROT_START(), "PROT_START", "Protokollierung &starten", "Protokollierung start", true,
         true},
        {form.PROT_STOP(), "PROT_STOP", "Protokolierung &anhalten", "Protokollierung stop ", true,
         false},
        {form.PROT_CLR(), "PROT_CLR", QString::fromUtf8("Protokollierung &löschen"),
         QString::fromUtf8("Protokollierung löschen"), false, false},
        {form.PROT_LOG(), "PROT_LOG", "Protokollierung in &Datei", "Protokollierung speichern",
         true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->objectName(), c.name);
        EXPECT_EQ(c.action->text(), c.caption) << c.name;
        EXPECT_EQ(c.action->statusTip(), c.hint) << c.name;
        EXPECT_EQ(c.action->isCheckable(), c.checkable) << c.name;
        EXPECT_EQ(c.action->isChecked(), c.checked) << c.name;
        EXPECT_EQ(c.action->property("category").toString(), "Protokoll");
    }
    // The context menu: start, stop, -, clear, -, file.
    const QList<QAction*> menu = form.PROT_Text()->actions();
    // Four actions and two separators.
    ASSERT_EQ(menu.size(), 6);
    EXPECT_EQ(menu[0], form.PROT_START());
    EXPECT_EQ(menu[1], form.PROT_STOP());
    EXPECT_TRUE(menu[2]->isSeparator());
    EXPECT_EQ(menu[3], form.PROT_CLR());
    EXPECT_TRUE(menu[4]->isSeparator());
    EXPECT_EQ(menu[5], form.PROT_LOG());
    EXPECT_TRUE(form.PROT_Text()->isReadOnly());
    EXPECT_EQ(form.PROT_Text()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(ProtokollTest, TelegramsAreLoggedOnlyWhileTheAdapterIsReady) {
    // The length is given explicitly so that bytes such as 0x00 in the RX telegram are not cut off
    // as a string end. Each byte appears as two upper-case hex digits and a space, which leaves a
    // trailing space on the line.
    form.LogTx(ByteString("\x01\xAB\x0F", 3));
    form.LogRx(ByteString("\x4F\x00", 2));
    ASSERT_EQ(form.lineCount(), 2);
    EXPECT_EQ(line(0), "TX: 01 AB 0F ");
    // TX lines are blue, RX lines dark green (0, 128, 0).
    EXPECT_EQ(colour(0), QColor(0, 0, 255));
    EXPECT_EQ(line(1), "RX: 4F 00 ");
    EXPECT_EQ(colour(1), QColor(0, 0x80, 0));

    // With the link down, telegrams are dropped and the count stays at 2.
    form.SetLinkState(false);
    EXPECT_FALSE(form.HeldAdapterReady());
    form.LogTx("\x01");
    form.LogRx("\x02");
    EXPECT_EQ(form.lineCount(), 2);
    // Other lines do not depend on the adapter; the file action stays usable.
    form.LogLine(LogColour::Red, "Fehler");
    form.LogStateChange(dcKX3024, 4, 5);
    // The error line and the state change still arrive, taking the count from 2 to 4.
    EXPECT_EQ(form.lineCount(), 4);
    EXPECT_EQ(line(2), "Fehler");
    EXPECT_EQ(colour(2), QColor(255, 0, 0));
    EXPECT_EQ(line(3), "(K2S4 -> K2S5)");
    EXPECT_TRUE(form.PROT_LOG()->isEnabled());
    EXPECT_TRUE(form.PROT_LOG()->isVisible());
}

TEST_F(ProtokollTest, StateChangesNameBothStatesOfTheClass) {
    // An old state of -1 and classes without state texts give no line at all, so the count stays
    // 0.
    form.LogStateChange(dcKX3024, -1, 5);  // the first state of a session
    form.LogStateChange(dcLoader, 1, 2);   // no state texts for this class
    form.LogStateChange(dcNone, 1, 2);
    EXPECT_EQ(form.lineCount(), 0);
    // Only the heater classes log here. They give five lines, numbered 1 to 5 by the hook, and
    // state-change lines are black.
    for (TDeviceClass cls : kDeviceClasses)
        if (DEVICE_IsHeater(cls)) form.LogStateChange(cls, 0, 12);
    ASSERT_EQ(form.lineCount(), 5);
    EXPECT_EQ(line(0), "(K1S0 -> K1S12)");
    EXPECT_EQ(line(4), "(K5S0 -> K5S12)");
    EXPECT_EQ(colour(4), QColor(0, 0, 0));
}

TEST_F(ProtokollTest, PauseWritesItsLineThenNothingUntilResumed) {
    // Pausing writes one black line: the caption text, a colon and two spaces, then the timestamp.
    form.PROT_STOP()->trigger();
    EXPECT_TRUE(form.PROT_STOP()->isChecked());
    EXPECT_FALSE(form.PROT_START()->isChecked());
    ASSERT_EQ(form.lineCount(), 1);
    EXPECT_EQ(line(0), "Protokollierung stop :  07.03.26 09:05:07");
    EXPECT_EQ(colour(0), QColor(0, 0, 0));

    // STOP sets the paused state rather than toggling it, so a second trigger changes nothing.
    form.PROT_STOP()->trigger();  // already paused: no second line, still paused
    EXPECT_TRUE(form.PROT_STOP()->isChecked());
    // While paused, telegrams, coloured lines and state changes are all dropped.
    form.LogTx("\x01");
    form.LogLine(LogColour::Red, "weg");
    form.LogStateChange(dcKX3090, 2, 3);
    EXPECT_EQ(form.lineCount(), 1);

    // Resuming writes its own start line. Like STOP, START does nothing when it is already in that
    // state.
    form.PROT_START()->trigger();
    EXPECT_TRUE(form.PROT_START()->isChecked());
    EXPECT_FALSE(form.PROT_STOP()->isChecked());
    ASSERT_EQ(form.lineCount(), 2);
    EXPECT_EQ(line(1), "Protokollierung start:  07.03.26 09:05:07");
    form.PROT_START()->trigger();  // running already: no line
    EXPECT_TRUE(form.PROT_START()->isChecked());
    EXPECT_EQ(form.lineCount(), 2);
}

TEST_F(ProtokollTest, TheViewIsCutByAThousandLinesPastFiveThousand) {
    for (int i = 1; i <= 5001; ++i) form.LogLine(LogColour::Black, "Zeile " + std::to_string(i));
    EXPECT_EQ(form.lineCount(), 5001);
    EXPECT_EQ(form.PROT_Text()->document()->blockCount(), 5001);
    form.LogLine(LogColour::Blue, "Zeile 5002");
    EXPECT_EQ(form.lineCount(), 4001);
    EXPECT_EQ(form.PROT_Text()->document()->blockCount(), 4001);
    EXPECT_EQ(line(0), "Zeile 1002");
    EXPECT_EQ(lastLine(), "Zeile 5002");
    EXPECT_EQ(colour(4000), QColor(0, 0, 255));

    // Clearing resets both the counter and the document.
    form.PROT_CLR()->trigger();
    EXPECT_EQ(form.lineCount(), 0);
    EXPECT_TRUE(form.PROT_Text()->toPlainText().isEmpty());
    form.LogLine(LogColour::Black, "neu");
    // After clearing, the first new line is the only block, so no empty leading block is left
    // behind.
    EXPECT_EQ(form.PROT_Text()->document()->blockCount(), 1);
    EXPECT_EQ(line(0), "neu");
}

TEST_F(ProtokollTest, FiftyThousandLinesStayQuick) {
    form.resize(600, 400);
    // The view is shown with a real size, so the scroll bar and its range exist for the checks
    // below.
    form.show();
    // The processor time the log takes: the machine's other work does not count.
    const std::clock_t started = std::clock();
    // As in a session: a telegram pair per reply, the GUI loop running in between.
    for (int i = 0; i < 25000; ++i) {
        form.LogTx(ByteString("\xF4\x03\x50\x30\x97", 5));
        form.LogRx(ByteString("\x4F\x0B\xD0\x01\x02\x03\x04\x05\x06\x07\x08", 11));
        // Lets the view handle its queued work between telegram pairs, as the event loop would in
        // a session.
        QCoreApplication::processEvents();
    }
    // Called once after the loop, before the view is inspected.
    form.showWaitingLines();
    // Ticks converted to milliseconds: 2,500,000 ticks at 1,000,000 per second give 2500 ms. The
    // 1000LL keeps the multiplication in 64 bits.
    const long long ms = (std::clock() - started) * 1000LL / CLOCKS_PER_SEC;
    // 50000 lines were logged, but the cap keeps the view at no more than 5001.
    EXPECT_LE(form.lineCount(), 5001);
    EXPECT_EQ(form.PROT_Text()->document()->blockCount(), form.lineCount());
    EXPECT_EQ(lastLine(), "RX: 4F 0B D0 01 02 03 04 05 06 07 08 ");
    const QScrollBar* bar = form.PROT_Text()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The view must be scrolled to its end so that the newest line is visible.
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest line is in sight";
    // Puts the timing into the test report as well as on stdout.
    RecordProperty("append_50000_ms", static_cast<int>(ms));
    std::printf("50000 log lines appended in %lld ms of processor time\n", ms);
    // A guard against appending that grows with the view's length (that took minutes), with
    // room for a sanitizer build on a busy machine.
    EXPECT_LT(ms, 8000);
}

TEST_F(ProtokollTest, RecordingAppendsToAnExistingFileWithNewStartAndStopLines) {
    const QString name = dir.filePath("prot.txt");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Zeile\r\n");
    }
    // Only the directory of the previous name is used, as the dialog's starting folder "/vorher".
    settings.ProtocolFileName = "/vorher/alt.txt";
    record(name);
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Protokolldatei auswählen");
    EXPECT_EQ(ui.fileRequests[0].filter, "Textdatei  (*.txt)|*.TXT");
    EXPECT_EQ(ui.fileRequests[0].filterIndex, 1);
    EXPECT_EQ(ui.fileRequests[0].initialDir, "/vorher");
    EXPECT_EQ(ui.fileRequests[0].helpContext, 205);
    EXPECT_TRUE(form.PROT_LOG()->isChecked());
    EXPECT_TRUE(form.FileOpen());
    // The chosen name is stored in the settings.
    EXPECT_EQ(settings.ProtocolFileName, name.toStdString());

    form.LogTx("\x01\xAB");
    // In the file, Ü is written as the single byte 0xDC, not as two UTF-8 bytes.
    form.LogLine(LogColour::Red, "Überhitzung");
    // The pause and resume lines go to the file as well as to the view. Every file line ends in
    // CRLF, and the recording's own start and stop lines frame the session.
    form.PROT_STOP()->trigger();
    form.LogLine(LogColour::Red, "pausiert");  // neither in the view nor in the file
    form.PROT_START()->trigger();
    form.PROT_LOG()->trigger();  // stops recording
    EXPECT_FALSE(form.PROT_LOG()->isChecked());
    EXPECT_FALSE(form.FileOpen());
    form.LogLine(LogColour::Black, "nach dem Stopp");
    EXPECT_EQ(fileBytes(name), QByteArray("alte Zeile\r\n"
                                          "Dateiaufzeichnung start: 07.03.26 09:05:07\r\n"
                                          "TX: 01 AB \r\n"
                                          "\xDC"
                                          "berhitzung\r\n"
                                          "Protokollierung stop :  07.03.26 09:05:07\r\n"
                                          "Protokollierung start:  07.03.26 09:05:07\r\n"
                                          "Dateiaufzeichnung stop: 07.03.26 09:05:07\r\n"));
    // A recording without errors opens no message box.
    EXPECT_TRUE(ui.boxes.empty());

    // Recording again to the same file appends once more.
    record(name);
    // Clearing the view leaves the file untouched.
    form.PROT_CLR()->trigger();  // the view only
    form.LogLine(LogColour::Black, "zweite");
    form.PROT_LOG()->trigger();
    EXPECT_TRUE(
        fileBytes(name).endsWith("Dateiaufzeichnung stop: 07.03.26 09:05:07\r\n"
                                 "Dateiaufzeichnung start: 07.03.26 09:05:07\r\n"
                                 "zweite\r\n"
                                 "Dateiaufzeichnung stop: 07.03.26 09:05:07\r\n"));
}

TEST_F(ProtokollTest, CancelledDialogLeavesRecordingOff) {
    settings.ProtocolFileName = "/x/keep.txt";
    // An empty choice stands for a cancelled dialog: the action stays unchecked and the stored
    // name is kept.
    ui.fileChoices.push_back(std::nullopt);
    form.PROT_LOG()->trigger();
    EXPECT_FALSE(form.PROT_LOG()->isChecked());
    EXPECT_FALSE(form.FileOpen());
    EXPECT_EQ(settings.ProtocolFileName, "/x/keep.txt");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ProtokollTest, FileThatCannotBeOpenedIsReportedAndRecordingStaysOff) {
    // One case has a missing directory, the other a device path. Both must end with the
    // open-failure box and the action unchecked.
    for (const QString& name : {dir.filePath("fehlt/prot.txt"), QString("/dev/full")}) {
        ui.boxes.clear();
        record(name);
        EXPECT_FALSE(form.PROT_LOG()->isChecked()) << name.toStdString();
        EXPECT_FALSE(form.FileOpen());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].kind, MsgKind::Error);
        EXPECT_EQ(ui.boxes[0].buttons, MB_OK);
        // The box names only the last path component, for example "prot.txt", or "full" for
        // "/dev/full", padded with four spaces on each side.
        const std::string file = name.section('/', -1).toStdString();
        EXPECT_EQ(ui.boxes[0].text, "    Datei " + file + " konnte nicht geöffnet werden!    ");
    }
}

// A device that takes a number of bytes and then fails, like a disk that fills up.
class FillingDevice : public QBuffer {
public:
    // Writes go into sink until room bytes have been used.
    FillingDevice(QByteArray* sink, qint64 room) : m_room(room) { setBuffer(sink); }

protected:
    qint64 writeData(const char* data, qint64 len) override {
        // A write larger than the remaining room fails as a whole with -1 and stores nothing.
        // Smaller writes use up room.
        if (len > m_room) return -1;
        m_room -= len;
        return QBuffer::writeData(data, len);
    }

private:
    // Bytes the device will still accept.
    qint64 m_room;
};

TEST_F(ProtokollTest, WriteFailureClosesTheFileAndIsShownOnlyAfterTheLogCall) {
    QByteArray sink;
    // Recording writes into sink instead of a file; the name passed in is ignored.
    form.setRecordDeviceFactory(
        [&sink](const QString&) { return std::make_unique<FillingDevice>(&sink, 60); });
    record("/any/prot.txt");
    ASSERT_TRUE(form.FileOpen());
    // The start line (44 bytes) and "RX: 4F 01 \r\n" (12 bytes) use 56 of the 60 bytes, leaving 4.
    form.LogRx("\x4F\x01");  // fits
    // Any box opened during the next log call fails the test: the error must wait for the event
    // loop.
    ui.onBox = [] { ADD_FAILURE() << "a box opened inside the log call"; };
    // The new line is "RX: ", forty hex bytes and CRLF, 126 bytes in all, far more than the 4
    // bytes left. The write fails, the file is closed and the action is unchecked.
    form.LogRx(ByteString(40, '\x11'));  // the disk is full now
    ui.onBox = nullptr;
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(form.FileOpen());
    EXPECT_FALSE(form.PROT_LOG()->isChecked());
    EXPECT_TRUE(form.hasPendingMessage());
    // The failed line is still shown in the view.
    EXPECT_EQ(form.lineCount(), 2) << "the line still reaches the view";
    // With no file open, later lines raise no second message.
    form.LogLine(LogColour::Black, "danach");  // no file any more, no second message

    // The held message is shown only once the event loop runs.
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, MsgKind::Error);
    EXPECT_EQ(ui.boxes[0].buttons, MB_OK);
    EXPECT_EQ(ui.boxes[0].text, "     Fehler beim schreiben in die Protokolldatei 'PWX.TXT'     ");
    EXPECT_FALSE(form.hasPendingMessage());
    // The message is shown only once; a second round of events adds no box.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(sink, QByteArray("Dateiaufzeichnung start: 07.03.26 09:05:07\r\nRX: 4F 01 \r\n"));
}

TEST_F(ProtokollTest, ClosingTheMdiChildMinimisesItAndStoresItsPlacement) {
    QMdiArea area;
    area.resize(800, 600);
    auto* log = new TANSI_PROT_Form(&settings, ui);
    QMdiSubWindow* sub = area.addSubWindow(log);
    // Going by the geometry below, fields two to five are left 30, top 40, height 200 and width
    // 300.
    settings.FormPlacement[2] = {3, 30, 40, 200, 300, false, -1};
    area.show();  // the first showing places it from its slot
    EXPECT_EQ(sub->geometry(), QRect(30, 40, 300, 200));
    // Closing minimises the sub-window instead of removing it, and sets the placement's sixth
    // field to true.
    sub->close();
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_TRUE(area.subWindowList().contains(sub));
    EXPECT_EQ(settings.FormPlacement[2], (TFormPlacement{3, 30, 40, 200, 300, true, -1}));

    // Laid aside at the last exit: it comes back minimised, and only its first showing
    // places it.
    QMdiArea second;
    auto* again = new TANSI_PROT_Form(&settings, ui);
    QMdiSubWindow* sub2 = second.addSubWindow(again);
    // State 1 makes the first showing open the window minimised.
    settings.FormPlacement[2].State = 1;
    second.show();
    EXPECT_TRUE(sub2->isMinimized());
    // Changed after the first showing, the state has no effect: showNormal gives a normal window,
    // not a maximised one.
    settings.FormPlacement[2].State = 2;
    sub2->showNormal();
    EXPECT_FALSE(sub2->isMaximized());
    EXPECT_FALSE(sub2->isMinimized());
}

TEST_F(ProtokollTest, FileIsClosedWithItsStopLineWhenTheWindowGoes) {
    const QString name = dir.filePath("ende.txt");
    {
        FakeUserInteraction ui2;
        // Built with no settings and its own fake UI; the form is destroyed when the scope ends.
        TANSI_PROT_Form other(nullptr, ui2);
        other.setClock([] { return Clock; });
        ui2.fileChoices.push_back(FileDialogChoice{name.toStdString(), 1});
        // Calls the handler directly instead of going through the action.
        other.PROT_LOGExecute();
        ASSERT_TRUE(other.FileOpen());
    }
    // Destroying the form writes the stop line and closes the file.
    EXPECT_EQ(fileBytes(name), QByteArray("Dateiaufzeichnung start: 07.03.26 09:05:07\r\n"
                                          "Dateiaufzeichnung stop: 07.03.26 09:05:07\r\n"));
}

}  // namespace
