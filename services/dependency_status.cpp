/*
 * Converts dependency statuses to names and back by searching one shared table, so both directions
 * agree.
 */
#include <array>
#include <utility>

#include "services/i_analytics.hpp"

namespace {
// A new status needs a row here and a larger array size; without a row it would be named
// "UnavailableOther".
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> Names{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : Names)
        if (value == status) return name;
    return "UnavailableOther";
}

// The match is exact and case-sensitive: "available" gives UnavailableOther, as does empty text.
DependencyStatus DependencyStatusFromName(const std::string& text) {
    for (const auto& [value, name] : Names)
        if (text == name) return value;
    return DependencyStatus::UnavailableOther;
}
