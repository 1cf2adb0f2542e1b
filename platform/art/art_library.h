#pragma once
// The symbols the app can create by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/symbol_art.h"

namespace platform {

class DisplayContainer;
class Symbol;

class ArtLibrary {
public:
    ArtLibrary() = default;
    // Throws std::invalid_argument when a symbol has no look, a name comes
    // twice, or a child names a symbol the library lacks (or itself).
    explicit ArtLibrary(std::vector<SymbolArt> symbols);

    // The art of a symbol, or none.
    const SymbolArt* find(std::string_view symbolName) const;
    // The art of a symbol; throws std::invalid_argument when it is missing.
    const SymbolArt& art(std::string_view symbolName) const;
    bool has(std::string_view symbolName) const { return find(symbolName) != nullptr; }
    std::vector<std::string> symbolNames() const;

    // A new symbol showing look 1, with its children made from the art.
    // Throws std::invalid_argument for a name the library lacks. The
    // library must outlive the symbols it makes.
    std::unique_ptr<Symbol> create(std::string_view symbolName) const;

    // Places the named symbol's child instances into `container`, as a
    // layout editor places them on a view.
    void addChildrenOf(std::string_view symbolName, DisplayContainer& container) const;

private:
    std::map<std::string, SymbolArt, std::less<>> symbols_;
};

}  // namespace platform
