/*
 * Turns resource names into file paths and bytes, through installed functions when set and the
 * file system otherwise. All calls share one process-wide state holding both hooks and the search
 * roots. The two hooks are independent, but the default read finds its file through fullPathFor,
 * so an installed resolver also steers it.
 */
#include "platform/scene/TextureSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

struct State {
    TextureSource::Resolver resolver;
    TextureSource::Reader reader;
    std::vector<std::string> roots{""};
};

State& state() {
    static State s;
    return s;
}

bool isRegularFile(const std::string& path) {
    // With the error code overload, a failed status query gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> defaultResolve(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (std::filesystem::path(name).is_absolute()) {
        if (isRegularFile(name)) return name;
        return std::nullopt;
    }
    for (const auto& root : state().roots) {
        std::string path = root;
        // Root "art" and name "a.png" give "art/a.png". An empty root gets no slash, since
        // "/a.png" would be absolute.
        if (!path.empty() && path.back() != '/') path.push_back('/');
        path += name;
        if (isRegularFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> defaultRead(const std::string& name) {
    auto path = TextureSource::fullPathFor(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

void TextureSource::setResolver(Resolver resolver) { state().resolver = std::move(resolver); }
void TextureSource::setReader(Reader reader) { state().reader = std::move(reader); }

void TextureSource::setSearchRoots(std::vector<std::string> roots) {
    // The list keeps at least one root; with none, the default lookup would find no relative name.
    if (roots.empty()) roots.emplace_back();
    state().roots = std::move(roots);
}

const std::vector<std::string>& TextureSource::getSearchRoots() { return state().roots; }

// Drops both hooks along with the roots.
void TextureSource::reset() { state() = State{}; }

std::optional<std::string> TextureSource::fullPathFor(const std::string& name) {
    if (state().resolver) return state().resolver(name);
    return defaultResolve(name);
}

bool TextureSource::isFileExist(const std::string& name) { return fullPathFor(name).has_value(); }

std::optional<std::string> TextureSource::readBytes(const std::string& name) {
    if (state().reader) return state().reader(name);
    return defaultRead(name);
}

}  // namespace platform
