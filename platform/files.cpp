// Byte and text-line streams and file-system helpers. A stream that failed
// to open is handle 0; every operation on it is a harmless no-op.
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

namespace {

struct Stream {
    FILE* f = nullptr;
    bool writing = false;
    bool error = false;
};

std::vector<std::unique_ptr<Stream>> g_streams(1);  // slot 0 stays empty

Stream* get(int h) {
    if (h <= 0 || h >= (int)g_streams.size()) return nullptr;
    return g_streams[h].get();
}

int add(FILE* f, bool writing) {
    auto s = std::make_unique<Stream>();
    s->f = f;
    s->writing = writing;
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
    FILE* f = std::fopen(path.c_str(), "rb");
    return f ? add(f, false) : 0;
}

int WriteFile(const std::string& path) {
    if (FileType(path) == 2) return 0;
    FILE* f = std::fopen(path.c_str(), "wb");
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
    int c = std::fgetc(s->f);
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
        int c = std::fgetc(s->f);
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
    int c = std::fgetc(s->f);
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
    if (std::fread(b, 1, 4, s->f) != 4) {
        s->error = true;
        return 0;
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
    std::string tmp = path + ".tmp" + std::to_string((long)::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return 0;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fflush(f) != 0) ok = false;
    if (ok && ::fsync(::fileno(f)) != 0) ok = false;
    if (std::fclose(f) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return 1;
    ::unlink(tmp.c_str());
    return 0;
}
