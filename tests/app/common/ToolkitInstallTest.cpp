// The toolkit is an ordinary library of the program: the linker takes a file of it only
// when something names that file's code. A file that registers a class or an opener from
// a static initializer may therefore never run in the game, though it runs in a test that
// names its class. Its registrations belong in the toolkit's install (c_Base::install, the
// view table and the tip openers), which the program's start calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/SourceTree.h"

TEST(ToolkitInstall, NoToolkitFileRegistersItselfFromAStaticInitializer) {
    const std::regex selfRegistration(R"(^\s*(static\s+)?const\s+bool\s+\w+\s*=\s*\[)");
    int files = 0;
    for (const char* folder : {"common", "components", "tips", "layer", "battlelook"}) {
        const std::filesystem::path root = platform::test::sourceFolder() + "src/app/" + folder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() != ".cpp") continue;
            ++files;
            std::ifstream in(file.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, selfRegistration))
                    ADD_FAILURE() << file.path().lexically_relative(platform::test::sourceFolder()).string() << ":"
                                  << number << ": registers itself at start-up; install it from the toolkit's install";
            }
        }
    }
    EXPECT_GT(files, 0) << "the toolkit's sources were not found";
}
