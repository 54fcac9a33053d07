/*
 * Supplies the dialogs' shared message texts, numeric edit checks, control enabling, list-cell
 * updates and file dialogs. Each numeric edit helper strips the edit's text and parses it with its
 * own format. It then passes the outcome through checkEntry to TOOL_CheckRange, which shows an
 * error box and refocuses the edit on a bad or out-of-range entry. Finally it writes the resulting
 * value back in normalized form. The file dialogs preset a TResult with the caller's defaults and
 * clear its Invalid flag only once the choice is usable.
 */
#include "dialoghelpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rounding.h"
#include "safefile.h"
#include "textconv.h"
#include "translate.h"

// The translation context for every TR call in this file.
#define CTX "MAIN_TOOL"

// The blanks around each text are part of the string that is translated and shown.
ByteString RS_InputError() {
    return TR(CTX, "      Eingabe fehlerhaft!      ");
}
ByteString RS_RangeUnderflow() {
    return TR(CTX, "      Wertebereich unterschritten!      ");
}
ByteString RS_RangeExceeded() {
    return TR(CTX, "      Wertebereich überschritten!       ");
}
ByteString RS_Datei() {
    return TR(CTX, "Datei");
}
ByteString RS_NotFound() {
    return TR(CTX, "nicht gefunden!");
}
ByteString RS_Overwrite() {
    return TR(CTX, "überschreiben?");
}
ByteString RS_NotCreated() {
    return TR(CTX, "konnte nicht erstellt werden!");
}
ByteString RS_NotOpened() {
    return TR(CTX, "konnte nicht geöffnet werden!");
}

// For example, "/tmp/a.txt" with RS_NotFound() gives "    Datei a.txt nicht gefunden!    ".
ByteString TOOL_FileMessage(const ByteString& fileName, const ByteString& tail) {
    return "    " + RS_Datei() + " " + TOOL_FileNameOnly(fileName) + " " + tail + "    ";
}

ByteString TOOL_FileMessage(const ByteString& fileName, const ByteString& tail,
                            const ByteString& reason) {
    // An empty reason adds nothing. Otherwise the tail becomes, for example, "konnte nicht
    // geöffnet werden! (Permission denied)".
    return TOOL_FileMessage(fileName, reason.empty() ? tail : tail + " (" + reason + ")");
}

ByteString TOOL_ErrorText(int error) {
    // strerror's text is copied into the ByteString immediately, since the library may reuse its
    // buffer on a later call.
    return error == 0 ? ByteString() : ByteString(std::strerror(error));
}

// Only a TooLarge refusal names a reason. The MiB count uses integer division, so 16777216 bytes
// gives "größer als 16 MiB" and 1.5 MiB shows as 1. A translation that lacks "%1" is returned
// without the number.
ByteString TOOL_ReadRefusalReason(ReadRefusal why, size_t maxBytes) {
    if (why != ReadRefusal::TooLarge) return {};
    const ByteString format = TR(CTX, "größer als %1 MiB");
    const size_t at = format.find("%1");
    const ByteString mib = std::to_string(maxBytes / (1024 * 1024));
    return at == ByteString::npos ? format : format.substr(0, at) + mib + format.substr(at + 2);
}

// The checks run in a fixed order. An empty edit returns parsed with no box, which is why the edit
// helpers pass current as parsed after a failed parse. A failed parse then returns current. Values
// below the range clamp to minimum and values above it clamp to maximum. Each error case refocuses
// the edit so the user can correct the entry.
long double TOOL_CheckRange(IUserInteraction& ui, IEditControl& edit, bool parseFailed,
                            long double parsed, long double current, long double minimum,
                            long double maximum) {
    if (edit.text().empty()) return parsed;
    if (parseFailed) {
        ui.messageBox(MsgKind::Error, RS_InputError(), MB_OK);
        edit.setFocus();
        return current;
    }
    if (parsed < minimum) {
        ui.messageBox(MsgKind::Error, RS_RangeUnderflow(), MB_OK);
        edit.setFocus();
        return minimum;
    }
    if (parsed > maximum) {
        ui.messageBox(MsgKind::Error, RS_RangeExceeded(), MB_OK);
        edit.setFocus();
        return maximum;
    }
    return parsed;
}

namespace {

// Works on a copy, so the caller's text keeps its comma. For example, "1,5" becomes "1.5" and
// parses as 1.5. The whole text must be consumed, so "1.5x" fails. Because from_chars accepts no
// leading blank or '+', the caller strips blanks first. The value is parsed as a double and then
// widened.
bool parseFloat(ByteString t, long double& out) {
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) return false;
    double d = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), d);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    out = d;
    return true;
}

