// The component test's dialog flow: the broadcasts, the component list and its values, the
// checks and questions before a component is switched, and the window's life with the test
// plug. The per-class facts are in komptesttables.cpp, the requests in komptestrequests.cpp.
#include "komptest.h"

#include <algorithm>

#include "diagsession.h"
#include "komptesttables.h"
#include "kx3024module.h"
#include "rounding.h"
#include "textconv.h"
#include "translate.h"

// The same translation context as the pump test's texts.
#define CTX "TKOMP_TEST_Form"

using namespace KompTables;

namespace {

// Both ends count as inside. An invalid reading is always outside, whatever its value.
bool inWindow(const DataPointTable& dp, const char* key, long double low, long double high) {
    const TResult v = dp.DP_GetValue(key);
    return !v.Invalid && v.Value >= low && v.Value <= high;
}

}  // namespace

// Registers as the component-test client and hooks the session's view callbacks. The destructor
// clears the same slot and callbacks, so that none of them points at the object after it is
// destroyed.
KompTest::KompTest(DiagSession& session) : m_session(session), m_engine(session.engine()) {
    m_engine.clients().setClient(ClientSlot::ComponentTest, this);
    m_session.views.ComponentTestSetOperatingState = [this](TDeviceClass c, int32_t s) {
        SetOperatingState(c, s);
    };
    m_session.views.ComponentTestDiagTick = [this] { DiagTick(); };
}

KompTest::~KompTest() {
    m_engine.clients().setClient(ClientSlot::ComponentTest, nullptr);
    m_session.views.ComponentTestSetOperatingState = nullptr;
    m_session.views.ComponentTestDiagTick = nullptr;
}

// Builds the box text for a refused start. Classes with a stateName get the allowed states by
// name, the others a fixed text. Each %n mark is replaced by the name of allowed[n-1], shifted
// into the high byte for byHighByte classes because stateName takes the whole state word; e.g.
// 0x05 becomes 0x0500. A mark that is not found is skipped.
ByteString KompTest::notPossibleText(TDeviceClass deviceClass) {
    const KompClass& c = classOf(deviceClass);
    // What the test needs: the states that allow it, by the class's own names where it has
    // them (the overview shows the same names).
    ByteString needed;
    if (c.stateName) {
        needed =
            TR(CTX, "     Das Heizgerät muss sich im Zustand \"%1\" oder \"%2\" befinden.     ");
        for (int i = 0; i < c.allowedCount; ++i) {
            const ByteString mark = "%" + std::to_string(i + 1);
            const int32_t word = c.byHighByte ? c.allowed[i] << 8 : c.allowed[i];
            const size_t at = needed.find(mark);
            if (at != ByteString::npos)
                needed.replace(at, mark.size(), c.stateName(static_cast<uint16_t>(word)));
        }
    } else {
        needed = TR(CTX,
                    "     Das Heizgerät muss ausgeschaltet sein und muss sich im Zustand "
                    "\"Einsatzbereit\" befinden.     ");
    }
    return TR(CTX, "     Der Komponententest ist derzeit nicht möglich!") + "\r\n\r\n" +
           TR(CTX,
              "     Das Heizgerät befindet sich nicht im erforderlichen Betriebszustand.     ") +
           "\r\n\r\n" + needed + "\r\n\r\n" +
           TR(CTX, "     Eine Verriegelung muss vorher gelöscht werden.");
}

ByteString KompTest::testPlugText() {
    return TR(CTX, "     Bitte den Prüfstecker anstelle des Temperatursensor anstecken.     ");
}

int KompTest::box(MsgKind kind, const ByteString& text, int buttons, int helpContext) {
    return m_engine.userInteraction().messageBox(kind, text, buttons, helpContext);
}

void KompTest::refresh() {
    // The refresh view is optional; without it, changes stay in the members alone.
    if (view.refresh) view.refresh();
}

// ---- broadcasts ----

void KompTest::disable() {
    KOMP_EnableAll(false);
    TestAllowed = false;
    Countdown = 0;
}

void KompTest::SetLinkState(bool adapterReady) {
    // Only a change acts. On loss, linkGone runs before the controls are disabled. Regaining the
    // adapter does not rebuild the list; that waits for a class change.
    if (adapterReady == HeldAdapterReady) return;
    HeldAdapterReady = adapterReady;
    if (!adapterReady) {
        linkGone();
        disable();
    }
}

void KompTest::SetDeviceClass(TDeviceClass deviceClass) {
    if (deviceClass == HeldDeviceClass) return;
    // A switch to dcNone runs linkGone even with the adapter down. Any other class clears
    // m_linkLossTold, so KOMP_CheckLink shows its own box for the next lost link.
    if (deviceClass == dcNone)
        linkGone();
    else
        m_linkLossTold = false;
    HeldDeviceClass = deviceClass;
    if (!HeldAdapterReady) return;
    if (deviceClass != dcNone)
        KOMP_BuildComponentList();
    else
        disable();
}

