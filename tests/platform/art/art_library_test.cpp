// Art that cannot make a symbol is refused when the library is built, and a
// symbol the library lacks is refused when it is asked for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "art/panchang_art.h"
#include "platform/art/art_library.h"
#include "platform/display/symbol.h"

namespace {

using namespace platform;

SymbolArt plain(const char* name, std::vector<ChildArt> children = {}) {
    return {name, 10, 10, {LookArt{}}, std::move(children)};
}

ChildArt instanceOf(const char* symbol) { return {"child", {0, 0}, SymbolInstanceArt{symbol}}; }

TEST(ArtLibrary, RefusesArtThatCannotMakeItsSymbols) {
    struct Case {
        const char* fault;
        std::vector<SymbolArt> symbols;
    };
    const std::vector<Case> cases = {
        {"no look", {{"A", 10, 10, {}, {}}}},
        {"named twice", {plain("A"), plain("A")}},
        {"unknown child", {plain("A", {instanceOf("B")})}},
        {"holds itself", {plain("A", {instanceOf("A")})}},
        {"holds itself through another", {plain("A", {instanceOf("B")}), plain("B", {instanceOf("A")})}},
    };
    for (const auto& c : cases) EXPECT_THROW(ArtLibrary{c.symbols}, std::invalid_argument) << c.fault;
    EXPECT_NO_THROW((ArtLibrary{{plain("A", {instanceOf("B"), instanceOf("B")}), plain("B")}}))
        << "a symbol used twice is no cycle";
}

TEST(ArtLibrary, RefusesASymbolItLacks) {
    const ArtLibrary& library = art::panchangArt();
    EXPECT_THROW(library.create("Day_MC"), std::invalid_argument) << "names are case-sensitive";
    EXPECT_THROW(Symbol(library, ""), std::invalid_argument);
}

TEST(ArtLibrary, TheAppsArtMakesEveryOneOfItsSymbols) {
    const ArtLibrary& library = art::panchangArt();
    for (const auto& name : library.symbolNames()) {
        auto symbol = library.create(name);
        EXPECT_EQ(symbol->symbolName(), name);
        EXPECT_EQ(symbol->childCount(), library.art(name).children.size()) << name;
    }
    for (const char* needed : {"Day_Mc", "FestivalBG", "Jothisyam", art::mainViewSymbol})
        EXPECT_TRUE(library.has(needed)) << needed;
}

}  // namespace
