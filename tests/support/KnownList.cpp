/*
 * Reads a text file line by line into entries that keep both the raw line and its trimmed fields.
 */
#include "support/KnownList.h"

#include <fstream>
#include <sstream>

#include "support/SourceTree.h"

namespace platform::test {
namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    // A character that is not blank exists here, so the search from the end finds one as well.
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

std::vector<KnownLine> readKnownList(const std::string& file) {
    std::vector<KnownLine> lines;
    std::ifstream in(file.starts_with("/") ? file : sourceFolder() + file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string bare = trimmed(line);
        if (bare.empty() || bare[0] == '#') continue;
        KnownLine known{line, {}};
        // "a | | b" gives "a", "" and "b": an empty field in the middle keeps its place, while a
        // '|' at the very end adds none.
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '|')) known.fields.push_back(trimmed(field));
        lines.push_back(std::move(known));
    }
    return lines;
}

}  // namespace platform::test
