#include "kx3090module.h"

#include "diagsession.h"
#include "modulehelpers.h"
#include "rounding.h"

namespace {

// The steps of the machine, each by its name.
constexpr int32_t NameCheckStep = 10;  // identity check after a manual start
constexpr int32_t BusVersionStep = KX3090Module::DetectedEntryStep;
constexpr int32_t IdentSub12Step = 12;  // read, nothing decoded
constexpr int32_t MemoryAreaStep = 13;  // memory area 1
constexpr int32_t UnitIdStep = 14;      // identification subs 1..7 at steps 14..20
constexpr int32_t VersionsStep = 15;    // hardware and software versions
constexpr int32_t DataSetIdStep = 16;
constexpr int32_t UnitDateStep = 17;    // control unit production date
constexpr int32_t HeaterDateStep = 18;  // heater production date
constexpr int32_t IdentSub6Step = 19;   // read, nothing decoded
constexpr int32_t CustomerIdStep = 20;
constexpr int32_t SerialStep = 21;
constexpr int32_t LimitsStep = 22;
constexpr int32_t FuelStep = 23;
constexpr int32_t IdentEndStep = 24;     // end of the identification block
constexpr int32_t CycleStep = 30;        // the cyclic status block 30..35: the lines
constexpr int32_t ComponentsStep = 31;   // the components switched on
constexpr int32_t TemperatureStep = 32;  // temperature and voltage
constexpr int32_t StateStep = 33;        // operating state
constexpr int32_t SensorVoltageStep = 34;
constexpr int32_t LiveValuesStep = 35;  // its last page: the live values are shown
constexpr int32_t DecisionStep = 36;
constexpr int32_t OperatingDataStep = 40;
constexpr int32_t OperatingDataEnd = 41;
constexpr int32_t ErrorDeleteStep = 50;
constexpr int32_t ErrorListStep = 51;    // the error memory read: the list, then its entries
constexpr int32_t ErrorEntryFirst = 60;  // at most nine entries, steps 60..68
constexpr int32_t ErrorEntryLast = 68;
constexpr int32_t ErrorReadEnd = 69;
constexpr int32_t OffStep = 70;
constexpr int32_t OffEnd = 71;
constexpr int32_t PumpStep = 75;
constexpr int32_t PumpEnd = 76;
constexpr int32_t RefreshStep = 80;  // the keep-up of the running command
constexpr int32_t RefreshEnd = 81;

constexpr uint8_t NoSub = DM_NoSub;
constexpr int NoParam = DM_NoParam;

// The request of each step and what its answer is checked against. The refresh sends the
// running command, an error entry the code of the entry it asks for.
using StepDef = DM_WBusStep;

const StepDef kSteps[] = {
    {NameCheckStep, 0x51, 11, 9, 11},
    {BusVersionStep, 0x51, 10, 2, 10},
    {IdentSub12Step, 0x51, 12, 2, 12},
    {MemoryAreaStep, 0x38, NoParam, 7, NoSub},
    {UnitIdStep, 0x51, 1, 6, 1},
    {VersionsStep, 0x51, 2, 11, 2},
    {DataSetIdStep, 0x51, 3, 7, 3},
    {UnitDateStep, 0x51, 4, 4, 4},
    {HeaterDateStep, 0x51, 5, 4, 5},
    {IdentSub6Step, 0x51, 6, 2, 6},
    {CustomerIdStep, 0x51, 7, 2, 7},
    {SerialStep, 0x51, 9, 3, 9},
    {LimitsStep, 0x53, 2, 15, 2},
    {FuelStep, 0x50, 4, 2, 4},
    {CycleStep, 0x50, 2, 6, 2},
    {ComponentsStep, 0x50, 3, 2, 3},
    {TemperatureStep, 0x50, 5, 9, 5},
    {StateStep, 0x50, 7, 7, 7},
    {SensorVoltageStep, 0x60, 0xA0, 3, 0xA0},
    {LiveValuesStep, 0x50, 15, 6, 15},
    {OperatingDataStep, 0x50, 6, 9, 6},
    {ErrorDeleteStep, 0x56, 3, 0, NoSub},
    {ErrorListStep, 0x56, 1, 2, 1},
    {OffStep, 0x10, NoParam, 0, NoSub},
    {PumpStep, 0x24, 60, 1, NoSub},
    {RefreshStep, 0x44, NoParam, 1, NoSub},
};
// The error entries, one a step; an answer is checked as an entry up to ErrorReadEnd.
constexpr StepDef kErrorEntry = {ErrorEntryFirst, 0x56, 2, 12, 2};

const StepDef* stepDefOf(int32_t step) {
    return step >= ErrorEntryFirst && step <= ErrorReadEnd ? &kErrorEntry
                                                           : DM_StepRow(kSteps, step);
}

}  // namespace

void KX3090Module::RegisterDataPoints(const ByteString&) {
    m_firstPass = true;
    m_offPending = m_pumpPending = m_refreshActive = m_refreshDue = false;
    // A delete confirmed in an earlier session must never reach this (maybe other) heater.
    m_errorDeletePending = false;
    DIAG_RegisterPolledPoints(m_session, m_polls, [this] { registerPoints(); });
}

void KX3090Module::KX3090_RequestOff() {
    m_offPending = true;
    m_refreshActive = false;
    m_refreshDue = false;
}

void KX3090Module::KX3090_RequestPump() {
    m_refreshCounter = RefreshReload;
    m_refreshCommand = 0x24;
    m_refreshActive = true;
    m_pumpPending = true;
}

