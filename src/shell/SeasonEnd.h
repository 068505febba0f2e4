// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Week 53: the season end, shown once for everybody, with the final tables, the
// titles, the constructors' prize money and the rookie of the year; then the new year
//, shown to each player in turn, with his sponsor's verdict, his people's skill
// changes over the winter and the governing body's rule changes.

#include <string>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Whether team t missed the season target its sponsor set: no points (1), fewer than 20
// points (2), no win (3) or no constructors' title (4). Only a sponsor whose contract ran
// this season judges; one dismissed or already expired has no say.
bool SponsorTargetMissed(const World& w, int t);

// The winter's change of every driver's skills (slots 1..136): age, the season's merits, a
// point gained and a point lost at random; every skill ends within 1..20.
void DevelopDriverSkills(Game& g);
// The same for every team's chief designer, judged by his team's season.
void DevelopDesignerSkills(Game& g);

// The governing body's rule changes for the new year: one to three gadgets allowed or banned
// in turn, and one year in four a new points system. Returns the announcement, one line each.
std::string ChangeRules(Game& g);

struct SeasonEndView {
    std::string driversCaption = Tr("Kuljettajien lopullinen pistetaulukko:");
    // The columns as their labels hold them, every line ending in a line break.
    std::string driverPositions;
    std::string driverNames;
    std::string driverPoints;
    std::string constructorsCaption = Tr("Valmistajien lopullinen pistetaulukko:");
    std::string teamPositions;
    std::string teamNames;
    std::string teamPoints;
    std::string prizeCaption =
        Tr("Ja FIA tietenkin palkitsee parhaat autonvalmistajat suurella summalla riihikuivaa käteistä.");
    std::string prizePositions;
    std::string prizeTeams;
    std::string prizes;     // M€ with the Finnish comma
    std::string prizeUnits; // "M€ " on every line
    std::string rookieCaption = Tr("Vuoden tulokaskuljettaja on:");
    std::string rookie; // empty when no newcomer scored
    std::string okCaption = Tr("OK");
};

// The season end screen. Showing the screen settles the season: titles and prize money are handed out, so
// the chain activates it exactly once, when week 53's news have been read.
class SeasonEndScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit SeasonEndScreen(Game& g) : g_(g) {}

    void activate();
    SeasonEndView view() const { return v_; }

    // "OK": the new year follows.
    ScreenId ok() override { return ScreenId::NewYear; }

  private:
    Game& g_;
    SeasonEndView v_;
};

struct NewYearView {
    std::string intro = Tr(
        "On taasen aika juhlistaa uutta vuotta. FIA tapansa mukaan juhlistaa sitä kertomalla uusista "
        "sääntömuutoksista. Moottoritehoja rajoitetaan, renkaiden uria lisätään, downforcea pienennetään... "
        "Mutta mitäpä tänä vuonna tapahtuukaan? Sen meille kertoo Archie-setä:");
    std::string ruleChanges; // one change per line
    std::string sponsorWithdrawal;
    std::string sponsorPenalty;
    std::string driversCaption = Tr("Kuljettajien taidonmuutokset:");
    // One line per driver of the team, seats in order; skills as five numbers with blanks.
    std::string driverNames;
    std::string driverSkillsBefore;
    std::string driverArrows = "-> -> -> ->"; // a narrow label: one arrow beside each line
    std::string driverSkillsAfter;
    std::string designerCaption = Tr("Pääinsinöörin taidonmuutokset:");
    std::string designerName; // empty without a chief designer
    std::string designerSkillsBefore;
    std::string designerArrow = "->";
    std::string designerSkillsAfter;
    std::string okCaption = Tr("OK");
};

// The new year screen, shown once per player. Showing it does that player's new year: his sponsor's
// verdict, the skill development of the whole world and, on the first player's screen only,
// the rule changes; so the chain activates it once per player.
class NewYearScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit NewYearScreen(Game& g) : g_(g) {}

    // The second player's screen still shows the rule changes announced on the first one's.
    void activate();
    NewYearView view() const { return v_; }

    // "OK". Two players, player 1: the turn passes to player 2 and this screen is shown again
    // for him (NewYear). After the last player the turn is player 1's again, the new season
    // starts (StartNewSeason, which saves the game) and the evening follows (Evening).
    ScreenId ok() override;

  private:
    Game& g_;
    NewYearView v_;
};

} // namespace vp
