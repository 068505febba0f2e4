// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the weekly news bulletin: 82 kinds of item, each one row of a table that
// says whom the item names, what the viewer reads and what it changes in the racing world.
//
// An item is composed in a fixed order, so that scripted dice can follow it:
//   1. the subjects, by the row's subject rule;
//   2. the form of the text (the usual one, or the early-season / praising one);
//   3. one draw from each list the form's text uses ({R1}, then {R2});
//   4. the effect, which may draw its own numbers;
//   5. the text, with every name as it stood before the effect (a sacked principal is named
//      by his old name).

#include <string>
#include <vector>

#include "world/Game.h"
#include "world/Tr.h"

namespace vp {

// Who an item names. Team rules leave their team in NewsDraw::teamA (and teamB); person rules
// leave the person in personA (and personB) and the person's team in teamA.
enum class NewsSubject {
    None,                  // nobody
    EveryTeam,             // all teams at once, nobody named
    TwoOtherTeams,         // A and B: "another team" each, B differing from A
    FirstTen,              // T: one of teams 1..10, not the current team
    FirstElevenAndAnother, // A: one of 1..11, not the current team; B: any of 1..11 but A
    RivalTeam,             // T: a team no player runs
    TwoRivalTeams,         // A and B: two different rival teams
    LowerHalfRival,        // T: a rival team from the lower half of the numbers
    RivalTeamFromWeek4,    // T with both race drivers (D1, D2) after week 3; nobody before
    MiddleRivalFromWeek5,  // T with a first driver (D1): a middle rival after week 4, else any rival
    RivalTeamBothDrivers,  // T: a rival team; its race drivers, if any, share the effect
    RivalTeamSecondDriver, // T: a rival team with a second driver (D2)
    SwapPairFromWeek5,     // A and B between 3 and the last team but one, a person of each (D1, D2)
    RivalRaceDriver,       // D: a race driver of a rival team; T his team
    TwoRaceDrivers,        // D1 and D2: two different race drivers of any team
    PersonInSlot1,         // D: the person in slot 1
    RivalPerson,           // D: anyone in a rival team's four slots
    HostCountry,           // a race still to come, a rival team T, a number X, any race driver D
};

// What an item has drawn. Index 0 means "nobody".
struct NewsDraw {
    int number = 0; // 1..120
    int teamA = 0, teamB = 0;
    int personA = 0, personB = 0;
    int race = 0;     // item 11
    int figure = 0;   // item 11's hundreds
    int form = 0;     // 0 the usual text, 1 the other one
    int pick[2] = {}; // 1-based entry drawn from list 1 and list 2 (0: not drawn)
    std::string newPrincipal;
};

// Which form of the text runs.
enum class NewsForms {
    Single,              // one text
    EarlyThroughWeek3,   // the other text in weeks 1..3
    EarlyThroughWeek4,   // the other text in weeks 1..4
    PraisedUnlessBehind, // the other text unless the team ranks below its number
};

// One text of an item: a template with {A}, {B}, {T}, {PA}, {PB}, {PT}, {DT}, {E}, {D}, {D1},
// {D2}, {N}, {X}, {COUNTRY}, {PLACE}, and {R1}/{R2} for an entry drawn from the lists. A
// carriage return is a line break of the bulletin. The texts are the catalogue's: they are put
// in the chosen language when the item is composed.
struct NewsForm {
    const char* text = "";
    std::vector<std::vector<const char*>> lists;
};

// What an item changes: money in euros and staff morale of the (first) named team, then
// anything else the item does.
struct NewsEffect {
    long long money = 0;
    int morale = 0;
    void (*apply)(Game&, NewsDraw&) = nullptr;
};

struct NewsItem {
    int number;
    NewsSubject subject;
    NewsForms formRule;
    std::vector<NewsForm> forms;
    NewsEffect effect;

    bool changesWorld() const { return effect.money != 0 || effect.morale != 0 || effect.apply != nullptr; }
};

inline constexpr int NewsItemCount = 82;
inline constexpr int NewsDrawRange = 120; // numbers beyond the catalogue are quiet weeks
inline constexpr const char* QuietWeekText = N_("Viikolla on hiljaista...");

// The catalogue, items 1..82 in order.
const std::vector<NewsItem>& NewsCatalogue();
// The row of item n (1..82).
const NewsItem& NewsItemRow(int n);

// ---- Subject rules ----------------------------------------------------------------------------
// Each rule draws until its subject fits. A rule that can find nobody at all (too few teams, no
// rival with a driver) returns 0 at once instead of drawing for ever.

// 1..TeamCount, not the current team, not `other`.
int DrawAnotherTeam(Game& g, int other = 0);
// 1..10 (or the last team when there are fewer), not the current team.
int DrawFirstTen(Game& g);
// 1..11 (or the last team when there are fewer), not the current team.
int DrawFirstEleven(Game& g);
// 1..TeamCount, neither player's team, not `other`.
int DrawRivalTeam(Game& g, int other = 0);
// Whole part of (TeamCount / 2 + TeamCount x U / 2), neither player's team.
int DrawLowerHalfRival(Game& g);
// 6 + whole part of (TeamCount x U / 2), neither player's team, an existing team.
int DrawMiddleRival(Game& g);
// Two different teams, each 3 + whole part of ((TeamCount - 3) x U), neither a player's team,
// each with somebody in its four slots; {0, 0} when no such pair exists.
std::pair<int, int> DrawSwapPair(Game& g);
// A filled slot 1..4 x TeamCount of a team neither player runs.
int DrawRivalPerson(Game& g);

// Draws item n's subjects into d (d.number must be n). False when the rule finds nobody.
bool DrawNewsSubjects(Game& g, const NewsItem& item, NewsDraw& d);

} // namespace vp
