/*
 * Runs the step machine of the boot-loader unit. kSteps ties each step to the message it sends,
 * the ID its answer is read as and the answer's least length. kRows lists the identification
 * points, which are registered once per identification. BuildRequest sends a step's message, or
 * for the bus-configuration step the adapter's timing, and EvaluateReply reads the answer and
 * moves to the next step. Ends of chains fold back to the poll, and at the decision step a due
 * keep-alive is served. OnTimer counts the keep-alive down only between RegisterDataPoints and
 * Stop.
 */
#include "loadermodule.h"

#include "diagsession.h"
#include "modulehelpers.h"
#include "translate.h"

// QT_TRANSLATE_NOOP only marks the strings; TOOL_Translate looks them up later under the same
// context, so both must use this name.
#define CTX "MAIN_LOADER"

namespace {

// The steps of the machine, each by its name.
constexpr int32_t IdentificationStep = 10;  // identity check after a manual start
// Steps 11 to 16 follow one another by step + 1 in EvaluateReply, so their numbers must stay
// consecutive.
constexpr int32_t OpenSessionStep = 11;
constexpr int32_t BusVersionStep = 12;
constexpr int32_t Message2Step = 13;
constexpr int32_t BootSoftwareStep = 14;
constexpr int32_t ApplicationSoftwareStep = 15;
constexpr int32_t FingerprintStep = 16;  // programming fingerprint
// Step 17 has no table row: EvaluateReply turns it into CycleStep before anything is sent.
constexpr int32_t IdentEndStep = 17;     // after the programming fingerprint
constexpr int32_t CycleStep = 40;
// Step 41 has no row either: EvaluateReply resolves it through decisionStep in the same call.
constexpr int32_t DecisionStep = 41;
constexpr int32_t KeepAliveStep = 60;
// Like IdentEndStep, step 61 is replaced by CycleStep, so a confirmed keep-alive (60 to 61)
// returns to the poll.
constexpr int32_t KeepAliveEndStep = 61;
constexpr int32_t BusConfigStep = LoaderModule::DetectedEntryStep;
// Marks a row that sends no S-Bus message.
constexpr int NoId = -1;

// One step: the message it sends and the least answer length with the message ID. The
// cyclic poll sends message 1 but reads the answer as message 47: the boot loader answers
// with ID 1, so the poll always goes on to the decision step.
struct StepRow {
    int32_t step;
    int id;
    // The ID the answer is decoded as. It equals id except for the poll.
    uint8_t replyId;
    uint8_t replyMin;
};

// A step missing here makes BuildRequest fall back to CycleStep and EvaluateReply leave out as a
// copy of the request.
const StepRow kSteps[] = {
    {IdentificationStep, 20, 20, 2},
    {OpenSessionStep, 30, 30, 1},
    {BusVersionStep, 27, 27, 0},
    {Message2Step, 2, 2, 1},
    {BootSoftwareStep, 81, 81, 15},
    {ApplicationSoftwareStep, 82, 82, 36},
    {FingerprintStep, 158, 158, 12},
    {CycleStep, 1, 47, 24},
    {KeepAliveStep, 30, 30, 1},
    {BusConfigStep, NoId, 0, 0},  // the adapter's bus timing of the boot loader
};

struct Row {
    const char* key;
    const char* caption;
    const char* unit;  // translated unless it is "[hex]"
};

// Registered in this order after the table is cleared. Only CFGSGID gets a value here, from the
// identification text.
const Row kRows[] = {
    {"CFGSBUSVER", QT_TRANSLATE_NOOP(CTX, "BUS Version"), nullptr},
    {"CFGSGID", QT_TRANSLATE_NOOP(CTX, "Steuergeräte-Identnummer"), nullptr},
    {"CFGSW_BOOT_SW_ID", QT_TRANSLATE_NOOP(CTX, "SW-Bootloader Identnummer"), nullptr},
    {"CFGSW_BOOT_DEV_ID", QT_TRANSLATE_NOOP(CTX, "SW-Bootloader Hersteller"), nullptr},
    {"CFGSW_BOOT_DATE", QT_TRANSLATE_NOOP(CTX, "SW-Bootloader Version"),
     QT_TRANSLATE_NOOP(CTX, "KW/Jahr")},
    {"CFGSW_APPL_HW_ID", QT_TRANSLATE_NOOP(CTX, "SW-Applikation Zuordnung HW-Identnummer"),
     nullptr},
    {"CFGSW_APPL_SW_ID", QT_TRANSLATE_NOOP(CTX, "SW-Applikation Identnummer"), nullptr},
    {"CFGSW_APPL_DEV_ID", QT_TRANSLATE_NOOP(CTX, "SW-Applikation Hersteller"), nullptr},
    {"CFGSW_RTOS_DATE", QT_TRANSLATE_NOOP(CTX, "SW-RTOS Version"),
     QT_TRANSLATE_NOOP(CTX, "KW/Jahr")},
    {"CFGSW_SIML_DATE", QT_TRANSLATE_NOOP(CTX, "SW-Simulink Version"),
     QT_TRANSLATE_NOOP(CTX, "KW/Jahr")},
    {"CFGSW_APPL_LEN", QT_TRANSLATE_NOOP(CTX, "SW-Applikation Programmlänge"),
     QT_TRANSLATE_NOOP(CTX, "Byte")},
    {"CFGSW_APPL_CRC", QT_TRANSLATE_NOOP(CTX, "SW-Applikation Checksumme"), "[hex]"},
    {"CFGFINGER_STATE", QT_TRANSLATE_NOOP(CTX, "Programmierung Status"), nullptr},
    {"CFGFINGER_PROG_CNT", QT_TRANSLATE_NOOP(CTX, "Programmierung Rückwertszähler"), nullptr},
    {"CFGFINGER_PROG_ID", QT_TRANSLATE_NOOP(CTX, "Programmiergerät Ident-Nr."), nullptr},
    {"CFGFINGER_PROG_SER", QT_TRANSLATE_NOOP(CTX, "Programmiergerät Seriennummer"), nullptr},
    {"CFGFINGER_PROG_DATE", QT_TRANSLATE_NOOP(CTX, "Programmierdatum"), nullptr},
};

// Callers treat a null result as a step without a request.
const StepRow* stepOf(int32_t step) {
    return DM_StepRow(kSteps, step);
}

}  // namespace

