#include "devserver/ActModules.h"

#include "platform/core/Log.h"

namespace devserver {

namespace {

// Filled by the modules' static objects before main; a function's static, so that it
// exists whichever file's objects are made first.
std::map<std::string, ActModules::Registrar>& registry() {
    static std::map<std::string, ActModules::Registrar> modules;
    return modules;
}

}  // namespace

ActModules::Module::Module(const char* name, Registrar registrar) {
    if (!registry().emplace(name, std::move(registrar)).second)
        platform::Log::error("devserver: the module '{}' is registered twice; the first stays", name);
}

std::vector<std::string> ActModules::names() {
    std::vector<std::string> names;
    for (const auto& [name, registrar] : registry()) names.push_back(name);
    return names;
}

ActModules::ActModules(std::string configFolder, DrawGenerator* draws)
    : _configFolder(std::move(configFolder)), _draws(draws) {}

void ActModules::registerActs(ActTable& table) {
    for (const auto& [name, registrar] : registry()) registrar(*this, table);
}

}  // namespace devserver
