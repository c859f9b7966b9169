/*
 * Draws a random entry and takes it out, so the pool shrinks by one prize at a time.
 */
#include "features/prize_pool.h"

#include "studio/utils/collections.h"
#include "studio/utils/random_picks.h"

namespace fenwold {

int PrizePool::Draw() {
    const int value = Utils::GetRandom(_left);
    Utils::Remove(_left, value);
    return value;
}

}  // namespace fenwold
