// Writes to the unit's EOL memory with one fault at a time, on the simulated unit of each
// class: a duplicated answer, answers 2.6 s late, an answer lost while the line stays up, the
// adapter pulled, the unit falling silent; each at the first, a middle and the last request of
// the function. Whatever happens, the unit's memory afterwards is what the program told: no
// checksum left wrong without a word, no other cell's value shown as the cell's, nothing the
// unit may have taken told as not taken, and nothing told as written that the unit lacks.
// The same for the parameter-set write cancelled by the technician, before it sent anything,
// while it opened the unit, and at its first, a middle and its last telegram.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cellrig.h"
#include "eolrig.h"
#include "kx3024unit.h"
#include "kx3090unit.h"
#include "kx3117unit.h"
#include "kx3141unit.h"
#include "kx3166unit.h"

namespace {

enum class Fault { Duplicated, Late, Lost, Pulled, Silent };
enum class Function { CellWrite, SetWrite };

const char* faultName(Fault f) {
    static const char* const names[] = {"duplicated answer", "answers 2.6 s late",
                                        "answer lost, line up", "adapter pulled", "unit silent"};
    return names[static_cast<int>(f)];
}

// What the table needs of each class's simulated unit.
struct UnitKind {
    const char* name;
    int row;
    std::function<std::unique_ptr<ISimControlUnit>()> make;
    std::function<uint8_t(ISimControlUnit&, uint32_t)> cell;
    // The unit's parameter checksum matches its cells (classes 1 and 2 keep one per write).
    std::function<bool(ISimControlUnit&)> checksumRight;
    std::function<void(ISimControlUnit&, bool)> silent;
    // Every request is carried out, its answer lost, until cleared.
    std::function<void(ISimControlUnit&, bool)> loseAnswers;
    uint32_t address;  // the cell written: inside the checksummed area where there is one
};

template <typename U>
U& as(ISimControlUnit& u) {
    return static_cast<U&>(u);
}

template <typename U>
std::function<void(ISimControlUnit&, bool)> silencer() {
    return [](ISimControlUnit& u, bool on) { as<U>(u).setSilent(on); };
}

template <typename U>
std::function<void(ISimControlUnit&, bool)> answerLoser() {
    return [](ISimControlUnit& u, bool on) {
        if (on)
            as<U>(u).loseAnswers(ByteString());
        else
            as<U>(u).clearRequestFaults();
    };
}

const UnitKind& kind(TDeviceClass deviceClass) {
    static const std::pair<TDeviceClass, UnitKind> kinds[] = {
        {dcKX3090,
         {"class 1", 0, [] { return std::make_unique<SimKX3090Unit>(); },
          [](ISimControlUnit& u, uint32_t a) { return as<SimKX3090Unit>(u).eol().memory()[a]; },
          [](ISimControlUnit& u) { return as<SimKX3090Unit>(u).eol().memory().checksumsRight(); },
          silencer<SimKX3090Unit>(), answerLoser<SimKX3090Unit>(), 0x20}},
        {dcKX3024,
         {"class 2", 1, [] { return std::make_unique<SimKX3024Unit>(); },
          [](ISimControlUnit& u, uint32_t a) { return as<SimKX3024Unit>(u).eol()[a]; },
          [](ISimControlUnit& u) { return as<SimKX3024Unit>(u).eolChecksumValid(); },
          silencer<SimKX3024Unit>(), answerLoser<SimKX3024Unit>(), 0x10}},
        {dcKX3117,
         {"class 3", 2, [] { return std::make_unique<SimKX3117Unit>(); },
          [](ISimControlUnit& u, uint32_t a) { return as<SimKX3117Unit>(u).memory().eol()[a]; },
          [](ISimControlUnit&) { return true; }, silencer<SimKX3117Unit>(),
          answerLoser<SimKX3117Unit>(), 0x12}},
        {dcKX3141,
         {"class 4", 3, [] { return std::make_unique<SimKX3141Unit>(); },
          [](ISimControlUnit& u, uint32_t a) {
              return static_cast<uint8_t>(as<SimKX3141Unit>(u).eolMemory()[a]);
          },
          [](ISimControlUnit&) { return true; }, silencer<SimKX3141Unit>(),
          answerLoser<SimKX3141Unit>(), 0x40}},
        {dcKX3166,
         {"class 5", 4, [] { return std::make_unique<SimKX3166Unit>(); },
          [](ISimControlUnit& u, uint32_t a) { return as<SimKX3166Unit>(u).area1()[a]; },
          [](ISimControlUnit&) { return true; }, silencer<SimKX3166Unit>(),
          answerLoser<SimKX3166Unit>(), 0x12}},
    };
    for (const auto& [cls, k] : kinds)
        if (cls == deviceClass) return k;
    return kinds[0].second;
}

// Puts the fault in at the k-th request the function sends (1-based, counted from the moment
// it is made) and takes it out again once the function has ended. A request reaches the unit
// a pass after it is sent, and its answer comes 20 ms later: a fault put in a few ms after
// request k - 1 went out meets request k; the adapter pulled a few ms after request k went
// out takes the answer the unit is about to give.
class FaultAt {
public:
    FaultAt(SimSession& rig, size_t adapter, ISimControlUnit& unit, const UnitKind& k, Fault f,
            int at)
        : m_rig(rig),
          m_adapter(adapter),
          m_unit(unit),
          m_kind(k),
          m_fault(f),
          m_at(at),
          m_logStart(rig.h.log.lines.size()) {}

