// S-Bus answers: negative answers, then the rows of each message ID into the data-point table
// or into the result. Data offsets below are 0-based after the message ID (position 1 of the
// answer tables is offset 0).
#include "busrows.h"
#include "sbuslayer.h"

namespace {

using Cell = BusRows::Cell;

// Takes count raw bytes from offset at and converts them from Latin-1 to UTF-8 for display.
ByteString text(const BusRows& r, size_t at, size_t count) {
    return BUS_Latin1ToUtf8(r.bytes(at, count));
}

// Passes the three bytes at at, at+1 and at+2, in that order, to SBUS_FormatPatchDate.
ByteString patchDate(const BusRows& r, size_t at) {
    return SBusLayer::SBUS_FormatPatchDate(r.u8(at), r.u8(at + 1), r.u8(at + 2));
}

// A cell carries both the displayed text and a numeric value; decimal and seconds differ only in
// how the text is formatted.
Cell decimal(uint32_t v) {
    return Cell{BUS_Decimal(v), static_cast<long double>(v)};
}
Cell seconds(uint32_t v) {
    return Cell{SBusLayer::SBUS_FormatSeconds(v), static_cast<long double>(v)};
}

// Marks the answer invalid with TooShort. Text is left as it was.
void tooShort(TResult& result) {
    result.Invalid = 1;
    result.Value = BusCode::TooShort;
}

}  // namespace

// Before this runs, result.Text still starts with the message ID, so offset 0 is the ID and the
// echo positions are absolute positions in the answer. Returns true once the answer has been
// rejected.
bool SBusLayer::answersAnotherMemoryRequest(uint8_t id, TResult& result) {
    if (id < 150 || id > 152) return false;
    // Example: a 151 request of ID, address low, address high, count has a 4-byte header. With 152
    // the area byte follows the ID, giving 5.
    const size_t header = id == 152 ? 5 : 4;  // the ID, [area,] address (2), count
    if (id == 152 && rejectUnlessEchoed(result, result.Text, 1, 1)) return true;
    // The address starts at offset 1 for 150/151 and at 2 for 152, after the area. Both address
    // bytes must be echoed.
    const size_t address = id == 152 ? 2 : 1;
    if (rejectUnlessEchoed(result, result.Text, address, address) ||
        rejectUnlessEchoed(result, result.Text, address + 1, address + 1))
        return true;
    // ID 150 is settled by the address echo alone. For 151 and 152, a sent request longer than its
    // header carries bytes after the count, and the answer must then equal the sent request byte
    // for byte. A mismatch goes to rejectForeignAnswer, which counts it as a failed answer.
    if (id == 150 || sentRequest().size() <= header || result.Text == sentRequest()) return false;
    rejectForeignAnswer(result);
    return true;
}

