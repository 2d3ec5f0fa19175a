#include "kit/resident_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <utility>

namespace kit {

#if defined(__linux__)
namespace {

struct Segment {
    quintptr holding = 0;  // an address inside it
    quintptr begin = 0, end = 0;
};

// Whether the loader wrote into the object's read-only parts (text relocations): those
// pages are then the process's own, and unmapping them would lose what was written.
bool relocatedInPlace(const dl_phdr_info* info)
{
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
             d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

// The loaded segment of the object that holds an address; none when it holds none.
const ElfW(Phdr)* segmentHolding(const dl_phdr_info* info, quintptr address)
{
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        const quintptr begin = info->dlpi_addr + header.p_vaddr;
        if (header.p_type == PT_LOAD && begin <= address && address < begin + header.p_memsz)
            return &header;
    }
    return nullptr;
}

// Whether a loaded segment's pages are still the file's: neither the program nor the
// loader writes into it.
bool stillTheFiles(const dl_phdr_info* info, const ElfW(Phdr)& segment)
{
    return !(segment.p_flags & PF_W) && !relocatedInPlace(info);
}

// The read-only segment holding an address, if its pages are still the file's.
int findReadOnlySegment(dl_phdr_info* info, size_t, void* found)
{
    auto* s = static_cast<Segment*>(found);
    const ElfW(Phdr)* segment = segmentHolding(info, s->holding);
    if (!segment)
        return 0;
    if (stillTheFiles(info, *segment)) {
        s->begin = info->dlpi_addr + segment->p_vaddr;
        s->end = s->begin + segment->p_memsz;
    }
    return 1;
}

// The whole pages between two addresses go; a later read maps them back from the file.
void unmapPages(quintptr low, quintptr high)
{
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (low + page - 1) / page * page, to = high / page * page;
    if (from < to)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// The first byte each object maps.
int addFirstByte(dl_phdr_info* info, size_t, void* list)
{
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD) {
            static_cast<std::vector<const void*>*>(list)->push_back(
                reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
            break;
        }
    return 0;
}

// The read-only segments of the objects holding any of some addresses.
struct Holders {
    std::vector<const void*> addresses;
    std::vector<std::pair<quintptr, quintptr>> segments;  // from, to
};
int addReadOnlySegments(dl_phdr_info* info, size_t, void* found)
{
    auto* h = static_cast<Holders*>(found);
    const bool holds = std::any_of(h->addresses.begin(), h->addresses.end(),
                                   [info](const void* a) { return segmentHolding(info, quintptr(a)); });
    if (!holds)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const quintptr begin = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && stillTheFiles(info, segment))
            h->segments.emplace_back(begin, begin + segment.p_memsz);
    }
    return 0;
}

}  // namespace

// Bytes compiled into the program stay in the program file; reading them maps the file's
// pages into the process, and the kernel maps the whole cached block around what is read
// (1 MiB measured here, at most 2 MiB), mostly other pictures. Once a picture is decoded,
// those pages are unmapped again: only pages of a read-only part of the program, which a
// later read maps back from the file.
void letGoOfReadPages(const uchar* data, qint64 size)
{
    constexpr quintptr kReach = 2 << 20;
    Segment s{quintptr(data)};
    if (!dl_iterate_phdr(findReadOnlySegment, &s) || s.begin == s.end)
        return;
    const quintptr low = s.holding - s.begin > kReach ? s.holding - kReach : s.begin;
    unmapPages(low, std::min(s.holding + quintptr(size) + kReach, s.end));
}

std::vector<const void*> loadedLibraries()
{
    std::vector<const void*> list;
    dl_iterate_phdr(addFirstByte, &list);
    return list;
}

LibraryPages LibraryPages::holding(std::vector<const void*> addresses)
{
    Holders holders{std::move(addresses), {}};
    dl_iterate_phdr(addReadOnlySegments, &holders);
    LibraryPages pages;
    pages.ranges_ = std::move(holders.segments);
    return pages;
}

void LibraryPages::letGo() const
{
    for (const auto& [from, to] : ranges_)
        unmapPages(from, to);
}
#else
void letGoOfReadPages(const uchar*, qint64) {}
LibraryPages LibraryPages::holding(std::vector<const void*>) { return {}; }
void LibraryPages::letGo() const {}
std::vector<const void*> loadedLibraries() { return {}; }
#endif

LibraryPages LibraryPages::of(const void* address) { return holding({address}); }

LibraryPages LibraryPages::loadedSince(const std::vector<const void*>& before)
{
    std::vector<const void*> added = loadedLibraries();
    std::erase_if(added, [&before](const void* library) {
        return std::find(before.begin(), before.end(), library) != before.end();
    });
    return holding(std::move(added));
}

void limitMemoryPools()
{
#if defined(__GLIBC__)
    // glibc gives each new thread a pool of its own, up to eight per core, and a picture made
    // on a worker and let go of on the main thread leaves its pages in the worker's pool. The
    // workers and the sound share one pool instead.
    mallopt(M_ARENA_MAX, 2);
    // A picture's pixels are a block of their own, handed back to the system when the picture
    // goes. Left to itself, glibc raises that threshold to the size of each such block freed,
    // and the next pictures come from the pools, which keep their pages: the question screens
    // held some megabytes of pictures long gone.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace kit
