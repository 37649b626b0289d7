// The cells of a range of one sheet of an .xls workbook, only read: each cell
// empty, a number or a text, the way a table kept by the user in a spreadsheet
// reaches the documents. Nothing in the workbook runs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace platform {

// The cells of `range` ("A1:J15") of the sheet named `sheet` of the workbook at
// `path` (the system's path form), row by row, each row left to right. A number
// is a number, a text a text, a date or time its text ("2005-03-31"), an empty
// cell or one outside the sheet's filled area empty. Errors: 53 no file, 9 a file
// that is no workbook or has no such sheet, 5 a range that is no cell address.
std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, std::string_view sheet,
                                                    std::string_view range);

// The same from the sheet at `position` (1 the first), for workbooks whose
// sheets' names are not known. Error 9 also when there is no such sheet.
std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, int position,
                                                    std::string_view range);

}  // namespace platform
