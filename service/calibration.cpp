// The calibration window's logic: the class table, the broadcasts, the dialog flow of the CO2
// adjustment, the request operations with their pending flags, the 1-second supervision and the
// request client that hands each step to its bus. The voltage calibration is in
// calibrationvoltage.cpp, the class-3 W-Bus steps in calibrationwbus.cpp, the class-5 S-Bus
// steps in calibrationsbus.cpp.
#include "calibration.h"

#include <algorithm>

#include "devicelist.h"
#include "diagsession.h"
#include "kx3166module.h"
#include "translate.h"

#define CTX "TKALI_ALL_Form"

namespace {

// The help topic of the CO2 adjustment's first box.
constexpr int kCo2HelpContext = 410;

using C = Calibration;
constexpr C::Flag NoFlag = C::FlagCount;

// What the calibrations do with the unit of one device class: everything of them that differs
// between the classes is here.
struct CalibrationClass {
    // The unit's supply voltage is calibrated.
    bool voltage = false;
    // The CO2 adjustment: the class's pending flags (first..last) and the one each request
    // sets. The stabilised request without a flag clears them all; a class without a save
    // flag stores the new speed with its finish.
    bool co2 = false;
    C::Flag first = NoFlag, last = NoFlag;
    C::Flag start = NoFlag, stabilised = NoFlag, finish = NoFlag, cancel = NoFlag;
    C::Flag save = NoFlag, assign = NoFlag;
    // The operating states the adjustment starts from.
    int32_t states[3] = {0, 0, 0};
    int stateCount = 0;
    // The heater runs by the main switch line its module keeps.
    bool mainSwitchLine = false;
};

// clang-format off
constexpr DeviceClassRow<CalibrationClass> kClasses[] = {
    {dcNone, {}},
    {dcKX3090, {true}},
    {dcKX3024, {}},
    {dcKX3117, {false, true, C::StartKX3117, C::AssignKX3117,
                C::StartKX3117, C::StabilisedKX3117, C::FinishKX3117, C::CancelKX3117, NoFlag,
                C::AssignKX3117, {0x0300, 0x0500}, 2, false}},
    {dcKX3141, {}},
    {dcKX3166, {false, true, C::StartKX3166, C::StopKX3166,
                C::StartKX3166, NoFlag, C::StopKX3166, C::StopKX3166, C::SaveKX3166,
                C::AssignKX3166, {0, 2, 4}, 3, true}},
    {dcLoader, {}},
};
// clang-format on
static_assert(DEVICE_RowPerClass(kClasses));

const CalibrationClass& classOf(TDeviceClass deviceClass) {
    return DEVICE_Facts(kClasses, deviceClass);
}

}  // namespace

Calibration::Calibration(DiagSession& session, ITimerFactory& timers)
    : m_session(session), m_engine(session.engine()), m_timer(timers.createTimer()) {
    m_timer->setInterval(1000);
    m_timer->onTimeout = [this] { KALI_CO2_Timer(); };
    m_engine.clients().setClient(ClientSlot::Calibration, this);
    m_session.views.CalibrationShowValues = [this] { ShowValues(); };
}

Calibration::~Calibration() {
    m_timer->stop();
    m_engine.clients().setClient(ClientSlot::Calibration, nullptr);
    m_session.views.CalibrationShowValues = nullptr;
}

ByteString Calibration::faultText() {
    return TR(CTX,
              "     Es ist eine Störung aufgetreten,\r\n"
              "     beheben Sie zunächst die Fehlerursache.     ");
}

int Calibration::box(MsgKind kind, const ByteString& text, int buttons, int helpContext) {
    return m_engine.userInteraction().messageBox(kind, text, buttons, helpContext);
}

// ---- broadcasts ----

bool Calibration::heaterMayRun() const {
    if (!m_heaterOn) return false;
    // The class the adjustment ran on: the session's may already be another one (0 at its
    // end, the boot loader's during a programming).
    if (!classOf(m_heaterClass).mainSwitchLine || !m_offAsked) return true;
    // The module keeps the line's off state and sends it with every refresh once it took it.
    const KX3166Module* m = m_session.moduleAs<KX3166Module>(dcKX3166);
    return m && m->pending(KX3166Module::HSOff);
}

void Calibration::flagHeaterMayRun() {
    m_engine.flagServiceInterrupted(TR(CTX, "Die CO2-Einstellung"), TR(CTX, "Heizgerät"));
    // The store the unit confirmed is done, whatever failed after it.
    if (m_storeUncertain) m_engine.PendingCalibrationUncertain = true;
    if (m_storeConfirmed) m_engine.PendingCalibrationStored = true;
    m_storeUncertain = m_storeConfirmed = false;
}