// Order matters: receive and check the telegram, then handle empty and negative answers, then the
// message ID, then length and echoes, and only then strip the ID and decode. Each step returns
// early with its code, so a later step sees only data that passed the earlier ones.
void SBusLayer::SBUS_ReadAndDecode(uint8_t, const ByteString& reply, uint8_t minimumLength,
                                   uint8_t expectedId, TResult& result) {
    SBUS_ReceiveAnswer(SBus::TESTER, m_deviceAddress, reply, result);
    // Receive errors keep the code SBUS_ReceiveAnswer gave them.
    if (result.Invalid) return;
    if (result.Text.empty()) {
        result = TResult::failure(BusCode::Empty);
        return;
    }
    const uint8_t id = static_cast<uint8_t>(result.Text[0]);
    // Message ID 0 marks a negative answer. It is decoded before the ID check, so a negative
    // answer is never taken for another request's answer.
    if (id == 0) {
        decodeNegative(result.Text, result);
        return;
    }
    // Another message ID is another request's answer, however long it is; unless it is the ID
    // of the request sent: then the unit answered this very request, only not with the
    // message the caller reads (the boot loader answers its poll with the poll's own ID).
    // That is refused, but it is no sign of a stale answer and does not count as one.
    if (id != expectedId) {
        // sentByte(0) is the message ID of the request actually sent.
        if (sentByte(0) == id) {
            result.Invalid = 1;
            result.Value = BusCode::WrongAnswer;
            return;
        }
        rejectForeignAnswer(result);
        return;
    }
    // The ID byte counts toward the size. Example: minimumLength 3 needs at least four bytes, the
    // ID plus three.
    if (result.Text.size() <= minimumLength) {
        tooShort(result);
        return;
    }
    // An error entry is asked for by its number (91, n): the answer repeats it. A memory read
    // (150, 151: address, count; 152: area, address, count) repeats the area and address it
    // was asked for, and a memory write (the same with the bytes after the count) repeats the
    // whole request: the bytes it holds now are the ones written.
    if (id == 91 && rejectUnlessEchoed(result, result.Text, 1, 1)) return;
    if (answersAnotherMemoryRequest(id, result)) return;
    // The blower speed (70: sub, speed) repeats the sub, and the speed that sub 1 or 2 sets.
    if (id == 70 && (rejectUnlessEchoed(result, result.Text, 1, 1) ||
                     (result.Text.size() > 1 && result.Text[1] != 0 &&
                      rejectUnlessEchoed(result, result.Text, 2, 2))))
        return;
    // Drops the message ID so that row offsets start at 0. d is a copy, so decodeResultAnswer can
    // replace result.Text without moving the bytes the rows read.
    result.Text.erase(0, 1);
    const ByteString d = result.Text;
    BusRows r(m_env, d);
    switch (id) {
        // All identification IDs share one decoder, which picks the data-point key from the ID.
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 39:
            decodeIdentification(id, d);
            break;
        case 38:
            // Layout of ID 38 runs from offset 0 to 60, 61 bytes in all. CFGHW_VER prints byte 14
            // before byte 13.
            r.row("CFGHW_ID", 0, 10, [&] { return Cell{text(r, 0, 10), 0}; });
            r.row("CFGHW_DATE", 10, 3, [&] { return Cell{patchDate(r, 10), 0}; });
            r.row("CFGHW_VER", 13, 2, [&] {
                return Cell{BUS_Format("%1d.%1d", r.u8(14), r.u8(13)), 0};
            });
            r.row("CFGDS_ID", 15, 10, [&] { return Cell{text(r, 15, 10), 0}; });
            r.row("CFGET_ID", 25, 10, [&] { return Cell{text(r, 25, 10), 0}; });
            r.row("CFGSYS_NAME", 35, 20, [&] { return Cell{text(r, 35, 20), 0}; });
            r.row("CFGDS_DATE", 55, 5, [&] {
                // Date bytes are printed in reverse order (57, 56, 55), followed by the time from
                // bytes 58 and 59.
                return Cell{BUS_Format("%2.2d.%2.2d.%2.2d %2.2d:%2.2d", r.u8(57), r.u8(56),
                                       r.u8(55), r.u8(58), r.u8(59)),
                            0};
            });
            r.row("CFGHG_CLASS", 60, 1, [&] { return decimal(r.u8(60)); });
            break;
        case 47:
            // All six values of ID 47 are little-endian 32-bit. Three are shown as decimal counts
            // and three are formatted as seconds.
            r.row("BETSTZ", 0, 4, [&] { return decimal(r.le32(0)); });
            r.row("BETFAZ", 4, 4, [&] { return decimal(r.le32(4)); });
            r.row("BETHEATTIME", 8, 4, [&] { return seconds(r.le32(8)); });
            r.row("BETUPTIME", 12, 4, [&] { return seconds(r.le32(12)); });
            r.row("BETONTIME", 16, 4, [&] { return seconds(r.le32(16)); });
            r.row("BETSTACNT", 20, 4, [&] { return decimal(r.le32(20)); });
            break;
        case 48:
            r.row("BETMBRZ_U", 0, 4, [&] { return decimal(r.le32(0)); });
            r.row("BETMBRZ_U_G", 4, 4, [&] { return decimal(r.le32(4)); });
            break;
        case 81:
            r.row("CFGSW_BOOT_SW_ID", 0, 10, [&] { return Cell{text(r, 0, 10), 0}; });
            r.row("CFGSW_BOOT_DEV_ID", 10, 2, [&] { return decimal(r.le16(10)); });
            r.row("CFGSW_BOOT_DATE", 12, 3, [&] { return Cell{patchDate(r, 12), 0}; });
            break;
        case 82:
            r.row("CFGSW_APPL_HW_ID", 0, 10, [&] { return Cell{text(r, 0, 10), 0}; });
            r.row("CFGSW_APPL_SW_ID", 10, 10, [&] { return Cell{text(r, 10, 10), 0}; });
            r.row("CFGSW_APPL_DEV_ID", 20, 2, [&] { return decimal(r.le16(20)); });
            r.row("CFGSW_RTOS_DATE", 22, 3, [&] { return Cell{patchDate(r, 22), 0}; });
            r.row("CFGSW_SIML_DATE", 25, 3, [&] { return Cell{patchDate(r, 25), 0}; });
            r.row("CFGSW_OEMSW_DATE", 25, 3, [&] { return Cell{patchDate(r, 25), 0}; });
            r.row("CFGSW_APPL_LEN", 28, 4, [&] { return decimal(r.le32(28)); });
            // The CRC is shown as eight upper-case hex digits. The same word is also kept as its
            // numeric value.
            r.row("CFGSW_APPL_CRC", 32, 4, [&] {
                return Cell{BUS_Format("%8.8X", r.le32(32)), static_cast<long double>(r.le32(32))};
            });
            break;
        case 83:
            // Prints byte 1 before byte 0.
            r.row("CFGSG_DATE", 0, 2, [&] {
                return Cell{BUS_Format("%2.2d/%2.2d", r.u8(1), r.u8(0)), 0};
            });
            r.row("CFGSG_SNR", 2, 12, [&] { return Cell{text(r, 2, 12), 0}; });
            r.row("CFGBORAD_TEST", 14, 1, [&] { return decimal(r.u8(14)); });
            r.row("CFGEOL_TEST", 15, 1, [&] { return decimal(r.u8(15)); });
            break;
        case 84:
            r.row("CFGHG_DEV_ID", 0, 2, [&] { return decimal(r.le16(0)); });
            r.row("CFGHG_SNR", 2, 12, [&] { return Cell{text(r, 2, 12), 0}; });
            break;
        case 90:
            // The status byte goes to no data point. The flag is raised only when the byte differs
            // from the last one seen. After SBUS_Reset sets m_lastStatus to -1, the first status
            // answer always raises it, because a byte is never -1.
            if (r.inside(0, 1) && r.u8(0) != m_lastStatus) {
                m_statusChanged = 1;
                m_lastStatus = r.u8(0);
            }
            break;
        case 158:
            // The state byte is stored both as its text and as its number.
            r.row("CFGFINGER_STATE", 0, 1, [&] {
                return Cell{SBUS_FingerprintStateText(r.u8(0)), static_cast<long double>(r.u8(0))};
            });
            r.row("CFGFINGER_PROG_CNT", 1, 2, [&] { return decimal(r.le16(1)); });
            r.row("CFGFINGER_PROG_ID", 3, 2, [&] { return decimal(r.le16(3)); });
            r.row("CFGFINGER_PROG_SER", 5, 4, [&] { return decimal(r.le32(5)); });
            r.row("CFGFINGER_PROG_DATE", 9, 3, [&] {
                return Cell{BUS_Format("%2.2d.%2.2d.%2.2d", r.u8(11), r.u8(10), r.u8(9)), 0};
            });
            break;
        // Every other ID, such as memory, area and speed answers, reports through result instead
        // of the table.
        default:
            decodeResultAnswer(id, d, result);
            break;
    }
}

