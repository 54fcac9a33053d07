/*
 * Runs a diagnosis session as a step machine on SessionReq: DIAG_BuildRequest sends the request
 * for the current step, and DIAG_EvaluateReply takes the reply and picks the next step. With a
 * known class it configures the bus, wakes the unit and hands every step from ssModuleFirst to
 * ssModuleLast to that class's DeviceModule. With dcNone it probes W-Bus, then S-Bus (heater
 * address, then loader address), then K-Line, and on recognition registers the module's data
 * points and jumps to the module's entry step. Failures raise a message flag and StopRequested.
 * The constructor ties this object into the engine's client slot, hooks and timer, and the
 * destructor unties it.
 */
#include "diagsession.h"

#include "kx3024module.h"
#include "kx3090module.h"
#include "kx3117module.h"
#include "loadermodule.h"
#include "sbusmodule.h"
#include "translate.h"

// Same translation context as the deferred messages.
#define CTX "TMAIN_Form"

namespace {

// The bus, mode and three times go to ADP_BuildBusConfig; the two wake-up times go to
// ADP_BuildWakeup.
struct BusTiming {
    uint8_t bus, mode;
    int t1, t2, t3;    // bus configuration, ms
    int wake1, wake2;  // wake-up pattern, ms
};

// Bus configuration and wake-up per device class (none for dcNone, which has no bus).
// clang-format off
constexpr DeviceClassRow<BusTiming> kClassTiming[] = {
    {dcNone,   {0, 0, 0, 0, 0, 0, 0}},
    {dcKX3090, {0, 3, 5, 20, 550, 25, 50}},    // W-Bus
    {dcKX3024, {1, 6, 10, 0, 200, 25, 50}},    // K-Line
    {dcKX3117, {0, 3, 5, 20, 550, 25, 50}},    // W-Bus
    {dcKX3141, {2, 5, 0, 10, 500, 25, 175}},   // S-Bus
    {dcKX3166, {2, 5, 0, 10, 1000, 25, 175}},  // S-Bus
    {dcLoader, {2, 5, 0, 0, 1000, 25, 175}},   // S-Bus boot loader
};
// clang-format on
static_assert(DEVICE_RowPerClass(kClassTiming));
// dcNone yields its all-zero row; both callers check DEVICE_IsUnit first, so that row is never
// sent.
const BusTiming& classTiming(TDeviceClass cls) {
    return DEVICE_Facts(kClassTiming, cls);
}
// Detection probes.
const BusTiming kDetectWBus = {0, 3, 5, 20, 500, 25, 50};
// Same values as the dcKX3141 row; the W-Bus probe differs from the W-Bus class rows only in t3
// (500 against 550), and the K-Line probe equals the dcKX3024 row.
const BusTiming kDetectSBus = {2, 5, 0, 10, 500, 25, 175};
const BusTiming kDetectKLine = {1, 6, 10, 0, 200, 25, 50};

// The adapter frames that set up a bus: its configuration, and the wake-up pattern.
ByteString busConfigFrame(const BusTiming& t) {
    ByteString frame;
    AdapterFrameProtocol::ADP_BuildBusConfig(t.bus, t.mode, t.t1, t.t2, t.t3, frame);
    return frame;
}
ByteString wakeupFrame(const BusTiming& t) {
    ByteString frame;
    AdapterFrameProtocol::ADP_BuildWakeup(t.wake1, t.wake2, frame);
    return frame;
}

// Every step in this range belongs to the class's module, which decides the steps within it.
bool isModuleStep(int32_t s) {
    return s >= ssModuleFirst && s <= ssModuleLast;
}

// Exact comparison is sound here because the result codes are small whole numbers, which long
// double holds exactly.
bool codeIn(long double code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (code == c) return true;
    return false;
}

}  // namespace

