#pragma once
// A scene singleton that marks the scene object the ad manager sits on; it has nothing of its own.
#include "game/core/singleton.hpp"

class MyAdsController : public Singleton<MyAdsController> {};
