// Byte and text-line streams and file-system helpers. A stream that failed
// to open is handle 0; every operation on it is a harmless no-op.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/writes.h"
#ifdef PLATFORM_HEADLESS
#include "platform/headless.h"
#endif

namespace {

struct Stream {
    FILE* f = nullptr;
    bool writing = false;
    bool error = false;
    std::string bytes;   // the buffer of a stream over memory
    long failAt = -1;    // test hook: the read fails from this byte on
};

#ifdef PLATFORM_HEADLESS
// Injected read failures (tests run as root, where permissions do not stop
// a read): a path that cannot be opened, or whose reads fail after a count
// of bytes.
struct ReadFault {
    std::string path;
    long bytes;
};
std::vector<ReadFault> g_faults;

const ReadFault* FaultOf(const std::string& path) {
    for (const ReadFault& f : g_faults)
        if (f.path == path) return &f;
    return nullptr;
}
#endif

std::vector<std::unique_ptr<Stream>> g_streams(1);  // slot 0 stays empty

Stream* get(int h) {
    if (h <= 0 || h >= (int)g_streams.size()) return nullptr;
    return g_streams[h].get();
}

int add(std::unique_ptr<Stream> s) {
    // Reuse a closed slot so long runs do not grow the table.
    for (size_t i = 1; i < g_streams.size(); ++i) {
        if (!g_streams[i]) {
            g_streams[i] = std::move(s);
            return (int)i;
        }
    }
    g_streams.push_back(std::move(s));
    return (int)g_streams.size() - 1;
}

int add(FILE* f, bool writing) {
    auto s = std::make_unique<Stream>();
    s->f = f;
    s->writing = writing;
    return add(std::move(s));
}

// One byte of a read stream, EOF at its end or on a read error (which marks
// the stream).
int Getc(Stream* s) {
    if (s->failAt >= 0 && std::ftell(s->f) >= s->failAt) {
        s->error = true;
        return EOF;
    }
    int c = std::fgetc(s->f);
    if (c == EOF && std::ferror(s->f)) s->error = true;
    return c;
}

bool put(Stream* s, const void* data, size_t n) {
    if (!s || !s->writing) return false;
    if (n && std::fwrite(data, 1, n, s->f) != n) {
        s->error = true;
        return false;
    }
    return true;
}

}  // namespace

int ReadFile(const std::string& path) {
    if (FileType(path) != 1) return 0;
    long failAt = -1;
#ifdef PLATFORM_HEADLESS
    if (const ReadFault* fault = FaultOf(path)) {
        if (fault->bytes < 0) {
            errno = EACCES;
            return 0;
        }
        failAt = fault->bytes;
    }
#endif
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    const int h = add(f, false);
    g_streams[h]->failAt = failAt;
    return h;
}

int ReadBytes(const std::string& bytes) {
    auto s = std::make_unique<Stream>();
    // fmemopen refuses an empty buffer: an empty stream reads one byte
    // that is never reached.
    s->bytes = bytes.empty() ? std::string(1, '\0') : bytes;
    // The stream reads the buffer in place: it stays with the stream.
    s->f = fmemopen(s->bytes.data(), s->bytes.size(), "rb");
    if (!s->f) return 0;
    if (bytes.empty()) std::fgetc(s->f);
    return add(std::move(s));
}

int WriteFile(const std::string& path) {
    FILE* f = OpenStreamForWriting(path);
    return f ? add(f, true) : 0;
}

int CloseFileChecked(int stream) {
    Stream* s = get(stream);
    if (!s) return 0;
    bool ok = !s->error;
    if (s->writing && std::fflush(s->f) != 0) ok = false;
    if (std::fclose(s->f) != 0) ok = false;
    g_streams[stream].reset();
    return ok ? 1 : 0;
}

void CloseFile(int stream) { CloseFileChecked(stream); }

int FlushFile(int stream) {
    Stream* s = get(stream);
    if (!s || !s->writing) return 0;
    if (std::fflush(s->f) != 0) {
        s->error = true;
        return 0;
    }
    return 1;
}

int Eof(int stream) {
    Stream* s = get(stream);
    if (!s) return 1;
    if (s->writing) return 0;
    int c = Getc(s);
    if (c == EOF) return 1;
    std::ungetc(c, s->f);
    return 0;
}

int StreamError(int stream) {
    Stream* s = get(stream);
    return (!s || s->error) ? 1 : 0;
}

std::string ReadLine(int stream) {
    std::string line;
    Stream* s = get(stream);
    if (!s || s->writing) return line;
    for (;;) {
        int c = Getc(s);
        if (c == EOF || c == '\n' || c == 0) break;
        if (c == '\r') continue;
        line.push_back((char)c);
    }
    return line;
}

