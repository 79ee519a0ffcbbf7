// Numbers of outside JSON are read through JsonField alone: a direct read of a JSON number
// as an integer or a float is undefined for a value the type cannot hold (3e9 as an int,
// 1e300 as anything narrower than a double), and a server or an edited table can send one.
// The scan names every such read in src/ that is not listed below with the reason it
// is safe; a new read either goes through JsonField or joins the list with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/SourceTree.h"

namespace fs = std::filesystem;

namespace {

// A read the scan lets through: in `file`, a line holding `text`.
struct Allowed {
    const char* file;
    const char* text;
    const char* why;
};

const Allowed kAllowed[] = {
    // The readers themselves.
    {"src/platform/ui/LayoutFields.cpp", "get<", "the layout files' field reader: checks the range before it narrows"},
    {"src/platform/anim/FieldReader.cpp", "get<", "the animation files' field reader: checks the range before it narrows"},
    {"src/platform/scene/SpriteFrameCache.cpp", "double v = it->get<double>()",
     "a sheet's number as a double, then refused unless finite and below 1e7"},
    {"src/platform/anim/ArmatureData.cpp", "loop->get<int64_t>()", "an integer stored as one, range-checked before use"},
    // Values the program wrote itself.
    {"src/engine/ProtectedNumber.cpp", "get<", "the protected number's own masked form"},
    {"src/app/battleflow/BattleManagerResults.cpp", "record[slot - 1].get<int64_t>()",
     "the battle's check list, written by the battle manager alone"},
    {"src/app/battleflow/BattleManagerResults.cpp", "change[\"level\"].get<int64_t>()",
     "the level change the result screen set itself (0 or 1)"},
    {"src/app/layer/LevelUpLayer.cpp", "get<int64_t>()", "the screen's own table, filled through JsonField"},
    {"src/serviceModel/SelfModel.cpp", "entry[\"place\"].get<int>()", "the demo's troop table is built into the program"},
    {"src/app/tips/TipOpeners.cpp", "page.get<int>()", "an opener's argument, made by the code that opens the dialog"},
    // Kind-checked reads that keep the number as it is stored, to show it or to key by it:
    // each takes the form the parser gave (unsigned, signed, double), so none converts.
    {"src/engine/ConfigTable.cpp", "get<", "a row key read in the form the parser stored"},
    {"src/engine/TableHelper.cpp", "get<", "the text of a number, in the form the parser stored"},
    {"src/engine/TextFormat.cpp", "get<", "a format argument, in the form the parser stored"},
    {"src/config/ConfigLoader.cpp", "get<", "the text of a number that may name a text id, in the form stored"},
    {"src/managers/SdkManagerPay.cpp", "std::to_string(value.get<", "the text of an order number, in the form stored"},
    {"src/config/ClientDB.cpp", "TextFormat::numberText(value.get<double>())", "the text of a number"},
    // A double read of a number is always defined; these compare it, test it or keep it
    // as a double, and never narrow it.
    {"src/config/ConfigTableReader.cpp", "SN(first.get<double>())", "kept as a protected double"},
    {"src/app/views/battle/FailedView.cpp", "value.get<double>() == 1", "compared as a double"},
    {"src/app/scene/BattleUI.cpp", "flag->get<double>() != 0", "compared as a double"},
    {"src/app/battle/FightVo.cpp", "value->get<double>() != 0", "compared as a double"},
    {"src/DEMO/GuideCast.cpp", "force->get<double>() != 0", "compared as a double"},
    {"src/managers/SystemFuncsManager.cpp", "value.get<double>() != 0", "compared as a double"},
    {"src/engine/ActionTemplate.cpp", "v.get<double>()", "an action's value, kept as a double"},
    {"src/app/utility/Local.cpp", "std::isfinite(value.get<double>())", "tested as a double"},
    {"src/app/tips/TipOpeners.cpp", "const double v = value.get<double>();", "clamped to 0..255 as a double first"},
    {"src/app/battleflow/BattleManagerLists.cpp", "get<double>()", "summed as doubles and stored as doubles"},
};

// A direct numeric read: get<T>() or get_to for a number type, or value(key, number).
const std::regex kRead(
    R"(((?:\.|->)\s*(?:template\s+)?get\s*<\s*(?:std::)?(?:u?int(?:8|16|32|64)?_t|int|unsigned|unsigned int|long|long long|unsigned long|)"
    R"(unsigned long long|short|size_t|float|double|long double|Json::number_\w+|nlohmann::json::number_\w+)\s*>\s*\()"
    R"(|(?:\.|->)\s*get_to\s*\()"
    R"(|\.value\s*\(\s*"[^"]*"\s*,\s*[-+]?[0-9][0-9.]*[fFlLuU]*\s*\)))");

struct Found {
    std::string file;
    int line;
    std::string text;
};

// Every direct numeric read under `root`/src that the list does not let through.
std::vector<Found> unlistedReads(const std::string& root, std::vector<bool>& used) {
    std::vector<Found> found;
    used.assign(std::size(kAllowed), false);
    for (const auto& entry : fs::recursive_directory_iterator(root + "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string file = fs::relative(entry.path(), root.empty() ? fs::path(".") : fs::path(root)).generic_string();
        if (file == "src/platform/core/JsonField.cpp") continue;  // the one reader
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            // Most lines hold neither word; the pattern is costly under the sanitizers.
            if (text.find("get") == std::string::npos && text.find("value") == std::string::npos) continue;
            if (!std::regex_search(text, kRead)) continue;
            bool allowed = false;
            for (size_t i = 0; i < std::size(kAllowed); ++i) {
                if (file == kAllowed[i].file && text.find(kAllowed[i].text) != std::string::npos) {
                    allowed = true;
                    used[i] = true;
                }
            }
            if (!allowed) found.push_back({file, line, text});
        }
    }
    return found;
}

}  // namespace

TEST(RawNumberReads, NoJsonNumberIsReadPastJsonFieldOutsideTheListedPlaces) {
    const std::string root = platform::test::sourceFolder();
    ASSERT_TRUE(fs::is_directory(root + "src")) << "no source tree at '" << root << "'";
    std::vector<bool> used;
    for (const Found& f : unlistedReads(root, used))
        ADD_FAILURE() << f.file << ":" << f.line << ": a JSON number read past JsonField:" << f.text;
    // An entry whose read is gone is taken off the list, so that it cannot cover a new one.
    for (size_t i = 0; i < used.size(); ++i)
        EXPECT_TRUE(used[i]) << kAllowed[i].file << " no longer has \"" << kAllowed[i].text << "\"";
}

TEST(RawNumberReads, TheScanSeesEachFormOfARead) {
    for (const char* line : {"int64_t n = v.get<int64_t>();", "auto n = v->get<int>();", "x = j.get<double>();",
                             "f(j.template get<long long>());", "j.get_to(n);", "row.value(\"id\", 0) == base",
                             "e.value(\"x\", 0.0)", "v.get<std::uint64_t>()", "v.get < float > ()"})
        EXPECT_TRUE(std::regex_search(std::string(line), kRead)) << line;
    for (const char* line : {"v.get<std::string>()", "v.get<bool>()", "JsonField::wholeOr(row, \"id\", 0)",
                             "std::get<int>(variant)", "return get<double>(i);",
                             "row.value(\"name\", \"\")", "row.value(\"open\", false)"})
        EXPECT_FALSE(std::regex_search(std::string(line), kRead)) << line;
}
