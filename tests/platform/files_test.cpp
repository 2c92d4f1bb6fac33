// Byte and text-line streams and the file-system helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform/scratch_dir.h"

namespace {

// Tests work inside a scratch folder. put() and get() go through the standard library rather than
// the platform layer, so a fault in one platform call cannot be hidden by its counterpart.
class Files : public ScratchDirTest {
protected:
    Files() : ScratchDirTest("plat_files_") {}
    void put(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
        // statement, so the bytes are written before the platform reads them.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // A missing file also reads as an empty string, so tests use FileType where that difference
    // matters.
    std::string get(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// The end is tested before each read, so an empty file gives no lines and a final line end adds no
// blank one. Eof also reports 1 for a bad handle, so the loop ends there too.
std::vector<std::string> all_lines(int f) {
    std::vector<std::string> v;
    while (!Eof(f)) v.push_back(ReadLine(f));
    return v;
}

TEST_F(Files, TextLineRules) {
    using V = std::vector<std::string>;
    struct Case { std::string bytes; V lines; };
    // The case with a zero byte passes its length, 6, because a plain C string would stop at the
    // zero. In the third case the lone CR does not split "bc"; only LF and zero end a line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},                      // last line without an end
        {"a\r\r\nb\rc\n", {"a", "bc"}},            // every CR dropped
        {std::string("ab\0cd\n", 6), {"ab", "cd"}},  // a zero byte ends a line
        {"\n\n", {"", ""}},
        {"", {}},
        {"\xE9t\xE9\n\xFF", {"\xE9t\xE9", "\xFF"}},  // 8-bit bytes pass unchanged
    };
    for (const auto& c : cases) {
        put("t.txt", c.bytes);
        int f = ReadFile(path("t.txt"));
        ASSERT_NE(f, 0);
        EXPECT_EQ(all_lines(f), c.lines) << c.bytes;
        EXPECT_EQ(ReadLine(f), "");  // past the end: empty, no crash
        CloseFile(f);
    }
}

TEST_F(Files, WriteLineEndsWithCrLfAndReadsBack) {
    int f = WriteFile(path("w.txt"));
    ASSERT_NE(f, 0);
    EXPECT_EQ(WriteLine(f, "one"), 1);
    EXPECT_EQ(WriteLine(f, ""), 1);
    EXPECT_EQ(WriteLine(f, "thr\xE9"), 1);
    EXPECT_EQ(CloseFileChecked(f), 1);
    // CR LF follows each line, the last and the blank one included; bytes above 127 are written as
    // they are.
    EXPECT_EQ(get("w.txt"), "one\r\n\r\nthr\xE9\r\n");
    f = ReadFile(path("w.txt"));
    EXPECT_EQ(all_lines(f), (std::vector<std::string>{"one", "", "thr\xE9"}));
    CloseFile(f);
}

TEST_F(Files, BytesAndInts) {
    int f = WriteFile(path("b.bin"));
    WriteByte(f, 0x1FF);  // low byte only
    WriteInt(f, -2);
    WriteInt(f, 0x12345678);
    WriteString(f, "xy");
    CloseFile(f);
    // Integers take four bytes, lowest first: -2 becomes FE FF FF FF. WriteString adds neither a
    // length nor a line end, so the total is 1 + 4 + 4 + 2 = 11 bytes.
    EXPECT_EQ(get("b.bin"), std::string("\xFF\xFE\xFF\xFF\xFF\x78\x56\x34\x12xy", 11));
    f = ReadFile(path("b.bin"));
    EXPECT_EQ(ReadByte(f), 255);
    EXPECT_EQ(ReadInt(f), -2);
    EXPECT_EQ(ReadInt(f), 0x12345678);
    EXPECT_EQ(StreamError(f), 0);
    // An integer cut short gives 0, the same as a stored 0, so only StreamError tells them apart.
    EXPECT_EQ(ReadInt(f), 0);  // only 2 bytes left
    EXPECT_EQ(StreamError(f), 1);
    EXPECT_EQ(Eof(f), 1);
    CloseFile(f);
}

TEST_F(Files, BadStreamsAreSafeNoOps) {
    int bad = ReadFile(path("missing.txt"));
    EXPECT_EQ(bad, 0);
    // On Linux opening a folder for reading can succeed, so this result needs a check of its own.
    EXPECT_EQ(ReadFile(dir_), 0);   // a folder is no file
    EXPECT_EQ(WriteFile(dir_), 0);
    EXPECT_EQ(WriteFile(path("no/such/dir/x")), 0);
    // 0 is what a failed open returns, so callers may pass it on unchecked: reads give empty
    // values, writes report 0, and Eof gives 1 so that read loops stop.
    for (int h : {0, -1, 12345}) {
        EXPECT_EQ(Eof(h), 1);
        EXPECT_EQ(ReadLine(h), "");
        EXPECT_EQ(ReadByte(h), 0);
        EXPECT_EQ(ReadInt(h), 0);
        EXPECT_EQ(WriteLine(h, "x"), 0);
        EXPECT_EQ(WriteByte(h, 1), 0);
        EXPECT_EQ(WriteInt(h, 1), 0);
        EXPECT_EQ(WriteString(h, "x"), 0);
        EXPECT_EQ(StreamError(h), 1);
        EXPECT_EQ(CloseFileChecked(h), 0);
        CloseFile(h);
    }
    int f = WriteFile(path("c.txt"));
    CloseFile(f);
    // Closing must invalidate the handle itself, not just the underlying file.
    EXPECT_EQ(WriteLine(f, "after close"), 0);  // a closed handle is stale
    int r = ReadFile(path("c.txt"));
    EXPECT_EQ(WriteLine(r, "x"), 0);  // a read stream takes no writes
    CloseFile(r);
}

TEST_F(Files, FileTypeDeleteRenameAndDirs) {
    put("a.txt", "hello");
    // FileType answers 1 for a file, 2 for a folder and 0 for nothing there.
    EXPECT_EQ(FileType(path("a.txt")), 1);
    EXPECT_EQ(FileType(dir_), 2);
    EXPECT_EQ(FileType(path("none")), 0);
    EXPECT_EQ(FileType(""), 0);
    EXPECT_EQ(FileSize(path("a.txt")), 5);
    // -1 keeps a missing file distinct from an empty one, whose size is 0.
    EXPECT_EQ(FileSize(path("none")), -1);

    put("b.txt", "old");
    EXPECT_EQ(RenameFile(path("a.txt"), path("b.txt")), 1);  // replaces b
    EXPECT_EQ(get("b.txt"), "hello");
    EXPECT_EQ(FileType(path("a.txt")), 0);
    // The source went away with the first rename, so there is nothing left to move.
    EXPECT_EQ(RenameFile(path("a.txt"), path("c.txt")), 0);

    EXPECT_EQ(DeleteFile(path("b.txt")), 1);
    EXPECT_EQ(FileType(path("b.txt")), 0);
    EXPECT_EQ(DeleteFile(path("b.txt")), 0);
    EXPECT_EQ(DeleteFile(dir_), 0);  // folders are not deleted

    // The working folder belongs to the whole process, so it is saved here and restored at the end
    // for the tests that follow.
    std::string old = CurrentDir();
    EXPECT_EQ(CreateDir(path("sub")), 1);
    EXPECT_EQ(CreateDir(path("sub")), 1);  // already there
    EXPECT_EQ(ChangeDir(path("sub")), 1);
    EXPECT_EQ(CurrentDir(), path("sub"));
    // A failed change leaves the working folder where it was.
    EXPECT_EQ(ChangeDir(path("nowhere")), 0);
    EXPECT_EQ(CurrentDir(), path("sub"));
    EXPECT_EQ(ChangeDir(old), 1);
}

TEST_F(Files, WriteFileAtomicReplacesOrKeepsTheOld) {
    put("s.ini", "old");
    EXPECT_EQ(WriteFileAtomic(path("s.ini"), "new contents\r\n"), 1);
    EXPECT_EQ(get("s.ini"), "new contents\r\n");
    // Empty contents are a valid write and must replace the old text.
    EXPECT_EQ(WriteFileAtomic(path("s.ini"), ""), 1);
    EXPECT_EQ(get("s.ini"), "");
    // Missing folders are not created on the way.
    EXPECT_EQ(WriteFileAtomic(path("nodir/s.ini"), "x"), 0);
    EXPECT_EQ(WriteFileAtomic(dir_, "x"), 0);  // never over a folder
    // No temporary file is left behind.
    int n = 0;
    for (auto name : {"s.ini"}) n += FileType(path(name)) == 1;
    EXPECT_EQ(n, 1);
    // ls -A counts hidden entries as well, so a leftover under any name in the folder would raise
    // the count above one.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(Files, StaleTemporariesAreRemovedAndNothingElse) {
    put("scores.dat", "kept");
    // Only the exact name plus ".tmp", optionally followed by digits alone, counts as a temporary.
    // Of these six, two match; "tmpfoo" and "tmp12x" fail on their letters, and "other.dat.tmp"
    // belongs to another file.
    for (auto name : {"scores.dat.tmp", "scores.dat.tmp4242", "scores.dat.tmpfoo", "scores.dat.tmp12x",
                      "other.dat.tmp", "scores.dat.damaged"})
        put(name, "x");
    CreateDir(path("scores.dat.tmp7"));  // a folder is nobody's temporary file
    EXPECT_EQ(RemoveStaleTemps(path("scores.dat")), 2);
    for (auto gone : {"scores.dat.tmp", "scores.dat.tmp4242"}) EXPECT_EQ(FileType(path(gone)), 0) << gone;
    for (auto kept : {"scores.dat", "scores.dat.tmpfoo", "scores.dat.tmp12x", "other.dat.tmp", "scores.dat.damaged"})
        EXPECT_EQ(FileType(path(kept)), 1) << kept;
    // The folder's name fits the pattern, so it is its type that spares it.
    EXPECT_EQ(FileType(path("scores.dat.tmp7")), 2);
    // A name without a folder works in the working folder.
    const std::string old = CurrentDir();
    ASSERT_EQ(ChangeDir(dir_), 1);
    put("Setup.ini.tmp", "x");
    EXPECT_EQ(RemoveStaleTemps("Setup.ini"), 1);
    EXPECT_EQ(FileType("Setup.ini.tmp"), 0);
    ChangeDir(old);
    // The one temporary name is the one the atomic write uses.
    EXPECT_EQ(TempFileName(path("scores.dat")), path("scores.dat.tmp"));
}

TEST_F(Files, KeptCopyHoldsTheOldBytesAfterAnAtomicWrite) {
    put("scores.dat", std::string("old\0bytes\r\n", 11));
    // The copy has to come before the write, while the name still leads to the old bytes. They
    // include a zero byte, so the copy may not treat them as text.
    EXPECT_EQ(KeepCopy(path("scores.dat"), path("scores.dat.damaged")), 1);
    EXPECT_EQ(WriteFileAtomic(path("scores.dat"), "new"), 1);
    EXPECT_EQ(get("scores.dat"), "new");
    EXPECT_EQ(get("scores.dat.damaged"), std::string("old\0bytes\r\n", 11));
    // Never over an existing name, never from a missing file.
    EXPECT_EQ(KeepCopy(path("scores.dat"), path("scores.dat.damaged")), 0);
    EXPECT_EQ(get("scores.dat.damaged"), std::string("old\0bytes\r\n", 11));
    EXPECT_EQ(KeepCopy(path("none"), path("none.copy")), 0);
}

TEST_F(Files, MemoryStreamsReadAsFilesDo) {
    // 13 bytes: the lines "a", "b" and "c", the last two split by the zero byte, then the single
    // bytes 7 and 3, then DA 07 00 00, which reads as the integer 2010.
    const std::string bytes("a\r\nb\0c\n\x07\x03\xDA\x07\x00\x00", 13);
    put("f", bytes);
    const int file = ReadFile(path("f"));
    const int mem = ReadBytes(bytes);
    ASSERT_NE(mem, 0);
    // The file stream serves as the yardstick: both streams are read in step and must agree.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ReadLine(mem), ReadLine(file)) << k;
    EXPECT_EQ(ReadByte(mem), ReadByte(file));
    EXPECT_EQ(ReadByte(mem), ReadByte(file));
    EXPECT_EQ(ReadInt(mem), ReadInt(file));
    EXPECT_EQ(Eof(mem), 1);
    // Reading exactly up to the end is no error; only the read beyond it sets one.
    EXPECT_EQ(StreamError(mem), 0);
    ReadByte(mem);  // past the end
    EXPECT_EQ(StreamError(mem), 1);
    CloseFile(mem);
    CloseFile(file);
    const int empty = ReadBytes("");
    // Empty input still gives a real stream that is at its end at once, unlike the 0 of a failed
    // open.
    ASSERT_NE(empty, 0);
    EXPECT_EQ(Eof(empty), 1);
    EXPECT_EQ(ReadLine(empty), "");
    CloseFile(empty);
}

TEST_F(Files, InjectedReadFailures) {
    put("f", "line one\nline two\n");
    headless::FailReads(path("f"));
    EXPECT_EQ(ReadFile(path("f")), 0);  // as a file without read permission
    // With a byte count the open succeeds and reading fails after that many bytes, so the line is
    // cut to "line ". Eof is 1 here as well, so a reader must ask StreamError whether it got the
    // whole file.
    headless::FailReads(path("f"), 5);
    const int f = ReadFile(path("f"));
    ASSERT_NE(f, 0);
    EXPECT_EQ(ReadLine(f), "line ");
    EXPECT_EQ(StreamError(f), 1);  // a read error, not the end of the file
    EXPECT_EQ(Eof(f), 1);
    CloseFile(f);
    headless::ClearReadFailure(path("f"));
    const int g = ReadFile(path("f"));
    EXPECT_EQ(ReadLine(g), "line one");
    CloseFile(g);
    headless::FailReads(path("f"));
    // Reset also clears the injected failure, so it cannot spill into another test.
    headless::Reset();  // no injected failure outlives a reset
    const int h = ReadFile(path("f"));
    EXPECT_NE(h, 0);
    CloseFile(h);
}

}  // namespace