    // Called every simulated millisecond while the function runs.
    void tick() {
        const int sent = requests();
        const int64_t now = m_rig.h.clock.now();
        const int goal = m_fault == Fault::Pulled ? m_at : m_at - 1;
        if (sent >= goal && m_reachedAt < 0) m_reachedAt = now;
        const bool arrived = goal == 0 || (m_reachedAt >= 0 && now - m_reachedAt >= 5);
        if (!m_on && !m_done && arrived) set(true);
        // One answer lost: a repetition of the request is answered again.
        if (m_on && m_fault == Fault::Lost && sent >= m_at) {
            if (m_lostAt < 0) m_lostAt = now;
            if (now - m_lostAt >= 5) {
                set(false);
                m_done = true;
            }
        }
    }
    void end() {
        if (m_on) set(false);
        m_done = true;
    }
    // The bus telegrams the function sent so far.
    int requests() const {
        int n = 0;
        const auto& lines = m_rig.h.log.lines;
        for (size_t i = m_logStart; i < lines.size(); ++i) n += lines[i].text.rfind("TX: ", 0) == 0;
        return n;
    }

private:
    void set(bool on) {
        m_on = on;
        SimFaults f;
        f.answerDelayMs = 20;
        switch (m_fault) {
            case Fault::Duplicated:
                f.duplicateAnswers = on ? 1 : 0;
                f.duplicateGapMs = 10;  // the copy comes while the next request waits
                m_rig.h.sim.setFaults(m_adapter, f);
                if (on) m_done = true;  // the knob counts itself down
                break;
            case Fault::Late:
                f.answerDelayMs = on ? 2600 : 20;
                m_rig.h.sim.setFaults(m_adapter, f);
                break;
            case Fault::Lost:
                m_kind.loseAnswers(m_unit, on);
                break;
            case Fault::Pulled:
                if (on)
                    m_rig.h.sim.unplug(m_adapter);
                else
                    m_rig.h.sim.replug(m_adapter);
                break;
            case Fault::Silent:
                m_kind.silent(m_unit, on);
                break;
        }
    }

