// The settings store: every value comes back as written, and missing, unreadable or garbage
// values give their defaults.
#include "settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "hostilefiles.h"
#include "unusablesettings.h"

namespace {

// The screen every test runs on unless it passes another; the defaults derive from it, for example
// a window's default height 1024 - 30 = 994 and width 1280 - 1 = 1279, as FirstRunGivesTheDefaults
// and expectDefaults check.
const QSize Screen(1280, 1024);

// Each test gets a fresh temporary folder, so the store file starts absent and no test sees
// another's file.
class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("TRELUN_10.ini"); }
    // Builds the settings on an INI store at the given file, or at path() when none is given. The
    // screen size is handed over as a function, so a test can load the same file as if on another
    // screen.
    std::unique_ptr<MainSettings> make(QSize screen = Screen, QString file = {}) {
        if (file.isEmpty()) file = path();
        return std::make_unique<MainSettings>(MainSettings::iniFile(file),
                                              [screen] { return screen; });
    }
    // The ASSERT inside returns only from this helper, not from the calling test, so a failed open
    // shows up as a failure followed by a load of a missing file.
    void writeFile(const QByteArray& content) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Reads a key straight from the file with a separate QSettings, so the tests check the section
    // and name a value lands under rather than only what MainSettings reads back.
    QVariant stored(const QString& key) const {
        return QSettings(path(), QSettings::IniFormat).value(key);
    }

    QTemporaryDir m_dir;
};

// Every field set to a value unlike its default.
void fillAll(MainSettings& s) {
    s.ScreenInit = false;
    // Each slot gets different numbers, given in the order State, Left, Top, Height, Width, Open,
    // Pos. For slot 20 that is {1 + 20 % 3 = 3, 200, 140, 320, 420, true, 15}, the values
    // ValuesLieUnderTheirSectionsAndNames expects under Fenster20.
    for (int n = 1; n <= MainSettings::SlotCount; ++n)
        s.FormPlacement[n] = {1 + n % 3, 10 * n, 7 * n, 300 + n, 400 + n, n % 2 == 0, n - 5};
    // Width 11n + i, so list 5 column 2 is 57, the value checked under LView5/Col2.
    for (int n = 1; n <= MainSettings::ListCount; ++n)
        for (int i = 0; i < MainSettings::SavedColumns; ++i) s.ListColumnWidths[n][i] = 11 * n + i;
    s.AdapterSerial = "NV4711A";
    // The file names hold blanks, commas, semicolons, quotes, backslashes, '#', brackets, leading
    // blanks and non-ASCII letters. Their round trip shows the store quotes and escapes them in
    // its INI text.
    s.ParamSetFileName = "/home/werk statt/Sätze/eol,1;2.prn";
    s.LogFileName = "C:\\Logs\\mess \"1\".txt";
    s.SummaryFileName = " leading=blank ";
    s.ProtocolFileName = "/tmp/prot#1[2].TXT";
    s.FlashFileName = "/opt/flash/é€.s19";
    // Written to the store as 37, but a fresh load gives 1 (see the end of
    // EveryValueReadsBackAsWritten).
    s.LogInterval = 37;
    s.TemperatureUnit = 1;
}

TEST_F(SettingsTest, EveryValueReadsBackAsWritten) {
    auto out = make();
    ASSERT_TRUE(out->SETTINGS_Load());
    fillAll(*out);
    ASSERT_TRUE(out->SETTINGS_Save());
    EXPECT_FALSE(out->hasStore());

    auto in = make();
    ASSERT_TRUE(in->SETTINGS_Load());
    EXPECT_FALSE(in->ScreenInit);
    // The screen size is saved along with the layout, so the next load can tell whether the screen
    // changed.
    EXPECT_EQ(in->StoredScreenHeight, Screen.height());
    EXPECT_EQ(in->StoredScreenWidth, Screen.width());
    for (int n = 1; n <= MainSettings::SlotCount; ++n)
        EXPECT_EQ(in->FormPlacement[n], out->FormPlacement[n]) << "slot " << n;
    for (int n = 1; n <= MainSettings::ListCount; ++n)
        for (int i = 0; i < MainSettings::SavedColumns; ++i)
            EXPECT_EQ(in->ListColumnWidths[n][i], out->ListColumnWidths[n][i]);
    EXPECT_EQ(in->AdapterSerial, out->AdapterSerial);
    EXPECT_EQ(in->ParamSetFileName, out->ParamSetFileName);
    EXPECT_EQ(in->LogFileName, out->LogFileName);
    EXPECT_EQ(in->SummaryFileName, out->SummaryFileName);
    EXPECT_EQ(in->ProtocolFileName, out->ProtocolFileName);
    EXPECT_EQ(in->FlashFileName, out->FlashFileName);
    EXPECT_EQ(in->TemperatureUnit, 1);
    // The interval is kept in the store, but every run starts with one second.
    EXPECT_EQ(stored("Prot/Zeit").toInt(), 37);
    EXPECT_EQ(in->LogInterval, 1);
}

