#include "config/ConfigLoader.h"

#include "ConfigFixture.h"
#include "engine/ProtectedNumber.h"
#include "platform/crypto/Md5.h"
#include "platform/device/ScriptedNativeBridge.h"

namespace {

class ConfigLoaderTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useFixture("config");
    }
    static ConfigTable load(const std::string& file, const std::optional<std::string>& key = std::nullopt,
                            bool splitText = true) {
        auto table = ConfigLoader::loadJsonConfig("config/" + file, key, splitText);
        EXPECT_TRUE(table) << file;
        return table ? std::move(*table) : ConfigTable::list();
    }
    static std::string name(const Json* row) { return row ? row->value("name", std::string("?")) : "(none)"; }
};

TEST_F(ConfigLoaderTest, FilesWhoseDigestsMatchLeaveTheFlagUnset) {
    for (const char* file : {"keyedLower.json", "keyedUpper.json", "keyedMixed.json", "listTable.json", "nameKey.json",
                             "texts.json", "skills.json", "notArray.json", "emptyArray.json"})
        load(file);
    EXPECT_TRUE(confgMd5.isLoaded());
    EXPECT_FALSE(confgMd5.isModify());
}

TEST_F(ConfigLoaderTest, AChangedFileSetsTheFlagAndIsStillUsed) {
    platform::LogCapture log;
    ConfigTable table = load("changed.json");
    EXPECT_EQ(name(table.findById(1)), "changed after its digest was taken");
    EXPECT_TRUE(confgMd5.isModify());
    std::string digest = platform::Md5::hex(*platform::FileUtils::getInstance().readBytes("config/changed.json"));
    EXPECT_TRUE(log.contains("error " + std::string(72, '+') + "\tconfig/changed.json\t" + std::string(32, '0') + "\t" +
                             digest));

    // Once set, the flag stays set for the run, whatever loads next.
    load("keyedUpper.json");
    EXPECT_TRUE(confgMd5.isModify());
}

TEST_F(ConfigLoaderTest, AFileWithoutADigestEntryCountsAsChanged) {
    platform::LogCapture log;
    ConfigTable table = load("unlisted.json");
    EXPECT_EQ(name(table.findById(1)), "unlisted");
    EXPECT_TRUE(confgMd5.isModify());
    EXPECT_TRUE(log.contains("\tconfig/unlisted.json\tnil\t"));
}

TEST_F(ConfigLoaderTest, MissingOrBrokenFilesGiveNothing) {
    EXPECT_FALSE(ConfigLoader::loadJsonConfig("config/absent.json"));
    EXPECT_TRUE(confgMd5.isModify());  // a missing file reads as empty text, whose digest differs
    EXPECT_FALSE(ConfigLoader::loadJsonConfig("config/broken.json"));
    EXPECT_FALSE(ConfigLoader::loadJsonFromFile("config/broken.json"));
}

TEST_F(ConfigLoaderTest, TheKeyFieldIsIdThenIDThenIdOrNone) {
    ConfigTable lower = load("keyedLower.json");
    EXPECT_EQ(lower.keyField(), "id");
    EXPECT_EQ(name(lower.findById(100)), "string key");            // "100" and 100 are one key
    EXPECT_EQ(name(lower.findById(200)), "number key");
    EXPECT_EQ(name(lower.findById(300)), "second three hundred");  // a later equal key replaces the earlier row
    EXPECT_EQ(name(lower.findById(ConfigKey::fromText("abc"))), "word key");
    EXPECT_FALSE(lower.findById(ConfigKey::fromText("100")));       // the key is the number, not the text
    EXPECT_EQ(lower.size(), 4u);                                    // the row without a key is left out

    ConfigTable upper = load("keyedUpper.json");
    EXPECT_EQ(upper.keyField(), "ID");
    EXPECT_EQ(name(upper.findById(8)), "eight");
    EXPECT_FALSE(upper.findById(99));

    ConfigTable mixed = load("keyedMixed.json");
    EXPECT_EQ(mixed.keyField(), "Id");
    EXPECT_EQ(name(mixed.findById(2)), "two");

    ConfigTable list = load("listTable.json");
    EXPECT_EQ(list.form(), ConfigTable::Form::List);
    EXPECT_FALSE(list.findById(5));  // a later row's id makes no key
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(name(list.at(1)), "third");  // file order, from 1
    EXPECT_EQ(name(list.at(3)), "second");
    EXPECT_FALSE(list.at(0));
    EXPECT_FALSE(list.at(4));

    // A named key is used even when the rows carry an id.
    ConfigTable byLevel = load("listTable.json", "level");
    EXPECT_EQ(name(byLevel.findById(1)), "first");
}