    SimSession& m_rig;
    size_t m_adapter;
    ISimControlUnit& m_unit;
    const UnitKind& m_kind;
    Fault m_fault;
    int m_at;
    size_t m_logStart;
    int64_t m_reachedAt = -1, m_lostAt = -1;
    bool m_on = false, m_done = false;
};

// Runs the function to its end, a millisecond at a time, ticking the fault; the requests it
// sent (those of the session after it not counted).
template <typename F>
int runWith(SimSession& rig, FaultAt& fault, F running, int64_t maxMs) {
    int sent = fault.requests();
    for (int64_t t = 0; t < maxMs && running(); ++t) {
        sent = fault.requests();
        fault.tick();
        rig.h.advance(1);
    }
    EXPECT_FALSE(running()) << "the function ends";
    return sent;
}

// After the fault: the adapter back, the session up again and the windows told.
void recover(SimSession& rig, FaultAt& fault, int row) {
    fault.end();
    rig.h.advance(1500);  // the deferred boxes come one per adapter tick
    if (!rig.h.engine.SessionUp) {
        ASSERT_TRUE(rig.runUntil([&] { return rig.h.engine.AdapterReady; }, 5000));
        if (!rig.h.engine.SessionStarted) rig.beginForRow(row);
        ASSERT_TRUE(rig.runUntil([&] { return rig.h.engine.SessionUp; }, 60000));
        rig.h.advance(500);
    }
}

int countBoxes(const FakeUserInteraction& ui, const char* fragment) {
    int n = 0;
    for (const auto& b : ui.boxes) n += b.text.find(fragment) != ByteString::npos;
    return n;
}

// ---- the single EOL cell ----

const char* const kNotWritten = "Die EOL-Zelle wurde nicht geschrieben!";
const char* const kMayBeStored = "Die EOL-Zelle wurde möglicherweise gespeichert.";
const char* const kChecksum = "zu seinen Zellen";

// One run of the cell function with the fault at request `at` (0: no fault); returns the
// requests the function sent.
int cellCase(TDeviceClass deviceClass, Fault fault, int at) {
    const UnitKind& k = kind(deviceClass);
    CellRig rig;
    auto unit = k.make();
    rig.startUp(*unit, k.row);
    if (::testing::Test::HasFatalFailure()) return 0;
    const uint32_t a = k.address;
    const uint8_t old = k.cell(*unit, a);
    const uint8_t now = static_cast<uint8_t>(old + 0x23);
    const ByteString addressHex = BUS_Format("%02X", a);
    rig.typeAddress(addressHex.c_str());
    rig.e8.value = BUS_Hex2(now);
    rig.cell.Edit8Exit();
    rig.h.ui.boxes.clear();
    FaultAt f(rig, rig.adapter, *unit, k, fault, at == 0 ? 1 << 20 : at);
    rig.cell.Button3Click();
    const int sent = runWith(
        rig, f, [&] { return rig.cell.Running(); }, 180000);
    const ByteString shown = rig.e5.value;
    recover(rig, f, k.row);
    if (::testing::Test::HasFatalFailure()) return sent;

    const uint8_t after = k.cell(*unit, a);
    const int notWritten = countBoxes(rig.h.ui, kNotWritten);
    const int mayBeStored = countBoxes(rig.h.ui, kMayBeStored);
    const int checksumTold = countBoxes(rig.h.ui, kChecksum);
    EXPECT_EQ(rig.h.boxesInReplyPath, 0);
    // What is shown as the cell's content is the cell's.
    if (!shown.empty()) {
        EXPECT_EQ(shown, BUS_Hex2(after)) << "another cell's value shown";
    }
    EXPECT_LE(notWritten + mayBeStored, 1) << "one word on the write";
    EXPECT_TRUE(after == old || after == now);
    if (at == 0) {
        EXPECT_EQ(shown, BUS_Hex2(now)) << "without a fault the write goes through";
    }
    if (notWritten) {
        EXPECT_EQ(after, old) << "told as not written";
    }
    if (!k.checksumRight(*unit)) {
        EXPECT_EQ(checksumTold, 1) << "checksum left wrong silently";
    }
    if (notWritten + mayBeStored == 0) {
        // Silence: written and shown, or not written at all.
        if (after == now)
            EXPECT_EQ(shown, BUS_Hex2(now)) << "the unit took the value, nobody was told";
        else
            EXPECT_EQ(shown, "");
    }
    if (after == now && shown.empty()) {
        EXPECT_EQ(mayBeStored, 1);
    }

    // Told to write the cell again: afterwards checksum and cells agree.
    if (checksumTold) {
        rig.h.ui.boxes.clear();
        rig.write(addressHex.c_str(), BUS_Hex2(now).c_str());
        rig.h.advance(500);
        EXPECT_EQ(k.cell(*unit, a), now);
        EXPECT_TRUE(k.checksumRight(*unit)) << "the write again made the sum right";
        EXPECT_EQ(rig.e5.value, BUS_Hex2(now));
        EXPECT_TRUE(rig.h.ui.boxes.empty());
    }
    return sent;
}

// ---- the parameter-set write ----

const char* const kNothingSent = "    Parametersatz konnte nicht gesendet werden!    ";
const char* const kPartly = "teilweise";

int setCase(TDeviceClass deviceClass, Fault fault, int at) {
    const UnitKind& k = kind(deviceClass);
    EolRig rig;
    auto unit = k.make();
    rig.startUp(*unit, k.row);
    if (::testing::Test::HasFatalFailure()) return 0;
    // Six cells from the cell address on, each changed.
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 6; ++i) {
        before.push_back(k.cell(*unit, k.address + i));
        rig.eol.Buffer.AddItem(static_cast<int32_t>(k.address + i),
                               static_cast<uint8_t>(before.back() ^ 0x5A));
    }
    rig.h.ui.boxes.clear();
    FaultAt f(rig, rig.adapter, *unit, k, fault, at == 0 ? 1 << 20 : at);
    // The progress dialog's run, a millisecond at a time.
    int sent = 0;
    rig.view.limitMs = 10 * 180000;
    rig.view.during = [&](int64_t) {
        if (rig.eol.TransferRunning()) sent = f.requests();
        f.tick();
        rig.h.advance(1);
        return true;
    };
    rig.eol.WriteParamSet(5);  // ZWIS -> SG
    rig.view.during = nullptr;
    sent = std::max(sent, runWith(
                              rig, f, [&] { return rig.eol.TransferRunning(); }, 180000));
    const int32_t result = rig.progress.ModalResult();
    recover(rig, f, k.row);
    if (::testing::Test::HasFatalFailure()) return sent;

