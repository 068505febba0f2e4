// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 68 evening events as one table: each row is an event with its condition, the person or
// team it names, its message, its effect and, for a question, both answers. The evening draws
// a number and reads its row; the answer buttons read the same row.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "world/Game.h"
#include "world/Tr.h"

namespace vp {

// Who an event's message is about, drawn before anything else of the event.
enum class EventSubject {
    None,
    OwnDriver,       // PickOwnDriver: own when the slot is the current team's
    RivalDriver,     // PickRivalRaceDriver
    RivalTeam,       // a team neither player runs
    InjectionDriver, // the current team's first or second driver, 0 without either
};

// What one event (or one answer) works on. Built afresh for the draw and for the answer.
struct EventContext {
    Game& g;
    World& w;
    int team = 0;              // CurrentTeam
    int player = 0;            // CurrentPlayer
    int slot = 0;              // the person the message names ({D})
    int rival = 0;             // the rival team the message names ({T})
    bool own = false;          // the person belongs to the current team
    std::array<int, 3> dice{}; // the message's own draws (sum, band, comment, version, luck)

    EventContext(Game& game);
    const Text& person() const { return w.PersonName[slot]; }
};

// One way an event can turn out: whether it asks, the dice its text needs, the text, and what
// it does to the world (its effect may draw dice of its own, after the text's).
struct EventCase {
    bool asks = false;
    std::function<void(EventContext&)> draw;
    std::function<std::string(const EventContext&)> text;
    std::function<void(EventContext&)> effect;
};

// An answer: applies its effect and returns the outcome text.
using EventAnswer = std::function<std::string(EventContext&)>;

struct EveningEvent {
    int number = 0;
    EventSubject subject = EventSubject::None;
    // Chooses `main` when true; empty: `main` always.
    std::function<bool(const EventContext&)> condition;
    EventCase main;
    EventCase otherwise;
    EventAnswer yes, no; // set exactly for the events that ask
};

inline constexpr int EveningEventCount = 68;
// Numbers above the catalogue (69..100) bring no message but a flat battery.
inline constexpr int EveningDrawRange = 100;
// In Finnish; shown through Tr().
inline constexpr const char* FlatBatteryText = N_("Puhelimestasi on akku loppu...");

// The catalogue, events 1..68 in order.
const std::vector<EveningEvent>& EveningEvents();
// Event n's row, or null for the flat-battery numbers.
const EveningEvent* FindEveningEvent(int n);

// The luck test shared by the events and their answers: favourable when 4 x U - the luck factor
// is at most 1, so it succeeds with probability (1 + luck) / 4.
bool LuckRoll(Game& g);

// Money helpers of the events: tenths of a level or of a million.
Currency Tenths(long long tenths);
// c x num / den rounded to one decimal, a half away from zero.
Currency ScaleToTenth(Currency c, int num, int den);

} // namespace vp
