/*
 * Sends one hand-typed bus telegram and shows the data of its answer. The send button parses the
 * typed hex and only queues a send step in m_req. The scheduler's next NextRequest call hands the
 * frame to the bus layer chosen by the device-class table. EvaluateReply passes the reply to the
 * engine's step update, and a later round at StepShowAnswer checks the reply against the same
 * source and target. The link and class broadcasts switch the controls on or off, load each
 * class's starting addresses and address limit, and clear the history.
 */
#include "freetelegram.h"

#include <algorithm>

#include "devicelist.h"
#include "textconv.h"
#include "translate.h"

#define CTX "TEXTRA_Tele_Form"

namespace {

// Chooses the bus layer that send() and answerText() call; None sends nothing, and a queued send
// falls back to idle.
enum class Bus { None, WBus, KLine, SBus };

// The bus the window sends on for a device class, the addresses it starts from, and what it
// offers as example.
struct ClassAddresses {
    Bus bus;
    const char* sourceText;
    uint8_t source;
    const char* targetText;
    uint8_t target;
    const char* example;
    // Upper bound for both address edits: 0x0F on the W-Bus classes, 0xFF on the others.
    uint8_t highestAddress;
};

// The bus and addresses of each class (dcNone has no bus).
constexpr DeviceClassRow<ClassAddresses> kAddresses[] = {
    {dcNone, {Bus::None, "", 0, "", 0, "", 0}},
    {dcKX3090, {Bus::WBus, "0F", 0x0F, "04", 0x04, "50 07 (Hex)", 0x0F}},
    {dcKX3024, {Bus::KLine, "F1", 0xF1, "9D", 0x9D, "22 1D 02 FF FF FF FF (Hex)", 0xFF}},
    {dcKX3117, {Bus::WBus, "0F", 0x0F, "04", 0x04, "50 07 (Hex)", 0x0F}},
    {dcKX3141, {Bus::SBus, "01", 0x01, "07", 0x07, "14 (Hex)", 0xFF}},
    {dcKX3166, {Bus::SBus, "01", 0x01, "07", 0x07, "14 (Hex)", 0xFF}},
    {dcLoader, {Bus::SBus, "01", 0x01, "03", 0x03, "14 (Hex)", 0xFF}},
};
static_assert(DEVICE_RowPerClass(kAddresses));

// Reads the class's row in kAddresses, so dcNone gives Bus::None.
Bus busOf(TDeviceClass deviceClass) {
    return DEVICE_Facts(kAddresses, deviceClass).bus;
}

// Every typed K-Line telegram goes out with this format byte, whatever its length.
constexpr uint8_t kKLineFormat = 0x87;

}  // namespace

FreeTelegram::FreeTelegram(MainEngine& engine, BusLayers& buses, IFreeTelegramView& view)
    : m_engine(engine), m_buses(buses), m_view(view) {}

ByteString FreeTelegram::inputErrorText() {
    return "   " + TR(CTX, "Telegrammeingabe fehlerhaft!") + "   ";
}

// Only a change does anything. Gaining the adapter leaves the controls as they are; they are
// enabled by the next change to a class other than dcNone.
void FreeTelegram::SetLinkState(bool adapterReady) {
    if (adapterReady == m_adapterReady) return;
    m_adapterReady = adapterReady;
    if (adapterReady) return;
    TELE_EnableControls(false);
    clearHistory();
}

// The class is stored even while the adapter is down, but the controls and addresses are set up
// only with the adapter ready. A class that arrives before the adapter is therefore applied only
// at a later class change.
void FreeTelegram::SetDeviceClass(TDeviceClass deviceClass) {
    if (deviceClass == m_deviceClass) return;
    m_deviceClass = deviceClass;
    if (!m_adapterReady) return;
    if (deviceClass == dcNone) {
        TELE_EnableControls(false);
        clearHistory();
        return;
    }
    TELE_EnableControls(true);
    // Resets both addresses, the example and the limit to the class's starting values, dropping
    // addresses typed for the previous class; e.g. dcKX3024 gives source 0xF1, target 0x9D and
    // limit 0xFF.
    const ClassAddresses& a = DEVICE_Facts(kAddresses, deviceClass);
    m_view.sourceEdit().setText(a.sourceText);
    m_source = a.source;
    m_view.targetEdit().setText(a.targetText);
    m_target = a.target;
    m_view.setExample(a.example);
    m_highestAddress = a.highestAddress;
}

void FreeTelegram::TELE_EnableControls(bool enabled) {
    m_view.setSendEnabled(enabled);
    TOOL_EnableEdit(m_view.sourceEdit(), enabled);
    TOOL_EnableEdit(m_view.targetEdit(), enabled);
    TOOL_EnableEdit(m_view.answerEdit(), enabled);
    TOOL_EnableCombo(m_view.telegramEdit(), enabled);
}

