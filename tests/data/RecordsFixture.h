#pragma once
// The records' tests: the tables of tests/fixtures/records/config loaded into a store under
// the keys the game gives them, and every manager the records reach.
#include <filesystem>

#include "config/ConfigFixture.h"

class RecordsFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        loadFixtureTables("records");
        makeManagers();
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 6000}};
    }
};
