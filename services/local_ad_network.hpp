#pragma once
// The ad-network stand-in, steered by ads.json (see AdSettings): loads succeed for the configured
// share of attempts after the configured latency (real time), and what is on screen is kept here
// for the placeholder view to draw: the banner strip, the medium-rectangle box and at most one
// full-screen card with its countdown. Closing a card hides it; a rewarded card grants its reward
// only when closed after its countdown. Without a view (headless runs) a card closes itself when
// its countdown has run out, so a rewarded ad is watched to the end.
#include <array>
#include <optional>

#include "services/ad_settings.hpp"
#include "services/i_ad_network.hpp"

class LocalAdNetwork : public IAdNetwork {
public:
    struct Card {
        AdFormat format;
        std::string adUnitId;
        double shownAt;
    };

    LocalAdNetwork();
    explicit LocalAdNetwork(AdSettings settings);

    void SetListener(std::function<void(const AdEvent&)> listener) override { this->listener = std::move(listener); }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialised; }
    void CreateAd(AdFormat format, const std::string& adUnitId) override;
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, AdColor color) override { bannerColor = color; }
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId) override;
    void HideAd(AdFormat format, const std::string& adUnitId) override;

    const AdSettings& Settings() const { return settings; }
    // What the view draws.
    bool BannerShown() const { return bannerVisible && Ready(AdFormat::Banner); }
    bool MRecShown() const { return mrecVisible && Ready(AdFormat::MRec); }
    AdColor BannerColor() const { return bannerColor; }
    const std::optional<Card>& FullScreenCard() const { return card; }
    // Real seconds until the card may be closed; 0 once it may.
    double SecondsLeft() const;
    // The close button of the card: hides it, granting a rewarded ad's reward first when its
    // countdown has run out.
    void CloseCard();
    // A press on the card's body.
    void ClickCard();
    // A placeholder view is drawing the cards, so they wait for the player's close.
    void SetViewAttached(bool attached) { viewAttached = attached; }

    static LocalAdNetwork* Current();

private:
    bool Ready(AdFormat format) const { return ready[static_cast<size_t>(format)]; }
    void Emit(AdEventKind kind, AdFormat format, const std::string& adUnitId, int errorCode = 0);
    bool NextLoadFills(AdFormat format);

    AdSettings settings;
    std::function<void(const AdEvent&)> listener;
    std::string sdkKey;
    bool initialised = false;
    std::array<bool, 5> ready{};
    std::array<bool, 5> loading{};
    std::array<int, 5> attempts{};
    bool bannerVisible = false, mrecVisible = false;
    AdColor bannerColor;
    std::optional<Card> card;
    int cardNumber = 0;
    bool viewAttached = false;
};
