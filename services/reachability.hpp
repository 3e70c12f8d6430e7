#pragma once
// The device's network reachability. This stand-in is always online unless a run or a test forces it
// offline, so the offline paths of the game can be played and tested without pulling a cable.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    // NotReachable while forced offline, otherwise ReachableViaLocalAreaNetwork.
    static NetworkReachability internetReachability();
    // True for any kind of reachability.
    static bool IsReachable();
    // Stays in force until changed again; lasts the whole process.
    static void ForceOffline(bool offline);

private:
    static inline bool forcedOffline = false;
};
