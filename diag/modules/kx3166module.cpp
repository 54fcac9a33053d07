/*
 * Drives the KX3166 S-Bus control unit through the common S-Bus step machine. The table gives each
 * step its message and parameter, and this file adds the requests and decodings a table row cannot
 * express. The setters store the state of the four lines HS, UPFA, KL61 and SPAR and mark pending
 * commands. OnTimer counts down the repeats (refresh, component test, keep-alive) until they
 * become due, and each decision step hands one pending flag or due repeat to the machine, falling
 * back to CycleStep. RegisterDataPoints resets all of this state and restarts the timer.
 */
#include "kx3166module.h"

#include "diagsession.h"

namespace {

// The steps of the machine, each by its name (the identification, the opening of the session,
// the cycle and the error entry are the S-Bus modules' common ones).
// The identification block after the opening, one read a step.
constexpr int32_t BusVersionStep = 12;
constexpr int32_t Message2Step = 13;
constexpr int32_t BootSoftwareStep = 14;
constexpr int32_t ApplicationSoftwareStep = 15;
constexpr int32_t UnitDataStep = 16;  // control unit production data
constexpr int32_t HeaterDataStep = 17;
constexpr int32_t AreaSizeStep = 18;          // size of memory area 1
constexpr int32_t HardwareIdStep = 19;        // hardware and data set identification
constexpr int32_t ComponentDefaultStep = 20;  // the last identification read
// The commands the decision step serves, one each: every one returns to the cycle.
constexpr int32_t HSOnStep = 30;
constexpr int32_t HSOffStep = 31;
constexpr int32_t UPFAOnStep = 32;
constexpr int32_t UPFAOffStep = 33;
constexpr int32_t ErrorDeleteStep = 34;  // then ErrorDeleteEndStep
constexpr int32_t ErrorDeleteEndStep = 35;
constexpr int32_t RefreshStep = 36;  // the four overrides again
constexpr int32_t KL61OnStep = 37;
constexpr int32_t KL61OffStep = 38;
// SPAR numbers its off step before its on step, unlike HS, UPFA and KL61; the table rows and the
// decision list use these names, not the order.
constexpr int32_t SPAROffStep = 60;
constexpr int32_t SPAROnStep = 61;
constexpr int32_t SPARLineStep = 62;
constexpr int32_t CounterDeleteStep = 65;
constexpr int32_t ComponentTestStep = 70;
constexpr int32_t KeepAliveStep = 80;
constexpr int32_t HSLineStep = 90;
constexpr int32_t UPFALineStep = 91;
constexpr int32_t KL61LineStep = 92;
// The cyclic reads after the counters (CycleStep, SecondCountersStep), and the decision step
// that ends them.
constexpr int32_t SecondCountersStep = 41;
constexpr int32_t InputsStep = 42;
constexpr int32_t OverviewStep = 43;
constexpr int32_t StatusStep = 44;
constexpr int32_t DecisionStep = 45;

using StepRow = SBusModule::StepRow;
constexpr int NoParam = SBusModule::NoParam;

// clang-format off
const StepRow kSteps[] = {
    {SBusModule::IdentificationStep, 20, NoParam, 2, false},
    {SBusModule::OpenSessionStep, 30, NoParam, 1, false},
    {BusVersionStep, 27, NoParam, 0, false},
    {Message2Step, 2, NoParam, 1, false},
    {BootSoftwareStep, 81, NoParam, 15, false},
    {ApplicationSoftwareStep, 82, NoParam, 36, false},
    {UnitDataStep, 83, NoParam, 16, false},
    {HeaterDataStep, 84, NoParam, 14, false},
    {AreaSizeStep, 153, 1, 3, false},
    {HardwareIdStep, 38, NoParam, 61, false},
    {ComponentDefaultStep, 152, NoParam, 5, true},
    {HSOnStep, 10, 1, 1, true},   {HSOffStep, 10, 0, 1, true},   {HSLineStep, 10, 255, 1, true},
    {UPFAOnStep, 12, 1, 1, true}, {UPFAOffStep, 12, 0, 1, true}, {UPFALineStep, 12, 255, 1, true},
    {KL61OnStep, 17, 1, 1, true}, {KL61OffStep, 17, 0, 1, true}, {KL61LineStep, 17, 255, 1, true},
    {SPAROffStep, 11, 0, 1, true}, {SPAROnStep, 11, 1, 1, true}, {SPARLineStep, 11, 255, 1, true},
    {ErrorDeleteStep, 92, NoParam, 1, false},
    {ErrorDeleteEndStep, 16, NoParam, 0, true},
    {RefreshStep, 13, NoParam, 4, true},        // the four overrides
    {CounterDeleteStep, 49, NoParam, 8, true},  // times and counters
    {ComponentTestStep, 14, NoParam, 4, true},
    {KeepAliveStep, 30, NoParam, 1, true},
    {SBusModule::CycleStep, 47, NoParam, 24, false},  // counters
    {SecondCountersStep, 48, NoParam, 8, false},
    {InputsStep, 50, NoParam, 31, false},    // raw inputs
    {OverviewStep, 53, NoParam, 32, false},  // overview block
    {StatusStep, 90, NoParam, 1, false},     // status byte
    {SBusModule::ErrorEntryStep, 91, NoParam, 19, false},  // one error entry
};
// clang-format on

}  // namespace