void KX3090Module::OnTimer() {
    m_polls.tick(OperatingDataReload, ErrorPollReload);
    if (m_refreshActive) DM_TickPoll(m_refreshCounter, m_refreshDue, RefreshReload);
}

bool KX3090Module::send(uint8_t command, std::initializer_list<long double> params,
                        const ByteString& rawText) {
    TParamlist p = DM_Params(params);
    if (!rawText.empty()) p[2].Text = rawText;
    ByteString payload;
    return m_session.buses().wbusV.WBUS_BuildRequestV(command, static_cast<uint8_t>(params.size()),
                                                      p, payload);
}

void KX3090Module::BuildRequest(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    out.Active = 0;
    const int32_t step = r.Step;
    bool sent = false;
    if (step == NameCheckStep || step == BusVersionStep) out.ErrorStep = ssEnd;
    if (step == CycleStep) out.ErrorStep = ssEnd;
    const StepDef* def = stepDefOf(step);
    if (step >= ErrorEntryFirst && step <= ErrorEntryLast) {
        // The entry's code as one byte, taken from the error list already read.
        const int32_t index = m_session.buses().wbus.WBUS_GetErrorIndex();
        const TResult code =
            m_session.engine().dataPoints.DP_GetValue("ERRCODE" + std::to_string(index));
        sent = send(def->command, {static_cast<long double>(def->p1)},
                    ByteString(1, static_cast<char>(TOOL_Round<uint8_t>(code.Value))));
    } else if (!def || step == ErrorReadEnd) {
        // A step without a request goes back to the cyclic reads and sends nothing now; the
        // next round sends.
        out.Step = CycleStep;
        return;
    } else if (step == RefreshStep) {
        sent = send(def->command, {static_cast<long double>(m_refreshCommand), 0});
    } else if (def->p1 == NoParam) {
        sent = send(def->command, {});
    } else {
        sent = send(def->command, {static_cast<long double>(def->p1)});
    }
    out.Active = sent ? 1 : 0;
}

void KX3090Module::EvaluateReply(const TUSBREQ& r, TUSBREQ& out) {
    out = r;
    const StepDef* c = stepDefOf(r.Step);
    if (!c) {
        out.Step = CycleStep;
        settle(out);
        return;
    }
    TResult res;
    m_session.buses().wbusV.WBUS_ReadAndDecodeV(r.Reply, c->minimumLength, c->command, c->sub, res);
    MainEngine& e = m_session.engine();
    ViewHooks& v = m_session.views;
    const int32_t step = r.Step;

    if (step == ErrorDeleteStep) {
        // Whatever the delete's outcome, the error list is read right after it.
        m_polls.errorPollServed(ErrorPollReload);
    }

    if (res.Invalid) {
        WBusLayer::WBUS_StepOnErrorSkip(r, out, res.Value);
        if (step == NameCheckStep) {
            const bool rejected = res.Value == BusCode::Rejected ||
                                  res.Value == BusCode::TooShort ||
                                  res.Value == BusCode::WrongAnswer;
            // A unit that answers but not with a name is not the chosen heater.
            if (rejected || out.Step == out.ErrorStep)
                DIAG_IdentityCheckFailed(m_session, rejected, out);
            return;
        }
        settle(out);
        return;
    }

    out.Step = step + 1;
    switch (step) {
        case NameCheckStep:
            if (res.Text != "KX3090") e.PendingMismatch = true;
            RegisterDataPoints();
            e.dataPoints.DP_SetValue("CFGNAME", 0, res.Text, 0);
            break;
        case LiveValuesStep:
            callHook(v.OverviewShowValues);
            callHook(v.TrendShowValues);
            callHook(v.CalibrationShowValues);
            break;
        case ErrorListStep:
            if (TOOL_Round<int32_t>(e.dataPoints.DP_GetValue("OVRERRCNT").Value) != 0) {
                out.Step = ErrorEntryFirst;
            } else {
                callHook(v.ErrorShowValues);
                out.Step = CycleStep;
            }
            break;
        case RefreshStep:
            if (res.Text.empty() || static_cast<uint8_t>(res.Text[0]) != 0) {
                m_refreshActive = false;
                m_refreshDue = false;
            }
            break;
        default:
            if (step >= ErrorEntryFirst && step <= ErrorReadEnd &&
                TOOL_Round<int32_t>(e.dataPoints.DP_GetValue("OVRERRCNT").Value) <
                    m_session.buses().wbus.WBUS_GetErrorIndex())
                out.Step = ErrorReadEnd;
            break;
    }
    settle(out);
}

void KX3090Module::settle(TUSBREQ& out) {
    ViewHooks& v = m_session.views;
    switch (out.Step) {
        case IdentEndStep:
        case OffEnd:
        case PumpEnd:
        case RefreshEnd:
            out.Step = CycleStep;
            return;
        case DecisionStep:
            decisionStep(out);
            return;
        case OperatingDataEnd:
            callHook(v.OperatingDataShowValues);
            out.Step = CycleStep;
            return;
        case ErrorReadEnd:
            callHook(v.ErrorShowValues);
            out.Step = CycleStep;
            return;
        default:
            return;
    }
}

void KX3090Module::decisionStep(TUSBREQ& out) {
    out.Step = DIAG_DecisionStep(m_session, m_firstPass,
                                 {{&m_polls.operatingDataDue, OperatingDataStep},
                                  {&m_offPending, OffStep},
                                  {&m_pumpPending, PumpStep},
                                  {&m_refreshDue, RefreshStep},
                                  {&m_errorDeletePending, ErrorDeleteStep},
                                  {&m_polls.errorPollDue, ErrorListStep}},
                                 CycleStep);
}
