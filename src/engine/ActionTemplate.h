#pragma once
// Platform actions built from templates written in JSON.
//
// Type definitions (loadDefines) map an action type name to its definition: "creator",
// the action class that makes it (the type name itself when absent), and "params", the
// ordered list of its parameters, each {"name", "type", "childType" (arrays),
// "optional"}. Templates (loadTemplates, merged into one registry by name) each hold a
// "type" and a value per parameter. A value "#name" stands for the argument of that name
// given to create(); a value "@name" for the template of that name, built in its place.
//
// Parameter types: "number", "int", "float", "double"; "bool" ("false" and "0" are false,
// any other text true); "point", "point2", "vector2" ("x,y"); "point3", "vector3"
// ("x,y,z"); "size" ("w,h"); "rect" ("x,y,w,h"); "color" ("r,g,b", or one web colour
// "#rrggbb", which therefore never names an argument); "bezier" ("x1,y1,x2,y2,x,y": the two control points, then the end);
// "animation" (the name of an animation in the animation cache); "node", "action",
// "func" and "array", taken as they are.
//
// Failures come back as texts, never thrown.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class Action;
class Node;
}  // namespace platform

// A named argument of create(): a number or text (or a list of them), a node, an action,
// a callback, or a list of actions (for array parameters).
using ActionArgument = std::variant<platform::Json, std::shared_ptr<platform::Node>, std::shared_ptr<platform::Action>,
                                    std::function<void()>, std::vector<std::shared_ptr<platform::Action>>>;
using ActionArguments = std::map<std::string, ActionArgument>;

class ActionTemplate {
public:
    struct Built {
        std::shared_ptr<platform::Action> action;  // null on failure
        std::string error;
    };

    static ActionTemplate& getInstance();

    // False when the file cannot be read as a JSON object.
    bool loadDefines(const std::string& path);
    // Converts every parameter value by its type; the first error, or nothing.
    std::optional<std::string> loadTemplates(const std::string& path);
    // The same, from values already read.
    void addDefines(const platform::Json& defines);
    std::optional<std::string> addTemplates(const platform::Json& templates);

    // Builds the action of the template with the named arguments.
    Built create(const std::string& name, const ActionArguments& arguments = {}) const;

    bool hasTemplate(const std::string& name) const { return _templates.count(name) != 0; }
    void clear();

    ActionTemplate();
    ~ActionTemplate();

    struct Value;  // a converted parameter value

private:
    struct Param {
        std::string name, type, childType;
        bool optional = false;
    };
    struct Define {
        std::string creator;
        std::vector<Param> params;
    };
    struct Template {
        std::string type;
        std::map<std::string, std::shared_ptr<Value>> values;  // by parameter name
    };

    Built build(const std::string& name, const ActionArguments& arguments, int depth) const;
    Built buildTemplate(const std::string& name, const Template& t, const ActionArguments& arguments, int depth) const;

    std::map<std::string, Define> _defines;
    std::map<std::string, Template> _templates;
};
