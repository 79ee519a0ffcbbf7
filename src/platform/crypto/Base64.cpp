#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <cstdint>

namespace platform {
namespace {

int digitOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// How many '=' end `text` when it is canonical Base64; nothing otherwise. OpenSSL's block
// decoder is lenient (it skips blanks around the text and reads the padding as zero
// bits), so the checks that make a text canonical are ours and come first.
std::optional<size_t> canonicalPadding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (digitOf(text[i]) < 0) return std::nullopt;
    if (padding > 0) {
        // The bits of the last digit that fall into the padding must be zero.
        int last = digitOf(text[text.size() - padding - 1]);
        int unused = padding == 2 ? 0x0F : 0x03;
        if (last & unused) return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    if (bytes.empty()) return out;
    // EVP_EncodeBlock takes an int length; long inputs go block by block (a multiple of
    // three bytes, so no padding falls inside).
    constexpr size_t kBlock = size_t(3) << 20;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += kBlock) {
        std::string_view piece = bytes.substr(at, kBlock);
        size_t start = out.size();
        out.resize(start + (piece.size() + 2) / 3 * 4 + 1);  // the encoder writes a closing NUL
        auto* to = reinterpret_cast<unsigned char*>(out.data() + start);
        auto* from = reinterpret_cast<const unsigned char*>(piece.data());
        int written = EVP_EncodeBlock(to, from, static_cast<int>(piece.size()));
        out.resize(start + static_cast<size_t>(written));
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    auto padding = canonicalPadding(text);
    if (!padding) return std::nullopt;
    std::string out;
    if (text.empty()) return out;
    constexpr size_t kBlock = size_t(4) << 20;  // whole groups of four digits
    out.reserve(text.size() / 4 * 3);
    for (size_t at = 0; at < text.size(); at += kBlock) {
        std::string_view piece = text.substr(at, kBlock);
        size_t start = out.size();
        out.resize(start + piece.size() / 4 * 3);
        auto* to = reinterpret_cast<unsigned char*>(out.data() + start);
        auto* from = reinterpret_cast<const unsigned char*>(piece.data());
        int written = EVP_DecodeBlock(to, from, static_cast<int>(piece.size()));
        if (written < 0 || static_cast<size_t>(written) != piece.size() / 4 * 3) return std::nullopt;
    }
    // The block decoder writes the padding as zero bytes.
    out.resize(out.size() - *padding);
    return out;
}

}  // namespace platform
