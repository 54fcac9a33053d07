// The CO2 adjustment of a class-3 unit over the W-Bus (dialect S): the requests of its steps,
// their answers, and the error steps that restore the start speed, store and switch the heater
// off as far as the unit still allows.
#include "calibration.h"
#include "calibrationbus.h"
#include "diagsession.h"

using namespace CalibrationBus;

bool Calibration::sendWBus() {
    BusLayers& b = m_session.buses();
    ByteString out;
    auto s = [&](uint8_t command, std::initializer_list<long double> p, int32_t errorStep) {
        Req.ErrorStep = errorStep;
        return b.wbusS.WBUS_BuildRequestS(command, static_cast<uint8_t>(p.size()), paramsOf(p),
                                          out);
    };
    switch (Req.Step) {
        case StepStart:
            return s(0x57, {1}, StepStartError);
        case StepStartHeater:
            return s(0x21, {1}, StepStartError);
        case StepStartHeating:
            return s(0x20, {2}, StepStartError);
        case StepKeepAlive:
            return s(0x44, {32, 0}, StepStartError);
        case StepStabilised:
            return s(0x57, {4}, StepAdjustError);
        case StepAskStable:
            return s(0x57, {5}, StepAdjustError);
        case StepAssign:
            return s(0x57, {3, static_cast<long double>(AssignedSpeed / 100)}, StepAdjustError);
        case StepRestore:
            return s(0x57, {3, static_cast<long double>(StartSpeed / 100)}, StepFinishError);
        case StepStore:
            return s(0x57, {6}, StepFinishError);
        case StepSwitchOff:
            return s(0x10, {}, StepFinishError);
        default:
            return false;
    }
}

bool Calibration::wbusFailed(int32_t step) {
    endDialogs(ResultFailed);
    m_timer->stop();
    Req.Step = USB_STEP_IDLE;
    if (step == StepAdjustError) {
        // The finish stores the speed the unit runs on: one the technician did not take
        // over is replaced by the start speed first.
        if (m_speedMoved) m_faultRestore = m_restoreOpen = true;
        Req.Step = m_speedMoved ? StepRestore : StepStore;
    }
    if (step == StepFinishError) {
        const bool told = m_sentStep == StepRestore && restoreEnded(false);
        if (afterFailedFinish(step)) return NextRequest();
        // No box inside the reply path: the messages wait for the GUI loop. A store
        // that may have been kept says so once the heater is off. An off given up
        // leaves the heater perhaps running: that is told as the interruption it is,
        // once, and not again at a later end of the session.
        if (m_sentStep == StepSwitchOff && m_heaterOn && linkOk()) {
            flagHeaterMayRun();
            m_heaterOn = false;
        } else if (m_sentStep != StepSwitchOff && !m_storeUncertain && !m_faultRestore && !told) {
            // (After a restore that was told, or a fault's restore, its own box has
            // told the fault.)
            m_engine.PendingCalibrationFault = true;
        }
    }
    return false;
}

bool Calibration::restoreEnded(bool confirmed) {
    if (confirmed) m_speedMoved = false;
    if (!m_restoreOpen) return false;
    m_restoreOpen = false;
    // A confirmed restore is told only after a fault; the technician's own cancel needs no word.
    if (!confirmed)
        m_engine.PendingCalibrationMayHaveChanged = true;
    else if (m_faultRestore)
        m_engine.PendingCalibrationRestored = true;
    return !confirmed || m_faultRestore;
}

bool Calibration::carriedOut(const TResult& res, uint8_t command, uint8_t sub) const {
    // Past the failure limit every answer is code 9, however well it fits. The unit's own yes
    // to the store or the off still shows that it carried the command out.
    if (!BUS_CodeIs(res.Value, BusCode::FailureLimit)) return false;
    const ByteString& a = m_session.buses().wbus.answerHeldByLimit();
    return byteAt(a, 0) == (command | 0x80) && (sub == WBus::NO_SUB || byteAt(a, 1) == sub);
}

void Calibration::readSpeedAnswer(const ByteString& reply, TResult& res) {
    BusLayers& b = m_session.buses();
    b.wbusS.WBUS_ReadAndDecodeS(reply, 1, 0x57, 3, res);
    // It repeats the speed set: another one answers another request.
    if (!res.Invalid) b.wbus.rejectUnlessEchoed(res, res.Text, 1, 2);
}

