/*
 * Runs one software programming from file to final message. Execute loads, parses and range-checks
 * the file, prepares the start step and then waits in the progress window. While it waits, the
 * scheduler drives the run through NextRequest and EvaluateReply, which pass each step to the
 * W-Bus or S-Bus machine by step number. A run ends when FLASH_Finish, FLASH_Fail, the link
 * broadcast, the device-class broadcast or the user sets the window's modal result. Execute then
 * turns that result, together with m_done and m_failure, into the closing message. m_req holds the
 * current step, its error step and the outstanding request, and all of these methods share it.
 */
#include "flashprogrammer.h"

#include <algorithm>

#include "charset.h"
#include "devicelist.h"
#include "diagsession.h"
#include "dialoghelpers.h"
#include "safefile.h"
#include "srecord.h"
#include "translate.h"

// Translation context used by every TR call in this file.
#define CTX "TEXTRA_FLASH_Form"

namespace {
// A step that moves on without sending is followed at once by the next one, so the session
// gets no turn while a run is under way; this many moves in one round at most.
constexpr int MovesPerRound = 8;
}  // namespace

// Registers this object as the client of the Programming slot and routes the diagnosis tick to
// DiagTick. The destructor clears both, so the session keeps no pointer to a destroyed programmer.
FlashProgrammer::FlashProgrammer(DiagSession& session, IUserInteraction& ui,
                                 TransferProgress& progress, ByteString& fileName, Hooks hooks)
    : m_session(session),
      m_ui(ui),
      m_progressWindow(progress),
      m_fileName(fileName),
      m_hooks(std::move(hooks)) {
    m_session.engine().clients().setClient(ClientSlot::Programming, this);
    m_session.views.FlashDiagTick = [this] { DiagTick(); };
}

FlashProgrammer::~FlashProgrammer() {
    m_session.engine().clients().setClient(ClientSlot::Programming, nullptr);
    m_session.views.FlashDiagTick = nullptr;
}

// ---- the entry ----

void FlashProgrammer::Execute() {
    // A run that was aborted may still be waiting for the answer to its last request; a new
    // run would take that late answer for its own.
    if (m_req.Step != USB_STEP_IDLE || m_req.Active) return;
    // TOOL_OpenFileDialog fills this; its Text becomes the settings value even when Invalid is
    // set.
    TResult chosen;
    TOOL_OpenFileDialog(m_ui, TR(CTX, "Programmdatei öffnen"),
                        TR(CTX, "Motorola-S19-Datei  (*.s19)|*.S19"), 0, true, m_fileName,
                        HelpContext, chosen);
    m_fileName = chosen.Text;
    if (chosen.Invalid) return;
    // Each step shows its own error message, so a failure here only needs to return.
    if (!FLASH_LoadFile(chosen.Text) || !FLASH_ParseS19()) return;
    MainEngine& e = m_session.engine();
    // Besides the match, this fills m_progressMax, which becomes the progress window's maximum.
    if (!FLASH_CheckRange(e.DeviceClass)) {
        m_ui.messageBox(MsgKind::Error,
                        TR(CTX, "     Programmdaten passen nicht zu diesem Steuergerät!      "),
                        MB_OK);
        return;
    }
    // m_req.Step leaves idle here, so from now on NextRequest builds requests for the run.
    FLASH_PrepareStamp(e.DeviceClass);
    m_done = false;
    // SetLinkState and SetDeviceClass act only while this flag is set, that is, only while the
    // progress window is open.
    m_transferRunning = true;
    // r is the modal result set by FLASH_Finish, FLASH_Fail, the link or device-class broadcasts,
    // or the window itself.
    const int r = m_progressWindow.Execute(TR(CTX, "Steuergerätesoftware übertragen"),
                                           TR(CTX, "Applikation stoppen... "), m_progressMax);
    m_transferRunning = false;

    auto stop = [this] {
        if (m_hooks.stopDiagnosis) m_hooks.stopDiagnosis();
    };
    auto error = [this](const ByteString& text) { m_ui.messageBox(MsgKind::Error, text, MB_OK); };
    // m_done counts as success even when the window closed with another result after FLASH_Finish
    // had run.
    if (r == TransferProgress::Completed || m_done) {
        stop();
        m_ui.messageBox(MsgKind::Information,
                        TR(CTX,
                           "     Die Steuergerätesoftware wurde erfolgreich übertragen.      "
                           "\r\n\r\n     Bitte starten sie die Diagnose neu.      "),
                        MB_OK);
    } else if (r == TransferProgress::AdapterLost) {
        // A lost link reports only the disconnection; m_failure is not consulted.
        error(TR(CTX, "     Die Verbindung zum Steuergerät wurde getrennt!      "));
    } else if (r == TransferProgress::Failed) {
        switch (m_failure) {
            case NotPossible:
                error(TR(CTX,
                         "     Das Übertragen der Steuergerätesoftware ist für dieses "
                         "Steuergerät nicht möglich!      "));
                break;
            // Set when the unit refuses to enter its programming state or to leave its
            // application.
            case StateNotReached:
                error(TR(CTX,
                         "     Die Steuergerätesoftware konnte nicht gesendet werden,     "
                         "\r\n     erforderlicher Funktionszustand nicht erreicht!"));
                break;
            // Diagnosis is stopped first, because the unit may now be left in its flashloader.
            case TransferFailed:
                stop();
                error(TR(CTX,
                         "     Das Übertragen der Steuergerätesoftware war nicht "
                         "erfolgreich!      \r\n\r\n     Nach dem Neustart der Diagnose "
                         "arbeitet das Steuergerät     \r\n     ggf. nur noch im "
                         "Flashloader-Modus!      "));
                break;
            // NoFailure shows no message.
            default:
                break;
        }
    } else {
        // Closed and UserAbort end here: the run was interrupted, so diagnosis is stopped and the
        // flashloader warning is shown.
        stop();
        error(TR(CTX,
                 "     Das Übertragen der Steuergerätesoftware wurde abgebrochen.     "
                 "\r\n\r\n     Nach dem Neustart der Diagnose arbeitet das Steuergerät     "
                 "\r\n     ggf. nur noch im Flashloader-Modus!      "));
    }
}

