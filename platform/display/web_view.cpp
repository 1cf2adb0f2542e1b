#include "platform/display/web_view.h"

#include "platform/display/surface.h"

namespace platform {

WebView::~WebView() { dispose(); }

void WebView::attachTo(Surface& surface) {
    if (disposed_ || surface_ == &surface) return;
    detach();
    surface.attach(*this);
    surface_ = &surface;
}

void WebView::loadString(std::string html) {
    if (disposed_) return;
    content_ = std::move(html);
    ++loadCount_;
}

void WebView::dispose() {
    detach();
    disposed_ = true;
}

void WebView::detach() {
    if (surface_) surface_->detach(*this);
    surface_ = nullptr;
}

}  // namespace platform
