#pragma once
// An almanac document compiled into the app: its XML text, parsed once when
// the registry builds every document, and read-only from then on.
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/xml/xml_document.h"

class CalendarDocument {
public:
    // Constant, so that documents defined in different files exist before
    // any code runs and the registry can refer to them from anywhere.
    constexpr explicit CalendarDocument(std::string_view xmlText) : xmlText_(xmlText) {}
    ~CalendarDocument();
    CalendarDocument(const CalendarDocument&) = delete;
    CalendarDocument& operator=(const CalendarDocument&) = delete;

    // Parses the text; later calls do nothing. Text that is not well-formed
    // leaves the document empty rather than ending the app.
    void build() const;
    bool isBuilt() const { return built_; }

    std::string_view xmlText() const { return xmlText_; }
    // The root element `level`; empty until built or when the text is broken.
    platform::XmlElement root() const;
    // The `record` at `index` (0-based, document order), or an empty element.
    platform::XmlElement record(std::size_t index) const;

private:
    std::string_view xmlText_;
    mutable bool built_ = false;
    mutable std::unique_ptr<platform::XmlDocument> parsed_;
};
