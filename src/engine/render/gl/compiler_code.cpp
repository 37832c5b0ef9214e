/*
 * Walks the loaded libraries and has the kernel drop the whole pages of the matching ones'
 * executable, unwritable segments, while the mapping itself stays in place.
 */
#include "engine/render/gl/compiler_code.h"

#include <cstdint>
#include <cstring>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr const char* kCompilerLibrary = "libLLVM";

// Only code that is never written: dropping a written page would lose what was written.
int ReleaseCode(dl_phdr_info* library, size_t /*size*/, void* /*data*/) {
    if (library->dlpi_name == nullptr || std::strstr(library->dlpi_name, kCompilerLibrary) == nullptr) return 0;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int index = 0; index < library->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[index];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0 || (segment.p_flags & PF_W) != 0) continue;
        const uintptr_t start = library->dlpi_addr + segment.p_vaddr;
        // The start is rounded up and the end down, so a page shared with a neighbouring segment
        // stays. With pages of 4096 bytes, 0x1100 to 0x3200 releases only 0x2000 to 0x3000.
        const uintptr_t first = (start + page - 1) & ~(page - 1);
        const uintptr_t end = (start + segment.p_memsz) & ~(page - 1);
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
    return 0;
}

}  // namespace

void ReleaseShaderCompilerCode() { dl_iterate_phdr(ReleaseCode, nullptr); }