TEST_F(SettingsTest, ValuesLieUnderTheirSectionsAndNames) {
    auto s = make();
    ASSERT_TRUE(s->SETTINGS_Load());
    fillAll(*s);
    ASSERT_TRUE(s->SETTINGS_Save());
    EXPECT_EQ(stored("Screen/Height").toInt(), 1024);
    EXPECT_EQ(stored("Screen/Width").toInt(), 1280);
    // Booleans are kept as the words "true" and "false", not as numbers.
    EXPECT_EQ(stored("Screen/Init").toString(), "false");
    EXPECT_EQ(stored("Fenster20/Left").toInt(), 200);
    EXPECT_EQ(stored("Fenster20/Top").toInt(), 140);
    EXPECT_EQ(stored("Fenster20/Height").toInt(), 320);
    EXPECT_EQ(stored("Fenster20/Width").toInt(), 420);
    EXPECT_EQ(stored("Fenster20/WS").toInt(), 3);
    EXPECT_EQ(stored("Fenster20/Open").toString(), "true");
    EXPECT_EQ(stored("Fenster20/Pos").toInt(), 15);
    EXPECT_EQ(stored("LView5/Col2").toInt(), 57);
    // Column 3 of a list is kept in memory but not written to the store.
    EXPECT_FALSE(stored("LView5/Col3").isValid());
    EXPECT_EQ(stored("USB/Device").toString(), "NV4711A");
    EXPECT_EQ(stored("File/ZUSAM").toString(), " leading=blank ");
    EXPECT_EQ(stored("Unit/Temp").toInt(), 1);
}

TEST_F(SettingsTest, FirstRunGivesTheDefaults) {
    auto s = make();
    ASSERT_TRUE(s->SETTINGS_Load());
    EXPECT_TRUE(s->ScreenInit);
    for (int n = 1; n <= MainSettings::SlotCount; ++n) {
        const TFormPlacement& p = s->FormPlacement[n];
        EXPECT_EQ(p.Top, 20);
        EXPECT_EQ(p.Left, 20);
        // The default size is the screen's, which is then kept just inside it.
        EXPECT_EQ(p.Height, 1024 - 30);
        EXPECT_EQ(p.Width, 1280 - 1);
        EXPECT_EQ(p.State, n == 1 ? 2 : 0) << "the main window starts maximised";
        EXPECT_FALSE(p.Open);
        EXPECT_EQ(p.Pos, -1);
    }
    for (int n = 1; n <= MainSettings::ListCount; ++n) {
        EXPECT_EQ(s->ListColumnWidths[n][0], 250);
        EXPECT_EQ(s->ListColumnWidths[n][1], 150);
        EXPECT_EQ(s->ListColumnWidths[n][2], 50);
    }
    EXPECT_EQ(s->AdapterSerial, "");
    EXPECT_EQ(s->ProtocolFileName, "");
    EXPECT_EQ(s->LogInterval, 1);
    EXPECT_EQ(s->TemperatureUnit, -1);
}

// A value that does not parse falls back to its own default, and the keys beside it still load.
TEST_F(SettingsTest, GarbageValuesGiveTheirDefaultsAndTheOthersStillRead) {
    writeFile(
        "[Screen]\nHeight=1024\nWidth=1280\nInit=perhaps\n"
        "[Fenster3]\nTop=abc\nLeft=12x\nHeight=\nWidth=99999999999\nWS=3\nOpen=maybe\nPos=-\n"
        "[Fenster4]\nTop=33\nLeft=44\nHeight=500\nWidth=600\nWS=2\nOpen=1\nPos=2\n"
        "[LView2]\nCol0=wide\nCol1=120\n"
        "[USB]\nDevice=A1,B2\n"
        "[Unit]\nTemp=hot\n");
    auto s = make();
    ASSERT_TRUE(s->SETTINGS_Load());
    EXPECT_TRUE(s->ScreenInit);
    // Tracing Fenster3: WS=3 parses and is kept. "abc" and "12x" give Top and Left 20, since "12x"
    // is not read as 12. The empty Height gives 994. The Width, too big for an int, gives 1279.
    // "maybe" gives Open false and "-" gives Pos -1.
    EXPECT_EQ(s->FormPlacement[3], (TFormPlacement{3, 20, 20, 994, 1279, false, -1}));
    // Open=1 reads as true, so a number is accepted for a boolean.
    EXPECT_EQ(s->FormPlacement[4], (TFormPlacement{2, 44, 33, 500, 600, true, 2}));
    EXPECT_EQ(s->ListColumnWidths[2][0], 250);
    EXPECT_EQ(s->ListColumnWidths[2][1], 120);
    // The comma does not split the serial into a list; it reads back as one string.
    EXPECT_EQ(s->AdapterSerial, "A1,B2");
    EXPECT_EQ(s->TemperatureUnit, -1);
}

