// Every refusal the local world sends is a code the client turns into a message: a code
// without its row in the error table would float an empty line, and the player would not
// learn why nothing happened. The scan reads each code the world's acts and its chat
// refuse with and looks for its row and the row's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/SourceTree.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<long long> textIds(const std::string& root) {
    std::set<long long> ids;
    for (const char* table : {"res/config/TextNode.json", "res/config/ConfigTextNode.json"}) {
        const auto rows = nlohmann::json::parse(readAll(root + table), nullptr, false);
        if (!rows.is_array()) continue;
        for (const auto& row : rows)
            if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) ids.insert(row["id"].get<long long>());
    }
    return ids;
}

TEST(RefusalCodes, EachCodeTheWorldRefusesWithHasAMessage) {
    const std::string root = platform::test::sourceFolder();
    const auto table = nlohmann::json::parse(readAll(root + "res/protocol/ErrorCode.json"), nullptr, false);
    ASSERT_TRUE(table.is_object());
    const auto texts = textIds(root);
    // The acts' replies, and the chat's refusals.
    const std::regex refusal(R"((?:Reply::error|refusal)\("([A-Za-z_]+)\"[,)])");
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(root + "tools/devserver")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readAll(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), refusal), end; it != end; ++it) {
            const std::string code = (*it)[1];
            ++seen;
            const auto row = table.find(code);
            if (row == table.end()) {
                ADD_FAILURE() << code << " (" << entry.path().filename().string() << ") has no row in ErrorCode.json";
                continue;
            }
            EXPECT_TRUE(row->is_number_integer() && texts.count(row->get<long long>()))
                << code << " names a text the tables do not hold";
        }
    }
    EXPECT_GT(seen, 50) << "the scan found the world's refusals";
}

}  // namespace
