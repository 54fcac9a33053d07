/*
 * Reads and writes one memory cell of the connected unit over the bus its device class uses, with
 * the address and the new value typed into hex, decimal and binary fields that mirror each other.
 * A button or Enter sets Req.Step. NextRequest then builds the request for that step, and
 * EvaluateReply checks the answer and sets the next step, until done or StepError ends the
 * sequence. For the two classes that keep a stored checksum, a write reads the cell and the
 * checksum, writes the checksum adjusted by the change, then writes the cell. A write cut off
 * partway is recorded in m_interrupted and raised in the engine's pending flags.
 */
#include "eolcell.h"

#include "buslayers.h"
#include "devicelist.h"
#include "mainengine.h"
#include "textconv.h"

namespace {

// Builds a 1-based parameter list of numbers for the request builders.
TParamlist params(std::initializer_list<long double> values) {
    TParamlist p;
    size_t k = 1;
    for (long double v : values) p[k++] = TResult::ofValue(v);
    return p;
}

// Skips an edit control that the window did not provide.
void setText(IEditControl* e, const ByteString& t) {
    if (e) e->setText(t);
}

// Gives upper-case hex padded to the given number of digits: hex(0x3A, 4) gives 003A.
ByteString hex(int64_t v, int digits) {
    return BUS_Format("%0*llX", digits, static_cast<unsigned long long>(v));
}

// The steps of the sequences.
enum : int32_t {
    StepRead = 1,
    StepWrite = 2,
    StepError = 3,
    K2Open = 10,
    K2ReadCell = 11,
    K2ReadSum = 12,
    K2WriteLow = 13,
    K2WriteHigh = 14,
    K2WriteCell = 15,
    V1ReadCell = 20,
    V1ReadSum = 21,
    V1WriteSum = 22,
    V1WriteCell = 23,
};

// The K-Line checksum is held low byte in this cell and high byte in the next; only a write to a
// cell below it adjusts the checksum.
constexpr int32_t KX3024ChecksumCell = 43;

// What the window does differently per device class.
struct CellClass {
    enum Way : uint8_t { NoWay, WBusV, KLine, WBusS, SBus };
    // How a write keeps the unit's stored checksum: not at all, inside the checksummed area
    // of the W-Bus memory-area table (8-bit sum), or below the checksum cell (16-bit sum).
    enum Keeping : uint8_t { NoKeeping, KeepInArea, KeepBelowCell };
    static constexpr int32_t FromAreaSize = -1;  // the highest address is the area's size - 1

    Way way = NoWay;
    // The highest address the fields accept, or FromAreaSize to take it from the S-Bus area.
    int32_t maxAddress = 0;
    // S-Bus: the memory message and the memory area its telegrams name (0: none).
    uint8_t sbusMessage = 0;
    uint8_t sbusArea = 0;
    // The minimum length of an answer and the value's 1-based position in its data.
    uint8_t minLength = 0;
    size_t valuePosition = 0;
    Keeping keeping = NoKeeping;
};

using C = CellClass;

// One row per device class. A class with an empty row has NoWay, so its reads and writes send
// nothing. For example, dcKX3166 uses S-Bus message 152 in area 1 and finds the value at position
// 1 of the answer.
constexpr DeviceClassRow<CellClass> kCellClasses[] = {
    {dcNone, {}},
    {dcKX3090, {C::WBusV, 255, 0, 0, 3, 3, C::KeepInArea}},
    {dcKX3024, {C::KLine, 255, 0, 0, 0, 4, C::KeepBelowCell}},
    {dcKX3117, {C::WBusS, 0xFFFF, 0, 0, 3, 3, C::NoKeeping}},
    {dcKX3141, {C::SBus, 0xFFFF, 151, 0, 4, 1, C::NoKeeping}},
    {dcKX3166, {C::SBus, C::FromAreaSize, 152, 1, 5, 1, C::NoKeeping}},
    {dcLoader, {}},
};
// Turns a table that DEVICE_RowPerClass does not accept into a compile error.
static_assert(DEVICE_RowPerClass(kCellClasses));

const CellClass& cellClass(TDeviceClass deviceClass) {
    return DEVICE_Facts(kCellClasses, deviceClass);
}

}  // namespace

EolCellService::EolCellService(MainEngine& engine, BusLayers& buses, EolCellControls controls)
    : m_engine(engine), m_buses(buses), m_c(std::move(controls)) {}