int WriteLine(int stream, const std::string& line) {
    Stream* s = get(stream);
    if (!put(s, line.data(), line.size())) return 0;
    return put(s, "\r\n", 2) ? 1 : 0;
}

int ReadByte(int stream) {
    Stream* s = get(stream);
    if (!s || s->writing) return 0;
    int c = Getc(s);
    if (c == EOF) {
        s->error = true;
        return 0;
    }
    return c;
}

int WriteByte(int stream, int value) {
    unsigned char b = (unsigned char)value;
    return put(get(stream), &b, 1) ? 1 : 0;
}

int ReadInt(int stream) {
    Stream* s = get(stream);
    if (!s || s->writing) return 0;
    unsigned char b[4];
    for (unsigned char& byte : b) {
        const int c = Getc(s);
        if (c == EOF) {
            s->error = true;
            return 0;
        }
        byte = (unsigned char)c;
    }
    uint32_t v = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    return (int)v;
}

int WriteInt(int stream, int value) {
    uint32_t v = (uint32_t)value;
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                          (unsigned char)(v >> 24)};
    return put(get(stream), b, 4) ? 1 : 0;
}

std::string ReadString(int stream, int count) {
    std::string bytes;
    Stream* s = get(stream);
    if (!s || s->writing || count <= 0) return bytes;
    size_t want = static_cast<size_t>(count);
    if (s->failAt >= 0) {
        const long at = std::ftell(s->f);
        if (at >= s->failAt) {
            s->error = true;
            return bytes;
        }
        want = std::min(want, static_cast<size_t>(s->failAt - at));
    }
    bytes.resize(want);
    bytes.resize(std::fread(bytes.data(), 1, want, s->f));
    if (std::ferror(s->f) || (s->failAt >= 0 && bytes.size() < static_cast<size_t>(count))) s->error = true;
    return bytes;
}

int WriteString(int stream, const std::string& bytes) {
    return put(get(stream), bytes.data(), bytes.size()) ? 1 : 0;
}

int FileType(const std::string& path) {
    if (path.empty()) return 0;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return 2;
    if (S_ISREG(st.st_mode)) return 1;
    return 0;
}

int FileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size > 0x7FFFFFFF ? 0x7FFFFFFF : (int)st.st_size;
}

int DeleteFile(const std::string& path) {
    if (FileType(path) != 1) return 0;
    return ::unlink(path.c_str()) == 0 ? 1 : 0;
}

int RenameFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int CreateDir(const std::string& path) {
    if (path.empty()) return 0;
    if (::mkdir(path.c_str(), 0777) == 0) return 1;
    return (errno == EEXIST && FileType(path) == 2) ? 1 : 0;
}

int ChangeDir(const std::string& path) {
    if (path.empty()) return 0;
    return ::chdir(path.c_str()) == 0 ? 1 : 0;
}

std::string CurrentDir() {
    std::vector<char> buf(4096);
    for (;;) {
        if (::getcwd(buf.data(), buf.size())) return std::string(buf.data());
        if (errno != ERANGE || buf.size() > (1u << 20)) return std::string();
        buf.resize(buf.size() * 2);
    }
}

int WriteFileAtomic(const std::string& path, const std::string& bytes) {
    if (path.empty() || FileType(path) == 2) return 0;
    return ReplaceFile(path, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

int RemoveStaleTemps(const std::string& path) {
    if (path.empty()) return 0;
    int removed = 0;
    // A link at a temporary's name is removed too, never followed.
    const std::string tmp = TempFileName(path);
    if (IsFileOrLink(tmp) && ::unlink(tmp.c_str()) == 0) ++removed;
    // Earlier versions named the temporary by the process number.
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return removed;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        const std::string full = slash == std::string::npos ? name : folder + "/" + name;
        if (IsFileOrLink(full) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

int KeepCopy(const std::string& path, const std::string& copy) {
    if (FileType(path) != 1 || FileType(copy) != 0) return 0;
    // A second name for the same bytes costs nothing; a later atomic write
    // replaces only the first name.
    if (::link(path.c_str(), copy.c_str()) == 0) {
        SyncFolderOf(copy);
        return 1;
    }
    // Where links are not possible the bytes are copied, through a
    // temporary file as every write.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::string bytes;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) bytes.append(buf, static_cast<size_t>(n));
    ::close(fd);
    if (n < 0) return 0;
    return WriteFileAtomic(copy, bytes);
}

#ifdef PLATFORM_HEADLESS
namespace headless {

void FailReads(const std::string& path, long afterBytes) {
    ClearReadFailure(path);
    g_faults.push_back({path, afterBytes});
}

void ClearReadFailure(const std::string& path) {
    std::erase_if(g_faults, [&](const ReadFault& f) { return f.path == path; });
}

void ClearReadFailures() { g_faults.clear(); }

}  // namespace headless
#endif
