// How the main window tells every window about the adapter and the session, which actions it
// offers for the connected device class, and the heater commands behind the control actions.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "betriebform.h"
#include "devicelist.h"
#include "devselform.h"
#include "diagsession.h"
#include "eoladrform.h"
#include "eolrwform.h"
#include "errorform.h"
#include "flashform.h"
#include "helpforms.h"
#include "kaliallform.h"
#include "komptestform.h"
#include "konfigform.h"
#include "kx3024module.h"
#include "kx3090module.h"
#include "kx3117module.h"
#include "kx3141module.h"
#include "kx3166module.h"
#include "mainform.h"
#include "overviewform.h"
#include "protokoll.h"
#include "protstartform.h"
#include "qtports.h"
#include "teleform.h"
#include "trendform.h"

namespace {

// The grids below give one letter per device class, the classes in this order from left to
// right; every cell string has exactly one letter for each.
constexpr TDeviceClass kGridColumns[] = {dcNone,   dcKX3090, dcKX3024, dcKX3117,
                                         dcKX3141, dcKX3166, dcLoader};
static_assert(DEVICE_RowPerClass(kGridColumns));

// The letter of a class in a grid's cell string.
char cellOf(const char* cells, TDeviceClass cls) {
    // The index comes from the class's place in kGridColumns as DEVICE_RowIndex reports it. For
    // example, dcKX3117 is the fourth column, so the STEU_AUS row "vEvEEE-" yields its fourth
    // letter, 'E'.
    return cells[DEVICE_RowIndex(kGridColumns, cls)];
}

// Visibility and enabling of the control actions by device class:
//   'v' visible, disabled   'E' visible, enabled   '-' hidden, disabled
//   'h' hidden, enabled     'H' hidden, enabling untouched   '=' untouched
struct ControlRow {
    // Object name of an action, a menu or a menu entry, looked up in that order by setShown;
    // enableAction looks only for an action or a menu.
    const char* name;
    // One letter per column of kGridColumns; what a letter means depends on the table the row sits
    // in.
    const char* cells;
};

// Counts the letters by hand because the check must run at compile time; the static_asserts below
// fail the build on any row whose length differs from kDeviceClassCount.
template <size_t N>
constexpr bool oneLetterPerClass(const ControlRow (&rows)[N]) {
    for (const ControlRow& r : rows) {
        size_t n = 0;
        while (r.cells[n] != 0) ++n;
        // A short or long row is rejected here, so cellOf never reads a letter past the end of a
        // row that passed.
        if (n != kDeviceClassCount) return false;
    }
    return true;
}

// clang-format off
constexpr ControlRow kControlRows[] = {
    {"STEU_AUS",         "vEvEEE-"},
    {"STEU_Heiz",        "----E=="},
    {"STEU_Stand",       "v--E-E-"},
    {"STEU_Zuheiz",      "v--E---"},
    {"STEU_UP",          "vEvE---"},
    {"STEU_Spar_1",      "HHHE---"},
    {"STEU_Spar_2",      "HHHE---"},
    {"STEU_ERRDEL",      "vEEEEE-"},
    {"STEU_UP_EIN",      "----EE-"},
    {"STEU_UP_AUS",      "----EE-"},
    {"STEU_CNTDEL",      "-----E-"},
    {"STEU_L_HS",        "-----E-"},
    {"STEU_L_UP",        "-----E-"},
    {"STEU_L_KL61",      "-----E-"},
    {"STEU_L_SPAR",      "-----E-"},
    {"STEU_L_HS_EIN",    "-----E-"},
    {"STEU_L_HS_AUS",    "-----E-"},
    {"STEU_L_HS_LINE",   "-----E-"},
    {"STEU_L_UPFA_EIN",  "-----E-"},
    {"STEU_L_UPFA_AUS",  "-----E-"},
    {"STEU_L_UPFA_LINE", "-----E-"},
    {"STEU_L_KL61_EIN",  "-----E-"},
    {"STEU_L_KL61_AUS",  "-----E-"},
    {"STEU_L_KL61_LINE", "-----E-"},
    {"STEU_L_SPAR_EIN",  "-----E-"},
    {"STEU_L_SPAR_AUS",  "-----E-"},
    {"STEU_L_SPAR_LINE", "-----E-"},
};

// Menu lines shown ('1') or hidden ('0') by class, set after the actions: with class 5 the
// tool bar keeps the off and parking-heating buttons while the menu offers the line submenus.
constexpr ControlRow kMenuRows[] = {
    {"N30",            "0001010"},
    {"Aus1",           "1111100"},
    {"Standheizen1",   "1001000"},
    {"UmwlzpumpeAus1", "0000100"},
    {"UmwlzpumpeEin1", "0000100"},
};

// The calibration actions by class.
constexpr ControlRow kCalibRows[] = {
    {"KAL_CO2",   "---E-E-"},
    {"KAL_Spann", "vE-----"},
};

// Transfers between file, device, editor and buffer, enabled or disabled together by
// UI_UpdateDataSetActions.
const char* const kDataSetTransfers[] = {"DSATZ_FILEtoSG", "DSATZ_FILEtoEDIT", "DSATZ_FILEtoZWIS",
                                         "DSATZ_SGtoFILE", "DSATZ_SGtoEDIT", "DSATZ_SGtoZWIS"};
// Actions that work on the buffer's contents; UI_UpdateBufferActions enables them only while the
// EOL read/write window reports data in it.
const char* const kBufferActions[] = {"DSATZ_ZWIStoFILE", "DSATZ_ZWIStoEDIT", "DSATZ_ZWIStoSG",
                                      "DSATZ_ZWISDel"};

// clang-format on

static_assert(oneLetterPerClass(kControlRows));
// The menu table is checked too, although its letters are '0' and '1' rather than control letters.
static_assert(oneLetterPerClass(kMenuRows));
static_assert(oneLetterPerClass(kCalibRows));

}  // namespace