// Keeps the button state and passes it to the window when the window gave a callback.
void EolCellService::buttons(bool on) {
    ButtonsEnabled = on;
    if (m_c.enableButtons) m_c.enableButtons(on);
}

// Acts only on a change. Losing the adapter disables and clears the fields, and ends a write under
// way so that what may already have reached the unit is recorded.
void EolCellService::SetLinkState(bool adapterReady) {
    if (adapterReady == LinkUp) return;
    LinkUp = adapterReady;
    if (adapterReady) return;
    EnableControls(false);
    // Nothing more can be written or confirmed: the write ends here, and is told as it stands.
    if (m_writing && Req.Step != USB_STEP_IDLE) {
        endWrite();
        Req.Step = USB_STEP_IDLE;
    }
}

// Acts only on a change, and while the link is down only records the class. For a class with cell
// access it enables the fields and sets the highest address. A checksum-keeping class also learns
// where its sum lies: W-Bus V reads entry 1 of the memory-area table, with word C as the checksum
// cell and A and B as the area bounds.
void EolCellService::SetDeviceClass(TDeviceClass deviceClass) {
    if (deviceClass == DeviceClass) return;
    DeviceClass = deviceClass;
    if (!LinkUp) return;
    if (deviceClass == dcNone) {
        EnableControls(false);
        return;
    }
    const CellClass& cc = cellClass(deviceClass);
    if (cc.way != CellClass::NoWay) {
        EnableControls(true);
        // dcKX3166 takes the size of S-Bus area 1 minus one, so an area of 512 cells allows
        // addresses 0 to 511.
        MaxAddress = cc.maxAddress == CellClass::FromAreaSize
                         ? m_buses.sbus.SBUS_GetAreaSize(cc.sbusArea) - 1
                         : cc.maxAddress;
        if (cc.keeping == CellClass::KeepInArea) {
            const WBusLayer& w = m_buses.wbus;
            ChecksumCell = w.WBUS_GetAreaWordC(1);
            AreaFirst = w.WBUS_GetAreaWordA(1);
            AreaLast = w.WBUS_GetAreaWordB(1);
        } else if (cc.keeping == CellClass::KeepBelowCell) {
            ChecksumCell = KX3024ChecksumCell;
        }
    }
    // An address beyond the new class's range is pulled down to its highest address.
    if (MaxAddress < Address) Address = MaxAddress;
    ShowAddress();
    ShowNewValue();
    ShowCurrentValue(-1);
}

// Only the input fields are switched on or off: address fields 1, 3, 4 and new-value fields 8, 9,
// 10. All nine fields are cleared, including the current-value fields 5, 6, 7.
void EolCellService::EnableControls(bool enabled) {
    buttons(enabled);
    for (IEditControl* e : {m_c.Edit1, m_c.Edit3, m_c.Edit4, m_c.Edit8, m_c.Edit9, m_c.Edit10})
        if (e) TOOL_EnableEdit(*e, enabled);
    for (IEditControl* e : {m_c.Edit1, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit7,
                            m_c.Edit8, m_c.Edit9, m_c.Edit10})
        setText(e, {});
}

// Shows a cell value in hex, decimal and 8-digit binary; a negative value means no value and
// clears all three fields.
void EolCellService::setValueFields(IEditControl* h, IEditControl* d, IEditControl* b,
                                    int32_t value) {
    if (value < 0) {
        setText(h, {}), setText(d, {}), setText(b, {});
        return;
    }
    setText(h, hex(value, 2));
    setText(d, BUS_Decimal(value));
    setText(b, TOOL_IntToBinText(value, 8));
}

void EolCellService::ShowAddress() {
    if (Address < 0) {
        setText(m_c.Edit1, {}), setText(m_c.Edit3, {}), setText(m_c.Edit4, {});
        return;
    }
    // An address range above 255 needs four hex digits and 16 binary ones: address 0x12 with a
    // MaxAddress of 0xFFFF shows as 0012.
    const bool wide = MaxAddress >= 256;
    setText(m_c.Edit1, hex(Address, wide ? 4 : 2));
    setText(m_c.Edit3, BUS_Decimal(Address));
    setText(m_c.Edit4, TOOL_IntToBinText(Address, wide ? 16 : 8));
}

void EolCellService::ShowNewValue() {
    setValueFields(m_c.Edit8, m_c.Edit9, m_c.Edit10, NewValue);
}

