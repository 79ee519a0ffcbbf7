/*
 * Builds small archives with writeZip, unpacks them with ZipExtractor and compares the destination
 * folder with what it held before. The rule under test is all or nothing: an archive either
 * unpacks completely, merging into the folder, or fails with a reason and leaves the folder as it
 * was. Names, clashes between entries, declared sizes and free space can refuse an archive early,
 * while damaged data or a file that cannot be placed fails later and has to be undone. Limits come
 * from ZipLimits, whose defaults apply when none are passed. Most checks look for a fragment of
 * the error text, so rewording a message in the extractor breaks them.
 */
#include "platform/fs/ZipExtractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"
#include "support/ZipWriter.h"

using namespace platform;
using platform::test::TempDir;
namespace fs = std::filesystem;

namespace {

using Entries = platform::test::ZipEntries;
using platform::test::writeZip;

// Every path below `folder`, relative and sorted.
std::vector<std::string> listing(const std::string& folder) {
    // With the error code passed in, a folder that does not exist gives an empty list instead of
    // an exception. Linked folders are listed but not entered.
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
        out.push_back(fs::relative(it->path(), folder).string());
    // Directory iteration has no fixed order, so the list is sorted to be comparable with ==.
    std::sort(out.begin(), out.end());
    return out;
}

// Rewrites the inflated size the only entry of `path` declares, in its local header and
// in the central directory alike, so the archive stays consistent but lies.
bool declareSize(const std::string& path, uint32_t size) {
    std::string bytes = TempDir::read(path);
    // Overwrites the four bytes at the given distance from the first match of the signature. The
    // length 4 passed to find limits the search to the signature itself. It fails if the signature
    // is absent or the field would run past the end of the file.
    auto patch = [&](const char* signature, size_t offset) {
        size_t at = bytes.find(signature, 0, 4);
        if (at == std::string::npos || at + offset + 4 > bytes.size()) return false;
        // Zip numbers are little-endian: for size 1000 (0x3E8) the bytes written are E8 03 00 00.
        for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
        return true;
    };
    // The inflated size lies 22 bytes into the local header but 24 bytes into the central
    // directory record. Only the first match of each is patched, hence the single-entry archive.
    if (!patch("PK\x03\x04", 22) || !patch("PK\x01\x02", 24)) return false;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

// Bytes free at `folder` as the file system reports them now.
uint64_t freeBytes(const std::string& folder) { return fs::space(folder).available; }

}  // namespace

TEST(ZipExtractor, UnpacksFilesAndFoldersReplacingWhatWasThere) {
    TempDir tmp;
    std::string archive = tmp / "pkg.zip";
    // Folder entries end in a slash. The name "./ui/./a//b.png" must come out as ui/a/b.png, and
    // config/tables has no entry of its own, so it has to be made for the file inside it.
    ASSERT_TRUE(writeZip(archive, {{"version.json", "{\"version\":10200005}"},
                                   {"config/", ""},
                                   {"config/tables/item.json", "[1,2]"},
                                   {"./ui/./a//b.png", "png"},
                                   {"empty/", ""},
                                   {"nothing.txt", ""}}));
    std::string dest = tmp / "upd";
    tmp.write("upd/version.json", "{\"version\":10200003}");
    tmp.write("upd/keep.txt", "untouched");

    auto result = ZipExtractor::extract(archive, dest);
    ASSERT_TRUE(result) << result.error;
    // Counts files only: version.json, item.json, b.png and nothing.txt. The two folder entries
    // are left out, and so is keep.txt, which was there before.
    EXPECT_EQ(result.filesWritten, 4);
    EXPECT_EQ(TempDir::read(dest + "/version.json"), "{\"version\":10200005}");
    EXPECT_EQ(TempDir::read(dest + "/config/tables/item.json"), "[1,2]");
    EXPECT_EQ(TempDir::read(dest + "/ui/a/b.png"), "png");
    EXPECT_EQ(TempDir::read(dest + "/keep.txt"), "untouched");
    std::vector<std::string> expected = {"config",   "config/tables", "config/tables/item.json", "empty",
                                         "keep.txt", "nothing.txt",   "ui",
                                         "ui/a",     "ui/a/b.png",    "version.json"};
    EXPECT_EQ(listing(dest), expected);  // no staging folder left behind
}

// Found by fuzzing: an entry may be named like the staging folder; it is an ordinary file
// inside the destination and no staging folder stays beside it.
TEST(ZipExtractor, AnEntryNamedLikeTheStagingFolderIsAnOrdinaryFile) {
    TempDir tmp;
    std::string archive = tmp / "pkg.zip";
    ASSERT_TRUE(writeZip(archive, {{".unzip-cywWS4dia.telr/b.tl", "x"}, {"dir/b.txt", "hello"}}));
    auto result = ZipExtractor::extract(archive, tmp / "upd");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(TempDir::read(tmp / "upd/.unzip-cywWS4dia.telr/b.tl"), "x");
    // The listing starts at the parent folder, so a staging folder left beside upd would show up
    // as well as one inside it.
    EXPECT_EQ(listing(tmp.path()), (std::vector<std::string>{"pkg.zip", "upd", "upd/.unzip-cywWS4dia.telr",
                                                              "upd/.unzip-cywWS4dia.telr/b.tl", "upd/dir",
                                                              "upd/dir/b.txt"}));
}

TEST(ZipExtractor, ANameThatLeavesTheFolderRefusesTheWholeArchive) {
    TempDir tmp;
    // An absolute name that points inside the temporary folder, so a write that went there could
    // be seen and would be removed with the folder.
    const std::string absTarget = tmp / "abs-target";
    // Covers climbing above the destination at once or after going down, absolute names, drive
    // letters with and without a slash, and backslashes as separators.
    const std::vector<std::string> badNames = {
        "../escape", "/abs", "/abs/escape", absTarget, "a/../../escape", "ok/../../escape", "..", "C:/escape", "c:escape", "a\\..\\..\\escape",
    };
    for (const auto& bad : badNames) {
        SCOPED_TRACE(bad);
        std::string archive = tmp / "bad.zip";
        // The bad entry stands between two good ones, so an extractor that wrote entries as it met
        // them would leave first.txt behind.
        ASSERT_TRUE(writeZip(archive, {{"first.txt", "good"}, {bad, "evil"}, {"last.txt", "good"}}));
        // Two levels below the temporary folder, neither of which exists yet. A name such as
        // "../escape" would land in out/escape, still inside the area the test can inspect.
        std::string dest = tmp / "out/upd";
        auto result = ZipExtractor::extract(archive, dest);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("refused entry"), std::string::npos) << result.error;
        EXPECT_FALSE(fs::exists(dest));  // nothing written, not even the folder
        EXPECT_FALSE(fs::exists(tmp / "out/escape"));
        EXPECT_FALSE(fs::exists(tmp / "escape"));
        EXPECT_FALSE(fs::exists(absTarget));
    }
    // Not even the parent folder "out" may have been created.
    std::vector<std::string> expected = {"bad.zip"};
    EXPECT_EQ(listing(tmp.path()), expected);
}