// ---- enabling helpers ----

void TMAIN_Form::enableAction(const QString& name, bool enabled) {
    // An action takes precedence over a menu of the same name; a menu is enabled through its
    // menuAction. A name matching neither is silently ignored.
    if (QAction* a = action(name))
        a->setEnabled(enabled);
    else if (QMenu* m = menu(name))
        m->menuAction()->setEnabled(enabled);
}

// Unlike enableAction, this also reaches plain menu entries, so a name known only as a menu entry
// can be shown or hidden but not enabled.
void TMAIN_Form::setShown(const QString& name, bool visible) {
    if (QAction* a = action(name)) {
        a->setVisible(visible);
    } else if (QMenu* m = menu(name)) {
        m->menuAction()->setVisible(visible);
    } else if (QAction* e = menuEntry(name)) {
        e->setVisible(visible);
    }
}

// Visibility is set before enabling in each case. Any letter other than those listed falls through
// to the default and changes nothing. Example: 'H' for STEU_Spar_1 with class dcKX3090 hides the
// action but keeps its enabled state.
void TMAIN_Form::applyControlCell(const QString& name, char cell) {
    switch (cell) {
        case 'v':
            setShown(name, true), enableAction(name, false);
            break;
        case 'E':
            setShown(name, true), enableAction(name, true);
            break;
        case '-':
            setShown(name, false), enableAction(name, false);
            break;
        case 'h':
            setShown(name, false), enableAction(name, true);
            break;
        case 'H':
            setShown(name, false);
            break;
        default:
            break;  // '=': left as it is
    }
}

// ---- broadcast ----

void TMAIN_Form::createListeners() {
    // In the order the link state goes out; the number is each window's turn when the device
    // class goes out (0: it takes none).
    // clang-format off
    m_listeners = {
        {"TDEV_SEL_Form",       m_devSel,     0},
        {"TKOMP_TEST_Form",     m_kompTest,   1},
        {"TPROT_START_Form",    m_protStart,  2},
        {"TANSI_OVERVIEW_Form", m_overview,   3},
        {"TANSI_KONFIG_Form",   m_konfig,     4},
        {"TANSI_BETRIEB_Form",  m_betrieb,    5},
        {"TANSI_TREND_Form",    m_trend,      6},
        {"TANSI_ERROR_Form",    m_error,      7},
        {"TANSI_PROT_Form",     m_prot,       0},
        {"TKALI_ALL_Form",      m_kali,       8},
        {"TEXTRA_Tele_Form",    m_tele,      11},
        {"TEXTRA_FLASH_Form",   m_flash,     12},
        {"TDS_EOL_RW_Form",     m_eolRw,      9},
        {"TDS_EOL_ADR_Form",    m_eolAdr,    10},
    };
    // clang-format on
    m_classRound.clear();
    // m_classRound is cleared above so a repeated call does not duplicate entries. It holds
    // addresses of elements of m_listeners, so it stays valid only while m_listeners is not
    // changed; both are rebuilt together here.
    for (const Listener& l : m_listeners) {
        // Checked only in debug builds; both broadcasts dereference each window without a test.
        Q_ASSERT(l.window);
        // Turn 0 excludes the device-selection and protocol windows from the class round; they
        // receive only the link state.
        if (l.classTurn > 0) m_classRound.push_back(&l);
    }
    // The class goes out by turn rather than list order: the EOL windows (turns 9 and 10) precede
    // the telegram and flash windows (11 and 12), though they come after them in the list. The
    // turns are unique, so sort stability does not matter.
    std::sort(m_classRound.begin(), m_classRound.end(),
              [](const Listener* a, const Listener* b) { return a->classTurn < b->classTurn; });
}

