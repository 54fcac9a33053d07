// Every file the main window writes whole, on a small disk of its own: a disk full before or
// during the write leaves the old file byte for byte as it was, leaves no temporary file and
// is said in the writer's box with the file and the reason; a file replaced keeps its mode, a
// symbolic link stays and the file it points to is replaced, and a name of 252 characters
// saves.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dialoghelpers.h"
#include "eolrwform.h"
#include "hostilefiles.h"
#include "kx3117unit.h"
#include "mainwinharness.h"
#include "requiredtools.h"
#include "trendform.h"
#include "zusamfass.h"

namespace {

// One page of the disk, the unit in which free space is left and content sizes are checked: a
// content of more than 4096 bytes cannot be written while only one page is free.
constexpr size_t kPage = 4096;

// A disk of 1 MiB of its own (a tmpfs) where the test may mount one. Where it may not, the test
// says so and a file size limit stands in for the full disk: writes then fail with EFBIG
// instead of ENOSPC, at the same places. Under CI, which runs as root, the tmpfs must be there.
class SmallDisk {
public:
    // Makes the folder and tries to mount the tmpfs on it; `m_mounted` records which of the two
    // ways the full disk is made, and `reason()` and `whileFull` follow it.
    explicit SmallDisk(const std::string& folder) : m_folder(folder) {
        EXPECT_EQ(::mkdir(folder.c_str(), 0777), 0);
        // The size of 1 MiB is the whole disk, and mode 0777 lets an ordinary user write into it.
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m,mode=0777") == 0;
        if (m_mounted) return;
        const std::string why = std::strerror(errno);
        std::printf(
            "[ NOTE     ] no tmpfs could be mounted on %s (%s): a file size limit "
            "stands in for the full disk\n",
            folder.c_str(), why.c_str());
        // Only a root run under CI turns a failed mount into a test failure; elsewhere the note is
        // all.
        if (runningUnderCI() && ::geteuid() == 0)
            ADD_FAILURE() << "CI runs as root and must mount the small disk: " << why;
    }
    ~SmallDisk() {
        // MNT_DETACH takes the disk away even while a file on it is still open.
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }

    // What a write that meets the full disk says.
    ByteString reason() const { return std::strerror(m_mounted ? ENOSPC : EFBIG); }

    // Runs `attempt` with the disk full but `pagesLeft` pages.
    void whileFull(size_t pagesLeft, const std::function<void()>& attempt) {
        // Without the tmpfs, the file size limit makes any write past `pagesLeft` pages fail.
        // SIGXFSZ is ignored so that the write returns EFBIG instead of the signal ending the
        // process; both the limit and the handler are put back after the attempt.
        if (!m_mounted) {
            const sighandler_t old = ::signal(SIGXFSZ, SIG_IGN);
            rlimit before{};
            ::getrlimit(RLIMIT_FSIZE, &before);
            rlimit limit = before;
            // With pagesLeft 0 the limit is 0 and the first byte fails; with 1, 4096 bytes go
            // through and the next fails.
            limit.rlim_cur = pagesLeft * kPage;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            attempt();
            ::setrlimit(RLIMIT_FSIZE, &before);
            ::signal(SIGXFSZ, old);
            return;
        }
        // The filler takes every page the disk has left: writing stops at the first page that does
        // not fit.
        const std::string filler = m_folder + "/filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string page(kPage, 'f');
            while (out.write(page.data(), page.size())) {
            }
        }
        const auto size = std::filesystem::file_size(filler);
        // Guards the subtraction below, which is unsigned and would wrap if the filler held fewer
        // pages than are to be left free.
        ASSERT_GE(size, pagesLeft * kPage);
        // Cuts the filler back to whole pages minus those to be left free: a filler of 254 pages
        // and 100 bytes, with pagesLeft 1, becomes 253 pages long.
        std::filesystem::resize_file(filler, (size / kPage - pagesLeft) * kPage);
        attempt();
        // Freeing the filler gives the next case the whole disk again.
        std::filesystem::remove(filler);
    }

private:
    std::string m_folder;
    bool m_mounted = false;
};

class MainWindowFullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each test gets a fresh window on the temporary folder, driven against the simulated
        // unit.
        run = std::make_unique<MainWinRun>(dir.path(), true, &unit);
        run->showReady();
        TMAIN_Form& f = *run->form;
        // The remark is long, so that a report takes more than a page of the disk.
        f.summaryForm()->runModal = [](TZUSAMFASS_Form& form) {
            form.textArea()->setPlainText(QString(60, 'B') +
                                          QString("\n" + QString(99, 'm')).repeated(60));
            return int(TZUSAMFASS_Form::ResultOk);
        };
        f.action(QStringLiteral("DIAG_Start"))->trigger();
        // The session must come up within 10000 before the writers can be tried.
        ASSERT_TRUE(run->runUntil([&] { return f.engine().SessionUp; }, 10000));
        run->advance(500);
        // All 256 cells in the buffer: a set file of more than a page.
        const std::string set = dir.filePath("voll.prn").toStdString();
        std::ofstream(set, std::ios::binary) << paramSet();
        // The choice is queued before the trigger, because the load takes it from the queue when
        // it asks for a file.
        choose(set);
        trigger("DSATZ_FILEtoZWIS");
        // The parameter set save writes from the buffer, so the load has to have succeeded.
        ASSERT_TRUE(run->form->action(QStringLiteral("DSATZ_ZWIStoFILE"))->isEnabled());
        // Boxes from the setup are dropped; each case counts only its own.
        run->ui.boxes.clear();
    }
    void trigger(const char* name) { run->form->action(QString::fromLatin1(name))->trigger(); }
    // Queued choices are taken in order by the next file dialogs, with filter index 1.
    void choose(const std::string& file) {
        run->ui.fileChoices.push_back(FileDialogChoice{file, 1});
    }
    // Each print takes the next queued choice and prints into a PDF at `pdfFile`.
    void printTo(const std::string& file) {
        PrintChoice choice;
        choice.pdfFile = file;
        run->ui.printChoices.push_back(choice);
    }
    // Each cell line is 15 characters plus the decimal digits, as "00FF  FF     255\r\n": 10 × 16
    // + 90 × 17 + 156 × 18 = 4498 bytes for the cells alone, before the three separators and the
    // header line.
    static ByteString paramSet() {
        const ByteString sep = ";" + ByteString(73, '*') + "\r\n";
        ByteString set = sep + ";  10.12.2026 15:42:58\r\n" + sep;
        char line[32];
        for (int a = 0; a < 256; ++a) {
            std::snprintf(line, sizeof line, "%04X  %02X     %d\r\n", a, a, a);
            set += line;
        }
        return set + sep;
    }

    QTemporaryDir dir;
    SimKX3117Unit unit;
    std::unique_ptr<MainWinRun> run;
};

// FullBefore leaves no page free, FullDuring one page, so that a write of more than a page starts
// and then fails; the other four write on a disk with room.
enum class Target { FullBefore, FullDuring, Existing, Link, Private, LongName };

// `pdf` selects the checks on the PDF's start and end; `attempt` queues what the writer's dialogs
// will take and then starts it.
struct Writer {
    const char* name;
    const char* ext;
    bool pdf;
    std::function<void(const std::string& file)> attempt;
};

// A file that cannot be opened reads as empty.
ByteString contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ByteString((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Only names longer than the suffix itself are counted, so a file named just ".tmp~" is not.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".tmp~") == 0)
            found.push_back(name);
    }
    return found;
}

