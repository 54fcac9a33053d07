/*
 * Shows the user at most one pending message per call, chosen by a fixed priority: the
 * interruption message first, then the first raised flag in the table order. Each flag is cleared
 * before its box opens, so a caller can call again until false comes back to drain every queued
 * message one box at a time. The table holds the untranslated source texts, marked for extraction
 * only by QT_TRANSLATE_NOOP, and they are translated under the same context only when shown. One
 * entry has no text; its flag opens a separate window through a hook instead of a message box.
 */
#include "deferredmessages.h"

#include <iterator>

#include "translate.h"

// Translation context for both the marked table texts and the TR calls below; a text looked up
// under any other context would not find its translation.
#define CTX "TMAIN_Form"

namespace {

// One queued message: a pointer to its flag inside MessageFlags, so the same entry both tests and
// clears its flag through flags.*flag, plus the box kind and source text.
struct DeferredMessage {
    bool MessageFlags::*flag;
    MsgKind kind;
    const char* text;  // nullptr: the update notice window
};

// In order of priority (the interruption message, which has texts of its own, comes first).
const DeferredMessage messages[] = {
    {&MessageFlags::PendingNoConnection, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Es konnte keine Verbindung zum Heizgerät hergestellt werden!    \r\n"
                       "     Bitte prüfen Sie die Stromversorgung und die Verkabelung.")},
    {&MessageFlags::PendingNoConnectionManual, MsgKind::Error,
     QT_TRANSLATE_NOOP(
         CTX,
         "     Es konnte keine Verbindung zum Heizgerät hergestellt werden!    \r\n"
         "     Bitte prüfen Sie die Stromversorgung und die Verkabelung oder      \r\n"
         "     wählen sie das Heizgerät manuell aus.")},
    {&MessageFlags::PendingUnsupported, MsgKind::Error,
     QT_TRANSLATE_NOOP(
         CTX,
         "     Das angeschlossene Gerät wird von der Diagnose nicht unterstützt!    \r\n"
         "     Bitte aktualisieren Sie die Diagnosesoftware.")},
    {&MessageFlags::PendingNotFound, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Das manuell ausgewählte Heizgerät wurde nicht gefunden!       \r\n"
                       "     Bitte prüfen Sie die Heizgeräteauswahl oder versuchen sie     \r\n"
                       "     die automatische Suche.")},
    {&MessageFlags::PendingMismatch, MsgKind::Warning,
     QT_TRANSLATE_NOOP(CTX,
                       "     Das manuell ausgewählte Heizgerät entspricht nicht dem "
                       "angeschlossenen Heizgerät!       \r\n"
                       "\r\n"
                       "     Achtung: Angezeigte Informationen können fehlerhaft sein!\r\n")},
    {&MessageFlags::PendingVoltageFail, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX, "     Die Spannung konnte nicht kalibriert werden!      ")},
    {&MessageFlags::PendingCompTestFail, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX, "     Komponententest konnte nicht durchgeführt werden!      ")},
    {&MessageFlags::PendingNoTestPlug, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Prüfstecker nicht angeschlossen!      \r\n"
                       "\r\n"
                       "     Komponententest konnte nicht durchgeführt werden!      ")},
    {&MessageFlags::PendingCalibrationFault, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Es ist eine Störung aufgetreten,\r\n"
                       "     beheben Sie zunächst die Fehlerursache.     ")},
    {&MessageFlags::PendingCalibrationRestored, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Es ist eine Störung aufgetreten,\r\n"
                       "     beheben Sie zunächst die Fehlerursache.     \r\n"
                       "\r\n"
                       "     Die ursprüngliche Einstellung wurde wiederhergestellt.     ")},
    {&MessageFlags::PendingCalibrationMayHaveChanged, MsgKind::Error,
     QT_TRANSLATE_NOOP(
         CTX,
         "     Es ist eine Störung aufgetreten,\r\n"
         "     beheben Sie zunächst die Fehlerursache.     \r\n"
         "\r\n"
         "     Die CO2-Einstellung des Heizgerätes wurde möglicherweise verändert;     \r\n"
         "     bitte prüfen Sie die Einstellung.     ")},
    {&MessageFlags::PendingCalibrationUncertain, MsgKind::Warning,
     QT_TRANSLATE_NOOP(CTX,
                       "     Die Einstellung wurde möglicherweise gespeichert.     \r\n"
                       "     Das Heizgerät hat das Speichern nicht rechtzeitig bestätigt;     \r\n"
                       "     bitte prüfen Sie die Einstellung.     ")},
    {&MessageFlags::PendingEolCellNotWritten, MsgKind::Error,
     QT_TRANSLATE_NOOP(CTX,
                       "     Die EOL-Zelle wurde nicht geschrieben!     \r\n"
                       "     Die Prüfsumme des Parametersatzes im Steuergerät passt     \r\n"
                       "     möglicherweise nicht mehr zu seinen Zellen.     \r\n"
                       "\r\n"
                       "     Bitte schreiben Sie die Zelle erneut oder schreiben Sie     \r\n"
                       "     den ganzen Parametersatz.     ")},
    {&MessageFlags::PendingEolCellUncertainChecksum, MsgKind::Warning,
     QT_TRANSLATE_NOOP(
         CTX,
         "     Die EOL-Zelle wurde möglicherweise gespeichert.     \r\n"
         "     Das Heizgerät hat das Schreiben nicht bestätigt; die Prüfsumme     \r\n"
         "     des Parametersatzes im Steuergerät passt möglicherweise nicht     \r\n"
         "     mehr zu seinen Zellen.     \r\n"
         "\r\n"
         "     Bitte schreiben Sie die Zelle erneut oder schreiben Sie     \r\n"
         "     den ganzen Parametersatz.     ")},
    {&MessageFlags::PendingEolCellUncertain, MsgKind::Warning,
     QT_TRANSLATE_NOOP(CTX,
                       "     Die EOL-Zelle wurde möglicherweise gespeichert.     \r\n"
                       "     Das Heizgerät hat das Schreiben nicht bestätigt;     \r\n"
                       "     bitte lesen Sie die Zelle, um sie zu prüfen.     ")},
    {&MessageFlags::PendingCalibrationStored, MsgKind::Information,
     QT_TRANSLATE_NOOP(CTX, "     Die neue Einstellung wurde gespeichert.     ")},
    {&MessageFlags::PendingVoltageUncertain, MsgKind::Warning,
     QT_TRANSLATE_NOOP(CTX,
                       "     Die Spannung wurde möglicherweise kalibriert.     \r\n"
                       "     Das Heizgerät hat die Kalibrierung nicht bestätigt;     \r\n"
                       "     bitte prüfen Sie die angezeigte Betriebsspannung.     ")},
    {&MessageFlags::ShowUpdateNotice, MsgKind::Information, nullptr},
    {&MessageFlags::PendingChangeNotice, MsgKind::Information,
     QT_TRANSLATE_NOOP(
         CTX,
         "     Wenn sie aktiv per Diagnose Änderungen am Heizgerät vornehmen,      \r\n"
         "     durch: HS, UPFA, Kl.61, Spar ein- oder ausschalten oder eine      \r\n"
         "     CO2-Einstellung durchführen, wird ihr Computer zum Master      \r\n"
         "     und die externen Bedienelemente für diese Sitzung ignoriert.      \r\n"
         "\r\n"
         "     Beenden sie die aktuelle Diagnosesitzung um diesen Status aufzuheben.      ")},
};