// Besides the table, the base class receives the status and decision steps, which bound the cyclic
// reads, and the session key that the opening and the keep-alive send.
KX3166Module::KX3166Module(DiagSession& session)
    : SBusModule(session, dcKX3166, kSteps, StatusStep, DecisionStep, SessionKey) {}

// ---- registration and setters ----

void KX3166Module::RegisterDataPoints(const ByteString& identText) {
    m_firstPass = true;
    // Makes the change notice fire once, after the first overview decoded since this registration.
    m_changeNoticePending = true;
    m_pending.fill(false);
    // A delete confirmed in an earlier session must never reach this (maybe other) heater.
    m_counterDeletePending = false;
    // Refresh and component test stay idle until a setter arms them. Keep-alive alone starts
    // active with a full reload, so it runs from registration on.
    m_refresh = Repeat{};
    m_componentTest = Repeat{};
    m_keepAlive = Repeat{};
    m_keepAlive.active = true;
    m_keepAlive.counter = KeepAliveReload;
    // All lines go back to 255, the value KX3166_UpdateOverrideRefresh counts as not overridden.
    // These calls bypass setLine, so they neither mark commands nor touch the refresh, but the
    // window checkboxes are still updated.
    KX3166_SetLineHS(255);
    KX3166_SetLineUPFA(255);
    KX3166_SetLineKL61(255);
    KX3166_SetLineSPAR(255);

    MainEngine& e = m_session.engine();
    // Points of an earlier unit are cleared before this unit's points are registered.
    e.dataPoints.DP_Clear();
    registerPoints(identText);
    // Stop then start restarts the timer, so the countdowns begin from this registration.
    e.DIAG_Timer().stop();
    e.DIAG_Timer().start();
}

// The hooks are picked by the Line value, so this array has to follow the order of the Line
// enumeration: HS, SPAR, UPFA, KL61.
void KX3166Module::storeLine(Line line, uint8_t state) {
    m_lines[line] = state;
    WindowHooks& h = m_session.engine().windowHooks;
    const std::function<void(uint8_t)>* const marks[] = {&h.UI_CheckLineHS, &h.UI_CheckLineSPAR,
                                                         &h.UI_CheckLineUPFA, &h.UI_CheckLineKL61};
    callHook(*marks[line], state);
}

void KX3166Module::KX3166_SetLineHS(uint8_t state) {
    storeLine(LineHS, state);
}
void KX3166Module::KX3166_SetLineUPFA(uint8_t state) {
    storeLine(LineUPFA, state);
}
void KX3166Module::KX3166_SetLineKL61(uint8_t state) {
    storeLine(LineKL61, state);
}
void KX3166Module::KX3166_SetLineSPAR(uint8_t state) {
    storeLine(LineSPAR, state);
}

// Example: HS at 1 and the rest at 255 turns the refresh on. Once all four are back at 255, the
// refresh stops.
void KX3166Module::KX3166_UpdateOverrideRefresh() {
    bool overridden = false;
    for (uint8_t l : m_lines) overridden = overridden || l != 255;
    updateRefresh(overridden);
}

void KX3166Module::setLine(Line line, uint8_t state, Pending request) {
    // The state is stored before the refresh is updated, so the update already sees the new value.
    storeLine(line, state);
    m_pending[request] = true;
    KX3166_UpdateOverrideRefresh();
}

void KX3166Module::KX3166_RequestHSOn() {
    setLine(LineHS, 1, HSOn);
}
void KX3166Module::KX3166_RequestHSOff() {
    setLine(LineHS, 0, HSOff);
}
void KX3166Module::KX3166_RequestHSLine() {
    setLine(LineHS, 255, HSLine);
}
void KX3166Module::KX3166_RequestUPFAOn() {
    setLine(LineUPFA, 1, UPFAOn);
}
void KX3166Module::KX3166_RequestUPFAOff() {
    setLine(LineUPFA, 0, UPFAOff);
}
void KX3166Module::KX3166_RequestUPFALine() {
    setLine(LineUPFA, 255, UPFALine);
}
void KX3166Module::KX3166_RequestKL61On() {
    setLine(LineKL61, 1, KL61On);
}
void KX3166Module::KX3166_RequestKL61Off() {
    setLine(LineKL61, 0, KL61Off);
}
void KX3166Module::KX3166_RequestKL61Line() {
    setLine(LineKL61, 255, KL61Line);
}
void KX3166Module::KX3166_RequestSPAROn() {
    setLine(LineSPAR, 1, SPAROn);
}
void KX3166Module::KX3166_RequestSPAROff() {
    setLine(LineSPAR, 0, SPAROff);
}
void KX3166Module::KX3166_RequestSPARLine() {
    setLine(LineSPAR, 255, SPARLine);
}

