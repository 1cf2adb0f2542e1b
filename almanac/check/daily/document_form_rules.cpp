#include "almanac/check/daily/document_form_rules.h"

#include <algorithm>
#include <set>

#include "almanac/check/daily/stored_markup.h"

namespace almanac::check {
namespace {

using Kind = StoredNode::Kind;

bool isTag(const StoredNode& node) { return node.kind != Kind::Text && node.kind != Kind::Other; }
bool opens(const StoredNode& node) { return node.kind == Kind::StartTag || node.kind == Kind::EmptyElementTag; }

// Runs `check` over the stored nodes of every well-formed table.
template <class Check>
void forEachStoredNode(const DailySequence& s, Check check) {
    for (const auto& table : s.tables) {
        if (!table.document) continue;
        if (const auto nodes = storedNodes(table.text))
            for (const auto& node : *nodes) check(table, node);
    }
}

// The start of a stored text for a message, cut at a character boundary.
std::string shown(std::string_view text) {
    std::size_t length = std::min<std::size_t>(text.size(), 60);
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::string out(1, '"');
    out.append(text.substr(0, length)).push_back('"');
    return out;
}

}  // namespace

void checkWellFormed(const DailySequence& s, FindingSink& out) {
    for (const auto& table : s.tables) {
        if (!table.document) out.add(table, "not well-formed XML: " + table.parseError);
        else if (!storedNodes(table.text)) out.add(table, "markup breaks off inside a tag");
    }
}

void checkDocumentProlog(const DailySequence& s, FindingSink& out) {
    forEachStoredNode(s, [&](const DailyTable& table, const StoredNode& node) {
        if (node.kind == Kind::Other)
            out.add(table, "declaration, comment, document type or character data: " + shown(node.raw));
        else if (node.kind == Kind::Text && node.depth == 0 && !isLayoutSpace(node.raw))
            out.add(table, "text outside the root element: " + shown(node.raw));
    });
}

void checkRootElement(const DailySequence& s, FindingSink& out) {
    forEachStoredNode(s, [&](const DailyTable& table, const StoredNode& node) {
        if (!opens(node) || node.depth != 0) return;
        if (node.name != "level") out.add(table, "root element is " + shown(node.name) + ", not level");
        const std::set<std::pair<std::string_view, std::string_view>> attributes(node.attributes.begin(),
                                                                                  node.attributes.end());
        const std::set<std::pair<std::string_view, std::string_view>> expected{{"x", "325"}, {"y", "100"}};
        if (attributes != expected || node.attributes.size() != 2)
            out.add(table, "root attributes are not exactly x=\"325\" y=\"100\": " + shown(node.raw));
    });
}

void checkRecordChildren(const DailySequence& s, FindingSink& out) {
    forEachStoredNode(s, [&](const DailyTable& table, const StoredNode& node) {
        if (node.depth != 1) return;
        if (node.kind == Kind::Text && !isLayoutSpace(node.raw))
            out.add(table, "text between records: " + shown(node.raw));
        if (!opens(node)) return;
        if (node.name != "record") out.add(table, "child of level is not a record: " + shown(node.raw));
        else if (!node.attributes.empty()) out.add(table, "record with attributes: " + shown(node.raw));
    });
}

void checkEntityReferences(const DailySequence& s, FindingSink& out) {
    static constexpr std::string_view kLineBreak = "&lt;br&gt;";
    for (const auto& table : s.tables) {
        const std::string_view text = table.text;
        for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
            if (text.substr(at).starts_with(kLineBreak)) {
                at += kLineBreak.size() - 1;
                continue;
            }
            out.add(table, "entity reference other than &lt;br&gt;: " + shown(text.substr(at, 12)));
        }
    }
}

void checkRecordCount(const DailySequence& s, FindingSink& out) {
    for (const auto& table : s.tables) {
        if (!table.document) continue;
        const std::size_t records = table.document->root().childCount();
        const std::size_t days = static_cast<std::size_t>(table.lastDay - table.firstDay + 1);
        if (records != days)
            out.add(table, std::to_string(records) + " records for " + std::to_string(days) + " days");
    }
}

void checkRecordElements(const DailySequence& s, FindingSink& out) {
    for (const auto& table : s.tables) {
        if (!table.document) continue;
        const auto level = table.document->root();
        for (std::size_t r = 0; r < level.childCount(); ++r) {
            const auto record = level.child(r);
            const int day = table.firstDay + static_cast<int>(r);
            std::string names;
            for (std::size_t e = 0; e < record.childCount(); ++e) names += std::string(record.child(e).name()) + " ";
            std::string expected;
            for (auto name : fieldNames()) expected += std::string(name) + " ";
            if (names != expected) out.add(table.name, day, "elements are not the 26 in order: " + names);
        }
    }
    // Text only: no attributes on a value element and nothing inside it but text.
    forEachStoredNode(s, [&](const DailyTable& table, const StoredNode& node) {
        if (node.kind == Kind::Text && node.depth == 2 && !isLayoutSpace(node.raw))
            out.add(table, "text between the elements of a record: " + shown(node.raw));
        if (!isTag(node) || node.depth < 2 || node.kind == Kind::EndTag) return;
        if (node.depth > 2) out.add(table, "element inside a value: " + shown(node.raw));
        else if (!node.attributes.empty()) out.add(table, "value element with attributes: " + shown(node.raw));
    });
}

void checkDate(const DailySequence& s, FindingSink& out) {
    for (const auto& day : s.days)
        if (day[Field::Date] != std::to_string(day.date.day))
            out.add(day, "Date " + shown(day[Field::Date]) + " at the record of day " + std::to_string(day.date.day));
}

}  // namespace almanac::check
