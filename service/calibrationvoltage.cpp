// The supply-voltage calibration of a class-1 control unit: the entry of the voltage, the
// request that writes it (W-Bus dialect V, 0x42 sub 1), its answer, and what a write that
// failed leaves behind.
#include "calibration.h"
#include "calibrationbus.h"
#include "diagsession.h"
#include "rounding.h"
#include "textconv.h"

using namespace CalibrationBus;

bool Calibration::VoltageExit() {
    if (!view.voltageEdit) return false;
    IUserInteraction& ui = m_engine.userInteraction();
    // An emptied field is no entry: it is reported like one that is not a number, and the
    // voltage shown before stays (the range check reports a field of blanks itself).
    if (view.voltageEdit->text().empty()) {
        ui.messageBox(MsgKind::Error, RS_InputError(), MB_OK);
        view.voltageEdit->setFocus();
    }
    bool taken = false;
    Voltage = TOOL_EditFloat(ui, *view.voltageEdit, 3, Voltage, 9.0, 32.0, &taken);
    return taken;
}

void Calibration::RunVoltageAdjust() {
    if (view.voltageEdit) view.voltageEdit->setText(TOOL_FormatFloat(Voltage, 3));
    const int result = view.showVoltageDialog ? view.showVoltageDialog() : ResultFailed;
    if (result == ResultOk) Req.Step = StepVoltage;
}

bool Calibration::sendVoltage() {
    BusLayers& b = m_session.buses();
    ByteString out;
    Req.ErrorStep = StepVoltageError;
    return b.wbusV.WBUS_BuildRequestV(
        0x42, 2, paramsOf({1, static_cast<long double>(TOOL_Round64(Voltage * 1000))}), out);
}

void Calibration::voltageFailed() {
    Req.Step = USB_STEP_IDLE;
    // A write that went out and was neither confirmed nor refused may have been taken.
    // When the link failed, its loss tells that (the link goes down with it).
    if (m_voltageSent && m_engine.LinkError) return;
    if (linkOk()) {
        if (m_voltageSent)
            m_engine.PendingVoltageUncertain = true;
        else
            m_engine.PendingVoltageFail = true;
    }
    m_voltageSent = false;
}

void Calibration::evaluateVoltage(const ByteString& reply) {
    BusLayers& b = m_session.buses();
    TResult res;
    b.wbusV.WBUS_ReadAndDecodeV(reply, 3, 0x42, 1, res);
    // The answer repeats the millivolts written: other ones answer another request.
    if (!res.Invalid && !b.wbus.rejectUnlessEchoed(res, res.Text, 1, 3))
        b.wbus.rejectUnlessEchoed(res, res.Text, 2, 4);
    const TUSBREQ before = Req;
    if (!res.Invalid)
        Req.Step = USB_STEP_IDLE;
    else if (!BUS_CodeIs(res.Value, BusCode::WrongAnswer))
        WBusLayer::WBUS_StepOnErrorSkip(before, Req, res.Value);
    // else: another request's answer is no answer to this one; the write goes out again.
    // Taken or refused, the outcome is known; else the error step tells what is not.
    if (Req.Step == USB_STEP_IDLE || Req.Step == StepVoltageRefused) m_voltageSent = false;
}
