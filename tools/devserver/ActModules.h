#pragma once
// The modules that answer the world's acts, each registered from its own file, so that a
// new module adds its files and edits no list: RoleActs, ActTable, DevServer and the build
// know no module by name.
//
// How a module joins:
//   1. Its class (tools/devserver/<Module>.{h,cpp}) gives a `registerActs(ActTable&)` that
//      adds each act it answers to its own function (see ActTable.h).
//   2. Its .cpp holds one registration object at namespace scope:
//          const ActModules::Module registered("Gear", [](ActModules& modules, ActTable& table) {
//              modules.get<GearAnswers>().registerActs(table);
//          });
//      `modules.get<T>()` is the one instance of a module class the world makes (from the
//      client's configuration folder, T(configFolder), where it reads tables), shared by every module that asks
//      for it, so a module reaches another's rules (the pirates' finds on a barrier) the
//      same way the role's own acts do.
// The registrations are static objects that nothing else names: the build links the
// devserver's library whole (tools/devserver/CMakeLists.txt), or the linker would drop
// them. ActModulesTest checks that every module file is registered.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace devserver {

class ActTable;
class DrawGenerator;

class ActModules {
public:
    using Registrar = std::function<void(ActModules& modules, ActTable& table)>;

    // A module's registration, made once at start-up by a static object of its file.
    struct Module {
        Module(const char* name, Registrar registrar);
    };

    // The registered modules' names, in the order they register their acts (by name, so
    // that the order does not hang on the linker's).
    static std::vector<std::string> names();

    // `draws` (may be null) picks the drops of the world's draws; it must outlive this.
    ActModules(std::string configFolder, DrawGenerator* draws);

    // Lets every registered module add its acts to `table`, which calls back into the
    // instances this holds: they must outlive it.
    void registerActs(ActTable& table);

    // The one instance of `T`, made on first use from the configuration folder (or without
    // it, for a module that reads no table).
    template <class T>
    const T& get() {
        std::lock_guard lock(_mutex);
        std::shared_ptr<const void>& made = _made[std::type_index(typeid(T))];
        if (!made) {
            if constexpr (std::is_constructible_v<T, const std::string&>)
                made = std::make_shared<const T>(_configFolder);
            else
                made = std::make_shared<const T>();
        }
        return *static_cast<const T*>(made.get());
    }

    DrawGenerator* draws() const { return _draws; }

private:
    std::string _configFolder;
    DrawGenerator* _draws;
    std::mutex _mutex;
    std::map<std::type_index, std::shared_ptr<const void>> _made;
};

}  // namespace devserver
