/*
 * Holds what is known about a single impression as one value: the constructor moves the texts in,
 * and with no setters a change means assigning a whole new object.
 */
#pragma once
// One paid ad impression, as the revenue event reports it.
#include <string>

class RevalueInfor {
public:
    // Leaves the texts empty and the revenue at 0.0, so an unfilled object can still be read.
    RevalueInfor() = default;
    RevalueInfor(std::string sdk, std::string network, std::string id, std::string placement, double revenue,
                 std::string currency)
        : sdk(std::move(sdk)),
          network(std::move(network)),
          id(std::move(id)),
          placement(std::move(placement)),
          revenue(revenue),
          currency(std::move(currency)) {}

    // The text getters return references into this object, so a caller that outlives it must copy.
    const std::string& SDK() const { return sdk; }
    const std::string& Network() const { return network; }
    const std::string& ID() const { return id; }
    const std::string& Placement() const { return placement; }
    double Revenue() const { return revenue; }
    const std::string& Currency() const { return currency; }

private:
    std::string sdk;
    std::string network;
    std::string id;
    std::string placement;
    double revenue = 0.0;
    std::string currency;
};
