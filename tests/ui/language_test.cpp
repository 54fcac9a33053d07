// The English module, the stored language choice and the date and time formats.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include "dialoghelpers.h"
#include "fakeui.h"
#include "hostilefiles.h"
#include "protokoll.h"
#include "settings.h"
#include "settingslanguage.h"
#include "translate.h"

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // Restores the shared language state after each test: Qt's texts are set to ENG, the module is
    // unloaded back to the built-in German texts, and the date formats are set to German.
    void TearDown() override {
        LANG_LoadQtTexts("ENG");
        LANG_Unload();
        LANG_SetDateFormats("DEU");
    }
};

TEST_F(LanguageTest, EnglishModuleReplacesEngineAndWindowTexts) {
    ASSERT_TRUE(LANG_ModuleExists("ENG", CALVIX_QM_DIR));
    // Before any load the built-in German texts are active.
    EXPECT_EQ(LanguageId(), "DEU");
    ASSERT_TRUE(LANG_Load("ENG", CALVIX_QM_DIR));
    EXPECT_EQ(LanguageId(), "ENG");
    EXPECT_EQ(RS_NotOpened(), "could not be opened!");
    // Only the base name is kept, padded with four spaces on each side.
    EXPECT_EQ(TOOL_FileMessage("/tmp/a.txt", RS_NotOpened()),
              "    File a.txt could not be opened!    ");
    // The refusal reason is appended in parentheses. 4 << 20 bytes shows as 4 MiB.
    EXPECT_EQ(TOOL_FileMessage("/tmp/a.txt", RS_NotOpened(),
                               TOOL_ReadRefusalReason(ReadRefusal::TooLarge, 4 << 20)),
              "    File a.txt could not be opened! (larger than 4 MiB)    ");
    // A text missing from the module passes through unchanged.
    EXPECT_EQ(TOOL_Translate("MAIN_TOOL", "unknown text stays"), "unknown text stays");
    {
        // A window built after the load takes its title and tips from the module.
        FakeUserInteraction ui;
        TANSI_PROT_Form log(nullptr, ui);
        EXPECT_EQ(log.windowTitle(), "Log display");
        EXPECT_EQ(log.PROT_STOP()->statusTip(), "Logging stop ");
    }
    // Unloading restores the built-in German texts.
    LANG_Unload();
    EXPECT_EQ(LanguageId(), "DEU");
    EXPECT_EQ(RS_NotOpened(), "konnte nicht geöffnet werden!");
}

