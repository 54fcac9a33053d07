/*
 * Drives a simulated adapter driver through its FT_-style calls on a clock the test moves by hand,
 * counted in the milliseconds the fault knobs use. It covers listing, opening by serial or
 * description, unplug and re-plug, and the framed command protocol. Requests (command 6) and
 * expected replies (command 0x86) come from the same frame builder, and whole frames are compared
 * as hex. EchoUnit stands in for a control unit on one bus and records what reached it, while
 * fault knobs and line pacing delay, split, duplicate or corrupt answers. The last test runs on
 * real time instead of the hand clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "adapterframes.h"
#include "hex.h"
#include "simftdriver.h"

namespace {

// Wraps the shared builder, so a frame carries its framing and CRC and only the command and data
// vary.
ByteString frameOf(uint8_t command, const ByteString& data) {
    ByteString f;
    AdapterFrameProtocol::ADP_BuildFrame(command, data, f);
    return f;
}
// The first data byte is the sub-command: 1E configures a bus, 1F wakes it, 20 transfers a
// telegram.
ByteString request(const char* dataHex) {
    return frameOf(6, H(dataHex));
}
// A reply echoes the sub-command; a transfer reply then adds a status byte (20 answered, 22 silent
// or no unit) before the unit's answer.
ByteString reply(const char* dataHex) {
    return frameOf(0x86, H(dataHex));
}

// A unit that answers a fixed text and remembers what it saw.
class EchoUnit : public ISimControlUnit {
public:
    // Returns the same optional on every call; nullopt makes the unit silent, which the adapter
    // reports as status 22.
    explicit EchoUnit(uint8_t bus, std::optional<ByteString> ans) : m_bus(bus), m_answer(ans) {}
    uint8_t bus() const override { return m_bus; }
    void configure(const SimBusConfig& c) override { configs.push_back(c); }
    void wakeup() override { ++wakeups; }
    void attachClock(const ISimClock& c) override { clock = &c; }
    // Records only the transfer's telegram, without the sub-command: request "20 F4 03 51 0B"
    // arrives as "F4 03 51 0B".
    std::optional<ByteString> answer(const ByteString& t) override {
        telegrams.push_back(t);
        return m_answer;
    }
    std::vector<SimBusConfig> configs;
    std::vector<ByteString> telegrams;
    int wakeups = 0;
    const ISimClock* clock = nullptr;

private:
    uint8_t m_bus;
    std::optional<ByteString> m_answer;
};

class SimAdapterTest : public ::testing::Test {
protected:
    // The clock reads `now`, so delays only pass when a test adds to it; the first adapter is
    // index 0, the second index 1, and open() opens only the first.
    SimAdapterTest() : clock([this] { return now; }), drv(clock) {
        first = drv.addAdapter("NAV0001");
        second = drv.addAdapter("NAV0002");
    }
    void open() { ASSERT_EQ(drv.FT_OpenEx("NAV0001", FT_OPEN_BY_SERIAL_NUMBER), FT_OK); }
    void write(const ByteString& bytes) {
        uint32_t written = 0;
        ASSERT_EQ(drv.FT_Write(reinterpret_cast<const uint8_t*>(bytes.data()),
                               static_cast<uint32_t>(bytes.size()), written),
                  FT_OK);
        ASSERT_EQ(written, bytes.size());
    }
    // Trims the buffer to what arrived; an empty result means nothing is readable at the current
    // `now`.
    ByteString read(uint32_t max = 4096) {
        ByteString buf(max, '\0');
        uint32_t got = 0;
        EXPECT_EQ(drv.FT_Read(reinterpret_cast<uint8_t*>(&buf[0]), max, got), FT_OK);
        buf.resize(got);
        return buf;
    }
    int64_t now = 0;
    FunctionSimClock clock;
    SimFtDriver drv;
    size_t first = 0, second = 0;
};

// An adapter whose serial is longer than the program keeps is opened by the whole serial and
// by the serial as the program keeps it; a shorter piece of it names no adapter.
TEST(SimFtDriverSerial, LongSerialOpensByItsCutForm) {
    // The 19-character serial opens by its full form and by its first 16 characters, but not by
    // 15; openAdapter gives the index, or -1 after a failed open.
    SimFtDriver drv;
    drv.addAdapter("NAV00001");
    drv.addAdapter("NAV0000300000000XYZ");
    const struct {
        const char* name;
        int opened;
    } cases[] = {{"NAV0000300000000XYZ", 1},
                 {"NAV0000300000000", 1},
                 {"NAV000030000000", -1},
                 {"NAV00001", 0}};
    for (const auto& c : cases) {
        const FT_STATUS st = drv.FT_OpenEx(c.name, FT_OPEN_BY_SERIAL_NUMBER);
        EXPECT_EQ(st, c.opened < 0 ? FT_DEVICE_NOT_FOUND : FT_OK) << c.name;
        EXPECT_EQ(drv.openAdapter(), c.opened) << c.name;
        drv.FT_Close();
    }
}

TEST_F(SimAdapterTest, ListsOpensAndSurvivesUnplug) {
    uint32_t n = 0;
    ByteString serial, desc;
    ASSERT_EQ(drv.FT_ListDeviceCount(n), FT_OK);
    EXPECT_EQ(n, 2u);
    ASSERT_EQ(drv.FT_ListSerialNumber(1, serial), FT_OK);
    EXPECT_EQ(serial, "NAV0002");
    ASSERT_EQ(drv.FT_ListDescription(0, desc), FT_OK);
    EXPECT_EQ(desc, "NAVIRON Diagnose Adapter");
    // Index 2 is past the two adapters.
    EXPECT_EQ(drv.FT_ListSerialNumber(2, serial), FT_DEVICE_NOT_FOUND);

    EXPECT_EQ(drv.FT_OpenEx("", FT_OPEN_BY_SERIAL_NUMBER), FT_DEVICE_NOT_FOUND);
    EXPECT_EQ(drv.FT_OpenEx("NAV9999", FT_OPEN_BY_SERIAL_NUMBER), FT_DEVICE_NOT_FOUND);
    ASSERT_EQ(drv.FT_OpenEx("NAVIRON Diagnose Adapter", FT_OPEN_BY_DESCRIPTION), FT_OK);
    EXPECT_EQ(drv.openAdapter(), 0);
    uint32_t type = 0, id = 0;
    ASSERT_EQ(drv.FT_GetDeviceInfo(type, id, serial, desc), FT_OK);
    EXPECT_EQ(serial, "NAV0001");

    // Pulled out: the handle is dead, the list shrinks, only a close works.
    drv.unplug(first);
    uint32_t q = 0;
    EXPECT_NE(drv.FT_GetQueueStatus(q), FT_OK);
    uint8_t b[8];
    uint32_t got = 0, written = 0;
    EXPECT_NE(drv.FT_Read(b, 8, got), FT_OK);
    EXPECT_NE(drv.FT_Write(b, 1, written), FT_OK);
    EXPECT_EQ(written, 0u);
    drv.FT_ListDeviceCount(n);
    EXPECT_EQ(n, 1u);
    ASSERT_EQ(drv.FT_ListSerialNumber(0, serial), FT_OK);
    EXPECT_EQ(serial, "NAV0002");
    // Re-plugging restores the adapter but not the handle; it must be closed and opened again, and
    // a second close reports an invalid handle.
    drv.replug(first);
    EXPECT_NE(drv.FT_GetQueueStatus(q), FT_OK) << "the old handle stays dead after a re-plug";
    EXPECT_EQ(drv.FT_Close(), FT_OK);
    EXPECT_EQ(drv.FT_Close(), FT_INVALID_HANDLE);
    EXPECT_EQ(drv.FT_GetQueueStatus(q), FT_INVALID_HANDLE);
    open();
    EXPECT_EQ(drv.FT_GetQueueStatus(q), FT_OK);
}

TEST_F(SimAdapterTest, AnswersEachCommandLikeTheAdapter) {
    EchoUnit wbus(0, H("4F 03 D1 0B 96"));
    EchoUnit silentKline(1, std::nullopt);
    // Attaching hands the unit the driver's clock, checked just below.
    drv.attachUnit(first, &wbus);
    drv.attachUnit(first, &silentKline);
    EXPECT_EQ(wbus.clock, &drv.clock());
    open();

    struct Case {
        const char* name;
        ByteString sent;
        ByteString expected;
    } cases[] = {
        {"W-Bus configuration", request("1E 00 03 06 0A 8D"), reply("1E")},
        {"wake-up", request("1F 1A 00 33 00"), reply("1F")},
        {"transfer answered", request("20 F4 03 51 0B"), reply("20 20 4F 03 D1 0B 96")},
        {"K-Line configuration", request("1E 01 06 0B 00 33"), reply("1E")},
        {"transfer, unit silent", request("20 87 9D F1"), reply("20 22")},
        {"S-Bus has no unit", request("1E 02 05 01 05 FF"), reply("1E")},
        {"transfer, no unit", request("20 07 01 00"), reply("20 22")},
        {"unknown sub", request("21 00"), ByteString()},
        {"other command", frameOf(7, H("20 01")), ByteString()},
        {"short configuration", request("1E 00 03"), ByteString()},
    };
    for (const auto& c : cases) {
        write(c.sent);
        EXPECT_EQ(hexOf(read()), hexOf(c.expected)) << c.name;
    }
    ASSERT_EQ(wbus.configs.size(), 1u);
    EXPECT_EQ(wbus.configs[0].c, 0x8D);
    EXPECT_EQ(wbus.wakeups, 1);
    EXPECT_EQ(wbus.telegrams.at(0), H("F4 03 51 0B"));
    EXPECT_EQ(silentKline.telegrams.size(), 1u);
    // All ten frames count, including the three left unanswered.
    EXPECT_EQ(drv.stats(first).frames, 10);

    // A forced transfer status is returned without asking the unit, so its telegram count stays at
    // one.
    SimFaults f;
    f.transferStatus = 0x21;  // the adapter could not send on the bus
    drv.setFaults(first, f);
    write(request("1E 00 03 06 0A 8D"));
    read();
    write(request("20 F4 03 51 0B"));
    EXPECT_EQ(hexOf(read()), hexOf(reply("20 21")));
    EXPECT_EQ(wbus.telegrams.size(), 1u) << "a forced status does not reach the unit";
}

TEST_F(SimAdapterTest, FramesAreUnstuffedAndCheckedAcrossWrites) {
    EchoUnit wbus(0, H("00 05"));
    drv.attachUnit(first, &wbus);
    open();
    // One frame in three writes, with stuffed bytes in data and CRC.
    const ByteString f = request("20 F4 02 10 10");
    // Nothing is answered until the third piece completes the frame.
    write(f.substr(0, 3));
    write(f.substr(3, 5));
    EXPECT_EQ(read(), "");
    write(f.substr(8));
    EXPECT_EQ(wbus.telegrams.at(0), H("F4 02 10 10"));
    EXPECT_EQ(hexOf(read()), hexOf(reply("20 20 00 05")));

    // A frame with a wrong CRC is dropped without any reply and counted as bad.
    ByteString bad = request("20 F4 03 51 0B");
    bad[bad.size() - 2] ^= 0x40;  // CRC low byte
    write(bad);
    EXPECT_EQ(read(), "");
    EXPECT_EQ(drv.stats(first).badFrames, 1);
    // Garbage before a frame does not disturb it.
    write(H("FF 02 03 04 33") + request("1F 1A 00 33 00"));
    EXPECT_EQ(hexOf(read()), hexOf(reply("1F")));
}

TEST_F(SimAdapterTest, FaultKnobs) {
    open();
    const ByteString cfg = request("1E 00 03 06 0A 8D");
    const ByteString ack = reply("1E");
    SimFaults f;

    // Each block resets the knobs and applies them again, so no fault carries into the next one.
    f.dropAnswers = 1;
    drv.setFaults(first, f);
    write(cfg);
    EXPECT_EQ(read(), "") << "dropped";
    write(cfg);
    EXPECT_EQ(hexOf(read()), hexOf(ack)) << "only the next one";

    f = {};
    // The answer keeps its length and its first five bytes but no longer equals the real reply.
    f.badCrcAnswers = 1;
    drv.setFaults(first, f);
    write(cfg);
    ByteString got = read();
    ASSERT_EQ(got.size(), ack.size());
    EXPECT_EQ(got.substr(0, 5), ack.substr(0, 5));
    EXPECT_NE(got, ack) << "wrong CRC";

    f = {};
    // The expected bytes take a fixed five-byte head in place of the reply's and keep its
    // remaining bytes, so the data no longer matches its CRC.
    f.corruptAnswers = -1;
    drv.setFaults(first, f);
    write(cfg);
    EXPECT_EQ(hexOf(read()), hexOf("\x01\x86\x02\x1F\x03" + ack.substr(5)))
        << "data changed, CRC of the original";

    f = {};
    // Each read yields at most three bytes; twenty reads collect both copies of the
    // acknowledgement.
    f.duplicateAnswers = 1;
    f.splitBytes = 3;
    drv.setFaults(first, f);
    write(cfg);
    ByteString all;
    for (int i = 0; i < 20; ++i) {
        const ByteString part = read();
        EXPECT_LE(part.size(), 3u);
        all += part;
    }
    EXPECT_EQ(hexOf(all), hexOf(ack + ack));

    f = {};
    // The second half becomes readable exactly at the 40 ms gap, not at 39; the unit is detached
    // afterwards so later blocks run without a W-Bus unit.
    f.splitAnswers = 1;
    f.splitGapMs = 40;
    drv.setFaults(first, f);
    EchoUnit wbus(0, H("4F 03 D1 0B 96"));
    drv.attachUnit(first, &wbus);
    write(cfg);
    read();
    const ByteString transfer = request("20 F4 03 51 0B");
    write(transfer);
    EXPECT_EQ(hexOf(read()), hexOf(reply("20 20 4F 03"))) << "the answer's first half";
    now += 39;
    EXPECT_EQ(read(), "");
    now += 1;
    EXPECT_EQ(hexOf(read()), hexOf(reply("20 20 D1 0B 96"))) << "the rest in a frame of its own";
    write(transfer);
    EXPECT_EQ(hexOf(read()), hexOf(reply("20 20 4F 03 D1 0B 96"))) << "only the next one";
    drv.detachUnit(first, 0);

    f = {};
    // Purging the receive queue empties it, yet the answer still arrives when its 300 ms are up.
    f.answerDelayMs = 300;
    drv.setFaults(first, f);
    write(cfg);
    now += 299;
    EXPECT_EQ(read(), "");
    uint32_t q = 99;
    drv.FT_Purge(FT_PURGE_RX);
    ASSERT_EQ(drv.FT_GetQueueStatus(q), FT_OK);
    EXPECT_EQ(q, 0u);
    now += 1;
    EXPECT_EQ(hexOf(read()), hexOf(ack)) << "a purge does not stop an answer on its way";

    f = {};
    f.failWrites = true;
    drv.setFaults(first, f);
    // Starts at 7 to show a failed write resets the count to zero.
    uint32_t written = 7;
    EXPECT_EQ(drv.FT_Write(reinterpret_cast<const uint8_t*>(cfg.data()), 3, written), FT_IO_ERROR);
    EXPECT_EQ(written, 0u);
}

// With pacing on, an answer is readable once the line would have carried it: the telegram's
// and the answer's bytes at the bus's byte time, the unit's delay between them; a silent unit
// lets the adapter wait out T3; a wake-up takes its pattern.
TEST_F(SimAdapterTest, PacedAnswersTakeTheLinesTime) {
    EchoUnit wbus(0, H("4F 03 D1 0B")), kline(1, H("4F 03 D1 0B")), sbus(2, std::nullopt);
    for (EchoUnit* u : {&wbus, &kline, &sbus}) drv.attachUnit(first, u);
    open();
    struct Case {
        const char* config;  // bus configuration before the frame
        const char* frame;
        int64_t dueMs;
        const char* what;
    } cases[] = {
        {"1E 00 03 06 0A 8D", "20 F4 03 51 0B", 18 + 30 + 18, "W-Bus: 4 + 4 bytes at 4.6 ms"},
        {"1E 01 06 0B 00 33", "20 F4 03 51 0B", 3 + 30 + 3 + 55,
         "K-Line: about 1 ms a byte, and the pause before the next request"},
        {"1E 02 05 01 05 FF", "20 F4 03 51 0B", 18 + 996, "S-Bus, silent unit: T3 996 ms"},
        {"1E 00 03 06 0A 8D", "1F 1A 00 33 00", 75, "wake-up 25 + 50 ms"},
    };
    // For each case the configuration reply is readable at once; the paced transfer is absent one
    // millisecond before its due time and present at it.
    SimLinePace pace;
    pace.on = true;
    drv.setPace(first, pace);
    for (const Case& c : cases) {
        write(request(c.config));
        EXPECT_FALSE(read().empty()) << c.what << ": the configuration is the adapter's own";
        write(request(c.frame));
        now += c.dueMs - 1;
        EXPECT_EQ(read(), "") << c.what;
        now += 1;
        EXPECT_FALSE(read().empty()) << c.what;
    }
    // A default SimLinePace switches pacing off, so the answer is readable without moving the
    // clock.
    drv.setPace(first, SimLinePace{});
    write(request("20 F4 03 51 0B"));
    EXPECT_FALSE(read().empty()) << "unpaced: at once";
}

TEST(SimAdapterRealTime, ReadWaitsForTheTimeOutOrTheEventCharacter) {
    using namespace std::chrono;
    SimFtDriver drv;
    drv.addAdapter("NAV0001");
    ASSERT_EQ(drv.FT_OpenEx("NAV0001", FT_OPEN_BY_SERIAL_NUMBER), FT_OK);
    // Sets 0x04 as the enabled event character and a 60 ms read timeout; an empty read must last
    // at least 55 ms, leaving slack for timer rounding.
    drv.FT_SetChars(0x04, 1, 0, 0);
    drv.FT_SetTimeouts(60, 800);
    uint8_t buf[64];
    uint32_t got = 0;
    auto t0 = steady_clock::now();
    ASSERT_EQ(drv.FT_Read(buf, sizeof buf, got), FT_OK);
    EXPECT_EQ(got, 0u);
    EXPECT_GE(steady_clock::now() - t0, milliseconds(55));

    // With a 5000 ms timeout and a 20 ms delayed answer, the read returns well under 2000 ms and
    // holds exactly one acknowledgement.
    drv.FT_SetTimeouts(5000, 800);
    SimFaults f;
    f.answerDelayMs = 20;
    drv.setFaults(0, f);
    const ByteString cfg = request("1E 00 03 06 0A 8D");
    uint32_t written = 0;
    drv.FT_Write(reinterpret_cast<const uint8_t*>(cfg.data()), cfg.size(), written);
    t0 = steady_clock::now();
    ASSERT_EQ(drv.FT_Read(buf, sizeof buf, got), FT_OK);
    EXPECT_EQ(got, reply("1E").size());
    EXPECT_LT(steady_clock::now() - t0, milliseconds(2000)) << "returns at the end character";
}

}  // namespace
