#pragma once
// The app's registry list (core/registry/document_list.h), written from the
// covered months and the signs, so that it never lists other documents than
// the engine writes.
#include <string>

namespace almanac {

std::string registryListHeader();

}  // namespace almanac
