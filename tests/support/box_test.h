#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/box/fruit_spawner.h"
#include "scenes/box/box_layout.h"
#include "studio/events/event_global_manager.h"
#include "support/game_test.h"

namespace fenwold {

/// The whole game, with ways to arrange its box.
class BoxTest : public GameTest {
protected:
    static FruitManager& Box() { return *FruitManager::Instance(); }
    static FruitSpawner& Claw() { return *FruitSpawner::Instance(); }
    static Vec3 PositionOf(const Ref<Fruit>& fruit) { return fruit->GetTransform().Position(); }

    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (const Ref<Fruit>& fruit : Box().Fruits()) levels.push_back(fruit->Level());
        return levels;
    }

    static Ref<Fruit> Put(int level, Vec2 position) { return Box().SpawnFruit(level, position, false); }

    /// A fruit that counts as settled and stays where it is.
    static Ref<Fruit> Pin(int level, Vec2 position) {
        const Ref<Fruit> fruit = Put(level, position);
        fruit->DisablePhysic();
        return fruit;
    }

    static void ReportLanding() { EventGlobalManager::Instance()->onFruitFall.Dispatch(); }

    /// Ends the game with four fruits over the line.
    static void Overfill() {
        for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) Pin(1, {x, box::kLineY + 0.5f});
        ReportLanding();
    }

    /// Where the pointer is when it is over that point of the world.
    static Vec2 PlaceOf(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y};
    }

    void DropAt(float x) { Tap(PlaceOf({x, box::kHeldFruitY})); }
};

}  // namespace fenwold