// Without an onBroadcast callback nothing is sent; the window has already been called directly at
// each call site.
void TMAIN_Form::broadcast(const char* window, const char* hook) {
    if (onBroadcast) onBroadcast(QString::fromLatin1(window), QString::fromLatin1(hook));
}

// The actions are updated before any window hears the link state. When the adapter is ready, the
// session routine does the group updates and the class round; when it is not, the groups are
// updated here and no device class is sent.
void TMAIN_Form::UI_UpdateLinkState() {
    const bool ready = m_engine->AdapterReady;
    if (ready) {
        // The session routine also repaints the status bar, so that runs twice on this path.
        UI_UpdateSessionState();
    } else {
        // Without an adapter, device selection, start, stop and component test are all disabled,
        // whatever the session flag says.
        for (const char* n : {"DIAG_DEV_Sel", "DIAG_Start", "DIAG_Stop", "DIAG_KOMP_Test"})
            enableAction(QString::fromLatin1(n), false);
        UI_UpdateSummaryActions();
        UI_UpdateLogActions();
        UI_UpdateControlActions();
        UI_UpdateCalibActions();
        UI_UpdateDataSetActions();
        UI_UpdateExtrasActions();
        UI_UpdateMenuBar();
    }
    // Every listener gets the link state, including those with turn 0, in the order of
    // m_listeners.
    for (const Listener& l : m_listeners) {
        l.window->SetLinkState(ready);
        broadcast(l.className, "SetLinkState");
    }
    m_info->SetHardwareVersion(m_engine->AdapterHwVersion);
    repaintStatusBar();
}

// When the adapter is not ready, only the status bar is repainted; the actions keep what the
// link-state routine set.
void TMAIN_Form::UI_UpdateSessionState() {
    if (m_engine->AdapterReady) {
        // Device selection and start are offered only without a session; stop and component test
        // are offered only with one.
        const bool up = m_engine->SessionUp;
        enableAction(QStringLiteral("DIAG_DEV_Sel"), !up);
        enableAction(QStringLiteral("DIAG_Start"), !up);
        enableAction(QStringLiteral("DIAG_Stop"), up);
        enableAction(QStringLiteral("DIAG_KOMP_Test"), up);
        // The menu bar update comes last because it reads the visibility that the other group
        // routines set.
        UI_UpdateSummaryActions();
        UI_UpdateLogActions();
        UI_UpdateControlActions();
        UI_UpdateCalibActions();
        UI_UpdateDataSetActions();
        UI_UpdateExtrasActions();
        UI_UpdateMenuBar();
        // The class goes out only after all actions reflect it, in the sorted turn order built by
        // createListeners.
        const TDeviceClass cls = m_engine->DeviceClass;
        for (const Listener* l : m_classRound) {
            l->window->SetDeviceClass(cls);
            broadcast(l->className, "SetDeviceClass");
        }
    }
    repaintStatusBar();
}

// ---- group routines ----

void TMAIN_Form::UI_UpdateSummaryActions() {
    // Save and print need the adapter and a known class; open stays enabled in every state.
    const bool on = m_engine->AdapterReady && m_engine->DeviceClass != dcNone;
    enableAction(QStringLiteral("DIAG_ZUSAM_Save"), on);
    enableAction(QStringLiteral("DIAG_ZUSAM_Print"), on);
    enableAction(QStringLiteral("DIAG_ZUSAM_Open"), true);
}

// Start and stop are mutually exclusive through MeasurementLogActive; both are disabled with no
// adapter or no class.
void TMAIN_Form::UI_UpdateLogActions() {
    const bool on = m_engine->AdapterReady && m_engine->DeviceClass != dcNone;
    enableAction(QStringLiteral("DIAG_PROT_Start"), on && !MeasurementLogActive);
    enableAction(QStringLiteral("DIAG_PROT_Stop"), on && MeasurementLogActive);
}

