// The voltage calibration and the CO2 adjustment through the main window against the simulated
// units, with one fault put in at one request of the function: a duplicated answer, answers
// 2.6 s late, the answer lost while the link stays up, the adapter pulled after the unit took
// the request, or a unit that falls silent. Once the fault is over, what the unit holds must be
// what the boxes said: a value the unit took is never told as failed or as certainly not
// taken, a value it may have taken is told as possibly stored, and a heater left running is
// never left without a box. A CO2 adjustment that ended normally leaves nothing behind that a
// later session end or programming reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "adapterframes.h"
#include "kaliallform.h"
#include "kalico2forms.h"
#include "kx3090unit.h"
#include "kx3117unit.h"
#include "kx3166unit.h"
#include "servicerun.h"
#include "srecords.h"
#include "tranzform.h"

namespace {

enum class Fault { Duplicated, Late, Lost, Pulled, Silent };
constexpr Fault kFaults[] = {Fault::Duplicated, Fault::Late, Fault::Lost, Fault::Pulled,
                             Fault::Silent};
const char* const kFaultNames[] = {"duplicated answer", "answers late", "answer lost",
                                   "adapter pulled", "unit silent"};

// One request of a function: the bytes that mark its bus telegram (for the adapter's faults)
// and its payload or message data (for an answer the unit loses).
struct Request {
    const char* name;
    ByteString telegram;
    ByteString payload;
};

template <typename Unit>
class FaultRun : public ServiceRun<Unit> {
public:
    MainWinRun& r() { return *this->run; }
    const MainWinRun& r() const { return *this->run; }
    Calibration& calibration() { return this->form().kaliForm()->calibration(); }
    int count(const char* fragment) const {
        int n = 0;
        for (const auto& b : this->run->ui.boxes) n += b.text.find(fragment) != ByteString::npos;
        return n;
    }
    std::string boxes() const {
        std::string s;
        for (const auto& b : this->run->ui.boxes) s += "[" + b.text + "]\n";
        return s;
    }

    // Puts the fault in at the request; the unit-side faults need the unit's own knobs.
    void arm(Fault f, const Request& at) {
        SimFaults faults = r().sim.faults(r().adapter);
        switch (f) {
            case Fault::Duplicated:
                faults.duplicateAnswers = 1;
                faults.duplicateGapMs = 5;  // read as the next request's answer
                break;
            case Fault::Late:
                faults.answerDelayMs = 2600;
                break;
            case Fault::Pulled:
                faults.answerDelayMs = 400;  // time to pull it before the answer is read
                break;
            case Fault::Silent:
                faults.transferStatus = Adp::STATUS_BASE + 2;  // no bus answer
                break;
            case Fault::Lost:
                this->unit.loseAnswers(at.payload);
                return;
        }
        r().sim.setFaultsAt(r().adapter, at.telegram, faults);
        m_armed = true;
        m_pull = f == Fault::Pulled;
    }
    // Looks whenever the main window lets events through: pulls the adapter once the armed
    // request went out, and notes how many boxes had been shown when the unit took the new
    // value.
    FaultRun() {
        r().mainThread.pumps.push_back([this] { watch(); });
    }
    ~FaultRun() { r().mainThread.pumps.pop_back(); }
    FaultRun(const FaultRun&) = delete;
    FaultRun& operator=(const FaultRun&) = delete;
    void watch() {
        if (boxesAtStore < 0 && stored && stored())
            boxesAtStore = static_cast<int>(r().ui.boxes.size());
        if (m_armed && !r().sim.faultsWaiting(r().adapter)) {
            m_armed = false;
            m_fired = true;
            if (m_pull) r().sim.unplug(r().adapter);
        }
    }
    // The fault is over: a good adapter plugged in, a unit that answers in time.
    void heal() {
        r().sim.setFaultsAt(r().adapter, ByteString(), r().sim.faults(r().adapter));
        SimFaults normal;
        normal.answerDelayMs = 20;
        r().sim.setFaults(r().adapter, normal);
        this->unit.clearRequestFaults();
        r().sim.replug(r().adapter);
    }
    bool fired() const { return m_fired; }
    // Boxes shown from the index on whose text holds the fragment.
    int countFrom(int first, const char* fragment) const {
        int n = 0;
        for (size_t i = std::max(first, 0); i < r().ui.boxes.size(); ++i)
            n += r().ui.boxes[i].text.find(fragment) != ByteString::npos;
        return n;
    }

