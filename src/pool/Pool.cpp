// SPDX-License-Identifier: GPL-3.0-or-later
#include "pool/Pool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "files/TypedText.h"
#include "management/Standings.h"
#include "world/Limits.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Larger stakes could not be booked into the team's money at all; nobody means them.
constexpr double MaxStake = 1e12;

// The tipster's twenty tips. {A} is a race driver, {team} and {principal} belong to a random
// team, {k} is a pairing and {place} the venue of the coming race.
constexpr const char* Tips[20] = {
    N_("{A} on tällä hetkellä erittäin hyvässä vedossa. Hänen motivaationsa ylittää jopa äärimmäisen "
       "keskittymiskykyni! Tämä on varma vinkki."), // 1
    N_("{team} on vahvasssa vedossa. Viikon testeissä he eliminoivat autoistaan pahimmat "
       "luotettavuusongelmat ja nyt heidän autonsa kulkee kuin lumilinko kesäisessä raekuurossa."), // 2
    N_("Nyt on kyllä parasta laittaa rahansa liikoon johonkin muuhun lajiin kuin F1:siin. Esimerkiksi "
       "R4-lähdössä on mielenkiintoinen kohde viisi..."), // 3
    N_("Kyllä huomaa, että {A} on veljensä poika. Sen verran nopesti rikkoontuivat rataennätykset viikon "
       "testeissä. Häneen kannattaa pelieurot pistää."), // 4
    N_("Nyt en voi mennä varauksetta suosimaan kuin Reino Pelkosta... Ai ei vai? No siinä tapauksessa on "
       "{A} valintani. Jury on kokoontunut."), // 5
    N_("Minullekin on tuota ikää jo kertynyt, joten on nyt aivan pakko suosia nuoruusvuosieni hyvää "
       "ystävää. Hänen viime aikojen ajotaso on heilahdellut pahasti, mutta nyt kaiken pitäisi olla "
       "kunnossa.... Ai niin, kyseessä on tietysti {A}."), // 6
    N_("Viikon testeissä {A} oli poikkeuksellisesti tallitoveriaan nopeampi, mutta kyseiset testithän "
       "ajettiin aivan muualla kuin {place}:ssa. Joten laitapa eurosi viisaasti jakoon."), // 7
    N_("{A} on viettänyt koko edellisen viikon Tyynenvaltameren paratiisisaarella, joten hän tulee olemaan "
       "''rennossa'' vedossa - mitä se sitten tarkoittaakin."),                       // 8
    N_("Veikkaus on arpapeliä, muuta en voi sanoa."),                                 // 9
    N_("Vasen poljin on kytkin. Tästä lienee apua."),                                 // 10
    N_("{A} saattaa olla hyvässäkin vedossa, mutta kukas sitä nyt varmasti tietää?"), // 11
    N_("Tänään veikkaustuulet eivät puhalla suotuisasti."),                           // 12
    N_("Kautta murmelin nahkaisten pöksyjeni on voittajan nimi {A}!"),                // 13
    N_("Kohdetta {k} on erittäin vaikea mennä arvailemaan ja siksi minä veikkaisin molempien keskeytystä "
       "ja merkkini on näin ollen X."),                                            // 14
    N_("Veikkauksessa ei voi voittaa! Rahaa menee aina enmmän kuin voitot ovat."), // 15
    N_("Arpapeliä sanon minä."),                                                   // 16
    N_("{A} ei ainakaan tule voittamaan! Äh, en minä tiedä. Miten voin muka antaa vihjeitä jos en itsekään "
       "tiedä mitään?"), // 17
    N_("Meillä on tällä hetkellä riitaa Ahvenmaalaisen kumppanimme kanssa, joten en voi antaa "
       "minkäänlaista vinkkiä. Mutta toivottavasti te onnistutte veikkaamaan."), // 18
    N_("Maranellon punaiset paholaiset ovat olleet pahasti vaudissa, mutta en silti menisi vielä kirkossa "
       "kuuluttamaan heidän voittoaan. Pikemminkin laittaisin rahani likoon {A}:n puolesta."), // 19
    N_("{principal} ei ollut aivan tyytyväinen tallinsa autojen luotettavuuteen ja niinpä minä EN menisi "
       "heidän puolestaan pistämään euroakaan likoon."), // 20
};

