/*
 * Fills a byte image of a parameter set indexed by address and copies it back into the set's
 * items, keeping the class's checksum cells in step with the data. ItemsToGridData must run first:
 * it records the set, class and rules that Editable, CommitCell and UpdateChecksums rely on. Each
 * value CommitCell accepts rewrites the checksum cells and reports them as changed, so the window
 * can redraw them.
 */
#include "eolgrid.h"

#include "buscommon.h"
#include "devicelist.h"
#include "textconv.h"
#include "translate.h"

#define CTX "TDS_EOL_RW_Form"

void EolGrid::ItemsToGridData(const TEolParamSet& set, TDeviceClass deviceClass,
                              const EolClassRules& rules) {
    m_set = &set;
    m_deviceClass = deviceClass;
    m_rules = rules;
    // Highest 0x7F gives GridLength 128 and 129 bytes: index 128 is the spare cell.
    GridLength = set.Highest + 1;
    GridData.assign(static_cast<size_t>(GridLength) + 1, 0);
    for (int32_t i = 1; i <= set.Count; ++i) {
        const TEolItem& it = set.item(i);
        GridData[static_cast<size_t>(it.Address)] = it.Value;
    }
    UpdateChecksums();
}

void EolGrid::GridDataToItems(TEolParamSet& set) const {
    for (int32_t i = 1; i <= set.Count; ++i) {
        TEolItem& it = set.Items[static_cast<size_t>(i)];
        if (it.Address >= 0 && static_cast<size_t>(it.Address) < GridData.size())
            it.Value = GridData[static_cast<size_t>(it.Address)];
    }
}

bool EolGrid::keepArea(int32_t first, int32_t last, int32_t position, int32_t width,
                       std::vector<int32_t>& written) {
    // Index GridLength is still inside the data, so a checksum may sit in the spare cell.
    if (position < 0 || position + width - 1 > GridLength) return false;
    // A range with last below first skips this bounds check.
    if (last >= first && (first < 0 || last > GridLength)) return false;
    const uint16_t sum = EOL_Sum(GridData, first, last);
    // Low byte at position, then the high byte at position + 1 for two-byte sums.
    GridData[static_cast<size_t>(position)] = static_cast<uint8_t>(sum & 0xFF);
    written.push_back(position);
    if (width == 2) {
        GridData[static_cast<size_t>(position) + 1] = static_cast<uint8_t>(sum >> 8);
        written.push_back(position + 1);
    }
    return true;
}

std::vector<int32_t> EolGrid::UpdateChecksums() {
    std::vector<int32_t> written;
    const EolClassRules& r = m_rules;
    // A negative first checksum position means the class has no checksum to keep.
    if (r.CsPos1 < 0) return written;
    switch (m_deviceClass) {
        case dcKX3090:
            keepArea(r.CsStart1, r.CsEnd1, r.CsPos1, 1, written);
            break;
        case dcKX3024:
            keepArea(r.CsStart1, r.CsEnd1, r.CsPos1, 2, written);
            break;
        // Two areas, each with its own two-byte sum; a rejected first area does not stop the
        // second.
        case dcKX3117:
            keepArea(r.CsStart1, r.CsEnd1, r.CsPos1, 2, written);
            keepArea(r.CsStart2, r.CsEnd2, r.CsPos2, 2, written);
            break;
        case dcKX3141:
        case dcKX3166:
        case dcNone:
        case dcLoader:
            break;
    }
    return written;
}

ByteString EolGrid::RowLabel(int32_t row) {
    // Row 2 gives "  0010:"; the start address is masked to four hex digits.
    return BUS_Format("  %4.4X:", static_cast<unsigned>((row - 1) * 16) & 0xFFFFu);
}

ByteString EolGrid::ColumnHeading(int32_t column) {
    return column == 0 ? TR(CTX, " Adresse") : BUS_Format("  %2.2X", column - 1);
}

bool EolGrid::Editable(int32_t address) const {
    return m_set && address >= 0 && address < GridLength && m_set->HasAddr(address);
}

ByteString EolGrid::CellText(int32_t address) const {
    if (!Editable(address)) return {};
    return BUS_Hex2(GridData[static_cast<size_t>(address)]);
}

EolGrid::Commit EolGrid::CommitCell(int32_t address, const ByteString& text, IUserInteraction& ui,
                                    std::vector<int32_t>& changed) {
    // Listed before any check, so a rejected or non-editable cell is redrawn from the data.
    changed.push_back(address);
    if (!Editable(address)) return Commit::NotEditable;
    // A negative result is taken as text that is not a hex number.
    const int64_t v = TOOL_HexToInt(TOOL_StripBlanks(text));
    if (v < 0) {
        ui.messageBox(MsgKind::Error, TR(CTX, "      Eingabe fehlerhaft!      "), MB_OK);
        return Commit::Invalid;
    }
    // A cell holds one byte, so 0x100 and above are refused.
    if (v > 255) {
        ui.messageBox(MsgKind::Error, TR(CTX, "      Wertebereich überschritten!       "), MB_OK);
        return Commit::OutOfRange;
    }
    GridData[static_cast<size_t>(address)] = static_cast<uint8_t>(v);
    for (int32_t a : UpdateChecksums()) changed.push_back(a);
    return Commit::Stored;
}
