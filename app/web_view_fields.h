#pragma once
// Which of the main view's fields holds a web view, so a backend can name
// what it shows ("webviewHeading", ..., "rasiwebView"); empty for none.
#include <string>

#include "core/view/PanchangView.h"

namespace app {

std::string fieldHolding(const PanchangView& view, const platform::WebView& webView);

}  // namespace app
