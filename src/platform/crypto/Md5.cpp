/*
 * Computes MD5 with OpenSSL and hands the raw digest to Hex for the text. Bytes in memory are
 * digested in one call, while a file is fed to a context in pieces of up to 64 KiB, so memory use
 * does not grow with its size.
 */
#include "platform/crypto/Md5.h"

#include "platform/crypto/Hex.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace platform {
namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

std::string toHex(const unsigned char* digest, unsigned int length, bool upper) {
    return Hex::encode(digest, length, upper ? Hex::Case::Upper : Hex::Case::Lower);
}

// The digest's implementation, looked up once: the configuration digests a hundred files
// at start-up, and a lookup for each is a measurable part of that.
const EVP_MD* md5() {
    static const EVP_MD* const kMd5 = [] {
        // The fetched object is kept for the life of the process; when the fetch gives null, the
        // built-in handle serves instead.
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return fetched ? fetched : EVP_md5();
    }();
    return kMd5;
}

}  // namespace

std::string Md5::hex(std::string_view bytes, bool upper) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, md5(), nullptr);
    return toHex(digest, length, upper);
}

std::optional<std::string> Md5::fileHex(const std::string& path, bool upper) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;
    char buffer[64 * 1024];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before it delivered data, so trying again loses
            // nothing.
            if (errno == EINTR) continue;
            // A directory ends up here too: it can be opened for reading, but read() fails on it.
            ok = false;
            break;
        }
        // End of file; an empty file arrives here at once and gets the digest of no bytes.
        if (n == 0) break;
        ok = EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(n)) == 1;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // ok is tested first because it is false when no context could be made, which keeps a null one
    // from the final call.
    if (!ok || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    return toHex(digest, length, upper);
}

}  // namespace platform