TEST_F(ConfigLoaderTest, WithTheKeyFieldNameTextsStayTexts) {
    ConfigTable table = load("nameKey.json", "name");
    EXPECT_EQ(table.findById(ConfigKey::fromText("100"))->value("value", ""), "text hundred");
    EXPECT_FALSE(table.findById(100));
    EXPECT_EQ(table.findById(200)->value("value", ""), "number two hundred");  // a number stays a number
    EXPECT_EQ(table.findById(ConfigKey::fromText("abc"))->value("value", ""), "word");
}

TEST_F(ConfigLoaderTest, TextFieldsOfTheFirstRowResolveTheirConfigurationTexts) {
    ConfigTable table = load("texts.json");
    const Json& first = *table.findById(1);
    EXPECT_EQ(first["title"], "FlameFox");  // two ids joined by "+" give both texts, nothing between
    EXPECT_EQ(first["word"], "Five");       // a word gives nothing, the 5 its text
    EXPECT_EQ(first["other"], "Fire+6");    // no piece has a text: unchanged
    EXPECT_EQ(first["percent"], "50%");     // "50%" does not read as a number
    EXPECT_EQ(first["plain"], "hello");
    EXPECT_EQ(first["count"], 7);           // a number in the first row: not a text field
    EXPECT_EQ(first["ids"], "Flame");
    EXPECT_EQ(first["gap"], "Fox");         // empty pieces are pieces that give nothing

    const Json& second = *table.findById(2);
    EXPECT_EQ(second["title"], "Flame");      // a number in a text field of a later row resolves too
    EXPECT_EQ(second["count"], "900001");     // a text where the first row had a number: untouched
    EXPECT_EQ(second["later"], "900002");     // a field the first row lacks: untouched
    EXPECT_EQ(second["percent"], "900002%");
    EXPECT_EQ(second["ids"], 123);            // a number without a text stays the number
    EXPECT_EQ(second["gap"], "900099");

    ConfigTable raw = load("texts.json", std::nullopt, /*splitText=*/false);
    EXPECT_EQ((*raw.findById(1))["title"], "900001+900002");
}

TEST_F(ConfigLoaderTest, ConfigurationTextsLoadOnFirstUse) {
    EXPECT_FALSE(ConfigLoader::configTextNode());
    EXPECT_EQ(ConfigLoader::getConfigTextByID(900003), "Line one\nLine two");
    ASSERT_TRUE(ConfigLoader::configTextNode());
    EXPECT_EQ(ConfigLoader::getConfigTextByID(900004), "50% off");  // no arguments: no formatting
    EXPECT_EQ(ConfigLoader::getConfigTextByID(900005, 12), "Deals 12 damage");
    EXPECT_EQ(ConfigLoader::getConfigTextByID(900005), "Deals %d damage");
    EXPECT_FALSE(ConfigLoader::getConfigTextByID(123456));
    EXPECT_EQ(ConfigLoader::splitConfigText(Json(900001)), "Flame");
    EXPECT_EQ(ConfigLoader::splitConfigText(Json(42)), 42);
    EXPECT_TRUE(ConfigLoader::splitConfigText(Json()).is_null());
}

