#pragma once
// The ad manager, the analytics client and the attribution client on one object that survives
// every scene change, set up from the data folder's ads.json, with the ad placeholders drawn over
// the game while a window is open. The start-up scene makes them; a run that goes straight to a
// level makes them when its first scene is built, once.
class ServiceClients {
public:
    static void Add();
};
