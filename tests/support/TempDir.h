#pragma once
// A fresh folder under the system's temporary folder, made with a unique name (tests of
// several executables run at once) and removed with everything in it when the test ends.
#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "petclient-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern + "/";
        if (_path.empty()) throw std::filesystem::filesystem_error("cannot make a temporary folder", std::error_code(errno, std::generic_category()));
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with '/'.
    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

    // Writes a file below the folder, making its folders.
    std::string write(const std::string& name, const std::string& content) const {
        std::filesystem::path full = _path + name;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string _path;
};

}  // namespace platform::test
