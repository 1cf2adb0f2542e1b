#pragma once
// Probes a web address at a fixed interval and reports whether it answers.
#include <chrono>
#include <string>

#include "platform/display/event_source.h"

namespace platform {

enum class NetworkStatus { available, unavailable };

struct NetworkStatusEvent {
    NetworkStatus status;
    std::string address;
};

using NetworkStatusHandler = Handler<NetworkStatusEvent>;

class ReachabilityMonitor {
public:
    explicit ReachabilityMonitor(std::string address) : address_(std::move(address)) {}
    virtual ~ReachabilityMonitor() = default;

    const std::string& address() const { return address_; }

    std::chrono::milliseconds pollInterval() const { return pollInterval_; }
    void setPollInterval(std::chrono::milliseconds interval) { pollInterval_ = interval; }

    // Probes from now on, once every interval.
    virtual void start() = 0;
    bool isStarted() const { return started_; }

    EventSource<NetworkStatusEvent>& statusReports() { return statusReports_; }

protected:
    bool started_ = false;
    EventSource<NetworkStatusEvent> statusReports_;

private:
    std::string address_;
    std::chrono::milliseconds pollInterval_{1000};
};

}  // namespace platform
