/*
 * Tests the dialog helpers against fake UI objects: FakeUserInteraction records message boxes and
 * hands out queued file choices and answers, while FakeEdit and FakeList record values, focus,
 * enabling and writes. The edit helpers parse the text, clamp or reject it with a box and write
 * the value back in a fixed form; the list helpers change rows only when a value differs. The file
 * tests work in a new temporary folder for each test, which TearDown removes.
 */
#include "dialoghelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fakeui.h"
#include "safefile.h"

namespace {

TEST(EditInt, StripsBlanksAndChecksRange) {
    FakeUserInteraction ui;
    FakeEdit e(" 1 2 ");
    // Blanks inside the number are removed too: " 1 2 " reads as 12 and is written back as "12"
    // with no box.
    EXPECT_EQ(TOOL_EditInt(ui, e, 5, 0, 100), 12);
    EXPECT_EQ(e.value, "12");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(EditInt, BadInputShowsErrorAndRestoresCurrent) {
    FakeUserInteraction ui;
    FakeEdit e("abc");
    // Unreadable text returns the current value 7, writes it back, shows one error box and gives
    // the edit focus once.
    EXPECT_EQ(TOOL_EditInt(ui, e, 7, 0, 100), 7);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "      Eingabe fehlerhaft!      ");
    EXPECT_EQ(ui.boxes[0].kind, MsgKind::Error);
    EXPECT_EQ(e.value, "7");
    EXPECT_EQ(e.focusCount, 1);
}

TEST(EditInt, RangeBoxesClampToTheLimit) {
    struct Case {
        const char* in;
        int64_t out;
        const char* box;
    } cases[] = {{"-5", 0, "      Wertebereich unterschritten!      "},
                 {"500", 100, "      Wertebereich überschritten!       "},
                 {"99999999999999999999999", 7, "      Eingabe fehlerhaft!      "}};
    // Below the range gives 0 and above it gives 100, each with its box; a number too large to
    // read counts as bad input and returns the current 7.
    for (auto& c : cases) {
        FakeUserInteraction ui;
        FakeEdit e(c.in);
        EXPECT_EQ(TOOL_EditInt(ui, e, 7, 0, 100), c.out) << c.in;
        ASSERT_EQ(ui.boxes.size(), 1u) << c.in;
        EXPECT_EQ(ui.boxes[0].text, c.box);
    }
}

TEST(EditHelpers, EmptyEditShowsNoBoxAndKeepsCurrent) {
    FakeUserInteraction ui;
    FakeEdit a(""), b(""), c(""), d("");
    // An empty edit shows no box, returns the current value and writes it back formatted: binary
    // width 4 gives "0101", hex width 2 gives "1F".
    EXPECT_EQ(TOOL_EditInt(ui, a, 7, 0, 100), 7);
    EXPECT_EQ(TOOL_EditFloat(ui, b, 1, 2.5L, 0, 10), 2.5L);
    EXPECT_EQ(TOOL_EditBin(ui, c, 5, 0, 15, 4), 5);
    EXPECT_EQ(TOOL_EditHex(ui, d, 0x1F, 0, 0xFF, 2), 0x1F);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(a.value, "7");
    EXPECT_EQ(b.value, "2.5");
    EXPECT_EQ(c.value, "0101");
    EXPECT_EQ(d.value, "1F");
}

TEST(EditFloat, AcceptsCommaAndWritesDot) {
    FakeUserInteraction ui;
    FakeEdit e("12,34");
    // The comma is read as a decimal point; one decimal shows "12.3" while the return keeps 12.34.
    EXPECT_NEAR(static_cast<double>(TOOL_EditFloat(ui, e, 1, 0, 0, 100)), 12.34, 1e-9);
    EXPECT_EQ(e.value, "12.3");
    FakeEdit s("0.125");
    // With 255 as the decimals argument, "0.125" is written back unchanged.
    TOOL_EditFloat(ui, s, 255, 0, 0, 100);
    EXPECT_EQ(s.value, "0.125");
}

TEST(EditHexAndBin, ReadAndRewrite) {
    FakeUserInteraction ui;
    FakeEdit h(" a b ");
    // Hex input has its blanks removed and is padded to four digits; binary is padded to eight.
    // "102" is not binary, so it returns 3 with one box.
    EXPECT_EQ(TOOL_EditHex(ui, h, 0, 0, 0xFFFF, 4), 0xAB);
    EXPECT_EQ(h.value, "00AB");
    FakeEdit b("101");
    EXPECT_EQ(TOOL_EditBin(ui, b, 0, 0, 255, 8), 5);
    EXPECT_EQ(b.value, "00000101");
    FakeEdit bad("102");
    EXPECT_EQ(TOOL_EditBin(ui, bad, 3, 0, 255, 4), 3);
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST(EnableEdit, ActsOnlyOnChangeAndClearsWhenDisabled) {
    FakeEdit e("text");
    // Enabling an edit that is already enabled leaves its text alone; disabling clears the text
    // and the window background.
    TOOL_EnableEdit(e, true);
    EXPECT_EQ(e.value, "text");
    TOOL_EnableEdit(e, false);
    EXPECT_FALSE(e.enabled);
    EXPECT_FALSE(e.windowBackground);
    EXPECT_EQ(e.value, "");
    TOOL_EnableEdit(e, true);
    EXPECT_TRUE(e.enabled);
    EXPECT_TRUE(e.windowBackground);
}

TEST(ListHelpers, SetCellAppendsOrReplacesOnlyOnChange) {
    FakeList l;
    // Three rows exist, so row 7 adds exactly one row, at index 3, with only column 1 filled.
    for (int i = 0; i < 3; ++i) TOOL_ListAddRow(l, "r", "a", "b");
    TOOL_ListSetCell(l, 7, 1, "new");
    ASSERT_EQ(l.rowCount(), 4);
    EXPECT_EQ(l.rows[3], (std::vector<ByteString>{"", "new", ""}));
    // Writing the same text counts no write, a new text counts one, and a negative row or a column
    // past the end is ignored.
    TOOL_ListSetCell(l, 0, 1, "a");
    EXPECT_EQ(l.writes, 0);
    TOOL_ListSetCell(l, 0, 2, "c");
    EXPECT_EQ(l.writes, 1);
    TOOL_ListSetCell(l, -1, 0, "x");
    TOOL_ListSetCell(l, 0, 3, "x");
    TOOL_ListDeleteRow(l, 10);
    TOOL_ListDeleteRow(l, -1);
    EXPECT_EQ(l.rowCount(), 4);
    // Deleting past the end or at -1 does nothing; deleting row 0 removes one row.
    TOOL_ListDeleteRow(l, 0);
    EXPECT_EQ(l.rowCount(), 3);
}

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the folder name differ for each test.
        dir = std::filesystem::temp_directory_path() /
              ("calvix_dlg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const char* n) { return (dir / n).string(); }
    std::filesystem::path dir;
};

TEST_F(FileDialogs, OpenMustExist) {
    FakeUserInteraction ui;
    ui.fileChoices.push_back(FileDialogChoice{file("missing.prn"), 2});
    TResult r;
    // With mustExist set, a chosen file that is missing gives Invalid 1 with the chosen path in
    // Text and a box naming only the file. The dialog opens in the default's folder with no file
    // name and the help context passed on.
    TOOL_OpenFileDialog(ui, "Titel", "A|*.a|B|*.b", 1, true, file("old/default.prn"), 300, r);
    EXPECT_EQ(r.Invalid, 1);
    EXPECT_EQ(r.Text, file("missing.prn"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "    Datei missing.prn nicht gefunden!    ");
    EXPECT_EQ(ui.fileRequests[0].initialDir, file("old"));
    EXPECT_EQ(ui.fileRequests[0].fileName, "");
    EXPECT_EQ(ui.fileRequests[0].helpContext, 300);
}

TEST_F(FileDialogs, OpenCancelledKeepsDefault) {
    FakeUserInteraction ui;
    ui.fileChoices.push_back(std::nullopt);
    TResult r;
    // Cancelling keeps the filter index 3 in Value and the default path in Text.
    TOOL_OpenFileDialog(ui, "T", "A|*.a", 3, false, "/x/y.a", 0, r);
    EXPECT_EQ(r.Invalid, 1);
    EXPECT_EQ(r.Value, 3);
    EXPECT_EQ(r.Text, "/x/y.a");
}

TEST_F(FileDialogs, SaveOverExistingAsksAndNeverDeletes) {
    const std::string f = file("report.txt");
    { std::ofstream(f) << "old content"; }
    FakeUserInteraction ui;
    ui.fileChoices.push_back(FileDialogChoice{f, 1});
    ui.answers.push_back(MB_NO);
    TResult r;
    // Saving over an existing file asks with Yes and No buttons; No gives Invalid 1.
    TOOL_SaveFileDialog(ui, "T", "Text|*.TXT", 1, true, f, 0, r);
    EXPECT_EQ(r.Invalid, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "    Datei report.txt überschreiben?    ");
    EXPECT_EQ(ui.boxes[0].buttons, MB_YES | MB_NO);

    ui.fileChoices.push_back(FileDialogChoice{f, 1});
    ui.answers.push_back(MB_YES);
    TOOL_SaveFileDialog(ui, "T", "Text|*.TXT", 1, true, f, 0, r);
    EXPECT_EQ(r.Invalid, 0);
    // Yes is only permission: the old file is still there until new content replaces it.
    std::ifstream in(f);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "old content");
}

TEST_F(FileDialogs, SafeWriteReplacesOnlyWhenComplete) {
    const std::string f = file("set.prn");
    ASSERT_TRUE(TOOL_WriteFileSafely(f, "one"));
    // The second write, with an embedded NUL, replaces all the old bytes exactly.
    ASSERT_TRUE(TOOL_WriteFileSafely(f, std::string("two\0three", 9)));
    std::ifstream in(f, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, std::string("two\0three", 9));
    // A write into a folder that does not exist fails, and no ".tmp~" file is left beside the
    // target.
    EXPECT_FALSE(TOOL_WriteFileSafely(file("no/such/dir/x.prn"), "x"));
    EXPECT_FALSE(std::filesystem::exists(f + ".tmp~"));
}

// Names up to the folder's limit save (the temporary name is cut to fit it, within a UTF-8
// character never); links, relative ones into another folder and one whose file is not there
// yet, stay links and their file takes the content.
TEST_F(FileDialogs, SafeWriteTakesEveryLegalNameAndWritesThroughLinks) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "andere");
    const std::string umlauts = "\xC3\xA4";  // a character of two bytes across the cut
    struct Case {
        const char* what;
        std::string target;  // the name written to
        std::string real;    // where the content must end up
        std::string link;    // the link's own text, or empty
    };
    const Case cases[] = {
        {"255 characters", file("") + std::string(251, 'n') + ".prn", "", ""},
        {"two-byte characters at the cut", file("") + std::string(249, 'n') + umlauts + ".prn", "",
         ""},
        {"link into another folder", file("verweis.prn"), file("andere/satz.prn"),
         "andere/satz.prn"},
        {"link to a file not there yet", file("neu.prn"), file("andere/neu.prn"), "andere/neu.prn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string real = c.real.empty() ? c.target : c.real;
        if (!c.link.empty()) {
            // Only the first link case gets an existing file with old content; the other link
            // points at a file that does not exist yet.
            if (c.link == "andere/satz.prn") std::ofstream(real) << "old";
            fs::create_symlink(c.link, c.target);
        }
        int error = -1;
        EXPECT_TRUE(TOOL_WriteFileSafely(c.target, "new", &error));
        EXPECT_EQ(error, 0);
        std::ifstream in(real, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "new");
        if (!c.link.empty()) {
            EXPECT_TRUE(fs::is_symlink(c.target));
            EXPECT_EQ(fs::read_symlink(c.target).string(), c.link);
        }
        // After each write no temporary file is left anywhere under the test folder.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos) << e.path();
    }
}

}  // namespace