void EolCellService::ShowCurrentValue(int32_t value) {
    setValueFields(m_c.Edit5, m_c.Edit6, m_c.Edit7, value);
}

// ---- input ----

bool EolCellService::Edit1Exit() {
    // Parses the field within 0..MaxAddress, and taken tells whether the entry was accepted. All
    // three address fields are then shown again from Address, so they agree.
    bool taken = false;
    Address = static_cast<int32_t>(TOOL_EditHex(m_engine.userInteraction(), *m_c.Edit1, Address, 0,
                                                MaxAddress, MaxAddress >= 256 ? 4 : 2, &taken));
    ShowAddress();
    return taken;
}
bool EolCellService::Edit3Exit() {
    bool taken = false;
    Address = static_cast<int32_t>(
        TOOL_EditInt(m_engine.userInteraction(), *m_c.Edit3, Address, 0, MaxAddress, &taken));
    ShowAddress();
    return taken;
}
bool EolCellService::Edit4Exit() {
    bool taken = false;
    Address = static_cast<int32_t>(
        TOOL_EditBin(m_engine.userInteraction(), *m_c.Edit4, Address, 0, MaxAddress, 16, &taken));
    ShowAddress();
    return taken;
}
bool EolCellService::Edit8Exit() {
    // The new value is a byte, 0..255, in whichever form it was typed.
    bool taken = false;
    NewValue = static_cast<int32_t>(
        TOOL_EditHex(m_engine.userInteraction(), *m_c.Edit8, NewValue, 0, 255, 2, &taken));
    ShowNewValue();
    return taken;
}
bool EolCellService::Edit9Exit() {
    bool taken = false;
    NewValue = static_cast<int32_t>(
        TOOL_EditInt(m_engine.userInteraction(), *m_c.Edit9, NewValue, 0, 255, &taken));
    ShowNewValue();
    return taken;
}
bool EolCellService::Edit10Exit() {
    bool taken = false;
    NewValue = static_cast<int32_t>(
        TOOL_EditBin(m_engine.userInteraction(), *m_c.Edit10, NewValue, 0, 255, 8, &taken));
    ShowNewValue();
    return taken;
}

// Runs the check for the field that was left; a field without a check counts as accepted.
bool EolCellService::EditExit(int field) {
    switch (field) {
        case 1:
            return Edit1Exit();
        case 3:
            return Edit3Exit();
        case 4:
            return Edit4Exit();
        case 8:
            return Edit8Exit();
        case 9:
            return Edit9Exit();
        case 10:
            return Edit10Exit();
        default:
            return true;
    }
}

void EolCellService::WriteEntered(int field) {
    // Indexed by field number; only the six input fields are checked for being empty.
    IEditControl* const checked[] = {nullptr, m_c.Edit1, nullptr,   m_c.Edit3, m_c.Edit4, nullptr,
                                     nullptr, nullptr,   m_c.Edit8, m_c.Edit9, m_c.Edit10};
    IEditControl* edit = field >= 1 && field <= 10 ? checked[field] : nullptr;
    if (edit && edit->text().empty()) {
        // An emptied field is no entry: the range check would keep the earlier value without a
        // word, and this stroke would write it.
        m_engine.userInteraction().messageBox(MsgKind::Error, RS_InputError(), MB_OK);
        edit->setFocus();
        return;
    }
    // An entry that was not accepted starts no write.
    if (!EditExit(field)) return;
    Button3Click();
}

void EolCellService::Button2Click() {
    // One sequence at a time: a late reply must not feed the next one.
    if (Running()) return;
    if (Address < 0) return;
    m_writing = false;
    Req.Step = StepRead;
}

