#pragma once
// The lists of known faults the road's checks let through: one entry a line, its fields
// parted by '|', blank lines and lines starting with '#' skipped.
#include <string>
#include <vector>

namespace platform::test {

struct KnownLine {
    std::string line;                 // as written, for the failure that names a bad one
    std::vector<std::string> fields;  // trimmed
};

// The entries of `file` (a path from the source folder unless it starts with '/'); none
// when it cannot be read.
std::vector<KnownLine> readKnownList(const std::string& file);

}  // namespace platform::test
