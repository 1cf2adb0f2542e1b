#include "almanac/check/daily/stored_markup.h"

namespace almanac::check {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

std::size_t nameEnd(std::string_view text, std::size_t i) {
    while (i < text.size() && !isSpace(text[i]) && text[i] != '>' && text[i] != '/' && text[i] != '=') ++i;
    return i;
}

// Reads "<name a="1" b='2'>" (or its empty-element or end-tag form) from the inside.
std::optional<StoredNode> tag(std::string_view raw) {
    std::string_view inside = raw.substr(1, raw.size() - 2);
    StoredNode node{StoredNode::Kind::StartTag, {}, {}, raw, 0};
    if (inside.starts_with('/')) {
        node.kind = StoredNode::Kind::EndTag;
        inside.remove_prefix(1);
    } else if (inside.ends_with('/')) {
        node.kind = StoredNode::Kind::EmptyElementTag;
        inside.remove_suffix(1);
    }
    std::size_t i = nameEnd(inside, 0);
    node.name = inside.substr(0, i);
    if (node.name.empty()) return std::nullopt;
    while ((i = skipSpace(inside, i)) < inside.size()) {
        const std::size_t end = nameEnd(inside, i);
        const std::string_view name = inside.substr(i, end - i);
        i = skipSpace(inside, end);
        if (name.empty() || i >= inside.size() || inside[i] != '=') return std::nullopt;
        i = skipSpace(inside, i + 1);
        if (i >= inside.size() || (inside[i] != '"' && inside[i] != '\'')) return std::nullopt;
        const std::size_t close = inside.find(inside[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        node.attributes.emplace_back(name, inside.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    if (node.kind == StoredNode::Kind::EndTag && !node.attributes.empty()) return std::nullopt;
    return node;
}

}  // namespace

std::optional<std::vector<StoredNode>> storedNodes(std::string_view text) {
    std::vector<StoredNode> nodes;
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            const std::size_t end = std::min(text.find('<', i), text.size());
            nodes.push_back({StoredNode::Kind::Text, {}, {}, text.substr(i, end - i), depth});
            i = end;
            continue;
        }
        std::string_view closer = ">";
        if (text.substr(i).starts_with("<!--")) closer = "-->";
        else if (text.substr(i).starts_with("<![CDATA[")) closer = "]]>";
        else if (text.substr(i).starts_with("<?")) closer = "?>";
        const std::size_t close = text.find(closer, i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view raw = text.substr(i, close + closer.size() - i);
        i = close + closer.size();
        if (raw.starts_with("<?") || raw.starts_with("<!")) {
            nodes.push_back({StoredNode::Kind::Other, {}, {}, raw, depth});
            continue;
        }
        auto node = tag(raw);
        if (!node) return std::nullopt;
        if (node->kind == StoredNode::Kind::EndTag) --depth;
        node->depth = depth;
        if (node->kind == StoredNode::Kind::StartTag) ++depth;
        nodes.push_back(*node);
    }
    return nodes;
}

bool isLayoutSpace(std::string_view text) {
    for (char c : text)
        if (!isSpace(c)) return false;
    return true;
}

}  // namespace almanac::check
