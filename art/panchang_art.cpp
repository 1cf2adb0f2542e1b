#include "art/panchang_art.h"

#include "art/art_parts.h"

namespace art {

const platform::ArtLibrary& panchangArt() {
    static const platform::ArtLibrary library = [] {
        std::vector<platform::SymbolArt> symbols;
        for (auto part : {mainViewArt, dayCellArt, screenBackgroundArt})
            for (auto& symbol : part()) symbols.push_back(std::move(symbol));
        return platform::ArtLibrary(std::move(symbols));
    }();
    return library;
}

}  // namespace art
