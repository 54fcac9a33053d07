// The parameter-set transfer of the W-Bus units in their block mode. The class-1 unit (dialect
// V) is entered with 0x34 and then speaks raw frames, one cell per frame, in pages of 256
// cells; the class-3 unit (dialect S) opens a memory session with 0x48 sub 1 and moves runs of
// up to 16 cells. Both run with the adapter in bus mode 7, and both leave the block mode
// through the exit steps (35/36/37, after a failure 40/41/42), which return the unit and the
// adapter to normal diagnosis even after an abort. What differs between the two classes is
// their transfer description (EOL_TransferClass).
#include "buslayers.h"
#include "eolparamset.h"
#include "mainengine.h"
#include "transferprogress.h"

namespace {

// Wraps a number as a parameter value for the bus layers' request builders.
TResult num(long double v) {
    return TResult::ofValue(v);
}

// Builds a parameter list numbered from 1 in the order given: params({a, b}) puts a at 1 and b at
// 2, the way the request builders read it.
TParamlist params(std::initializer_list<TResult> values) {
    TParamlist p;
    size_t k = 1;
    for (const TResult& v : values) p[k++] = v;
    return p;
}

// Gives the byte at i as 0..255, so a cell above 0x7F compares and shifts as a positive number.
uint8_t byteAt(const ByteString& s, size_t i) {
    return static_cast<uint8_t>(s[i]);
}

}  // namespace

// Sends an adapter bus configuration frame straight over the transport; the result is whether the
// frame went out. The block steps use mode 7 with the class's block timing, and the exit steps use
// mode 3.
bool EolParamSetService::sendBusConfig(uint8_t mode, long double t1, long double t2,
                                       long double t3) {
    ByteString frame;
    AdapterFrameProtocol::ADP_BuildBusConfig(0, mode, t1, t2, t3, frame);
    return m_ports.engine.transport().SendFrame(frame);
}

// Dialect V asks for one cell by the low byte of its address, because the page is selected by a
// separate step. Dialect S asks for a run from the full address, with its length sent as count -
// 1, so a maxRun of 16 goes out as 15.
bool EolParamSetService::reqReadBlock(int32_t address) {
    const EolTransferClass& tc = transferClass();
    ByteString payload;
    if (tc.way == EolTransferClass::WBusV)
        return m_ports.buses.wbus.WBUS_BuildRawRequest(3, 0, params({num(address & 0xFF)}),
                                                       payload);
    return m_ports.buses.wbusS.WBUS_BuildRequestS(
        0x48, 3, params({num(3), num(address), num(tc.maxRun - 1)}), payload);
}

// Builds the write starting at the item at index; an index past WorkSet.Count builds nothing. It
// also records what evaluateBlockWrite later checks the echo against.
bool EolParamSetService::reqWriteBlock(int32_t index) {
    if (index > WorkSet.Count) return false;
    const EolTransferClass& tc = transferClass();
    ByteString payload;
    // Dialect V writes a single cell and keeps its address and value for the echo check.
    if (tc.way == EolTransferClass::WBusV) {
        const TEolItem& it = WorkSet.item(index);
        CurAddress = it.Address;
        ExpectedValue = it.Value;
        return m_ports.buses.wbus.WBUS_BuildRawRequest(
            4, 0, params({num(it.Address & 0xFF), num(it.Value)}), payload);
    }
    // Dialect S packs up to maxRun item values as bytes from index on; m_sentCount keeps how many,
    // so an echo that claims more can be refused.
    const int32_t n = runLength(index, tc.maxRun);
    ByteString cells;
    for (int32_t i = 0; i < n; ++i)
        cells.push_back(static_cast<char>(WorkSet.item(index + i).Value));
    CurAddress = WorkSet.item(index).Address;
    m_sentCount = n;
    return m_ports.buses.wbusS.WBUS_BuildRequestS(
        0x48, 4, params({num(4), num(CurAddress), num(n - 1), TResult::ofText(cells)}), payload);
}

