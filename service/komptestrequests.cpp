// The component test's request machine: the command turned into request steps, the requests
// and their answers on the bus of the class, the class-5 runtime counted by the diagnosis tick,
// and what the program switched on and has not seen switched off again.
#include "diagsession.h"
#include "komptest.h"
#include "komptesttables.h"
#include "kx3166module.h"
#include "rounding.h"
#include "translate.h"

// The translation context of TR and TOOL_Translate below; komptesttables.cpp marks the captions
// under the same context, so the texts kompCaption returns are found when linkGone translates
// them.
#define CTX "TKOMP_TEST_Form"

using namespace KompTables;

namespace {

// The five output bytes of the class-2 routine for a component code (0: all off).
std::array<uint8_t, 5> kLineOutputs(uint8_t code) {
    // Zero-initialised, so code 0 and any code without a case (7, for one) leave all five outputs
    // off; code 9 sets o[1] and o[3] exactly as codes 2 and 8 do on their own.
    std::array<uint8_t, 5> o{};
    switch (code) {
        case 1:
            o[0] = 1;
            break;
        case 2:
            o[1] = 1;
            break;
        case 3:
            o[2] = 1;
            break;
        case 4:
            o[4] = 2;
            break;
        case 5:
            o[4] = 1;
            break;
        case 6:
            o[3] = 1;
            break;
        case 8:
            o[3] = 3;
            break;
        case 9:  // pump pressure test: motor and valve
            o[1] = 1, o[3] = 3;
            break;
        default:
            break;
    }
    return o;
}

// Fills slots 1, 2, … in argument order and leaves slot 0 alone; the comma fold runs left to
// right, so paramsOf(a, b) puts a in p[1] and b in p[2].
template <typename... T>
TParamlist paramsOf(T... values) {
    TParamlist p;
    size_t k = 1;
    ((p[k++].Value = static_cast<long double>(values)), ...);
    return p;
}

}  // namespace

// ---- the command ----

void KompTest::KOMP_SetCommand(uint8_t component, uint8_t runtime, bool closing, int16_t setpoint,
                               bool wideSetpoint) {
    // Only stored here; sendStep reads these fields when the request actually goes out, so a step
    // queued behind an awaited reply sends whatever command was given last.
    CmdComponent = component;
    CmdRuntime = runtime;
    CmdSetpoint = setpoint;
    CmdWideSetpoint = wideSetpoint;
    // May be null; every class-5 call below checks it first, and the S-Bus message is queued
    // either way.
    KX3166Module* kx3166 = m_session.moduleAs<KX3166Module>(dcKX3166);
    switch (classOf(deviceClass()).way) {
        case KompClass::WBus:
            setStep(StepWBus);
            break;
        case KompClass::KLine:
            // An on command opens the K-Line session first (evaluateStep then moves on to the
            // outputs); an off goes straight to the outputs, all zero.
            setStep(component != 0 ? StepKLineSession : StepKLineOutputs);
            break;
        case KompClass::SBus:
            setStep(component != 0 ? StepSBusStart : StepSBusStop);
            break;
        case KompClass::SBusCounted:
            if (component != 0) {
                // Countdown is in 100 ms ticks: runtime 0 gives NoCountdown, which DiagTick never
                // counts, and runtime 30 gives 300 ticks, so the off follows 30 s later.
                if (runtime == 0) {
                    Countdown = NoCountdown;
                } else if (runtime == 255) {
                    // The unit's own standard time; a missing or zero one would mean "no
                    // countdown" and leave the component on, so the fallback takes its place.
                    const TResult def = m_engine.dataPoints.DP_GetValue("PARKOMPDEF");
                    // Seconds times ten, rounded: a default of 45 s gives 450 ticks; an invalid
                    // value gives -1 and zero gives 0, and both fall back to FallbackCountdown.
                    const int32_t ticks = def.Invalid ? -1 : TOOL_Round32(def.Value * 10);
                    Countdown = ticks > 0 ? ticks : FallbackCountdown;
                } else {
                    Countdown = runtime * 10;
                }
                if (kx3166)
                    kx3166->KX3166_StartComponentTest(component, 0,
                                                      static_cast<uint16_t>(setpoint));
                setStep(StepCountedStart);
            } else if (closing) {
                if (kx3166) kx3166->KX3166_StopComponentTest();
                // Countdown is also above 0 while it holds NoCountdown, so message 15 goes out for
                // any started test that no earlier off has set back to 0.
                if (Countdown > 0) {
                    Countdown = 0;
                    setStep(StepCountedStop);
                }
            } else {
                // An off that is not a closing one sends message 14 with component 0, and
                // NoCountdown stops DiagTick from switching off once more.
                Countdown = NoCountdown;
                if (kx3166) kx3166->KX3166_StartComponentTest(0, 0, 0);
                setStep(StepCountedStart);
            }
            break;
        case KompClass::NoWay:
            setStep(USB_STEP_IDLE);
            break;
    }
}

