// Golden files: the expected pages of a printout, kept as UTF-8 text beside the
// tests (e.g. printing/testdata/<case>.txt) and compared whole. A test run with
// TRELVIN_REFRESH_GOLDEN=1 in its environment rewrites them from what was printed,
// so that a changed printout shows in the diff.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "testkit/printer_capture.h"

namespace testkit {

// Compares every page the capture printed with the golden file: the lines of each
// page, a line holding only a form feed between pages, each line ended by a line
// feed. A relative path is taken from the source tree's root. With
// TRELVIN_REFRESH_GOLDEN=1 the file is written instead and the comparison holds.
// With `withFontSizes`, each line starts with its font size and "|" ("12|  X"),
// for the forms whose lines the font size moves into place.
::testing::AssertionResult MatchesGoldenFile(const PrinterCapture& capture,
                                             const std::filesystem::path& goldenFile,
                                             bool withFontSizes = false);

}  // namespace testkit