void KompTest::SetOperatingState(TDeviceClass deviceClass, int32_t state) {
    const KompClass& c = classOf(deviceClass);
    // A class with no allowed states always allows the test but disables every control. The others
    // look up the state in the allowed list, using its high byte for byHighByte classes; e.g.
    // 0x0312 is looked up as 0x03.
    if (c.allowedCount == 0) {
        TestAllowed = true;
        KOMP_EnableAll(false);
        return;
    }
    const int32_t value = c.byHighByte ? (state >> 8) & 0xFF : state;
    TestAllowed =
        std::find(c.allowed, c.allowed + c.allowedCount, value) != c.allowed + c.allowedCount;
}

// ---- the list and its values ----

void KompTest::KOMP_EnableAll(bool on) {
    m_enabled = on;
    refresh();
}

void KompTest::KOMP_SetRadio(int radio, bool shown, const ByteString& caption) {
    // Tags that fail validTag are ignored. Hiding a radio also drops its caption and unchecks it,
    // so a hidden entry cannot stay selected.
    if (!validTag(radio)) return;
    KompRadio& r = m_radios[radio];
    r.shown = shown;
    r.caption = shown ? caption : ByteString();
    if (!shown) r.checked = false;
}

void KompTest::KOMP_SetParams(int entry, bool hasSetpoint, long double setpoint,
                              long double setpointMin, long double setpointMax,
                              const ByteString& unitText, bool hasRuntime, int32_t runtime,
                              int32_t runtimeMin, int32_t runtimeMax) {
    if (!validTag(entry)) return;
    // Params is indexed by radio tag, like m_radios.
    Params[entry] = {hasSetpoint, hasRuntime, setpoint,   setpointMin, setpointMax,
                     unitText,    runtime,    runtimeMin, runtimeMax};
}

void KompTest::KOMP_BuildComponentList() {
    // Radio n shows table row n-1, and radios beyond the table's count are hidden. Params are
    // reset first, and the pump-test row gets none, so its entry keeps the reset values.
    const KompClass& t = classOf(deviceClass());
    Params.fill(KompParamEntry{});
    for (int radio = 1; radio <= RadioCount; ++radio) {
        const Row* row = radio <= t.count ? &t.rows[radio - 1] : nullptr;
        KOMP_SetRadio(radio, row != nullptr,
                      row ? TOOL_Translate(CTX, kompCaption(row->komp)) : "");
        if (!row || row->pumpTest) continue;
        switch (row->setpoint) {
            case Setpoint::Editable:
                // The editable setpoint starts at 3000 U/min within 0..setpointMax. Every kind of
                // row takes runtimes of 0..255.
                KOMP_SetParams(radio, true, 3000, 0, t.setpointMax, TR(CTX, "U/min"), t.hasRuntime,
                               t.runtime, 0, 255);
                break;
            case Setpoint::Fixed100:
                // Not editable: kept only to be sent.
                KOMP_SetParams(radio, false, 100, 100, 100, "%", t.hasRuntime, t.runtime, 0, 255);
                break;
            default:
                // A setpoint of -1 means none, and KOMP_ShowSetpoint shows it as empty.
                KOMP_SetParams(radio, false, -1, 0, 0, "", t.hasRuntime, t.runtime, 0, 255);
                break;
        }
    }
    for (KompRadio& r : m_radios) r.checked = false;
    // The first radio is checked if it is shown; SelectedEntry is 1 either way.
    m_radios[1].checked = m_radios[1].shown;
    SelectedEntry = 1;
    if (t.sbus()) LastStartedComponent = 0;
    m_enabled = true;
    KOMP_ShowParams();
}

void KompTest::KOMP_ShowSetpoint(long double x) {
    if (view.setpointEdit)
        view.setpointEdit->setText(x > -1 ? TOOL_FormatFloat(x, 0) : ByteString());
}

void KompTest::KOMP_ShowRuntime(int32_t n) {
    if (view.runtimeEdit) view.runtimeEdit->setText(n >= 0 ? std::to_string(n) : ByteString());
}

void KompTest::KOMP_ShowParams() {
    // Enables each edit according to what the selected entry offers and refills it. The unit text
    // goes blank for a value the entry lacks, and that edit keeps its old text.
    const KompParamEntry& e = params(SelectedEntry);
    if (view.setpointEdit) TOOL_EnableEdit(*view.setpointEdit, e.HasSetpoint);
    if (view.runtimeEdit) TOOL_EnableEdit(*view.runtimeEdit, e.HasRuntime);
    m_setpointUnit = e.HasSetpoint ? e.UnitText : ByteString();
    if (e.HasSetpoint) KOMP_ShowSetpoint(e.Setpoint);
    m_runtimeUnit = e.HasRuntime ? ByteString("s") : ByteString();
    if (e.HasRuntime) KOMP_ShowRuntime(e.Runtime);
    refresh();
}

