#pragma once
// The ad network a test drives by hand: it records every call the game makes and delivers the
// events the test fires at the start of the next frame, as the real service would.
#include <string>
#include <vector>

#include "services/i_ad_network.hpp"
#include "services/service_events.hpp"

class TestAdNetwork : public IAdNetwork {
public:
    struct Call {
        std::string what;  // "create", "load", "show", "hide", "extra", "color", "key", "init"
        AdFormat format = AdFormat::Banner;
        std::string adUnitId;
    };
    std::vector<Call> calls;
    bool initialised = false;
    // What IsAdReady answers, per format.
    bool readyAnswer[5] = {false, false, false, false, false};
    std::string sdkKey;

    void SetListener(std::function<void(const AdEvent&)> l) override { listener = std::move(l); }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { calls.push_back({"init", AdFormat::Banner, ""}); }
    bool IsInitialized() const override { return initialised; }
    void CreateAd(AdFormat f, const std::string& id) override { calls.push_back({"create", f, id}); }
    void SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
        calls.push_back({"extra " + key + "=" + value, AdFormat::Banner, id});
    }
    void SetBannerBackgroundColor(const std::string& id, AdColor) override {
        calls.push_back({"color", AdFormat::Banner, id});
    }
    void LoadAd(AdFormat f, const std::string& id) override { calls.push_back({"load", f, id}); }
    bool IsAdReady(AdFormat f, const std::string&) const override { return readyAnswer[static_cast<size_t>(f)]; }
    void ShowAd(AdFormat f, const std::string& id) override { calls.push_back({"show", f, id}); }
    void HideAd(AdFormat f, const std::string& id) override { calls.push_back({"hide", f, id}); }

    // Delivers `event` at the start of the next frame.
    void Fire(AdEvent event) {
        ServiceEvents::Post([this, event] {
            if (event.kind == AdEventKind::SdkInitialized) initialised = true;
            if (listener) listener(event);
        });
    }
    void Fire(AdEventKind kind, AdFormat format, int errorCode = 0) {
        Fire(AdEvent{kind, format, {"unit", "Test Network", "test placement", 0.25}, errorCode});
    }
    // How many calls of `what` for `format` were made.
    int Count(const std::string& what, AdFormat format) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what && c.format == format;
        return n;
    }

private:
    std::function<void(const AdEvent&)> listener;
};
