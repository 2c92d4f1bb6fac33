#include "platform/writes.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write past the file-size limit (ulimit -f) would end the process with
// SIGXFSZ in the middle of a save; ignored, the write fails with EFBIG and
// the save is reported as failed like any other.
struct FileSizeSignal {
    FileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
} g_fileSizeSignal;

// The folder of `path`, for syncing its entries.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int OpenFlags(bool fresh) {
    return O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (fresh ? O_EXCL : 0);
}

// Closes `fd` and gives -1 with `err` in errno.
int Refuse(int fd, int err) {
    ::close(fd);
    errno = err;
    return -1;
}

// Opens the fresh temporary `tmp`; one stale temporary (a killed save's
// file, or a link planted at the name) is removed first, without following it.
int OpenTemporary(const std::string& tmp, unsigned mode) {
    int fd = OpenForWriting(tmp, true, mode);
    if (fd < 0 && errno == EEXIST && IsFileOrLink(tmp) && ::unlink(tmp.c_str()) == 0)
        fd = OpenForWriting(tmp, true, mode);
    return fd;
}

}  // namespace

int OpenForWriting(const std::string& path, bool fresh, unsigned mode) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    int fd;
    do fd = ::open(path.c_str(), OpenFlags(fresh), static_cast<mode_t>(mode));
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0) return Refuse(fd, errno);
    if (!S_ISREG(st.st_mode)) return Refuse(fd, EINVAL);
    if (!fresh) {
        // Emptying a file with a second name would change that one too.
        if (st.st_nlink > 1) return Refuse(fd, EMLINK);
        if (st.st_size > 0 && ::ftruncate(fd, 0) != 0) return Refuse(fd, errno);
    }
    // Regular files never block; later writes are plain blocking writes.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenStreamForWriting(const std::string& path) {
    const int fd = OpenForWriting(path, false);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}

std::string TempFileName(const std::string& path) { return path + ".tmp"; }

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int SyncFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok ? 1 : 0;
}

int ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write, bool sync) {
    if (path.empty()) return 0;
    struct stat old;
    const bool replacing = ::lstat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        errno = EINVAL;
        return 0;
    }
    // A save keeps who may read the file: a 0600 file stays 0600.
    const std::string tmp = TempFileName(path);
    const int fd = OpenTemporary(tmp, replacing ? 0600 : 0666);
    if (fd < 0) return 0;
    bool ok = !replacing || ::fchmod(fd, old.st_mode & 0777) == 0;
    ok = ok && write(fd);
    if (ok && sync && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) {
        if (sync) SyncFolderOf(path);
        return 1;
    }
    const int err = errno;
    ::unlink(tmp.c_str());
    errno = err;
    return 0;
}

int IsFileOrLink(const std::string& path) {
    struct stat st;
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return 0;
    return (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ? 1 : 0;
}

int HoldLock(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // A folder the program may not write still takes a lock on a file there.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return 1;  // the descriptor stays open, and the lock held, until the process ends
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? 0 : -1;
}