void LoaderModule::RegisterDataPoints(const ByteString& identText) {
    // The first pass starts anew and the keep-alive counter starts at the full reload, with
    // nothing due.
    m_firstPass = true;
    m_keepAliveDue = false;
    m_keepAliveCounter = KeepAliveReload;
    m_active = true;
    MainEngine& e = m_session.engine();
    DataPointTable& dp = e.dataPoints;
    // Drops the points of whatever class was registered before.
    dp.DP_Clear();
    for (const Row& r : kRows) {
        // A null unit stays empty, "[hex]" is kept as it is, and any other unit is translated. For
        // example, "KW/Jahr" is translated while CFGSW_APPL_CRC keeps "[hex]".
        const ByteString unit = !r.unit                         ? ByteString()
                                : ByteString(r.unit) == "[hex]" ? ByteString(r.unit)
                                                                : TOOL_Translate(CTX, r.unit);
        dp.DP_Register(r.key, TOOL_Translate(CTX, r.caption), unit);
    }
    dp.DP_SetValue("CFGSGID", 0, identText, 0);
    e.DIAG_Timer().stop();
    e.DIAG_Timer().start();
}

void LoaderModule::Stop() {
    // OnTimer stops counting. Clearing the flag keeps a keep-alive counted before the stop from
    // being served.
    m_active = false;
    m_keepAliveDue = false;
}

void LoaderModule::OnTimer() {
    if (!m_active) return;
    // Works on the counter and the due flag with the reload 500. decisionStep reads the flag.
    DM_TickPoll(m_keepAliveCounter, m_keepAliveDue, KeepAliveReload);
}

