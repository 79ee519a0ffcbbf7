// Layouts nested far deeper than any screen: the input is a depth and three pieces, an
// opening repeated that many times, a middle, and a closing repeated as often. The reader
// refuses what nests past its limits while it reads, and never overflows its stack.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    if (size < 3) return 0;
    // Up to 2^18 repetitions: well past every limit, and within the input size bound.
    const size_t depth = (size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2] & 0x03) << 16);
    auto parts = fuzz::split({reinterpret_cast<const char*>(data) + 3, size - 3}, '\0', 3);
    const std::string_view open = parts[0];
    const std::string_view middle = parts.size() > 1 ? parts[1] : std::string_view(R"({"kind":"Text"})");
    const std::string_view close = parts.size() > 2 ? parts[2] : std::string_view("]}");
    if ((open.size() + close.size()) * depth > (size_t(8) << 20)) return 0;  // 8 MB of text at most
    std::string text;
    text.reserve((open.size() + close.size()) * depth + middle.size());
    for (size_t i = 0; i < depth; ++i) text += open;
    text += middle;
    for (size_t i = 0; i < depth; ++i) text += close;
    fuzz::writeFile(fuzz::scratch() + "ccs/deep.json", text);
    static const bool searched = (platform::FileUtils::getInstance().addSearchPath(fuzz::scratch(), true), true);
    (void)searched;
    // Every input writes the same name beside the file layer: its lookups and the parsed
    // layouts kept on them must be forgotten, or this input is checked against the last.
    platform::FileUtils::getInstance().purgeCachedEntries();
    auto root = platform::ui::LayoutReader::load("ccs/deep.json");
    if (root) (void)platform::ui::LayoutReader::find(root, "x");
    // Nothing nested deeper than the reader allows can have come back.
    if (depth > platform::ui::LayoutReader::kMaxJsonDepth && open.find_first_of("[{") != std::string_view::npos &&
        open.find_first_of("]}") == std::string_view::npos)
        FUZZ_CHECK(!root);
    return 0;
}