// Starts a write of NewValue. WriteValue holds the value for the whole sequence, because NewValue
// is blanked once the write goes out. The write states start over so that endWrite judges only
// this write.
void EolCellService::Button3Click() {
    if (Running()) return;
    if (NewValue < 0 || Address < 0) return;
    WriteValue = NewValue;
    const CellClass& cc = cellClass(DeviceClass);
    if (cc.way == CellClass::NoWay) return;
    m_writing = true;
    m_sumWrite = m_cellWrite = WriteState::NotSent;
    m_sumMoved = false;
    m_sumBase = -1;
    switch (cc.keeping) {
        case CellClass::KeepInArea: {
            // The 8-bit sum is kept only inside the checksummed area, and only when all three
            // table words are known; otherwise the cell is written alone.
            const bool area = AreaFirst >= 0 && AreaLast >= 0 && ChecksumCell >= 0 &&
                              Address >= AreaFirst && Address <= AreaLast;
            Req.Step = area ? V1ReadCell : StepWrite;
            break;
        }
        case CellClass::KeepBelowCell:
            // Cells below the checksum cell are counted in it; the checksum cell itself and every
            // cell above it are written alone.
            Req.Step = Address < ChecksumCell ? K2Open : StepWrite;
            break;
        default:
            Req.Step = StepWrite;
            break;
    }
}

// ---- request client ----

bool EolCellService::NextRequest() {
    // Req.Active is cleared each round and set by sent only when a request was built, so the
    // result tells whether one goes out.
    Req.Active = 0;
    if (Req.Step == USB_STEP_IDLE) return false;
    // Without the adapter the sequence ends, and a write is ended so that its open states are
    // recorded.
    if (!m_engine.AdapterReady) {
        if (m_writing) endWrite();
        Req.Step = USB_STEP_IDLE;
        return false;
    }
    buildStep();
    return Req.Active != 0;
}

// A reply counts only while a request of this service is open, and the step is evaluated only when
// USB_TakeReply accepts it.
bool EolCellService::EvaluateReply(uint8_t status, const ByteString& reply) {
    if (!Req.Active) return false;
    if (m_engine.USB_TakeReply(Req, status, reply, Req.ErrorStep)) evaluateStep(reply);
    return true;
}

// Every request of this service names StepError as its error step.
bool EolCellService::sent(bool taken) {
    Req.ErrorStep = StepError;
    if (taken) Req.Active = 1;
    return taken;
}

// K-Line requests state their parameter count from the values given.
bool EolCellService::sendKLine(uint8_t service, std::initializer_list<long double> p) {
    ByteString data;
    return sent(m_buses.kline.KLINE_BuildRequest(0x87, service, static_cast<uint8_t>(p.size()),
                                                 params(p), data));
}

bool EolCellService::sendRead(int32_t address) {
    const CellClass& cc = cellClass(DeviceClass);
    ByteString d;
    switch (cc.way) {
        case CellClass::WBusV:
            return sent(m_buses.wbusV.WBUS_BuildRequestV(0x32, 1, params({1.0L * address}), d));
        case CellClass::KLine:
            return sendKLine(0x22, {0x21, 1.0L * address});
        case CellClass::WBusS:
            return sent(m_buses.wbusS.WBUS_BuildRequestS(0x32, 1, params({1.0L * address}), d));
        case CellClass::SBus:
            // An S-Bus class without a memory area names no area, so its request carries one
            // parameter fewer.
            if (cc.sbusArea == 0)
                return sent(m_buses.sbus.SBUS_BuildRequest(0, cc.sbusMessage, 2,
                                                           params({1.0L * address, 1}), d));
            return sent(m_buses.sbus.SBUS_BuildRequest(
                0, cc.sbusMessage, 3, params({1.0L * cc.sbusArea, 1.0L * address, 1}), d));
        default:
            return false;
    }
}

bool EolCellService::sendWrite(int32_t address, int32_t value) {
    const CellClass& cc = cellClass(DeviceClass);
    ByteString d;
    TParamlist p;
    switch (cc.way) {
        case CellClass::WBusV:
            return sent(m_buses.wbusV.WBUS_BuildRequestV(
                0x33, 2, params({1.0L * address, 1.0L * value}), d));
        case CellClass::KLine:
            return sendKLine(0x2E, {0x21, 1.0L * address, 1.0L * value});
        case CellClass::WBusS:
            return sent(m_buses.wbusS.WBUS_BuildRequestS(
                0x33, 2, params({1.0L * address, 1.0L * value}), d));
        case CellClass::SBus:
            if (cc.sbusArea == 0) {
                p = params({1.0L * address, 1});
                // The S-Bus value goes as one byte of text after the numeric parameters.
                p[3] = TResult::ofText(ByteString(1, static_cast<char>(value)));
                return sent(m_buses.sbus.SBUS_BuildRequest(0, cc.sbusMessage, 3, p, d));
            }
            p = params({1.0L * cc.sbusArea, 1.0L * address, 1});
            p[4] = TResult::ofText(ByteString(1, static_cast<char>(value)));
            return sent(m_buses.sbus.SBUS_BuildRequest(0, cc.sbusMessage, 4, p, d));
        default:
            return false;
    }
}