// Formats a stake for display with four decimals, then trims it. An empty Number gives an empty
// string. For example, 12.5 prints as "12.5000". With a comma mark that becomes "12,5000", then
// "12,5" once the zeros are stripped. A tiny negative such as -0.00001 prints as "-0.0000", trims
// to "-0", and is returned as "0".
std::string StakeText(const Number& stake) {
    if (stake.isEmpty()) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", stake.value());
    std::string s = buf;
    // snprintf may follow the process locale; the game writes the chosen language's mark either way.
    const char mark = DecimalMark();
    // Both '.' and ',' are swapped for the mark, because either may come out of snprintf depending
    // on the process locale.
    for (char& c : s)
        if (c == '.' || c == ',') c = mark;
    // Zeros are stripped only behind a mark, and the loop stops at the mark itself. So "100.0000"
    // becomes "100." and then "100", keeping the zeros of the whole part.
    if (s.find(mark) != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == mark) s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// Integer division of the raw amount by Currency::Scale truncates towards zero. So 2.6 euros shows
// as "2" and -2.6 euros as "-2".
std::string WholeEuros(Currency c) {
    return std::to_string(c.raw() / Currency::Scale);
}

// Each search resumes just past the inserted value. A value that itself contains the key is
// therefore not replaced again, and the loop cannot feed on its own output.
void ReplaceAll(std::string& s, const std::string& key, const std::string& value) {
    for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
        s.replace(at, key.size(), value);
}

// Reads a stored coupon entry back into a mark. Any text other than "1", "X" or "2", including an
// empty cleared entry, becomes None, so that row shows no selection.
BetMark MarkOf(const std::string& text) {
    if (text == "1") return BetMark::One;
    if (text == "X") return BetMark::Draw;
    if (text == "2") return BetMark::Two;
    return BetMark::None;
}

// A finished car beats any retired one; two retirements (or two empty seats) make the X.
constexpr std::int32_t RetiredTime = 9'999'999;

} // namespace

Currency BetWinnings(const Number& stake, int hits) {
    if (hits < 5) return Currency();
    const double s = stake.value();
    const double w = std::nearbyint(hits * s / 5.0); // halves to even under the default rounding
    // w can only fall below s through rounding, because five or more hits already make hits x s /
    // 5 at least s. For example, a stake of 0.3 with five hits rounds to 0 and pays nothing.
    if (w < s) return Currency();
    return Currency::fromDouble(w);
}

// This is the inverse of MarkOf. None gives the empty string, which is also the text that
// PoolResultsScreen::ok writes into cleared coupon rows.
const char* BetMarkText(BetMark m) {
    switch (m) {
    case BetMark::One:
        return "1";
    case BetMark::Draw:
        return "X";
    case BetMark::Two:
        return "2";
    case BetMark::None:
        break;
    }
    return "";
}

// The standing flag is kept per player, while the stake and the coupon are kept per team. So the
// screen reads BetStanding by the current player and BetStake and BetCoupon by the current team.
// The view is rebuilt from scratch on every activation.
void PoolCouponScreen::activate() {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    const int p = w.CurrentPlayer;
    const int teams = w.teamCount();
    v_ = PoolCouponView{};

    v_.standing = w.BetStanding[p];
    // Without a standing bet, the team's stored stake is zeroed here, before the player presses
    // anything. Leaving the screen without betting therefore still leaves a stake of 0. The marks
    // stay None from the fresh view.
    if (!v_.standing) {
        w.BetStake[t] = 0;
    } else {
        // A standing bet shows the coupon and the stake it keeps playing.
        v_.stakeText = StakeText(w.BetStake[t]);
        // Only the rows of existing teams are read back. The remaining rows keep None and are
        // hidden by the loop below.
        for (int j = 1; j <= teams; ++j) v_.rows[j - 1].selected = MarkOf(w.BetCoupon(j, t));
    }
    for (int j = 1; j <= PoolPairings; ++j) {
        auto& row = v_.rows[j - 1];
        row.visible = j <= teams;
        if (!row.visible) continue;
        // Row j pairs the two race-driver seats of team j. Its left name backs mark "1" and its
        // right name backs mark "2".
        row.left = w.PersonName[FirstDriverSlot(j)];
        row.right = w.PersonName[SecondDriverSlot(j)];
    }

    // The tipster is always commentator 1, shown by first and last name.
    v_.tipsterTitle =
        Fill(Tr("{1} {2} antaa veikkausvihjeen:"), w.CommentatorName(1, 1), w.CommentatorName(2, 1));
    v_.tip = drawTip();
    // The whole part of the millions, towards minus infinity for a team in debt.
    constexpr std::int64_t RawPerMillion = EurosPerMillion * Currency::Scale;
    std::int64_t millions = w.TeamMoney[t].raw() / RawPerMillion;
    // C++ division truncates towards zero, so a negative remainder means one million too many was
    // kept. For example, -1.5 million gives -1 with a negative remainder, so the result becomes
    // -2.
    if (w.TeamMoney[t].raw() % RawPerMillion < 0) --millions;
    v_.money = Fill(Tr("Rahaa käytössä: {1} M€."), millions);
}