// Builds the request for the current block step; a step that cannot go on moves Req.Step on
// without sending. Entry runs BlockEnter, BlockBusMode, then BlockRead or BlockWrite. Leaving runs
// ExitSession (dialect S only), ExitUnit and ExitBusMode, and the Fail steps mirror that chain, so
// a failure still returns unit and adapter to diagnosis before BlockFailed reports it.
void EolParamSetService::buildBlockStep() {
    const EolTransferClass& tc = transferClass();
    const bool dialectV = tc.way == EolTransferClass::WBusV;
    const bool dialectS = tc.way == EolTransferClass::WBusS;
    const bool known = tc.blockMode();
    ByteString payload;
    // After a cancel no write goes out any more: before the entry the machine just stops, in
    // the block mode it leaves it as after the last write.
    if (LastIndex == -1 && (Req.Step == BlockWriteStart || Req.Step == BlockWrite)) {
        Req.Step = Req.Step == BlockWrite ? ExitUnit : USB_STEP_IDLE;
        return;
    }
    switch (Req.Step) {
        case BlockWriteStart:
            // A write enters at the page of its first item: address 0x0312 gives page 3. An index
            // past the set leaves PageOrCount at -1, which BlockEnter turns into a failure.
            CurAddress = CurIndex <= WorkSet.Count ? WorkSet.item(CurIndex).Address : 0;
            PageOrCount = CurIndex <= WorkSet.Count ? (CurAddress >> 8) & 0xFF : -1;
            Writing = true;
            Req.Step = BlockEnter;
            [[fallthrough]];
        case BlockEnter:
            // A read addresses cells by index, so its page comes from CurIndex. A write reaches
            // here by fallthrough with Writing set and keeps the page set just above.
            if (Req.Step == BlockEnter && !Writing) PageOrCount = (CurIndex >> 8) & 0xFF;
            // Nothing has been entered yet, so a failure here needs no exit steps.
            if (PageOrCount < 0 || !known) {
                Req.Step = BlockFailed;
                return;
            }
            if (dialectV)
                sent(m_ports.buses.wbusV.WBUS_BuildRequestV(
                         0x34, 2, params({num(64), num(PageOrCount)}), payload),
                     BlockFailed);
            else
                sent(m_ports.buses.wbusS.WBUS_BuildRequestS(0x48, 2, params({num(1), num(7)}),
                                                            payload),
                     BlockFailed);
            return;
        case BlockBusMode:
            if (!known) {
                Req.Step = BlockFailed;
                return;
            }
            // Mode 7 with the class's block timing; reads or writes go out only after the adapter
            // acknowledges it.
            sent(sendBusConfig(7, tc.blockTimes[0], tc.blockTimes[1], tc.blockTimes[2]),
                 BlockFailed);
            return;
        // From here on the unit is in block mode, so an unknown class leaves through FailUnit
        // instead of failing at once.
        case BlockRead:
            if (!known) {
                Req.Step = FailUnit;
                return;
            }
            sent(reqReadBlock(CurIndex), tc.blockFailExit);
            return;
        case BlockWrite:
            if (!known) {
                Req.Step = FailUnit;
                return;
            }
            writeSent(sent(reqWriteBlock(CurIndex), tc.blockFailExit));
            return;
        // Only dialect V has pages: raw request 5 selects the page held in PageOrCount before the
        // next cell on it.
        case BlockPageChange:
            if (!dialectV) {
                Req.Step = FailUnit;
                return;
            }
            sent(m_ports.buses.wbus.WBUS_BuildRawRequest(5, 0, params({num(PageOrCount)}), payload),
                 FailUnit);
            return;
        // Closes the dialect S memory session; dialect V has none and goes straight on to leaving
        // the unit.
        case ExitSession:
        case FailSession:
            if (!dialectS) {
                Req.Step = FailUnit;
                return;
            }
            sent(m_ports.buses.wbusS.WBUS_BuildRequestS(0x48, 1, params({num(2)}), payload),
                 FailUnit);
            return;
        // Takes the unit out of block mode with raw request 9 (V) or 0x48 sub 9 (S); a class with
        // neither only resets the adapter.
        case ExitUnit:
        case FailUnit:
            if (dialectV)
                sent(m_ports.buses.wbus.WBUS_BuildRawRequest(9, 0, params({}), payload),
                     FailBusMode);
            else if (dialectS)
                sent(m_ports.buses.wbusS.WBUS_BuildRequestS(0x48, 1, params({num(9)}), payload),
                     FailBusMode);
            else
                Req.Step = FailBusMode;
            return;
        case ExitBusMode:
        case FailBusMode:
            if (!known) {
                Req.Step = BlockFailed;
                return;
            }
            // Back to bus mode 3 with the timing 5, 20, 500 for normal diagnosis.
            sent(sendBusConfig(3, 5, 20, 500), BlockFailed);
            return;
        case BlockFailed:
            finish(TransferProgress::Failed, USB_STEP_IDLE);
            return;
        default:
            Req.Step = USB_STEP_IDLE;
            return;
    }
}