// The bus layers get the engine's environment with setOperatingState redirected to this session,
// so their state reports reach DIAG_SetOperatingState here.
DiagSession::DiagSession(MainEngine& engine)
    : m_engine(engine), m_buses([&] {
          BusEnvironment env = engine.busEnvironment();
          env.setOperatingState = [this](int32_t s) { DIAG_SetOperatingState(s); };
          return env;
      }()) {
    m_engine.clients().setClient(ClientSlot::Session, this);
    m_engine.sessionHooks.DIAG_StopModule = [this] { DIAG_StopModule(); };
    m_engine.sessionHooks.DIAG_UpdateTitle = [this] { DIAG_UpdateTitle(); };
    m_engine.DIAG_Timer().onTimeout = [this] { On_DIAG_Timer(); };
}

// Undoes every registration so the engine never calls a destroyed session; the timer is stopped
// before its callback is removed.
DiagSession::~DiagSession() {
    m_engine.clients().setClient(ClientSlot::Session, nullptr);
    m_engine.sessionHooks = SessionHooks{};
    m_engine.DIAG_Timer().stop();
    m_engine.DIAG_Timer().onTimeout = nullptr;
}

// Only unit classes are kept; for any other class the module is deleted when the parameter goes
// out of scope.
void DiagSession::setModule(TDeviceClass deviceClass, std::unique_ptr<DeviceModule> module) {
    if (DEVICE_IsUnit(deviceClass)) m_modules[deviceClass] = std::move(module);
}

DeviceModule* DiagSession::module(TDeviceClass deviceClass) const {
    const auto it = m_modules.find(deviceClass);
    return it != m_modules.end() ? it->second.get() : nullptr;
}

// TemperatureUnit 1 means Fahrenheit; any other value gives Celsius.
ByteString DiagSession::temperatureUnitText() const {
    return m_engine.TemperatureUnit == 1 ? "°F" : "°C";
}

void DiagSession::logLine(const ByteString& text) {
    m_engine.log().LogLine(LogColour::Black, text);
}

// Ignored while a session is up. OperatingState is set to -1 so the first state reported counts as
// a change and is logged, unless it is itself -1.
void DiagSession::DIAG_BeginSession(TDeviceClass deviceClass) {
    if (m_engine.SessionUp) return;
    m_engine.DeviceClass = deviceClass;
    m_engine.SessionStarted = true;
    SessionReq.Step = deviceClass == dcNone ? ssAutoWBusConfig : ssBusConfig;
    OperatingState = -1;
}

void DiagSession::DIAG_StopModule() {
    if (DeviceModule* m = module(m_engine.DeviceClass)) m->Stop();
}

// A manually selected row 0..5 wins; otherwise the detected row is used only when it has a
// caption.
void DiagSession::DIAG_UpdateTitle() {
    ByteString title = TR(CTX, "NAVIRON Calvix Test");
    if (SelectedDeviceIndex >= 0 && SelectedDeviceIndex < DeviceListRows)
        title += " [" + DEV_RowCaption(SelectedDeviceIndex) + "]";
    else if (m_engine.DetectedDeviceIndex != -1 &&
             !DEV_RowCaption(m_engine.DetectedDeviceIndex).empty())
        title += " [" + DEV_RowCaption(m_engine.DetectedDeviceIndex) + "]";
    callHook(m_engine.windowHooks.SetCaption, title);
}

// A repeated state is dropped; a new one is logged with the old value before the views hear of it.
void DiagSession::DIAG_SetOperatingState(int32_t state) {
    if (state == OperatingState) return;
    m_engine.log().LogStateChange(m_engine.DeviceClass, OperatingState, state);
    OperatingState = state;
    callHook(views.ComponentTestSetOperatingState, m_engine.DeviceClass, state);
}

// Every tick goes to the current class's module (when it has one) and then to both views.
void DiagSession::On_DIAG_Timer() {
    if (DeviceModule* m = module(m_engine.DeviceClass)) m->OnTimer();
    callHook(views.ComponentTestDiagTick);
    callHook(views.FlashDiagTick);
}

bool DiagSession::sendFrame(const ByteString& frame) {
    return m_engine.transport().SendFrame(frame);
}

