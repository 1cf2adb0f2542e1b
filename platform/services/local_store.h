#pragma once
// A local key-value store opened by name.
#include <map>
#include <optional>
#include <string>

namespace platform {

class LocalStore {
public:
    explicit LocalStore(std::string name) : name_(std::move(name)) {}
    virtual ~LocalStore() = default;

    const std::string& name() const { return name_; }

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::string value) = 0;
    virtual void remove(const std::string& key) = 0;

private:
    std::string name_;
};

// A store that keeps its values in memory for the run.
class MemoryLocalStore : public LocalStore {
public:
    using LocalStore::LocalStore;

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, std::string value) override;
    void remove(const std::string& key) override;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
