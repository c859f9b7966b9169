/*
 * Small utilities are checked at their edges: weighted picking, a chain of veto checks, a
 * dictionary that keeps insertion order, helpers for absent and empty collections, shuffling, and
 * bit flags. Where chance is involved, the tests either fix the seed or draw often enough for the
 * outcome to be practically certain.
 */
#include <map>
#include <set>

#include "studio/utils/check_source.h"
#include "studio/utils/collections.h"
#include "studio/utils/flags.h"
#include "studio/utils/random_picks.h"
#include "studio/utils/random_weighted_picker.h"
#include "studio/utils/serialized_dictionary.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using namespace Utils;
using testing::ElementsAre;
using testing::Pair;
using CollectionsTest = EngineTest;

struct Item {
    char name;
    float weight;

    float Weight() const { return weight; }
};
using Picker = RandomWeightedPicker<Item>;

TEST(WeightedPicker, ABoundaryGoesToTheLaterItem) {
    // The false lets a zero weight through. The total is 4, so 'a' covers 0 to 0.25 and 'b' the
    // rest, while 'z' has no width and is skipped even at 0.
    const Picker picker({{'z', 0}, {'a', 1}, {'b', 3}}, false);
    EXPECT_EQ(picker.ItemAt(0).name, 'a');
    EXPECT_EQ(picker.ItemAt(0.2).name, 'a');
    EXPECT_EQ(picker.ItemAt(0.25).name, 'b');
}

TEST(WeightedPicker, ADrawBeyondTheRoundedTotalTakesTheLastItemWithWeight) {
    // Makes sure that these floats really do add up to more than their exact sum; otherwise the
    // case below would not arise.
    ASSERT_GT(static_cast<double>(0.1f + 0.2f), double{0.1f} + double{0.2f});
    const Picker picker({{'a', 0.1f}, {'b', 0.2f}, {'z', 0}}, false);
    EXPECT_EQ(picker.ItemAt(std::nextafter(1.0, 0.0)).name, 'b');
}

TEST(WeightedPicker, RefusesAnEmptyListAndWeightsThatAreNotPositive) {
    EXPECT_THROW(Picker(std::vector<Item>()), std::invalid_argument);
    EXPECT_THROW(Picker({{'a', 1}, {'b', 0}}), std::invalid_argument);
}

TEST(WeightedPicker, DrawsInProportionAndRepeatsForASeed) {
    Picker picker({{'a', 1}, {'b', 3}});
    std::string runs[2];
    for (std::string& run : runs) {
        // Reseeding makes the second run repeat the first. A share of 1 in 4 gives about 1000 of
        // 4000 draws.
        picker.ResetRandomGenerator(7);
        while (run.size() < 4000) run += picker.PickAnItem().name;
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NEAR(std::ranges::count(runs[0], 'a'), 1000, 100);
}

TEST(CheckSource, StopsAtTheFirstRefusalAndIgnoresTheDestroyed) {
    struct Guard : Object {
        bool Allows(int value) { return ++asked, value > floor; }
        int floor = 0;
        int asked = 0;
    };
    CheckSource<int> gate;
    EXPECT_TRUE(gate.Check(0));

    std::optional<Guard> strict(std::in_place);
    strict->floor = 5;
    Guard lax;
    // The lax guard is added twice, yet it is asked only once further down.
    for (Guard* guard : {&*strict, &lax, &lax}) gate.Add({guard, &Guard::Allows});
    EXPECT_FALSE(gate.Check(3));
    EXPECT_EQ(lax.asked, 0);
    // Destroyed without being removed, so its entry has to be passed over.
    strict.reset();
    EXPECT_TRUE(gate.Check(3));
    EXPECT_EQ(lax.asked, 1);
    gate.Remove({&lax, &Guard::Allows});
    // The lax guard would have refused -1, so this shows that an equal object and method pair is
    // enough to remove it.
    EXPECT_TRUE(gate.Check(-1));

    gate.Add({&lax, [&](int) { return gate.Add({&lax, &Guard::Allows}), true; }});
    // Adding a check while the checks are running is refused.
    EXPECT_THROW(gate.Check(0), std::logic_error);
}

TEST(SerializedDictionary, KeepsTheOrderOfInsertion) {
    // The second 9 replaces the value 10 with 30 but keeps the first place, and 4 is dropped
    // because it has no value.
    auto map = SerializedDictionary<int, int>::FromLists({9, 2, 9, 5, 4}, {10, 20, 30, 40});
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(9, 30), Pair(2, 20), Pair(5, 40)));

    map.erase(9);
    map[9] = 1;
    ++map[5];
    // Fills the key and value lists read below. The erased 9 has come back at the end.
    map.OnBeforeSerialize();
    EXPECT_THAT(map.KeyData(), ElementsAre(2, 5, 9));
    EXPECT_THAT(map.ValueData(), ElementsAre(20, 41, 1));
    EXPECT_EQ(map.TryGet(4), nullptr);
}

TEST_F(CollectionsTest, AbsentAndEmptyCollections) {
    const std::vector<int> empty;
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(CheckIsNullOrEmpty(absent) && CheckIsNullOrEmpty(empty));
    EXPECT_FALSE(CheckIsNullOrEmpty(std::vector{0}));
    EXPECT_EQ(GetLast(absent) + GetRandom(absent) + GetRandom(std::set<int>()) + PickRandom(empty), 0);
    // An empty vector throws here, whereas a null pointer gave a default value above.
    EXPECT_THROW(GetLast(empty), std::out_of_range);
    EXPECT_THROW(GetRandom(empty), std::out_of_range);
    EXPECT_TRUE(CheckHaveItemNull(std::vector{&empty, absent}));
    EXPECT_FALSE(CheckHaveItemNull(std::map{std::pair(0, &empty)}));
    EXPECT_FALSE(Compare(std::vector{1}, std::vector{1, 1}));
    EXPECT_EQ(GetMaxElementCount(std::set{1, 2, 3}, 5), 3);
}

TEST_F(CollectionsTest, EveryOrderAndElementCanBeDrawn) {
    const std::vector source{1, 2, 3};
    std::set<std::vector<int>> orders;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // Asking for 9 of 3 gives all three in random order, so 3! = 6 orders are possible.
        orders.insert(PickRandom(source, 9));
        drawn.insert(GetRandom(source));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(CollectionsTest, AGivenGeneratorShufflesInPlaceAndMovesOn) {
    const std::vector source{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector first = Clone(source), same = source, next = source;
    RandomGenerator a(3), b(3);
    EXPECT_THAT(PickRandom(first, 2, &a), testing::SizeIs(2));
    // With equal seeds both calls shuffle alike, and the single pick is the front of the shuffled
    // list.
    EXPECT_EQ(PickRandom(same, &b), first[0]);
    EXPECT_EQ(same, first);
    EXPECT_NE(Shuffle(next, &a), first);
}

TEST(Flags, BitNumbersWrapAtTheWidth) {
    // 33 wraps to bit 1 in 32 bits, which gives 2. Likewise -1 means bit 31, the sign bit.
    EXPECT_EQ(RaiseFlag(0, 33), 2);
    EXPECT_EQ(DownFlag(15, 0), 14);
    EXPECT_TRUE(CheckFlag(INT32_MIN, -1));
    EXPECT_EQ(RaiseFlagLong(0, 40), std::int64_t{1} << 40);
    // 104 wraps to 40 in 64 bits, the one bit that was cleared.
    EXPECT_FALSE(CheckFlagLong(DownFlagLong(-1, 40), 104));
}

}  // namespace
}  // namespace fenwold