// Replaces only the first "%1"; a text without one, such as a translation that dropped it, comes
// back unchanged. Example: "X %1 Y" with "Z" gives "X Z Y".
ByteString replaced(ByteString text, const ByteString& value) {
    const size_t at = text.find("%1");
    if (at != ByteString::npos) text.replace(at, 2, value);
    return text;
}

// The function interrupted, what may still be running and how to switch it off; without a
// running item, that a value sent may or may not have been stored.
ByteString interruptionText(const MessageFlags& f) {
    // The values are put in after translation, so translators see the "%1" placeholder and not the
    // function's name.
    ByteString t =
        TR(CTX, "     Die Kommunikation zum Heizgerät ist unterbrochen!     ") + "\r\n\r\n" +
        replaced(TR(CTX, "     %1 wurde abgebrochen.     "), f.InterruptedFunction) + "\r\n";
    // An empty InterruptedItem takes the short ending about a possibly stored value; any other
    // value is named as what may still be on, followed by how to switch it off.
    if (f.InterruptedItem.empty())
        return t + TR(CTX,
                      "     Der Wert wurde möglicherweise gespeichert. Bitte prüfen Sie ihn in "
                      "einer neuen Diagnosesitzung.     ");
    return t +
           replaced(TR(CTX, "     Möglicherweise ist noch eingeschaltet: %1     "),
                    f.InterruptedItem) +
           "\r\n\r\n" +
           TR(CTX,
              "     Schalten Sie es am Heizgerät aus, oder starten Sie eine neue "
              "Diagnosesitzung     \r\n"
              "     und schalten Sie es im Programm aus.     ");
}

}  // namespace

// Returns true when one message was shown, whether as a box or as the update notice window, and
// false when no flag it knows is set.
bool showNextDeferredMessage(MessageFlags& flags, IUserInteraction& ui, const WindowHooks& hooks) {
    // The interruption is checked before the table because its text is built from the flags'
    // fields rather than taken from a table entry; its flag is likewise cleared before the box
    // opens.
    if (flags.PendingServiceInterrupted) {
        flags.PendingServiceInterrupted = false;
        ui.messageBox(MsgKind::Error, interruptionText(flags), MB_OK);
        return true;
    }
    // Table order is the priority: the loop returns after the first raised flag, so a lower entry
    // waits for a later call.
    for (const DeferredMessage& m : messages) {
        if (!(flags.*m.flag)) continue;
        // Cleared first: a flag set again while its box is open is shown once more later.
        flags.*m.flag = false;
        // A null text is the update notice entry: its flag is cleared and true returned even
        // though no message box opens.
        if (m.text)
            ui.messageBox(m.kind, TOOL_Translate(CTX, m.text), MB_OK);
        else
            callHook(hooks.ShowUpdateNoticeWindow);
        return true;
    }
    // Reached only when the interruption flag and every table flag are clear.
    return false;
}