bool FlashProgrammer::FLASH_LoadFile(const ByteString& fileName) {
    ByteString bytes;
    // At most MaxFileBytes are read; a larger file is refused with the reason given by
    // TOOL_ReadRefusalReason.
    if (ReadRefusal why; !TOOL_ReadFile(fileName, MaxFileBytes, bytes, &why)) {
        m_ui.messageBox(
            MsgKind::Error,
            TOOL_FileMessage(fileName, RS_NotOpened(), TOOL_ReadRefusalReason(why, MaxFileBytes)),
            MB_OK);
        return false;
    }
    // A line longer than any record is refused before the text is shown: the text view would
    // take a very long time to lay out a line of megabytes.
    ByteString message;
    if (!::FLASH_CheckLineLengths(bytes, message)) {
        m_ui.messageBox(MsgKind::Error, message, MB_OK);
        return false;
    }
    // m_text is replaced only after both checks pass, so a refused file leaves the earlier text in
    // place.
    m_text = std::move(bytes);
    // The file is held as Windows-1252 bytes and converted to UTF-8 only for display.
    if (m_hooks.showFile) m_hooks.showFile(TOOL_Windows1252ToUtf8(m_text));
    return true;
}

bool FlashProgrammer::FLASH_ParseS19() {
    ByteString message;
    // Parsing depends on the connected device class and fills m_image.
    if (::FLASH_ParseS19(m_text, m_session.engine().DeviceClass, m_image, message)) return true;
    m_ui.messageBox(MsgKind::Error, message, MB_OK);
    return false;
}

bool FlashProgrammer::FLASH_CheckRange(TDeviceClass deviceClass) {
    m_progress = 0;
    return ::FLASH_CheckRange(deviceClass, m_image, m_progressMax);
}