void Calibration::linkLost() {
    // The technician is told once what the interruption may have left running or unsure.
    if (heaterMayRun()) {
        flagHeaterMayRun();
    } else if (m_voltageSent) {
        m_engine.flagServiceInterrupted(TR(CTX, "Die Spannungskalibrierung"), ByteString());
        // This message says more.
        m_engine.PendingVoltageFail = m_engine.PendingVoltageUncertain = false;
    }
    // A fault's restore whose outcome is not known leaves the unit's setting unsure.
    if (m_restoreOpen) m_engine.PendingCalibrationMayHaveChanged = true;
    m_heaterOn = m_offAsked = m_voltageSent = m_storeUncertain = m_storeConfirmed = false;
    m_restoreOpen = false;
    endDialogs(ResultFault);
    Voltage = -1.0;
    PendingFlags.fill(false);
    m_timer->stop();
    if (view.enableInput) view.enableInput(false);
}

void Calibration::SetLinkState(bool adapterReady) {
    if (adapterReady == LinkUp) return;
    LinkUp = adapterReady;
    if (!adapterReady) linkLost();
}

void Calibration::SetDeviceClass(TDeviceClass deviceClass) {
    if (deviceClass == DeviceClass) return;
    DeviceClass = deviceClass;
    if (!LinkUp) return;
    if (deviceClass == dcNone) {
        linkLost();
        return;
    }
    if (classOf(deviceClass).voltage && Voltage == -1.0) Voltage = 24.0;
    if (view.enableInput) view.enableInput(true);
}

void Calibration::ShowValues() {
    if (!classOf(DeviceClass).co2) return;
    const DataPointTable& dp = m_engine.dataPoints;
    if (view.wait) view.wait->SetStateText(dp.DP_GetValue("OVRZUSTAND").Text);
    if (view.edit) view.edit->SetActualSpeed(dp.DP_GetValue("OVRBGRPM").Text);
}

bool Calibration::CO2StateAllowed() const {
    const CalibrationClass& c = classOf(DeviceClass);
    const int32_t s = m_session.OperatingState;
    return std::find(c.states, c.states + c.stateCount, s) != c.states + c.stateCount;
}

// ---- dialogs ----

void Calibration::endWait(int result) {
    if (view.wait && view.wait->isShown()) view.wait->end(result);
}

void Calibration::endEdit(int result) {
    if (view.edit && view.edit->isShown()) view.edit->end(result);
}

void Calibration::endDialogs(int result) {
    endWait(result);
    endEdit(result);
}

// ---- CO2 adjustment ----

void Calibration::ReportNotStarted() {
    RequestFinish();
    box(MsgKind::Error, TR(CTX, "     Das Heizgerät konnte nicht gestartet werden.      "), MB_OK);
}

void Calibration::ReportFaultStop() {
    // After a fault a speed the technician did not take over is not stored: the start speed is
    // restored before the store and the switch-off, as a cancel does, and the box that tells
    // the fault waits for the restore's outcome. Without a link nothing can restore it.
    if (m_speedMoved || m_faultRestore) {
        m_timer->stop();
        if (m_faultRestore) return;  // the failed assignment's error step restores it already
        if (!linkOk()) {
            m_engine.PendingCalibrationMayHaveChanged = true;
            return;
        }
        m_faultRestore = m_restoreOpen = true;
        RequestCancel();
        return;
    }
    RequestFinish();
    box(MsgKind::Error, faultText(), MB_OK);
}

void Calibration::ReportFault() {
    m_timer->stop();
    box(MsgKind::Error, faultText(), MB_OK);
}

void Calibration::ReportStateNotAllowed() {
    m_timer->stop();
    box(MsgKind::Error,
        TR(CTX,
           "     Die CO2-Einstellung ist nur aus den Zuständen \"Einsatzbereit\"     \r\n"
           "     oder \"Umwälzpumpe ohne Heizfunktion\" möglich.      "),
        MB_OK);
}

