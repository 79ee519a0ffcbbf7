#include "platform/scene/Texture.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/TextureSource.h"

namespace platform {
namespace {

std::map<std::string, std::weak_ptr<Texture>>& cache() {
    static std::map<std::string, std::weak_ptr<Texture>> c;
    return c;
}

uint32_t bigEndian32(const std::string& b, size_t at) {
    auto u = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

}  // namespace

std::shared_ptr<Texture> Texture::get(const std::string& name) {
    auto path = TextureSource::fullPathFor(name);
    if (!path) {
        Log::once("texture:" + name, "textures: missing image '{}'", name);
        return nullptr;
    }
    auto& slot = cache()[name];
    if (auto existing = slot.lock(); existing && existing->_fullPath == *path) return existing;
    auto texture = std::make_shared<Texture>(name, *path);
    slot = texture;
    return texture;
}

std::optional<Size> Texture::pngSize(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    // The format allows up to 2^31-1; anything beyond or zero is a damaged file.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size Texture::getContentSize() const {
    if (!_size) {
        auto bytes = TextureSource::readBytes(_name);
        auto size = bytes ? pngSize(*bytes) : std::nullopt;
        _size = size.value_or(kDefaultSize);
    }
    return *_size;
}

}  // namespace platform
