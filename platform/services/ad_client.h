#pragma once
// The advertisement client: one banner across the bottom of the screen and
// one cached interstitial. There is one shared instance per app.
#include <map>
#include <string>

#include "platform/display/event_source.h"

namespace platform {

enum class AdEventKind { bannerReceived, bannerFailed, interstitialDismissed };

struct AdEvent {
    AdEventKind kind;
};

using AdHandler = Handler<AdEvent>;

// Options of the client by name; empty: every option at its default.
using AdParameters = std::map<std::string, std::string>;

class AdClient {
public:
    virtual ~AdClient() = default;

    virtual void initialise(const AdParameters& parameters) = 0;
    // Requests a banner of the client's full-width size for the unit and
    // shows it at the bottom centre of the screen, over everything.
    virtual void showBanner(const std::string& unitId) = 0;
    // Starts loading an interstitial for the unit.
    virtual void cacheInterstitial(const std::string& unitId) = 0;
    virtual bool isInterstitialReady() const = 0;
    // Shows the cached interstitial if it is ready; it is then used up.
    virtual void showInterstitial() = 0;

    EventSource<AdEvent>& bannerReceived() { return bannerReceived_; }
    EventSource<AdEvent>& bannerFailed() { return bannerFailed_; }
    EventSource<AdEvent>& interstitialDismissed() { return interstitialDismissed_; }

protected:
    EventSource<AdEvent> bannerReceived_;
    EventSource<AdEvent> bannerFailed_;
    EventSource<AdEvent> interstitialDismissed_;
};

}  // namespace platform
