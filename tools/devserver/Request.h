#pragma once
// One request as the local world received it: the raw query, its decoded values, and
// for game and account requests the decoded parameters and the signature check.
#include <map>
#include <string>

namespace devserver {

struct Request {
    std::string path;                          // decoded, e.g. "/game.php"
    std::string target;                        // as received: the path and the still-encoded query
    std::string rawQuery;                      // the query text as received (encoded), without the "?"
    std::map<std::string, std::string> query;  // decoded values by name (the first of a repeated name)
    std::string remoteAddress;                 // the client's address
    // Game and account requests: the decoded `params` text and the fields read from it.
    std::string paramsText;
    std::string mod;
    std::string act;
    bool signatureValid = false;

    // A decoded query value, or "" when absent.
    std::string value(const std::string& name) const {
        auto it = query.find(name);
        return it == query.end() ? std::string() : it->second;
    }
    bool has(const std::string& name) const { return query.count(name) != 0; }
};

}  // namespace devserver