void EolCellService::buildStep() {
    // A step may decide without sending and go on to another in the same round.
    for (int guard = 0; guard < 4 && Req.Step != USB_STEP_IDLE && !Req.Active; ++guard) {
        const int32_t step = Req.Step;
        switch (step) {
            case StepRead:
            case StepWrite:
                buttons(false);
                ShowCurrentValue(-1);
                if (step == StepRead) {
                    sendRead(Address);
                } else if (sendWrite(Address, WriteValue)) {
                    m_cellWrite = WriteState::Open;
                    NewValue = -1;
                    ShowNewValue();
                }
                return;
            case StepError:
                // endWrite records whatever the failed write may have left in the unit before the
                // buttons come back.
                if (m_writing) endWrite();
                buttons(true);
                ShowCurrentValue(-1);
                Req.Step = USB_STEP_IDLE;
                return;
            case K2Open:
                buttons(false);
                ShowCurrentValue(-1);
                sendKLine(0x34, {1});
                return;
            case K2ReadCell:
                sendKLine(0x22, {0x21, 1.0L * Address});
                return;
            case K2ReadSum:
                sendKLine(0x22, {0x21, 1.0L * ChecksumCell});
                return;
            case K2WriteLow:
                // Both reads must have given a value; otherwise nothing is written.
                if (OldValue < 0 || OldChecksum < 0) {
                    Req.Step = StepError;
                    continue;
                }
                m_sumBase = checksumBase();
                // The 16-bit sum moves by the change of the cell: a sum of 0x1234 with the cell
                // going from 0x10 to 0x20 gives 0x1244. A negative result or an unchanged sum
                // skips straight to the cell.
                NewChecksum = m_sumBase - OldValue + WriteValue;
                if (NewChecksum < 0 || NewChecksum == OldChecksum) {
                    Req.Step = K2WriteCell;
                    continue;
                }
                // The low byte goes out first; evaluateStep sends the high byte only when it
                // differs.
                if (sendKLine(0x2E, {0x21, 1.0L * ChecksumCell, 1.0L * (NewChecksum & 0xFF)}))
                    m_sumWrite = WriteState::Open;
                return;
            case K2WriteHigh:
                if (sendKLine(0x2E,
                              {0x21, ChecksumCell + 1.0L, 1.0L * ((NewChecksum >> 8) & 0xFF)}))
                    m_sumWrite = WriteState::Open;
                return;
            case K2WriteCell:
                if (sendKLine(0x2E, {0x21, 1.0L * Address, 1.0L * WriteValue}))
                    m_cellWrite = WriteState::Open;
                return;
            case V1ReadCell:
                buttons(false);
                ShowCurrentValue(-1);
                sendRead(Address);
                return;
            case V1ReadSum:
                sendRead(ChecksumCell);
                return;
            case V1WriteSum:
                if (OldValue < 0 || OldChecksum < 0) {
                    Req.Step = StepError;
                    continue;
                }
                m_sumBase = checksumBase();
                // The 8-bit sum wraps: a sum of 0xF0 with the cell going from 0x10 to 0x30 gives
                // 0x110 & 0xFF = 0x10.
                NewChecksum = (m_sumBase - OldValue + WriteValue) & 0xFF;
                // Writing the sum the unit already holds changes nothing, whatever comes of it.
                if (sendWrite(ChecksumCell, NewChecksum) && NewChecksum != OldChecksum)
                    m_sumWrite = WriteState::Open;
                return;
            case V1WriteCell:
                if (sendWrite(Address, WriteValue)) m_cellWrite = WriteState::Open;
                return;
            default:
                Req.Step = USB_STEP_IDLE;
                return;
        }
    }
}

// Gives the 1-based byte of the answer data, or -1 when the answer is shorter: at(r, 4) on three
// bytes gives -1.
int32_t EolCellService::at(const TResult& r, size_t position) {
    return position >= 1 && position <= r.Text.size() ? static_cast<uint8_t>(r.Text[position - 1])
                                                      : -1;
}

