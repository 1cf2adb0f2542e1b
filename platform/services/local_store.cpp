#include "platform/services/local_store.h"

namespace platform {

std::optional<std::string> MemoryLocalStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryLocalStore::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void MemoryLocalStore::remove(const std::string& key) { values_.erase(key); }

}  // namespace platform
