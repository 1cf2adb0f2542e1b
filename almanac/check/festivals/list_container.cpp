#include "almanac/check/festivals/list_container.h"

#include <stdexcept>

#include "platform/xml/xml_document.h"

namespace almanac::check {
namespace {

constexpr std::string_view kRootStart = "<level x=\"325\" y=\"100\">";
constexpr std::string_view kRootEnd = "</level>";
constexpr std::string_view kRecordStart = "<record>";
constexpr std::string_view kRecordEnd = "</record>";
constexpr std::string_view kLineEnd = "<br></br>";

bool isBlankSpace(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::size_t count(std::string_view s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

ListContainer readListContainer(std::string_view document, std::string_view xml) {
    ListContainer out;
    auto fault = [&](const char* rule, std::string text) {
        out.findings.push_back({std::string(document), 0, rule, std::move(text)});
    };
    try {
        platform::XmlDocument parsed(xml);
        const platform::XmlElement root = parsed.root();
        if (root.name() != "level" || root.childCount() != 1 || root.child(0).name() != "record")
            fault("container", "the root must be `level` holding one `record`");
    } catch (const std::runtime_error& e) {
        fault("container", e.what());
        return out;
    }
    for (std::string_view banned : {"<?", "<!", "&"})
        if (xml.find(banned) != std::string_view::npos)
            fault("container", "holds " + inQuotes(banned) + ": no declaration, comment, CDATA or reference");
    // The root's start tag, with exactly its two attributes, opens the text.
    const std::size_t recordStart = xml.find(kRecordStart);
    const std::size_t recordEnd = xml.rfind(kRecordEnd);
    if (xml.substr(0, kRootStart.size()) != kRootStart || recordStart == std::string_view::npos ||
        !isBlankSpace(xml.substr(kRootStart.size(), recordStart - kRootStart.size()))) {
        fault("container", "the text must open with " + std::string(kRootStart) + " and then <record>");
        return out;
    }
    if (recordEnd == std::string_view::npos || recordEnd < recordStart || count(xml, "<record") != 1) {
        fault("container", "one <record> ... </record>");
        return out;
    }
    const std::string_view tail = xml.substr(recordEnd + kRecordEnd.size());
    const std::size_t rootEnd = tail.find(kRootEnd);
    if (rootEnd == std::string_view::npos || !isBlankSpace(tail.substr(0, rootEnd)) ||
        !isBlankSpace(tail.substr(rootEnd + kRootEnd.size())))
        fault("container", "nothing but </level> may follow </record>");

    const std::string_view content =
        xml.substr(recordStart + kRecordStart.size(), recordEnd - recordStart - kRecordStart.size());
    // Source lines: the rest of the <record> line, then one per list line.
    std::vector<std::string_view> source;
    for (std::size_t from = 0;;) {
        const std::size_t lf = content.find('\n', from);
        source.push_back(content.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from));
        if (lf == std::string_view::npos) break;
        from = lf + 1;
    }
    if (!isBlankSpace(source.front())) fault("line-form", "the first line must begin a source line");
    bool blankAfterLines = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::string_view piece = source[i];
        if (isBlankSpace(piece)) {
            blankAfterLines = !out.lines.empty();
            continue;
        }
        if (blankAfterLines) fault("line-form", "a blank source line stands between two lines");
        blankAfterLines = false;
        // Each "<br></br>" ends a line; a line feed must follow it at once.
        for (std::size_t br = piece.find(kLineEnd); br != std::string_view::npos; br = piece.find(kLineEnd)) {
            out.lines.push_back({std::string(piece.substr(0, br))});
            piece.remove_prefix(br + kLineEnd.size());
            if (!piece.empty())
                fault("line-form", inQuotes(out.lines.back().text) + ": a line feed must follow each <br></br>");
        }
        if (!piece.empty()) {
            fault("line-form", inQuotes(piece) + " must end with <br></br>");
            out.lines.push_back({std::string(piece.substr(0, piece.find("<br")))});
        }
    }
    for (const RecordLine& line : out.lines) {
        if (line.text.find('<') != std::string::npos)
            fault("container", inQuotes(line.text) + ": <br></br> is the only markup in a record");
        if (line.text.find('\r') != std::string::npos)
            fault("line-form", inQuotes(line.text) + " holds a carriage return");
    }
    if (out.lines.empty()) fault("container", "the record holds no line");
    return out;
}

}  // namespace almanac::check