// Resets every per-run counter, then chooses the start step and error step by the class's way.
void FlashProgrammer::FLASH_PrepareStamp(TDeviceClass deviceClass) {
    m_negatives = 0;
    m_failure = NoFailure;
    m_progress = 0;
    m_savedStep = USB_STEP_IDLE;
    m_lastBuiltStep = USB_STEP_IDLE;
    const FlashClass& fc = FLASH_Class(deviceClass);
    if (fc.way == FlashClass::WBusMemory) {
        // The first block that is not the special one; for example, if block 0 is special, writing
        // starts at index 1.
        m_blockIndex = nextPlainBlock(0);
        m_req.Step = ClassWBusStart;
        m_req.ErrorStep = ClassWBusErrorStep;
        return;
    }
    // A class-6 run must not inherit the error step of an earlier run.
    m_req.Step = fc.leavesApplication ? KX3166Start : LoaderStart;
    m_req.ErrorStep = SBusErrorStep;
    m_blockNumber = 1;
    m_address = m_image.minimumStart();
    m_crc = 0;
    const FlashDate d = m_hooks.today ? m_hooks.today() : FlashDate{};
    // The stamp keeps the year minus 2000, never below zero; without a today hook the default date
    // gives {0, 1, 1}.
    m_stamp = FlashDate{std::max(0, d.year - 2000), d.month, d.day};
}

// Does nothing once the run is done or the window was closed, so a late error cannot replace a
// finish or a user's abort.
void FlashProgrammer::FLASH_Fail(int subCode) {
    const int r = m_progressWindow.ModalResult();
    if (m_done || r == TransferProgress::Closed || r == TransferProgress::UserAbort) return;
    m_failure = subCode;
    m_progressWindow.SetModalResult(TransferProgress::Failed);
}

void FlashProgrammer::FLASH_Finish() {
    // m_done is set before the modal result, so Execute reports success whatever the window
    // returns. Execute also calls the stop hook on success.
    m_done = true;
    m_progressWindow.SetModalResult(TransferProgress::Completed);
    if (m_hooks.stopDiagnosis) m_hooks.stopDiagnosis();
}

// ---- the client ----

bool FlashProgrammer::NextRequest() {
    // Cleared first: a request counts as outstanding only if a step in this round hands one over.
    m_req.Active = 0;
    MainEngine& e = m_session.engine();
    // A step that changes m_req.Step without sending is followed at once, so one round can pass,
    // for example, from FailNotPossible's decision to its failure report.
    for (int move = 0; move < MovesPerRound && m_req.Step != USB_STEP_IDLE && !m_req.Active;
         ++move) {
        // An adapter that stopped answering is out of service, although it may still take
        // frames: the run sends nothing more, and the step fails as a lost link fails it. An
        // error step only ends the run.
        if (!e.AdapterReady && m_req.Step != m_req.ErrorStep) {
            // The error step is built in the next move of the same round.
            m_req.Step = m_req.ErrorStep;
            continue;
        }
        const int32_t step = m_req.Step;
        // Step numbers from 80 up belong to the S-Bus machine, those below to the W-Bus machine.
        if (step >= KX3166Start)
            buildSBus();
        else
            buildWBus();
        // buildWBus reads this at Recover to tell a first entry from a repeat.
        m_lastBuiltStep = step;
        // Step unchanged and nothing sent: the transport did not take the request.
        if (!m_req.Active && m_req.Step == step) {
            // Not handed over. Without an adapter it never will be: the step fails as a lost
            // link would fail it. Otherwise it is asked again in the next round.
            if (e.AdapterReady) break;
            m_req.Step = m_req.ErrorStep;
        }
    }
    return m_req.Active != 0;
}

bool FlashProgrammer::EvaluateReply(uint8_t status, const ByteString& reply) {
    if (!m_req.Active) return false;
    // When USB_TakeReply refuses the reply, it counts as handled but no evaluator runs.
    if (!m_session.engine().USB_TakeReply(m_req, status, reply, m_req.ErrorStep)) return true;
    if (m_req.Step >= KX3166Start)
        evaluateSBus();
    else
        evaluateWBus();
    return true;
}

void FlashProgrammer::SetLinkState(bool adapterReady) {
    if (adapterReady == m_lastAdapterReady) return;
    m_lastAdapterReady = adapterReady;
    // Losing the adapter mid-run always records TransferFailed, but Execute shows the link message
    // for AdapterLost.
    if (m_transferRunning && !m_done && !adapterReady) {
        m_failure = TransferFailed;
        m_progressWindow.SetModalResult(TransferProgress::AdapterLost);
    }
}

