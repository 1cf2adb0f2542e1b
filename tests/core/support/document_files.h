#pragma once
// The committed documents read straight from their files, beside the
// registry, so tests can tell whether the app showed the right one.
#include <string>

#include "tests/core/support/expected_pages.h"

namespace document_files {

// The folder the build embedded the documents from.
std::string root();
// The text of a document, "Months/March_2025.xml" say; throws if it cannot be read.
std::string text(const std::string& relativePath);
// The values of the day record at `dayIndex` of a daily table ("March_2025"),
// as the reading rules give them.
expected::Values dayRecord(const std::string& dailyTable, int dayIndex);
// The markup of a document's records, the first one or all in order.
std::string firstRecordMarkup(const std::string& relativePath);
std::string allRecordsMarkup(const std::string& relativePath);

}  // namespace document_files