// Decodes the answer with the class's bus layer and minimum length; K-Line checks 1 for service
// 0x34 and 0x21 for the others. A class without cell access always fails with BusCode::Data.
bool EolCellService::decode(const ByteString& reply, uint8_t service, TResult& r) {
    const CellClass& cc = cellClass(DeviceClass);
    switch (cc.way) {
        case CellClass::WBusV:
            m_buses.wbusV.WBUS_ReadAndDecodeV(reply, cc.minLength, service, WBus::NO_SUB, r);
            break;
        case CellClass::KLine:
            m_buses.kline.KLINE_ReadAndDecode(reply, service, service == 0x34 ? 1 : 0x21, r);
            break;
        case CellClass::WBusS:
            m_buses.wbusS.WBUS_ReadAndDecodeS(reply, cc.minLength, service, WBus::NO_SUB, r);
            break;
        case CellClass::SBus:
            m_buses.sbus.SBUS_ReadAndDecode(0, reply, cc.minLength, cc.sbusMessage, r);
            break;
        default:
            r = TResult::failure(BusCode::Data);
            break;
    }
    return !r.Invalid;
}

// Lets the class's bus layer choose the next step after a failed answer.
void EolCellService::stepOnError(long double code, bool noSkip) {
    switch (cellClass(DeviceClass).way) {
        case CellClass::WBusV:
        case CellClass::WBusS:
            WBusLayer::WBUS_StepOnError(Req, Req, code);
            break;
        case CellClass::KLine: {
            const int32_t step = Req.Step;
            KLineLayer::KLINE_StepOnErrorSkip(Req, Req, code);
            // A single read or write has no next step: skipping on would run the write after a
            // refused read. Nor may a write that was not confirmed be built on: the cell after
            // a checksum the unit did not take would leave the two apart without a word.
            if (noSkip && Req.Step == step + 1) Req.Step = Req.ErrorStep;
            break;
        }
        default:
            SBusLayer::SBUS_StepOnError(Req, Req, code);
            break;
    }
}

// Decodes a write answer and updates that write's state: confirmed on success, refused when the
// unit refused it, and still open when the outcome is unknown. Every failure goes through
// stepOnError without skipping.
bool EolCellService::writeConfirmed(const ByteString& reply, uint8_t service, WriteState& state,
                                    TResult& r) {
    // Only a write whose outcome matters is followed: the checksum the unit already holds,
    // written again, changes nothing.
    const bool followed = state == WriteState::Open;
    if (!decode(reply, service, r)) {
        if (followed) state = BUS_UnitRefused(r.Value) ? WriteState::Refused : WriteState::Open;
        stepOnError(r.Value, true);
        return false;
    }
    if (followed) state = WriteState::Confirmed;
    return true;
}

// Gives the checksum a new write counts from. Normally that is the sum just read, but after an
// earlier write of this cell was cut off once the sum had moved, the sum read may already count
// the new value.
int32_t EolCellService::checksumBase() const {
    const InterruptedWrite& w = m_interrupted;
    if (!w.valid || w.deviceClass != DeviceClass || w.address != Address ||
        w.oldValue != OldValue || OldChecksum == w.oldChecksum)
        return OldChecksum;
    // The cell still holds the value it had, and the checksum is the one that write moved it
    // to (or, for the two-byte sum, its low byte only): that checksum already counts the new
    // value, so the new one is counted from the sum before it.
    const int32_t partly = (w.oldChecksum & ~0xFF) | (w.newChecksum & 0xFF);
    return OldChecksum == w.newChecksum || OldChecksum == partly ? w.oldChecksum : OldChecksum;
}

// Records what an unconfirmed write may have left behind. A sum that moved, or may have, is kept
// in m_interrupted for checksumBase. The engine is told one case: sum and cell both uncertain, sum
// moved but cell unwritten, or only the cell uncertain.
void EolCellService::endWrite() {
    m_writing = false;
    if (m_cellWrite == WriteState::Confirmed) return;
    const bool sumMayHaveMoved = m_sumMoved || m_sumWrite == WriteState::Open;
    const bool cellMayHaveChanged = m_cellWrite == WriteState::Open;
    if (sumMayHaveMoved) {
        m_interrupted = {true, DeviceClass, Address, OldValue, m_sumBase, NewChecksum};
        if (cellMayHaveChanged)
            m_engine.PendingEolCellUncertainChecksum = true;
        else
            m_engine.PendingEolCellNotWritten = true;
    } else if (cellMayHaveChanged) {
        m_engine.PendingEolCellUncertain = true;
    }
}

