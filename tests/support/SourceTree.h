#pragma once
// Where the repository's files are for a test: ctest passes the source folder in
// PETCLIENT_SOURCE_DIR and runs the tests from it; a test run by hand from the repository
// root finds the same files.
#include <cstdlib>
#include <string>

namespace platform::test {

// The repository root, ending in '/' ("" when the test runs from the root itself).
inline std::string sourceFolder() {
    const char* source = std::getenv("PETCLIENT_SOURCE_DIR");
    return source && *source ? std::string(source) + "/" : std::string();
}

// tests/fixtures/ of the repository.
inline std::string fixturesFolder() { return sourceFolder() + "tests/fixtures/"; }

}  // namespace platform::test
