// The items of a record file named as its reader and writer name them: the
// names are read, in the file's order, from the walk over the record's fields
// in its source under records/, so that a golden file's failure can say which
// item of which record differs.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class RecordLayout {
 public:
  // The layout of the record whose fields the function `walk` (its name as
  // declared, e.g. "ZaKazdymPolem") of `sourceFile` (from the source tree's
  // root, e.g. "records/rekord_karty.cpp") visits: each "r.Name" in order, a
  // helper called as "Helper(r, pole)" taken from the file or the records
  // headers it includes, an array field as its elements "Name[i]"; the names of
  // `after` follow, for the items a writer adds after the walk. The source is
  // read only when the names are asked for: a comparison that holds costs
  // nothing.
  RecordLayout(std::string sourceFile, std::string walk, std::vector<std::string> after = {});

  std::vector<std::string> Names() const;

  // Where the first difference of two record files stands: "record R, item N
  // (Name)" for the item holding byte `column` (from 0) of line `line` (from 0)
  // of `lines`, items separated by commas outside double quotes and every line
  // a write of whole items.
  std::string Describe(const std::vector<std::string>& lines, std::size_t line,
                       std::size_t column) const;

 private:
  std::string sourceFile_;
  std::string walk_;
  std::vector<std::string> after_;
};

}  // namespace testkit
