// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running game: its world, its random generator, where its files live and how it talks
// to the player. No globals: two games can live side by side (tests do that).

#include <cstdint>
#include <filesystem>
#include <memory>

#include "world/Dialogs.h"
#include "world/Random.h"
#include "world/World.h"

namespace vp {

struct Game {
    Game() : world_(std::make_unique<World>()) {}
    Game(std::filesystem::path dataDir, std::filesystem::path saveDir, Dialogs* dialogs,
         Random random = Random())
        : world_(std::make_unique<World>()), random(std::move(random)), dataDir(std::move(dataDir)),
          saveDir(std::move(saveDir)), dialogs(dialogs) {}

    World& world() { return *world_; }
    const World& world() const { return *world_; }
    // Replaces the world wholesale (a finished load). The old one is gone, and with it what
    // the old game knew of its slot.
    void adoptWorld(std::unique_ptr<World> w) {
        world_ = std::move(w);
        slotSeen = {};
    }

  private:
    std::unique_ptr<World> world_; // large: kept on the heap

  public:
    Random random;
    std::filesystem::path dataDir; // the shipped data files, read-only
    std::filesystem::path saveDir; // holds save1 .. save8
    Dialogs* dialogs = nullptr;

    // What this game last read from or wrote into a save slot (a digest of the slot's files), so
    // that a save notices when another copy of the game has written there since. Slot 0: none.
    struct SlotSeen {
        int slot = 0;
        std::uint64_t digest = 0;
    };
    SlotSeen slotSeen;
};

} // namespace vp
