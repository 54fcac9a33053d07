#include <gtest/gtest.h>

#include "engineharness.h"
#include "hex.h"
#include "testclients.h"

namespace {

// The engine shown with one adapter attached and opened on the first watch tick.
class Scheduler : public ::testing::Test {
protected:
    // The adapter and both clients are set up before show() and the 100 ms advance, so the first
    // rounds after opening already see both slots filled.
    void SetUp() override {
        h.sim.addAdapter("A1");
        h.engine.clients().setClient(ClientSlot::FreeTelegram, &window);
        h.engine.clients().setClient(ClientSlot::Session, &session);
        h.show();
        h.advance(100);
        // ASSERT in SetUp aborts the test if the adapter never became ready, so no test body runs
        // against an unopened adapter.
        ASSERT_TRUE(h.engine.AdapterReady);
    }
    FakeTransport& t() { return *h.transport(); }
    // Brings the stand-in session up (first cycle done) with its next request in flight.
    void sessionUp() {
        // After begin() the session's first request waits for the next polling round, hence the 50
        // ms advance before any reply is fed.
        ASSERT_TRUE(session.begin());
        h.advance(50);
        while (!h.engine.SessionUp) ASSERT_TRUE(t().reply(0, H("86 20 00")));
        // The loop ends with one session request still pending, so the next reply a test feeds
        // belongs to the session.
        ASSERT_TRUE(t().busy());
    }

    // Declared before the clients so the engine they bind to is built first and destroyed last,
    // since members are destroyed in reverse order.
    EngineHarness h;
    ScriptedClient window{h.engine};
    StandInSession session{h.engine};
};

TEST_F(Scheduler, IdleClientsAreAskedEvery50ms) {
    const int before = window.asked;
    h.advance(500);
    // 500 ms at a 50 ms period gives exactly ten polls, and a window with nothing queued sends no
    // frame, so the timer keeps running.
    EXPECT_EQ(window.asked - before, 10);
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
    EXPECT_TRUE(t().frames.empty());
}

TEST_F(Scheduler, NextRequestLeavesRightAfterTheReply) {
    window.sendFrame(H("01 06 02 20 F4 03 04"));
    window.sendFrame(H("01 06 02 20 F4 03 05"));
    // Both frames are queued before the first tick, yet that tick sends only one, since only one
    // request is under way at a time.
    h.advance(50);
    ASSERT_EQ(t().frames.size(), 1u);
    // While a request is under way the timer is off: the reply alone runs the next round.
    EXPECT_FALSE(h.engine.USBTXTimer().isActive());
    // A whole second with no reply still sends nothing, because the clock does not start rounds
    // while a request is pending.
    h.advance(1000);
    EXPECT_EQ(t().frames.size(), 1u);

    ASSERT_TRUE(t().reply(0, H("86 20 00")));
    EXPECT_EQ(t().frames.size(), 2u);  // no clock tick in between
    EXPECT_EQ(t().frames[1], H("01 06 02 20 F4 03 05"));
    ASSERT_TRUE(t().reply(0, H("86 20 00")));
    // Nothing left to send: back to polling.
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
    ASSERT_EQ(window.received.size(), 2u);
    // Each status-0 reply advances the request by one step, as in the table at the end where 5
    // becomes 6, and the window ends at step 2.
    EXPECT_EQ(window.req.Step, 2);
}

TEST_F(Scheduler, WindowRequestGoesBeforeTheSessionsNextOne) {
    sessionUp();
    const int sessionSent = session.sent;
    // Queued while the session's request is in flight, so it can leave only once that reply has
    // come in.
    window.sendFrame(H("01 06 02 20 F4 AA 03 04"));
    ASSERT_TRUE(t().reply(0, H("86 20 00")));  // the session's reply
    // In the round run by the session's reply, the window's slot is served before the session, so
    // the session's sent count does not move.
    ASSERT_EQ(window.req.Active, 1);
    EXPECT_EQ(t().frames.back(), H("01 06 02 20 F4 AA 03 04"));
    EXPECT_EQ(session.sent, sessionSent);

    // The window's reply goes to the window, then the session carries on.
    ASSERT_TRUE(t().reply(0, H("86 20 00 AA")));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].reply, H("86 20 00 AA"));
    // The window's reply runs one more round, in which the session sends its next request.
    EXPECT_EQ(session.sent, sessionSent + 1);
}

