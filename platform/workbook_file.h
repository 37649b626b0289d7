// The reading of an .xls workbook by the parsing library inside the process that
// asks. A damaged file can crash that library or make it read out of bounds, so
// only the workbook reader program calls this; the program itself reads a
// workbook through that reader (platform/workbook.h).
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/workbook_cells.h"

namespace platform {

// The cells of `range` of the sheet named `sheet`, or of the sheet at `position`
// (1 the first), of the workbook `file`, as ReadWorkbookRange gives them.
// Errors: 53 no file, 9 a file that is no workbook or has no such sheet.
WorkbookCells ReadWorkbookFile(const std::filesystem::path& file, std::string_view sheet,
                               const CellRange& range);
WorkbookCells ReadWorkbookFile(const std::filesystem::path& file, int position,
                               const CellRange& range);

}  // namespace platform
