// A folder's whole tree as a value.
#include "testkit/folder_tree.h"

#include <fstream>
#include <iterator>

namespace testkit {

std::map<std::string, std::string> FolderTree(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Keys are relative to root, so trees taken from different roots can be compared.
    std::string& value = tree[entry.path().lexically_relative(root).string()];
    if (entry.is_directory()) {
      value = "<folder>";
      continue;
    }
    std::ifstream file(entry.path(), std::ios::binary);
    value.assign(std::istreambuf_iterator<char>(file), {});
  }
  return tree;
}

// With before {a:1, b:2} and after {a:3, c:4} the result is a, c, then b with the mark.
std::vector<std::string> ChangedEntries(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : after) {
    const auto was = before.find(path);
    // The end check comes first because was may be dereferenced only when the path was found. A
    // file replaced by a folder counts as changed through its "<folder>" value.
    if (was == before.end() || was->second != bytes)
      changed.push_back(path);
  }
  for (const auto& [path, bytes] : before) {
    if (!after.contains(path))
      changed.push_back(path + " (usunięty)");
  }
  return changed;
}

}  // namespace testkit
