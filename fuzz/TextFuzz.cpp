// Texts from data: printf-style formats with arguments that may not match, and the
// UTF-8 helpers over bytes that may not be UTF-8.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/TextFormat.h"
#include "engine/Utf8Text.h"
#include "platform/scene/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first text is the format; the ones after it only supply arguments, so the format's
    // specifiers and the arguments agree only by chance.
    auto parts = fuzz::split(input, '\0', 4);
    std::vector<TextArg> args;
    for (size_t i = 1; i < parts.size(); ++i) {
        // A `parts[1]` of 5 bytes adds the integer 2 before its own text, and a `parts[2]` of 14
        // bytes adds 2.0; under three bytes the integer is negative.
        if (i == 1) args.emplace_back(static_cast<int64_t>(parts[i].size()) - 3);
        if (i == 2) args.emplace_back(static_cast<double>(parts[i].size()) / 7.0);
        args.emplace_back(std::string(parts[i]));
    }
    (void)TextFormat::format(parts[0], args);
    (void)TextFormat::format(parts[0], {});
    (void)TextFormat::readNumber(parts[0]);

    // Read as signed, a byte 0xFF gives -1 and 0x80 gives -128, so the helpers get negative
    // positions too.
    const int64_t a = size ? static_cast<int8_t>(data[0]) : 0;
    const int64_t b = size > 1 ? static_cast<int8_t>(data[1]) : -1;
    (void)Utf8Text::utfstrlen(input);
    (void)Utf8Text::utf8sub(input, a, b);
    (void)Utf8Text::utf8charbytes(input, a);
    (void)Utf8Text::fixStrLen(input);
    (void)Utf8Text::SubStringGetByteCount(input, a);
    (void)Utf8Text::SubStringGetTotalIndex(input);
    (void)Utf8Text::SubStringGetTrueIndex(input, a);
    (void)Utf8Text::SubStringUTF8(input, a, b);
    (void)Utf8Text::SubStringUTF8(input, a);

    auto codePoints = platform::Utf8::decode(input);
    auto text = platform::Utf8::encode(codePoints);
    // Code points are compared, not bytes: input that is not UTF-8 need not come back as it was.
    FUZZ_CHECK(platform::Utf8::decode(text) == codePoints);
    (void)platform::Utf8::length(input);
    return 0;
}
