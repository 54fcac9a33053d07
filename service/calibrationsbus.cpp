// The CO2 adjustment of a class-5 unit over the S-Bus: message 70 reads the speeds, assigns,
// stores and restores one, the heater runs by the main switch line its module keeps, and the
// error step switches that line off.
#include "calibration.h"
#include "calibrationbus.h"
#include "diagsession.h"
#include "kx3166module.h"
#include "rounding.h"

using namespace CalibrationBus;

bool Calibration::sendSBus() {
    BusLayers& b = m_session.buses();
    ByteString out;
    auto m70 = [&](long double sub, long double speed) {
        Req.ErrorStep = StepSBusError;
        return b.sbus.SBUS_BuildRequest(0, 70, 2, paramsOf({sub, speed}), out);
    };
    switch (Req.Step) {
        case StepSBusStart:
            return m70(0, 0);
        case StepSBusAssign:
            return m70(1, AssignedSpeed / 100);
        case StepSBusStore:
            return m70(2, AssignedSpeed / 100);
        case StepSBusRestore:
            return m70(1, StartSpeed / 100);
        default:
            return false;
    }
}

void Calibration::sbusFailed() {
    afterFailedFinish(StepSBusError);
    const bool dialogShown =
        (view.wait && view.wait->isShown()) || (view.edit && view.edit->isShown());
    endDialogs(ResultFailed);
    m_timer->stop();
    Req.Step = USB_STEP_IDLE;
    // With a dialog shown its ending restores the speed and switches off; without
    // one nobody else would, and the heater must not stay on.
    if (!dialogShown) stopHeaterLine();
}

void Calibration::stopHeaterLine() {
    if (KX3166Module* m = m_session.moduleAs<KX3166Module>(dcKX3166)) {
        m->KX3166_RequestHSOff();
        m_offAsked = true;
        // Its outcome is known now: the line goes off with the module's next round.
        if (m_storeUncertain) m_engine.PendingCalibrationUncertain = true;
        m_storeUncertain = false;
    }
}

void Calibration::evaluateKX3166(const ByteString& reply) {
    TResult res;
    m_session.buses().sbus.SBUS_ReadAndDecode(0, reply, 5, 70, res);
    if (res.Invalid && BUS_CodeIs(res.Value, BusCode::WrongAnswer)) {
        // Another request's answer (a late or a doubled one) is no answer to this one: it is
        // asked again, until the failure limit turns such answers into code 9.
        m_failCode = res.Value;
        return;
    }
    if (res.Invalid) {
        // A refusal too ends in the failure step: the steps after a refused request have no
        // request of their own and would leave the heater running.
        const TUSBREQ before = Req;
        m_failCode = res.Value;
        SBusLayer::SBUS_StepOnError(before, Req, res.Value);
        return;
    }
    switch (Req.Step) {
        case StepSBusStart:
            StartSpeed = AssignedSpeed = TOOL_Round32(res.Value);
            MinSpeed = byteAt(res.Text, 1) * 100;
            MaxSpeed = byteAt(res.Text, 2) * 100;
            Phase = PhaseStartingKX3166;
            TickCount = 0;
            if (view.wait) view.wait->SetStage(0);
            if (KX3166Module* m = m_session.moduleAs<KX3166Module>(dcKX3166)) {
                m->KX3166_RequestHSOn();
                m_heaterOn = true;
                m_heaterClass = DeviceClass;
                m_offAsked = false;
            }
            m_timer->start();
            break;
        case StepSBusStore:
        case StepSBusRestore:
            m_storeConfirmed = Req.Step == StepSBusStore && m_storingNew;
            stopHeaterLine();
            break;
        default:
            break;
    }
    Req.Step = USB_STEP_IDLE;
}
