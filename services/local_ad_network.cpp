/*
 * Simulates an ad service with per-format load flags and a single full-screen card. Initialising,
 * loading and showing post their events through ServiceEvents, while closing or clicking the card
 * calls the listener directly. A full-screen format must be loaded before it is shown, and showing
 * it uses up the load.
 */
#include "services/local_ad_network.hpp"

#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "services/service_events.hpp"
#include "services/services.hpp"

namespace {
size_t Index(AdFormat format) { return static_cast<size_t>(format); }
bool FullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MRec; }
}  // namespace

LocalAdNetwork::LocalAdNetwork() : LocalAdNetwork(AdSettings::Read()) {}

LocalAdNetwork::LocalAdNetwork(AdSettings settings) : settings(std::move(settings)) {}

// Null when the active ad service is of another type.
LocalAdNetwork* LocalAdNetwork::Current() { return dynamic_cast<LocalAdNetwork*>(&Services::AdNetwork()); }

void LocalAdNetwork::Emit(AdEventKind kind, AdFormat format, const std::string& adUnitId, int errorCode) {
    AdEvent event{kind, format, {adUnitId, settings.network, "", settings.revenue}, errorCode};
    if (listener) listener(event);
}

void LocalAdNetwork::InitializeSdk() {
    if (sdkKey.empty()) Debug::Log("No ad SDK key is set; the local ad network serves test ads");
    ServiceEvents::Post([this] {
        initialised = true;
        Emit(AdEventKind::SdkInitialized, AdFormat::Banner, "");
    });
}

// Over any run of loads, the share that fills is the configured fill rate, with no randomness.
bool LocalAdNetwork::NextLoadFills(AdFormat format) {
    int n = attempts[Index(format)]++;
    double rate = settings.Fill(format);
    return std::floor((n + 1) * rate) > std::floor(n * rate);
}

void LocalAdNetwork::CreateAd(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) bannerVisible = false;
    if (format == AdFormat::MRec) mrecVisible = false;
    LoadAd(format, adUnitId);
}

void LocalAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    // A request during a pending load is dropped without an event of its own; the pending load's
    // result answers for both.
    if (loading[Index(format)]) return;
    loading[Index(format)] = true;
    ready[Index(format)] = false;
    // The outcome is fixed now, not on delivery. An empty identifier fails without using up an
    // attempt in the fill sequence.
    bool fills = !adUnitId.empty() && NextLoadFills(format);
    ServiceEvents::Post(
        [this, format, adUnitId, fills] {
            loading[Index(format)] = false;
            ready[Index(format)] = fills;
            if (!fills) {
                Emit(AdEventKind::LoadFailed, format, adUnitId, settings.errorCode);
                return;
            }
            Emit(AdEventKind::Loaded, format, adUnitId);
            if (!FullScreen(format)) Emit(AdEventKind::RevenuePaid, format, adUnitId);
        },
        settings.Latency(format));
}

bool LocalAdNetwork::IsAdReady(AdFormat format, const std::string&) const { return Ready(format); }

void LocalAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) bannerVisible = true;
    if (format == AdFormat::MRec) mrecVisible = true;
    if (!FullScreen(format)) return;
    // A second card is refused while one is up, and the refusal leaves that format's loaded ad
    // ready.
    if (card || !Ready(format)) {
        ServiceEvents::Post(
            [this, format, adUnitId] { Emit(AdEventKind::DisplayFailed, format, adUnitId, settings.errorCode); });
        return;
    }
    ready[Index(format)] = false;
    card = Card{format, adUnitId, Time::realtimeAsDouble};
    // The number ties the delayed close to this card. With a countdown of 5, if card 1 is closed
    // after 2 seconds and card 2 opens at 3, card 1's timer finds number 2 and leaves the new card
    // open.
    int shown = ++cardNumber;
    ServiceEvents::Post([this, format, adUnitId] {
        Emit(AdEventKind::Displayed, format, adUnitId);
        Emit(AdEventKind::RevenuePaid, format, adUnitId);
    });
    ServiceEvents::Post(
        [this, shown] {
            if (!viewAttached && card && cardNumber == shown) CloseCard();
        },
        settings.countdown);
}

void LocalAdNetwork::HideAd(AdFormat format, const std::string&) {
    if (format == AdFormat::Banner) bannerVisible = false;
    if (format == AdFormat::MRec) mrecVisible = false;
}

double LocalAdNetwork::SecondsLeft() const {
    if (!card) return 0.0;
    return std::max(0.0, settings.countdown - (Time::realtimeAsDouble - card->shownAt));
}

void LocalAdNetwork::CloseCard() {
    if (!card) return;
    Card closed = *card;
    // Must be worked out before the reset, as SecondsLeft returns 0 without a card. The small
    // tolerance absorbs rounding when the close comes right at the end of the countdown.
    bool watched = SecondsLeft() <= 1e-9;
    // Cleared before the events go out, so a listener that shows another ad in response is not
    // refused because of this card.
    card.reset();
    if (closed.format == AdFormat::Rewarded && watched)
        Emit(AdEventKind::RewardReceived, closed.format, closed.adUnitId);
    Emit(AdEventKind::Hidden, closed.format, closed.adUnitId);
}

void LocalAdNetwork::ClickCard() {
    if (card) Emit(AdEventKind::Clicked, card->format, card->adUnitId);
}
