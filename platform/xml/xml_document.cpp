#include "platform/xml/xml_document.h"

#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/xml/rapidxml_printing.h"

namespace platform {

std::string_view XmlElement::name() const {
    return node_ ? std::string_view(node_->name(), node_->name_size()) : std::string_view();
}

XmlElement XmlElement::child(std::string_view name) const {
    if (!node_) return {};
    return XmlElement(node_->first_node(name.data(), name.size()));
}

XmlElement XmlElement::child(std::size_t index) const {
    if (!node_) return {};
    for (auto* n = node_->first_node(); n; n = n->next_sibling())
        if (n->type() == rapidxml::node_element && index-- == 0) return XmlElement(n);
    return {};
}

std::size_t XmlElement::childCount() const {
    std::size_t count = 0;
    if (node_)
        for (auto* n = node_->first_node(); n; n = n->next_sibling())
            if (n->type() == rapidxml::node_element) ++count;
    return count;
}

std::string XmlElement::text() const {
    if (!node_) return {};
    std::string out;
    for (auto* n = node_->first_node(); n; n = n->next_sibling())
        if (n->type() == rapidxml::node_data) out.append(n->value(), n->value_size());
    return out;
}

std::string XmlElement::markup() const {
    std::string out;
    if (node_) rapidxml::print(std::back_inserter(out), *node_, rapidxml::print_no_indenting);
    return out;
}

std::string XmlElement::attribute(std::string_view name) const {
    if (!node_) return {};
    const auto* a = node_->first_attribute(name.data(), name.size());
    return a ? std::string(a->value(), a->value_size()) : std::string();
}

XmlDocument::XmlDocument(std::string_view text)
    : buffer_(new char[text.size() + 1]), document_(new rapidxml::xml_document<char>) {
    std::memcpy(buffer_.get(), text.data(), text.size());
    buffer_[text.size()] = '\0';
    try {
        // Whitespace-only runs are dropped and the others trimmed at their edges.
        document_->parse<rapidxml::parse_trim_whitespace>(buffer_.get());
    } catch (const rapidxml::parse_error& e) {
        throw std::runtime_error(std::string("XML: ") + e.what());
    }
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const { return XmlElement(document_->first_node()); }

}  // namespace platform