// Accepts decimal digits only and requires full consumption. An overflow reports
// result_out_of_range, and from_chars then leaves out untouched, so the function returns false.
bool parseInt64(const ByteString& t, int64_t& out) {
    if (t.empty()) return false;
    auto res = std::from_chars(t.data(), t.data() + t.size(), out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

// Clamps the width to 1..16 and keeps only the low digits × 4 bits, using two's complement for
// negatives. For example, -1 with 4 digits gives "FFFF", and 0x1234 with 2 digits gives "34".
ByteString hexDigits(int64_t v, int digits) {
    static const char kHex[] = "0123456789ABCDEF";
    if (digits < 1) digits = 1;
    if (digits > 16) digits = 16;
    ByteString r(static_cast<size_t>(digits), '0');
    uint64_t u = static_cast<uint64_t>(v);
    for (int i = digits - 1; i >= 0; --i) {
        r[static_cast<size_t>(i)] = kHex[u & 15];
        u >>= 4;
    }
    return r;
}

// The range check of an edit helper, telling through `taken` whether the entry stood as typed.
long double checkEntry(IUserInteraction& ui, IEditControl& edit, bool failed, long double parsed,
                       long double current, long double minimum, long double maximum, bool* taken) {
    const long double v = TOOL_CheckRange(ui, edit, failed, parsed, current, minimum, maximum);
    // taken is true only when the text parsed and the range check returned it unchanged. An empty
    // edit counts as failed, so it gives false even though no box appears.
    if (taken) *taken = !failed && v == parsed;
    return v;
}

}  // namespace

long double TOOL_EditFloat(IUserInteraction& ui, IEditControl& edit, int decimals,
                           long double current, long double minimum, long double maximum,
                           bool* taken) {
    long double parsed = current;
    const bool failed = !parseFloat(TOOL_StripBlanks(edit.text()), parsed);
    // Resetting parsed makes TOOL_CheckRange return the current value for an empty edit.
    if (failed) parsed = current;
    const long double v = checkEntry(ui, edit, failed, parsed, current, minimum, maximum, taken);
    // Writing the value back replaces the typed text with its formatted form, or with the clamped
    // value.
    edit.setText(decimals == 255 ? TOOL_FormatFloatShortest(v) : TOOL_FormatFloat(v, decimals));
    return v;
}

int64_t TOOL_EditInt(IUserInteraction& ui, IEditControl& edit, int64_t current, int64_t minimum,
                     int64_t maximum, bool* taken) {
    int64_t parsed = current;
    const bool failed = !parseInt64(TOOL_StripBlanks(edit.text()), parsed);
    if (failed) parsed = current;
    // The range check works in long double, so its result is rounded back to an integer.
    const int64_t v =
        TOOL_Round64(checkEntry(ui, edit, failed, parsed, current, minimum, maximum, taken));
    // Normalizes the text, so "007" reads back as "7".
    edit.setText(std::to_string(v));
    return v;
}

int64_t TOOL_EditHex(IUserInteraction& ui, IEditControl& edit, int64_t current, int64_t minimum,
                     int64_t maximum, int digits, bool* taken) {
    const int64_t h = TOOL_HexToInt(TOOL_UpperAscii(TOOL_StripBlanks(edit.text())));
    // The code treats a negative result of TOOL_HexToInt as an unreadable entry.
    const bool failed = h < 0;
    const int64_t parsed = failed ? current : h;
    const int64_t v =
        TOOL_Round64(checkEntry(ui, edit, failed, parsed, current, minimum, maximum, taken));
    // Rewrites the value with the fixed digit count, truncating higher digits as hexDigits does.
    edit.setText(hexDigits(v, digits));
    return v;
}

int64_t TOOL_EditBin(IUserInteraction& ui, IEditControl& edit, int64_t current, int64_t minimum,
                     int64_t maximum, int digits, bool* taken) {
    const ByteString t = TOOL_StripBlanks(edit.text());
    // An emptied edit is a failed parse like in the other edit helpers: no box, current value.
    const int64_t b = t.empty() ? -1 : TOOL_BinTextToInt(t);
    const bool failed = b < 0;
    const int64_t parsed = failed ? current : b;
    const int64_t v =
        TOOL_Round64(checkEntry(ui, edit, failed, parsed, current, minimum, maximum, taken));
    edit.setText(TOOL_IntToBinText(v, digits));
    return v;
}

void TOOL_EnableEdit(IEditControl& edit, bool enabled) {
    // Returning early keeps a repeated disable from clearing the text again. Disabling empties the
    // edit, and enabling does not restore its text.
    if (edit.isEnabled() == enabled) return;
    edit.setEnabled(enabled);
    edit.setWindowBackground(enabled);
    if (!enabled) edit.setText(ByteString());
}

void TOOL_EnableCombo(IComboControl& combo, bool enabled) {
    TOOL_EnableEdit(combo, enabled);
}

void TOOL_ListAddRow(IListControl& list, const ByteString& caption, const ByteString& sub1,
                     const ByteString& sub2) {
    list.appendRow(caption, sub1, sub2);
}

void TOOL_ListDeleteRow(IListControl& list, int row) {
    // A row outside the list is ignored without an error.
    if (row >= 0 && row < list.rowCount()) list.deleteRow(row);
}

void TOOL_ListSetCell(IListControl& list, int row, int column, const ByteString& text) {
    // Only columns 0 to 2 exist, matching appendRow's three cells.
    if (row < 0 || column < 0 || column > 2) return;
    // Any row at or past the end appends exactly one row with just this cell filled. For example,
    // row 10 of a 3-row list becomes row 3.
    if (row >= list.rowCount()) {
        ByteString cells[3];
        cells[column] = text;
        list.appendRow(cells[0], cells[1], cells[2]);
        return;
    }
    // Unchanged text is not set again.
    if (list.cell(row, column) != text) list.setCell(row, column, text);
}

void TOOL_OpenFileDialog(IUserInteraction& ui, const ByteString& title, const ByteString& filter,
                         int filterIndex, bool mustExist, const ByteString& defaultFile,
                         int helpContext, TResult& result) {
    // The caller's filter index and file are preset so that a cancel hands them back. Invalid
    // keeps whatever clear() leaves until the final line.
    result.clear();
    result.Value = filterIndex;
    result.Text = defaultFile;
    // The dialog opens in the default file's directory with an empty file name.
    FileDialogRequest req{title, filter,     filterIndex, TOOL_DirectoryOf(defaultFile),
                          "",    helpContext};
    const auto choice = ui.openFileDialog(req);
    if (!choice) return;
    result.Value = choice->filterIndex;
    result.Text = choice->fileName;
    // A mustExist check that fails returns before Invalid is cleared, so the result stays
    // unusable.
    if (mustExist && !TOOL_FileExists(choice->fileName)) {
        // Something that is there but is no regular file (a folder, a pipe, a device) cannot
        // be opened; only what is not there at all is "not found".
        struct stat st;
        const bool there = ::stat(choice->fileName.c_str(), &st) == 0;
        ui.messageBox(MsgKind::Error,
                      TOOL_FileMessage(choice->fileName, there ? RS_NotOpened() : RS_NotFound()),
                      MB_OK);
        return;
    }
    result.Invalid = 0;
}

void TOOL_SaveFileDialog(IUserInteraction& ui, const ByteString& title, const ByteString& filter,
                         int filterIndex, bool confirm, const ByteString& defaultFile,
                         int helpContext, TResult& result) {
    result.clear();
    result.Value = filterIndex;
    result.Text = defaultFile;
    FileDialogRequest req{title, filter,     filterIndex, TOOL_DirectoryOf(defaultFile),
                          "",    helpContext};
    const auto choice = ui.saveFileDialog(req);
    if (!choice) return;
    result.Value = choice->filterIndex;
    result.Text = choice->fileName;
    // Without confirm, any chosen name is accepted. With confirm, a refused overwrite sets Invalid
    // to 1.
    result.Invalid = confirm ? !TOOL_ConfirmOverwrite(ui, choice->fileName) : 0;
}

bool TOOL_ConfirmOverwrite(IUserInteraction& ui, const ByteString& fileName) {
    // A file that does not exist needs no question.
    if (!TOOL_FileExists(fileName)) return true;
    const int b =
        ui.messageBox(MsgKind::Warning, TOOL_FileMessage(fileName, RS_Overwrite()), MB_YES | MB_NO);
    // Any button other than Yes, including Cancel or the close box, refuses.
    if (b != MB_YES) return false;
    // The old file stays until the new content is written; here it must at least be replaceable.
    const ByteString dir = TOOL_DirectoryOf(fileName);
    // Both the file and its directory must be writable for it to be replaced. An empty directory
    // means the current one, ".".
    if (::access(fileName.c_str(), W_OK) != 0 ||
        ::access(dir.empty() ? "." : dir.c_str(), W_OK) != 0) {
        ui.messageBox(MsgKind::Error, TOOL_FileMessage(fileName, RS_NotCreated()), MB_OK);
        return false;
    }
    return true;
}
