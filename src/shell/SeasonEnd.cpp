// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SeasonEnd.h"

#include <algorithm>
#include <array>
#include <vector>

#include "management/Standings.h"
#include "shell/Office.h"
#include "shell/Rollover.h"
#include "shell/WeekChain.h"

namespace vp {

namespace {

// Places in the constructors' standings, by team number (index 0 unused).
std::vector<int> TeamPlaces(const World& w) {
    // A team's new number and its place in the standings are the same value, so callers read
    // place[t] < t as finishing above its own number, e.g. team 5 placed 3rd.
    return StandingsOrder(w);
}

// The highest slot among 1..100 with season points; the drivers' championship is ranked
// over slots 1..L.
int LastScoringSlot(const World& w) {
    int last = 0;
    // Only slots 1..100 are examined; with scorers in slots 3 and 57 and none after, the result is
    // 57, and it is 0 when nobody scored.
    for (int p = 1; p <= 100; ++p)
        if (w.PersonSeasonPoints[p] > 0) last = p;
    return last;
}

template <class SkillAt> std::string SkillsText(SkillAt skill) {
    std::string s;
    // Five skills on one line, such as "12 7 9 15 3", with single spaces between them and none
    // before the first.
    for (int k = 1; k <= 5; ++k) s += (k > 1 ? " " : "") + std::to_string(skill(k));
    return s;
}

std::string DriverSkillsText(const World& w, int p) {
    return SkillsText([&](int k) { return w.PersonSkill(k, p); });
}

std::string DesignerSkillsText(const World& w, int t) {
    return SkillsText([&](int k) { return w.TeamDesignerSkill(k, t); });
}

template <class SkillAt> void AllSkills(SkillAt skill, int change) {
    // Adds change to each of the five skills with no bound; callers clamp afterwards with
    // KeepWithinBounds, so values may leave 1..20 in between.
    for (int k = 1; k <= 5; ++k) skill(k) = static_cast<i16>(skill(k) + change);
}

template <class SkillAt> void KeepWithinBounds(SkillAt skill) {
    // A skill at 1 that lost points comes back to 1, and one pushed past 20 comes back to 20.
    for (int k = 1; k <= 5; ++k) skill(k) = std::clamp<i16>(skill(k), 1, 20);
}

// A random skill 1..5, drawn anew every time.
int RandomSkill(Game& g) {
    // Used as a skill index, so each ++ or -- below hits one of the five skills at random;
    // consecutive draws may pick the same skill.
    return g.random.wholeNumber(5);
}

struct GadgetRule {
    const char* allowed;
    const char* banned;
};
// Indexed by gadget number minus one; each row pairs the announcement for allowing the gadget with
// the one for banning it. The strings are only marked for translation here and are translated
// where they are used.
constexpr std::array<GadgetRule, RuleGadgetCount> GadgetRules = {{
    {N_("-Sallimme luistoneston käytön."), N_("-Kiellämme luistoneston käytön.")},
    {N_("-Turbo on tästä lähtien sallittu."), N_("-Turbo on tästä lähtien kielletty.")},
    {N_("-Lukkiutumattomat jarrut lisäävät kuljettajien turvallisuutta ja ne ovat nyt sallittujen apujen "
        "listalla."),
     N_("-Lukkiutumattomat jarrut vähentävät kuljettajien turvallisuutta ja ne ovat nyt kiellettyjen apujen "
        "listalla.")},
    {N_("-Olemme todenneet aktiivijousituksen lajille hyväksi, joten sen käyttö on sallittu."),
     N_("-Olemme todenneet aktiivijousituksen lajille haitaksi, joten sen käyttö on kielletty.")},
    {N_("-Maaefektin käyttö tuo lisää ohituksia kilpailuihin, joten sallimme sen käytön."),
     N_("-Maaefektin käyttö tuo lisää riskejä kilpailuihin, joten kiellämme sen käytön.")},
    {N_("-Sallimme aika-ajomoottorien käytön, koska ne tuovat kilpailuihin vaihtelua."),
     N_("-Kiellämme aika-ajomoottorit, koska ne lisäävät tallien tasoeroa liikaa.")},
}};

} // namespace

// ---- Rules of the new year ------------------------------------------------------------------

bool SponsorTargetMissed(const World& w, int t) {
    // A sponsor the team dismissed, or one whose contract had already run out before this
    // season and who paid nothing for it, cannot claim the penalty of its old target.
    if (w.TeamSponsorName[t].empty() || w.TeamSponsorContract[t] <= 0) return false;
    // Target codes: 1 demands any points, 2 at least 20 points, 3 a win, 4 the constructors'
    // title; any other code, 0 included, is never missed.
    switch (w.TeamSponsorTarget[t]) {
    case 1:
        return w.TeamSeasonPoints[t] == 0;
    case 2:
        return w.TeamSeasonPoints[t] < 20;
    case 3:
        return w.TeamSeasonWins[t] == 0;
    case 4:
        return StandingPosition(w, t) != 1;
    default:
        return false;
    }
}

void DevelopDriverSkills(Game& g) {
    World& w = g.world();
    const std::vector<int> place = TeamPlaces(w);
    // Covers every named person, pool included, not only the current team; the new-year screen
    // shows the before and after values only for its own seats.
    for (int p = 1; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty()) continue;
        auto skill = [&](int k) -> i16& { return w.PersonSkill(k, p); };
        // Age costs a point from every skill above 30 and another above 35, so a 36-year-old loses
        // two from all five.
        if (w.PersonAge[p] > 30) AllSkills(skill, -1);
        if (w.PersonAge[p] > 35) AllSkills(skill, -1);

        // Each threshold passed adds one point to a random skill. Example: 4 wins, 60 points, 2
        // poles and 1 fastest lap pass wins>0, wins>3, points>10 and points>50, giving merit 4.
        int merit = 0;
        merit += w.PersonSeasonWins[p] > 0;
        merit += w.PersonSeasonWins[p] > 3;
        merit += w.PersonSeasonWins[p] > 5;
        merit += w.PersonSeasonPoints[p] > 10;
        merit += w.PersonSeasonPoints[p] > 50;
        merit += w.PersonSeasonPoints[p] > 90;
        merit += w.PersonSeasonPoles[p] > 5;
        merit += w.PersonSeasonFastestLaps[p] > 5;
        // Only seat slots, up to personSlotsInUse(), can earn the bonus for the team's result;
        // TeamOfPerson gives the team that holds the slot.
        if (p <= w.personSlotsInUse()) {
            const int team = TeamOfPerson(p);
            merit += place[team] < team; // the team improved on its number
        }

        // More than ten races without a point costs a point from every skill.
        if (w.PersonSeasonRaces[p] > 10 && w.PersonSeasonPoints[p] == 0) AllSkills(skill, -1);
        // One random skill goes up and one goes down: no change when both draws pick the same
        // skill, otherwise one point moves between two skills.
        ++skill(RandomSkill(g));
        --skill(RandomSkill(g));
        for (int i = 0; i < merit; ++i) ++skill(RandomSkill(g));
        // Because the clamp comes last, a skill can pass below 1 or above 20 during the steps
        // above and is brought back into range only here.
        KeepWithinBounds(skill);
    }
}