void LoaderModule::BuildRequest(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    // Cleared first, so a step that sends nothing awaits no reply.
    out.Active = 0;
    const StepRow* s = stepOf(r.Step);
    if (!s) {
        // A step without a request goes back to the poll and sends nothing now.
        out.Step = CycleStep;
        return;
    }
    // A failed answer at these three steps leads to ssEnd. The later steps keep the ErrorStep the
    // record already carries.
    if (r.Step == IdentificationStep || r.Step == OpenSessionStep || r.Step == BusConfigStep)
        out.ErrorStep = ssEnd;
    bool sent = false;
    if (r.Step == BusConfigStep) {
        // The bus timing goes to the adapter, not to the unit, which is why its row has no message
        // ID.
        sent = m_session.DIAG_SendBusConfig(dcLoader);
    } else {
        // The session opening and the keep-alive both send message 30 with the parameters 1 and
        // SessionKey. Every other step sends its message bare.
        const bool session = r.Step == OpenSessionStep || r.Step == KeepAliveStep;
        TParamlist p = session ? DM_Params({1, SessionKey}) : TParamlist{};
        ByteString data;
        sent = m_session.buses().sbus.SBUS_BuildRequest(0, static_cast<uint8_t>(s->id),
                                                        session ? 2 : 0, p, data);
    }
    // Active only when the transport took the frame, so a reply is only awaited for a frame that
    // went out.
    out.Active = sent ? 1 : 0;
}

void LoaderModule::EvaluateReply(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    const StepRow* s = stepOf(r.Step);
    if (!s) return;
    // The answer here is the adapter's acknowledgement, not an S-Bus frame. Without it the step
    // becomes r.ErrorStep, which BuildRequest set to ssEnd.
    if (r.Step == BusConfigStep) {
        const bool acknowledged = m_session.engine().adapterFrames.ADP_CheckBusConfigAck(r.Reply);
        out.Step = acknowledged ? OpenSessionStep : r.ErrorStep;
        return;
    }
    TResult res;
    // The answer is checked against the row. For the poll, step 40, it must carry ID 47 and at
    // least 24 bytes.
    m_session.buses().sbus.SBUS_ReadAndDecode(0, r.Reply, s->replyMin, s->replyId, res);
    // Handled before the Invalid check because the identity check judges the result itself.
    if (r.Step == IdentificationStep) {
        evaluateIdentification(res, out);
        return;
    }
    if (res.Invalid) {
        SBusLayer::SBUS_StepOnErrorSkip(r, out, res.Value);
    } else if (r.Step == OpenSessionStep || r.Step == KeepAliveStep) {
        // The unit confirms its session with exactly one byte 01; anything else ends it.
        out.Step = DIAG_SBusSessionConfirmed(res.Text) ? r.Step + 1 : r.ErrorStep;
    } else if (r.Step != CycleStep) {
        // The poll is not advanced here. It leaves step 40 only through the failure rule above.
        out.Step = r.Step + 1;
    }
    // For example, after the fingerprint (16) the step becomes 17 and then 40.
    if (out.Step == IdentEndStep || out.Step == KeepAliveEndStep) out.Step = CycleStep;
    // The next step is chosen in the same call, so 41 never goes out as a request.
    if (out.Step == DecisionStep) decisionStep(out);
}

void LoaderModule::evaluateIdentification(const TResult& res, TUSBREQ& out) {
    // When the check fails, the session is not opened from here.
    if (!DIAG_CheckSBusIdentification(m_session, dcLoader, res, out)) return;
    // Registration sets m_active and the first-pass flag before the session opens.
    RegisterDataPoints(res.Text);
    out.Step = OpenSessionStep;
}

void LoaderModule::decisionStep(TUSBREQ& out) {
    // The only pending duty is the keep-alive. Without it the poll goes on.
    out.Step =
        DIAG_DecisionStep(m_session, m_firstPass, {{&m_keepAliveDue, KeepAliveStep}}, CycleStep);
}
