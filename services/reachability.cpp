/*
 * Derives both reachability answers from one process-wide flag, so IsReachable is false exactly
 * while ForceOffline(true) is in force.
 */
#include "services/reachability.hpp"

NetworkReachability Reachability::internetReachability() {
    return forcedOffline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool Reachability::IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }

void Reachability::ForceOffline(bool offline) { forcedOffline = offline; }
