#include "tresidentpages_p.h"

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct TSpan {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    bool ReadOnlyFromFile = false;
};

// Looks for the loaded segment that holds the whole span; only the part of
// a segment that comes from the file counts.
int FindSegment(dl_phdr_info *object, size_t, void *context)
{
    auto *span = static_cast<TSpan *>(context);
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        const std::uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
        if (span->Begin >= begin && span->End <= begin + segment.p_filesz) {
            span->ReadOnlyFromFile = (segment.p_flags & PF_W) == 0;
            return 1;
        }
    }
    return 0;
}

} // namespace
#endif

void TResidentPages::GiveBack(const char *data, qsizetype size)
{
#if defined(Q_OS_LINUX)
    if (size <= 0)
        return;
    TSpan span;
    span.Begin = std::uintptr_t(data);
    span.End = span.Begin + std::uintptr_t(size);
    if (dl_iterate_phdr(FindSegment, &span) == 0 || !span.ReadOnlyFromFile)
        return;
    // Only pages wholly inside the data: its neighbours may be in use.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (span.Begin + page - 1) & ~(page - 1);
    const std::uintptr_t end = span.End & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
#else
    Q_UNUSED(data)
    Q_UNUSED(size)
#endif
}
