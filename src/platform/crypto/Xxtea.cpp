/*
 * Packs byte strings into 32-bit words, runs the cipher over them in place and unpacks them again.
 * Encrypting appends the plain length before the rounds run, so that word is enciphered with the
 * data. Decrypting has to undo the rounds first; only then can it read the length, check it and
 * cut the padding. Both directions depend on the same mix, key words and round count.
 */
#include "platform/crypto/Xxtea.h"

#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

using Words = std::vector<uint32_t>;

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t* k) {
    // The key word changes with position and round: p = 5 and e = 2 pick k[1 ^ 2], which is k[3].
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(Words& v, const uint32_t* k) {
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (v.size() < 2) return;
    uint32_t z = v[n], y, sum = 0;
    // Short data gets more rounds: 2 words give 6 + 26 = 32, and from 53 words on it stays at 6.
    // decipher must compute the same number.
    for (uint32_t rounds = 6 + 52 / (n + 1); rounds > 0; --rounds) {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n; ++p) {
            y = v[p + 1];
            // z carries the word just changed into the next step; after the loop p equals n, and
            // the last word takes v[0] as its right neighbour.
            z = v[p] += mix(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n] += mix(sum, y, z, p, e, k);
    }
}

void decipher(Words& v, const uint32_t* k) {
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (v.size() < 2) return;
    uint32_t rounds = 6 + 52 / (n + 1);
    // Starts from the sum encipher ended with (modulo 2^32) and walks the words from last to
    // first, so each step sees the neighbours encipher used. The sum reaches 0 after exactly
    // `rounds` passes.
    uint32_t z, y = v[0], sum = rounds * kDelta;
    while (sum != 0) {
        uint32_t e = (sum >> 2) & 3;
        uint32_t p = n;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        z = v[n];
        y = v[0] -= mix(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

// Bytes to little-endian words, the last one padded with zero bytes.
Words toWords(std::string_view bytes) {
    Words w((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        w[i >> 2] |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << ((i & 3) * 8);
    return w;
}

std::string toBytes(const Words& w, size_t length) {
    std::string out(length, '\0');
    // The lowest byte of a word comes first, as in toWords; `length` must not exceed four times
    // the word count.
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<char>((w[i >> 2] >> ((i & 3) * 8)) & 0xFF);
    return out;
}

struct Key {
    uint32_t k[4] = {0, 0, 0, 0};
    explicit Key(std::string_view key) {
        std::string padded(16, '\0');
        // The replaced and inserted parts have equal length, so `padded` stays at 16 bytes and
        // toWords yields the four words read below.
        padded.replace(0, key.size() < 16 ? key.size() : 16, key.substr(0, 16));
        Words w = toWords(padded);
        for (int i = 0; i < 4; ++i) k[i] = w[i];
    }
};

}  // namespace

std::string Xxtea::encrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    Words v = toWords(data);
    // With this word there are at least two, the fewest encipher works on: 5 bytes become 2 data
    // words and the length, 12 bytes in all.
    v.push_back(static_cast<uint32_t>(data.size()));
    Key k(key);
    encipher(v, k.k);
    return toBytes(v, v.size() * 4);
}

std::optional<std::string> Xxtea::decrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return std::string();
    if (data.size() % 4 != 0 || data.size() < 8 || data.size() / 4 > UINT32_MAX) return std::nullopt;
    Words v = toWords(data);
    Key k(key);
    decipher(v, k.k);
    // For 12 bytes room is 8, so only a length from 5 to 8 passes the check below.
    const size_t room = (v.size() - 1) * 4;
    const size_t length = v.back();
    // The plain text filled the words before the length word, the last one at least in part.
    if (length > room || length + 3 < room) return std::nullopt;
    return toBytes(v, length);
}

}  // namespace platform
