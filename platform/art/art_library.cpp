#include "platform/art/art_library.h"

#include <stdexcept>

#include "platform/display/symbol.h"

namespace platform {

ArtLibrary::ArtLibrary(std::vector<SymbolArt> symbols) {
    for (auto& symbol : symbols) {
        if (symbol.looks.empty())
            throw std::invalid_argument("symbol without a look: " + symbol.name);
        const std::string name = symbol.name;
        if (!symbols_.emplace(name, std::move(symbol)).second)
            throw std::invalid_argument("symbol named twice: " + name);
    }
    // Children must name known symbols, and no symbol may hold itself, or
    // creating it would never end.
    for (const auto& [name, symbol] : symbols_) {
        std::vector<std::string> path{name};
        auto check = [&](auto& self, const SymbolArt& art) -> void {
            for (const auto& child : art.children) {
                const auto* instance = std::get_if<SymbolInstanceArt>(&child.kind);
                if (!instance) continue;
                const SymbolArt* inner = find(instance->symbolName);
                if (!inner)
                    throw std::invalid_argument(art.name + " holds unknown symbol " + instance->symbolName);
                for (const auto& outer : path)
                    if (outer == inner->name)
                        throw std::invalid_argument(inner->name + " holds itself");
                path.push_back(inner->name);
                self(self, *inner);
                path.pop_back();
            }
        };
        check(check, symbol);
    }
}

const SymbolArt* ArtLibrary::find(std::string_view symbolName) const {
    auto it = symbols_.find(symbolName);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SymbolArt& ArtLibrary::art(std::string_view symbolName) const {
    if (const SymbolArt* found = find(symbolName)) return *found;
    throw std::invalid_argument("no symbol named " + std::string(symbolName));
}

std::vector<std::string> ArtLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& entry : symbols_) names.push_back(entry.first);
    return names;
}

std::unique_ptr<Symbol> ArtLibrary::create(std::string_view symbolName) const {
    return std::make_unique<Symbol>(*this, symbolName);
}

void ArtLibrary::addChildrenOf(std::string_view symbolName, DisplayContainer& container) const {
    for (const auto& child : art(symbolName).children) {
        std::unique_ptr<DisplayObject> made;
        if (const auto* instance = std::get_if<SymbolInstanceArt>(&child.kind)) {
            made = create(instance->symbolName);
        } else {
            const auto& text = std::get<TextFieldArt>(child.kind);
            auto field = std::make_unique<TextField>(text.width, text.height, text.style);
            field->setText(text.text);
            made = std::move(field);
        }
        // Named and placed before it is added, so a placed-on-display
        // handler already sees it where the art puts it.
        made->setName(child.instanceName);
        made->setPosition(child.position.x, child.position.y);
        container.addChild(std::move(made));
    }
}

}  // namespace platform
