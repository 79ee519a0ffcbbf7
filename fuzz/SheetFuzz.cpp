// Sprite sheets and PNG headers from outside: a bad sheet adds no frame, a bad header
// gives no size.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto pngSize = platform::Texture::pngSize(bytes)) FUZZ_CHECK(pngSize->width >= 0 && pngSize->height >= 0);
    const std::string sheet = fuzz::writeFile(fuzz::scratch() + "sheet.json", bytes);
    auto& cache = platform::SpriteFrameCache::getInstance();
    if (cache.addSpriteFramesWithFile(sheet, fuzz::scratch() + "sheet.png")) cache.removeSpriteFramesFromFile(sheet);
    platform::SpriteFrameCache::destroyInstance();
    return 0;
}
