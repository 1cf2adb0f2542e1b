#include "almanac/check/forecasts/forecast_record.h"

#include <map>
#include <vector>

#include "almanac/check/daily/stored_markup.h"

namespace almanac::check {
namespace {

using Kind = StoredNode::Kind;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool isTag(const StoredNode& n, Kind kind, std::string_view name) { return n.kind == kind && n.name == name; }

// The record's items as the screen sees them.
enum class ItemKind { Break, TitleSpan, LineSpan, Text, Other };
struct Item {
    ItemKind kind;
    std::string text;
};

const char* itemName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Break: return "a line break";
        case ItemKind::TitleSpan: return "the title span";
        case ItemKind::LineSpan: return "a pada line span";
        case ItemKind::Text: return "a month paragraph";
        case ItemKind::Other: return "other markup";
    }
    return "";
}

// Root, one record and nothing else around it; returns the record's inside.
std::optional<std::vector<StoredNode>> recordInside(const std::vector<StoredNode>& nodes, ForecastFindings& out) {
    std::vector<const StoredNode*> outer;  // nodes outside the record
    std::vector<StoredNode> inside;
    int records = 0;
    for (const auto& n : nodes) {
        if (n.depth >= 2) {
            inside.push_back(n);
        } else if (n.kind == Kind::Other) {
            out.push_back({n.raw.starts_with("<?xml") ? ForecastRule::Container : ForecastRule::Markup,
                           "holds " + std::string(n.raw.substr(0, 20))});
        } else if (!(n.kind == Kind::Text && isLayoutSpace(n.raw))) {
            outer.push_back(&n);
            records += isTag(n, Kind::StartTag, "record") && n.depth == 1;
        }
    }
    bool sound = outer.size() == 2 + 2 * static_cast<std::size_t>(records) && records == 1;
    if (sound) {
        const StoredNode& root = *outer.front();
        const std::map<std::string_view, std::string_view> attributes(root.attributes.begin(), root.attributes.end());
        sound = isTag(root, Kind::StartTag, "level") && root.attributes.size() == 2 && attributes.size() == 2 &&
                attributes.count("x") && attributes.at("x") == "325" && attributes.count("y") &&
                attributes.at("y") == "100" && isTag(*outer.back(), Kind::EndTag, "level") &&
                isTag(*outer[1], Kind::StartTag, "record") && outer[1]->attributes.empty() &&
                isTag(*outer[2], Kind::EndTag, "record");
    }
    if (!sound) {
        out.push_back({ForecastRule::Container,
                       "the document is not one <level x=\"325\" y=\"100\"> holding exactly one bare <record>"});
        return std::nullopt;
    }
    return inside;
}

void checkMarkup(const std::vector<StoredNode>& inside, ForecastFindings& out) {
    std::map<std::string_view, int> starts;
    std::vector<std::string_view> open;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const StoredNode& n = inside[i];
        if (n.kind == Kind::Other) {
            out.push_back({ForecastRule::Markup, "holds " + std::string(n.raw.substr(0, 20))});
            continue;
        }
        if (n.kind == Kind::EndTag) {
            if (open.empty() || open.back() != n.name)
                out.push_back({ForecastRule::Markup, std::string(n.raw) + " closes no open element of its name"});
            else
                open.pop_back();
            continue;
        }
        if (n.kind == Kind::Text) {
            if (n.raw.find('&') != std::string_view::npos)
                out.push_back({ForecastRule::Markup, "an entity or character reference in the text"});
            continue;
        }
        if (n.kind == Kind::EmptyElementTag) {
            out.push_back({ForecastRule::Markup, std::string(n.raw) + " is not stored as a start and an end tag"});
            continue;
        }
        open.push_back(n.name);
        ++starts[n.name];
        const bool styled = n.name == "span";
        if (n.name != "span" && n.name != "b" && n.name != "br")
            out.push_back({ForecastRule::Markup, std::string("the element <").append(n.name) + "> has no place here"});
        const bool attributesRight =
            styled ? n.attributes.size() == 1 && n.attributes[0].first == "style" &&
                         (n.attributes[0].second == "font-size:20;" || n.attributes[0].second == "font-size:16;")
                   : n.attributes.empty();
        if (!attributesRight) out.push_back({ForecastRule::Markup, std::string(n.raw) + " carries other attributes"});
        if (n.name == "br" && !(i + 1 < inside.size() && isTag(inside[i + 1], Kind::EndTag, "br")))
            out.push_back({ForecastRule::Markup, "a <br> not directly followed by its end tag"});
    }
    if (!open.empty()) out.push_back({ForecastRule::Markup, std::string("<").append(open.back()) + "> is never closed"});
    for (auto [name, count] : std::map<std::string_view, int>{{"span", 4}, {"b", 1}, {"br", 28}})
        if (starts[name] != count)
            out.push_back({ForecastRule::Markup, std::to_string(starts[name]) + " <" + std::string(name) +
                                                     "> where the record holds " + std::to_string(count)});
}