// Picks one of the twenty tips and translates it before filling it in, so the keys are searched in
// the translated text. A key that a translation drops costs no random draw.
std::string PoolCouponScreen::drawTip() {
    World& w = g_.world();
    std::string tip = Tr(Tips[g_.random.draw(20)]);
    // Each tip names at most one random thing; only that one is drawn.
    if (tip.find("{A}") != std::string::npos) ReplaceAll(tip, "{A}", w.PersonName[PickRandomRaceDriver(g_)]);
    if (tip.find("{team}") != std::string::npos)
        ReplaceAll(tip, "{team}", w.TeamName[g_.random.wholeNumber(w.teamCount())]);
    if (tip.find("{principal}") != std::string::npos)
        ReplaceAll(tip, "{principal}", w.TeamPrincipal[g_.random.wholeNumber(w.teamCount())]);
    // {k} is drawn the same way as a team index, so it is a pairing number from the same range as
    // the coupon's visible rows.
    if (tip.find("{k}") != std::string::npos)
        ReplaceAll(tip, "{k}", std::to_string(g_.random.wholeNumber(w.teamCount())));
    if (tip.find("{place}") != std::string::npos) {
        // When NextRaceIndex lies outside 1..TrackSlots, {place} is replaced by an empty string
        // instead of reading TrackPlace out of range.
        const int r = w.NextRaceIndex.floorInt();
        ReplaceAll(tip, "{place}", r >= 1 && r <= TrackSlots ? w.TrackPlace[r] : std::string());
    }
    return tip;
}

// Uses at(), so a pairing outside 1..PoolPairings throws std::out_of_range instead of writing past
// the rows.
void PoolCouponScreen::selectMark(int pairing, BetMark mark) {
    v_.rows.at(pairing - 1).selected = mark;
}

// Only the view changes here and in setStanding. Nothing reaches the world until bet() succeeds.
void PoolCouponScreen::setStakeText(const std::string& text) {
    v_.stakeText = text;
}

void PoolCouponScreen::setStanding(bool on) {
    v_.standing = on;
}

// The checks run in a fixed order: parse, sign, size, then the cash confirmation. Every refusal
// returns before the first write to the world. The coupon, stake and standing flag are then
// written together.
ScreenId PoolCouponScreen::bet() {
    World& w = g_.world();
    // The box holds a number or nothing; "5abc" is not read as 5.
    const TypedAmount typed = ParseTypedAmount(v_.stakeText);
    if (!typed.ok()) {
        g_.dialogs->tell(Tr("Info"), *typed.problem);
        return ScreenId::None;
    }
    const double stake = typed.value;
    if (stake < 0) {
        g_.dialogs->tell(Tr("Info"), Tr("Panos ei voi olla negatiivinen!"));
        return ScreenId::None;
    }
    // Written as a negated <=, so a NaN stake is refused too, because every comparison with NaN is
    // false.
    if (!(stake <= MaxStake)) {
        g_.dialogs->tell(Tr("Info"), Tr("Panos on liian suuri!"));
        return ScreenId::None;
    }
    const int t = w.CurrentTeam.floorInt();
    // The stake is charged with the results whatever the cash; a slip of the finger should
    // not take the team into debt unasked.
    if (stake > 0 && Currency::fromDouble(stake) > w.TeamMoney[t] &&
        !g_.dialogs->ask(Tr("Vahvistus"), Tr("Panos on suurempi kuin tallin rahat. Veikataanko silti?")))
        return ScreenId::None;
    // Rows left at None keep the team's previous coupon text. Re-betting a standing coupon
    // therefore only overwrites the rows whose marks were chosen this time.
    for (int j = 1; j <= w.teamCount(); ++j) {
        const BetMark m = v_.rows[j - 1].selected;
        if (m != BetMark::None) w.BetCoupon(j, t) = BetMarkText(m);
    }
    w.BetStake[t] = stake + 0.0; // no negative zero
    // The standing choice is stored under the player, matching how activate() and the results
    // screen read it.
    w.BetStanding[w.CurrentPlayer] = v_.standing;
    // The confirmation shows the stake as stored, formatted by StakeText. So "5,50" typed shows as
    // "5,5".
    v_.placed = Fill(Tr("Veikkaus on jätetty: panos {1} euroa."), StakeText(w.BetStake[t]));
    return ScreenId::None;
}

void PoolCouponScreen::help() {
    g_.dialogs->tell(
        Tr("Selityksiä"),
        Tr("Mikäli vasemman puoleinen kuljettaja on maalissa paremmalla sijoituksella on merkki 1. Jos "
           "oikean puolimmainen on parempi on merkki 2. Ja jos molemmat keskeyttävät on merkki X. Jos "
           "veikkaat kestona tietokone ottaa joka kisaviikonloppu käyttöön saman rivin samalla panoksella."));
}

