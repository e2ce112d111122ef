/*
 * Reads entries from a zip embedded in a larger file, by way of PhysFS. `Open` wraps the file in a
 * `Tail`, which shifts positions by the offset, and mounts it under a name of its own. `Read`
 * finds entries below that name, and the destructor unmounts it, upon which PhysFS destroys the
 * `Tail`.
 */
#include "engine/assets/Archive.h"

#include <physfs.h>

#include <atomic>
#include <fstream>

namespace engine {

namespace {

// 64 MiB. `Read` holds an entry's stated length against this before it allocates memory.
constexpr PHYSFS_sint64 kLargestEntry = 64 << 20;

// Lives as a static in `Archive::Open`, so PhysFS starts once, at the first opening, and stops at
// program exit. If starting fails, `ready` stays false and each opening gives null.
struct Library {
    Library() : ready(PHYSFS_init("/") != 0) {}
    ~Library() { PHYSFS_deinit(); }

    bool ready;
};

/// Shows PhysFS a file without its leading bytes.
struct Tail {
    // Must stay declared before `file`, whose initialiser opens this path.
    std::filesystem::path path;
    PHYSFS_sint64 offset;
    PHYSFS_sint64 length;
    std::ifstream file{path, std::ios::binary};
    PHYSFS_Io io{};

    static Tail& Of(PHYSFS_Io* io) { return *static_cast<Tail*>(io->opaque); }

    /// PhysFS owns the answer, and frees it through its `destroy`.
    static PHYSFS_Io* Open(const std::filesystem::path& path, PHYSFS_sint64 offset, PHYSFS_sint64 length) {
        auto tail = std::make_unique<Tail>(Tail{path, offset, length});
        if (!tail->file.seekg(offset)) return nullptr;
        // Filled in only once the `Tail` has its final place on the heap, because `opaque` points
        // at it. A duplicate opens the file again and so has a read position of its own.
        tail->io = {
            .opaque = tail.get(),
            .read = [](PHYSFS_Io* io, void* buffer, PHYSFS_uint64 count) -> PHYSFS_sint64 {
                std::ifstream& file = Of(io).file;
                // A read that reaches the end sets the stream's fail bit, which would make later
                // seeks and `tellg` fail. Clearing it leaves `gcount` as it was, so a short read
                // still reports its true size.
                file.read(static_cast<char*>(buffer), std::streamsize(count)).clear();
                return file.gcount();
            },
            .seek =
                [](PHYSFS_Io* io, PHYSFS_uint64 to) {
                    // Positions count from the start of the zip: with an offset of 100, position
                    // 20 is byte 120 of the file. The end itself is allowed, anything past it is
                    // refused.
                    return int(to <= PHYSFS_uint64(Of(io).length) &&
                               Of(io).file.seekg(Of(io).offset + PHYSFS_sint64(to)));
                },
            .tell = [](PHYSFS_Io* io) -> PHYSFS_sint64 { return PHYSFS_sint64(Of(io).file.tellg()) - Of(io).offset; },
            .length = [](PHYSFS_Io* io) { return Of(io).length; },
            .duplicate = [](PHYSFS_Io* io) { return Open(Of(io).path, Of(io).offset, Of(io).length); },
            .destroy = [](PHYSFS_Io* io) { delete &Of(io); }};
        return &tail.release()->io;
    }
};

} // namespace

std::shared_ptr<const Archive> Archive::Open(const std::filesystem::path& file, std::size_t offset) {
    static const Library library;
    static std::atomic<int> mounts = 0;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Comparing before subtracting keeps the unsigned difference from wrapping round, and turns
    // away a file with nothing after the offset.
    PHYSFS_Io* io = library.ready && !error && size > offset
                        ? Tail::Open(file, PHYSFS_sint64(offset), PHYSFS_sint64(size - offset))
                        : nullptr;
    if (!io) return nullptr;

    // The counter is atomic, so openings on several threads get different names. PhysFS ignores a
    // second mount of a name already in use, so a shared name would show the wrong zip.
    const std::string mountPoint = std::to_string(mounts++) + ".zip";
    if (PHYSFS_mountIo(io, mountPoint.c_str(), mountPoint.c_str(), 1) == 0) {
        // PhysFS leaves the stream to the caller when mounting fails.
        io->destroy(io);
        return nullptr;
    }
    const auto archive = std::make_shared<Archive>();
    archive->mountPoint_ = mountPoint;
    return archive;
}

Archive::~Archive() {
    if (!mountPoint_.empty()) PHYSFS_unmount(mountPoint_.c_str());
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> entry(
        PHYSFS_openRead((mountPoint_ + '/' + name).c_str()), &PHYSFS_close);
    // A missing entry takes the same way out as an unknown length, -1.
    const PHYSFS_sint64 length = entry ? PHYSFS_fileLength(entry.get()) : -1;
    if (length < 0 || length > kLargestEntry) return std::nullopt;
    std::string bytes(length, '\0');
    if (PHYSFS_readBytes(entry.get(), bytes.data(), length) != length) return std::nullopt;
    return bytes;
}

} // namespace engine
