#include "tests/core/support/document_files.h"

#include "almanac/documents/text_files.h"
#include "platform/xml/xml_document.h"

namespace document_files {

std::string root() { return DOCUMENT_ROOT; }

std::string text(const std::string& relativePath) { return almanac::readTextFile(root() + "/" + relativePath); }

expected::Values dayRecord(const std::string& dailyTable, int dayIndex) {
    const platform::XmlDocument document(text("Months/" + dailyTable + ".xml"));
    const platform::XmlElement record = document.root().child(static_cast<std::size_t>(dayIndex));
    expected::Values values;
    for (std::size_t i = 0; i < record.childCount(); ++i)
        values[std::string(record.child(i).name())] = record.child(i).text();
    return values;
}

std::string firstRecordMarkup(const std::string& relativePath) {
    const platform::XmlDocument document(text(relativePath));
    return document.root().child("record").markup();
}

std::string allRecordsMarkup(const std::string& relativePath) {
    const platform::XmlDocument document(text(relativePath));
    std::string markup;
    for (std::size_t i = 0; i < document.root().childCount(); ++i) markup += document.root().child(i).markup();
    return markup;
}

}  // namespace document_files
