/*
 * Implements the driver port over the simulated adapters. Every call takes the one mutex, finds
 * the open adapter through handle() and works on that SimAdapter, which keeps no lock of its own.
 * Writes feed the adapter's decoder and then notify the condition variable. With a real-time
 * clock, reads wait on that variable until the event character arrives, enough bytes are readable,
 * the read time-out passes or the next answer falls due; with a test clock they take what is
 * readable at once. m_open indexes m_adapters and is -1 when closed, and m_line is shared by all
 * adapters.
 */
#include "simftdriver.h"

#include <algorithm>
#include <chrono>
#include <cstring>

// m_clock is a reference bound to the member m_ownClock, which the header declares before m_clock.
SimFtDriver::SimFtDriver() : m_clock(m_ownClock) {}
SimFtDriver::SimFtDriver(const ISimClock& clock) : m_clock(clock) {}

// Adapters are never removed and sit behind unique_ptr, so the returned index and each adapter's
// address stay valid as the vector grows.
size_t SimFtDriver::addAdapter(const ByteString& serial, const ByteString& description) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_adapters.push_back(std::make_unique<SimAdapter>(serial, description));
    return m_adapters.size() - 1;
}

// at() uses vector::at, so a bad index throws std::out_of_range and the lock_guard still releases
// the mutex.
void SimFtDriver::attachUnit(size_t adapter, ISimControlUnit* unit) {
    std::lock_guard<std::mutex> lock(m_mutex);
    at(adapter).attachUnit(unit, m_clock);
}

void SimFtDriver::detachUnit(size_t adapter, uint8_t bus) {
    std::lock_guard<std::mutex> lock(m_mutex);
    at(adapter).detachUnit(bus);
}

// The notify comes after the lock is released so that a waiting read wakes and checks its
// conditions again under the new faults.
void SimFtDriver::setFaults(size_t adapter, const SimFaults& faults) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at(adapter).faults = faults;
    }
    m_cv.notify_all();
}

// There is no notify here: the armed faults wait for a matching telegram, and that telegram only
// arrives through FT_Write, which notifies.
void SimFtDriver::setFaultsAt(size_t adapter, const ByteString& telegramBytes,
                              const SimFaults& faults) {
    std::lock_guard<std::mutex> lock(m_mutex);
    at(adapter).armAt = telegramBytes;
    at(adapter).armedFaults = faults;
}

bool SimFtDriver::faultsWaiting(size_t adapter) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !at(adapter).armAt.empty();
}

SimFaults SimFtDriver::faults(size_t adapter) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return at(adapter).faults;
}

SimAdapterStats SimFtDriver::stats(size_t adapter) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return at(adapter).stats;
}

SimLineSettings SimFtDriver::lineSettings() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_line;
}

// reset() drops everything queued. Only the open adapter's handle is marked dead, and m_open keeps
// its index, so calls return FT_IO_ERROR until FT_Close or a new FT_OpenEx.
void SimFtDriver::unplug(size_t adapter) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at(adapter).plugged = false;
        at(adapter).reset();
        if (m_open == static_cast<int>(adapter)) m_dead = true;
    }
    m_cv.notify_all();
}

// plugIns only counts a change from unplugged to plugged. A dead handle stays dead: m_dead is only
// cleared by FT_Close or FT_OpenEx.
void SimFtDriver::replug(size_t adapter) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter& a = at(adapter);
    if (!a.plugged) ++a.plugIns;
    a.plugged = true;
}

std::vector<SimAdapterPresence> SimFtDriver::presence() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SimAdapterPresence> all;
    for (const auto& a : m_adapters)
        all.push_back({a->serial(), a->description(), a->plugged, a->plugIns});
    return all;
}

void SimFtDriver::setPace(size_t adapter, const SimLinePace& pace) {
    std::lock_guard<std::mutex> lock(m_mutex);
    at(adapter).pace = pace;
}

void SimFtDriver::pushToHost(size_t adapter, const ByteString& bytes) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        at(adapter).pushToHost(bytes, m_clock.nowMs());
    }
    m_cv.notify_all();
}

int SimFtDriver::openAdapter() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

// Returns -1 both when no adapter is open and when the open one was unplugged.
int64_t SimFtDriver::nextDueMs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter* a = nullptr;
    if (handle(a) != FT_OK) return -1;
    return a->nextDue(m_clock.nowMs());
}

// The index counts plugged adapters only. With A unplugged and B, C plugged, index 0 gives B, 1
// gives C and 2 gives nullptr.
SimAdapter* SimFtDriver::plugged(uint32_t index) const {
    for (const auto& a : m_adapters) {
        if (!a->plugged) continue;
        if (index == 0) return a.get();
        --index;
    }
    return nullptr;
}