void KompTest::setStep(int32_t step) {
    // Only one command can wait: a second one given before the reply replaces the first in
    // m_queuedStep.
    if (KompReq.Active)
        m_queuedStep = step;
    else
        KompReq.Step = step;
}

// ---- requests ----

bool KompTest::sendStep() {
    BusLayers& b = m_session.buses();
    ByteString out;
    switch (KompReq.Step) {
        case StepWBus: {
            KompReq.ErrorStep = StepError;
            // The setpoint's unsigned cast turns -1 into 65535 in 16 bits or into 255 in one byte.
            const long double sp = CmdWideSetpoint ? static_cast<uint16_t>(CmdSetpoint)
                                                   : static_cast<uint8_t>(CmdSetpoint);
            return b.wbusV.WBUS_BuildRequestV(0x45, CmdWideSetpoint ? 4 : 3,
                                              paramsOf(CmdComponent, CmdRuntime, sp), out);
        }
        case StepKLineSession:
            KompReq.ErrorStep = StepKLineError;
            return b.kline.KLINE_BuildRequest(0x87, 0x10, 1, paramsOf(1), out);
        case StepKLineOutputs: {
            KompReq.ErrorStep = StepKLineError;
            const auto o = kLineOutputs(CmdComponent);
            return b.kline.KLINE_BuildRequest(0x87, 0x31, 5, paramsOf(o[0], o[1], o[2], o[3], o[4]),
                                              out);
        }
        case StepSBusStart:
            KompReq.ErrorStep = StepError;
            // Recorded when the start goes out, so the later message 15 names this component even
            // though an off command sets CmdComponent to 0.
            LastStartedComponent = CmdComponent;
            return b.sbus.SBUS_BuildRequest(0, 14, 2, paramsOf(CmdComponent, CmdRuntime), out);
        case StepCountedStart:
            KompReq.ErrorStep = StepError;
            LastStartedComponent = CmdComponent;
            return b.sbus.SBUS_BuildRequest(
                0, 14, 3, paramsOf(CmdComponent, CmdRuntime, static_cast<uint16_t>(CmdSetpoint)),
                out);
        case StepSBusStop:
        case StepCountedStop:
            KompReq.ErrorStep = StepError;
            return b.sbus.SBUS_BuildRequest(0, 15, 1, paramsOf(LastStartedComponent), out);
        default:
            return false;
    }
}

bool KompTest::NextRequest() {
    // Called by the scheduler: a done or error step returns to idle without sending, and
    // StepKLineOutputsSet falls to default, so the machine rests there until setStep gives it a
    // new step.
    KompReq.Active = 0;
    switch (KompReq.Step) {
        case StepDone:
        case StepError:
        case StepKLineDone:
        case StepKLineError:
            KompReq.Step = USB_STEP_IDLE;
            return false;
        case StepWBus:
        case StepKLineSession:
        case StepKLineOutputs:
        case StepSBusStart:
        case StepSBusStop:
        case StepCountedStart:
        case StepCountedStop:
            // A send that fails while the adapter is ready keeps the step, so the scheduler's next
            // call tries it again.
            if (sendStep()) {
                KompReq.Active = 1;
                noteSent();
            } else if (!m_engine.AdapterReady) {
                // Without an adapter the command is dropped, not held over for a later one
                // (possibly another unit).
                KompReq.Step = USB_STEP_IDLE;
            }
            return KompReq.Active != 0;
        default:
            return false;
    }
}