// Value stays BusCode::Data unless the error byte has exactly one bit set; that bit n gives
// NEGATIVE_BASE + n. Example: 0x08 gives 23, while 0x00 or 0x0C stays Data. Text is then the third
// byte alone, or empty.
void SBusLayer::decodeNegative(const ByteString& data, TResult& result) {
    // data: 00, error byte, one more byte. A missing error byte is code 0.
    result.Invalid = 1;
    result.Value = BusCode::Data;
    if (data.size() > 1) {
        const uint8_t e = static_cast<uint8_t>(data[1]);
        for (int bit = 0; bit < 8; ++bit)
            if (e == (1u << bit)) result.Value = SBus::NEGATIVE_BASE + bit;
    }
    result.Text = data.size() > 2 ? data.substr(2, 1) : ByteString();
}

// Each listed ID maps to one key. An ID not in the list stores nothing.
void SBusLayer::decodeIdentification(uint8_t id, const ByteString& d) {
    static const struct {
        uint8_t id;
        const char* key;
    } kKeys[] = {
        {20, "CFGSGID"},   {21, "CFGHWVER"},  {22, "CFGSWVER"},    {23, "CFGSGDATE"},
        {24, "CFGHGDATE"}, {25, "CFGKENHER"}, {26, "CFGSNR"},      {27, "CFGSBUSVER"},
        {28, "CFGKENHG"},  {29, "CFGKUNDID"}, {39, "CFGSWVERROM"},
    };
    BusRows r(m_env, d);
    for (const auto& k : kKeys) {
        if (k.id != id) continue;
        // The row is declared over offset 0, length 1, but its text is the whole payload. ID 27 is
        // prefixed with " S-BUS ".
        r.row(k.key, 0, 1, [&] {
            const ByteString t = text(r, 0, d.size());
            return Cell{id == 27 ? " S-BUS " + t : t, 0};
        });
    }
}

