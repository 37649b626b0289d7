// A folder's whole tree as a value.
#include "testkit/folder_tree.h"

#include <fstream>
#include <iterator>

namespace testkit {

std::map<std::string, std::string> FolderTree(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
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

}  // namespace testkit