// A closed handle is reported before a dead one; m_dead can only be true while m_open >= 0.
FT_STATUS SimFtDriver::handle(SimAdapter*& adapter) const {
    if (m_open < 0) return FT_INVALID_HANDLE;
    if (m_dead) return FT_IO_ERROR;
    adapter = m_adapters[static_cast<size_t>(m_open)].get();
    return FT_OK;
}

// Counts the same way plugged() enumerates, so every index below count names an adapter.
FT_STATUS SimFtDriver::FT_ListDeviceCount(uint32_t& count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    count = static_cast<uint32_t>(
        std::count_if(m_adapters.begin(), m_adapters.end(), [](auto& a) { return a->plugged; }));
    return FT_OK;
}

FT_STATUS SimFtDriver::FT_ListSerialNumber(uint32_t index, ByteString& serial) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const SimAdapter* a = plugged(index);
    if (!a) return FT_DEVICE_NOT_FOUND;
    serial = a->serial();
    return FT_OK;
}

FT_STATUS SimFtDriver::FT_ListDescription(uint32_t index, ByteString& description) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const SimAdapter* a = plugged(index);
    if (!a) return FT_DEVICE_NOT_FOUND;
    description = a->description();
    return FT_OK;
}

// Only the two flag values shown can match; any other flag finds nothing. A new open moves the
// single handle without a close.
FT_STATUS SimFtDriver::FT_OpenEx(const ByteString& name, uint32_t flags) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (name.empty()) return FT_DEVICE_NOT_FOUND;
    for (size_t i = 0; i < m_adapters.size(); ++i) {
        SimAdapter& a = *m_adapters[i];
        if (!a.plugged) continue;
        const bool match =
            (flags == FT_OPEN_BY_SERIAL_NUMBER && FT_SerialMatches(a.serial(), name)) ||
            (flags == FT_OPEN_BY_DESCRIPTION && a.description() == name);
        if (!match) continue;
        a.reset();  // a fresh session: nothing left over from an earlier handle
        m_open = static_cast<int>(i);
        m_dead = false;
        return FT_OK;
    }
    return FT_DEVICE_NOT_FOUND;
}

// Closing a dead handle succeeds and clears m_dead. The notify lets a waiting read see
// FT_INVALID_HANDLE.
FT_STATUS SimFtDriver::FT_Close() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_open < 0) return FT_INVALID_HANDLE;
        m_open = -1;
        m_dead = false;
    }
    m_cv.notify_all();
    return FT_OK;
}

FT_STATUS SimFtDriver::FT_Read(uint8_t* buffer, uint32_t maxBytes, uint32_t& got) {
    using namespace std::chrono;
    // got is zeroed first so that every error return reports no bytes.
    got = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    SimAdapter* a = nullptr;
    FT_STATUS st = handle(a);
    if (st != FT_OK) return st;
    // The deadline runs on steady_clock, not on the simulated clock. With a read time-out of 0 the
    // first pass breaks at once and the read takes what is readable.
    const auto deadline = steady_clock::now() + milliseconds(m_line.readTimeoutMs);
    const bool eventOn = m_line.eventEnabled != 0;
    while (m_clock.isRealTime()) {
        const int64_t now = m_clock.nowMs();
        if (eventOn && a->readableHas(m_line.eventChar, now)) break;
        // The check compares against maxBytes, not the split limit applied below.
        if (a->readable(now) >= maxBytes) break;
        if (steady_clock::now() >= deadline) break;
        // Wake for a write, an unplug or a close; or when the next slow answer falls due.
        auto until = deadline;
        const int64_t due = a->nextDue(now);
        // Example: at now 1000 with an answer due at 1030, the wait ends at most 30 ms later even
        // without a notify.
        if (due >= 0) until = std::min(until, steady_clock::now() + milliseconds(due - now));
        m_cv.wait_until(lock, until);
        // The lock was released while waiting, so an unplug or close may have come in between; the
        // handle is checked again before it is used.
        st = handle(a);
        if (st != FT_OK) return st;
    }
    uint32_t limit = maxBytes;
    // Example: with maxBytes 64 and splitBytes 5, each read returns at most 5 bytes and the rest
    // stays for later reads.
    if (a->faults.splitBytes > 0) limit = std::min(limit, a->faults.splitBytes);
    const ByteString bytes = a->take(limit, m_clock.nowMs());
    std::memcpy(buffer, bytes.data(), bytes.size());
    got = static_cast<uint32_t>(bytes.size());
    return FT_OK;
}

