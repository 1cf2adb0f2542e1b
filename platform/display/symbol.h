#pragma once
// A visual symbol made from the art: a container with numbered looks,
// counted from 1, of which one is shown at a time. Its named children come
// from the art, persist across looks and keep looks of their own.
#include <string>
#include <string_view>

#include "platform/art/symbol_art.h"
#include "platform/display/display_container.h"

namespace platform {

class ArtLibrary;

class Symbol : public DisplayContainer {
public:
    // Throws std::invalid_argument for a name the library lacks. The library
    // must outlive the symbol. A new symbol shows look 1.
    Symbol(const ArtLibrary& library, std::string_view symbolName);

    const std::string& symbolName() const { return art_->name; }
    const SymbolArt& art() const { return *art_; }

    int lookCount() const { return static_cast<int>(art_->looks.size()); }
    int look() const { return look_; }
    // A look outside 1..lookCount() is ignored: the symbol keeps its look.
    void setLook(int look);
    const LookArt& lookArt() const { return art_->looks[look_ - 1]; }

    // The size the art gives, whatever the look.
    double width() const override { return art_->width; }
    double height() const override { return art_->height; }

protected:
    // The current look's tap area.
    bool drawsAt(Point local) const override;

private:
    const SymbolArt* art_;
    int look_ = 1;
};

}  // namespace platform
