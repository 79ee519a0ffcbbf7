#pragma once
// Where images, sheets and fonts named by the game are found. The scene graph sits
// below the file services, so it asks through this hook: by default a name is looked up
// as it stands when absolute, else under each search root in order (the working folder
// unless told otherwise); the file services install their own search-path resolution
// at start-up with setResolver/setReader.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TextureSource {
public:
    // The full path of an existing file for a resource name, or nothing.
    using Resolver = std::function<std::optional<std::string>(const std::string& name)>;
    // The whole content of a resource, or nothing when it is missing or unreadable.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    // An empty function restores the default lookup.
    static void setResolver(Resolver resolver);
    static void setReader(Reader reader);
    // Folders the default lookup searches, in order ("" is the working folder).
    static void setSearchRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& getSearchRoots();
    // Back to the default lookup and the working folder as the only root.
    static void reset();

    static std::optional<std::string> fullPathFor(const std::string& name);
    static bool isFileExist(const std::string& name);
    static std::optional<std::string> readBytes(const std::string& name);
};

}  // namespace platform
