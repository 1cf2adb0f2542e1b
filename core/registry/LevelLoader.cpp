#include "core/registry/LevelLoader.h"

#include <map>

#include "core/registry/documents.h"

#define PANCHANG_REGISTRY_DEFINITION(package, documentClass, key) \
    const CalendarDocument& LevelLoader::key = package::documentClass::data;
PANCHANG_DOCUMENTS(PANCHANG_REGISTRY_DEFINITION)
#undef PANCHANG_REGISTRY_DEFINITION

namespace {

using Registry = std::map<std::string_view, const CalendarDocument*, std::less<>>;

Registry buildRegistry() {
    Registry registry;
#define PANCHANG_REGISTRY_ENTRY(package, documentClass, key) registry.emplace(#key, &LevelLoader::key);
    PANCHANG_DOCUMENTS(PANCHANG_REGISTRY_ENTRY)
#undef PANCHANG_REGISTRY_ENTRY
    for (const auto& [key, document] : registry) document->build();
    return registry;
}

}  // namespace

const CalendarDocument* LevelLoader::lookup(std::string_view key) {
    static const Registry registry = buildRegistry();
    const auto found = registry.find(key);
    return found == registry.end() ? nullptr : found->second;
}
