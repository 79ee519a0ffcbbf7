// The rich label's markup from tables, updates and the server: read into runs and built
// into nodes without a crash, within the label's bounds; and player text passed through
// the escape is never read as markup, whatever it holds.
#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/components/RichLabel.h"
#include "platform/scene/Label.h"
#include "platform/scene/Utf8.h"

namespace {

// The label builds a node per character: a long input is read whole but built in part.
constexpr size_t kMostBuiltBytes = 256;

std::string shown(const RichLabel& label) {
    std::string out;
    for (const auto& node : label.getSpriteArray())
        if (auto text = std::dynamic_pointer_cast<platform::Label>(node)) out += text->getString();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto& segment : RichLabel::parseString_(input)) (void)RichLabel::convertColor_(segment.text, {1, 2, 3});
    (void)RichLabel::stringToChar_(input);

    const std::string_view part = input.substr(0, kMostBuiltBytes);
    RichLabel::Params params;
    params.text = std::string(part);
    params.dimensions = {size ? static_cast<float>(data[0]) * 4 : 0, 0};
    auto label = RichLabel::create(params);
    const auto laid = label->getLabelSize();
    FUZZ_CHECK(std::isfinite(laid.width) && std::isfinite(laid.height) && laid.width >= 0 && laid.height >= 0);
    label->playFadeInAnim();
    label->playEnded();

    // Player text: one run without keys, shown as it was typed when it is UTF-8 (the
    // escape's own marks aside, which the label shows as brackets).
    const std::string escaped = RichLabel::escapePlayerText(part);
    for (const auto& segment : RichLabel::parseString_(escaped)) FUZZ_CHECK(segment.keys.empty());
    const bool holdsMarks = part.find("\xEE\x81\x9B") != std::string_view::npos ||
                            part.find("\xEE\x81\x9D") != std::string_view::npos;
    auto player = RichLabel::create();
    player->setLabelString(escaped);
    const bool utf8 = platform::Utf8::encode(platform::Utf8::decode(part)) == part;
    if (utf8 && !holdsMarks) FUZZ_CHECK(shown(*player) == part);
    return 0;
}
