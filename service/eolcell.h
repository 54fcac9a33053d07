// The single EOL cell window's logic: one cell of the control unit's EOL memory read and
// written at a time, its address and values in hexadecimal, decimal and binary. For classes 1
// and 2 a write inside the checksummed area also rewrites the unit's stored checksum (the
// checksum first, then the cell), so the parameter set stays consistent. A write cut off on
// the way is told as it stands (the cell possibly stored, the checksum possibly no longer
// matching), and writing the cell again puts checksum and cells right. The second request
// client of the scheduler; the window (TDS_EOL_ADR_Form) holds the fields.
#pragma once

#include <cstdint>
#include <functional>

#include "deviceclass.h"
#include "dialoghelpers.h"
#include "requestclient.h"

struct BusLayers;
class MainEngine;

// The window's nine number fields and its two buttons.
struct EolCellControls {
    IEditControl* Edit1 = nullptr;   // address, hex
    IEditControl* Edit3 = nullptr;   // address, decimal
    IEditControl* Edit4 = nullptr;   // address, binary
    IEditControl* Edit5 = nullptr;   // current content, hex (read-only)
    IEditControl* Edit6 = nullptr;   // current content, decimal (read-only)
    IEditControl* Edit7 = nullptr;   // current content, binary (read-only)
    IEditControl* Edit8 = nullptr;   // new content, hex
    IEditControl* Edit9 = nullptr;   // new content, decimal
    IEditControl* Edit10 = nullptr;  // new content, binary
    // "Lesen" and "Schreiben".
    std::function<void(bool enabled)> enableButtons;
};

class EolCellService : public IRequestClient {
public:
    EolCellService(MainEngine& engine, BusLayers& buses, EolCellControls controls);

    void SetLinkState(bool adapterReady);
    void SetDeviceClass(TDeviceClass deviceClass);
    void EnableControls(bool enabled);
    void ShowAddress();
    void ShowNewValue();
    void ShowCurrentValue(int32_t value);

    // Leaving a field (or Enter in it); true when its entry was taken as typed, false when it
    // was reported (or was empty) and the field now shows the value the check kept.
    bool Edit1Exit();
    bool Edit3Exit();
    bool Edit4Exit();
    bool Edit8Exit();
    bool Edit9Exit();
    bool Edit10Exit();
    // The same by field number (1, 3, 4 address; 8, 9, 10 new content); true for any other.
    bool EditExit(int field);
    void Button2Click();  // "Lesen"
    void Button3Click();  // "Schreiben"
    // A write confirmed in the stroke that ends the entry of a field (Return in it, or the
    // write button while it holds the focus; 0: no field): the entry is checked first, and a
    // wrong or empty one is reported and writes nothing. Only a further stroke writes the value
    // the check left in the field.
    void WriteEntered(int field);

    bool NextRequest() override;
    bool EvaluateReply(uint8_t status, const ByteString& reply) override;
    bool Running() const { return Req.Step != USB_STEP_IDLE || Req.Active; }

    TUSBREQ Req;
    TDeviceClass DeviceClass = dcNone;
    bool LinkUp = false;
    int32_t Address = -1;
    int32_t MaxAddress = 255;
    int32_t ChecksumCell = 0;
    int32_t NewValue = -1;
    int32_t WriteValue = 0;
    int32_t OldValue = -1, OldChecksum = -1, NewChecksum = -1;
    // Class 1: the unit's checksummed area A..B (-1 unknown); writes inside it keep the sum.
    int32_t AreaFirst = -1, AreaLast = -1;
    bool ButtonsEnabled = false;

private:
    // What is known of a write the unit was sent: nothing sent, sent and not yet (or never)
    // answered, refused by the unit, or confirmed.
    enum class WriteState : uint8_t { NotSent, Open, Refused, Confirmed };
    // A checksum-keeping write that moved the checksum but may not have written its cell:
    // the values it started from, so that writing the cell again keeps the sum right.
    struct InterruptedWrite {
        bool valid = false;
        TDeviceClass deviceClass = dcNone;
        int32_t address = -1, oldValue = -1, oldChecksum = -1, newChecksum = -1;
    };

    // The write sequence ended without the cell's write confirmed: what the technician is
    // told, and what a new write of the cell must start from.
    void endWrite();
    // The answer to a write: true when it confirms the write. Otherwise the write is known
    // refused (the unit's own no) or stays open (no word on it), and the bus layer's step
    // routine decides what comes next.
    bool writeConfirmed(const ByteString& reply, uint8_t service, WriteState& state, TResult& r);
    // After the cell and the checksum were read: a checksum that an interrupted write of this
    // cell already moved counts from the value it had before.
    int32_t checksumBase() const;
    void buttons(bool on);
    void setValueFields(IEditControl* hex, IEditControl* dec, IEditControl* bin, int32_t value);
    void buildStep();
    void evaluateStep(const ByteString& reply);
    // Decodes the answer of the step's request; true with the answer data in r.Text.
    bool decode(const ByteString& reply, uint8_t service, TResult& r);
    // The failure of an exchange through the bus layer's own step routine.
    // noSkip: a step whose failure must not go on to the next step (a single exchange, or a
    // write whose next step would build on it).
    void stepOnError(long double code, bool noSkip);
    void done(int32_t shownValue);
    bool sendRead(int32_t address);
    bool sendWrite(int32_t address, int32_t value);
    bool sendKLine(uint8_t service, std::initializer_list<long double> params);
    bool sent(bool taken);
    // The value at a 1-based position of the decoded answer data, or -1.
    static int32_t at(const TResult& r, size_t position);

    bool m_writing = false;  // the sequence under way writes
    WriteState m_sumWrite = WriteState::NotSent;
    WriteState m_cellWrite = WriteState::NotSent;
    bool m_sumMoved = false;  // a checksum write of this sequence was confirmed
    int32_t m_sumBase = -1;   // the checksum the new one was counted from
    InterruptedWrite m_interrupted;

    MainEngine& m_engine;
    BusLayers& m_buses;
    EolCellControls m_c;
};
