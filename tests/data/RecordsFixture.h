#pragma once
// The records' tests: the tables of tests/fixtures/records/config loaded into a store under
// the keys the game gives them, and every manager the records reach.
#include <filesystem>

#include "config/ConfigFixture.h"

class RecordsFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useFixture("records");
        const auto folder = _root / "tests/fixtures/records/config";
        ClientDB& db = makeStore();
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group) {
            for (const auto& table : ClientDB::group(group)) {
                if (!std::filesystem::exists(folder / table.file)) continue;
                db.loadTable(table.field, table.file,
                             table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        }
        makeManagers();
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 6000}};
    }
};