void KompTest::RadioButtonClick(int tag) {
    if (!validTag(tag) || !m_radios[tag].shown) return;
    for (KompRadio& r : m_radios) r.checked = false;
    m_radios[tag].checked = true;
    SelectedEntry = tag;
    KOMP_ShowParams();
}

void KompTest::Edit1Exit() {
    // An invalid SelectedEntry falls back to entry 0, which the list builder leaves at its reset
    // value.
    KompParamEntry& e = Params[validTag(SelectedEntry) ? SelectedEntry : 0];
    if (!e.HasSetpoint || !view.setpointEdit) return;
    // The new value is bounded by the entry's own minimum and maximum.
    e.Setpoint = TOOL_EditFloat(m_engine.userInteraction(), *view.setpointEdit, 0, e.Setpoint,
                                e.SetpointMin, e.SetpointMax);
    KOMP_ShowSetpoint(e.Setpoint);
}

void KompTest::Edit2Exit() {
    KompParamEntry& e = Params[validTag(SelectedEntry) ? SelectedEntry : 0];
    if (!e.HasRuntime || !view.runtimeEdit) return;
    e.Runtime = static_cast<int32_t>(TOOL_EditInt(m_engine.userInteraction(), *view.runtimeEdit,
                                                  e.Runtime, e.RuntimeMin, e.RuntimeMax));
    KOMP_ShowRuntime(e.Runtime);
}

// The plug counts as present when both OVRTEMP and the class's plugPoint read inside the class's
// window, converted into the display unit. Classes that need no test plug always pass.
bool KompTest::KOMP_TestPlugPresent() const {
    const DataPointTable& dp = m_engine.dataPoints;
    const uint8_t unit = m_engine.TemperatureUnit;
    auto window = [&](const char* a, const char* b, long double low, long double high) {
        const long double lo = TOOL_TempToDisplay(low, unit), hi = TOOL_TempToDisplay(high, unit);
        return inWindow(dp, a, lo, hi) && inWindow(dp, b, lo, hi);
    };
    const KompClass& c = classOf(deviceClass());
    return !c.needsTestPlug() || window("OVRTEMP", c.plugPoint, c.plugLow, c.plugHigh);
}

// Returns the 1-based radio tag of the pump-test row, or 0 when the class has none.
int KompTest::pumpTestRadio() const {
    const KompClass& t = classOf(deviceClass());
    for (int i = 0; i < t.count; ++i)
        if (t.rows[i].pumpTest) return i + 1;
    return 0;
}

// ---- commands ----

bool KompTest::KOMP_CheckLink() {
    // Tests the engine's current state, not the values held from the broadcasts.
    if (m_engine.AdapterReady && m_engine.DeviceClass != dcNone) return true;
    // The interruption message already says so, with what may still be on.
    if (m_linkLossTold) {
        m_linkLossTold = false;
        return false;
    }
    box(MsgKind::Error, TR(CTX, "     Die Kommunikation zum Heizgerät ist unterbrochen!     "),
        MB_OK);
    return false;
}

