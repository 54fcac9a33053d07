/*
 * Builds a software image out of fixed-size blocks pre-filled with the fill byte. StoreBytes
 * splits each record's bytes at block boundaries and creates a block when an address first touches
 * it. An index from block start to position lets later records land in the same block, and the
 * lowest start and highest written end are tracked as blocks grow. The per-class table says how a
 * class is programmed, and CheckRange tests a finished image against it and derives the progress
 * maximum.
 */
#include "flashimage.h"

#include <algorithm>

#include "devicelist.h"

namespace {

constexpr int32_t KX3117EraseProgress = 70;  // seven erased ranges, ten steps each

using F = FlashClass;

// Per class: the way, the block layout, the image's address range, whether it needs the special
// block, the extra progress and whether the unit leaves its application first.
constexpr DeviceClassRow<FlashClass> kFlashClasses[] = {
    {dcNone, {}},
    {dcKX3090, {}},
    {dcKX3024, {}},
    {dcKX3117, {F::WBusMemory, {128, 0xFF}, 0xE000, 0x3FFFF, true, KX3117EraseProgress, false}},
    {dcKX3141, {}},
    {dcKX3166, {F::SBusBootLoader, {64, 0x00}, 0x10000, 0, false, 0, true}},
    {dcLoader, {F::SBusBootLoader, {64, 0x00}, 0x10000, 0, false, 0, false}},
};
static_assert(DEVICE_RowPerClass(kFlashClasses));

}  // namespace

const FlashClass& FLASH_Class(TDeviceClass deviceClass) {
    return DEVICE_Facts(kFlashClasses, deviceClass);
}

FlashBlockLayout FLASH_BlockLayout(TDeviceClass deviceClass) {
    return FLASH_Class(deviceClass).layout;
}

void FlashImage::FLASH_ClearBlocks() {
    m_blocks.clear();
    m_index.clear();
    m_minStart = m_maxEnd = 0;
}

size_t FlashImage::FLASH_AddBlock(uint32_t address, uint32_t size, uint8_t fill) {
    // A second call for the same block returns the existing index and changes nothing; a new
    // block's end equals its start until bytes are stored into it.
    const auto existing = m_index.find(address - address % size);
    if (existing != m_index.end()) return existing->second;
    FlashBlock b;
    b.start = address - address % size;
    b.end = b.start;
    b.data.assign(size, static_cast<char>(fill));
    if (m_blocks.empty()) {
        m_minStart = b.start;
        m_maxEnd = b.end;
    } else {
        m_minStart = std::min(m_minStart, b.start);
        m_maxEnd = std::max(m_maxEnd, b.end);
    }
    m_index.emplace(b.start, m_blocks.size());
    m_blocks.push_back(std::move(b));
    return m_blocks.size() - 1;
}

void FlashImage::FLASH_StoreBytes(TDeviceClass deviceClass, uint32_t address,
                                  const ByteString& bytes) {
    const FlashBlockLayout layout = FLASH_BlockLayout(deviceClass);
    size_t done = 0;
    uint64_t at = address;
    // A run that crosses a boundary is split: with 64-byte blocks, 10 bytes at 0x1003C put 4 into
    // block 0x10000 and 6 into block 0x10040, whose end becomes 0x10045.
    while (done < bytes.size()) {
        const uint32_t a = static_cast<uint32_t>(at);
        const uint32_t start = a - a % layout.size;
        const auto found = m_index.find(start);
        const size_t i =
            found != m_index.end() ? found->second : FLASH_AddBlock(a, layout.size, layout.fill);
        FlashBlock& b = m_blocks[i];
        const size_t offset = a - start;
        const size_t n = std::min<size_t>(layout.size - offset, bytes.size() - done);
        std::copy_n(bytes.data() + done, n, b.data.begin() + static_cast<std::ptrdiff_t>(offset));
        // A later record that writes lower bytes never shortens the block.
        b.end = std::max<uint32_t>(b.end, static_cast<uint32_t>(a + n - 1));
        m_maxEnd = std::max(m_maxEnd, b.end);
        done += n;
        at += n;
    }
}

const FlashBlock* FlashImage::blockAt(uint32_t start) const {
    const auto found = m_index.find(start);
    return found == m_index.end() ? nullptr : &m_blocks[found->second];
}

ByteString FlashImage::FLASH_GetChunk(int64_t address, int64_t last) const {
    const FlashBlock* b =
        address >= 0 && address <= UINT32_MAX ? blockAt(static_cast<uint32_t>(address)) : nullptr;
    if (!b) return ByteString(ChunkSize, '\0');
    // When the block exists, the count is clamped to 0..64: last below address gives an empty
    // chunk, and last 19 past address gives 20 bytes.
    const int64_t n = std::clamp<int64_t>(last - address + 1, 0, ChunkSize);
    return b->data.substr(0, static_cast<size_t>(std::min<int64_t>(n, b->data.size())));
}

const FlashBlock* FlashImage::specialBlock() const {
    const FlashBlock* b = blockAt(SpecialStart);
    // A block at 0xE600 that records wrote only below 0xE603 does not count as the special block.
    return b && b->end >= SpecialLast ? b : nullptr;
}

bool FLASH_CheckRange(TDeviceClass deviceClass, const FlashImage& image, int32_t& progressMaximum) {
    const FlashClass& fc = FLASH_Class(deviceClass);
    if (fc.way == FlashClass::NoProgramming) {
        progressMaximum = 0;
        return false;
    }
    // The maximum is set for every class that programs, even when the image then fails the check;
    // e.g. ten class-3 blocks give 80.
    progressMaximum = static_cast<int32_t>(image.blocks().size()) + fc.extraProgress;
    return !image.empty() && image.minimumStart() >= fc.first &&
           (fc.endBelow == 0 || image.maximumEnd() < fc.endBelow) &&
           (!fc.needsSpecialBlock || image.specialBlock() != nullptr);
}
