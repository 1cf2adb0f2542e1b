#pragma once
// The XML reader every part of the system reads documents with.
// Reading rules: entity references resolved; blanks, tabs and line breaks
// dropped at both ends of each run of text; a missing or empty element reads
// as the empty text.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rapidxml {
template <class Ch> class xml_node;
template <class Ch> class xml_document;
}  // namespace rapidxml

namespace platform {

// A read-only view of one element of an XmlDocument; empty when it names none.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(const rapidxml::xml_node<char>* node) : node_(node) {}

    bool exists() const { return node_ != nullptr; }
    std::string_view name() const;
    // The first child element with that name, or an empty element.
    XmlElement child(std::string_view name) const;
    // The index-th child element (counted from 0, in document order), or an empty element.
    XmlElement child(std::size_t index) const;
    std::size_t childCount() const;
    // The element's text as the reading rules give it.
    std::string text() const;
    // The value of a named child element: its text, or "" when it is missing.
    std::string value(std::string_view childName) const { return child(childName).text(); }
    // The element written as markup with its own tags; an element without
    // content is written as one empty-element tag.
    std::string markup() const;
    // The value of an attribute, or "" when it is missing.
    std::string attribute(std::string_view name) const;

private:
    const rapidxml::xml_node<char>* node_ = nullptr;
};

// A parsed document; keeps its own copy of the text alive as long as it lives.
class XmlDocument {
public:
    // Throws std::runtime_error when the text is not well-formed.
    explicit XmlDocument(std::string_view text);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The root element (for the almanac documents, `level`).
    XmlElement root() const;

private:
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<rapidxml::xml_document<char>> document_;
};

}  // namespace platform
