#include "platform/display/display_list.h"

#include <algorithm>

#include "platform/display/surface.h"
#include "platform/display/symbol.h"
#include "platform/display/web_view.h"

namespace platform {

namespace {

std::string accessibleNameOf(const Symbol& symbol) {
    std::string name = symbol.art().accessibleName;
    const auto slot = name.find("{text}");
    if (slot == std::string::npos) return name;
    std::string text;
    for (std::size_t i = 0; i < symbol.childCount(); ++i)
        if (auto* field = dynamic_cast<const TextField*>(symbol.childAt(i))) {
            text = field->text();
            break;
        }
    return name.replace(slot, 6, text);
}

void collect(const Surface& surface, const DisplayObject& object, const std::string& path, DisplayList& list) {
    DisplayItem item;
    item.id = object.id();
    item.instanceName = object.name();
    item.path = path;
    item.onScreen = surface.surfaceToScreen(object.boundsOnSurface());
    if (auto* symbol = dynamic_cast<const Symbol*>(&object)) {
        item.kind = DisplayItem::Kind::symbol;
        item.symbolName = symbol->symbolName();
        item.look = symbol->look();
        item.lookArt = &symbol->lookArt();
        item.accessibleName = accessibleNameOf(*symbol);
        list.items.push_back(std::move(item));
    } else if (auto* field = dynamic_cast<const TextField*>(&object)) {
        item.kind = DisplayItem::Kind::text;
        item.text = field->text();
        item.style = field->style();
        list.items.push_back(std::move(item));
    }
    // Plain containers draw nothing themselves; their children do.
    if (auto* container = dynamic_cast<const DisplayContainer*>(&object))
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            const DisplayObject& child = *container->childAt(i);
            collect(surface, child, path.empty() ? child.name() : path + "/" + child.name(), list);
        }
}

}  // namespace

const DisplayItem* DisplayList::find(std::uint64_t id) const {
    const auto it = std::find_if(items.begin(), items.end(), [id](const DisplayItem& i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

DisplayList displayListOf(const Surface& surface) {
    DisplayList list;
    list.screenWidth = surface.screenWidth();
    list.screenHeight = surface.screenHeight();
    list.scaleX = surface.scaleX();
    list.scaleY = surface.scaleY();
    for (std::size_t i = 0; i < surface.childCount(); ++i)
        collect(surface, *surface.childAt(i), surface.childAt(i)->name(), list);
    for (const WebView* webView : surface.webViews())
        list.webViews.push_back({webView->id(), webView, webView->viewport(),
                                 surface.surfaceToScreen(webView->viewport()), webView->content(),
                                 webView->loadCount()});
    list.banner = surface.bannerOnScreen();
    list.fullScreenOverlay = surface.hasFullScreenOverlay();
    return list;
}

}  // namespace platform