// Every successful end passes here, including a write that was skipped because the cell already
// held the value.
void EolCellService::done(int32_t shownValue) {
    if (m_writing) {
        // The cell holds what was asked: a write of it that was cut off is made good.
        if (m_interrupted.address == Address && m_interrupted.deviceClass == DeviceClass)
            m_interrupted.valid = false;
        m_writing = false;
    }
    ShowCurrentValue(shownValue);
    buttons(true);
    Req.Step = USB_STEP_IDLE;
}

// Checks the answer for Req.Step and picks the next step; a failed answer leaves the choice to
// stepOnError.
void EolCellService::evaluateStep(const ByteString& reply) {
    TResult r;
    const CellClass& cc = cellClass(DeviceClass);
    const int32_t step = Req.Step;
    switch (step) {
        case StepRead:
        case StepWrite: {
            const bool write = step == StepWrite;
            const uint8_t service =
                cc.way == CellClass::KLine ? (write ? 0x2E : 0x22) : (write ? 0x33 : 0x32);
            // writeConfirmed has already passed a failed write to stepOnError; a failed read is
            // passed on here.
            if (write ? !writeConfirmed(reply, service, m_cellWrite, r)
                      : !decode(reply, service, r)) {
                if (!write) stepOnError(r.Value, true);
                return;
            }
            // The value shown is at the class's valuePosition: 3 for the W-Bus classes, 4 for
            // K-Line and 1 for S-Bus.
            done(at(r, cc.valuePosition));
            return;
        }
        case K2Open:
            // With noSkip false, the K-Line layer's choice stands, even a skip on to the next
            // step.
            if (!decode(reply, 0x34, r)) return stepOnError(r.Value, false);
            Req.Step = K2ReadCell;
            return;
        case K2ReadCell:
            if (!decode(reply, 0x22, r)) {
                OldValue = -1;
                return stepOnError(r.Value, false);
            }
            OldValue = at(r, 4);
            // The cell already holds the value, so neither the sum nor the cell is written.
            if (OldValue == WriteValue) return done(OldValue);  // nothing to write
            Req.Step = K2ReadSum;
            return;
        case K2ReadSum:
            // The sum needs two bytes, low at position 4 and high at 5; a shorter answer fails as
            // TooShort.
            if (!decode(reply, 0x22, r) || at(r, 5) < 0) {
                OldChecksum = -1;
                return stepOnError(r.Invalid ? r.Value : BusCode::TooShort, false);
            }
            OldChecksum = at(r, 4) | (at(r, 5) << 8);
            Req.Step = K2WriteLow;
            return;
        case K2WriteLow:
        case K2WriteHigh:
            if (!writeConfirmed(reply, 0x2E, m_sumWrite, r)) return;
            // Only a confirmed write counts as having moved the sum; an equal sum sent again is
            // not followed.
            if (m_sumWrite == WriteState::Confirmed) m_sumMoved = true;
            // The high byte is sent only when it changes: 0x1234 becoming 0x1244 keeps 0x12, so
            // the step goes straight to the cell.
            Req.Step =
                step == K2WriteLow && ((OldChecksum >> 8) & 0xFF) != ((NewChecksum >> 8) & 0xFF)
                    ? K2WriteHigh
                    : K2WriteCell;
            return;
        case K2WriteCell:
            if (!writeConfirmed(reply, 0x2E, m_cellWrite, r)) return;
            done(at(r, 4));
            return;
        case V1ReadCell:
        case V1ReadSum:
            if (!decode(reply, 0x32, r)) {
                (step == V1ReadCell ? OldValue : OldChecksum) = -1;
                return stepOnError(r.Value, false);
            }
            (step == V1ReadCell ? OldValue : OldChecksum) = at(r, 3);
            // V1ReadCell goes on to V1ReadSum, and V1ReadSum to V1WriteSum.
            Req.Step = step + 1;
            return;
        case V1WriteSum:
            if (!writeConfirmed(reply, 0x33, m_sumWrite, r)) return;
            if (m_sumWrite == WriteState::Confirmed) m_sumMoved = true;
            Req.Step = V1WriteCell;
            return;
        case V1WriteCell:
            if (!writeConfirmed(reply, 0x33, m_cellWrite, r)) return;
            // The write echo holds the value at position 3.
            done(at(r, 3));
            return;
        default:
            return;
    }
}
