#pragma once
// An image file the game names, shared by every sprite, frame and label that shows it.
// The record holds the name and where it was found; its pixel size is read on first
// use. Without a drawing backend only the size matters: a PNG or JPEG tells it in its
// header; a file whose size cannot be read counts as kDefaultSize. Pixels are the drawing
// backend's business.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class Texture {
public:
    static constexpr Size kDefaultSize{64, 64};

    // The texture of a resource name, shared while anything holds it. Nothing when the
    // file is not there; that is logged once per name.
    static std::shared_ptr<Texture> get(const std::string& name);

    // Reads the size from a PNG header; nothing for other or truncated data.
    static std::optional<Size> pngSize(const std::string& bytes);
    // Reads the size from a JPEG's frame header (the first SOFn segment); nothing for other,
    // truncated or damaged data.
    static std::optional<Size> jpegSize(const std::string& bytes);

    const std::string& getName() const { return _name; }
    const std::string& getFullPath() const { return _fullPath; }
    Size getContentSize() const;

    Texture(std::string name, std::string fullPath) : _name(std::move(name)), _fullPath(std::move(fullPath)) {}

private:
    std::string _name;
    std::string _fullPath;
    mutable std::optional<Size> _size;
};

}  // namespace platform