void DevelopDesignerSkills(Game& g) {
    World& w = g.world();
    const std::vector<int> place = TeamPlaces(w);
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (w.TeamDesignerName[t].empty()) continue;
        auto skill = [&](int k) -> i16& { return w.TeamDesignerSkill(k, t); };
        if (w.TeamDesignerAge[t] > 40) AllSkills(skill, -1);
        if (w.TeamDesignerAge[t] > 50) AllSkills(skill, -1);
        // Finishing below its number, e.g. team 2 placing 4th, costs the designer a point from
        // every skill, on top of any age loss above 40 and 50.
        if (place[t] > t) AllSkills(skill, -1); // the team fell below its number

        int merit = 0;
        merit += w.TeamSeasonWins[t] > 0;
        merit += w.TeamSeasonWins[t] > 3;
        merit += w.TeamSeasonWins[t] > 6;
        merit += w.TeamSeasonPoints[t] > 10;
        merit += w.TeamSeasonPoints[t] > 50;
        merit += w.TeamSeasonPoints[t] > 120;
        merit += w.TeamSeasonPoles[t] > 6;
        // A team that finished above its number earns one more point and the champion another, so
        // team 3 taking the title gains both.
        merit += place[t] < t;
        merit += place[t] == 1;
        for (int i = 0; i < merit; ++i) ++skill(RandomSkill(g));
        KeepWithinBounds(skill);
    }
}

