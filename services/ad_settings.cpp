#include "services/ad_settings.hpp"

#include <algorithm>

#include "services/data_file.hpp"

namespace {
constexpr const char* FormatKeys[] = {"banner", "interstitial", "rewarded", "app_open", "mrec"};

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

void ReadPerFormat(const nlohmann::json& j, const char* key, std::array<double, 5>& out, double low, double high) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    for (size_t i = 0; i < out.size(); ++i)
        if (auto v = it->find(FormatKeys[i]); v != it->end() && v->is_number())
            out[i] = std::clamp(v->get<double>(), low, high);
}
}  // namespace

AdSettings AdSettings::Read() {
    AdSettings s;
    DataFile file = DataFile::Read("ads.json");
    if (file.state != DataFileState::Read) return s;
    const nlohmann::json& j = file.content;
    ReadText(j, "sdk_key", s.sdkKey);
    ReadText(j, "banner_id", s.bannerID);
    ReadText(j, "inter_id", s.interID);
    ReadText(j, "rewarded_id", s.rewardedID);
    ReadText(j, "aoa_id", s.aoaID);
    ReadText(j, "mrec_id", s.mrecID);
    ReadText(j, "network", s.network);
    if (auto it = j.find("error_code"); it != j.end() && it->is_number_integer()) s.errorCode = it->get<int>();
    if (auto it = j.find("countdown"); it != j.end() && it->is_number()) s.countdown = std::max(0.0, it->get<double>());
    if (auto it = j.find("revenue"); it != j.end() && it->is_number()) s.revenue = it->get<double>();
    ReadPerFormat(j, "fill", s.fill, 0.0, 1.0);
    ReadPerFormat(j, "latency", s.latency, 0.0, 600.0);
    return s;
}