// False without sending anything for a class that is not a unit.
bool DiagSession::DIAG_SendBusConfig(TDeviceClass deviceClass) {
    return DEVICE_IsUnit(deviceClass) && sendFrame(busConfigFrame(classTiming(deviceClass)));
}

// Raises the given message flag on the engine, goes idle and asks the scheduler to stop.
void DiagSession::endWithMessage(bool MessageFlags::*flag) {
    m_engine.*flag = true;
    SessionReq.Step = ssIdle;
    m_engine.StopRequested = true;
}

// Active is cleared first so that a step which sends nothing reports false; true means a request
// is out and awaits DIAG_EvaluateReply.
bool DiagSession::DIAG_BuildRequest() {
    SessionReq.Active = 0;
    // A lost adapter ends the session like a stop: nothing more is sent, and the scheduler's
    // clean-up round runs in this same round.
    if (m_engine.AdapterLost) {
        SessionReq.Step = ssIdle;
        return false;
    }
    buildStep();
    return SessionReq.Active != 0;
}

void DiagSession::buildStep() {
    TUSBREQ& r = SessionReq;
    const TDeviceClass cls = m_engine.DeviceClass;
    // The error step is recorded even when sending failed; Active becomes 1 only for a successful
    // send.
    auto sent = [&](bool ok, int32_t errorStep) {
        r.ErrorStep = errorStep;
        r.Active = ok ? 1 : 0;
    };
    TParamlist p;
    ByteString data;
    switch (r.Step) {
        case ssIdle:
            return;
        case ssBusConfig:
            if (!DEVICE_IsUnit(cls)) {
                r.Step = ssIdle;
                return;
            }
            // Attempts start at 0 here and each wake-up adds one.
            AttemptCount = 0;
            logLine(TR(CTX, "Diagnose gestartet"));
            if (!module(cls)) {
                // No module for this class in this program: nothing to diagnose. The log shows
                // the start and, once the scheduler has ended it, the stop.
                endWithMessage(&MessageFlags::PendingUnsupported);
                return;
            }
            sent(DIAG_SendBusConfig(cls), ssEnd);
            return;
        case ssWakeup:
            if (!DEVICE_IsUnit(cls)) {
                r.Step = ssIdle;
                return;
            }
            // All three bus layers are reset because the exchanges after this wake-up start afresh
            // on whichever bus the class uses.
            ++AttemptCount;
            m_buses.kline.KLINE_Reset();
            m_buses.wbus.WBUS_Reset();
            m_buses.sbus.SBUS_Reset();
            logLine(TR(CTX, "Wakeup..."));
            sent(sendFrame(wakeupFrame(classTiming(cls))), ssEnd);
            return;
        case ssEnd:
            r.Step = ssIdle;
            m_engine.StopRequested = true;
            return;
        // Detection starts with the W-Bus probe; an adapter that does not acknowledge
        // configuration or wake-up ends with the hint to select the unit manually.
        case ssAutoWBusConfig:
            logLine(TR(CTX, "Diagnose gestartet"));
            AttemptCount = 0;
            sent(sendFrame(busConfigFrame(kDetectWBus)), ssAutoNoAdapterAck);
            return;
        case ssAutoWBusWakeup:
            ++AttemptCount;
            m_buses.wbus.WBUS_Reset();
            logLine(TR(CTX, "Wakeup..."));
            sent(sendFrame(wakeupFrame(kDetectWBus)), ssAutoNoAdapterAck);
            return;
        case ssAutoWBusIdent:
            p[1].Value = 11;
            // Any failure to exchange this ident request moves on to the S-Bus probe.
            sent(m_buses.wbusV.WBUS_BuildRequestV(0x51, 1, p, data), ssAutoSBusConfig);
            return;
        case ssAutoSBusConfig:
            AttemptCount = 0;
            // The probe count is reset so the first ident request goes to the heater address.
            SBusProbeCount = 0;
            sent(sendFrame(busConfigFrame(kDetectSBus)), ssAutoNoAdapterAck);
            return;
        case ssAutoSBusWakeup:
            ++AttemptCount;
            m_buses.sbus.SBUS_Reset();
            logLine(TR(CTX, "Wakeup..."));
            sent(sendFrame(wakeupFrame(kDetectSBus)), ssAutoNoAdapterAck);
            return;
        case ssAutoSBusIdent:
            m_buses.sbus.SBUS_SetDeviceAddress(SBusProbeCount == 0 ? SBus::DEVICE_HEATER
                                                                   : SBus::DEVICE_LOADER);
            // A failed exchange gives the K-Line its turn.
            sent(m_buses.sbus.SBUS_BuildRequest(0, 20, 0, p, data), ssAutoKLineConfig);
            return;
        case ssAutoKLineConfig:
            AttemptCount = 0;
            KLineName.clear();  // a name from an earlier unit must not survive this probe
            sent(sendFrame(busConfigFrame(kDetectKLine)), ssAutoNoAdapterAck);
            return;
        case ssAutoKLineWakeup:
            ++AttemptCount;
            m_buses.kline.KLINE_Reset();
            logLine(TR(CTX, "Wakeup..."));
            sent(sendFrame(wakeupFrame(kDetectKLine)), ssAutoNoAdapterAck);
            return;
        // Failures from here on end with the plain no-connection message rather than the
        // manual-selection hint.
        case ssAutoKLineStart:
            sent(m_buses.kline.KLINE_BuildRequest(KLine::FORMAT_START, 0x81, 0, p, data),
                 ssAutoNoAnswer);
            return;
        case ssAutoKLineName:
            p[1].Value = 4;
            sent(m_buses.kline.KLINE_BuildRequest(KLine::FORMAT_DATA, 0x21, 1, p, data),
                 ssAutoNoAnswer);
            return;
        case ssAutoKLineCheck:
            p[1].Value = 0x11;
            sent(m_buses.kline.KLINE_BuildRequest(KLine::FORMAT_DATA, 0x21, 1, p, data),
                 ssAutoNoAnswer);
            return;
        case ssAutoNoAdapterAck:
        case ssAutoWBusUnknown:
        case ssAutoKLineUnknown:
            endWithMessage(&MessageFlags::PendingNoConnectionManual);
            return;
        case ssAutoNoAnswer:
            endWithMessage(&MessageFlags::PendingNoConnection);
            return;
        case ssAutoNotSupported:
            endWithMessage(&MessageFlags::PendingUnsupported);
            return;
        default:
            break;
    }
    // StopRequested is checked before the module may send. The module writes a whole new record,
    // which replaces SessionReq.
    if (isModuleStep(r.Step)) {
        if (m_engine.StopRequested) {
            r.Step = ssIdle;
            return;
        }
        DeviceModule* m = module(cls);
        if (!m) {
            // Without a module the request's own error step is taken.
            r.Step = r.ErrorStep;
            return;
        }
        TUSBREQ out;
        m->BuildRequest(r, out);
        r = out;
        return;
    }
    // A step the session does not know (e.g. after a rejected probe answer) ends it quietly.
    r.Step = ssIdle;
    m_engine.StopRequested = true;
}