// Fills result.Value and result.Text only. A missing byte ends in tooShort and leaves the rest of
// result unchanged.
void SBusLayer::decodeResultAnswer(uint8_t id, const ByteString& d, TResult& result) {
    BusRows r(m_env, d);
    // Asks for d.size() bytes from offset, enough to cover the rest of the payload.
    auto from = [&](size_t offset) { return r.bytes(offset, d.size()); };
    switch (id) {
        case 49:
            result.Value = 0;
            break;
        case 70:
            if (!r.inside(1, 1)) return tooShort(result);
            // Example: speed byte 3 gives Value 300. Text is everything after the sub and the
            // speed.
            result.Value = 100 * r.u8(1);
            result.Text = from(2);
            break;
        case 150:
        case 151:
            if (!r.inside(0, 2)) return tooShort(result);
            // Value is the little-endian address at offsets 0..1. The bytes after the count, from
            // offset 3, become Text.
            result.Value = r.le16(0);
            result.Text = from(3);
            break;
        case 152:
            if (!r.inside(1, 2)) return tooShort(result);
            // With 152 the area occupies offset 0, so the address moves to 1..2 and the data to
            // offset 4.
            result.Value = r.le16(1);
            result.Text = from(4);
            break;
        case 153:
            if (!r.inside(0, 3)) return tooShort(result);
            result.Value = r.le16(1);
            // Area index at offset 0 and its size at 1..2. The size is also stored so that
            // SBUS_GetAreaSize returns it later.
            SBUS_SetAreaSize(r.u8(0), static_cast<int32_t>(r.le16(1)));
            break;
        case 154:
            if (!r.inside(0, 1)) return tooShort(result);
            result.Value = r.u8(0);
            result.Text = from(1);
            break;
        case 155:
            if (!r.inside(1, 1)) return tooShort(result);
            result.Value = r.u8(1);
            break;
        case 159:
        case 160:
        case 161:
        case 162:
            if (!r.inside(0, 1)) return tooShort(result);
            result.Value = r.u8(0);
            break;
        default:
            break;
    }
}