TEST_F(Scheduler, StopDuringAnExchangeTakesEffectAfterTheReplyAndLogsOnce) {
    sessionUp();
    // Set beforehand so the test can see the reset when the stop takes effect.
    h.engine.DetectedDeviceIndex = 4;
    h.engine.PumpTestDone = true;
    h.engine.DIAG_RequestStop();
    ASSERT_TRUE(h.engine.StopRequested);
    // 200 ms of clock do not carry out the stop, because the timer is off while the session's
    // request is pending.
    h.advance(200);
    EXPECT_TRUE(h.engine.SessionStarted);  // the exchange is still under way
    EXPECT_EQ(h.hooks.stopModuleCalls, 0);

    // The reply ends the exchange, and the round it runs carries out the stop: flags, class and
    // detected row are reset and polling resumes.
    ASSERT_TRUE(t().reply(0, H("86 20 00")));
    EXPECT_FALSE(h.engine.StopRequested);
    EXPECT_FALSE(h.engine.SessionStarted);
    EXPECT_FALSE(h.engine.SessionUp);
    EXPECT_FALSE(h.engine.PumpTestDone);
    EXPECT_EQ(h.engine.DeviceClass, dcNone);
    EXPECT_EQ(h.engine.DetectedDeviceIndex, -1);
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
    // A further second of polling rounds must not log the stop a second time.
    h.advance(1000);
    EXPECT_EQ(h.log.count("Diagnose gestoppt"), 1);
    EXPECT_EQ(h.log.lines.back().colour, LogColour::Black);
    EXPECT_EQ(h.hooks.stopModuleCalls, 1);
    const std::vector<ByteString> order{"stopModule", "title", "session"};
    // The last three hook events fix the order: the module is stopped before the title and the
    // session state are updated.
    EXPECT_EQ(std::vector<ByteString>(h.hooks.events.end() - 3, h.hooks.events.end()), order);
}

TEST_F(Scheduler, StopOfASessionThatWasNeverStartedWritesNoLogLine) {
    h.engine.StopRequested = true;
    h.advance(50);
    EXPECT_FALSE(h.engine.StopRequested);
    EXPECT_EQ(h.log.count("Diagnose gestoppt"), 0);
    // Even with no session started, the stop is consumed and the title updated once, but no stop
    // line is logged.
    EXPECT_EQ(h.hooks.updateTitleCalls, 1);
}

TEST_F(Scheduler, DetachedReplyIsDroppedAndARoundRunsAnyway) {
    // A 500 ms wait occupies the scheduler without sending a frame, so the only frame seen later
    // is the other client's.
    window.wait(500);
    h.advance(50);
    ASSERT_EQ(window.req.Active, 1);
    // The window is closed while its wait runs; the late end of the wait belongs to nobody.
    h.engine.clients().setClient(ClientSlot::FreeTelegram, nullptr);
    ScriptedClient other(h.engine);
    other.sendFrame(H("01 06 02 20 F4 03 04"));
    // The other client is registered in a different slot with a frame already queued.
    h.engine.clients().setClient(ClientSlot::Calibration, &other);
    h.advance(500);  // the wait ends: nobody takes it, but the round sends other's request
    EXPECT_TRUE(window.received.empty());
    EXPECT_TRUE(other.received.empty());
    EXPECT_EQ(t().frames.size(), 1u);
    EXPECT_EQ(other.req.Active, 1);
}

TEST_F(Scheduler, UnclaimedReplyWithNothingToSendReArmsTheTimer) {
    h.advance(20);
    const int asked = window.asked;
    // Called directly to feed a reply no client is waiting for: it is dropped, yet it still runs
    // one round, which asks the window once more and re-arms the timer because nothing is sent.
    h.engine.USB_OnReply(0, H("86 20 00"));
    EXPECT_EQ(window.asked, asked + 1);
    EXPECT_TRUE(window.received.empty());
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
}

