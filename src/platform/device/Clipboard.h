#pragma once
// The device's clipboard (invitation codes and share addresses are copied to it).
#include <memory>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // The clipboard in use; a DesktopClipboard until one is installed.
    static Clipboard& current();
    // Installs a clipboard; null goes back to a DesktopClipboard.
    static void setCurrent(std::shared_ptr<Clipboard> clipboard);

    virtual void setText(const std::string& text) = 0;
    virtual std::string getText() const = 0;
};

}  // namespace platform