// False only when no request was out, so the reply is not this session's; true even when
// USB_TakeReply let nothing be evaluated.
bool DiagSession::DIAG_EvaluateReply(uint8_t status, const ByteString& reply) {
    if (!SessionReq.Active) return false;
    // A failed transfer ends the session, whatever error step the request had.
    if (m_engine.USB_TakeReply(SessionReq, status, reply, ssEnd)) evaluateStep(reply);
    return true;
}

// In the known-class path a missing acknowledgement goes to the error step (ssEnd); in detection
// it goes to ssAutoNoAdapterAck.
void DiagSession::evaluateStep(const ByteString& reply) {
    TUSBREQ& r = SessionReq;
    const TDeviceClass cls = m_engine.DeviceClass;
    AdapterFrameProtocol& adp = m_engine.adapterFrames;
    switch (r.Step) {
        case ssBusConfig:
            r.Step =
                DEVICE_IsUnit(cls) && adp.ADP_CheckBusConfigAck(reply) ? ssWakeup : r.ErrorStep;
            return;
        case ssWakeup:
            // An acknowledged wake-up hands the session to the module at its first step.
            r.Step =
                DEVICE_IsUnit(cls) && adp.ADP_CheckWakeupAck(reply) ? ssModuleFirst : r.ErrorStep;
            return;
        case ssAutoWBusConfig:
            r.Step = adp.ADP_CheckBusConfigAck(reply) ? ssAutoWBusWakeup : ssAutoNoAdapterAck;
            return;
        case ssAutoWBusWakeup:
            r.Step = adp.ADP_CheckWakeupAck(reply) ? ssAutoWBusIdent : ssAutoNoAdapterAck;
            return;
        case ssAutoWBusIdent:
            evaluateWBusIdent(reply);
            return;
        case ssAutoSBusConfig:
            r.Step = adp.ADP_CheckBusConfigAck(reply) ? ssAutoSBusWakeup : ssAutoNoAdapterAck;
            return;
        case ssAutoSBusWakeup:
            r.Step = adp.ADP_CheckWakeupAck(reply) ? ssAutoSBusIdent : ssAutoNoAdapterAck;
            return;
        case ssAutoSBusIdent:
            evaluateSBusIdent(reply);
            return;
        case ssAutoKLineConfig:
            r.Step = adp.ADP_CheckBusConfigAck(reply) ? ssAutoKLineWakeup : ssAutoNoAdapterAck;
            return;
        case ssAutoKLineWakeup:
            r.Step = adp.ADP_CheckWakeupAck(reply) ? ssAutoKLineStart : ssAutoNoAdapterAck;
            return;
        case ssAutoKLineStart:
        case ssAutoKLineName:
        case ssAutoKLineCheck:
            evaluateKLine(reply);
            return;
        default:
            break;
    }
    // Module steps go to the module; any other step is left as it is, and the next build round
    // handles it.
    if (isModuleStep(r.Step)) {
        DeviceModule* m = module(cls);
        if (!m) {
            r.Step = r.ErrorStep;
            return;
        }
        TUSBREQ out;
        m->EvaluateReply(r, out);
        r = out;
    }
}