TEST_F(MainWindowFullDisk, EveryWriterKeepsTheOldFileOrReplacesItAsItWas) {
    // The small disk sits on the same folder the cases write into.
    SmallDisk disk(dir.filePath("disk").toStdString());
    const std::vector<Writer> writers{
        {"summary print", ".pdf", true,
         [&](const std::string& file) {
             printTo(file);
             trigger("DIAG_ZUSAM_Print");
         }},
        {"parameter set print", ".pdf", true,
         [&](const std::string& file) {
             run->form->eolRwForm()->showModal = [&, file](TDS_EOL_RW_Form& form) {
                 printTo(file);
                 form.PrintButton()->click();
                 return 0;
             };
             trigger("DSATZ_ZWIStoEDIT");
         }},
        {"trend chart print", ".pdf", true,
         [&](const std::string& file) {
             printTo(file);
             run->form->trendForm()->PRINT_Button()->click();
         }},
        {"parameter set save", ".prn", false,
         [&](const std::string& file) {
             choose(file);
             // A yes is queued for a question the save may ask; answers left unused are dropped
             // after the case.
             run->ui.answers.push_back(MB_YES);
             trigger("DSATZ_ZWIStoFILE");
         }},
        {"summary save", ".txt", false,
         [&](const std::string& file) {
             choose(file);
             run->ui.answers.push_back(MB_YES);
             trigger("DIAG_ZUSAM_Save");
         }},
    };
    struct Case {
        const char* name;
        Target target;
    };
    const Case cases[] = {
        {"disk full before the write", Target::FullBefore},
        {"disk full during the write", Target::FullDuring},
        {"existing file", Target::Existing},
        {"symbolic link", Target::Link},
        {"mode 0600", Target::Private},
        {"name of 252 characters", Target::LongName},
    };
    // Exactly one page, the content each writer must leave byte for byte when the disk is full.
    const ByteString old(4096, 'o');
    const std::string folder = dir.filePath("disk").toStdString();
    // Five writers × six cases give stems 1 to 30, one name per case, so no case finds another's
    // file.
    int n = 0;
    for (const Writer& w : writers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " x " + c.name);
            const std::string stem = folder + "/" + std::to_string(++n);
            // 248 'n' and a four-character extension give the 252-character name; nothing is
            // written there first, so the writer creates it.
            const std::string file = c.target == Target::LongName
                                         ? folder + "/" + std::string(252 - 4, 'n') + w.ext
                                         : stem + w.ext;
            // For the link case the old content lives in "<n>-ziel<ext>" and `file` is a relative
            // symbolic link to it in the same folder; in every other case the two names are the
            // same.
            const std::string real = c.target == Target::Link ? stem + "-ziel" + w.ext : file;
            if (c.target != Target::LongName) std::ofstream(real, std::ios::binary) << old;
            const std::string linkTo = std::to_string(n) + "-ziel" + w.ext;
            if (c.target == Target::Link) {
                ASSERT_EQ(::symlink(linkTo.c_str(), file.c_str()), 0);
            }
            if (c.target == Target::Private) {
                ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
            }
            const std::string linkBefore = HOSTILE_State(file);
            run->ui.boxes.clear();

            // The content of more than a page will not fit in one free page, so FullDuring fails
            // partway through the write and FullBefore at its start.
            const bool full = c.target == Target::FullBefore || c.target == Target::FullDuring;
            if (full)
                disk.whileFull(c.target == Target::FullDuring ? 1 : 0, [&] { w.attempt(file); });
            else
                w.attempt(file);
            run->advance(200);
            // Unused answers would otherwise be taken by the next case's question.
            run->ui.answers.clear();

            std::vector<ByteString> errors;
            for (const auto& b : run->ui.boxes)
                if (b.kind == MsgKind::Error) errors.push_back(b.text);
            EXPECT_TRUE(leftovers(folder).empty()) << leftovers(folder).front();
            const ByteString now = contentOf(real);
            // A full disk expects exactly one error box, naming the file and the reason of this
            // disk's kind.
            if (full) {
                EXPECT_EQ(now, old) << "the old file was changed";
                EXPECT_EQ(errors, std::vector<ByteString>{
                                      TOOL_FileMessage(file, RS_NotCreated(), disk.reason())});
                continue;
            }
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_NE(now, old);
            // More than a page shows that the whole content landed, not only the first page.
            EXPECT_GT(now.size(), kPage) << "the whole content";
            if (w.pdf) {
                EXPECT_EQ(now.substr(0, 5), "%PDF-");
                // The end marker is looked for in the last 16 bytes only.
                EXPECT_NE(now.find("%%EOF", now.size() - 16), ByteString::npos);
            }
            if (c.target == Target::Link) {
                // The link is still the same link; its target's new content is checked through
                // `real` above.
                EXPECT_EQ(HOSTILE_State(file), linkBefore);
            }
            struct stat st {};
            if (c.target == Target::Private) {
                // The mode is read from the replaced file, through the link or not.
                EXPECT_EQ(::stat(real.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 0777, 0600u);
            }
            std::filesystem::remove(file);
            // Where `real` and `file` are one path, the second removal finds nothing and returns
            // false.
            std::filesystem::remove(real);
        }
    }
}

}  // namespace
