// The rule lookups over configuration tables from outside: one table, keyed by its id,
// stands in for every table the rules read; each lookup is asked with levels, counts and
// ids taken from the input. A lookup gives a value or nothing, never a crash.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "config/ConfigRules.h"
#include "engine/ConfigTable.h"
#include "platform/core/Json.h"

// Splits the input into a four-byte header, which supplies the numeric arguments, and JSON text,
// which supplies the table rows. The rows are stored once by id and that table is registered under
// every name in the list, then the lookups run one after another on the same rules object. Their
// results are dropped, since only getting through the calls matters here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    // Exactly four bytes pass this test but leave no JSON text, so the parse below discards them.
    if (size < 4) return 0;
    // Read as signed, so levels run from -128 to 127 and a byte of 0xFF asks for level -1.
    const int64_t level = static_cast<int8_t>(data[0]);
    const int q = data[1] % 8;
    // Low byte first, then read as signed: 0x2C 0x01 gives 300, and 0xFF 0xFF gives -1.
    const int64_t id = static_cast<int16_t>(data[2] | (data[3] << 8));
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    auto parsed = platform::Json::parse(std::string_view(reinterpret_cast<const char*>(data + 4), size - 4), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return 0;
    auto table = ConfigTable::keyed("id");
    for (const auto& row : parsed) {
        if (!row.is_object() || !row.contains("id")) continue;
        // A row whose id makes no key is left out, and the other rows still count.
        if (auto key = ConfigKey::fromJson(row["id"])) table.put(*key, row);
    }
    ConfigRules rules;
    for (const char* field : {"actorDialog", "control", "costCount", "effecttype", "equiplevel", "equiprefinelv", "exp",
                              "holyLevel", "item", "jdVipPackage", "mapItemPoint", "mapdata", "pet", "petadvance",
                              "petlevel", "petpotential", "vip"})
        rules.setTable(field, table);
    (void)rules.getNeedExp(level, q);
    (void)rules.getPetAllExp(level, q);
    (void)rules.getTrainCoefficient(level);
    (void)rules.getExpForLvup(level);
    (void)rules.getHpMpRewardForLv(level);
    (void)rules.getEliteExpMoneyForLv(level, id);
    (void)rules.getGoldForLvEquip(level, q);
    (void)rules.getExpForRefine(level, q);
    (void)rules.getHolyLvUpNdExp(level, q);
    (void)rules.getHolyPurifyCfg(level, id);
    (void)rules.getAdvanceNeed(id, level);
    (void)rules.getMaxAdvance(id);
    (void)rules.getMaxPotential();
    (void)rules.getTalent(id);
    (void)rules.getPetAwakeAttr(id, level);
    (void)rules.getPurifyStoneExp(id);
    (void)rules.getCostCountByTypeAndTime(id, level);
    (void)rules.getCostCountByType(id);
    (void)rules.getMaxVipLevel();
    (void)rules.getCtrlNumber("maxHp");
    (void)rules.getMaxHp();
    (void)rules.getMaxMp();
    (void)rules.getGrowBase("hp");
    (void)rules.getExpPets();
    (void)rules.isExpPet(id);
    (void)rules.getEffectTypeStr(id);
    (void)rules.getAttrChangeStr(id, static_cast<double>(level) / 3);
    (void)rules.getPreViewPetByTypes(q);
    (void)rules.getGiftRewardByTypeId(id);
    (void)rules.getGiftList(q % 2);
    rules.initShopList();
    (void)rules.getItemByID(id);
    // Runs before the map reward reads, so that they follow a build over the input's rows.
    rules.buildMapRewardData();
    (void)rules.mapRewardData();
    (void)rules.getMapRewardTenData();
    (void)rules.getMapItemPos(level);
    (void)rules.getPassChapterDialog(level);
    return 0;
}
