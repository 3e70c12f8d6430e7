/*
 * Puts the ad manager, the ad controller and the two analytics clients on one object, fills in the
 * manager's ids from the settings, then builds the ad placeholders.
 */
#include "content/scenes/service_clients.hpp"

#include "content/ui/ad_placeholder_view.hpp"
#include "engine/core/core.hpp"
#include "game/ads/max_manager.hpp"
#include "game/ads/my_ads_controller.hpp"
#include "game/analytics/handle_appsflyer.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "services/ad_settings.hpp"

void ServiceClients::Add() {
    // The search counts inactive objects too; a repeat call leaves here, so the placeholders are
    // not built twice either.
    if (FindObjectOfType<MAX_Manager>(true)) return;
    GameObject* holder = GameObject::Create("Ads And Analytics");
    // Held off while ids and components go on, so they start together with the fields filled.
    holder->SetActive(false);
    const AdSettings settings = AdSettings::Read();
    auto* ads = holder->AddComponent<MAX_Manager>();
    ads->dontDestroyOnLoad = true;
    ads->sdkKey = settings.sdkKey;
    ads->bannerID = settings.bannerID;
    ads->interID = settings.interID;
    ads->rewardedID = settings.rewardedID;
    ads->aoaID = settings.aoaID;
    ads->mrecID = settings.mrecID;
    holder->AddComponent<MyAdsController>();
    holder->AddComponent<HandleFireBase>();
    holder->AddComponent<HandleAppsflyer>();
    holder->SetActive(true);
    AdPlaceholderView::Build();
}
