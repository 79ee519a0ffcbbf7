// Base64, XXTEA and URI decoding of outside text: no crash, and what decodes encodes
// back to itself.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/UriCodec.h"
#include "platform/crypto/Xxtea.h"

// Hands the whole input to the Base64 decoder and the URI decoder in turn, then cuts the same
// bytes into a key and a body for XXTEA. Text a decoder refuses skips its round trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto bytes = platform::Base64::decode(input)) {
        auto again = platform::Base64::decode(platform::Base64::encode(*bytes));
        FUZZ_CHECK(again && *again == *bytes);
    }
    if (auto text = platform::UriCodec::decode(input)) {
        // The decoded texts are compared, not the input: "%41" and "A" both decode to "A".
        auto again = platform::UriCodec::decode(platform::UriCodec::encode(*text));
        FUZZ_CHECK(again && *again == *text);
    }
    // At most 16 bytes become the key: 20 bytes split into 16 and 4, while 10 are all key and
    // leave the body empty.
    const std::string_view key = input.substr(0, std::min<size_t>(16, input.size()));
    const std::string_view body = input.substr(key.size());
    (void)platform::Xxtea::decrypt(body, key);
    if (!key.empty()) {
        auto back = platform::Xxtea::decrypt(platform::Xxtea::encrypt(body, key), key);
        // An empty body passes whatever the round trip gives back.
        FUZZ_CHECK(body.empty() || (back && *back == body));
    }
    return 0;
}