// Checks the answer to the step just sent and picks the next step. The exit and fail chains
// advance side by side, so a transfer that failed keeps to its Fail steps until the end.
void EolParamSetService::evaluateBlockStep(const ByteString& reply) {
    const bool dialectV = transferClass().way == EolTransferClass::WBusV;
    BusLayers& b = m_ports.buses;
    TResult r;
    // A checked answer: the next step, or the layer's move for a failed one.
    auto onAnswer = [&](int32_t next) {
        if (r.Invalid)
            WBusLayer::WBUS_StepOnError(Req, Req, r.Value);
        else
            Req.Step = next;
    };
    switch (Req.Step) {
        case BlockEnter:
            if (dialectV)
                b.wbusV.WBUS_ReadAndDecodeV(reply, 1, 0x34, WBus::NO_SUB, r);
            else
                b.wbusS.WBUS_ReadAndDecodeS(reply, 2, 0x48, 1, r);
            onAnswer(BlockBusMode);
            return;
        case BlockBusMode:
            // If the adapter does not acknowledge the bus mode, the request's error step follows
            // instead of the W-Bus layer's error handling.
            Req.Step = m_ports.engine.adapterFrames.ADP_CheckBusConfigAck(reply)
                           ? (Writing ? BlockWrite : BlockRead)
                           : Req.ErrorStep;
            return;
        case BlockRead:
            evaluateBlockRead(reply);
            return;
        case BlockWrite:
            evaluateBlockWrite(reply);
            return;
        case BlockPageChange:
            // After the page change, the same read or write step resumes with the cell it stopped
            // at.
            b.wbus.WBUS_ReceiveRawChecked(reply, 1, 5, r);
            onAnswer(Writing ? BlockWrite : BlockRead);
            return;
        case ExitSession:
        case FailSession:
            b.wbusS.WBUS_ReadAndDecodeS(reply, 2, 0x48, 2, r);
            onAnswer(Req.Step == ExitSession ? ExitUnit : FailUnit);
            return;
        case ExitUnit:
        case FailUnit:
            if (dialectV)
                b.wbus.WBUS_ReceiveRawChecked(reply, 1, 9, r);
            else
                b.wbusS.WBUS_ReadAndDecodeS(reply, 1, 0x48, 9, r);
            onAnswer(Req.Step == ExitUnit ? ExitBusMode : FailBusMode);
            return;
        // Only an acknowledged exit chain ends idle. The fail chain always ends in BlockFailed,
        // even when the adapter accepted the bus mode.
        case ExitBusMode:
        case FailBusMode: {
            const bool ack = m_ports.engine.adapterFrames.ADP_CheckBusConfigAck(reply);
            Req.Step = ack && Req.Step == ExitBusMode ? USB_STEP_IDLE : BlockFailed;
            return;
        }
        default:
            return;
    }
}