TEST_F(Scheduler, AdapterLossEndsTheSessionQuietly) {
    sessionUp();
    // A nonzero row, so the test can show that an adapter loss, unlike a stop, keeps the detected
    // row.
    h.engine.DetectedDeviceIndex = 2;
    h.engine.AdapterLost = true;
    const size_t linkCalls = h.hooks.linkStates.size();
    ASSERT_TRUE(t().reply(0, H("86 20 00")));  // the session sees the loss and stops sending
    EXPECT_FALSE(h.engine.AdapterLost);
    EXPECT_FALSE(h.engine.SessionStarted);
    EXPECT_FALSE(h.engine.SessionUp);
    EXPECT_EQ(h.engine.DeviceClass, dcNone);
    EXPECT_EQ(h.engine.DetectedDeviceIndex, 2);  // title and detected row stay
    EXPECT_EQ(h.hooks.updateTitleCalls, 0);
    EXPECT_EQ(h.hooks.sessionStateCalls, 0);
    // An adapter loss skips the title and session-state hooks and the stop log line, but it still
    // stops the module once and reports one link-state change.
    EXPECT_EQ(h.hooks.stopModuleCalls, 1);
    EXPECT_EQ(h.hooks.linkStates.size(), linkCalls + 1);
    EXPECT_EQ(h.log.count("Diagnose gestoppt"), 0);
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
}

TEST_F(Scheduler, StopGoesFirstAndTheLossFollowsInTheNextRound) {
    h.engine.StopRequested = true;
    h.engine.AdapterLost = true;
    // With both flags set, the first round handles only the stop and leaves AdapterLost for the
    // round 50 ms later.
    h.advance(50);
    EXPECT_FALSE(h.engine.StopRequested);
    EXPECT_TRUE(h.engine.AdapterLost);
    h.advance(50);
    EXPECT_FALSE(h.engine.AdapterLost);
}

TEST(SchedulerWithoutThread, MissingThreadMeansNothingIsUnderWay) {
    EngineHarness h;
    ScriptedClient window(h.engine);
    window.sendFrame(H("01 06 02 20 F4 03 04"));
    // A frame and then a wait are queued before the timer is started by hand.
    window.wait(100);
    h.engine.clients().setClient(ClientSlot::FreeTelegram, &window);
    h.engine.USBTXTimer().start();  // no transfer thread was started
    h.advance(200);
    // With no transfer thread running, each of the four rounds in 200 ms asks the window, but
    // neither queued item is taken, so both are still in the queue.
    EXPECT_EQ(window.queue.size(), 2u);
    EXPECT_EQ(window.asked, 4);
    EXPECT_TRUE(h.engine.USBTXTimer().isActive());
    EXPECT_FALSE(h.engine.transport().IsRunning());
}

struct StepCase {
    // One row of the status table: the reply status fed in, the step expected afterwards, and
    // whether LinkError must end up set.
    uint8_t status;
    int32_t step;
    bool linkError;
};

class UpdateStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(UpdateStep, AdvancesByStatus) {
    EngineHarness h;
    TUSBREQ in;
    in.Active = 1;
    in.Step = 5;
    in.ErrorStep = 40;
    in.Code = 9;
    in.Reply = "old";
    TUSBREQ out;
    // Only Step and LinkError depend on the status; Code and Reply take the new status and reply,
    // and Active and ErrorStep are kept.
    h.engine.USB_UpdateStep(in, GetParam().status, H("86 20 00"), out);
    EXPECT_EQ(out.Step, GetParam().step);
    EXPECT_EQ(h.engine.LinkError, GetParam().linkError);
    EXPECT_EQ(out.Code, GetParam().status);
    EXPECT_EQ(out.Reply, H("86 20 00"));
    EXPECT_EQ(out.Active, 1);
    EXPECT_EQ(out.ErrorStep, 40);
}

// Status 0 advances step 5 to 6, statuses 1 to 4 jump to ErrorStep 40 and set LinkError, and
// statuses 5 and 255 leave step 5 with no link error.
INSTANTIATE_TEST_SUITE_P(Statuses, UpdateStep,
                         ::testing::Values(StepCase{0, 6, false}, StepCase{1, 40, true},
                                           StepCase{2, 40, true}, StepCase{3, 40, true},
                                           StepCase{4, 40, true}, StepCase{5, 5, false},
                                           StepCase{255, 5, false}));

}  // namespace
