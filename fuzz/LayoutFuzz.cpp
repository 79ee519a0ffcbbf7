// Layout files from outside, with references to each other (and to themselves): the
// reader gives a widget tree or nothing, never a crash or a loop without end.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/LayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    // The input is two files: the layout, and the one it may reference as "ccs/b.json".
    auto parts = fuzz::split({reinterpret_cast<const char*>(data), size}, '\0', 2);
    fuzz::writeFile(fuzz::scratch() + "ccs/a.json", parts[0]);
    fuzz::writeFile(fuzz::scratch() + "ccs/b.json", parts.size() > 1 ? parts[1] : "{}");
    static const bool searched = (platform::FileUtils::getInstance().addSearchPath(fuzz::scratch(), true), true);
    (void)searched;
    if (auto root = platform::ui::LayoutReader::load("ccs/a.json")) (void)platform::ui::LayoutReader::find(root, "x");
    return 0;
}
