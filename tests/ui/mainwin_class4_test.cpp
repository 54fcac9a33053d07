// The main window with the class-4 gas heater on the simulated adapter: detection, the heating
// and pump commands with the pump box, the error delete with its question, the telegram log's
// state-change lines, and the views' rows of class 4 against the points the session registers.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "datalisttables.h"
#include "errortables.h"
#include "kx3141unit.h"
#include "mainwinharness.h"
#include "measurementlogcolumns.h"
#include "overviewtables.h"
#include "protokoll.h"
#include "trendtables.h"

namespace {

// Fixture that starts a fresh window and session for each test against its own simulated unit and
// temporary directory, so no test sees another's commands or errors.
class MainWindowClass4 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The run gets the directory path, true and the address of the simulated unit, and is
        // shown ready before the start action is triggered.
        run = std::make_unique<MainWinRun>(dir.path(), true, &unit);
        run->showReady();
        form().action(QStringLiteral("DIAG_Start"))->trigger();
        // The start action only begins the session, so the fixture waits up to 15000 ms for
        // SessionUp; if it never comes, the failed ASSERT ends SetUp and the test body is skipped.
        ASSERT_TRUE(run->runUntil([&] { return form().engine().SessionUp; }, 15000));
    }
    void TearDown() override { run.reset(); }

    TMAIN_Form& form() { return *run->form; }
    // Returns the text of a data point by key, which is how the tests read what the session has
    // received from the unit.
    ByteString dp(const char* key) { return form().engine().dataPoints.DP_GetValue(key).Text; }
    void trigger(const char* name) { form().action(QString::fromLatin1(name))->trigger(); }
    bool shownAndEnabled(const char* name) {
        QAction* a = form().action(QString::fromLatin1(name));
        return a->isVisible() && a->isEnabled();
    }
    // Runs the event loop until the data point OVRZUSTAND equals the given text, returning false
    // if withinMs passes first.
    bool state(const char* text, int64_t withinMs) {
        return run->runUntil([&] { return dp("OVRZUSTAND") == text; }, withinMs);
    }
    QString logText() {
        // Waiting lines are shown first so the returned text also contains the most recent log
        // lines.
        form().protForm()->showWaitingLines();
        return form().protForm()->PROT_Text()->toPlainText();
    }

    QTemporaryDir dir;
    SimKX3141Unit unit;  // outlives the run
    // Declared last so it is destroyed before the unit and the directory; TearDown also resets it
    // explicitly.
    std::unique_ptr<MainWinRun> run;
};

TEST_F(MainWindowClass4, DetectionShowsTheClassAndItsControls) {
    EXPECT_EQ(form().engine().DeviceClass, dcKX3141);
    EXPECT_EQ(form().windowTitle(), QStringLiteral("NAVIRON Calvix Test [Calvix N]"));
    // Each name is streamed into the failure message so a failed check names its action.
    for (const char* n : {"STEU_AUS", "STEU_Heiz", "STEU_UP_EIN", "STEU_UP_AUS", "STEU_ERRDEL"})
        EXPECT_TRUE(shownAndEnabled(n)) << n;
    for (const char* n : {"STEU_Stand", "STEU_UP", "STEU_CNTDEL", "STEU_L_HS_EIN"})
        EXPECT_FALSE(form().action(QString::fromLatin1(n))->isVisible()) << n;
    EXPECT_TRUE(run->ui.boxes.empty());
}

TEST_F(MainWindowClass4, HeatingAfterThePumpBoxThenPumpAndOff) {
    // The single queued answer is given to the first box; since that box offers only OK, any other
    // answer must leave the heating off.
    run->ui.answers = {MB_CANCEL};
    trigger("STEU_Heiz");
    ASSERT_EQ(run->ui.boxes.size(), 1u);
    EXPECT_EQ(run->ui.boxes[0].kind, MsgKind::Warning);
    EXPECT_EQ(run->ui.boxes[0].buttons, MB_OK);
    EXPECT_EQ(run->ui.boxes[0].text.rfind("     Stellen Sie sicher das die Umwälzpumpe", 0), 0u);
    // Two seconds of running give an unwanted command time to reach the unit before it is checked.
    run->advance(2000);
    EXPECT_FALSE(unit.heatingCommanded());  // not confirmed: nothing sent

    trigger("STEU_Heiz");  // confirmed this time
    ASSERT_EQ(run->ui.boxes.size(), 2u);
    // The box count reaching 2 shows the warning is asked again on every heating command.
    ASSERT_TRUE(state("Vorwärmung", 3000));
    EXPECT_TRUE(unit.heatingCommanded());
    ASSERT_TRUE(state("Heizen", 30000));
    EXPECT_TRUE(logText().contains(QStringLiteral("(Einsatzbereit -> Vorwärmung)")));
    EXPECT_TRUE(logText().contains(QStringLiteral("(Zündung -> Heizen)")));
    // A line with two empty states would mean a state change was logged before any state text was
    // known.
    EXPECT_FALSE(logText().contains(QStringLiteral("( -> )")));

    trigger("STEU_UP_EIN");
    ASSERT_TRUE(run->runUntil([&] { return unit.pumpCommanded(); }, 3000));
    trigger("STEU_AUS");
    ASSERT_TRUE(state("Nachlauf 1", 3000));
    EXPECT_FALSE(unit.heatingCommanded());
    ASSERT_TRUE(state("Umwälzpumpe ohne Heizfunktion", 40000));
    trigger("STEU_UP_AUS");
    ASSERT_TRUE(state("Einsatzbereit", 3000));
    EXPECT_FALSE(unit.pumpCommanded());
    EXPECT_EQ(run->ui.boxes.size(), 2u);  // the pump and off commands ask nothing
}

