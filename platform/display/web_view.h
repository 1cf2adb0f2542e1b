#pragma once
// A web view laid over the surface: it shows the last HTML string loaded
// into it inside a rectangle given in design-surface units. The app owns it;
// a backend shows every web view attached to the surface.
#include <string>

#include "platform/display/geometry.h"
#include "platform/display/object_id.h"

namespace platform {

class Surface;

class WebView {
public:
    WebView() = default;
    // Destroying a web view disposes it.
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Lays the web view over `surface` (above every web view already there).
    // Ignored once disposed.
    void attachTo(Surface& surface);
    Surface* surface() const { return surface_; }

    // Unique within the run; a backend keys what it shows by it.
    std::uint64_t id() const { return id_; }

    Rect viewport() const { return viewport_; }
    void setViewport(Rect viewport) { viewport_ = viewport; }

    // Ignored once disposed.
    void loadString(std::string html);
    // The last string loaded; empty before the first.
    const std::string& content() const { return content_; }
    // How many strings have been loaded, so a backend can tell a reload of
    // the same text from no load at all.
    unsigned loadCount() const { return loadCount_; }

    // Takes the web view off the surface for good.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    friend class Surface;
    void detach();

    std::uint64_t id_ = nextObjectId();
    Surface* surface_ = nullptr;
    Rect viewport_;
    std::string content_;
    unsigned loadCount_ = 0;
    bool disposed_ = false;
};

}  // namespace platform