// The parameters stay stored and go out unchanged each time the repeat falls due, until the next
// start replaces them.
void KX3166Module::KX3166_StartComponentTest(uint8_t component, uint8_t runtime,
                                             uint16_t setpoint) {
    m_component = component;
    m_componentRuntime = runtime;
    m_componentSetpoint = setpoint;
    m_componentTest.counter = ComponentTestReload;
    m_componentTest.active = true;
}

void KX3166Module::KX3166_StopComponentTest() {
    // Assigning a fresh Repeat clears active, due and counter together, so a test already due is
    // not sent.
    m_componentTest = Repeat{};
}

void KX3166Module::Stop() {
    SBusModule::Stop();
    m_componentTest = Repeat{};
    // Only the keep-alive flags are cleared; its counter is left as it is, and RegisterDataPoints
    // reloads it.
    m_keepAlive.active = false;
    m_keepAlive.due = false;
}

void KX3166Module::OnTimer() {
    // The base class ticks its own state first. Each repeat of this module then counts with its
    // own reload.
    SBusModule::OnTimer();
    m_componentTest.tick(ComponentTestReload);
    m_keepAlive.tick(KeepAliveReload);
}

// ---- the module's own steps ----

bool KX3166Module::sendStep(const StepRow& s) {
    switch (s.step) {
        case KeepAliveStep:
            // Uses message 30, the same message as the opening, with the session key, keeping the
            // session open.
            return sendSessionKey(s.id);
        case ComponentDefaultStep:
            return send(s.id, {1, 64, 1});  // area 1, address 64, one byte
        case RefreshStep:
            // The parameters go in the order HS, SPAR, UPFA, KL61; a line at 255 is sent as not
            // overridden.
            return send(s.id, {static_cast<long double>(m_lines[LineHS]),
                               static_cast<long double>(m_lines[LineSPAR]),
                               static_cast<long double>(m_lines[LineUPFA]),
                               static_cast<long double>(m_lines[LineKL61])});
        case CounterDeleteStep:
            // Eight parameters, each 1.
            return send(s.id, {1, 1, 1, 1, 1, 1, 1, 1});
        case ComponentTestStep:
            // The values stored by KX3166_StartComponentTest.
            return send(s.id, {static_cast<long double>(m_component),
                               static_cast<long double>(m_componentRuntime),
                               static_cast<long double>(m_componentSetpoint)});
        default:
            return SBusModule::sendStep(s);
    }
}

// Only the area size read has a rule of its own; failures at other steps change nothing here.
void KX3166Module::answerFailed(int32_t step) {
    // Without an answer the EOL windows must not assume a size for area 1.
    if (step == AreaSizeStep) m_session.buses().sbus.SBUS_SetAreaSize(1, 0);
}

void KX3166Module::evaluateOwnStep(int32_t step, const TResult& res, TUSBREQ& out) {
    switch (step) {
        case KeepAliveStep:
            // The keep-alive answer is judged the same way as the session opening.
            checkSessionConfirmed(res, out);
            break;
        case ComponentDefaultStep:
            KX3166_DecodeComponentDefault(res.Text);
            // The last identification read leads straight into the cycle.
            out.Step = CycleStep;
            break;
        case InputsStep:
            KX3166_DecodeInputs(res.Text);
            break;
        case OverviewStep:
            KX3166_DecodeOverview(res.Text);
            DIAG_ShowLiveValues(m_session);
            // Raises the engine's flag only the first time, then clears the module's marker.
            if (m_changeNoticePending) {
                m_session.engine().PendingChangeNotice = true;
                m_changeNoticePending = false;
            }
            break;
        default:
            break;
    }
}

void KX3166Module::decodeErrorEntry(const ByteString& payload) {
    KX3166_DecodeErrorEntry(payload);
}

// The entries are listed in the order they are served: line commands first, then error delete,
// SPAR, counter delete, component test and refresh, with keep-alive last. If nothing is pending,
// the machine goes to CycleStep.
void KX3166Module::decisionStep(TUSBREQ& out) {
    // clang-format off
    out.Step = DIAG_DecisionStep(m_session, m_firstPass, {
        {&m_pending[HSOn], HSOnStep},
        {&m_pending[HSOff], HSOffStep},
        {&m_pending[HSLine], HSLineStep},
        {&m_pending[UPFAOn], UPFAOnStep},
        {&m_pending[UPFAOff], UPFAOffStep},
        {&m_pending[UPFALine], UPFALineStep},
        {&m_pending[KL61On], KL61OnStep},
        {&m_pending[KL61Off], KL61OffStep},
        {&m_pending[KL61Line], KL61LineStep},
        {&m_pending[ErrorDelete], ErrorDeleteStep},
        {&m_pending[SPAROff], SPAROffStep},
        {&m_pending[SPAROn], SPAROnStep},
        {&m_pending[SPARLine], SPARLineStep},
        {&m_counterDeletePending, CounterDeleteStep},
        {&m_componentTest.due, ComponentTestStep},
        {&m_refresh.due, RefreshStep},
        {&m_keepAlive.due, KeepAliveStep},
    }, CycleStep);
    // clang-format on
}
