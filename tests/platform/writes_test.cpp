// The files the program writes, on the real file system, against what a
// hostile folder holds at their names: symbolic links, FIFOs, devices,
// second names, folders, a file-size limit, modes to keep and a lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/writes.h"
#include "scratch_dir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

mode_t ModeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Runs `body` in a child process and gives its exit status (-signal when a
// signal ended it), so that limits and locks stay out of the test process.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class Writes : public ScratchDirTest {
protected:
    Writes() : ScratchDirTest("platform_writes_") {}
    void SetUp() override {
        ScratchDirTest::SetUp();
        outside_ = path("outside.txt");
        Put(outside_, "not the game's");
    }
    std::string outside_;
};

// What stands at the name of a file the game empties and writes (the debug
// log, the display change marker): the stream opens only over a regular
// file of its own, without waiting, and nothing it points to is changed.
TEST_F(Writes, StreamsOpenOnlyOverARegularFileOfTheirOwn) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        bool opens;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"an old log", [](const std::string& p) { Put(p, "old lines"); }, true},
        {"a link to another file", [&](const std::string& p) { ASSERT_EQ(::symlink(outside_.c_str(), p.c_str()), 0); },
         false},
        {"a dangling link", [&](const std::string& p) { ASSERT_EQ(::symlink(path("made.txt").c_str(), p.c_str()), 0); },
         false},
        {"a second name of another file", [&](const std::string& p) { ASSERT_EQ(::link(outside_.c_str(), p.c_str()), 0); },
         false},
        {"a FIFO nobody reads", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
        {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string log = path("Debug" + std::to_string(++n) + ".txt");
        c.plant(log);
        const int stream = WriteFile(log);  // a FIFO would block here without O_NONBLOCK
        EXPECT_EQ(stream != 0, c.opens) << c.what;
        if (stream) {
            WriteLine(stream, "fresh");
            EXPECT_EQ(CloseFileChecked(stream), 1) << c.what;
            EXPECT_EQ(ReadAll(log), "fresh\r\n") << c.what;
        }
        EXPECT_EQ(ReadAll(outside_), "not the game's") << c.what;
        EXPECT_FALSE(Exists(path("made.txt"))) << c.what;
    }
}

// A FIFO with a reader opens at once too, and is refused as no file.
TEST_F(Writes, AFifoWithAReaderIsRefusedWithoutBlocking) {
    const std::string fifo = path("Debug.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(OpenForWriting(fifo, false), -1);
    EXPECT_EQ(WriteFile(fifo), 0);
    ::close(reader);
}

// A link planted at a save's temporary name is removed, never followed:
// nothing is made or changed where it points, and the save goes through.
TEST_F(Writes, ALinkAtTheTemporaryCreatesNothingOutside) {
    const std::string scores = path("scores.dat");
    for (const std::string& target : {path("elsewhere.dat"), outside_}) {
        ::unlink(TempFileName(scores).c_str());
        ASSERT_EQ(::symlink(target.c_str(), TempFileName(scores).c_str()), 0);
        EXPECT_EQ(WriteFileAtomic(scores, "table"), 1) << target;
        EXPECT_EQ(ReadAll(scores), "table");
        EXPECT_FALSE(Exists(TempFileName(scores)));
        EXPECT_FALSE(Exists(path("elsewhere.dat")));
        EXPECT_EQ(ReadAll(outside_), "not the game's");
    }
}

// Stale temporaries are found with lstat: a dangling link is removed too,
// and a link to a file removes only the link.
TEST_F(Writes, StaleTemporariesThatAreLinksAreRemovedWithoutFollowing) {
    const std::string scores = path("scores.dat");
    ASSERT_EQ(::symlink(path("gone.dat").c_str(), TempFileName(scores).c_str()), 0);
    ASSERT_EQ(::symlink(outside_.c_str(), (TempFileName(scores) + "4242").c_str()), 0);
    EXPECT_EQ(RemoveStaleTemps(scores), 2);
    EXPECT_FALSE(Exists(TempFileName(scores)));
    EXPECT_FALSE(Exists(TempFileName(scores) + "4242"));
    EXPECT_EQ(ReadAll(outside_), "not the game's");
}

// The target of an atomic save or a picture is replaced only when it is a
// regular file: a link, a folder, a FIFO or a device at its name stays as it
// is, and no temporary is left beside it.
TEST_F(Writes, ReplacedOnlyOverARegularFile) {
    const int pm = CreatePixmap(4, 3);
    ASSERT_NE(pm, 0);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        mode_t type;
    };
    const Case cases[] = {
        {"a link", [&](const std::string& p) { ASSERT_EQ(::symlink(outside_.c_str(), p.c_str()), 0); }, S_IFLNK},
        {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }, S_IFDIR},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
        {"a device like /dev/null",
         [](const std::string& p) {
             // Only root makes device nodes; others get a FIFO in its place.
             if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
             }
         },
         0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string png = path("shot" + std::to_string(++n) + ".png");
        const std::string dat = path("file" + std::to_string(n) + ".dat");
        c.plant(png);
        c.plant(dat);
        const mode_t type = ModeOf(png) & S_IFMT;
        if (c.type) {
            EXPECT_EQ(type, c.type) << c.what;
        }
        EXPECT_EQ(SavePixmapPNG(pm, png), 0) << c.what;
        EXPECT_EQ(WriteFileAtomic(dat, "bytes"), 0) << c.what;
        EXPECT_EQ(ModeOf(png) & S_IFMT, type) << c.what << ": the picture's target was removed or replaced";
        EXPECT_EQ(ModeOf(dat) & S_IFMT, type) << c.what << ": the file's target was removed or replaced";
        EXPECT_FALSE(Exists(TempFileName(png))) << c.what;
        EXPECT_FALSE(Exists(TempFileName(dat))) << c.what;
        EXPECT_EQ(ReadAll(outside_), "not the game's") << c.what;
    }
    FreePixmap(pm);
}

