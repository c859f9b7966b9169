#pragma once

namespace fenwold::playtest {

class Driver;

enum class Strategy { Random, Aim };

/// Taps above the box at `x`, a share of the screen's width, and waits for the claw to be refilled.
void Drop(Driver& driver, float x);

/// Drops about once a second, until a popup or an ad is up. Answers how many fruits were dropped.
int Autoplay(Driver& driver, Strategy strategy, int drops);

}  // namespace fenwold::playtest
