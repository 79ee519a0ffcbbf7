#pragma once
// The sample world copied into a folder of the test's own; `edit` changes the "data" of
// the stored role reply (acts/roleInfo.json).
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

class EditedWorldFolder {
protected:
    explicit EditedWorldFolder(const std::function<void(platform::Json& data)>& edit) {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        if (!edit) return;
        const std::string file = _folder.path() + "acts/roleInfo.json";
        platform::Json reply = platform::Json::parse(std::ifstream(file));
        edit(reply["data"]);
        std::ofstream(file) << reply.dump();
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;
};