// The control rows are applied first, then the tool tip and text overrides, then the menu rows,
// which override the visibility of the menu lines.
void TMAIN_Form::UI_UpdateControlActions() {
    const TDeviceClass cls = m_engine->DeviceClass;
    for (const ControlRow& r : kControlRows)
        applyControlCell(QString::fromLatin1(r.name), cellOf(r.cells, cls));
    // Both lookups are dereferenced unchecked, so these actions must exist. With dcKX3166 the
    // button borrows the tip of the heating-line on action; every other class gets the plain text.
    QAction* stand = action(QStringLiteral("STEU_Stand"));
    stand->setToolTip(cls == dcKX3166 ? action(QStringLiteral("STEU_L_HS_EIN"))->toolTip()
                                      : tr("Standheizen"));
    // The text changes only for dcKX3117, dcKX3166 and dcLoader; for other classes it stays as
    // last set.
    QAction* spar1 = action(QStringLiteral("STEU_Spar_1"));
    if (cls == dcKX3117) {
        spar1->setText(tr("Sparbetrieb &1"));
        spar1->setToolTip(tr("Sparbetrieb 1"));
    } else if (cls == dcKX3166 || cls == dcLoader) {
        spar1->setText(tr("&Sparbetrieb Ein/Aus"));
        spar1->setToolTip(tr("Sparbetrieb Ein- bzw. Ausschalten"));
    }
    // Example with dcKX3141 (column 4): N30 '0' is hidden, Aus1 '1' is shown, Standheizen1 '0' is
    // hidden, and both pump lines '1' are shown.
    for (const ControlRow& r : kMenuRows)
        setShown(QString::fromLatin1(r.name), cellOf(r.cells, cls) == '1');
}

// CO2 adjustment is shown and enabled for dcKX3117 and dcKX3166. Voltage calibration is visible
// but disabled with no class, enabled with dcKX3090, and hidden otherwise.
void TMAIN_Form::UI_UpdateCalibActions() {
    const TDeviceClass cls = m_engine->DeviceClass;
    for (const ControlRow& r : kCalibRows)
        applyControlCell(QString::fromLatin1(r.name), cellOf(r.cells, cls));
}

// With dcLoader the whole data-set group is hidden, both the Datensatz1 entry and every action
// whose Category property is "Datensatz".
void TMAIN_Form::UI_UpdateDataSetActions() {
    const TDeviceClass cls = m_engine->DeviceClass;
    const bool shown = cls != dcLoader;
    setShown(QStringLiteral("Datensatz1"), shown);
    // The container is iterated read-only; only the object name is passed on, and visibility is
    // set through setShown.
    for (const QAction* a : std::as_const(m_actions))
        if (a->property("Category").toString() == QLatin1String("Datensatz"))
            setShown(a->objectName(), shown);
    // When the group is hidden, its enabling is left as it was.
    if (!shown) return;
    // Transfers need no running measurement log, a ready adapter and a known class.
    const bool transfers = !MeasurementLogActive && m_engine->AdapterReady && cls != dcNone;
    for (const char* n : kDataSetTransfers) enableAction(QString::fromLatin1(n), transfers);
    // EOL editing stays enabled whenever the group is shown.
    enableAction(QStringLiteral("DSATZ_EOL_EDIT"), true);
    // Buffer actions are refreshed only on this path, after the group's visibility is known.
    UI_UpdateBufferActions();
}

// A null m_eolRw short-circuits before BufferHasData is called, leaving the buffer actions
// disabled.
void TMAIN_Form::UI_UpdateBufferActions() {
    const bool on = !MeasurementLogActive && m_engine->AdapterReady &&
                    m_engine->DeviceClass != dcNone && m_eolRw && m_eolRw->BufferHasData();
    for (const char* n : kBufferActions) enableAction(QString::fromLatin1(n), on);
}

// A top-level menu is enabled when at least one of its lines is visible and not a separator.
// Enabling is not examined, so a menu whose visible lines are all disabled stays enabled.
void TMAIN_Form::UI_UpdateMenuBar() {
    for (QAction* bar : menuBar()->actions()) {
        const QMenu* m = bar->menu();
        // Menu bar entries without a menu are skipped and keep their state.
        if (!m) continue;
        const QList<QAction*> lines = m->actions();
        bar->setEnabled(std::any_of(lines.begin(), lines.end(), [](const QAction* a) {
            return a->isVisible() && !a->isSeparator();
        }));
    }
}