    std::function<bool()> stored;
    int boxesAtStore = -1;

private:
    bool m_armed = false, m_pull = false, m_fired = false;
};

// ---- the voltage calibration (class 1) ----

void voltageCase(Fault fault) {
    FaultRun<SimKX3090Unit> t;
    t.start();
    t.r().ui.onBox = [&] { EXPECT_FALSE(t.r().inReplyPath()) << "a box inside the reply path"; };
    const uint16_t before = t.unit.calibratedMillivolts();
    TKALI_ALL_Form& w = *t.form().kaliForm();
    w.runModal = [&] {
        w.ValueEdit()->setText(QStringLiteral("12,6"));
        w.OkButton()->click();
        return 0;
    };
    t.arm(fault, {"0x42", B({0xF4, 6, 0x42, 1, 0, 0x31, 0x38}), B({0x42, 1})});
    t.trigger("KAL_Spann");
    t.r().runUntil([&] { return t.fired() && t.calibration().Req.Step == 0; }, 60000);
    EXPECT_TRUE(t.fired() || fault == Fault::Lost);
    t.r().advance(3000);
    t.heal();
    t.r().advance(5000);

    const bool took = t.unit.calibratedMillivolts() == 12600;
    SCOPED_TRACE(t.boxes());
    EXPECT_TRUE(took || fault == Fault::Silent) << t.unit.calibratedMillivolts();
    if (fault == Fault::Silent) {
        EXPECT_EQ(t.unit.calibratedMillivolts(), before);
    }
    // Sent and never refused: the failure is never told as certain.
    EXPECT_EQ(t.count("nicht kalibriert"), 0);
    // Without a confirmation the technician is told once that the value may have been taken.
    const int maybe = t.count("möglicherweise");
    if (fault == Fault::Duplicated) {
        EXPECT_EQ(maybe, 0);
    } else if (fault != Fault::Late) {
        EXPECT_EQ(maybe, 1);
    } else {
        EXPECT_LE(maybe, 1);
    }
    EXPECT_LE(t.count("Spannung"), 1);
}

TEST(CalibrationFaults, VoltageCalibrationTellsWhatTheUnitMayHold) {
    for (Fault f : kFaults) {
        SCOPED_TRACE(kFaultNames[static_cast<int>(f)]);
        voltageCase(f);
    }
}

// ---- the CO2 adjustment (classes 3 and 5) ----

template <typename Unit>
struct Co2;
template <>
struct Co2<SimKX3117Unit> {
    static void prepare(SimKX3117Unit& u) { u.setIdleState(SimKX3117Unit::StateReady); }
    static constexpr int StartSpeed = 3800, Assigned = 4000;
    static bool heaterOn(const SimKX3117Unit& u) { return u.heating(); }
    static std::vector<Request> requests() {
        return {{"start", B({0xF4, 3, 0x57, 1}), B({0x57, 1})},
                {"assign", B({0xF4, 4, 0x57, 3, 40}), B({0x57, 3, 40})},
                {"store", B({0xF4, 3, 0x57, 6}), B({0x57, 6})},
                {"switch-off", B({0xF4, 2, 0x10}), B({0x10})}};
    }
};
template <>
struct Co2<SimKX3166Unit> {
    static void prepare(SimKX3166Unit&) {}
    static constexpr int StartSpeed = 4000, Assigned = 4200;
    static bool heaterOn(const SimKX3166Unit& u) { return u.override(SimKX3166Unit::HS) == 1; }
    static std::vector<Request> requests() {
        return {{"start", B({3, 70, 0, 0}), B({70, 0, 0})},
                {"assign", B({3, 70, 1, 42}), B({70, 1, 42})},
                {"store", B({3, 70, 2, 42}), B({70, 2, 42})},
                {"switch-off", B({2, 10, 0}), B({10, 0})}};
    }
};

// The technician waits for the flame, assigns the new speed, saves it and takes it over. A case
// about what follows the stabilisation (pastStabilisation) lets the program count only its last
// seconds.
template <typename Unit>
void co2User(FaultRun<Unit>& t, bool pastStabilisation) {
    using U = Co2<Unit>;
    FaultRun<Unit>* run = &t;  // the lambdas outlive this call
    TKALI_CO2_WAIT_Form* wait = t.form().co2WaitForm();
    TKALI_CO2_EDIT_Form* edit = t.form().co2EditForm();
    wait->runModal = [run, wait, pastStabilisation] {
        if (pastStabilisation) {
            EXPECT_TRUE(run->skipStabilisation());
        }
        run->r().runUntil([&] { return !wait->isShownModal(); }, 400000);
        return 0;
    };
    edit->runModal = [run, edit] {
        edit->stepPosition((U::Assigned - U::StartSpeed) / 100);
        edit->assignClick();
        // Saved once the unit has the speed, or once the assignment is over.
        const ByteString assign = U::requests()[1].payload;
        Calibration& c = run->calibration();
        run->r().runUntil(
            [&] {
                return !edit->isShownModal() ||
                       (run->got(assign) && c.Req.Step == 0 && !c.Req.Active);
            },
            20000);
        if (edit->isShownModal()) edit->SaveButton()->click();
        return 0;
    };
    t.r().ui.answers = {MB_OK, MB_OK, MB_YES, MB_YES};  // pump, meter, start, take over
    t.stored = [run] { return run->unit.storedSpeed() == U::Assigned; };
}

// The fault at a request after the start (pastStabilisation) comes once the flame has
// stabilised, so the stabilisation is counted only for its last seconds.
template <typename Unit>
void co2Case(Fault fault, const Request& at, bool pastStabilisation) {
    using U = Co2<Unit>;
    FaultRun<Unit> t;
    U::prepare(t.unit);
    t.start();
    t.r().ui.onBox = [&] { EXPECT_FALSE(t.r().inReplyPath()) << "a box inside the reply path"; };
    TKALI_CO2_WAIT_Form& wait = *t.form().co2WaitForm();
    TKALI_CO2_EDIT_Form& edit = *t.form().co2EditForm();
    co2User(t, pastStabilisation);
    t.arm(fault, at);
    t.trigger("KAL_CO2");
    // The function runs to its end (or its loss), then the fault is over.
    t.r().runUntil(
        [&] {
            return !t.calibration().timerActive() && t.calibration().Req.Step == 0 &&
                   !t.calibration().Req.Active && !wait.isShownModal() && !edit.isShownModal();
        },
        60000);
    t.r().advance(8000);
    t.heal();
    t.r().advance(5000);
    if (!t.form().engine().SessionUp) {
        // A new session: the class-5 unit's lapsed take-over has ended by then.
        ASSERT_TRUE(t.r().runUntil([&] { return t.form().engine().AdapterReady; }, 10000));
        if constexpr (std::is_same_v<Unit, SimKX3166Unit>) {
            t.r().runUntil(
                [&] {
                    t.unit.advance();
                    return !t.unit.sessionOpen();
                },
                130000);
        }
    }

    SCOPED_TRACE(t.boxes());
    const bool took = t.unit.storedSpeed() == U::Assigned;
    const bool on = U::heaterOn(t.unit);
    if (took) {
        // A store the unit carried out is never told as a fault afterwards; when the
        // adjustment is told as cut off, it is told that the speed is or may have been stored.
        EXPECT_EQ(t.countFrom(t.boxesAtStore, "Störung"), 0);
        if (t.countFrom(t.boxesAtStore, "abgebrochen") > 0) {
            EXPECT_EQ(
                t.count("möglicherweise gespeichert") + t.count("Einstellung wurde gespeichert"),
                1);
        }
    } else {
        EXPECT_EQ(t.unit.storedSpeed(), U::StartSpeed);
    }
    // A heater left running is named in a box.
    if (on) {
        EXPECT_GE(t.count("Möglicherweise ist noch eingeschaltet"), 1);
    }
    // Class 3, answers late from the store on: the store and the off still reach the unit and
    // are answered, so the adjustment ends as without a fault.
    if (std::is_same_v<Unit, SimKX3117Unit> && fault == Fault::Late &&
        std::string(at.name) == "store") {
        EXPECT_TRUE(took);
        EXPECT_FALSE(on);
        EXPECT_EQ(t.count("Störung") + t.count("abgebrochen"), 0);
    }
    EXPECT_LE(t.count("abgebrochen"), 1);
    EXPECT_LE(t.count("möglicherweise gespeichert") + t.count("Einstellung wurde gespeichert"), 1);
}

// A fault at one request of the adjustment; one test per class, request and fault, so they run
// side by side.
struct Co2FaultAt {
    size_t request;  // in Co2<Unit>::requests()
    Fault fault;
};

std::vector<Co2FaultAt> everyCo2Fault() {
    std::vector<Co2FaultAt> all;
    for (size_t request = 0; request < Co2<SimKX3117Unit>::requests().size(); ++request)
        for (Fault f : kFaults) all.push_back({request, f});
    return all;
}

void PrintTo(const Co2FaultAt& c, std::ostream* os) {
    *os << "at the " << Co2<SimKX3117Unit>::requests().at(c.request).name << ", "
        << kFaultNames[static_cast<int>(c.fault)];
}

// "switch-off", "answer lost": "SwitchOff_AnswerLost".
std::string co2FaultName(const ::testing::TestParamInfo<Co2FaultAt>& info) {
    const auto camel = [](const std::string& words) {
        std::string s;
        bool upper = true;
        for (char c : words) {
            if (c == ' ' || c == '-') {
                upper = true;
            } else {
                s += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                upper = false;
            }
        }
        return s;
    };
    return camel(Co2<SimKX3117Unit>::requests().at(info.param.request).name) + "_" +
           camel(kFaultNames[static_cast<int>(info.param.fault)]);
}

template <typename Unit>
void co2Fault(const Co2FaultAt& c) {
    co2Case<Unit>(c.fault, Co2<Unit>::requests().at(c.request), c.request > 0);
}

class Class3Co2AdjustmentFault : public ::testing::TestWithParam<Co2FaultAt> {};
class Class5Co2AdjustmentFault : public ::testing::TestWithParam<Co2FaultAt> {};
TEST_P(Class3Co2AdjustmentFault, TheUnitHoldsWhatTheBoxesSay) {
    co2Fault<SimKX3117Unit>(GetParam());
}
TEST_P(Class5Co2AdjustmentFault, TheUnitHoldsWhatTheBoxesSay) {
    co2Fault<SimKX3166Unit>(GetParam());
}
INSTANTIATE_TEST_SUITE_P(CalibrationFaults, Class3Co2AdjustmentFault,
                         ::testing::ValuesIn(everyCo2Fault()), co2FaultName);
INSTANTIATE_TEST_SUITE_P(CalibrationFaults, Class5Co2AdjustmentFault,
                         ::testing::ValuesIn(everyCo2Fault()), co2FaultName);

// A CO2 adjustment that ended normally (the new speed stored, the heater off), then the end of
// the session (F3), a new session and a software programming: nothing reports the adjustment as
// interrupted.
template <typename Unit>
void co2EndedNormally(const ByteString& image) {
    using U = Co2<Unit>;
    FaultRun<Unit> t;
    U::prepare(t.unit);
    t.start();
    co2User(t, true);  // the case is about what follows the adjustment
    t.trigger("KAL_CO2");
    ASSERT_TRUE(t.r().runUntil(
        [&] {
            return t.unit.storedSpeed() == U::Assigned && !U::heaterOn(t.unit) &&
                   t.calibration().Req.Step == 0;
        },
        10000));
    t.r().advance(60000);
    t.trigger("DIAG_Stop");
    ASSERT_TRUE(t.r().runUntil([&] { return !t.form().engine().SessionStarted; }, 20000));
    t.r().advance(3000);
    EXPECT_EQ(t.count("abgebrochen") + t.count("Störung") + t.count("möglicherweise"), 0)
        << t.boxes();

    t.form().action(QStringLiteral("DIAG_Start"))->trigger();
    ASSERT_TRUE(t.r().runUntil([&] { return t.form().engine().SessionUp; }, 15000));
    t.r().advance(500);
    const std::string path = t.dir.path().toStdString() + "/soft.s19";
    std::ofstream(path, std::ios::binary) << image;
    t.r().ui.fileChoices.push_back(FileDialogChoice{path, 0});
    t.form().tranzForm()->runModalHook = [&](TMAIN_Tranz_Form& d) {
        while (d.progress().ModalResult() == TransferProgress::NoResult &&
               t.r().clock.now() < 3600000)
            t.r().advance(1);
    };
    t.trigger("EXTR_FLASH");
    t.r().advance(5000);
    EXPECT_EQ(t.count("erfolgreich übertragen"), 1) << t.boxes();
    EXPECT_EQ(t.count("abgebrochen") + t.count("Störung") + t.count("möglicherweise"), 0)
        << t.boxes();
}

TEST(CalibrationFaults, Class5Co2AdjustmentEndedNormallyLeavesNoInterruptionBehind) {
    co2EndedNormally<SimKX3166Unit>(SREC_File(3, 0x10000, SREC_Pattern(256)));
}
TEST(CalibrationFaults, Class3Co2AdjustmentEndedNormallyLeavesNoInterruptionBehind) {
    co2EndedNormally<SimKX3117Unit>(SREC_File(1, 0xE000, SREC_Pattern(256)) +
                                    SREC_File(1, 0xE600, SREC_Pattern(16, 2)));
}

}  // namespace
