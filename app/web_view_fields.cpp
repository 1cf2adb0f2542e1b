#include "app/web_view_fields.h"

#include <memory>
#include <utility>

namespace app {

std::string fieldHolding(const PanchangView& view, const platform::WebView& webView) {
    const std::pair<const std::unique_ptr<platform::WebView>*, const char*> fields[] = {
        {&view.webviewHeading, "webviewHeading"}, {&view.webviewShuba, "webviewShuba"},
        {&view.webviewPanchangam, "webviewPanchangam"}, {&view.festivalView, "festivalView"},
        {&view.rasiwebView, "rasiwebView"}};
    for (const auto& [field, name] : fields)
        if (field->get() == &webView) return name;
    return {};
}

}  // namespace app