// Stores the cells a read answer brings and advances CurIndex. The step stays BlockRead, so each
// following round reads on from CurIndex until afterProgress ends the read or the page changes.
void EolParamSetService::evaluateBlockRead(const ByteString& reply) {
    TResult r;
    if (transferClass().way == EolTransferClass::WBusV) {
        m_ports.buses.wbus.WBUS_ReceiveRawChecked(reply, 2, 3, r);
        if (r.Invalid) return WBusLayer::WBUS_StepOnError(Req, Req, r.Value);
        // The answer echoes the low byte of the cell address; any other byte means the answer
        // belongs to a different request.
        if (byteAt(r.Text, 0) != (CurIndex & 0xFF)) {
            Req.Step = Req.ErrorStep;
            return;
        }
        WorkSet.AddItem(CurIndex, byteAt(r.Text, 1));
        ++CurIndex;
        if (afterProgress(ExitUnit, ExitUnit)) return;
        // Crossing a 256-cell boundary needs a page change first: reading CurIndex 0x01FF makes it
        // 0x0200, which is page 2.
        if ((CurIndex & 0xFF) == 0) {
            PageOrCount = (CurIndex >> 8) & 0xFF;
            Req.Step = BlockPageChange;
        }
        return;
    }
    m_ports.buses.wbusS.WBUS_ReadAndDecodeS(reply, 20, 0x48, 3, r);
    if (r.Invalid) return WBusLayer::WBUS_StepOnError(Req, Req, r.Value);
    const ByteString& t = r.Text;  // sub, start (2 bytes), count - 1, the cells
    const int32_t start = (byteAt(t, 1) << 8) | byteAt(t, 2);
    if (start != CurIndex) {
        Req.Step = Req.ErrorStep;
        return;
    }
    // Only the cells the answer really holds are taken, however many it claims.
    const size_t claimed = static_cast<size_t>(byteAt(t, 3)) + 1;
    // If an answer claims 16 cells but carries 10, only 10 are stored, and the next read starts
    // after them.
    const size_t count = std::min(claimed, t.size() - 4);
    for (size_t i = 0; i < count; ++i) {
        WorkSet.AddItem(CurIndex, byteAt(t, 4 + i));
        ++CurIndex;
        // Each cell goes through afterProgress, which may end the read in the middle of a run.
        if (afterProgress(ExitSession, ExitSession)) return;
    }
}

// Checks the echo of a write and moves on; writeAnswered sees every answer before it is judged.
void EolParamSetService::evaluateBlockWrite(const ByteString& reply) {
    TResult r;
    if (transferClass().way == EolTransferClass::WBusV) {
        m_ports.buses.wbus.WBUS_ReceiveRawChecked(reply, 2, 4, r);
        writeAnswered(r);
        if (r.Invalid) return WBusLayer::WBUS_StepOnError(Req, Req, r.Value);
        // The echo must repeat the low byte of the cell's address and the value written.
        if (byteAt(r.Text, 0) != (CurAddress & 0xFF) || byteAt(r.Text, 1) != ExpectedValue) {
            Req.Step = Req.ErrorStep;
            return;
        }
        ++CurIndex;
        if (afterProgress(ExitUnit, ExitUnit)) return;
        // The next item may lie on another page, which is then selected before that item is
        // written.
        CurAddress = WorkSet.item(CurIndex).Address;
        const int32_t page = (CurAddress >> 8) & 0xFF;
        if (page != PageOrCount) {
            PageOrCount = page;
            Req.Step = BlockPageChange;
        }
        return;
    }
    m_ports.buses.wbusS.WBUS_ReadAndDecodeS(reply, 4, 0x48, 4, r);
    writeAnswered(r);
    if (r.Invalid) return WBusLayer::WBUS_StepOnError(Req, Req, r.Value);
    const ByteString& t = r.Text;  // sub, start (2 bytes), count - 1
    const int32_t start = (byteAt(t, 1) << 8) | byteAt(t, 2);
    if (start != CurAddress) return;  // the same run is sent again
    const int32_t count = byteAt(t, 3) + 1;
    // An echo of more cells than were sent would skip items that were never written.
    if (count > m_sentCount) {
        Req.Step = Req.ErrorStep;
        return;
    }
    // An echo of fewer cells than were sent moves only past those cells; the rest go out in the
    // next run from the new CurIndex.
    CurIndex += count;
    afterProgress(ExitUnit, ExitSession);
}
