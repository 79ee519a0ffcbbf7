#include "config/Texts.h"

#include "config/ClientDB.h"

namespace texts {

std::string get(int64_t id) { return g_clientDB ? g_clientDB->getTextByID(id) : std::string(); }

std::string get(int64_t id, const std::vector<TextArg>& args) {
    return g_clientDB ? g_clientDB->getTextByID(id, args) : std::string();
}

}  // namespace texts