// Stored for 1600 x 1200 but loaded on 1024 x 768: every window moves to 0,0. A size that no
// longer fits is cut to 768 - 30 by 1024 - 1, while 300 x 400 already fits and is kept.
TEST_F(SettingsTest, SmallerScreenMovesWindowsToTheCornerAndKeepsThemInside) {
    writeFile(
        "[Screen]\nHeight=1200\nWidth=1600\nInit=false\n"
        "[Fenster2]\nTop=500\nLeft=700\nHeight=1100\nWidth=1500\nWS=3\n"
        "[Fenster5]\nTop=50\nLeft=60\nHeight=300\nWidth=400\nWS=3\n");
    auto s = make(QSize(1024, 768));
    ASSERT_TRUE(s->SETTINGS_Load());
    EXPECT_EQ(s->FormPlacement[2], (TFormPlacement{3, 0, 0, 768 - 30, 1024 - 1, false, -1}));
    EXPECT_EQ(s->FormPlacement[5], (TFormPlacement{3, 0, 0, 300, 400, false, -1}));

    // The same screen as last time keeps the positions.
    auto same = make(QSize(1600, 1200));
    ASSERT_TRUE(same->SETTINGS_Load());
    // On the stored screen, 1100 x 1500 fits inside 1170 x 1599, so both position and size are
    // kept.
    EXPECT_EQ(same->FormPlacement[2], (TFormPlacement{3, 700, 500, 1100, 1500, false, -1}));
}

// The values a first run starts with on the test's screen.
void expectDefaults(const MainSettings& s) {
    EXPECT_TRUE(s.ScreenInit);
    EXPECT_EQ(s.FormPlacement[1], (TFormPlacement{2, 20, 20, 994, 1279, false, -1}));
    EXPECT_EQ(s.FormPlacement[2], (TFormPlacement{0, 20, 20, 994, 1279, false, -1}));
    EXPECT_EQ(s.ListColumnWidths[1][0], 250);
    EXPECT_EQ(s.ListColumnWidths[5][2], 50);
    EXPECT_EQ(s.AdapterSerial, "");
    EXPECT_EQ(s.LogInterval, 1);
    EXPECT_EQ(s.TemperatureUnit, -1);
}

