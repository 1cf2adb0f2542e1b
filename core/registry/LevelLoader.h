#pragma once
// The document registry: every document the app ships, each under its
// registry key ("march_2025", "marchF_2025", "mesh_2025").
#include <string_view>

#include "core/registry/CalendarDocument.h"
#include "core/registry/document_list.h"

class LevelLoader {
public:
    // One member per key, holding the `data` of the class the key names.
#define PANCHANG_REGISTRY_MEMBER(package, documentClass, key) static const CalendarDocument& key;
    PANCHANG_DOCUMENTS(PANCHANG_REGISTRY_MEMBER)
#undef PANCHANG_REGISTRY_MEMBER

    // The document held under `key`, or none for a key that names no
    // document. The first lookup builds every document; later ones build
    // nothing and give the same documents.
    static const CalendarDocument* lookup(std::string_view key);
};
