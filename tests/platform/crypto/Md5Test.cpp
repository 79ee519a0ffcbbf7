/*
 * Checks MD5 hex digests of texts and files against published values and against each other. The
 * file digest is compared with the digest of the same bytes in memory, so it relies on the first
 * test having shown that one correct.
 */
#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

using namespace platform;

TEST(Md5, HexDigestsMatchTheStandardSuiteInTheCaseAsked) {
    // The test suite published with the algorithm.
    const std::vector<std::pair<std::string, std::string>> suite = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(Md5::hex(text), digest) << text;
    EXPECT_EQ(Md5::hex("abc", /*upper=*/true), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Md5::hex(std::string("\0\xff", 2)), Md5::hex(std::string_view("\0\xff", 2)));
}

TEST(Md5, FileDigestReadsTheWholeFileOrGivesNothing) {
    platform::test::TempDir tmp;
    // That is 307207 bytes, an odd length, so reads of an even size end with a partly filled one.
    std::string big(300 * 1024 + 7, '\0');  // more than one read
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    std::string path = tmp.write("big.bin", big);
    EXPECT_EQ(Md5::fileHex(path), Md5::hex(big));
    EXPECT_EQ(Md5::fileHex(path, true), Md5::hex(big, true));
    // An empty optional is needed here because an empty text has a valid digest of its own.
    EXPECT_EQ(Md5::fileHex(tmp / "missing"), std::nullopt);
    EXPECT_EQ(Md5::fileHex(tmp.path()), std::nullopt);  // a folder has no bytes to read
}