// The telegram and flash entries and their separators N10 and N6 are shown for every class, and
// telegrams are always enabled.
void TMAIN_Form::UI_UpdateExtrasActions() {
    setShown(QStringLiteral("EXTR_TELG"), true);
    enableAction(QStringLiteral("EXTR_TELG"), true);
    setShown(QStringLiteral("N10"), true);
    setShown(QStringLiteral("EXTR_FLASH"), true);
    setShown(QStringLiteral("N6"), true);
    switch (m_engine->DeviceClass) {
        // With no class, EXTR_UNIT is enabled and flashing is not.
        case dcNone:
            enableAction(QStringLiteral("EXTR_UNIT"), true);
            enableAction(QStringLiteral("EXTR_FLASH"), false);
            break;
        // These classes allow flashing but not EXTR_UNIT.
        case dcKX3117:
        case dcKX3166:
        case dcLoader:
            enableAction(QStringLiteral("EXTR_UNIT"), false);
            enableAction(QStringLiteral("EXTR_FLASH"), true);
            break;
        // Here EXTR_FLASH keeps whatever enabling it had before.
        case dcKX3090:
        case dcKX3024:
        case dcKX3141:
            enableAction(QStringLiteral("EXTR_UNIT"), false);
            break;
    }
}

// ---- line check marks ----

void TMAIN_Form::checkLine(const char* on, const char* off, const char* line, uint8_t state) {
    // Only 0, 1 and 255 are accepted; any other byte leaves all three marks untouched.
    if (state != 0 && state != 1 && state != 255) return;
    // Exactly one mark is set. Example: state 255 clears on and off and checks the line action.
    // The lookups are unchecked, so all three actions must exist.
    action(QString::fromLatin1(off))->setChecked(state == 0);
    action(QString::fromLatin1(on))->setChecked(state == 1);
    action(QString::fromLatin1(line))->setChecked(state == 255);
}

// Each wrapper binds one line's three action names; the state byte is passed on unchanged.
void TMAIN_Form::UI_CheckLineHS(uint8_t s) {
    checkLine("STEU_L_HS_EIN", "STEU_L_HS_AUS", "STEU_L_HS_LINE", s);
}
void TMAIN_Form::UI_CheckLineUPFA(uint8_t s) {
    checkLine("STEU_L_UPFA_EIN", "STEU_L_UPFA_AUS", "STEU_L_UPFA_LINE", s);
}
void TMAIN_Form::UI_CheckLineKL61(uint8_t s) {
    checkLine("STEU_L_KL61_EIN", "STEU_L_KL61_AUS", "STEU_L_KL61_LINE", s);
}
void TMAIN_Form::UI_CheckLineSPAR(uint8_t s) {
    checkLine("STEU_L_SPAR_EIN", "STEU_L_SPAR_AUS", "STEU_L_SPAR_LINE", s);
}

// ---- control commands ----

