/*
 * Keeps the one world that exists from Open to Close and swaps the scene in it. Load empties the
 * root and runs the registered builder under it; LoadAsync only queues, and AdvanceLoads later
 * takes the front of the queue to Load. Objects under the persistent root outlive a load and go in
 * Close. Outside that span TheWorld throws.
 */
#include "engine/core/scene.h"

#include <deque>
#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace fenwold {
namespace {

struct Entry {
    std::string name;
    Scene::Builder build;
};

struct World {
    Transform root;
    Transform persistentRoot;
    std::string name;
    std::map<int, Entry> scenes;
    std::deque<std::shared_ptr<SceneLoad>> loads;
};
std::unique_ptr<World> world;

World& TheWorld() {
    if (!world) throw std::logic_error("There is no scene while no engine runs");
    return *world;
}

const Entry& EntryOf(int buildIndex) {
    const auto entry = TheWorld().scenes.find(buildIndex);
    if (entry == world->scenes.end())
        throw std::out_of_range(fmt::format("No scene has the index {}", buildIndex));
    return entry->second;
}

void DestroyChildrenOf(std::initializer_list<Transform*> roots) {
    // Again and again, in case a farewell callback has made something new.
    for (;;) {
        // Collected anew on each pass, since destroying changes the child lists; the loop ends
        // only when the given roots are all empty.
        std::vector<SceneObject*> objects;
        for (Transform* root : roots) {
            for (const auto& child : root->Children()) objects.push_back(child.get());
        }
        if (objects.empty()) return;
        Lifecycle::DestroyTogether(objects);
    }
}

}  // namespace

Transform& Scene::Root() {
    return TheWorld().root;
}
Transform& Scene::PersistentRoot() {
    return TheWorld().persistentRoot;
}
const std::string& Scene::Name() {
    return TheWorld().name;
}

void Scene::Register(int buildIndex, std::string name, Builder builder) {
    TheWorld().scenes[buildIndex] = {std::move(name), std::move(builder)};
}

void Scene::Load(int buildIndex) {
    // Looked up first, so that an unknown index throws while the old scene still stands.
    const Entry& entry = EntryOf(buildIndex);
    DestroyChildrenOf({&Root()});
    world->name = entry.name;
    Lifecycle::Build([&] { entry.build(Root()); });
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(int buildIndex) {
    EntryOf(buildIndex);
    return world->loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.buildIndex = buildIndex}));
}

// A scene is code and builds within a frame, so there is nothing to do in the background: a load is ready one
// frame after it was asked for.
void Scene::AdvanceLoads() {
    if (world->loads.empty()) return;
    const std::shared_ptr<SceneLoad> load = world->loads.front();
    // The first call finds 0, stores 0.9 and returns; a later one finds 0.9 and goes on unless
    // activation is held. Only the front load moves, so a held one also holds up those behind it.
    if (std::exchange(load->progress, SceneLoad::kReadyProgress) == 0 || !load->allowSceneActivation) return;
    world->loads.pop_front();
    RunGuarded([&] { Load(load->buildIndex); });
    load->progress = 1;
    load->isDone = true;
}

void Scene::Open() {
    world = std::make_unique<World>();
}

void Scene::Close() {
    DestroyChildrenOf({&Root(), &PersistentRoot()});
    Lifecycle::FlushDestruction();
    // Comes last, because callbacks that run during the destruction above may still ask for a
    // root.
    world.reset();
}

}  // namespace fenwold