void Calibration::RunCO2Adjust() {
    StartSpeed = -1;
    m_storingNew = m_storeUncertain = m_storeConfirmed = false;
    m_speedMoved = m_faultRestore = m_restoreOpen = false;
    m_offRetries = 0;
    if (!CO2StateAllowed()) {
        ReportStateNotAllowed();
        return;
    }
    if (box(MsgKind::Warning,
            TR(CTX,
               "     Zur Ausführung dieser Funktion\r\n"
               "     ist ein CO2-Messgerät erforderlich.     "),
            MB_OK | MB_CANCEL, kCo2HelpContext) != MB_OK)
        return;
    if (box(MsgKind::Question,
            TR(CTX, "     Heizgerät für die CO2-Einstellung jetzt starten?     "), MB_YES | MB_NO,
            kCo2HelpContext) != MB_YES)
        return;
    if (!CO2StateAllowed()) {
        ReportStateNotAllowed();
        return;
    }
    if (!linkOk() || !view.wait || !view.edit) {
        ReportFault();
        return;
    }
    RequestStart();
    switch (view.wait->Execute()) {
        case ResultOk:
            break;
        case ResultFault:
            ReportFaultStop();
            return;
        case ResultFailed:
            ReportNotStarted();
            return;
        default:
            RequestCancel();
            return;
    }
    const int result = view.edit->Execute(MinSpeed, MaxSpeed, StartSpeed);
    if (result == ResultOk) {
        const ByteString question = TR(CTX, "     Soll die Einstellung ") +
                                    std::to_string(AssignedSpeed) + " " + TR(CTX, "U/min") +
                                    TR(CTX, " übernommen werden?     ");
        if (box(MsgKind::Question, question, MB_YES | MB_NO) == MB_YES) {
            m_storingNew = true;
            if (classOf(DeviceClass).save == NoFlag)
                RequestFinish();
            else
                RequestSaveFam5();
        } else {
            cancelAfterAssignment();
        }
    } else if (result == ResultFault || result == ResultFailed) {
        ReportFaultStop();
    } else {
        cancelAfterAssignment();
    }
}

void Calibration::cancelAfterAssignment() {
    // The cancel restores the start speed before the store. When the unit may run on a speed
    // the technician just declined, a restore it does not confirm is told: the store that
    // follows may then keep that speed.
    if (m_speedMoved && linkOk()) m_restoreOpen = true;
    RequestCancel();
}

// ---- request operations ----

void Calibration::setOnly(Flag f, Flag first, Flag last) {
    // Without a link nothing is kept for a later one: the session has ended with it, and a
    // reopened adapter may lead to another unit.
    if (!linkOk()) return;
    for (int i = first; i <= last; ++i) PendingFlags[i] = false;
    PendingFlags[f] = true;
}

void Calibration::RequestStart() {
    const CalibrationClass& c = classOf(DeviceClass);
    if (c.co2) setOnly(c.start, c.first, c.last);
}

void Calibration::RequestStabilised() {
    const CalibrationClass& c = classOf(DeviceClass);
    if (!c.co2) return;
    if (c.stabilised != NoFlag)
        setOnly(c.stabilised, c.first, c.last);
    else
        for (int i = c.first; i <= c.last; ++i) PendingFlags[i] = false;
}

void Calibration::RequestFinish() {
    const CalibrationClass& c = classOf(DeviceClass);
    if (c.co2) setOnly(c.finish, c.first, c.last);
    m_timer->stop();
}

void Calibration::RequestCancel() {
    const CalibrationClass& c = classOf(DeviceClass);
    if (c.co2) setOnly(c.cancel, c.first, c.last);
    m_timer->stop();
}

void Calibration::RequestSaveFam5() {
    const CalibrationClass& c = classOf(DeviceClass);
    if (c.save != NoFlag) setOnly(c.save, c.first, c.last);
    m_timer->stop();
}

void Calibration::AssignSpeed(int32_t speed) {
    const CalibrationClass& c = classOf(DeviceClass);
    if (c.co2 && linkOk()) PendingFlags[c.assign] = true;
    AssignedSpeed = speed;
}

// ---- supervision ----

void Calibration::KALI_CO2_Timer() {
    bool keepAliveTick = false;
    if (++TickCount >= 15) {
        TickCount = 0;
        keepAliveTick = true;
    }
    const int32_t state = m_session.OperatingState;
    const bool heatingKX3166 = state == 14 || state == 15;
    switch (Phase) {
        case PhaseStartingKX3117:
            PendingFlags[KeepAliveKX3117] = keepAliveTick;
            if (!linkOk()) {
                endWait(ResultFailed);
            } else if (state == 0x1000) {
                Phase = PhaseStabilisingKX3117;
                Seconds = 0;
                if (view.wait) view.wait->SetStage(1);
            } else if (state == 0x0700) {
                endWait(ResultFault);
            }
            break;
        case PhaseStabilisingKX3117:
            PendingFlags[KeepAliveKX3117] = keepAliveTick;
            ++Seconds;
            if (view.wait) view.wait->SetTime(Seconds);
            if (!linkOk())
                endWait(ResultFailed);
            else if (Seconds > StabiliseSeconds)
                RequestStabilised();
            break;
        case PhaseAdjustingKX3117:
            PendingFlags[KeepAliveKX3117] = keepAliveTick;
            if (!linkOk()) endEdit(ResultFailed);
            break;
        case PhaseStartingKX3166:
            if (!linkOk()) {
                endWait(ResultFailed);
            } else if (heatingKX3166) {
                Phase = PhaseStabilisingKX3166;
                Seconds = 1;
                if (view.wait) view.wait->SetStage(1);
            } else if (state == 6 || state == 7) {
                endWait(ResultFault);
            }
            break;
        case PhaseStabilisingKX3166:
            ++Seconds;
            if (view.wait) view.wait->SetTime(Seconds);
            if (!linkOk()) {
                endWait(ResultFailed);
            } else if (Seconds > StabiliseSeconds) {
                endWait(ResultOk);
                Phase = PhaseAdjustingKX3166;
                if (view.wait) view.wait->SetStage(2);
            } else if (!heatingKX3166) {
                endWait(ResultFault);
            }
            break;
        case PhaseAdjustingKX3166:
            if (!linkOk())
                endEdit(ResultFailed);
            else if (!heatingKX3166)
                endEdit(ResultFault);
            break;
        default:
            break;
    }
}