FT_STATUS SimFtDriver::FT_Write(const uint8_t* buffer, uint32_t n, uint32_t& written) {
    written = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SimAdapter* a = nullptr;
        const FT_STATUS st = handle(a);
        if (st != FT_OK) return st;
        // A write is counted even when failWrites rejects it. In that case the bytes never reach
        // the decoder and written stays 0.
        ++a->stats.writes;
        if (a->faults.failWrites) return FT_IO_ERROR;
        // receive() may call the attached unit, still under the lock.
        a->receive(buffer, n, m_clock.nowMs());
        written = n;
    }
    m_cv.notify_all();
    return FT_OK;
}

// With a real-time clock it returns true whether something became readable, the time ran out or a
// wake came. Without an open handle it only waits for the deadline or a wake.
bool SimFtDriver::waitForReceive(uint32_t maxMs) {
    using namespace std::chrono;
    if (!m_clock.isRealTime()) return false;
    const auto deadline = steady_clock::now() + milliseconds(maxMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake && steady_clock::now() < deadline) {
        auto until = deadline;
        SimAdapter* a = nullptr;
        if (handle(a) == FT_OK) {
            const int64_t now = m_clock.nowMs();
            if (a->readable(now) > 0) break;
            const int64_t due = a->nextDue(now);
            if (due >= 0) until = std::min(until, steady_clock::now() + milliseconds(due - now));
        }
        // Woken by a write, an unplug, a close or wakeReceiveWait().
        m_cv.wait_until(lock, until);
    }
    // The flag is consumed, so one wakeReceiveWait() ends exactly one wait, even a wait that
    // begins after it.
    m_wake = false;
    return true;
}

void SimFtDriver::wakeReceiveWait() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wake = true;
    }
    m_cv.notify_all();
}

// The lambda runs only with a valid handle. Otherwise nothing changes and the handle's status is
// returned.
template <typename F>
FT_STATUS SimFtDriver::onHandle(F&& f) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter* a = nullptr;
    const FT_STATUS st = handle(a);
    if (st == FT_OK) f(*a);
    return st;
}

// m_line belongs to the driver, not to an adapter, and keeps its values across close and open.
FT_STATUS SimFtDriver::FT_SetBaudRate(uint32_t baud) {
    return onHandle([&](SimAdapter&) { m_line.baud = baud; });
}

FT_STATUS SimFtDriver::FT_SetDataCharacteristics(uint8_t wordLength, uint8_t stopBits,
                                                 uint8_t parity) {
    return onHandle([&](SimAdapter&) {
        m_line.wordLength = wordLength;
        m_line.stopBits = stopBits;
        m_line.parity = parity;
    });
}

FT_STATUS SimFtDriver::FT_SetFlowControl(uint16_t flow, uint8_t xon, uint8_t xoff) {
    return onHandle([&](SimAdapter&) {
        m_line.flow = flow;
        m_line.xon = xon;
        m_line.xoff = xoff;
    });
}

FT_STATUS SimFtDriver::FT_SetChars(uint8_t eventChar, uint8_t eventEnabled, uint8_t errorChar,
                                   uint8_t errorEnabled) {
    return onHandle([&](SimAdapter&) {
        m_line.eventChar = eventChar;
        m_line.eventEnabled = eventEnabled;
        m_line.errorChar = errorChar;
        m_line.errorEnabled = errorEnabled;
    });
}

FT_STATUS SimFtDriver::FT_Purge(uint32_t mask) {
    return onHandle([&](SimAdapter& a) {
        // Only bytes readable now are dropped; answers with a later due time still arrive.
        if (mask & FT_PURGE_RX) a.purgeToHost(m_clock.nowMs());
        if (mask & FT_PURGE_TX) ++a.stats.purgesTx;  // writes are taken at once: nothing waits
    });
}

FT_STATUS SimFtDriver::FT_SetTimeouts(uint32_t readMs, uint32_t writeMs) {
    return onHandle([&](SimAdapter&) {
        m_line.readTimeoutMs = readMs;
        m_line.writeTimeoutMs = writeMs;
    });
}

FT_STATUS SimFtDriver::FT_GetQueueStatus(uint32_t& rxBytes) {
    return onHandle(
        [&](SimAdapter& a) { rxBytes = static_cast<uint32_t>(a.readable(m_clock.nowMs())); });
}

FT_STATUS SimFtDriver::FT_SetEventNotification(uint32_t mask) {
    return onHandle([&](SimAdapter&) { m_line.eventMask = mask; });
}

FT_STATUS SimFtDriver::FT_GetDeviceInfo(uint32_t& type, uint32_t& id, ByteString& serial,
                                        ByteString& description) {
    return onHandle([&](SimAdapter& a) {
        type = 5;  // the chip family of the real adapter
        id = 0x04036001;
        serial = a.serial();
        description = a.description();
    });
}