// The process's peak resident size since the last reset, in bytes; the reset lets a test
// measure its own peak in a process that ran other tests before.
std::optional<long long> peakResidentBytes() {
    // The kernel reports the peak on the VmHWM line in kilobytes, hence the factor 1024. Where the
    // file or the line is missing the result is nullopt, and the caller's ASSERT stops the test.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return std::nullopt;
}

bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Flushed by hand so that a refused write shows in the stream state before it is returned.
    clear.flush();
    return static_cast<bool>(clear);
}

TEST(ZipExtractor, NamesLongerThanAFileSystemTakesRefuseTheArchiveBeforeAnyFolderIsListed) {
    TempDir tmp;
    // "d/d/d/.../f": thousands of folders in one name, each once a string of its own.
    const ZipLimits limits;
    auto deepName = [](size_t bytes, char tag) {
        // Fills with "d/", then cuts off two bytes to make room for the tag and the "f". For 1024
        // bytes that is 511 folders (1022 bytes) plus "zf". For an odd length such as 1025 the cut
        // falls after a "d", so the last part becomes "daf". The tag keeps names of equal length
        // distinct.
        std::string name;
        while (name.size() < bytes) name += "d/";
        name.resize(bytes - 2);
        return name + tag + "f";  // exactly `bytes` long
    };
    const std::string longPart(limits.maxComponentBytes + 1, 'p');
    struct Case {
        const char* what;
        Entries entries;
        const char* reason;
    };
    // The first two rows are about memory, the others sit one byte above a limit. The part limit
    // is tried in the middle of a name, as the file name and as a folder entry, since these may
    // take different paths through the check.
    const Case cases[] = {
        {"one name of 65,000 bytes", {{"ok.txt", "x"}, {deepName(65'000, 'a'), "evil"}}, "longer than 1024 bytes"},
        {"four such names",
         {{deepName(65'000, 'a'), "1"}, {deepName(65'000, 'b'), "2"}, {deepName(65'000, 'c'), "3"},
          {deepName(65'000, 'd'), "4"}},
         "longer than 1024 bytes"},
        {"one byte over the name limit", {{deepName(limits.maxNameBytes + 1, 'a'), "x"}}, "longer than 1024"},
        {"a part of 256 bytes", {{"a/" + longPart + "/b.txt", "x"}}, "part of its name is longer than 255"},
        {"a file name of 256 bytes", {{longPart, "x"}}, "part of its name is longer than 255"},
        {"a folder entry of 256 bytes", {{longPart + "/", ""}}, "part of its name is longer than 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string archive = tmp / "long.zip";
        ASSERT_TRUE(writeZip(archive, c.entries));
        const std::string dest = tmp / "out";
        // The peak only ever rises, so without a reset before each row an earlier, larger peak
        // would hide the growth of this one.
        ASSERT_TRUE(resetPeakResident());
        auto start = peakResidentBytes();
        ASSERT_TRUE(start);
        auto result = ZipExtractor::extract(archive, dest);
        auto peak = peakResidentBytes();
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_LT(result.error.size(), 400u) << "the log line shows only the start of the name";
        EXPECT_FALSE(fs::exists(dest));
        // The bound is 64 MiB. Keeping every parent folder of one 65,000-byte name as its own
        // string would take about 32,500 strings of 32,500 bytes on average, roughly 1 GB, so such
        // an approach cannot pass unnoticed.
        EXPECT_LT(*peak - *start, 64ll << 20) << "peak grew by " << (*peak - *start) << " bytes";
        std::cout << c.what << ": the peak resident size grew by " << (*peak - *start) / 1024 << " KB\n";
    }

    // At the limits, and with many folders in one name, an archive still unpacks.
    const std::string atLimit = deepName(limits.maxNameBytes, 'z');
    const std::string widePart(limits.maxComponentBytes, 'w');
    const std::string archive = tmp / "limit.zip";
    // d/d/side.txt shares its first two folders with the deep name, so folders already made for
    // one entry must be accepted for another.
    ASSERT_TRUE(writeZip(archive, {{atLimit, "deep"}, {"d/d/side.txt", "side"}, {widePart, "wide"}}));
    const std::string dest = tmp / "ok";
    auto result = ZipExtractor::extract(archive, dest);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.filesWritten, 3);
    EXPECT_EQ(TempDir::read(dest + "/" + atLimit), "deep");
    EXPECT_EQ(TempDir::read(dest + "/d/d/side.txt"), "side");
    EXPECT_EQ(TempDir::read(dest + "/" + widePart), "wide");
}

TEST(ZipExtractor, AFileWhereAnotherEntryNeedsAFolderRefusesTheArchive) {
    TempDir tmp;
    // The clash is tried directly below the file, several levels down, with the folder implied
    // before the file appears, and with explicit folder entries. Neither the order of the entries
    // nor the depth may matter.
    const std::vector<Entries> clashes = {
        {{"a", "file"}, {"a/b.txt", "x"}},
        {{"a", "file"}, {"a/b/c/d.txt", "x"}},
        {{"a/b/c/d.txt", "x"}, {"a/b", "file"}},
        {{"a", "file"}, {"a/b/", ""}},
        {{"a", "file"}, {"a/", ""}},
    };
    for (const auto& entries : clashes) {
        const std::string archive = tmp / "clash.zip";
        ASSERT_TRUE(writeZip(archive, entries));
        auto result = ZipExtractor::extract(archive, tmp / "out");
        EXPECT_FALSE(result) << entries.front().first << " / " << entries.back().first;
        EXPECT_NE(result.error.find("both a file and a folder"), std::string::npos) << result.error;
        EXPECT_FALSE(fs::exists(tmp / "out"));
    }
    // Names that only share a beginning are no clash.
    const std::string archive = tmp / "near.zip";
    // Both '-' and '.' sort before '/', so these names fall between "a" and anything under "a/" in
    // byte order. A check that compares plain prefixes, or only neighbours in a sorted list, would
    // get such sets wrong.
    ASSERT_TRUE(writeZip(archive, {{"a", "1"}, {"a-b/c.txt", "2"}, {"ab/c.txt", "3"}, {"a.d/", ""}}));
    auto result = ZipExtractor::extract(archive, tmp / "near");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(TempDir::read(tmp / "near/a-b/c.txt"), "2");
    EXPECT_TRUE(fs::is_directory(tmp / "near/a.d"));
}

TEST(ZipExtractor, EntryNamesAreNormalisedBelowTheDestination) {
    // nullopt means the name is refused. "a/../b" is fine because it stays inside, but "a/.." is
    // refused although it climbs no higher than the destination. Dots count only when they make up
    // a whole part, so "..a/b.." stands. A folder entry keeps its final slash, which still marks
    // it as a folder after normalising.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"a/b.txt", "a/b.txt"},     {"a/./b//c", "a/b/c"}, {"a/../b", "b"},    {"dir/", "dir/"},
        {"./", ""},                 {"a/..", std::nullopt}, {"", std::nullopt}, {"/abs", std::nullopt},
        {"../x", std::nullopt},     {"a/../../x", std::nullopt}, {"D:x", std::nullopt},
        {"a\\b", std::nullopt},     {"..a/b..", "..a/b.."},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ZipExtractor::safeEntryPath(name), expected) << name;
}

TEST(ZipExtractor, BadArchivesFailWithAReasonAndWriteNothing) {
    TempDir tmp;
    std::string good = tmp / "good.zip";
    ASSERT_TRUE(writeZip(good, {{"a.txt", std::string(5000, 'a')}, {"b.txt", "b"}}));
    std::string whole = TempDir::read(good);
    // A zip file keeps its central directory at the end, so cutting off the second half removes
    // the list of entries.
    std::string truncated = tmp.write("truncated.zip", whole.substr(0, whole.size() / 2));
    std::string notZip = tmp.write("text.zip", "this is not an archive");
    std::string empty = tmp.write("empty.zip", "");

    for (const auto& archive : {tmp / "missing.zip", truncated, notZip, empty}) {
        SCOPED_TRACE(archive);
        auto result = ZipExtractor::extract(archive, tmp / "dest");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(fs::exists(tmp / "dest"));
    }
    EXPECT_FALSE(ZipExtractor::extract(good, ""));
    tmp.write("plainfile", "x");
    // The archive itself is good here; the destination is an ordinary file, which must be neither
    // replaced nor changed.
    EXPECT_FALSE(ZipExtractor::extract(good, tmp / "plainfile"));
    EXPECT_EQ(TempDir::read(tmp / "plainfile"), "x");
}

TEST(ZipExtractor, ADamagedEntryPutsTheFolderBackAsItWas) {
    TempDir tmp;
    std::string archive = tmp / "pkg.zip";
    ASSERT_TRUE(writeZip(archive, {{"version.json", "new version"},
                                   {"new/folder/file.txt", "new file"},
                                   {"config/item.json", "MARKER-CONTENT-OF-THE-LAST-ENTRY"}}));
    // Damage the stored bytes of the last entry: its checksum no longer matches.
    std::string bytes = TempDir::read(archive);
    // Finding the text in the archive depends on writeZip storing entries uncompressed unless told
    // otherwise; the ASSERT below catches a change in that.
    size_t at = bytes.find("MARKER-CONTENT");
    ASSERT_NE(at, std::string::npos);
    // Changes one byte and keeps the length, so offsets and sizes stay valid and only the checksum
    // can reveal the damage.
    bytes[at] = 'X';
    tmp.write("pkg.zip", bytes);

    tmp.write("upd/version.json", "old version");
    tmp.write("upd/config/item.json", "old item");
    auto before = listing(tmp / "upd");

    auto result = ZipExtractor::extract(archive, tmp / "upd");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("config/item.json"), std::string::npos) << result.error;
    // Comparing the full listing also shows that new/folder, which came from an intact entry, is
    // gone and that no staging folder remains.
    EXPECT_EQ(listing(tmp / "upd"), before);
    EXPECT_EQ(TempDir::read(tmp / "upd/version.json"), "old version");
    EXPECT_EQ(TempDir::read(tmp / "upd/config/item.json"), "old item");
}

TEST(ZipExtractor, RefusesArchivesThatWouldWriteThroughALinkOrClash) {
    TempDir tmp;
    tmp.write("outside/secret.txt", "outside");
    tmp.write("upd/version.json", "old");
    // One link to a folder and one to a file, because writing below the first and replacing the
    // second are different ways out of the destination.
    fs::create_directory_symlink(tmp / "outside", tmp / "upd/link");
    fs::create_symlink(tmp / "outside/secret.txt", tmp / "upd/file-link");

    // In order: through a linked folder, onto a linked file, below an existing file, two names
    // that normalise to the same one, and a file used as a folder within the archive. Each begins
    // with ok.txt, whose absence afterwards shows that a later bad entry stops the earlier good
    // one too.
    const std::vector<Entries> archives = {
        {{"ok.txt", "x"}, {"link/secret.txt", "overwritten"}},
        {{"ok.txt", "x"}, {"file-link", "overwritten"}},
        {{"ok.txt", "x"}, {"version.json/inner", "a file where a folder must go"}},
        {{"ok.txt", "x"}, {"same.txt", "1"}, {"./same.txt", "2"}},
        {{"ok.txt", "x"}, {"a", "file"}, {"a/b", "under a file"}},
    };
    for (size_t i = 0; i < archives.size(); ++i) {
        SCOPED_TRACE(i);
        std::string archive = tmp / "pkg.zip";
        ASSERT_TRUE(writeZip(archive, archives[i]));
        EXPECT_FALSE(ZipExtractor::extract(archive, tmp / "upd"));
        EXPECT_FALSE(fs::exists(tmp / "upd/ok.txt"));
        EXPECT_EQ(TempDir::read(tmp / "outside/secret.txt"), "outside");
        EXPECT_EQ(TempDir::read(tmp / "upd/version.json"), "old");
    }
}

TEST(ZipExtractor, AFailureWhilePlacingFilesPutsBackWhatWasReplaced) {
    TempDir tmp;
    // The last name is longer than a file name may be: with the name check widened,
    // unpacking succeeds, and placing it fails after the first files are in place.
    std::string archive = tmp / "pkg.zip";
    // The 300-byte part passes the widened limit of 1024 and is refused only by the file system.
    // By then version.json has been replaced and new/folder created, so undoing must both restore
    // and remove.
    ASSERT_TRUE(writeZip(archive, {{"version.json", "new version"},
                                   {"new/folder/file.txt", "new file"},
                                   {"config/" + std::string(300, 'x'), "cannot be placed"}}));
    tmp.write("upd/version.json", "old version");
    tmp.write("upd/config/item.json", "old item");
    auto before = listing(tmp / "upd");

    ZipLimits wide;
    wide.maxComponentBytes = 1024;
    auto result = ZipExtractor::extract(archive, tmp / "upd", wide);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot place"), std::string::npos) << result.error;
    // The equal listing shows the new folders are gone; the check below shows the replaced file
    // got its old contents back, which names alone would not reveal.
    EXPECT_EQ(listing(tmp / "upd"), before);
    EXPECT_EQ(TempDir::read(tmp / "upd/version.json"), "old version");
}

TEST(ZipExtractor, RefusesArchivesThatDeclareMoreThanTheLimitsBeforeWritingAnything) {
    TempDir tmp;
    const std::string zeros(8 << 20, '\0');  // packs to a few kilobytes
    struct Case {
        std::string label;
        Entries entries;
        ZipLimits limits;
        std::string reason;
    };
    // Two entries of 60 bytes add up to 120, above this total of 100, while either alone would
    // fit.
    ZipLimits small;
    small.maxTotalBytes = 100;
    // A single entry of 60 bytes breaks this limit of 50 whatever the total.
    ZipLimits oneEntry;
    oneEntry.maxEntryBytes = 50;
    ZipLimits noRoom;
    // The free-space row packs a megabyte of one repeated letter, which would trip the ratio check
    // first; the largest possible ratio takes that check out of the way.
    noRoom.maxRatio = UINT64_MAX;
    // More than the disk has: other programs writing meanwhile cannot make room for it.
    noRoom.keepFreeBytes = freeBytes(tmp.path()) + (uint64_t{1} << 30);
    const std::vector<Case> cases = {
        {"a dense bomb", {{"ok.txt", "x"}, {"zeros.bin", zeros}}, ZipLimits{}, "times its packed size"},
        {"the sum", {{"ok.txt", std::string(60, 'a')}, {"b.txt", std::string(60, 'b')}}, small, "declares more than"},
        {"one entry", {{"ok.txt", "x"}, {"b.txt", std::string(60, 'b')}}, oneEntry, "above the limit"},
        {"free space", {{"ok.txt", "x"}, {"big.bin", std::string(1 << 20, 'z')}}, noRoom, "has free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string archive = tmp / "pkg.zip";
        // Deflate is needed here: stored entries are as large packed as unpacked, so the ratio
        // check would have nothing to catch.
        ASSERT_TRUE(writeZip(archive, c.entries, platform::test::ZipMethod::Deflate));
        tmp.write("upd/version.json", "old");
        auto result = ZipExtractor::extract(archive, tmp / "upd", c.limits);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(listing(tmp / "upd"), std::vector<std::string>{"version.json"});
        // The same archive goes to a folder that does not exist, since a refusal must also leave
        // no new empty folder behind.
        EXPECT_FALSE(ZipExtractor::extract(archive, tmp / "fresh", c.limits));
        EXPECT_FALSE(fs::exists(tmp / "fresh"));
    }
    // Within the limits the same kind of archive unpacks.
    ASSERT_TRUE(writeZip(tmp / "pkg.zip", {{"a.txt", std::string(60, 'a')}}, platform::test::ZipMethod::Deflate));
    ZipLimits enough;
    // Set to exactly the 60 bytes the entry declares, which shows that a size equal to the limit
    // is still accepted.
    enough.maxTotalBytes = 60;
    enough.maxEntryBytes = 60;
    EXPECT_TRUE(ZipExtractor::extract(tmp / "pkg.zip", tmp / "upd", enough));
}

TEST(ZipExtractor, AnEntryThatInflatesPastItsDeclaredSizeFailsAndWritesNothing) {
    TempDir tmp;
    std::string archive = tmp / "pkg.zip";
    // The entry really inflates to 200,000 bytes, while the next line makes both headers claim
    // 1000. The size checks made beforehand see only the claim, so the excess has to be caught
    // while inflating.
    ASSERT_TRUE(writeZip(archive, {{"table.json", std::string(200000, 'a')}}, platform::test::ZipMethod::Deflate));
    ASSERT_TRUE(declareSize(archive, 1000));
    tmp.write("upd/table.json", "old table");

    auto result = ZipExtractor::extract(archive, tmp / "upd");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("beyond the size"), std::string::npos) << result.error;
    // The file in the destination has the same name as the bad entry, so the listing alone could
    // not tell old from new; the contents are compared as well.
    EXPECT_EQ(listing(tmp / "upd"), std::vector<std::string>{"table.json"});
    EXPECT_EQ(TempDir::read(tmp / "upd/table.json"), "old table");
}
