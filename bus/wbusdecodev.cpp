// Answers of dialect V into the data-point table. D is the payload without its command byte;
// D[0] is the page or sub for the commands that have one.
#include "busrows.h"
#include "rounding.h"
#include "translate.h"
#include "wbusdialectv.h"
#include "wbusrowgroups.h"

namespace {

using Cell = BusRows::Cell;
using namespace WBusRowGroups;

// "hex(a)/hex(b) hex(c).hex(d)" of a software version.
ByteString versionText(const BusRows& r, size_t at) {
    // Reads the four bytes at..at+3; the callers pass 3 and 7, so the two versions lie back to
    // back in bytes 3..6 and 7..10 of the answer.
    return BUS_Hex2(r.u8(at)) + "/" + BUS_Hex2(r.u8(at + 1)) + " " + BUS_Hex2(r.u8(at + 2)) + "." +
           BUS_Hex2(r.u8(at + 3));
}

}  // namespace

// receiveForDecoder first strips and checks the frame; only a valid answer reaches the switch,
// which chooses the rows to write by command and then by the expected page or sub.
void WBusDialectV::WBUS_ReadAndDecodeV(const ByteString& reply, uint8_t minimumLength,
                                       uint8_t command, uint8_t expectedSub, TResult& result) {
    m_layer.receiveForDecoder(reply, minimumLength, command, expectedSub, result);
    if (result.Invalid) return;
    // A copy, not a reference: decodeIdentification can overwrite result.Text (subs 3 and 11)
    // while it still reads d.
    const ByteString d = result.Text;
    BusRows r(m_layer.environment(), d);
    switch (command) {
        case 0x38:
            // The area is written only when inside(0, 7) holds, which covers byte 0 and the
            // big-endian words at 1, 3 and 5; otherwise the table keeps its old values for area 1.
            if (r.inside(0, 7))
                m_layer.WBUS_StoreArea(1, r.u8(0), r.be16(1), r.be16(3), r.be16(5), 0);
            break;
        case 0x42:
            if (expectedSub == 1) resultNumber(r, 2, result);
            break;
        case 0x50:
            decodePage(expectedSub, d);
            break;
        case 0x51:
            decodeIdentification(expectedSub, d, result);
            break;
        case 0x53:
            if (expectedSub == 2) limits(r);
            break;
        case 0x56:
            if (expectedSub == 1) {
                errorList(r, m_layer);
            } else if (expectedSub == 2) {
                // An entry is asked for by its code: the answer must carry that code.
                if (m_layer.rejectUnlessEchoed(result, d, 1, 2)) break;
                // Reached only when the code check above lets the answer through, so the rows
                // below always describe the entry that was asked for.
                decodeErrorEntry(d);
            }
            break;
        case 0x60:
            // Only sub 0xA0 of 0x60 has a row here; any other sub is checked but writes nothing.
            if (expectedSub != 0xA0) break;
            r.row("OVRUFL", 1, 2, [&] {
                // The word is scaled by 5/1023, so 1023 gives 5.000 and 512 gives 2560/1023 =
                // 2.50244, which is shown as "2.502".
                const long double v = r.be16(1) * 5.0L / 1023.0L;
                return Cell{TOOL_FormatFloat(v, 3), v};
            });
            break;
        default:
            break;
    }
}