std::string ChangeRules(Game& g) {
    World& w = g.world();
    std::string text;
    // By the 1..n draw that wholeNumber gives, one to three gadgets change each year.
    const int changes = g.random.wholeNumber(3);
    std::vector<int> changed;
    for (int i = 0; i < changes; ++i) {
        int gadget;
        // Redraws until the gadget has not yet changed this year, so none flips and flips back;
        // with at most three changes and at least six gadgets, the loop ends.
        do {
            gadget = g.random.wholeNumber(RuleGadgetCount);
        } while (std::find(changed.begin(), changed.end(), gadget) != changed.end());
        changed.push_back(gadget);
        // The flip is stored first, so the text then picks the announcement for the gadget's new
        // state.
        w.GadgetAllowed[gadget] = !w.GadgetAllowed[gadget];
        const GadgetRule& rule = GadgetRules[gadget - 1];
        text += std::string(Tr(w.GadgetAllowed[gadget] ? rule.allowed : rule.banned)) + "\n";
    }
    // In one year out of four the points scale switches between the two systems.
    if (g.random.wholeNumber(4) == 3) {
        static constexpr int wide[8] = {10, 8, 6, 5, 4, 3, 2, 1};
        static constexpr int classic[8] = {10, 6, 4, 3, 2, 1, 0, 0};
        // Only the classic scale gives eighth place no points, so a zero there means classic is in
        // force and the wide scale comes next, and the other way round.
        const bool toWide = w.PointsForPosition[8].value() == 0;
        for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = toWide ? wide[k - 1] : classic[k - 1];
        text += toWide
                    ? Tr("-Muutamme pistelaskusysteemin 10-8-6-5-4-3-2-1-muotoon. Tämän toivomme tasoittavan "
                         "tallien eroja.")
                    : Tr("-Muutamme pistelaskusysteemin 10-6-4-3-2-1-muotoon. Tämän uskomme lisäävän "
                         "taistelua pisteistä.");
    }
    return text;
}

// ---- Season end -----------------------------------------------------------------------------

void SeasonEndScreen::activate() {
    World& w = g_.world();
    v_ = SeasonEndView{};
    const int teams = w.teamCount();

    // The drivers' championship: every scorer by his place.
    const int last = LastScoringSlot(w);
    std::vector<int> driverAt(last + 1, 0);
    const std::vector<int> driverPlace = DriverStandings(w);
    for (int p = 1; p <= last; ++p)
        if (const int k = driverPlace[p]; k > 0) driverAt[k] = p;
    for (int k = 1; k <= last; ++k) {
        const int p = driverAt[k];
        if (p == 0) continue; // the places after the scorers hold drivers without points
        if (k == 1) {
            // Titles and prize money are added in activate itself, so each activation awards them
            // again.
            ++w.PersonTitles[p];
            // Slots from FirstPoolSlot on belong to no team, so a champion from the pool adds no
            // team driver title.
            if (p < FirstPoolSlot) ++w.TeamDriverTitles[TeamOfPerson(p)];
        }
        v_.driverPositions += std::to_string(k) + "\n";
        v_.driverNames += w.PersonName[p] + "\n";
        v_.driverPoints += std::to_string(w.PersonSeasonPoints[p]) + "\n";
    }

    // Prize money by place, in tenths of a million: 10 x (21 - 1.5 k + v), v = -0.5..0.5.
    std::vector<int> prizeTenths(teams + 1, 0);
    for (int k = 1; k <= teams; ++k) {
        // Worked example: place 1 with a middle draw (offset 0) gets 210 - 15 = 195 tenths, 19.5
        // M€, and place 10 gets 60 tenths; the draw shifts each amount by at most half a million.
        prizeTenths[k] = 210 - 15 * k + (g_.random.draw(11) - 5);
        v_.prizes += DecimalText(prizeTenths[k] / 10.0, 1) + "\n";
    }

    const std::vector<int> place = TeamPlaces(w);
    std::vector<int> teamAt(teams + 1, 0);
    // Inverts the places into the team holding each place, which needs each place 1..teams taken
    // exactly once.
    for (int t = 1; t <= teams; ++t) teamAt[place[t]] = t;
    for (int k = 1; k <= teams; ++k) {
        const int t = teamAt[k];
        if (k == 1) ++w.TeamConstructorTitles[t];
        // Teams without points are left out of the standings text but still appear in the prize
        // list and are paid.
        if (w.TeamSeasonPoints[t] > 0) {
            v_.teamPositions += std::to_string(k) + "\n";
            v_.teamNames += w.TeamName[t] + "\n";
            v_.teamPoints += std::to_string(w.TeamSeasonPoints[t]) + "\n";
        }
        v_.prizePositions += std::to_string(k) + "\n";
        v_.prizeTeams += w.TeamName[t] + "\n";
        v_.prizeUnits += "M€ \n";
        // Multiplying before dividing by ten keeps the tenths exact in whole euros: 195 tenths
        // become 19.5 million.
        w.TeamMoney[t] += Currency(static_cast<std::int64_t>(prizeTenths[k]) * EurosPerMillion / 10);
    }

    // The rookie: the best scorer of those with at most a season's races behind them.
    int rookie = 0;
    // At most RaceCount races in total marks a driver with no more than one season behind him; the
    // strict comparison keeps the lowest slot when points are equal.
    for (int p = 1; p <= last; ++p)
        if (w.PersonRacesTotal[p] <= RaceCount && w.PersonSeasonPoints[p] > 0 &&
            (rookie == 0 || w.PersonSeasonPoints[p] > w.PersonSeasonPoints[rookie]))
            rookie = p;
    if (rookie != 0) v_.rookie = w.PersonName[rookie];
}