TEST_F(LanguageTest, GermanOrAMissingModuleKeepsTheBuiltInTexts) {
    QTemporaryDir empty;
    EXPECT_FALSE(LANG_ModuleExists("ENG", empty.path()));
    // No DEU module exists because German is built in, and an empty id also fails.
    EXPECT_FALSE(LANG_ModuleExists("DEU", CALVIX_QM_DIR));
    EXPECT_FALSE(LANG_Load("ENG", empty.path()));
    EXPECT_FALSE(LANG_Load("DEU", CALVIX_QM_DIR));
    EXPECT_FALSE(LANG_Load("", CALVIX_QM_DIR));
    // A file that is no module at all.
    QFile junk(empty.filePath("calvix_en.qm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a module");
    junk.close();
    EXPECT_FALSE(LANG_Load("ENG", empty.path()));
    EXPECT_EQ(LanguageId(), "DEU");
    EXPECT_EQ(RS_Datei(), "Datei");
}

// Qt's own texts come from Qt's translations, installed with the program's packages.
TEST_F(LanguageTest, QtsOwnButtonsAndFileDialogsSpeakTheProgramsLanguage) {
    // As shown: without the marks of the access keys.
    const auto shown = [](QString text) { return text.remove('&').toStdString(); };
    struct Case {
        const char* language;
        const char *yes, *no, *lookIn, *fileName, *save, *cancel;
    } cases[] = {
        {"DEU", "Ja", "Nein", "Suchen in:", "Dateiname:", "Speichern", "Abbrechen"},
        {"ENG", "Yes", "No", "Look in:", "File name:", "Save", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Installs Qt's own translations for the case's language before the widgets are built.
        ASSERT_TRUE(LANG_LoadQtTexts(c.language));
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(shown(box.button(QMessageBox::Yes)->text()), c.yes);
        EXPECT_EQ(shown(box.button(QMessageBox::No)->text()), c.no);
        QFileDialog dialog;
        // A non-native dialog, so its labels come from Qt's translated widgets.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(shown(dialog.labelText(QFileDialog::LookIn)), c.lookIn);
        EXPECT_EQ(shown(dialog.labelText(QFileDialog::FileName)), c.fileName);
        EXPECT_EQ(shown(dialog.labelText(QFileDialog::Accept)), c.save);
        EXPECT_EQ(shown(dialog.labelText(QFileDialog::Reject)), c.cancel);
    }
}

TEST_F(LanguageTest, ChoiceIsStoredPerProgramFile) {
    QTemporaryDir dir;
    QSettings store(dir.filePath("Locales.ini"), QSettings::IniFormat);
    const QString program = "/opt/calvix/bin/calvix";
    // Each choice is keyed by the full program path, so the parent folder's path finds nothing.
    EXPECT_EQ(LANG_ReadSelection(store, program), "");
    ASSERT_TRUE(LANG_StoreSelection(store, program, "ENG"));
    ASSERT_TRUE(LANG_StoreSelection(store, "/usr/bin/calvix", "DEU"));
    // A second QSettings on the same file shows that the choices reached the disk.
    QSettings again(dir.filePath("Locales.ini"), QSettings::IniFormat);
    EXPECT_EQ(LANG_ReadSelection(again, program), "ENG");
    EXPECT_EQ(LANG_ReadSelection(again, "/usr/bin/calvix"), "DEU");
    EXPECT_EQ(LANG_ReadSelection(again, "/opt/calvix/bin"), "");

    // A store below a plain file cannot keep the choice.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QSettings broken(dir.filePath("plain/Locales.ini"), QSettings::IniFormat);
    // The store cannot be created below a regular file, so storing reports failure.
    EXPECT_FALSE(LANG_StoreSelection(broken, program, "ENG"));
}

TEST_F(LanguageTest, AUserStoreThatIsNoRegularFileHoldsNoChoiceAndIsLeftAlone) {
    // The user's own store (the test's configuration folder): a pipe in its place.
    const QString file = SETTINGS_UserStoreFile("Locales");
    // Skipped when a real store exists, so the test never replaces it.
    if (QFileInfo::exists(file)) GTEST_SKIP() << "a store is there already: " << file.toStdString();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // A named pipe, which would block a plain open waiting for a writer.
    ASSERT_EQ(::mkfifo(file.toLocal8Bit().constData(), 0666), 0);
    // Removes the pipe on every way out of the test.
    struct Remove {
        QString f;
        ~Remove() { QFile::remove(f); }
    } remove{file};
    // Watches the pipe for up to 2000 ms. finish() returning false shows that neither call waited
    // on it.
    HOSTILE_HangGuard guard(file.toStdString(), std::chrono::milliseconds(2000));
    EXPECT_EQ(LANG_ReadSelection("/opt/calvix/bin/calvix"), "");
    EXPECT_FALSE(LANG_StoreSelection("/opt/calvix/bin/calvix", "ENG"));
    EXPECT_FALSE(guard.finish()) << "waited on the store";
    // The pipe is still a pipe afterwards, not replaced by a file.
    EXPECT_EQ(HOSTILE_State(file.toStdString()), "pipe");
}

TEST_F(LanguageTest, DatesAndTimesFollowTheLanguage) {
    const QDateTime morning(QDate(2026, 3, 7), QTime(9, 5, 7));
    const QDateTime evening(QDate(2026, 12, 24), QTime(21, 45, 0));
    struct Case {
        const char* id;
        QString date, time, morningText, eveningText;
    } cases[] = {
        {"DEU", "dd.MM.yy", "hh:mm:ss", "07.03.26 09:05:07", "24.12.26 21:45:00"},
        {"ENG", "M/d/yyyy", "h:mm:ss  AP", "3/7/2026 9:05:07  AM", "12/24/2026 9:45:00  PM"},
    };
    for (const Case& c : cases) {
        LANG_SetDateFormats(c.id);
        EXPECT_EQ(LANG_ShortDateFormat(), c.date);
        EXPECT_EQ(LANG_LongTimeFormat(), c.time);
        EXPECT_EQ(LANG_DateTimeText(morning), c.morningText) << c.id;
        EXPECT_EQ(LANG_DateTimeText(evening), c.eveningText) << c.id;
    }
    // Any other language leaves the formats as they were.
    LANG_SetDateFormats("FRA");
    // The last case was ENG, so its formats remain. One second after midnight shows as "12:00:01
    // AM".
    EXPECT_EQ(LANG_ShortDateFormat(), "M/d/yyyy");
    EXPECT_EQ(LANG_TimeText(QTime(0, 0, 1)), "12:00:01  AM");
}

}  // namespace