    int written = 0;
    for (uint32_t i = 0; i < 6; ++i) written += k.cell(*unit, k.address + i) == (before[i] ^ 0x5A);
    const int nothing = countBoxes(rig.h.ui, kNothingSent);
    const int partly = countBoxes(rig.h.ui, kPartly);
    EXPECT_EQ(rig.h.boxesInReplyPath, 0);
    EXPECT_LE(nothing + partly, 1);
    if (at == 0) {
        EXPECT_EQ(result, TransferProgress::Completed) << "without a fault, sent";
    }
    if (result == TransferProgress::Completed) {
        EXPECT_EQ(written, 6) << "told as sent";
        EXPECT_EQ(nothing + partly, 0);
    } else {
        EXPECT_EQ(nothing + partly, 1) << "a failed write is told";
        if (nothing) {
            EXPECT_EQ(written, 0) << "told as not sent, yet cells were written";
        }
    }
    return sent;
}

// ---- the parameter-set write cancelled ----

// Where "&Abbruch" (or closing the dialog) falls: before anything went out, while the request
// that opens the write is answered (K-Line and block mode), or while the first, a middle or
// the last write telegram is answered.
enum class CancelAt { BeforeSending, Opening, FirstWrite, MiddleWrite, LastWrite };

const char* const kCancelledPartly = "    Das Senden des Parametersatzes wurde abgebrochen!    ";

struct CancelCase {
    TDeviceClass deviceClass;
    CancelAt at;
    bool byFrame;  // the dialog closed by its frame instead of "&Abbruch"
    bool oneRun;   // six consecutive cells, else three runs of two apart from each other
};

void cancelCase(const CancelCase& c) {
    const UnitKind& k = kind(c.deviceClass);
    EolRig rig;
    auto unit = k.make();
    rig.startUp(*unit, k.row);
    if (::testing::Test::HasFatalFailure()) return;
    const uint32_t offsets[] = {0, 1, 4, 5, 8, 9};
    std::vector<uint32_t> addresses;
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 6; ++i) {
        addresses.push_back(k.address + (c.oneRun ? i : offsets[i]));
        before.push_back(k.cell(*unit, addresses.back()));
        rig.eol.Buffer.AddItem(static_cast<int32_t>(addresses.back()),
                               static_cast<uint8_t>(before.back() ^ 0x5A));
    }
    // The cells one write telegram carries: one at a time, else a whole run.
    const int perWrite = EOL_TransferClass(c.deviceClass).maxRun == 1 ? 1 : c.oneRun ? 6 : 2;
    const int writes = 6 / perWrite;
    const int cancelAtWrite = c.at == CancelAt::FirstWrite    ? 1
                              : c.at == CancelAt::MiddleWrite ? (writes + 1) / 2
                              : c.at == CancelAt::LastWrite   ? writes
                                                              : 0;
    rig.h.ui.boxes.clear();
    // The dialog's run a millisecond at a time; the writes counted as they go out.
    int writesOut = 0;
    int32_t lastWriteIndex = -1;
    bool cancelled = false;
    rig.view.during = [&](int64_t) {
        const EolParamSetService& e = rig.eol;
        const bool writing = e.Req.Active && (e.Req.Step == EolParamSetService::WriteCells ||
                                              e.Req.Step == EolParamSetService::BlockWrite);
        if (writing && e.CurIndex != lastWriteIndex) {
            lastWriteIndex = e.CurIndex;
            ++writesOut;
        }
        const bool opening = e.Req.Active && (e.Req.Step == EolParamSetService::WriteStart ||
                                              e.Req.Step == EolParamSetService::BlockEnter);
        const bool now = c.at == CancelAt::BeforeSending ? true
                         : c.at == CancelAt::Opening     ? opening
                                                         : writing && writesOut == cancelAtWrite;
        if (!cancelled && now) {
            cancelled = true;
            if (c.byFrame)
                rig.progress.CloseByFrame();
            else
                rig.progress.Abort();
            return true;
        }
        rig.h.advance(1);
        return true;
    };
    rig.eol.WriteParamSet(5);  // ZWIS -> SG
    rig.view.during = nullptr;
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(rig.progress.ModalResult(),
              c.byFrame ? TransferProgress::Closed : TransferProgress::UserAbort);
    rig.expectIdleAndSessionRunning();  // the block mode was left, too

    // The write under way ends, and no other goes out after the cancel.
    const int written = std::min(6, cancelAtWrite * perWrite);
    for (int i = 0; i < 6; ++i) {
        const uint8_t expected = i < written ? before[i] ^ 0x5A : before[i];
        EXPECT_EQ(k.cell(*unit, addresses[i]), expected) << "cell " << i;
    }
    // Once a cell went out the unit may hold a mix of both sets, and that is told; before,
    // nothing is said.
    EXPECT_EQ(rig.h.boxesInReplyPath, 0);
    if (cancelAtWrite == 0) {
        EXPECT_TRUE(rig.h.ui.boxes.empty());
    } else {
        ASSERT_EQ(rig.h.ui.boxes.size(), 1u);
        EXPECT_EQ(rig.h.ui.boxes[0].kind, MsgKind::Error);
        EXPECT_EQ(rig.h.ui.boxes[0].text.rfind(kCancelledPartly, 0), 0u);
        EXPECT_NE(rig.h.ui.boxes[0].text.find("teilweise"), ByteString::npos);
    }
}

