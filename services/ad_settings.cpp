/*
 * Starts from the defaults in AdSettings and overwrites each one for which the file holds a value
 * of the right kind. A missing or unreadable file therefore yields the plain defaults, and one bad
 * entry does not disturb the others.
 */
#include "services/ad_settings.hpp"

#include <algorithm>

#include "services/data_file.hpp"

namespace {
// Must keep the order of AdFormat, since Fill and Latency index the same arrays by the enum's
// value.
constexpr const char* FormatKeys[] = {"banner", "interstitial", "rewarded", "app_open", "mrec"};

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto text = DataFile::Member<std::string>(j, key)) out = *text;
}

// Formats that are absent or not numeric keep their default; the rest are clamped, so a fill of
// 1.5 becomes 1.
void ReadPerFormat(const nlohmann::json& j, const char* key, std::array<double, 5>& out, double low, double high) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    for (size_t i = 0; i < out.size(); ++i)
        if (auto v = DataFile::Member<double>(*it, FormatKeys[i])) out[i] = std::clamp(*v, low, high);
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
    if (auto code = DataFile::Member<int>(j, "error_code")) s.errorCode = *code;
    if (auto seconds = DataFile::Member<double>(j, "countdown")) s.countdown = std::max(0.0, *seconds);
    if (auto revenue = DataFile::Member<double>(j, "revenue")) s.revenue = *revenue;
    ReadPerFormat(j, "fill", s.fill, 0.0, 1.0);
    ReadPerFormat(j, "latency", s.latency, 0.0, 600.0);
    return s;
}