// Hands a copy of the request before the failure to its bus layer's error stepping, which may move
// KompReq on; evaluateStep compares the step before and after.
void KompTest::failStep(long double code) {
    const TUSBREQ before = KompReq;
    switch (before.Step) {
        case StepWBus:
            WBusLayer::WBUS_StepOnErrorSkip(before, KompReq, code);
            break;
        case StepKLineSession:
        case StepKLineOutputs:
            KLineLayer::KLINE_StepOnErrorSkip(before, KompReq, code);
            break;
        default:
            SBusLayer::SBUS_StepOnError(before, KompReq, code);
            break;
    }
}

void KompTest::evaluateStep(const ByteString& reply) {
    BusLayers& b = m_session.buses();
    TResult res;
    int32_t next = USB_STEP_IDLE;
    // The next step is fixed per case before decoding; only a valid result takes it, so a K-Line
    // session goes on to the outputs and the outputs rest in StepKLineOutputsSet.
    switch (KompReq.Step) {
        case StepWBus:
            b.wbusV.WBUS_ReadAndDecodeV(reply, 1, 0x45, WBus::NO_SUB, res);
            next = StepDone;
            break;
        case StepKLineSession:
            b.kline.KLINE_ReadAndDecode(reply, 0x10, 0xFF, res);
            next = StepKLineOutputs;
            break;
        case StepKLineOutputs:
            b.kline.KLINE_ReadAndDecode(reply, 0x31, 0xFF, res);
            next = StepKLineOutputsSet;
            break;
        case StepSBusStart:
            b.sbus.SBUS_ReadAndDecode(0, reply, 2, 14, res);
            next = StepDone;
            break;
        case StepCountedStart:
            b.sbus.SBUS_ReadAndDecode(0, reply, 4, 14, res);
            next = StepDone;
            break;
        case StepSBusStop:
        case StepCountedStop:
            b.sbus.SBUS_ReadAndDecode(0, reply, 1, 15, res);
            next = StepDone;
            break;
        default:
            return;
    }
    if (!res.Invalid) {
        noteAnswered(true, false);
        KompReq.Step = next;
        return;
    }
    // Kept, because failStep may change KompReq.Step and the resend below must restore it.
    const int32_t step = KompReq.Step;
    noteAnswered(false, BUS_UnitRefused(res.Value));
    // Read before failStep, since offCommandSent looks at the current step.
    const bool off = offCommandSent();
    failStep(res.Value);
    // A failed off is sent again while the link allows it: given up, the component would
    // stay on with nobody told. The layer's failure limit (code 9) ends it.
    if (off && m_onLabel != 0 && KompReq.Step != step &&
        !BUS_CodeIs(res.Value, BusCode::FailureLimit) && m_engine.AdapterReady &&
        m_engine.DeviceClass != dcNone && ++m_offRetries <= BusCode::FailureLimit) {
        KompReq.Step = step;
        return;
    }
    // The unit's refusal of a W-Bus component test says why.
    if (step == StepWBus && KompReq.Step == StepDone && CmdComponent != 0) {
        if (res.Text == ByteString("\x7F\x45\x22")) {
            if (!KOMP_TestPlugPresent())
                m_engine.PendingNoTestPlug = true;
            else
                m_engine.PendingCompTestFail = true;
        } else if (res.Text == ByteString("\x7F\x45\x31")) {
            m_engine.PendingCompTestFail = true;
        }
    }
}

bool KompTest::EvaluateReply(uint8_t status, const ByteString& reply) {
    // Returning false leaves a reply this client did not ask for to the scheduler.
    if (!KompReq.Active) return false;
    KompReq.Active = 0;
    if (m_engine.USB_TakeReply(KompReq, status, reply, KompReq.ErrorStep)) evaluateStep(reply);
    // A queued command wins over whatever step evaluation left, even a resend of a failed off.
    if (m_queuedStep >= 0) {
        KompReq.Step = m_queuedStep;
        m_queuedStep = -1;
    }
    return true;
}