namespace {

// Uses the "TMAIN_Form" context, the same as tr() in the class. The padding spaces and line breaks
// are part of the source text and must match the translation keys exactly. Shown before heating
// commands and the CO2 adjustment.
QString pumpConfirmation() {
    return QCoreApplication::translate(
        "TMAIN_Form",
        "     Stellen Sie sicher das die Umwälzpumpe angesteuert       \r\n"
        "     wird und ausreichend Kühlmittel vorhanden ist, so das     \r\n"
        "     die erforderliche Durchflussmenge erreicht wird.");
}

// The counter delete question's help topic: the action's own.
constexpr int kCounterDeleteHelp = 314;

// Asked only for STEU_CNTDEL, and only after a command for it was found.
QString counterDeleteConfirmation() {
    return QCoreApplication::translate(
        "TMAIN_Form",
        "     Sollen die Zeiten und Zähler wirklich gelöscht werden?     \r\n"
        "\r\n"
        "     Achtung: Die Betriebsspannung muss anschließend getrennt werden!     ");
}

// The command of a control action in a module's table (none for an action the class does not
// have, or when the class has no module).
template <typename Module, size_t N>
std::function<void()> tableCommand(DiagSession& session, TDeviceClass cls,
                                   const std::pair<const char*, void (Module::*)()> (&table)[N],
                                   const QString& name) {
    // With no module for the class, an empty function is returned and runControl ends without
    // asking anything.
    Module* m = session.moduleAs<Module>(cls);
    if (!m) return {};
    // The first entry whose name matches wins. The returned function captures the module pointer
    // and member pointer, and runControl calls it at once.
    for (const auto& c : table)
        if (name == QLatin1String(c.first)) return [m, setter = c.second] { (m->*setter)(); };
    return {};
}

// A function-local static table, built on first use. STEU_Heiz is reachable only here; the other
// tables have no entry for it.
std::function<void()> kx3141Command(DiagSession& session, const QString& name) {
    using Setter = void (KX3141Module::*)();
    static const std::pair<const char*, Setter> kCommands[] = {
        {"STEU_AUS", &KX3141Module::KX3141_RequestHeatOff},
        {"STEU_Heiz", &KX3141Module::KX3141_RequestHeatOn},
        {"STEU_UP_EIN", &KX3141Module::KX3141_RequestPumpOn},
        {"STEU_UP_AUS", &KX3141Module::KX3141_RequestPumpOff},
        {"STEU_ERRDEL", &KX3141Module::KX3141_RequestErrorDelete},
    };
    // Any action name not in the table yields an empty function.
    return tableCommand(session, dcKX3141, kCommands, name);
}

// STEU_UP_EIN and STEU_L_UPFA_EIN call the same member, as do the two pump-off names. The
// heating-line on and off actions have no entry, so they yield no command.
std::function<void()> kx3166Command(DiagSession& session, const QString& name) {
    using Setter = void (KX3166Module::*)();
    static const std::pair<const char*, Setter> kCommands[] = {
        {"STEU_AUS", &KX3166Module::KX3166_RequestHSOff},
        {"STEU_Stand", &KX3166Module::KX3166_RequestHSOn},
        {"STEU_UP_EIN", &KX3166Module::KX3166_RequestUPFAOn},
        {"STEU_UP_AUS", &KX3166Module::KX3166_RequestUPFAOff},
        {"STEU_ERRDEL", &KX3166Module::KX3166_RequestErrorDelete},
        {"STEU_CNTDEL", &KX3166Module::KX3166_RequestCounterDelete},
        {"STEU_L_HS_LINE", &KX3166Module::KX3166_RequestHSLine},
        {"STEU_L_UPFA_EIN", &KX3166Module::KX3166_RequestUPFAOn},
        {"STEU_L_UPFA_AUS", &KX3166Module::KX3166_RequestUPFAOff},
        {"STEU_L_UPFA_LINE", &KX3166Module::KX3166_RequestUPFALine},
        {"STEU_L_KL61_EIN", &KX3166Module::KX3166_RequestKL61On},
        {"STEU_L_KL61_AUS", &KX3166Module::KX3166_RequestKL61Off},
        {"STEU_L_KL61_LINE", &KX3166Module::KX3166_RequestKL61Line},
        {"STEU_L_SPAR_EIN", &KX3166Module::KX3166_RequestSPAROn},
        {"STEU_L_SPAR_AUS", &KX3166Module::KX3166_RequestSPAROff},
        {"STEU_L_SPAR_LINE", &KX3166Module::KX3166_RequestSPARLine},
    };
    // Same lookup as the KX3141 table, against this class's module.
    return tableCommand(session, dcKX3166, kCommands, name);
}

}  // namespace

