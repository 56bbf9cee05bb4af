// Pages handed back to the kernel must come back unchanged, and only pages
// that can come back from a file may be handed back at all.
#include "tresidentpages_p.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t DataSize = 64 * 1024;

constexpr std::array<unsigned char, DataSize> Pattern()
{
    std::array<unsigned char, DataSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    return bytes;
}

// Compiled in, read-only: where a program's resources lie.
constexpr std::array<unsigned char, DataSize> CompiledIn = Pattern();

std::uintptr_t PageSize()
{
    return std::uintptr_t(sysconf(_SC_PAGESIZE));
}

// How many of the pages wholly inside [data, data + size) the process has
// mapped in now, from the "present" bit of its page map.
int PresentPages(const void *data, std::size_t size)
{
    const std::uintptr_t page = PageSize();
    const std::uintptr_t first = (std::uintptr_t(data) + page - 1) / page;
    const std::uintptr_t end = (std::uintptr_t(data) + size) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(qint64(first * sizeof(std::uint64_t))))
        return -1;
    int present = 0;
    for (std::uintptr_t i = first; i < end; ++i) {
        std::uint64_t entry = 0;
        if (map.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return -1;
        present += (entry >> 63) & 1;
    }
    return present;
}

unsigned Sum(const unsigned char *data, std::size_t size)
{
    return std::accumulate(data, data + size, 0u);
}

TEST(ResidentPages, CompiledInDataLeavesTheProcessAndReadsTheSameAfter)
{
    const auto *data = CompiledIn.data();
    const unsigned before = Sum(data, DataSize);
    const int wholePages = int(DataSize / PageSize()) - 1;
    ASSERT_GE(PresentPages(data, DataSize), wholePages);

    TResidentPages::GiveBack(reinterpret_cast<const char *>(data), qsizetype(DataSize));

    EXPECT_EQ(PresentPages(data, DataSize), 0);
    EXPECT_EQ(Sum(data, DataSize), before);
}

// Handed back, memory of the process's own would read as zeros.
TEST(ResidentPages, MemoryNotBackedByAFileIsKept)
{
    std::vector<unsigned char> heap(CompiledIn.begin(), CompiledIn.end());
    std::array<unsigned char, 3 * 4096> stack{};
    std::copy_n(CompiledIn.begin(), stack.size(), stack.begin());

    TResidentPages::GiveBack(reinterpret_cast<const char *>(heap.data()), qsizetype(heap.size()));
    TResidentPages::GiveBack(reinterpret_cast<const char *>(stack.data()), qsizetype(stack.size()));

    EXPECT_TRUE(std::equal(heap.begin(), heap.end(), CompiledIn.begin()));
    EXPECT_TRUE(std::equal(stack.begin(), stack.end(), CompiledIn.begin()));
}

} // namespace