// A second BusRows over the same payload; d[0] is the page, so every field on a page starts at
// byte 1 or later.
void WBusDialectV::decodePage(uint8_t page, const ByteString& d) {
    BusRows r(m_layer.environment(), d);
    switch (page) {
        case 2:
            r.bitField("OVRLHS", 1, 0);
            r.bitField("OVRLKL61", 3, 4);
            r.bitField("OVRLUPFA", 2, 4);
            r.bitField("OVRLKL15", 5, 0);
            break;
        case 3: {
            static const char* const keys[] = {"OVRLBG",  "OVRLZFG", "OVRLMV",  "OVRLUP",
                                               "OVRLFZG", "OVRLDST", "OVRLFLAZ"};
            // Bits 0..6 of byte 1, one key each, matching the seven entries of keys; bit 7 is not
            // read.
            for (uint8_t bit = 0; bit < 7; ++bit) r.bitField(keys[bit], 1, bit);
            break;
        }
        case 4:
            fuelType(r);
            break;
        case 5:
            r.row("OVRTEMP", 1, 1, [&] {
                // Byte 1 carries an offset of 50, so a raw value of 70 becomes 20 before r.temp,
                // and 0..255 covers -50..205.
                const long double t = r.temp(r.u8(1) - 50.0L);
                return Cell{rounded(t), t};
            });
            r.row("OVRUB", 2, 2, [&] {
                // The word at bytes 2..3 is in thousandths: 12500 becomes 12.5 and is shown as
                // "12.50".
                const long double v = r.be16(2) / 1000.0L;
                return Cell{TOOL_FormatFloat(v, 2), v};
            });
            r.bitField("OVRLFL", 4, 0);
            break;
        case 6:
            operatingTimes(r);
            break;
        case 7: {
            r.row("OVRZUSTAND", 1, 2, [&] {
                const int32_t s = static_cast<int32_t>(r.be16(1));
                // The operating state is set inside the row's producer, so it changes only when
                // that producer runs.
                r.setOperatingState(s);
                return Cell{WBUS_StateTextV(dcKX3090, s), static_cast<long double>(s)};
            });
            static const char* const keys[] = {"OVRSTFL", "OVRÜHFL", "OVRSAFL", "OVRRZFL"};
            // Bits 0..3 of byte 3, each with its own key.
            for (uint8_t bit = 0; bit < 4; ++bit) r.bitField(keys[bit], 3, bit);
            break;
        }
        case 15:
            r.row("OVRBG", 3, 1, [&] {
                // The byte counts half units: 45 becomes 22.5.
                const long double x = r.u8(3) / 2.0L;
                return Cell{rounded(x), x};
            });
            r.row("OVRUP", 5, 1, [&] {
                const long double x = r.u8(5) / 2.0L;
                return Cell{rounded(x), x};
            });
            break;
        default:
            break;
    }
}

void WBusDialectV::decodeIdentification(uint8_t sub, const ByteString& d, TResult& result) {
    BusRows r(m_layer.environment(), d);
    switch (sub) {
        case 1:
            r.row("CFGSGID", 1, 5, [&] {
                return Cell{TOOL_BytesToHex(r.bytes(1, 4)) + suffixCharacter(r, 5), 0};
            });
            break;
        case 2:
            hardwareVersion(r);
            r.row("CFGSWVER", 3, 4, [&] { return Cell{versionText(r, 3), 0}; });
            r.row("CFGSWVEREE", 7, 4, [&] { return Cell{versionText(r, 7), 0}; });
            break;
        case 3: {
            // The first byte's high nibble is not part of the number, for the caller too.
            ByteString reduced = d;
            // The high nibble of byte 1 is cleared (0x91 becomes 0x01) before the BCD conversion;
            // the size check keeps a payload that holds only the sub from being indexed past its
            // end.
            if (reduced.size() > 1) reduced[1] = static_cast<char>(reduced[1] & 0x0F);
            result.Text = reduced;
            // A new BusRows is needed because r still views the unmasked d.
            BusRows rr(m_layer.environment(), reduced);
            rr.row("CFGDSID", 1, 5, [&] {
                return Cell{BUS_Decimal(TOOL_BcdToInt(rr.bytes(1, 4))) + suffixCharacter(rr, 5), 0};
            });
            break;
        }
        case 4:
            date(r, "CFGDATESG");
            break;
        case 5:
            date(r, "CFGDATEHG");
            break;
        case 7:
            customerId(r);
            break;
        case 9:
            serialNumber(r, false);
            break;
        case 10:
            busVersion(r, "W-BUS V%1X.%1X");
            break;
        case 11:
            result.Text = name(r);  // the caller compares the name
            break;
        default:
            break;
    }
}

void WBusDialectV::decodeErrorEntry(const ByteString& d) {
    BusRows r(m_layer.environment(), d);
    // n is copied before nextErrorEntry runs, so every row of this entry carries the same suffix,
    // for example "ERRBEZ2" at index 2.
    const ByteString n = BUS_Decimal(m_layer.WBUS_GetErrorIndex());
    r.row("ERRBEZ" + n, 1, 1, [&] {
        return Cell{WBUS_ErrorCodeTextV(dcKX3090, r.u8(1)), static_cast<long double>(r.u8(1))};
    });
    errorEntryCommon(r, n);
    r.row("ERRZUSTAND" + n, 4, 2, [&] {
        const int32_t w = static_cast<int32_t>(r.be16(4));
        return Cell{WBUS_StateTextV(dcKX3090, w), static_cast<long double>(w)};
    });
    // The operating time takes the word at bytes 9..10 and the byte at 11.
    r.row("ERRTBR" + n, 9, 3, [&] { return Cell{hoursMinutes(r.be16(9), r.u8(11)), 0}; });
    nextErrorEntry(m_layer);
}