void FlashProgrammer::SetDeviceClass(TDeviceClass deviceClass) {
    if (deviceClass == m_lastDeviceClass) return;
    m_lastDeviceClass = deviceClass;
    // The device class falling to dcNone closes the window as Closed, which Execute reports as an
    // aborted run.
    if (deviceClass == dcNone && m_transferRunning && !m_done)
        m_progressWindow.SetModalResult(TransferProgress::Closed);
}

void FlashProgrammer::DiagTick() {
    // Counts down to zero and stops there; the S-Bus chunk loop sends a keep-alive once it reaches
    // zero.
    if (m_keepAlive > 0) --m_keepAlive;
}

// ---- helpers ----

bool FlashProgrammer::sendWBus(uint8_t command, std::initializer_list<long double> params,
                               const ByteString& raw) {
    TParamlist p = DM_Params(params);
    // The raw bytes go in the slot after the numbers; with three numbers that is slot 4. The count
    // passed on covers only the numbers.
    p[params.size() + 1].Text = raw;
    ByteString payload;
    return m_session.buses().wbusS.WBUS_BuildRequestS(command, static_cast<uint8_t>(params.size()),
                                                      p, payload);
}

bool FlashProgrammer::sendSBus(uint8_t id, std::initializer_list<long double> params,
                               const ByteString& text) {
    TParamlist p = DM_Params(params);
    p[params.size() + 1].Text = text;
    ByteString data;
    // The text counts as one more parameter only when present: a chunk (one number plus data)
    // gives 2, a message with no numbers and no text gives 0.
    const size_t count = params.size() + (text.empty() ? 0 : 1);
    return m_session.buses().sbus.SBUS_BuildRequest(0, id, static_cast<uint8_t>(count), p, data);
}

bool FlashProgrammer::sendBusConfig(uint8_t bus, uint8_t mode, int t1, int t2, int t3) {
    ByteString frame;
    // The adapter's bus configuration goes straight to the transport as a frame, not through a bus
    // layer.
    AdapterFrameProtocol::ADP_BuildBusConfig(bus, mode, t1, t2, t3, frame);
    return m_session.engine().transport().SendFrame(frame);
}

bool FlashProgrammer::wait(int ms) {
    return m_session.engine().transport().StartDelay(ms);
}

void FlashProgrammer::sent(bool ok, int32_t errorStep) {
    // ErrorStep is set even when the send fails, so NextRequest's fallback goes to the error step
    // this step chose.
    m_req.ErrorStep = errorStep;
    m_req.Active = ok ? 1 : 0;
}

TResult FlashProgrammer::decodeWBus(uint8_t minimumLength, uint8_t command, uint8_t sub) {
    TResult res;
    // Decodes the stored reply in m_req.Reply against the expected command and sub-code.
    m_session.buses().wbusS.WBUS_ReadAndDecodeS(m_req.Reply, minimumLength, command, sub, res);
    return res;
}

TResult FlashProgrammer::decodeSBus(uint8_t minimumLength, uint8_t id) {
    TResult res;
    m_session.buses().sbus.SBUS_ReadAndDecode(0, m_req.Reply, minimumLength, id, res);
    return res;
}

bool FlashProgrammer::configAcknowledged() const {
    return m_session.engine().adapterFrames.ADP_CheckBusConfigAck(m_req.Reply);
}

void FlashProgrammer::advanceProgress(int32_t by) {
    setProgress(m_progress + by);
}

void FlashProgrammer::setProgress(int32_t position) {
    m_progress = position;
    m_progressWindow.SetProgress(position);
}

bool FlashProgrammer::userClosedProgress() const {
    const int r = m_progressWindow.ModalResult();
    return r == TransferProgress::Closed || r == TransferProgress::UserAbort;
}

size_t FlashProgrammer::nextPlainBlock(size_t from) const {
    const auto& blocks = m_image.blocks();
    while (from < blocks.size() && m_image.isSpecial(blocks[from])) ++from;
    return from;
}
