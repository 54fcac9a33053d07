/*
 * Runs the S-Bus step machine over the table a module hands to the constructor. BuildRequest looks
 * up a step's row and sends its message, and EvaluateReply decodes the answer by the row's ID and
 * least length. The shared steps are moved by evaluateSuccess, and the module's own steps go to
 * evaluateOwnStep. The refresh repeat is armed by updateRefresh and counted down in OnTimer.
 */
#include "sbusmodule.h"

#include "diagsession.h"

// Linear search in which the first row with the step wins. A step with no row gives nullptr.
const SBusModule::StepRow* SBusModule::stepOf(int32_t step) const {
    for (size_t i = 0; i < m_stepCount; ++i)
        if (m_steps[i].step == step) return &m_steps[i];
    return nullptr;
}

// ---- requests ----

void SBusModule::BuildRequest(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    out.Active = 0;
    const StepRow* s = stepOf(r.Step);
    if (!s) {
        // A step without a request (51, after a refused error entry) goes back to the cyclic
        // reads and sends nothing now; the next round sends.
        out.Step = CycleStep;
        return;
    }
    // Only these two steps lead to ssEnd on failure.
    if (r.Step == IdentificationStep || r.Step == OpenSessionStep) out.ErrorStep = ssEnd;
    out.Active = sendStep(*s) ? 1 : 0;
}

bool SBusModule::sendStep(const StepRow& s) {
    switch (s.step) {
        case OpenSessionStep:
            return sendSessionKey(s.id);
        case ErrorEntryStep:
            // The error entry's one parameter is the index the error-entry reader holds.
            return send(s.id, {static_cast<long double>(m_errorEntries.index())});
        default:
            return s.param == NoParam ? send(s.id, {})
                                      : send(s.id, {static_cast<long double>(s.param)});
    }
}

bool SBusModule::send(uint8_t id, std::initializer_list<long double> params) {
    ByteString data;
    // The parameter count is the list size; for example, the session key sends 2.
    return m_session.buses().sbus.SBUS_BuildRequest(0, id, static_cast<uint8_t>(params.size()),
                                                    DM_Params(params), data);
}

bool SBusModule::sendSessionKey(uint8_t id) {
    return send(id, {1, static_cast<long double>(m_sessionKey)});
}

// ---- replies ----

void SBusModule::EvaluateReply(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    const StepRow* s = stepOf(r.Step);
    if (!s) return;
    TResult res;
    m_session.buses().sbus.SBUS_ReadAndDecode(0, r.Reply, s->replyMin, s->id, res);
    if (r.Step == IdentificationStep) {
        evaluateIdentification(res, out);
        return;
    }
    if (res.Invalid) {
        // The module sees the failed step before stepOnError moves it.
        answerFailed(r.Step);
        DM_SBusErrorEntries::stepOnError(r, out, res.Value, ErrorEntryStep);
    } else {
        evaluateSuccess(r.Step, res, out);
    }
    // Only a move of exactly one step is redirected. A move to the error step or to the error
    // entries stays.
    if (s->toCycle && out.Step == r.Step + 1) out.Step = CycleStep;
    // The decision step resolves in the same reply and never goes out itself.
    if (out.Step == m_decisionStep) decisionStep(out);
}

void SBusModule::evaluateSuccess(int32_t step, const TResult& res, TUSBREQ& out) {
    // Preset to the next number, so the checks below only change it when needed.
    out.Step = step + 1;
    if (step == OpenSessionStep) {
        checkSessionConfirmed(res, out);
    } else if (step == m_statusStep) {
        m_errorEntries.afterStatus(m_session, ErrorEntryStep, out);
    } else if (step == ErrorEntryStep) {
        decodeErrorEntry(res.Text);
        m_errorEntries.afterEntry(ErrorEntryStep, CycleStep, out);
    } else {
        evaluateOwnStep(step, res, out);
    }
}

void SBusModule::checkSessionConfirmed(const TResult& res, TUSBREQ& out) {
    // The error step here is ssEnd, set when the request was built.
    if (!DIAG_SBusSessionConfirmed(res.Text)) out.Step = out.ErrorStep;
}

void SBusModule::evaluateIdentification(const TResult& res, TUSBREQ& out) {
    if (!DIAG_CheckSBusIdentification(m_session, m_deviceClass, res, out)) return;
    RegisterDataPoints(res.Text);
    out.Step = OpenSessionStep;
}

// ---- the repeats ----

void SBusModule::updateRefresh(bool needed) {
    if (!needed) {
        m_refresh.active = false;
        m_refresh.due = false;
    } else if (!m_refresh.active) {
        // A refresh already running keeps its count.
        m_refresh.counter = RefreshReload;
        m_refresh.active = true;
    }
}

void SBusModule::OnTimer() {
    // Counts the refresh down with the reload of 150 ticks.
    m_refresh.tick(RefreshReload);
}

void SBusModule::Stop() {
    m_refresh.active = false;
}
