// The key-value store that the nodes of one tree share. What several trees share belongs on a blackboard instead.
#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>

namespace Core::BehaviourTree {

struct Context {
    std::map<std::string, int> intForKeys;
    std::map<std::string, float> floatForKeys;
    std::map<std::string, bool> boolForKeys;
    std::map<std::string, std::any> objectForKeys;
    std::map<int, int> intForIds;
    std::map<int, float> floatForIds;
    std::map<int, bool> boolForIds;
    std::map<int, std::any> objectIds;
    std::map<std::type_index, std::any> objectForTypes;
};

}  // namespace Core::BehaviourTree
