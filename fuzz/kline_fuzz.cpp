// libFuzzer target of the K-Line layer: the receive routine and the decoder take arbitrary
// adapter replies, well-framed 11-byte answers or not, in sequences that drive the failure
// counter; the builder, the sender, the step helper and the texts run in between.
#include "deviceclass.h"
#include "fuzzbench.h"
#include "klinelayer.h"

namespace {

// Registered once per process by FuzzBench, whose table is kept across inputs; the decoders only
// write to these keys, so an earlier input cannot change how a later one decodes.
const std::vector<const char*> kKeys = {
    "CFGKUID",      "CFGPPGNR",  "CFGDATESG", "CFGHWVer",   "CFGSWVer", "CFGNAME",    "OVRUTEMP",
    "OVRUB",        "OVRUBG",    "OVRUFL",    "OVRZUSTAND", "OVRTEMP",  "OVRTEMPUNT", "OVRTEMPOBE",
    "OVRFLZUSTAND", "OVRLHS",    "OVRLUPFA",  "OVRLZUHI",   "OVRLSPAR", "OVRLBG",     "OVRLUP",
    "OVRLZFG",      "OVRLMV",    "OVRLBA",    "OVRLFA",     "OVRLTS",   "BETTEIN",    "BETTUP",
    "BETTBR",       "BETSTACNT", "CFGKEYBYTE"};

// With flag bit 7 set, b % 7 picks one of these so the decoder meets a service it handles;
// otherwise b is used raw.
const uint8_t kServices[] = {0x21, 0x22, 0x81, 0xA1, 0x10, 0x14, 0x31};
// Identifiers and groups the decoder knows (D2 of the answer).
const uint8_t kIdentifiers[] = {0x1D, 0x1E, 0x22, 2, 3, 4, 1, 7, 0xFF};

// Builds an 11-byte answer: three header bytes, the data cut or padded with 0xFF to 7 bytes, and
// the low byte of the sum of those ten. Empty data gives 87 F1 9D FF×7, a sum of 2318 = 0x90E and
// checksum 0x0E.
ByteString klineFrame(const ByteString& data) {
    ByteString t{static_cast<char>(0x87), static_cast<char>(0xF1), static_cast<char>(0x9D)};
    ByteString d = data.substr(0, 7);
    d.resize(7, static_cast<char>(0xFF));
    t += d;
    unsigned s = 0;
    for (unsigned char c : t) s += c;
    return t + static_cast<char>(s & 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    FuzzBench bench(kKeys);
    KLineLayer layer(bench.env);
    // Each record is five control bytes and a length-prefixed payload; FuzzInput yields 0 past the
    // end, so a cut-off record still runs with zeros.
    for (int record = 0; record < 64 && !in.empty(); ++record) {
        const uint8_t op = in.byte(), flags = in.byte(), a = in.byte(), b = in.byte(),
                      c = in.byte();
        ByteString payload = in.bytes(in.byte());
        bench.unit = (flags >> 5) & 1;
        // Without this reset the failure counter carries over from earlier records.
        if (flags & 0x40) layer.KLINE_Reset();
        const uint8_t service = (flags & 0x80) ? kServices[b % sizeof kServices] : b;
        const uint8_t identifier = (flags & 0x80) ? kIdentifiers[c % sizeof kIdentifiers] : c;
        // Bit 1 puts the positive-answer service (service | 0x40) and the identifier in front, so
        // the decoder's checks of D1 and D2 can pass.
        if (flags & 0x02)
            payload = ByteString{static_cast<char>(service | 0x40), static_cast<char>(identifier)} +
                      payload;
        ByteString answer = (flags & 0x01) ? klineFrame(payload) : payload;
        // Bit 4 flips the low bit of one byte at a % size, which usually breaks the checksum or a
        // header byte.
        if (flags & 0x10) flipByte(answer, a);
        TResult r;
        switch (op % 4) {
            case 0:
                // With op bits 7 and 6 clear, the expected bytes are the frame's own F1 and 9D;
                // set, a and c replace them to exercise mismatches.
                layer.KLINE_ReceiveAnswer((op & 0x80) ? a : 0xF1, (op & 0x40) ? c : 0x9D,
                                          adapterReplyFor(answer, flags, c), r);
                checkResult(r, {});
                // A valid receive returns just the 7 data bytes that klineFrame pads to.
                if (!r.Invalid) require(r.Text.size() == 7);
                break;
            case 1:
                layer.KLINE_ReadAndDecode(adapterReplyFor(answer, flags, c), service,
                                          (op & 0x80) ? 0xFF : identifier, r);
                checkResult(r, {10, 11, 13});
                break;
            case 2: {
                FuzzInput pin(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
                ByteString built;
                require(layer.KLINE_BuildRequest(a, service, c, paramsFrom(pin), built));
                require(built.size() == 0 || built.size() == 1 || built.size() == 7);
                // The tripled payload reaches up to 765 bytes, while the transport traps on any
                // frame over 2*260+8 = 528 bytes.
                layer.KLINE_SendTelegram(a, b, c, payload + payload + payload);
                break;
            }
            case 3: {
                TUSBREQ req;
                req.Step = a;
                req.ErrorStep = c;
                TUSBREQ out;
                // b is taken as a signed code; the step may stay, advance by one or jump to the
                // error step.
                KLineLayer::KLINE_StepOnErrorSkip(req, out, static_cast<int8_t>(b));
                require(out.Step == req.Step || out.Step == req.Step + 1 ||
                        out.Step == req.ErrorStep);
                const TDeviceClass cls = DEVICE_ClassFromNumber(a & 3);
                // Every class and byte must give some state text.
                require(!KLineLayer::KLINE_StateText(cls, b).empty());
                require(!KLineLayer::KLINE_FlameStateText(cls, b).empty());
                ByteString text;
                KLineLayer::KLINE_ErrorCodeText(cls, in.int32(), text);
                KLineLayer::KLINE_StateText(cls, c, text);
                KLineLayer::KLINE_FlameStateText(cls, c, text);
                break;
            }
        }
        // Checked after every record so a counter driven below zero by a sequence is caught where
        // it happens.
        require(layer.failureCount() >= 0);
    }
    return 0;
}