// Without a module the unit is reported unsupported. Otherwise the class is set, the module
// registers its data points from identText, the name is stored under CFGNAME when given (W-Bus and
// K-Line pass one, S-Bus none), and the detected row is recorded before DIAG_UpdateTitle reads it.
void DiagSession::recognise(TDeviceClass deviceClass, const ByteString& identText, int32_t step,
                            const ByteString* name) {
    DeviceModule* m = module(deviceClass);
    if (!m) {
        // A unit this program has no module for is not supported.
        SessionReq.Step = ssAutoNotSupported;
        return;
    }
    m_engine.DeviceClass = deviceClass;
    m->RegisterDataPoints(identText);
    if (name) m_engine.dataPoints.DP_SetValue("CFGNAME", 0, *name, 0);
    SessionReq.Step = step;
    m_engine.DetectedDeviceIndex = DEV_RowOfClass(deviceClass);
    DIAG_UpdateTitle();
}

void DiagSession::evaluateWBusIdent(const ByteString& reply) {
    TResult res;
    m_buses.wbusV.WBUS_ReadAndDecodeV(reply, 2, 0x51, 11, res);
    if (res.Invalid) {
        TUSBREQ out;
        // StepOnErrorSkip may keep this step to ask again; only a move away is redirected to the
        // S-Bus probe.
        WBusLayer::WBUS_StepOnErrorSkip(SessionReq, out, res.Value);
        // A well-formed but rejected answer is a failed W-Bus probe, like no answer.
        if (out.Step != SessionReq.Step) out.Step = ssAutoSBusConfig;
        SessionReq = out;
        return;
    }
    // Any other answered name ends with the manual-selection hint.
    if (res.Text == "KX3090")
        recognise(dcKX3090, "", KX3090Module::DetectedEntryStep, &res.Text);
    else if (res.Text == "KX3117")
        recognise(dcKX3117, "", KX3117Module::DetectedEntryStep, &res.Text);
    else
        SessionReq.Step = ssAutoWBusUnknown;
}