// Leaving the coupon, by this button or by ok(), always returns to the office.
ScreenId PoolCouponScreen::back() {
    return ScreenId::Office;
}

// Reseeding from the clock makes the rivals' coupons and stakes differ from one race to the next.
// A team counts as a rival when IsPlayerTeam rejects it under HumanPlayers.
void PoolResultsScreen::activate() {
    World& w = g_.world();
    const int teams = w.teamCount();
    g_.random.reseedFromClock();

    static constexpr BetMark Marks[3] = {BetMark::One, BetMark::Draw, BetMark::Two};
    for (int t = 1; t <= teams; ++t) {
        if (IsPlayerTeam(w, t, PlayerColumns::HumanPlayers)) continue;
        // Rival coupons are filled for all PoolPairings rows, but only the first teamCount rows
        // are ever scored.
        for (int j = 1; j <= PoolPairings; ++j) w.BetCoupon(j, t) = BetMarkText(Marks[g_.random.draw(3)]);
        w.BetStake[t] = g_.random.wholeNumber(100'000);
    }

    v_ = PoolResultsView{};
    // Rows beyond the team count get an empty correct mark and are left out of the displayed
    // correct row.
    for (int j = 1; j <= PoolPairings; ++j) {
        if (j > teams) {
            w.BetCorrectRow[j] = "";
            continue;
        }
        const int first = 2 * j - 1, second = 2 * j;
        // "X" needs both cars past RetiredTime. Otherwise the smaller SessionOrder wins the row,
        // and equal orders give "2".
        if (w.SessionLapTime[first] > RetiredTime && w.SessionLapTime[second] > RetiredTime)
            w.BetCorrectRow[j] = "X";
        else
            w.BetCorrectRow[j] = w.SessionOrder[first] < w.SessionOrder[second] ? "1" : "2";
        // Each mark is followed by a blank, matching the coupon strings built below.
        v_.correctRow += w.BetCorrectRow[j] + " ";
    }

    // Indexed by team number from 1, so slot 0 stays unused. Every team's winnings are kept here,
    // but only the players' winnings are booked.
    std::array<Currency, MaxTeams + 1> won{};
    // The loop runs over all MaxTeams rows so that rows past the team count are hidden.
    for (int t = 1; t <= MaxTeams; ++t) {
        auto& row = v_.rows[t - 1];
        row.visible = t <= teams;
        if (!row.visible) continue;
        int hits = 0;
        for (int j = 1; j <= teams; ++j) {
            row.coupon += w.BetCoupon(j, t) + " ";
            // A hit is an exact string match. An empty coupon entry never scores, because every
            // scored correct mark is "1", "X" or "2".
            if (w.BetCoupon(j, t) == w.BetCorrectRow[j]) ++hits;
        }
        won[t] = BetWinnings(w.BetStake[t], hits);
        row.bettor = w.TeamPrincipal[t];
        row.stake = StakeText(w.BetStake[t]);
        // An empty stake (see StakeText) is shown as "0".
        if (row.stake.empty()) row.stake = "0";
        row.hits = std::to_string(hits);
        row.winnings = WholeEuros(won[t]);
    }

    // Only the players' money moves; the rival principals bet for show.
    for (int p = 1; p <= w.PlayerCount; ++p) {
        const int t = w.PlayerTeam[p].floorInt();
        // A player whose team index is out of range is skipped entirely. Their money, stake and
        // coupon stay untouched.
        if (t < 1 || t > teams) continue;
        // Held to the bound, so that a standing bet of a trillion a race can never carry the
        // money beyond what a saved game holds.
        const Currency bound = Currency::fromDouble(MaxTeamMoney);
        // The stake is charged whatever the hits. For example, money 10, stake 3 and no win leave
        // 7. A stake of 100 with thirteen hits nets -100 + 260 = +160.
        w.TeamMoney[t] =
            std::clamp(w.TeamMoney[t] - Currency::fromDouble(w.BetStake[t].value()) + won[t], -bound, bound);
        // Only the stake is reset here. A one-off coupon stays visible on this screen until ok()
        // clears it.
        if (!w.BetStanding[p]) w.BetStake[t] = 0;
    }
}

// Uses MaxTeams as the bound rather than the team count, so a player's coupon is cleared for any
// valid team slot.
ScreenId PoolResultsScreen::ok() {
    World& w = g_.world();
    for (int p = 1; p <= w.PlayerCount; ++p) {
        const int t = w.PlayerTeam[p].floorInt();
        if (w.BetStanding[p] || t < 1 || t > MaxTeams) continue;
        for (int j = 1; j <= PoolPairings; ++j) w.BetCoupon(j, t) = "";
    }
    return ScreenId::Accounts;
}

} // namespace vp