void KompTest::DiagTick() {
    // The unit ends a timed component by its own runtime.
    if (m_onTicks > 0 && --m_onTicks == 0) {
        m_onLabel = 0;
        m_onTicks = -1;
    }
    // Example: Countdown 300 counts down to 1 over 299 ticks, and the next tick switches off.
    if (Countdown < 1 || Countdown >= NoCountdown) return;
    if (Countdown == 1) {
        KOMP_Switch(false, false);
        // If KOMP_Switch did not reach the class-5 path, Countdown would stay 1 and switch again
        // on every tick.
        if (Countdown == 1) Countdown = NoCountdown;  // over: it is not counted down further
    } else {
        --Countdown;
    }
}

// ---- what is on ----

bool KompTest::offCommandSent() const {
    // Stop messages are always offs; the steps that carry a component code are offs when the
    // request under way sent code 0.
    switch (KompReq.Step) {
        case StepSBusStop:
        case StepCountedStop:
            return true;
        case StepWBus:
        case StepKLineOutputs:
        case StepCountedStart:
            return m_sentComponent == 0;
        default:
            return false;
    }
}

void KompTest::noteSent() {
    const int32_t step = KompReq.Step;
    if (step == StepKLineSession) return;  // the session request switches nothing
    // Code 0 for the stop messages, which send LastStartedComponent instead of CmdComponent.
    m_sentComponent = step == StepSBusStop || step == StepCountedStop ? 0 : CmdComponent;
    if (offCommandSent()) return;
    m_offRetries = 0;
    m_onPumpTest = m_pumpTestRunning;
    // The pump pressure test's codes are not in the list; its caption marks them.
    m_onLabel = m_onPumpTest ? PumpTestLabel : labelOf(deviceClass(), CmdComponent);
    // A code missing from the list also gets the pump-test caption: labelOf skips pump-test rows,
    // so in class KX3024 code 9 gives 0 here.
    if (m_onLabel == 0) m_onLabel = PumpTestLabel;
    // Most units switch a timed component off by themselves; for the others it counts here.
    const bool unitRuntime = classOf(deviceClass()).unitEndsRuntime();
    // Runtime 30 gives 310 ticks; 0 and 255 have no known end and stay untracked (-1), as do
    // classes where the runtime is counted here.
    m_onTicks = unitRuntime && CmdRuntime > 0 && CmdRuntime < 255 ? CmdRuntime * 10 + 10 : -1;
}

void KompTest::noteAnswered(bool accepted, bool refused) {
    // A failed on that the unit did not refuse keeps the mark, since the component may still have
    // gone on.
    if (KompReq.Step == StepKLineSession) return;
    if (offCommandSent()) {
        if (accepted) {
            m_onLabel = 0;
            m_onTicks = -1;
            m_offRetries = 0;
        }
    } else if (refused) {
        // The unit said no: nothing went on.
        m_onLabel = 0;
        m_onTicks = -1;
    }
}

void KompTest::linkGone() {
    // Told at most once per switch-on, since the mark is cleared below.
    if (m_onLabel == 0) return;
    const ByteString function =
        m_onPumpTest ? TR(CTX, "Die Pumpendruckprüfung") : TR(CTX, "Der Komponententest");
    ByteString item;
    if (m_onPumpTest) {
        // Zero labels are skipped and the rest joined by ", "; the default {1, 9} names the motor
        // and the solenoid valve.
        for (int label : KOMP_PumpTest(deviceClass()).onLabels) {
            if (label == 0) continue;
            if (!item.empty()) item += ", ";
            item += TOOL_Translate(CTX, kompCaption(label));
        }
    } else {
        item = TOOL_Translate(CTX, kompCaption(m_onLabel));
    }
    m_engine.flagServiceInterrupted(function, item);
    m_onLabel = 0;
    m_onTicks = -1;
    m_linkLossTold = true;
}