// ---- requests ----

bool Calibration::afterFailedFinish(int32_t step) {
    // Only a refusal says the unit did not take it; a store whose answer never came, came
    // late or answered another request may have been carried out all the same.
    const bool refused = BUS_UnitRefused(m_failCode);
    const bool storeFailed = (step == StepFinishError && m_sentStep == StepStore) ||
                             (step == StepSBusError && m_sentStep == StepSBusStore);
    if (storeFailed && m_storingNew && !refused) m_storeUncertain = true;
    if (step != StepFinishError || !linkOk() || !m_heaterOn) return false;
    // Class 3: the heater still runs; it is switched off while the link allows it, and the
    // off is sent again after a failed answer up to the failure limit.
    if (m_sentStep == StepSwitchOff &&
        (BUS_CodeIs(m_failCode, BusCode::FailureLimit) || ++m_offRetries > BusCode::FailureLimit))
        return false;
    Req.Step = StepSwitchOff;
    return true;
}

void Calibration::takeFlag() {
    static const int32_t kStartStep[FlagCount] = {
        StepStart,  StepKeepAlive, StepStabilised, StepStore,     StepRestore,
        StepAssign, StepSBusStart, StepSBusAssign, StepSBusStore, StepSBusRestore};
    for (int i = 0; i < FlagCount; ++i) {
        if (!PendingFlags[i]) continue;
        PendingFlags[i] = false;
        if (i == StopKX3166 && StartSpeed == -1) {
            // Nothing was changed yet: only the main switch line goes off again.
            stopHeaterLine();
            return;
        }
        Req.Step = kStartStep[i];
        return;
    }
}

bool Calibration::sendStep() {
    if (Req.Step == StepVoltage) return sendVoltage();
    return Req.Step >= StepSBusStart ? sendSBus() : sendWBus();
}

bool Calibration::NextRequest() {
    Req.Active = 0;
    if (Req.Step == USB_STEP_IDLE) takeFlag();
    const int32_t step = Req.Step;
    if (step == USB_STEP_IDLE) return false;
    const bool voltage = step >= StepVoltage && step <= StepVoltageError;
    const CalibrationClass& c = classOf(DeviceClass);
    if (voltage ? !c.voltage : !c.co2) {
        Req.Step = USB_STEP_IDLE;
        return false;
    }
    switch (step) {
        case StepVoltageRefused:
            Req.Step = USB_STEP_IDLE;
            return false;
        case StepVoltageError:
            voltageFailed();
            return false;
        case StepStartError:
        case StepAdjustError:
        case StepFinishError:
            return wbusFailed(step);
        case StepSBusError:
            sbusFailed();
            return false;
        default:
            break;
    }
    if (sendStep()) {
        Req.Active = 1;
        m_sentStep = step;
        if (step == StepVoltage) m_voltageSent = true;
        if (step == StepAssign) {
            m_sentSpeed = AssignedSpeed;
            m_speedMoved = m_speedMoved || AssignedSpeed != StartSpeed;
        }
        // The start: the unit may take it unanswered.
        if (step == StepStartHeater) {
            m_heaterOn = true;
            m_heaterClass = DeviceClass;
        }
    } else if (!m_engine.AdapterReady) {
        Req.Step = USB_STEP_IDLE;  // not held over for a reopened adapter
    }
    return Req.Active != 0;
}

bool Calibration::EvaluateReply(uint8_t status, const ByteString& reply) {
    if (!Req.Active) return false;
    const bool received = m_engine.USB_TakeReply(Req, status, reply, Req.ErrorStep);
    Req.Active = 0;
    if (!received) return true;
    const int32_t step = Req.Step;
    if (step == StepVoltage) {
        evaluateVoltage(reply);
    } else if (step >= StepSBusStart) {
        evaluateKX3166(reply);
    } else {
        evaluateKX3117(reply);
    }
    return true;
}
