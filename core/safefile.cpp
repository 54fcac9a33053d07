#include "safefile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// The kernel's full device: every write to it fails as on a disk without room.
bool isFullDevice(const struct stat& st) {
    return S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 7;
}

// 0 when all of it is written, else the reason.
int writeAll(int fd, const ByteString& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

int TOOL_OpenRegularFile(const ByteString& fileName, int flags, FullDevice full) {
    if (fileName.empty()) {
        errno = ENOENT;
        return -1;
    }
    // Non-blocking, so that opening a pipe or a terminal returns at once instead of waiting
    // for the other side; the kind of file is then read from the open descriptor itself, so
    // nothing can be swapped in between.
    const int fd = ::open(fileName.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat st;
    const bool usable = ::fstat(fd, &st) == 0 &&
                        (S_ISREG(st.st_mode) || (full == FullDevice::Accept && isFullDevice(st)));
    if (!usable) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

namespace {

// The folder a path lies in, for the temporary file and the name limit.
ByteString folderOf(const ByteString& path) {
    const size_t p = path.rfind('/');
    if (p == ByteString::npos) return ".";
    return p == 0 ? ByteString("/") : path.substr(0, p);
}

// The file a chain of symbolic links ends at (which need not exist yet): that file is
// replaced, the links stay. A loop is left to the open that follows, which refuses it.
ByteString followLinks(ByteString path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        ByteString target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) break;
        target.resize(static_cast<size_t>(n));
        path = target[0] == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

// The temporary name beside the target: the target's name with ".tmp~", the name cut short
// where that would pass the folder's limit (never inside a UTF-8 character).
ByteString tempNameFor(const ByteString& target) {
    static const ByteString suffix = ".tmp~";
    const ByteString folder = folderOf(target);
    const size_t slash = target.rfind('/');
    ByteString name = slash == ByteString::npos ? target : target.substr(slash + 1);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= static_cast<long>(suffix.size())) limit = NAME_MAX;
    const size_t room = static_cast<size_t>(limit) - suffix.size();
    if (name.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return (slash == ByteString::npos ? ByteString() : target.substr(0, slash + 1)) + name + suffix;
}

// What stopped a writer that could not tell: the disk is full, the file reached the size the
// process may write, or else an I/O error.
int probeWriteFailure(int fd) {
    struct statvfs vfs;
    if (::fstatvfs(fd, &vfs) == 0 && vfs.f_bavail == 0) return ENOSPC;
    struct stat st;
    struct rlimit lim;
    if (::fstat(fd, &st) == 0 && ::getrlimit(RLIMIT_FSIZE, &lim) == 0 &&
        lim.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(st.st_size) >= lim.rlim_cur)
        return EFBIG;
    return EIO;
}

bool isWriteError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO;
}

}  // namespace

bool TOOL_ReplaceFile(const ByteString& fileName, const FileFiller& fill, int* error) {
    int dummy = 0;
    int& failure = error ? *error : dummy;
    failure = 0;
    if (fileName.empty()) return false;
    const ByteString target = followLinks(fileName);
    // An existing target must be a regular file the user may write: a pipe, a device or a
    // read-only file is never replaced by the rename below.
    struct stat old;
    bool existed = false;
    const int targetFd = TOOL_OpenRegularFile(target, O_WRONLY);
    if (targetFd >= 0) {
        existed = ::fstat(targetFd, &old) == 0;
        ::close(targetFd);
    } else if (errno != ENOENT) {
        return false;
    }
    const ByteString tmp = tempNameFor(target);
    // A temporary name held by something else than a regular file is left alone. Open for
    // reading too, so that a filler can check what it wrote.
    const int fd = TOOL_OpenRegularFile(tmp, O_RDWR | O_CREAT | O_TRUNC);
    if (fd < 0) {
        if (isWriteError(errno)) failure = errno;
        return false;
    }
    // The new file keeps the old one's mode (a private file stays private).
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    int result = fill(fd, tmp);
    if (result < 0) result = probeWriteFailure(fd);
    if (result == 0 && ::fsync(fd) != 0) result = errno;
    if (::close(fd) != 0 && result == 0) result = errno;
    if (result == 0 && std::rename(tmp.c_str(), target.c_str()) != 0) result = errno;
    if (result == 0) return true;
    ::unlink(tmp.c_str());
    failure = result;
    return false;
}

bool TOOL_WriteFileSafely(const ByteString& fileName, const ByteString& content, int* error) {
    return TOOL_ReplaceFile(
        fileName, [&content](int fd, const ByteString&) { return writeAll(fd, content); }, error);
}

bool TOOL_ReadFile(const ByteString& fileName, size_t maxBytes, ByteString& bytes,
                   ReadRefusal* why) {
    ReadRefusal dummy = ReadRefusal::None;
    ReadRefusal& refusal = why ? *why : dummy;
    refusal = ReadRefusal::Unusable;
    const int fd = TOOL_OpenRegularFile(fileName, O_RDONLY);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        ::close(fd);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        refusal = ReadRefusal::TooLarge;
        return false;
    }
    ByteString read(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    bool ok = true;
    while (done < read.size()) {
        const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;  // the file shrank while it was read: what is there
        done += static_cast<size_t>(n);
    }
    // Nothing of what it claims, or content although it claims none (a file of the system,
    // made as it is read): either would show as empty although it is not.
    char probe;
    const bool noContent = read.empty() ? ok && ::read(fd, &probe, 1) > 0 : done == 0;
    ::close(fd);
    if (!ok) return false;
    if (noContent) {
        refusal = ReadRefusal::NoContent;
        return false;
    }
    read.resize(done);
    bytes = std::move(read);
    refusal = ReadRefusal::None;
    return true;
}

ByteString TOOL_FileNameOnly(const ByteString& path) {
    const size_t p = path.find_last_of("/\\");
    return p == ByteString::npos ? path : path.substr(p + 1);
}

ByteString TOOL_DirectoryOf(const ByteString& path) {
    const size_t p = path.find_last_of("/\\");
    return p == ByteString::npos ? ByteString() : path.substr(0, p);
}

bool TOOL_FileExists(const ByteString& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
