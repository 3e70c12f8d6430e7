#pragma once
// The platform's store-review prompt. There is no store to rate the game in on this platform, so a
// request only writes the line "Store review requested" to the log.
class StoreReview {
public:
    // Asks for the prompt with its default content; nothing is reported back.
    static void RequestReview();
};