TEST_F(MainWindowClass4, ErrorDeleteAsksFirst) {
    // Waiting for the first error text ensures the error list has been read before the delete is
    // asked.
    ASSERT_TRUE(run->runUntil([&] { return dp("ERRBEZ1") == "Flammabbruch"; }, 3000));
    run->ui.answers = {MB_NO};
    trigger("STEU_ERRDEL");
    ASSERT_EQ(run->ui.boxes.size(), 1u);
    EXPECT_EQ(run->ui.boxes[0].kind, MsgKind::Question);
    EXPECT_EQ(QString::fromStdString(run->ui.boxes[0].text),
              TMAIN_Form::errorDeleteConfirmation(dcKX3141));
    run->advance(2000);
    // After the No answer the unit still holds all three errors.
    EXPECT_EQ(unit.errors().size(), 3u);
    run->ui.answers = {MB_YES};
    trigger("STEU_ERRDEL");
    // An empty third error text shows the session has read the emptied list back from the unit.
    ASSERT_TRUE(run->runUntil([&] { return dp("ERRBEZ3").empty(); }, 5000));
    EXPECT_TRUE(unit.errors().empty());
}

TEST_F(MainWindowClass4, EveryKeyTheViewsShowIsRegistered) {
    std::vector<ByteString> keys;
    for (const char* k : KONFIG_RowKeys(dcKX3141)) keys.push_back(k);
    for (const char* k : BETRIEB_RowKeys(dcKX3141)) keys.push_back(k);
    const OverviewClassLayout* overview = OVERVIEW_ClassLayout(dcKX3141);
    ASSERT_NE(overview, nullptr);
    for (const OverviewBar& b : overview->barList) keys.push_back(b.key);
    for (const OverviewLamp& l : overview->lampList) keys.push_back(l.key);
    for (const char* k : {"OVRZUSTAND", "OVRZUSTAND_Z", "OVRFLZUSTAND", "OVRERRCODE"})
        keys.push_back(k);  // the overview's status lines
    const ErrorClassRows* errors = ERROR_ClassRows(dcKX3141);
    ASSERT_NE(errors, nullptr);
    // Error keys are a prefix plus the entry number: with 3 entries, a prefix K gives K1, K2 and
    // K3.
    for (int n = 1; n <= errors->entries; ++n)
        for (const char* k : errors->keys) keys.push_back(k + std::to_string(n));
    for (const TrendSeriesSetup& s : TREND_ClassSetup(dcKX3141, 0))
        if (!s.key.empty()) keys.push_back(s.key);
    const LogColumnSet log = PROT_Columns(dcKX3141);
    for (size_t i = 0; i < log.count; ++i) {
        const LogColumn& c = log.columns[i];
        if (!c.key) continue;
        // A count of 0 means the column uses the bare key; a count of 2 gives key1 and key2
        // instead.
        if (c.count == 0) keys.push_back(c.key);
        for (int n = 1; n <= c.count; ++n) keys.push_back(c.key + std::to_string(n));
    }
    const DataPointTable& points = form().engine().dataPoints;
    for (const ByteString& k : keys) EXPECT_TRUE(points.isRegistered(k)) << k;
    // Registration alone does not fill a value, so the session runs three seconds before these
    // points are checked for valid values.
    run->advance(3000);
    for (const char* k : {"OVRTEMP", "OVRUB", "BETSTART", "CFGSWVER", "ERRBEZ1", "OVRLMV1"})
        EXPECT_FALSE(points.DP_GetValue(k).Invalid) << k;  // and filled
}

}  // namespace
