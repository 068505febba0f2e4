#pragma once
// One running game: its world, its random generator, where its files live and how it talks
// to the player. No globals: two games can live side by side (tests do that).

#include <filesystem>
#include <memory>

#include "world/Dialogs.h"
#include "world/Random.h"
#include "world/World.h"

namespace vp {

struct Game {
    Game() : world_(std::make_unique<World>()) {}
    Game(std::filesystem::path dataDir, std::filesystem::path saveDir, Dialogs* dialogs, Random random = Random())
        : world_(std::make_unique<World>()), random(std::move(random)), dataDir(std::move(dataDir)),
          saveDir(std::move(saveDir)), dialogs(dialogs) {}

    World& world() { return *world_; }
    const World& world() const { return *world_; }
    // Replaces the world wholesale (a finished load). The old one is gone.
    void adoptWorld(std::unique_ptr<World> w) { world_ = std::move(w); }

private:
    std::unique_ptr<World> world_; // large: kept on the heap

public:
    Random random;
    std::filesystem::path dataDir; // the shipped data files, read-only
    std::filesystem::path saveDir; // holds save1 .. save8
    Dialogs* dialogs = nullptr;
};

} // namespace vp