// The record's children as items; a span must hold text only, the title span
// one <b> of text only.
std::vector<Item> items(const std::vector<StoredNode>& inside) {
    std::vector<Item> result;
    for (std::size_t i = 0; i < inside.size();) {
        const StoredNode& n = inside[i];
        if (n.kind == Kind::Text) {
            if (!trimmed(n.raw).empty()) result.push_back({ItemKind::Text, std::string(trimmed(n.raw))});
            ++i;
            continue;
        }
        // The run of nodes up to the end of this child.
        std::size_t end = i + 1;
        while (end < inside.size() && inside[end].depth > n.depth) ++end;
        if (n.kind == Kind::StartTag && end < inside.size()) ++end;  // its end tag
        std::vector<StoredNode> run(inside.begin() + i, inside.begin() + end);
        auto textOnly = [](const StoredNode& t) { return t.kind == Kind::Text; };
        Item item{ItemKind::Other, {}};
        if (run.size() == 2 && isTag(run[0], Kind::StartTag, "br")) {
            item.kind = ItemKind::Break;
        } else if (isTag(run[0], Kind::StartTag, "span") && !run[0].attributes.empty()) {
            const std::string_view style = run[0].attributes[0].second;
            if (style == "font-size:16;" && run.size() == 3 && textOnly(run[1])) {
                item = {ItemKind::LineSpan, std::string(trimmed(run[1].raw))};
            } else if (style == "font-size:20;") {
                std::vector<StoredNode> content;
                for (std::size_t k = 1; k + 1 < run.size(); ++k)
                    if (!(textOnly(run[k]) && isLayoutSpace(run[k].raw))) content.push_back(run[k]);
                if (content.size() == 3 && isTag(content[0], Kind::StartTag, "b") && textOnly(content[1]) &&
                    isTag(content[2], Kind::EndTag, "b"))
                    item = {ItemKind::TitleSpan, std::string(trimmed(content[1].raw))};
            }
        }
        result.push_back(item);
        i = end;
    }
    return result;
}

std::vector<ItemKind> expectedOrder() {
    std::vector<ItemKind> order = {ItemKind::TitleSpan, ItemKind::Break};
    for (int line = 0; line < 3; ++line) order.insert(order.end(), {ItemKind::Break, ItemKind::LineSpan});
    for (int month = 0; month < 12; ++month)
        order.insert(order.end(), {ItemKind::Break, ItemKind::Break, ItemKind::Text});
    return order;
}

}  // namespace

std::optional<ForecastRecord> readForecastRecord(std::string_view document, ForecastFindings& out) {
    const auto nodes = storedNodes(document);
    if (!nodes) {
        out.push_back({ForecastRule::Container, "the document breaks off inside a tag"});
        return std::nullopt;
    }
    const auto inside = recordInside(*nodes, out);
    if (!inside) return std::nullopt;
    const std::size_t before = out.size();
    checkMarkup(*inside, out);

    const auto found = items(*inside);
    const auto expected = expectedOrder();
    for (std::size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
        const bool missing = i >= found.size();
        if (missing || i >= expected.size() || found[i].kind != expected[i]) {
            out.push_back({ForecastRule::Order,
                           "item " + std::to_string(i + 1) + " is " +
                               (missing ? std::string("missing") : itemName(found[i].kind)) + " where " +
                               (i < expected.size() ? itemName(expected[i]) : "the record's end") + " belongs"});
            return std::nullopt;
        }
    }
    if (out.size() != before) return std::nullopt;

    ForecastRecord record;
    record.title = found[0].text;
    for (int line = 0; line < 3; ++line) record.padaLines[line] = found[3 + 2 * line].text;
    for (int month = 0; month < 12; ++month) record.paragraphs[month] = found[10 + 3 * month].text;
    return record;
}

}  // namespace almanac::check
