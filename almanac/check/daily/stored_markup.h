#pragma once
// A document's markup exactly as stored, before the reading rules apply: the
// rules about the stored form (prolog, attributes, what stands between
// elements) cannot be seen through the reader.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace almanac::check {

struct StoredNode {
    enum class Kind {
        StartTag,
        EndTag,
        EmptyElementTag,
        Text,
        Other,  // "<?...?>" or "<!...>": a declaration, comment, document type or character-data section
    };
    Kind kind;
    std::string_view name;                                              // tags only
    std::vector<std::pair<std::string_view, std::string_view>> attributes;  // name, value as stored
    std::string_view raw;
    int depth;  // elements open around the node (the root's own tags: 0)
};

// Nothing when the text breaks off inside a tag.
std::optional<std::vector<StoredNode>> storedNodes(std::string_view text);

bool isLayoutSpace(std::string_view text);

}  // namespace almanac::check