// Stopping sends the zero command with closing passed on and needs no checks. Starting goes
// through the test-plug check, the runtime questions and the gas warning before either the pump
// test or the component command.
void KompTest::KOMP_Switch(bool start, bool closing) {
    const TDeviceClass cls = deviceClass();
    const KompClass& c = classOf(cls);
    if (!start) {
        KOMP_SetCommand(0, 0, closing, 0, c.wideSetpoint);
        return;
    }
    const Row* row = rowOf(cls, SelectedEntry);
    if (!row) return;
    if (c.needsTestPlug() && !KOMP_TestPlugPresent()) {
        box(MsgKind::Warning, testPlugText(), MB_OK);
        return;
    }
    const KompParamEntry& e = params(SelectedEntry);
    const int32_t r = e.Runtime;
    if (c.hasRuntime && !row->pumpTest) {
        // Runtime 0 means permanent and 255 the standard period, and each must be confirmed; other
        // values go without a question. The pump-test row skips both.
        if (r == 0 && box(MsgKind::Warning,
                          TR(CTX, "     Soll die Komponente dauerhaft eingeschaltet werden?      "),
                          MB_YES | MB_NO) != MB_YES)
            return;
        if (r == 255 &&
            box(MsgKind::Warning,
                TR(CTX,
                   "     Soll die Komponente für den Standardzeitraum eingeschaltet werden?      "),
                MB_YES | MB_NO) != MB_YES)
            return;
    }
    if (row->gasSupply &&
        box(MsgKind::Warning,
            TR(CTX,
               "     Stellen sie sicher, dass die Gaszufuhr unterbrochen ist!      \r\n\r\n"
               "     Soll die Komponente eingeschaltet werden?     "),
            MB_YES | MB_NO) != MB_YES)
        return;
    // The pump row runs its own dialog chain, after any gas question.
    if (row->pumpTest) {
        KOMP_PumpPressureTest(cls);
        return;
    }
    // Clamped to 0..255, and 0 for classes without a runtime; e.g. 300 would go out as 255.
    const uint8_t runtime = static_cast<uint8_t>(!c.hasRuntime ? 0 : r < 0 ? 0 : r > 255 ? 255 : r);
    int16_t setpoint = c.noSetpoint;
    bool wide = c.wideSetpoint;
    switch (row->setpoint) {
        case Setpoint::Fixed100:
        case Setpoint::Editable:
            // setpointDoubled classes send twice the value, e.g. 3000 as 6000; Fixed100 sends its
            // 100 the same way. OneByte3 always sends 3 as a narrow value, and None keeps the
            // class's noSetpoint.
            setpoint = c.setpointDoubled ? TOOL_Round<int16_t>(e.Setpoint * 2)
                                         : TOOL_Round<int16_t>(e.Setpoint);
            break;
        case Setpoint::OneByte3:
            setpoint = 3;
            wide = false;
            break;
        case Setpoint::None:
            break;
    }
    KOMP_SetCommand(row->code, runtime, closing, setpoint, wide);
}

void KompTest::Button3Click() {
    // The start depends on the last operating state passed to SetOperatingState.
    if (TestAllowed)
        KOMP_Switch(true, false);
    else
        box(MsgKind::Warning, notPossibleText(deviceClass()), MB_OK);
}

// ---- the window's life ----

void KompTest::FormShow() {
    // SBusCounted classes get a wide zero command when the window opens.
    if (classOf(deviceClass()).way == KompClass::SBusCounted) KOMP_SetCommand(0, 0, false, 0, true);
}

void KompTest::FormClose() {
    // Closing sends the stop with the closing flag set. K-Line classes also ask the KX3024 module,
    // if the session has one, to end its session.
    KOMP_Switch(false, true);
    if (classOf(deviceClass()).way == KompClass::KLine)
        if (KX3024Module* m = m_session.moduleAs<KX3024Module>(dcKX3024))
            m->KX3024_RequestStopSession();
}

int KompTest::Execute() {
    // Without a modal view the result is 2, the value after which ExecuteWithTestPlug shows the
    // teardown box.
    return view.showModal ? view.showModal() : 2;
}

int KompTest::ExecuteWithTestPlug() {
    // Without the plug the preparation box is shown, and anything but OK returns 0. After OK the
    // loop below still waits for the plug.
    if (!KOMP_TestPlugPresent() &&
        box(MsgKind::Information,
            TR(CTX,
               "     Vorbereitung des Komponententests\r\n\r\n"
               "     - das Heizgerät vom Netz trennen\r\n"
               "     - Temperatursensor abstecken und Prüfstecker anschließen\r\n"
               "     - anschließend das Heizgerät wieder an das Bordnetz anschließen       \r\n"
               "     - Diagnose neu starten\r\n"
               "     - Komponententest starten"),
            MB_OK, HelpContext) != MB_OK)
        return 0;
    if (TestAllowed) {
        // Repeats the plug warning until the plug is found, or until Cancel or a lost link returns
        // 0. Only a result of 2 from the window shows the teardown instructions.
        for (;;) {
            if (KOMP_TestPlugPresent()) {
                const int result = Execute();
                if (result == 2)
                    box(MsgKind::Information,
                        TR(CTX,
                           "     Beenden des Komponententests\r\n\r\n"
                           "     - das Heizgerät vom Netz trennen\r\n"
                           "     - Prüfstecker abstecken\r\n"
                           "     - Temperatursensor anstecken\r\n"
                           "     - anschließend das Heizgerät wieder an das Bordnetz "
                           "anschließen       \r\n"
                           "     - Diagnose neu starten"),
                        MB_OK, HelpContext);
                return result;
            }
            if (box(MsgKind::Warning, testPlugText(), MB_OK | MB_CANCEL) != MB_OK) return 0;
            if (!KOMP_CheckLink()) return 0;
        }
    }
    // Reached when the test is not allowed. The reason box is shown only while the engine still
    // has a link.
    if (m_engine.AdapterReady && m_engine.DeviceClass != dcNone)
        box(MsgKind::Warning, notPossibleText(deviceClass()), MB_OK);
    return 0;
}
