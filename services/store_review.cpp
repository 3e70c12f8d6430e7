/*
 * Answers a review request with a log line and nothing else.
 */
#include "services/store_review.hpp"

#include "engine/core/debug.hpp"

void StoreReview::RequestReview() { Debug::Log("Store review requested"); }
