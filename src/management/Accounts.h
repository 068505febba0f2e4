// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly accounts that book each player's running costs and income, and the
// same lines scaled to a year for the organisation screen's budget tab.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Euros per week that one development area costs at the given level (0..10). Any other
// level, fractional ones included, costs nothing.
int DevelopmentLevelCost(Currency level);

// The weekly euros of a yearly figure Y in M€: the whole part of Y / 52 x 1 000 000, exactly
// (one currency unit of M€ is 100 €).
Currency WeeklyShare(Currency yearly);

// Whether the week just played was a race weekend. The accounts open after Week and
// NextRaceIndex have both moved on, so the race in question is the one before
// NextRaceIndex; once the season's last race is over NextRaceIndex is 0 and that race is
// the seventeenth.
bool LastWeekWasRace(const World& w);

// One line of the accounts: its caption and the texts of the euro and million-euro columns.
struct AccountsLine {
    std::string caption;
    std::string euros;    // whole euros, "0" when the line is inactive
    std::string millions; // two decimals with the language's decimal mark, "0,00" when inactive
    Currency amount;      // what the line adds to or takes from the cash
    bool income = false;  // the first lines add, all the others take away
};

// The week's money for the current player and team. Drawing it takes two dice: the
// donations, then whether the mafia lender takes its interest once or twice.
struct WeeklyAccounts {
    bool raceWeek = false;
    std::vector<AccountsLine> lines; // 14, the last one "Testaus:" or "Muut menot:"
    Currency net;                    // income less costs, in euros
    std::string netEuros;
    std::string netMillions; // truncated, not rounded, to hundredths
};
WeeklyAccounts ComputeWeeklyAccounts(Game& g);

// The budget tab of the organisation screen for the current player and team: the weekly
// lines without the donations, all scaled to a year, both the testing and the race-weekend
// lines present. Only figures; nothing is drawn or changed.
struct YearlyBudget {
    std::string tab = Tr("Budjetti"); // the organisation screen's first tab
    std::string title = Tr("Vuoden menot ja tulot:");
    std::vector<AccountsLine> lines; // 14 lines
    Currency net;
    std::string netEuros;
    std::string netMillions;
    std::string note =
        Tr("Huom! Korkomenoissa on todellisuudessa vaihtelua mikäli rahaa on lainattu Idän mafialta, "
           "sillä se saattaa ottaa rahat useampaankin kertaan...");
};
YearlyBudget BuildYearlyBudget(const World& w);

// The contract lines of the yearly budget that a deal fills, in the budget's order.
enum class BudgetLine {
    Sponsor,
    FirstDriver,
    SecondDriver,
    FirstTestDriver,
    SecondTestDriver,
    Engines,
    Tyres,
    Oils,
    Designer,
};
// The line of driver seat 1..4 (first and second driver, the two test drivers).
BudgetLine DriverSeatLine(int seat);

// A contract on the table: the line it fills, its yearly sum in M€ (the sponsor's money or a
// price or salary) and its length in seasons, the season under way counted.
struct Deal {
    BudgetLine line = BudgetLine::Sponsor;
    Currency yearly;
    int seasons = 1;
};

// The same budget with `deal` signed in place of whatever its line holds now.
YearlyBudget BuildYearlyBudget(const World& w, const Deal& deal);

struct AccountsView {
    std::string title = Tr("Viikon menot ja tulot:");
    std::string header; // "{principal} - {team}" with two players
    std::vector<AccountsLine> lines;
    // The columns as the labels hold them, a line break after every line.
    std::string captions;
    std::string euros;
    std::string euroUnits;
    std::string millions;
    std::string millionUnits;
    std::string totalCaption = Tr("Yhteensä");
    std::string totalEuros;
    std::string totalEuroUnit = "€";
    std::string totalMillions;
    std::string totalMillionUnit = "M€";
    std::string okCaption = Tr("OK");
};

// The accounts screen. Building the screen books the week: each activation applies the current player's
// net to his team's cash exactly once, so the chain activates it once per player per week.
class AccountsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit AccountsScreen(Game& g) : g_(g) {}

    void activate();
    AccountsView view() const { return v_; }

    // "OK". With two players, player 1's OK hands the turn to player 2 and returns
    // ScreenId::Accounts: showing the screen again books player 2's week. After the last
    // player the turn goes back to player 1, the rival teams have their weekly turn and the
    // news follow.
    ScreenId ok() override;

    // The rival teams' weekly management runs here, after the last player's accounts and
    // before the news. The week's chain plugs it in; left empty, nothing runs.
    std::function<void(Game&)> rivalTeamsTurn;

  private:
    Game& g_;
    AccountsView v_;
};

} // namespace vp
