#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

// The sample world copied into a folder of the test's own; `edit` changes the "data" of
// the stored role reply (acts/roleInfo.json).
class EditedWorldFolder {
protected:
    // `editExtended` edits the role's extended block (roleInfoEx: its dailyDB and the rest)
    // the same way.
    explicit EditedWorldFolder(const std::function<void(platform::Json& data)>& edit,
                               const std::function<void(platform::Json& data)>& editExtended = {}) {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        editAct("acts/roleInfo.json", edit);
        editAct("acts/roleInfoEx.json", editExtended);
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;

private:
    void editAct(const std::string& name, const std::function<void(platform::Json& data)>& edit) {
        if (!edit) return;
        const std::string file = _folder.path() + name;
        platform::Json reply = platform::Json::parse(std::ifstream(file));
        edit(reply["data"]);
        std::ofstream(file) << reply.dump();
    }
};
