#include "kx3141module.h"

#include "diagsession.h"

namespace {

// The steps of the machine, each by its name (the identification, the opening of the session,
// the cycle and the error entry are the S-Bus modules' common ones).
// The identification block after the opening, one read a step.
constexpr int32_t BusVersionStep = 12;
constexpr int32_t Message2Step = 13;  // read, nothing decoded
constexpr int32_t HardwareVersionStep = 14;
constexpr int32_t SoftwareVersionStep = 15;
constexpr int32_t UnitDateStep = 16;
constexpr int32_t HeaterDateStep = 17;
constexpr int32_t MakerIdStep = 18;
constexpr int32_t SerialStep = 19;
constexpr int32_t HeaterIdStep = 20;
constexpr int32_t CustomerIdStep = 21;  // the last identification read
// The commands the decision step serves, one each: every one returns to the cycle.
constexpr int32_t HeatOnStep = 30;
constexpr int32_t HeatOffStep = 31;
constexpr int32_t PumpOnStep = 32;
constexpr int32_t PumpOffStep = 33;
constexpr int32_t ErrorDeleteStep = 34;  // then ErrorDeleteEndStep
constexpr int32_t ErrorDeleteEndStep = 35;
constexpr int32_t RefreshStep = 36;  // heating and pump state again
// The cyclic reads after the counter block (CycleStep), and the decision step that ends them.
constexpr int32_t OverviewStep = 41;
constexpr int32_t StatusStep = 42;
constexpr int32_t DecisionStep = 43;

using StepRow = SBusModule::StepRow;
constexpr int NoParam = SBusModule::NoParam;

// clang-format off
const StepRow kSteps[] = {
    {SBusModule::IdentificationStep, 20, NoParam, 2, false},
    {SBusModule::OpenSessionStep, 30, NoParam, 1, false},
    {BusVersionStep, 27, NoParam, 0, false},
    {Message2Step, 2, NoParam, 0, false},
    {HardwareVersionStep, 21, NoParam, 0, false},
    {SoftwareVersionStep, 22, NoParam, 0, false},
    {UnitDateStep, 23, NoParam, 0, false},                  // control unit production date
    {HeaterDateStep, 24, NoParam, 0, false},                // heater production date
    {MakerIdStep, 25, NoParam, 0, false},
    {SerialStep, 26, NoParam, 0, false},
    {HeaterIdStep, 28, NoParam, 0, false},
    {CustomerIdStep, 29, NoParam, 0, true},
    {HeatOnStep, 10, 1, 1, true},
    {HeatOffStep, 10, 0, 1, true},
    {PumpOnStep, 12, 1, 1, true},
    {PumpOffStep, 12, 0, 1, true},
    {ErrorDeleteStep, 92, NoParam, 1, false},
    {ErrorDeleteEndStep, 16, NoParam, 0, true},
    {RefreshStep, 13, NoParam, 3, true},
    {SBusModule::CycleStep, 151, NoParam, 30, false},       // counter block
    {OverviewStep, 150, NoParam, 43, false},                // overview block
    {StatusStep, 90, NoParam, 1, false},                    // status byte
    {SBusModule::ErrorEntryStep, 91, NoParam, 20, false},   // one error entry
};
// clang-format on

}  // namespace

KX3141Module::KX3141Module(DiagSession& session)
    : SBusModule(session, dcKX3141, kSteps, StatusStep, DecisionStep, SessionKey) {}

// ---- setters ----

void KX3141Module::KX3141_UpdateCommandRefresh() {
    updateRefresh(m_heating != 0 || m_pump != 0);
}

void KX3141Module::KX3141_RequestHeatOn() {
    m_heating = 1;
    m_pending[HeatOn] = true;
    KX3141_UpdateCommandRefresh();
}

void KX3141Module::KX3141_RequestHeatOff() {
    m_heating = 0;
    m_pending[HeatOff] = true;
    KX3141_UpdateCommandRefresh();
}

void KX3141Module::KX3141_RequestPumpOn() {
    m_pump = 1;
    m_pending[PumpOn] = true;
    KX3141_UpdateCommandRefresh();
}

void KX3141Module::KX3141_RequestPumpOff() {
    m_pump = 0;
    m_pending[PumpOff] = true;
    KX3141_UpdateCommandRefresh();
}

// ---- the module's own steps ----

bool KX3141Module::sendStep(const StepRow& s) {
    switch (s.step) {
        case RefreshStep:
            return send(s.id,
                        {static_cast<long double>(m_heating), static_cast<long double>(m_reserved),
                         static_cast<long double>(m_pump)});
        case CycleStep:
            return send(s.id, {0, CounterBlockLength});
        case OverviewStep:
            return send(s.id, {0, OverviewBlockLength});
        default:
            return SBusModule::sendStep(s);
    }
}

void KX3141Module::evaluateOwnStep(int32_t step, const TResult& res, TUSBREQ&) {
    switch (step) {
        case CycleStep:
            KX3141_DecodeCounters(res.Text);
            break;
        case OverviewStep:
            KX3141_DecodeOverview(res.Text);
            DIAG_ShowLiveValues(m_session);
            break;
        default:
            break;
    }
}

void KX3141Module::decodeErrorEntry(const ByteString& payload) {
    KX3141_DecodeErrorEntry(payload);
}

void KX3141Module::decisionStep(TUSBREQ& out) {
    out.Step = DIAG_DecisionStep(m_session, m_firstPass,
                                 {{&m_pending[HeatOn], HeatOnStep},
                                  {&m_pending[HeatOff], HeatOffStep},
                                  {&m_pending[PumpOn], PumpOnStep},
                                  {&m_pending[PumpOff], PumpOffStep},
                                  {&m_pending[ErrorDelete], ErrorDeleteStep},
                                  {&m_refresh.due, RefreshStep}},
                                 CycleStep);
}