void FreeTelegram::Button2Click() {
    const ByteString bytes = TOOL_HexTextToBytes(m_view.telegramEdit().text());
    // An empty parse result counts as bad input: the box is shown, and the step and the stored
    // telegram stay as they were.
    if (bytes.empty()) {
        m_engine.userInteraction().messageBox(MsgKind::Error, inputErrorText(), MB_OK);
        return;
    }
    m_telegram = bytes;
    // The entry is rewritten from the parsed bytes, so the history compares the formatted text
    // rather than what was typed.
    const ByteString text = TOOL_BytesToHexText(bytes);
    m_view.telegramEdit().setText(text);
    addToHistory(text);
    // Only queues the send for NextRequest. Send stays disabled until the answer step or the
    // link-error step enables it again.
    m_req.Step = StepSend;
    m_view.setSendEnabled(false);
    m_view.answerEdit().setText(ByteString());
}

void FreeTelegram::Edit1Exit() {
    // The current address, the range 0..m_highestAddress and 2 go to TOOL_EditHex; the result is
    // cut to a byte, which the 0xFF limit keeps within range.
    m_source = static_cast<uint8_t>(TOOL_EditHex(m_engine.userInteraction(), m_view.sourceEdit(),
                                                 m_source, 0, m_highestAddress, 2));
}

void FreeTelegram::Edit2Exit() {
    m_target = static_cast<uint8_t>(TOOL_EditHex(m_engine.userInteraction(), m_view.targetEdit(),
                                                 m_target, 0, m_highestAddress, 2));
}

bool FreeTelegram::NextRequest() {
    // Cleared on every call and set only when a frame went out, so the return value and
    // EvaluateReply both see whether a reply is awaited.
    m_req.Active = 0;
    switch (m_req.Step) {
        case StepSend:
            if (busOf(m_deviceClass) == Bus::None) {
                m_req.Step = StepIdle;  // nothing to send it over
                break;
            }
            // Under way only once the transport took the frame; else the next round tries again.
            if (send()) {
                m_req.Active = 1;
                // StepLinkError becomes the error step; its branch below clears the answer and
                // enables sending again.
                m_req.ErrorStep = StepLinkError;
            }
            break;
        case StepShowAnswer:
            m_view.answerEdit().setText(answerText());
            m_view.setSendEnabled(true);
            m_req.Step = StepIdle;
            break;
        case StepLinkError:
            m_view.answerEdit().setText(ByteString());
            m_view.setSendEnabled(true);
            m_req.Step = StepIdle;
            break;
        default:
            break;
    }
    return m_req.Active != 0;
}

bool FreeTelegram::EvaluateReply(uint8_t status, const ByteString& reply) {
    // A reply while no request is active is refused with false. m_req is passed as both input and
    // output of the engine's step update.
    if (!m_req.Active) return false;
    m_engine.USB_UpdateStep(m_req, status, reply, m_req);
    return true;
}

// Each bus gets the stored addresses and telegram; K-Line adds its fixed format byte and S-Bus an
// extra 0. The result tells whether the transport took the frame.
bool FreeTelegram::send() {
    switch (busOf(m_deviceClass)) {
        case Bus::WBus:
            return m_buses.wbus.WBUS_SendTelegram(m_source, m_target, m_telegram);
        case Bus::KLine:
            return m_buses.kline.KLINE_SendTelegram(kKLineFormat, m_source, m_target, m_telegram);
        case Bus::SBus:
            return m_buses.sbus.SBUS_SendTelegram(m_source, m_target, 0, m_telegram);
        default:
            return false;
    }
}

// The answer checked against the addresses it was sent with; a failed check shows nothing (the
// bus layer has logged why).
ByteString FreeTelegram::answerText() const {
    TResult r;
    // Set beforehand so that a class with no bus, or a receive call that leaves it set, yields an
    // empty answer.
    r.Invalid = 1;
    switch (busOf(m_deviceClass)) {
        case Bus::WBus:
            m_buses.wbus.WBUS_ReceiveAnswer(m_source, m_target, m_req.Reply, r);
            break;
        case Bus::KLine:
            // The answer comes from the target back to the source.
            m_buses.kline.KLINE_ReceiveAnswer(m_source, m_target, m_req.Reply, r);
            break;
        case Bus::SBus:
            m_buses.sbus.SBUS_ReceiveAnswer(m_source, m_target, m_req.Reply, r);
            break;
        default:
            break;
    }
    return r.Invalid ? ByteString() : TOOL_BytesToHexText(r.Text);
}

void FreeTelegram::addToHistory(const ByteString& text) {
    // Newest first and without duplicates: a telegram already listed stays where it is rather than
    // moving to the front. With 10 entries, a new one pushes out the oldest.
    if (std::find(m_history.begin(), m_history.end(), text) != m_history.end()) return;
    m_history.insert(m_history.begin(), text);
    if (m_history.size() > HistoryLength) m_history.resize(HistoryLength);
    m_view.setHistory(m_history);
}

void FreeTelegram::clearHistory() {
    m_history.clear();
    // Passing the empty list to the view empties the combo's list as well.
    m_view.setHistory(m_history);
}