// A retry that StepOnErrorSkip keeps on this step asks the same address again. Otherwise the first
// failure (count 1) asks the loader address and the second (count 2) starts the K-Line probe.
void DiagSession::evaluateSBusIdent(const ByteString& reply) {
    TResult res;
    m_buses.sbus.SBUS_ReadAndDecode(0, reply, 2, 20, res);
    if (res.Invalid) {
        TUSBREQ out;
        SBusLayer::SBUS_StepOnErrorSkip(SessionReq, out, res.Value);
        SessionReq.Step = out.Step;
        // Error step or a rejected answer: ask once more at the boot loader's address, then
        // give the K-Line its turn.
        if (out.Step != ssAutoSBusIdent) {
            m_buses.sbus.SBUS_Reset();
            ++SBusProbeCount;
            SessionReq.Step = SBusProbeCount < 2 ? ssAutoSBusIdent : ssAutoKLineConfig;
        }
        return;
    }
    // A heater class enters the S-Bus module and the loader enters its own module; a text of no
    // known unit yields dcNone and is reported unsupported.
    const TDeviceClass cls = DEV_ClassOfSBusIdent(res.Text);
    if (DEVICE_IsSBusHeater(cls))
        recognise(cls, res.Text, SBusModule::DetectedEntryStep, nullptr);
    else if (cls == dcLoader)
        recognise(cls, res.Text, LoaderModule::DetectedEntryStep, nullptr);
    else
        SessionReq.Step = ssAutoNotSupported;
}

void DiagSession::evaluateKLine(const ByteString& reply) {
    TUSBREQ& r = SessionReq;
    TResult res;
    const int32_t step = r.Step;
    // Service and identifier per step: start uses 0x81 with any identifier, name uses 0x21 with 4,
    // check uses 0x21 with 0x11, matching what buildStep sent.
    const uint8_t service = step == ssAutoKLineStart ? 0x81 : 0x21;
    const uint8_t ident = step == ssAutoKLineStart  ? KLine::ANY_IDENTIFIER
                          : step == ssAutoKLineName ? 4
                                                    : 0x11;
    m_buses.kline.KLINE_ReadAndDecode(reply, service, ident, res);
    // Success advances start to name to check; a valid answer to the check means an unknown unit.
    if (!res.Invalid) {
        if (step == ssAutoKLineName) KLineName = res.Text;
        r.Step = step == ssAutoKLineStart  ? ssAutoKLineName
                 : step == ssAutoKLineName ? ssAutoKLineCheck
                                           : ssAutoKLineUnknown;
        return;
    }
    // The class-2 unit is recognised with the name stored by the name step.
    if (step == ssAutoKLineCheck && res.Value == BusCode::Rejected) {
        // A negative answer to this request is how the class-2 unit shows itself.
        recognise(dcKX3024, "", KX3024Module::DetectedEntryStep, &KLineName);
        return;
    }
    TUSBREQ out;
    KLineLayer::KLINE_StepOnErrorSkip(r, out, res.Value);
    // A start that failed to its error step wakes the bus again while AttemptCount is below
    // KX3024Module::WakeupLimit, and only then gives up with no answer.
    if (step == ssAutoKLineStart && out.Step == r.ErrorStep)
        out.Step = AttemptCount < KX3024Module::WakeupLimit ? ssAutoKLineWakeup : ssAutoNoAnswer;
    // At the last check a wrong answer ends the probe like no answer at all.
    if (step == ssAutoKLineCheck && codeIn(res.Value, {BusCode::WrongAnswer}))
        out.Step = ssAutoNoAnswer;
    r = out;
}
