#pragma once
// Why the game is frozen. Each holder takes and lets go of its own reason; the game runs only while
// none is held.
enum class FreezeReason {
    Curtain,       // a scene change: from the curtain closing until the new scene starts its play
    TapToStart,    // a level waiting for its first touch
    PauseMenu,     // the pause menu is open
    FullScreenAd,  // an interstitial, rewarded or app-open ad covers the screen
    EndSequence,   // a result menu is up at the end of a match
};