TEST_F(ConfigLoaderTest, ForceRatesAreHeldProtectedInEveryTable) {
    ConfigTable skills = load("skills.json");
    const Json& first = *skills.findById(1);
    EXPECT_TRUE(ProtectedNumber::isProtected(first["enemy1Force"][0]));
    EXPECT_EQ(GN(first["enemy1Force"][0]), 1500);
    EXPECT_EQ(first["enemy1Force"][1], 20);  // the flat amount stays plain
    EXPECT_EQ(GN(first["ally2Force"][0]), 3000.5);
    EXPECT_EQ(first["ally2Force"][1], 7);
    EXPECT_EQ(first["other"], Json::parse("[1, 2]"));
    const Json& second = *skills.findById(2);
    EXPECT_EQ(GN(second["enemy2Force"][0]), 250);
    EXPECT_TRUE(second["ally1Force"].empty());

    // A table kept as decoded protects the force fields of its object entries too.
    ConfigTable raw = load("notArray.json");
    EXPECT_EQ(raw.form(), ConfigTable::Form::Raw);
    EXPECT_EQ(raw.rawValue()["a"], 1);
    EXPECT_EQ(GN(raw.rawValue()["inner"]["enemy1Force"][0]), 10);
    EXPECT_EQ(load("emptyArray.json").rawValue(), Json::array());
}

TEST_F(ConfigLoaderTest, ChangeTextIDResolvesEveryStringAtEveryDepth) {
    Json table = Json::parse(R"({"title": "900001+900002", "n": 900001, "list": ["900002", {"deep": "5"}, "word"]})");
    ConfigLoader::ChangeTextID(table);
    EXPECT_EQ(table, Json::parse(R"({"title": "FlameFox", "n": 900001, "list": ["Fox", {"deep": "Five"}, "word"]})"));
}

TEST_F(ConfigLoaderTest, ChannelOverridesAreReadAndTestedUnderTheirOwnPath) {
    auto bridge = std::make_shared<platform::ScriptedNativeBridge>();
    bridge->answer(std::string(Launcher::CHANNEL_CLASS), "SDK_getPlatformName", "tw");
    bridge->answer(std::string(Launcher::CHANNEL_CLASS), "SDK_getChannel", "2000001");
    Launcher::Options options;
    options.target = Launcher::TargetPlatform::Android;
    options.bridge = bridge;
    g_launcher = std::make_unique<Launcher>(options);
    _singletons->create({&g_sdkManager});
    // The launcher's lookup sends the file to its channel copy.
    platform::FileUtils::getInstance().setFilenameLookupDictionary(
        {{"config/pet.json", "mo/tw/2000001/config/pet.json"}, {"config/face.json", "mo/tw/config/face.json"}});

    EXPECT_EQ(ConfigLoader::digestKey("config/pet.json"), "mo/tw/2000001/config/pet.json");
    EXPECT_EQ(ConfigLoader::digestKey("config/face.json"), "mo/tw/config/face.json");
    EXPECT_EQ(ConfigLoader::digestKey("config/keyedUpper.json"), "config/keyedUpper.json");

    EXPECT_EQ(load("pet.json").findById(10005)->value("name", ""), "channel pet");
    EXPECT_FALSE(confgMd5.isModify());

    platform::LogCapture log;
    EXPECT_EQ(load("face.json").findById(1)->value("face", ""), "platform");
    EXPECT_TRUE(confgMd5.isModify());  // the platform copy has no entry of its own
    EXPECT_TRUE(log.contains("\tmo/tw/config/face.json\tnil\t"));
}

TEST_F(ConfigLoaderTest, ADesktopBuildHasNoOverrides) {
    _singletons->create({&g_sdkManager});
    EXPECT_EQ(g_sdkManager->getPlatformName(), "");
    EXPECT_EQ(ConfigLoader::digestKey("config/pet.json"), "config/pet.json");
    EXPECT_EQ(load("pet.json").findById(10005)->value("name", ""), "plain pet");
    EXPECT_FALSE(confgMd5.isModify());
}

}  // namespace
