#include "tests/core/support/document_files.h"

#include <fstream>
#include <sstream>

#include "platform/xml/xml_document.h"

namespace document_files {

std::string root() { return DOCUMENT_ROOT; }

std::string text(const std::string& relativePath) {
    std::ifstream in(root() + "/" + relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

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

std::string monthClassWord(int month) {
    static const char* const words[] = {"January", "February", "March",     "Aprial",  "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return words[month];
}

}  // namespace document_files