TEST(CancelledSetWrite, TheUnitHoldsWhatTheProgramTold) {
    std::vector<CancelCase> cases;
    for (TDeviceClass deviceClass : kDeviceClasses) {
        if (!DEVICE_IsHeater(deviceClass)) continue;
        const bool opens = !DEVICE_IsSBusHeater(deviceClass);  // K-Line open, block-mode entry
        for (CancelAt at : {CancelAt::BeforeSending, CancelAt::Opening, CancelAt::FirstWrite,
                            CancelAt::MiddleWrite, CancelAt::LastWrite}) {
            if (at == CancelAt::Opening && !opens) continue;
            cases.push_back({deviceClass, at, at == CancelAt::MiddleWrite, false});
        }
    }
    // A class-5 set that goes out in one telegram: before it, and while it is answered.
    cases.push_back({dcKX3166, CancelAt::BeforeSending, false, true});
    cases.push_back({dcKX3166, CancelAt::FirstWrite, false, true});
    cases.push_back({dcKX3166, CancelAt::FirstWrite, true, true});
    static const char* const atNames[] = {"before sending", "while opening", "at the first write",
                                          "at a middle write", "at the last write"};
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "class " << DEVICE_ClassNumber(c.deviceClass) << ", "
                                          << atNames[static_cast<int>(c.at)]
                                          << (c.byFrame ? ", closed by the frame" : ", Abbruch")
                                          << (c.oneRun ? ", one telegram" : ""));
        cancelCase(c);
    }
}

struct Param {
    Function fn;
    TDeviceClass deviceClass;
};

class WriteFaults : public ::testing::TestWithParam<Param> {};

TEST_P(WriteFaults, TheUnitHoldsWhatTheProgramTold) {
    const Param p = GetParam();
    auto run = [&](Fault fault, int at) {
        return p.fn == Function::SetWrite ? setCase(p.deviceClass, fault, at)
                                          : cellCase(p.deviceClass, fault, at);
    };
    const int requests = run(Fault::Duplicated, 0);  // clean: the requests the function sends
    ASSERT_GE(requests, 1);
    for (Fault fault :
         {Fault::Duplicated, Fault::Late, Fault::Lost, Fault::Pulled, Fault::Silent}) {
        for (int at : {1, (requests + 1) / 2, requests}) {
            SCOPED_TRACE(std::string(faultName(fault)) + " at request " + std::to_string(at) +
                         " of " + std::to_string(requests));
            run(fault, at);
        }
    }
}

std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    static const char* const fns[] = {"CellWrite", "SetWrite"};
    return std::string(fns[static_cast<int>(info.param.fn)]) + "Class" +
           std::to_string(DEVICE_ClassNumber(info.param.deviceClass));
}

INSTANTIATE_TEST_SUITE_P(
    PerClass, WriteFaults,
    ::testing::Values(Param{Function::CellWrite, dcKX3090}, Param{Function::CellWrite, dcKX3024},
                      Param{Function::CellWrite, dcKX3117}, Param{Function::CellWrite, dcKX3141},
                      Param{Function::CellWrite, dcKX3166}, Param{Function::SetWrite, dcKX3090},
                      Param{Function::SetWrite, dcKX3024}, Param{Function::SetWrite, dcKX3117},
                      Param{Function::SetWrite, dcKX3141}, Param{Function::SetWrite, dcKX3166}),
    paramName);

}  // namespace