TEST_F(SettingsTest, AStoreThatCannotBeUsedIsSetAsideAndTheRunStartsOnDefaults) {
    struct Case {
        const char* name;
        std::function<void(const QString& file)> make;
    };
    // Each case spoils the store in a different way: a section header without its closing bracket,
    // a named pipe whose reading could block, a folder, a file without read permission, UTF-16
    // text and binary bytes. The ASSERTs inside the lambdas end only the lambda.
    const Case cases[] = {
        {"garbage",
         [this](const QString&) { writeFile("[Screen\nHeight=1024\n[Fenster2]\nTop=5\n"); }},
        {"named pipe",
         [](const QString& file) { ASSERT_EQ(::mkfifo(file.toLocal8Bit().constData(), 0666), 0); }},
        {"folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file + "/Fenster1")); }},
        {"no read access",
         [this](const QString& file) {
             writeFile("[USB]\nDevice=NV1\n");
             ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
         }},
        {"UTF-16", [this](const QString&) { writeFile(SETTINGS_Utf16File()); }},
        {"binary", [this](const QString&) { writeFile(SETTINGS_BinaryFile()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied folder. The chmod gives back any permissions an earlier
        // case may have taken away.
        QDir(m_dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_dir.path()));
        ::chmod(m_dir.path().toLocal8Bit().constData(), 0777);
        c.make(path());
        // A record of the file as the case left it, compared once the settings object is gone, to
        // show that neither the load nor the end of the run touched it.
        const std::string before = HOSTILE_State(path().toStdString());
        HOSTILE_HangGuard guard(path().toStdString(), std::chrono::milliseconds(2000));
        {
            HOSTILE_AsOrdinaryUser user;  // so that a file without read access is one
            auto s = make();
            s->FormPlacement[3].Top = 77;  // a start on defaults also sets what a store lacks
            EXPECT_FALSE(s->SETTINGS_Load());
            // Guarded for 2000 ms; a true result would mean the load waited on the file, as a read
            // of the named pipe could.
            EXPECT_FALSE(guard.finish()) << "waited on the settings file";
            EXPECT_FALSE(s->hasStore());
            expectDefaults(*s);
            // The 77 set before the load is reset to the default 20.
            EXPECT_EQ(s->FormPlacement[3].Top, 20);
            // The message names the file in the platform's separators and leaves the reason
            // between the parentheses open, since it differs per case.
            EXPECT_TRUE(s->problem().startsWith("     Die Einstellungsdatei " +
                                                QDir::toNativeSeparators(path()) +
                                                " kann nicht verwendet werden ("))
                << s->problem().toStdString();
            EXPECT_TRUE(s->problem().endsWith(
                ").     \r\n     Das Programm startet mit den Grundeinstellungen.     "));
            // The file is left as it was, also at the end of the run, without a word then.
            s->FormPlacement[2].Top = 99;
            EXPECT_FALSE(s->SETTINGS_Save());
            EXPECT_TRUE(s->problem().isEmpty()) << s->problem().toStdString();
        }
        EXPECT_EQ(HOSTILE_State(path().toStdString()), before);
    }
}

TEST_F(SettingsTest, ASaveIntoAReadOnlyFolderNamesTheFileAndTheReason) {
    // The layout of an earlier run, in a folder that has since become read-only.
    writeFile("[USB]\nDevice=NV4711A\n[Fenster2]\nWS=3\nTop=5\n");
    // The file's bytes are taken before the folder loses its write permission, to show afterwards
    // that the failed save changed nothing.
    const QByteArray before = [&] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_EQ(::chmod(m_dir.path().toLocal8Bit().constData(), 0555), 0);
    HOSTILE_AsOrdinaryUser user;
    auto s = make();
    ASSERT_TRUE(s->SETTINGS_Load());
    EXPECT_TRUE(s->problem().isEmpty());
    EXPECT_EQ(s->AdapterSerial, "NV4711A");
    s->AdapterSerial = "NV0815B";
    EXPECT_FALSE(s->SETTINGS_Save());
    // The reason given is the system's text for EACCES, in the local encoding.
    EXPECT_EQ(s->problem(), "     Die Einstellungen konnten nicht in " +
                                QDir::toNativeSeparators(path()) + " gespeichert werden (" +
                                QString::fromLocal8Bit(strerror(EACCES)) + ").     ");
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(SettingsTest, SaveThatCannotWriteReportsFalse) {
    // A store below a plain file can be read (it is empty) but never written.
    QFile plain(m_dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The store's parent path is a plain file, so the store cannot exist: loading finds nothing
    // and succeeds on defaults, and saving cannot create it.
    auto s = make(Screen, m_dir.filePath("plain/TRELUN_10.ini"));
    ASSERT_TRUE(s->SETTINGS_Load());
    EXPECT_FALSE(s->SETTINGS_Save());
    EXPECT_FALSE(s->hasStore());
}

TEST_F(SettingsTest, SlotAndColumnLookupsRejectTagsOutside) {
    // No store file and no screen function. Slots are valid from 1 to 20. Lists are valid from 1
    // to 5, with columns 0 to 4; anything outside gives nullptr.
    MainSettings s({}, {});
    EXPECT_EQ(s.slot(0), nullptr);
    EXPECT_EQ(s.slot(21), nullptr);
    EXPECT_EQ(s.slot(-3), nullptr);
    EXPECT_EQ(s.slot(20), &s.FormPlacement[20]);
    EXPECT_EQ(s.columnWidth(6, 0), nullptr);
    EXPECT_EQ(s.columnWidth(1, 5), nullptr);
    EXPECT_EQ(s.columnWidth(0, 0), nullptr);
    EXPECT_EQ(s.columnWidth(5, 4), &s.ListColumnWidths[5][4]);
    // No store at all: the load fails and nothing is saved.
    EXPECT_FALSE(s.SETTINGS_Load());
    EXPECT_FALSE(s.SETTINGS_Save());
}

}  // namespace
