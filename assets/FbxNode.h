#pragma once
// One record of an FBX file: a name, typed values and child records.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace samples {

using FbxValue = std::variant<std::int32_t, std::int64_t, float, double, std::string, std::vector<std::int32_t>,
                              std::vector<std::int64_t>, std::vector<float>, std::vector<double>>;

struct FbxNode {
  std::string name;
  std::vector<FbxValue> values;
  std::vector<FbxNode> children;
  // Written with a nested list even when it has no children, for records that readers expect as a scope.
  bool scope = false;

  // Adds a child record and returns it, so that nested records read top-down.
  FbxNode& Add(std::string childName, std::vector<FbxValue> childValues = {}) {
    children.push_back({std::move(childName), std::move(childValues), {}, false});
    return children.back();
  }
};

}  // namespace samples
