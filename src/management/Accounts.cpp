// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Accounts.h"

#include <cstdint>

#include "files/RecordFormat.h"
#include "world/Text.h"
#include "world/Tr.h"

namespace vp {

namespace {

// A currency value's raw units per hundredth of a million euros (10 000 € x 10 000).
constexpr std::int64_t RawPerMillionHundredth = 100'000'000;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

// The "0.00" display format rounds halves away from zero.
std::int64_t RoundDiv(std::int64_t n, std::int64_t d) {
    if (n >= 0) return (2 * n + d) / (2 * d);
    return -((-2 * n + d) / (2 * d));
}

// Hundredths of a million euros as the screens show them: "12,34", "-0,02" in Finnish.
std::string HundredthsText(std::int64_t h) {
    const bool negative = h < 0;
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(h) : static_cast<std::uint64_t>(h);
    std::string cents = std::to_string(mag % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(mag / 100) + DecimalMark() + cents;
}

std::string EuroText(Currency c) {
    std::string s = FormatCurrency(c);
    for (char& ch : s)
        if (ch == '.') ch = DecimalMark();
    return s;
}

std::string MillionsOf(Currency euros) {
    return HundredthsText(RoundDiv(euros.raw(), RawPerMillionHundredth));
}

// Interest in euros for loans in M€, the mafia's share counted k times, divided over `weeks`
// (52 for one week, 1 for the year). 1 000 000 x 0.33 per M€ is 33 per currency unit.
Currency Interest(const World& w, int t, int k, int weeks) {
    const std::int64_t bank = Currency::fromDouble(w.TeamBankLoan[t].value()).raw();
    const std::int64_t mafia = Currency::fromDouble(w.TeamMafiaLoan[t].value()).raw();
    return Currency(FloorDiv(33 * bank + 8 * k * mafia, weeks));
}

Currency StaffWages(const World& w, int p) {
    return Currency::fromDouble(w.StaffWorkforce(1, p).value() * w.StaffWorkforce(2, p).value());
}

Currency DevelopmentCost(const World& w, int t) {
    long long sum = 0;
    for (int area = 1; area <= DevelopmentAreas; ++area)
        sum += DevelopmentLevelCost(w.TeamDevelopmentBudget(area, t));
    return Currency(sum);
}

// TeamTestingBudget is in tenths of a million per test week: one currency unit is 10 €.
Currency TestingCost(const World& w, int t) {
    std::int64_t euros = w.TeamTestingBudget[t].raw() * 10;
    if (w.TeamWindTunnel(2, t)) euros += 200'000;
    if (w.TeamTestTrack(2, t)) euros += 500'000;
    return Currency(euros);
}

struct ContractLine {
    const char* caption; // Finnish, translated as the line is made
    bool active;
    Currency yearly; // M€
};

// The lines that carry a yearly price or salary, in the screen's order after the sponsor.
std::vector<ContractLine> PeopleAndSuppliers(const World& w, int t) {
    return {
        {N_("Ykköskuljettaja:"), w.PersonContract[FirstDriverSlot(t)] > 0,
         w.PersonSalary[FirstDriverSlot(t)]},
        {N_("Kakkoskuljettaja:"), w.PersonContract[SecondDriverSlot(t)] > 0,
         w.PersonSalary[SecondDriverSlot(t)]},
        {N_("1. testikuljettaja:"), w.PersonContract[TestDriverSlot(t, 1)] > 0,
         w.PersonSalary[TestDriverSlot(t, 1)]},
        {N_("2. testikuljettaja:"), w.PersonContract[TestDriverSlot(t, 2)] > 0,
         w.PersonSalary[TestDriverSlot(t, 2)]},
        {N_("Moottorit:"), w.TeamEngineContract[t] != 0, w.TeamEnginePrice[t]},
        {N_("Renkaat:"), w.TeamTyreContract[t] != 0, w.TeamTyrePrice[t]},
        {N_("Öljyt:"), w.TeamOilContract[t] != 0, w.TeamOilPrice[t]},
        {N_("Pääsuunnitelija:"), w.TeamDesignerContract[t] != 0, w.TeamDesignerSalary[t]},
    };
}

AccountsLine Inactive(const char* caption, bool income = false) {
    return {Tr(caption), "0", HundredthsText(0), Currency(), income};
}

AccountsLine Amount(const char* caption, Currency euros, bool income = false) {
    return {Tr(caption), EuroText(euros), MillionsOf(euros), euros, income};
}

// A yearly price, salary or sponsor payment charged for one week. The M€ column shows the
// yearly figure / 52 itself, not the truncated euros.
AccountsLine WeekOf(const ContractLine& c, bool income = false) {
    if (!c.active) return Inactive(c.caption, income);
    const Currency euros = WeeklyShare(c.yearly);
    return {Tr(c.caption), EuroText(euros), HundredthsText(RoundDiv(c.yearly.raw(), 5200)), euros, income};
}

// The same for the whole year: Int(Y x 1 000 000) is exact, a currency unit of M€ being 100 €.
AccountsLine YearOf(const ContractLine& c, bool income = false) {
    if (!c.active) return Inactive(c.caption, income);
    const Currency euros = Currency::fromRaw(c.yearly.raw() * 100 * Currency::Scale);
    return {Tr(c.caption), EuroText(euros), HundredthsText(RoundDiv(c.yearly.raw(), 100)), euros, income};
}

Currency NetOf(const std::vector<AccountsLine>& lines) {
    Currency net;
    for (const auto& l : lines) net += l.income ? l.amount : -l.amount;
    return net;
}

int TeamOf(const World& w) {
    return w.CurrentTeam.floorInt();
}
int PlayerOf(const World& w) {
    return w.CurrentPlayer;
}

} // namespace

int DevelopmentLevelCost(Currency level) {
    static constexpr int Cost[] = {0,       15'000,  30'000,  45'000,  60'000, 75'000,
                                   100'000, 150'000, 200'000, 300'000, 400'000};
    if (level.raw() % Currency::Scale != 0) return 0;
    const std::int64_t l = level.raw() / Currency::Scale;
    return (l >= 1 && l <= 10) ? Cost[l] : 0;
}

bool LastWeekWasRace(const World& w) {
    // Once the season's last race is over NextRaceIndex is 0 and the race just held is the
    // 17th; reading RaceWeek(0) there would book the final race weekend as a test week.
    const int next = w.NextRaceIndex.floorInt();
    const int previous = next > 0 ? next - 1 : RaceCount;
    if (previous > RaceCount) return false;
    return w.RaceWeek[previous].value() == w.Week.value() - 1;
}

WeeklyAccounts ComputeWeeklyAccounts(Game& g) {
    const World& w = g.world();
    const int t = TeamOf(w);
    const int p = PlayerOf(w);
    WeeklyAccounts a;
    a.raceWeek = LastWeekWasRace(w);

    a.lines.push_back(
        WeekOf({N_("Sponsoritulot"), w.TeamSponsorContract[t] > 0, w.TeamSponsorMoney[t]}, true));
    a.lines.push_back(Amount(N_("Lahjoitukset:"), Currency(g.random.wholeNumber(10'000)), true));
    for (const auto& c : PeopleAndSuppliers(w, t)) a.lines.push_back(WeekOf(c));

    a.lines.push_back(Amount(N_("Työntekijät:"), StaffWages(w, p)));
    a.lines.push_back(Amount(N_("Kehitystyö:"), DevelopmentCost(w, t)));
    // The mafia lender may take its week's interest twice; the die is cast every week.
    const int k = g.random.wholeNumber(2);
    a.lines.push_back(Amount(N_("Korkomenot:"), Interest(w, t, k, 52)));

    if (!a.raceWeek) {
        // In M€ the same figure reads budget / 10 + 0.2 + 0.5 for the facilities in use.
        a.lines.push_back(Amount(N_("Testaus:"), TestingCost(w, t)));
    } else if (w.EqualEquipment[p]) {
        a.lines.push_back({Tr("Muut menot:"), "1000000", HundredthsText(100), Currency(EurosPerMillion)});
    } else {
        a.lines.push_back({Tr("Muut menot:"), "", "", Currency()});
    }

    a.net = NetOf(a.lines);
    a.netEuros = EuroText(a.net);
    a.netMillions = HundredthsText(FloorDiv(a.net.raw(), RawPerMillionHundredth));
    return a;
}

namespace {

// The yearly budget, with `deal` in its line when there is one.
YearlyBudget YearlyBudgetWith(const World& w, const Deal* deal) {
    const int t = TeamOf(w);
    const int p = PlayerOf(w);
    YearlyBudget b;

    // The sponsor, then the people and suppliers: BudgetLine's order. Only the sponsor brings money in.
    std::vector<ContractLine> contracts = {
        {N_("Sponsoritulot"), w.TeamSponsorContract[t] > 0, w.TeamSponsorMoney[t]}};
    for (const auto& c : PeopleAndSuppliers(w, t)) contracts.push_back(c);
    if (deal) {
        ContractLine& c = contracts.at(static_cast<std::size_t>(deal->line));
        c.active = deal->seasons > 0;
        c.yearly = deal->yearly;
    }
    for (std::size_t i = 0; i < contracts.size(); ++i) b.lines.push_back(YearOf(contracts[i], i == 0));
    b.lines.push_back(Amount(N_("Työntekijät:"), 52 * StaffWages(w, p)));
    b.lines.push_back(Amount(N_("Kehitystyö:"), 52 * DevelopmentCost(w, t)));
    b.lines.push_back(Amount(N_("Korkomenot:"), Interest(w, t, 1, 1)));

    // 35 test weeks a year; the M€ figure is truncated to hundredths.
    const Currency testing = 35 * TestingCost(w, t);
    b.lines.push_back({Tr("Testaus:"), EuroText(testing),
                       HundredthsText(FloorDiv(testing.raw(), RawPerMillionHundredth)), testing});
    // 17 race weekends.
    if (w.EqualEquipment[p])
        b.lines.push_back(
            {Tr("Muut menot:"), "17000000", HundredthsText(1700), Currency(17 * EurosPerMillion)});
    else
        b.lines.push_back(Inactive(N_("Muut menot:")));

    b.net = NetOf(b.lines);
    b.netEuros = EuroText(b.net);
    b.netMillions = MillionsOf(b.net);
    return b;
}

} // namespace

YearlyBudget BuildYearlyBudget(const World& w) {
    return YearlyBudgetWith(w, nullptr);
}

YearlyBudget BuildYearlyBudget(const World& w, const Deal& deal) {
    return YearlyBudgetWith(w, &deal);
}

BudgetLine DriverSeatLine(int seat) {
    return static_cast<BudgetLine>(static_cast<int>(BudgetLine::FirstDriver) + seat - 1);
}

void AccountsScreen::activate() {
    World& w = g_.world();
    const WeeklyAccounts a = ComputeWeeklyAccounts(g_);
    const int t = TeamOf(w);
    w.TeamMoney[t] += a.net;

    v_ = AccountsView{};
    if (w.PlayerCount == 2) v_.header = w.TeamPrincipal[t] + " - " + w.TeamName[t];
    v_.lines = a.lines;
    for (const auto& l : a.lines) {
        v_.captions += l.caption + "\n";
        v_.euros += l.euros + "\n";
        v_.euroUnits += "€\n";
        v_.millions += l.millions + "\n";
        v_.millionUnits += "M€\n";
    }
    v_.totalEuros = a.netEuros;
    v_.totalMillions = a.netMillions;
}

ScreenId AccountsScreen::ok() {
    World& w = g_.world();
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        return ScreenId::Accounts;
    }
    w.CurrentPlayer = 1;
    w.CurrentTeam = w.PlayerTeam[1];
    if (rivalTeamsTurn) rivalTeamsTurn(g_);
    return ScreenId::News;
}

Currency WeeklyShare(Currency yearly) {
    return Currency(FloorDiv(yearly.raw() * 100, 52));
}

} // namespace vp