// A picture whose write fails (the file-size limit here) leaves the file
// that was there as it was: only its own temporary is removed.
TEST_F(Writes, AFailedPictureKeepsTheOldFile) {
    const std::string png = path("cave.png");
    Put(png, "the old picture");
    const int status = InChild([&] {
        const int pm = CreatePixmap(256, 256);
        uint8_t* px = PixmapPixels(pm);
        for (int i = 0; i < 256 * 256 * 4; ++i) px[i] = static_cast<uint8_t>(i * 7919 % 251);
        const rlimit small{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return SavePixmapPNG(pm, png, 0) == 0 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadAll(png), "the old picture");
    EXPECT_FALSE(Exists(TempFileName(png)));
}

// Over `ulimit -f` a save fails (the signal is ignored, the process lives),
// the old file stays and the temporary is removed.
TEST_F(Writes, ASaveOverTheFileSizeLimitFailsAndIsReported) {
    const std::string scores = path("scores.dat");
    Put(scores, "the old table");
    const int status = InChild([&] {
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return WriteFileAtomic(scores, std::string(1 << 20, 'x')) == 0 ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "the save did not fail, or the process was killed";
    EXPECT_EQ(ReadAll(scores), "the old table");
    EXPECT_FALSE(Exists(TempFileName(scores)));
}

// A save keeps the permissions of the file it replaces; a new file gets
// the usual ones.
TEST_F(Writes, ASaveKeepsTheModeOfTheFileItReplaces) {
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0644)}) {
        const std::string file = path("Setup.ini");
        Put(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_EQ(WriteFileAtomic(file, "new"), 1);
        EXPECT_EQ(ModeOf(file) & 07777, mode);
        EXPECT_EQ(ReadAll(file), "new");
    }
    const mode_t mask = ::umask(022);
    const std::string fresh = path("fresh.dat");
    ASSERT_EQ(WriteFileAtomic(fresh, "x"), 1);
    EXPECT_EQ(ModeOf(fresh) & 07777, mode_t(0644));
    ::umask(mask);
}

// One holder at a time, across processes; the system drops the lock of a
// process that ends, however it ends.
TEST_F(Writes, TheLockHasOneHolderAndDiesWithIt) {
    const std::string lock = path(".lock");
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int got = HoldLock(lock);
        char c = got == 1 ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(2);
        if (::read(done[0], &c, 1) < 0) ::_exit(2);
        ::kill(::getpid(), SIGKILL);  // dies without letting go
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(InChild([&] { return HoldLock(lock); }), 0);
    if (::write(done[1], "x", 1) != 1) ADD_FAILURE();
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(InChild([&] { return HoldLock(lock); }), 1);
    // A link at the lock's name is not followed.
    const std::string linked = path("linked.lock");
    ASSERT_EQ(::symlink(outside_.c_str(), linked.c_str()), 0);
    EXPECT_EQ(InChild([&] { return HoldLock(linked); }), 255);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

}  // namespace