void Calibration::evaluateKX3117(const ByteString& reply) {
    WBusDialectS& s = m_session.buses().wbusS;
    TResult res;
    const TUSBREQ before = Req;
    auto fail = [&](bool skip) {
        m_failCode = res.Value;
        // Another request's answer (a late or a doubled one) is no answer to this one: it is
        // asked again, until the failure limit turns such answers into code 9.
        if (BUS_CodeIs(res.Value, BusCode::WrongAnswer)) {
            Req.Step = before.Step;
            return;
        }
        if (skip)
            WBusLayer::WBUS_StepOnErrorSkip(before, Req, res.Value);
        else
            WBusLayer::WBUS_StepOnError(before, Req, res.Value);
    };
    switch (before.Step) {
        case StepStart:
            s.WBUS_ReadAndDecodeS(reply, 4, 0x57, 1, res);
            if (res.Invalid) return fail(false);
            StartSpeed = byteAt(res.Text, 1) * 100;
            MinSpeed = byteAt(res.Text, 2) * 100;
            MaxSpeed = byteAt(res.Text, 3) * 100;
            Req.Step = StepStartHeater;
            return;
        case StepStartHeater:
            s.WBUS_ReadAndDecodeS(reply, 0, 0x21, WBus::NO_SUB, res);
            if (res.Invalid) return fail(false);
            Req.Step = StepStartHeating;
            return;
        case StepStartHeating:
            s.WBUS_ReadAndDecodeS(reply, 0, 0x20, WBus::NO_SUB, res);
            if (res.Invalid) return fail(false);
            Phase = PhaseStartingKX3117;
            if (view.wait) view.wait->SetStage(0);
            m_timer->start();
            Req.Step = USB_STEP_IDLE;
            return;
        case StepKeepAlive:
            s.WBUS_ReadAndDecodeS(reply, 1, 0x44, WBus::NO_SUB, res);
            if (res.Invalid) return fail(false);
            Req.Step = byteAt(res.Text, 0) == 0 ? USB_STEP_IDLE : Req.ErrorStep;
            return;
        case StepStabilised:
            s.WBUS_ReadAndDecodeS(reply, 1, 0x57, 4, res);
            if (res.Invalid) return fail(false);
            Req.Step = StepAskStable;
            return;
        case StepAskStable: {
            s.WBUS_ReadAndDecodeS(reply, 2, 0x57, 5, res);
            if (res.Invalid) return fail(false);
            const uint8_t stable = byteAt(res.Text, 1);
            if (stable == 255) {
                Req.Step = StepAdjustError;
            } else if (stable == 0) {
                const int32_t within = StartSpeed < MinSpeed   ? MinSpeed
                                       : StartSpeed > MaxSpeed ? MaxSpeed
                                                               : StartSpeed;
                if (within != StartSpeed) {
                    StartSpeed = within;
                    AssignSpeed(within);
                }
                AssignedSpeed = StartSpeed;
                endWait(ResultOk);
                Phase = PhaseAdjustingKX3117;
                if (view.wait) view.wait->SetStage(2);
                Req.Step = USB_STEP_IDLE;
            } else {
                Req.Step = USB_STEP_IDLE;  // asked again at the next tick
            }
            return;
        }
        case StepAssign:
            readSpeedAnswer(reply, res);
            if (res.Invalid) return fail(false);
            m_speedMoved = m_sentSpeed != StartSpeed;
            Req.Step = USB_STEP_IDLE;
            return;
        case StepRestore:
            readSpeedAnswer(reply, res);
            if (res.Invalid) {
                fail(true);
                // Given up (or refused, and the store follows): not confirmed.
                if (Req.Step != StepRestore) restoreEnded(false);
                return;
            }
            restoreEnded(true);
            Req.Step = StepStore;
            return;
        case StepStore:
            s.WBUS_ReadAndDecodeS(reply, 1, 0x57, 6, res);
            if (res.Invalid && !carriedOut(res, 0x57, 6)) return fail(false);
            m_storeConfirmed = m_storingNew;
            Req.Step = StepSwitchOff;
            return;
        case StepSwitchOff:
            s.WBUS_ReadAndDecodeS(reply, 0, 0x10, WBus::NO_SUB, res);
            if (res.Invalid && !carriedOut(res, 0x10, WBus::NO_SUB)) return fail(false);
            m_heaterOn = false;
            m_offRetries = 0;
            if (m_storeUncertain) m_engine.PendingCalibrationUncertain = true;
            m_storeUncertain = m_storeConfirmed = false;
            Req.Step = USB_STEP_IDLE;
            return;
        default:
            return;
    }
}
