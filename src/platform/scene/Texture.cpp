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

uint32_t bigEndian16(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1]));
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

std::optional<Size> Texture::jpegSize(const std::string& bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    // Segments follow the start marker, each a marker and a length that counts itself; the
    // frame header (SOF0..SOF15 but DHT C4, JPG C8 and DAC CC) holds the height, then the width.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or scan data: no frame header
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        const size_t length = bigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 2 + length > bytes.size()) return std::nullopt;
            const uint32_t h = bigEndian16(bytes, at + 5), w = bigEndian16(bytes, at + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size(static_cast<float>(w), static_cast<float>(h));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

Size Texture::getContentSize() const {
    if (!_size) {
        auto bytes = TextureSource::readBytes(_name);
        auto size = bytes ? pngSize(*bytes) : std::nullopt;
        if (!size && bytes) size = jpegSize(*bytes);
        _size = size.value_or(kDefaultSize);
    }
    return *_size;
}

}  // namespace platform