// Builds the yes/no text by appending class-specific paragraphs to the question, separated by
// blank lines.
QString TMAIN_Form::errorDeleteConfirmation(TDeviceClass cls) {
    const QString ask = QCoreApplication::translate(
        "TMAIN_Form", "     Sollen die Fehler wirklich gelöscht werden?     ");
    const QString released = QCoreApplication::translate(
        "TMAIN_Form", "     Gleichzeitig wird eine eventuell vorliegende Verriegelung aufgehoben.");
    switch (cls) {
        case dcKX3090:
            // The question plus the note that any interlock is lifted as well.
            return ask + "\r\n\r\n" + released;
        case dcKX3117:
            // Adds instructions to reset the hardware interlock first by disconnecting power and
            // restarting the diagnosis.
            return ask + "\r\n\r\n" + released + "\r\n\r\n" +
                   QCoreApplication::translate(
                       "TMAIN_Form",
                       "     Fehler an der Temperatursensorik führen hard- und softwareseitig zu "
                       "einer     \r\n"
                       "     Verriegelung. Bevor diese Heizgeräteverriegelung aufgehoben werden "
                       "kann, muss     \r\n"
                       "     die hardwareseitige Verriegelung zurückgesetzt werden. Dazu bitte das "
                       "Heizgerät\r\n"
                       "     für 10s vom Bordnetz trennen. Anschließend die Diagnose neu starten "
                       "und die\r\n"
                       "     softwareseitige Heizgeräteverriegelung mit der Taste F5 löschen.");
        // No "released" paragraph here; this class needs its interlock lifted separately.
        case dcKX3024:
            return ask + "\r\n\r\n" +
                   QCoreApplication::translate("TMAIN_Form",
                                               "     Eine eventuell vorliegende Verriegelung muss "
                                               "separat aufgehoben werden.");
        // Both classes share the overheating-protection paragraph.
        case dcKX3141:
        case dcKX3166:
            return ask + "\r\n\r\n" + released + "\r\n\r\n" +
                   QCoreApplication::translate(
                       "TMAIN_Form",
                       "     Hat ein Fehler am Überhitzungsschutz zur Verriegelung geführt, ist\r\n"
                       "     zusätzlich die Betriebsspannung zu trennen.");
        // These classes have no error-delete command in runControl, so this text is never shown
        // for them.
        case dcNone:
        case dcLoader:
            return {};
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// The commands of the class's device module by control action. Only the modules the program
// has can be reached; for any other class an action does nothing, without a confirmation.
void TMAIN_Form::runControl(const QString& name) {
    // The command is found first, then confirmed, then run. An action the class does not support
    // therefore never shows a dialog.
    const TDeviceClass cls = m_engine->DeviceClass;
    std::function<void()> command;
    if (cls == dcKX3090) {
        // Only the names tested here produce a command; any other name leaves command empty.
        if (auto* m = m_session->moduleAs<KX3090Module>(dcKX3090)) {
            if (name == QLatin1String("STEU_AUS")) command = [m] { m->KX3090_RequestOff(); };
            if (name == QLatin1String("STEU_UP")) command = [m] { m->KX3090_RequestPump(); };
            if (name == QLatin1String("STEU_ERRDEL"))
                command = [m] { m->KX3090_RequestErrorDelete(); };
        }
    }
    if (cls == dcKX3024) {
        if (auto* m = m_session->moduleAs<KX3024Module>(dcKX3024)) {
            if (name == QLatin1String("STEU_ERRDEL"))
                command = [m] { m->KX3024_RequestErrorDelete(); };
        }
    }
    // kx3117Control may change an economy mode's check mark while building the command, before any
    // dialog is shown.
    if (cls == dcKX3117) {
        if (auto* m = m_session->moduleAs<KX3117Module>(dcKX3117))
            command = kx3117Control(*m, name);
    }
    if (cls == dcKX3141) command = kx3141Command(*m_session, name);
    if (cls == dcKX3166) command = kx3166Command(*m_session, name);
    // Covers dcNone, dcLoader, a missing module and an unknown name.
    if (!command) return;
    // Heating commands proceed only if the pump warning returns MB_OK.
    if (name == QLatin1String("STEU_Heiz") || name == QLatin1String("STEU_Stand") ||
        name == QLatin1String("STEU_Zuheiz")) {
        if (m_ui->messageBox(MsgKind::Warning, fromQ(pumpConfirmation()), MB_OK) != MB_OK) return;
    } else if (name == QLatin1String("STEU_ERRDEL")) {
        if (m_ui->messageBox(MsgKind::Question, fromQ(errorDeleteConfirmation(cls)),
                             MB_YES | MB_NO) != MB_YES)
            return;
    } else if (name == QLatin1String("STEU_CNTDEL")) {
        if (m_ui->messageBox(MsgKind::Question, fromQ(counterDeleteConfirmation()), MB_YES | MB_NO,
                             kCounterDeleteHelp) != MB_YES)
            return;
    }
    // Economy mode and other unlisted commands run without any dialog.
    command();
}

// The class-3 commands. The economy modes read their action's check mark as it was before the
// click (the module sets the marks), so a click on a checked mode returns to normal mode.
std::function<void()> TMAIN_Form::kx3117Control(KX3117Module& m, const QString& name) {
    // The match is exact and case-sensitive against the action's object name.
    auto is = [&name](const char* n) { return name == QLatin1String(n); };
    // Each lambda captures the module by reference; runControl calls it before returning, while
    // the module is still in place.
    if (is("STEU_AUS")) return [&m] { m.KX3117_RequestOff(); };
    if (is("STEU_Stand")) return [&m] { m.KX3117_RequestParkingHeat(); };
    if (is("STEU_Zuheiz")) return [&m] { m.KX3117_RequestSupplementaryHeat(); };
    if (is("STEU_UP")) return [&m] { m.KX3117_RequestPump(); };
    if (is("STEU_ERRDEL")) return [&m] { m.KX3117_RequestErrorDelete(); };
    // No confirmation branch in runControl covers these two names, so the mode is sent directly.
    if (is("STEU_Spar_1") || is("STEU_Spar_2")) {
        // Looked up unchecked; the action must exist.
        QAction* a = action(name);
        // A checkable action has already toggled its mark when it runs: undo that.
        const bool wasChecked = !a->isChecked();
        a->setChecked(wasChecked);
        // Example: with economy 1 off, a click checks it, wasChecked is false, the mark is cleared
        // again, and mode 2 is sent (3 for STEU_Spar_2). If it was on, the mark is restored and
        // mode 1 is sent.
        const int32_t mode = wasChecked ? 1 : is("STEU_Spar_1") ? 2 : 3;
        return [&m, mode] { m.KX3117_SetEconomyMode(mode); };
    }
    return {};
}

// Each handler passes its own object name, which the command tables and confirmation checks in
// runControl match against.
void TMAIN_Form::STEU_AUSExecute() {
    runControl(QStringLiteral("STEU_AUS"));
}
void TMAIN_Form::STEU_HeizExecute() {
    runControl(QStringLiteral("STEU_Heiz"));
}
void TMAIN_Form::STEU_StandExecute() {
    runControl(QStringLiteral("STEU_Stand"));
}
void TMAIN_Form::STEU_ZuheizExecute() {
    runControl(QStringLiteral("STEU_Zuheiz"));
}
void TMAIN_Form::STEU_Spar_1Execute() {
    runControl(QStringLiteral("STEU_Spar_1"));
}
void TMAIN_Form::STEU_Spar_2Execute() {
    runControl(QStringLiteral("STEU_Spar_2"));
}
void TMAIN_Form::STEU_UPExecute() {
    runControl(QStringLiteral("STEU_UP"));
}
void TMAIN_Form::STEU_UP_EINExecute() {
    runControl(QStringLiteral("STEU_UP_EIN"));
}
void TMAIN_Form::STEU_UP_AUSExecute() {
    runControl(QStringLiteral("STEU_UP_AUS"));
}
void TMAIN_Form::STEU_ERRDELExecute() {
    runControl(QStringLiteral("STEU_ERRDEL"));
}
void TMAIN_Form::STEU_CNTDELExecute() {
    runControl(QStringLiteral("STEU_CNTDEL"));
}
void TMAIN_Form::STEU_L_HS_LINEExecute() {
    runControl(QStringLiteral("STEU_L_HS_LINE"));
}
void TMAIN_Form::STEU_L_UPFA_EINExecute() {
    runControl(QStringLiteral("STEU_L_UPFA_EIN"));
}
void TMAIN_Form::STEU_L_UPFA_AUSExecute() {
    runControl(QStringLiteral("STEU_L_UPFA_AUS"));
}
void TMAIN_Form::STEU_L_UPFA_LINEExecute() {
    runControl(QStringLiteral("STEU_L_UPFA_LINE"));
}
void TMAIN_Form::STEU_L_KL61_EINExecute() {
    runControl(QStringLiteral("STEU_L_KL61_EIN"));
}
void TMAIN_Form::STEU_L_KL61_AUSExecute() {
    runControl(QStringLiteral("STEU_L_KL61_AUS"));
}
void TMAIN_Form::STEU_L_KL61_LINEExecute() {
    runControl(QStringLiteral("STEU_L_KL61_LINE"));
}
void TMAIN_Form::STEU_L_SPAR_EINExecute() {
    runControl(QStringLiteral("STEU_L_SPAR_EIN"));
}
void TMAIN_Form::STEU_L_SPAR_AUSExecute() {
    runControl(QStringLiteral("STEU_L_SPAR_AUS"));
}
void TMAIN_Form::STEU_L_SPAR_LINEExecute() {
    runControl(QStringLiteral("STEU_L_SPAR_LINE"));
}

// The CO2 adjustment runs the heater: the pump must run, as before a heating command.
void TMAIN_Form::KAL_CO2Execute() {
    // The adjustment starts only after the pump warning is acknowledged with OK. It does not check
    // the class here; kCalibRows limits it to dcKX3117 and dcKX3166.
    if (m_ui->messageBox(MsgKind::Warning, fromQ(pumpConfirmation()), MB_OK) != MB_OK) return;
    // m_kali is dereferenced unchecked, so the calibration window must exist.
    m_kali->RunCO2Adjust();
}