// ---- New year -------------------------------------------------------------------------------

void NewYearScreen::activate() {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    // The rules change once a year, on the first player's screen; the second player reads
    // the same announcement.
    const std::string announced = v_.ruleChanges;
    v_ = NewYearView{};

    // The penalty is charged before the withdrawal check below clears the sponsor's fields.
    if (SponsorTargetMissed(w, t)) {
        v_.sponsorPenalty =
            Fill(Tr("Sposorisi ei ollut tyytyväinen tallisi kauden suorituksiin ja perii sinulta "
                    "{1} miljoonaa euroa itselleen."),
                 DecimalText(w.TeamSponsorPenalty[t]));
        // TeamSponsorPenalty is kept in millions and is scaled to euros here, so 1.5 in the
        // message costs 1.5 million.
        w.TeamMoney[t] -= w.TeamSponsorPenalty[t] * EurosPerMillion;
    }

    // x spreads over 0..3 x luck; the sponsor leaves when x is at most 1 or the team finished
    // below its number, but only in the contract's last year.
    const double x = w.difficultyLuck().value() * 3 * g_.random.uniform();
    if ((x <= 1 || StandingPosition(w, t) > t) && w.TeamSponsorContract[t] == 1) {
        v_.sponsorWithdrawal =
            Tr("Sponsorisi ei ole tyytyväinen kuluneen kauden menestykseen, ja koska sopimuskin "
               "loppuu, päättävät he vetäytyä jatkoneuvotteluista.");
        w.TeamSponsorName[t] = "";
        w.TeamSponsorMoney[t] = Currency(0);
        w.TeamSponsorContract[t] = 0;
        w.TeamSponsorPenalty[t] = Currency(0);
        w.TeamSponsorTarget[t] = 0;
    }

    std::vector<int> seats;
    // The team's four seat slots run from FirstDriverSlot(t) to 4t; empty seats are skipped, so
    // the before and after lines stay paired.
    for (int p = FirstDriverSlot(t); p <= 4 * t; ++p)
        if (!w.PersonName[p].empty()) seats.push_back(p);
    for (int p : seats) {
        v_.driverNames += w.PersonName[p] + "\n";
        v_.driverSkillsBefore += DriverSkillsText(w, p) + "\n";
    }
    // The before texts are taken first, so both columns show the same seats on either side of the
    // development.
    DevelopDriverSkills(g_);
    for (int p : seats) v_.driverSkillsAfter += DriverSkillsText(w, p) + "\n";

    const bool designer = !w.TeamDesignerName[t].empty();
    if (designer) {
        v_.designerName = w.TeamDesignerName[t];
        v_.designerSkillsBefore = DesignerSkillsText(w, t);
    }
    DevelopDesignerSkills(g_);
    if (designer) v_.designerSkillsAfter = DesignerSkillsText(w, t);

    // Only player 1 draws the changes; a later player gets the text saved in announced, which is
    // read from this same screen object.
    v_.ruleChanges = w.CurrentPlayer == 1 ? ChangeRules(g_) : announced;
}

ScreenId NewYearScreen::ok() {
    World& w = g_.world();
    // While another player still has to see the new year, the same screen opens again for that
    // player; the season turns over only after the last one.
    if (NextPlayerOrContinue(w)) return ScreenId::NewYear;
    // StartNewSeason renumbers the teams and clears the season's figures, so everything above must
    // read them first.
    StartNewSeason(g_);
    return ScreenId::Evening;
}

} // namespace vp
