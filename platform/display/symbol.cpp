#include "platform/display/symbol.h"

#include "platform/art/art_library.h"

namespace platform {

Symbol::Symbol(const ArtLibrary& library, std::string_view symbolName)
    : art_(&library.art(symbolName)) {
    library.addChildrenOf(symbolName, *this);
}

void Symbol::setLook(int look) {
    if (look >= 1 && look <= lookCount()) look_ = look;
}

bool Symbol::drawsAt(Point local) const {
    const auto& area = lookArt().tapArea;
    return area && area->contains(local);
}

}  // namespace platform
