#include "core/registry/CalendarDocument.h"

#include <stdexcept>

CalendarDocument::~CalendarDocument() = default;

void CalendarDocument::build() const {
    if (built_) return;
    built_ = true;
    try {
        parsed_ = std::make_unique<platform::XmlDocument>(xmlText_);
    } catch (const std::runtime_error&) {
        parsed_.reset();
    }
}

platform::XmlElement CalendarDocument::root() const {
    return parsed_ ? parsed_->root() : platform::XmlElement();
}

platform::XmlElement CalendarDocument::record(std::size_t index) const {
    const platform::XmlElement level = root();
    std::size_t seen = 0;
    for (std::size_t i = 0; i < level.childCount(); ++i) {
        const platform::XmlElement child = level.child(i);
        if (child.name() == "record" && seen++ == index) return child;
    }
    return {};
}
