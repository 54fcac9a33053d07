// What the device modules of the two S-Bus heater classes (4 and 5) share: the session they run
// in, the step machine over a module's step table (its requests, the reading of its answers and
// the moves every S-Bus step makes), the first-pass flag of the decision step, the refresh of the
// commands they hold, the ten error entries read after a status change and the identity check of
// the first answer after a manual start. A module brings its table, the requests and answers of
// its own steps, and its decision step.
#pragma once

#include <cstddef>

#include "deviceclass.h"
#include "devicemodule.h"
#include "modulehelpers.h"

class DiagSession;

class SBusModule : public DeviceModule {
public:
    void BuildRequest(const TUSBREQ& request, TUSBREQ& out) final;
    void EvaluateReply(const TUSBREQ& request, TUSBREQ& out) final;
    void OnTimer() override;
    void Stop() override;

    // Unit state, readable for the windows and tests.
    bool firstPass() const { return m_firstPass; }
    bool refreshActive() const { return m_refresh.active; }
    bool refreshDue() const { return m_refresh.due; }
    uint8_t errorEntryIndex() const { return m_errorEntries.index(); }

    static constexpr int32_t RefreshReload = 150;
    // The steps both machines share: the identity check after a manual start, the opening of
    // the session, the first of the cyclic reads, and the error entry read one by one after a
    // status change.
    static constexpr int32_t IdentificationStep = 10;
    static constexpr int32_t OpenSessionStep = 11;
    static constexpr int32_t CycleStep = 40;
    static constexpr int32_t ErrorEntryStep = 50;
    // Where a unit the automatic detection recognised takes over: its identification was read
    // there already.
    static constexpr int32_t DetectedEntryStep = OpenSessionStep;

    // One step of a machine: the message it sends (with its one byte parameter, if that is all
    // it carries), the least answer length after the message ID, and whether the step returns
    // to the cyclic reads instead of going on to the next step number.
    struct StepRow {
        int32_t step;
        uint8_t id;
        int param;
        uint8_t replyMin;
        bool toCycle;
    };
    static constexpr int NoParam = -1;

protected:
    // steps: the module's step table. statusStep reads the status byte; without a status change
    // it goes on to decisionStep, which ends the cyclic reads. sessionKey: the second parameter
    // of the session opening (message 30).
    template <size_t N>
    SBusModule(DiagSession& session, TDeviceClass deviceClass, const StepRow (&steps)[N],
               int32_t statusStep, int32_t decisionStep, uint32_t sessionKey)
        : m_session(session),
          m_deviceClass(deviceClass),
          m_steps(steps),
          m_stepCount(N),
          m_statusStep(statusStep),
          m_decisionStep(decisionStep),
          m_sessionKey(sessionKey) {}

    // Sends one request (message id with its byte parameters); true when the transport took it.
    bool send(uint8_t id, std::initializer_list<long double> params);
    // Sends message id with the session key, as the session opening does.
    bool sendSessionKey(uint8_t id);
    // The request of a step: the session opening, the error entry asked for, or the step's
    // message with its parameter from the table. A module whose steps carry parameters it holds
    // sends those and leaves the others to this.
    virtual bool sendStep(const StepRow& s);
    // The successful answer of a step of the module's own (the shared ones are read here);
    // out's step is the next step number already.
    virtual void evaluateOwnStep(int32_t step, const TResult& res, TUSBREQ& out) = 0;
    // Before the failure rule moves the step of a failed answer.
    virtual void answerFailed(int32_t step) { (void)step; }
    // The decoder of an error entry (payload without the message ID).
    virtual void decodeErrorEntry(const ByteString& payload) = 0;
    // Serves one pending command or repeat, or returns to the cycle (DIAG_DecisionStep).
    virtual void decisionStep(TUSBREQ& out) = 0;

    // The unit's answer to a session opening or keep-alive: anything but its confirmation
    // takes the error step.
    static void checkSessionConfirmed(const TResult& res, TUSBREQ& out);
    // Starts the refresh while the module holds a command that needs it (a running refresh
    // keeps its count), stops it once none does.
    void updateRefresh(bool needed);

    DiagSession& m_session;
    bool m_firstPass = false;
    DM_Repeat m_refresh;
    DM_SBusErrorEntries m_errorEntries;

private:
    const StepRow* stepOf(int32_t step) const;
    // The successful answer of a step: the shared steps here, the module's own in
    // evaluateOwnStep.
    void evaluateSuccess(int32_t step, const TResult& res, TUSBREQ& out);
    // The identification answer after a manual start: when it names this class, the class's
    // data points are registered and the session is opened next.
    void evaluateIdentification(const TResult& res, TUSBREQ& out);

    TDeviceClass m_deviceClass;
    const StepRow* m_steps;
    size_t m_stepCount;
    int32_t m_statusStep;
    int32_t m_decisionStep;
    uint32_t m_sessionKey;
};
