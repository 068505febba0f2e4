// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/News.h"

#include <algorithm>

#include "development/Development.h"
#include "development/Reliability.h"
#include "management/Contracts.h"
#include "management/Standings.h"

namespace vp {

namespace {

// Every name an item may print, taken before its effect changes anything: a sacked principal
// is named by his old name, swapped drivers by where they came from.
struct NewsNames {
    // a and b hold the two teams' names and pa and pb their principals. dt and e are the designer
    // and engine of team A only. d1 and d2 name the two persons, x is the figure in decimal, and
    // country and place come from the drawn race. n stays empty here; ComposeNewsItem sets it
    // after the effect has run.
    std::string a, b, pa, pb, dt, e, d1, d2, x, country, place, n;
};

// Each lookup is guarded. A team outside 1..teamCount, a person number below 1, a figure of 0 or a
// race outside 1..RaceCount leaves its name empty, so a placeholder whose subject was not drawn
// prints nothing.
NewsNames NamesOf(const World& w, const NewsDraw& d) {
    NewsNames n;
    // Fills a team's name and principal together, so {A} and {PA} always come from the same team
    // row.
    auto team = [&](int t, std::string& name, std::string& principal) {
        if (t < 1 || t > w.teamCount()) return;
        name = w.TeamName[t];
        principal = w.TeamPrincipal[t];
    };
    team(d.teamA, n.a, n.pa);
    team(d.teamB, n.b, n.pb);
    if (d.teamA >= 1 && d.teamA <= w.teamCount()) {
        n.dt = w.TeamDesignerName[d.teamA];
        n.e = w.TeamEngineName[d.teamA];
    }
    if (d.personA >= 1) n.d1 = w.PersonName[d.personA];
    if (d.personB >= 1) n.d2 = w.PersonName[d.personB];
    if (d.figure) n.x = std::to_string(d.figure);
    if (d.race >= 1 && d.race <= RaceCount) {
        n.country = w.TrackCountry[d.race];
        n.place = w.TrackPlace[d.race];
    }
    return n;
}

// One pass over the template, in the chosen language: an inserted name is never read again as a
// template, so a team called "{A}" stays "{A}".
std::string Render(const NewsNames& names, const NewsForm& form, const NewsDraw& d, bool insideList = false) {
    // The template is translated first and the keys are then looked for in the translated text. A
    // translation may therefore move a placeholder, but it must keep the key's spelling.
    const std::string text = Tr(form.text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            // A '{' with no later '}' is not a placeholder. The code falls through to the copy at
            // the bottom and copies it as plain text.
            const std::size_t close = text.find('}', i);
            if (close != std::string::npos) {
                const std::string key = text.substr(i + 1, close - i - 1);
                const std::string* value = nullptr;
                // Several keys share one name: {T} and {A} are team A, {PT} and {PA} its
                // principal, and {D} and {D1} the first person. One-team and two-team templates
                // therefore read the same draw.
                if (key == "A" || key == "T")
                    value = &names.a;
                else if (key == "B")
                    value = &names.b;
                else if (key == "PA" || key == "PT")
                    value = &names.pa;
                else if (key == "PB")
                    value = &names.pb;
                else if (key == "DT")
                    value = &names.dt;
                else if (key == "E")
                    value = &names.e;
                else if (key == "D" || key == "D1")
                    value = &names.d1;
                else if (key == "D2")
                    value = &names.d2;
                else if (key == "N")
                    value = &names.n;
                else if (key == "X")
                    value = &names.x;
                else if (key == "COUNTRY")
                    value = &names.country;
                else if (key == "PLACE")
                    value = &names.place;
                // A known key is replaced and the scan resumes after its '}'. An unknown key such
                // as {Q} is not matched, so it is copied out character by character as written.
                if (value) {
                    out += *value;
                    i = close + 1;
                    continue;
                }
                // {R1} and {R2} insert the reply drawn from the form's first or second list. The
                // reply is rendered with the same names, so it may print {B} or {PA} itself.
                // Inside a reply insideList is true, so a nested {R1} stays literal text instead
                // of recursing.
                if (!insideList && (key == "R1" || key == "R2")) {
                    const int list = key == "R1" ? 0 : 1;
                    // pick is 1-based, as ComposeNewsItem draws it. A pick of 0 or one past the
                    // list's end inserts nothing, but the placeholder is still consumed. Example:
                    // pick 3 in a five-reply list prints lists[0][2].
                    const int pick = d.pick[list];
                    if (list < static_cast<int>(form.lists.size()) && pick >= 1 &&
                        pick <= static_cast<int>(form.lists[list].size()))
                        out += Render(names, NewsForm{form.lists[list][pick - 1], {}}, d, true);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Plain characters, unmatched braces and unknown keys are all copied here, one at a time.
        out += text[i++];
    }
    return out;
}

// Returns the index into item.forms: 0 is the first form written in the catalogue, 1 the second.
// Example: item 28 gets form 1 in week 4, which is the rule-change line that prints no names. In
// week 5 it gets form 0, the driver swap, and its subject rule draws names only from week 5 on.
int ChooseForm(const World& w, const NewsItem& item, const NewsDraw& d) {
    const int week = w.Week.floorInt();
    switch (item.formRule) {
    case NewsForms::Single:
        return 0;
    case NewsForms::EarlyThroughWeek3:
        return week <= 3 ? 1 : 0;
    case NewsForms::EarlyThroughWeek4:
        return week <= 4 ? 1 : 0;
    // A team that ranks below its number (last season's place) sacks its principal.
    case NewsForms::PraisedUnlessBehind:
        // Example: team 3 standing fifth gives 5 > 3, so form 0, the sacking, which
        // SackPrincipalUnlessPraised then carries out. Team 3 standing second gives form 1, the
        // praise, and the principal stays.
        return StandingPosition(w, d.teamA) > d.teamA ? 0 : 1;
    }
    return 0;
}

// Indexed by g.random.draw(3) at the end of the bulletin, so this array and that draw must keep
// the same count of three.
const char* const Closings[] = {
    N_("Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla."),
    N_("Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa."),
    N_("No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa."),
};

// g is 1..3 from wholeNumber(3). Case 2 reads the second presenter's names; cases 1 and 3 share
// the first presenter with different opening lines.
std::string Greeting(const World& w, int g) {
    // The presenter's first and last name.
    const std::string first = w.CommentatorName(1, 1) + " " + w.CommentatorName(2, 1);
    switch (g) {
    case 1:
        return Fill(Tr("Hyvää iltaa. Olen {1} ja tässä ovat formulasähkeet."), first);
    case 2:
        return Fill(Tr("Iltaa. Minä olen {1} ja tältä näyttävät formulauutiset."),
                    w.CommentatorName(1, 2) + " " + w.CommentatorName(2, 2));
    default:
        return Fill(Tr("Ehtoota. Olen {1} ja kerron teille formulasähkeet."), first);
    }
}

} // namespace

// Redraws until the number differs from the stored one, so no item or quiet number airs two weeks
// running. Example: last week's number was 17, so a draw of 17 is thrown away and a draw of 54 is
// kept.
int DrawNewsNumber(Game& g) {
    World& w = g.world();
    const int last = w.LastNewsIndex.floorInt();
    int n;
    do {
        n = g.random.wholeNumber(NewsDrawRange);
    } while (n == last);
    // Stored before the item is composed, so a number that turns into a quiet week still blocks a
    // repeat next week.
    w.LastNewsIndex = n;
    return n;
}

NewsDraw ComposeNewsItem(Game& g, int n) {
    World& w = g.world();
    NewsDraw d;
    d.number = n;
    // Numbers past the catalogue are the quiet weeks. Only number is set, every subject stays 0
    // and no effect runs.
    if (n < 1 || n > NewsItemCount) {
        w.NewsLines[2] = Tr(QuietWeekText);
        return d;
    }
    const NewsItem& item = NewsItemRow(n);
    // The subject rule may have filled some fields of d before it failed. A fresh NewsDraw is
    // returned so those partial teams and persons never reach the caller.
    if (!DrawNewsSubjects(g, item, d)) {
        // Nobody fits the item in this world (too few rival teams, empty seats): the week
        // stays quiet rather than naming nobody.
        NewsDraw quiet;
        quiet.number = n;
        w.NewsLines[2] = Tr(QuietWeekText);
        return quiet;
    }
    // The form is chosen only after the subjects, because PraisedUnlessBehind reads the standing
    // of d.teamA.
    d.form = ChooseForm(w, item, d);
    const NewsForm& form = item.forms[static_cast<std::size_t>(d.form)];
    // Draws one reply from each of at most two lists, each in 1..size. ConcertMood and
    // MarmotBallStakes read these picks, so they must be drawn before the effect runs.
    for (std::size_t k = 0; k < form.lists.size() && k < 2; ++k)
        d.pick[k] = g.random.wholeNumber(static_cast<int>(form.lists[k].size()));

    // The names are read here, before any effect, so a replaced principal still prints as {PT}.
    NewsNames names = NamesOf(w, d);
    // The flat money and morale effects land on team A only. An item whose rule drew no team A
    // (teamA 0) gets neither.
    if (item.effect.money != 0 && d.teamA >= 1) w.TeamMoney[d.teamA] += Currency(item.effect.money);
    if (item.effect.morale != 0 && d.teamA >= 1)
        w.TeamStaffMorale[d.teamA] = w.TeamStaffMorale[d.teamA].value() + item.effect.morale;
    // The item's own effect runs after the flat ones. Item 56, for example, takes its ten-million
    // fine first and then replaces the principal.
    if (item.effect.apply) item.effect.apply(g, d);
    names.n = d.newPrincipal;
    w.NewsLines[2] = Render(names, form, d);
    return d;
}

void ComposeNewsBulletin(Game& g) {
    World& w = g.world();
    g.random.reseedFromClock();
    w.NewsLines[1] = Greeting(w, g.random.wholeNumber(3));
    g.random.reseedFromClock();
    ComposeNewsItem(g, DrawNewsNumber(g));

    // These rival-team steps run after the item, so they see any swap, new principal or level
    // change the item made.
    CheckRivalDriverRetirements(g);
    CheckRivalDesignerRetirements(g);
    DevelopRivalTeams(g);
    // Reliability findings come from test weeks: not after a race weekend, and not once the
    // season's races are all run.
    if (ReliabilityFindingsWeek(w)) FindReliabilityRivals(g);
    w.NewsLines[3] = Tr(Closings[g.random.draw(3)]);
}

// ---- News -------------------------------------------------------------------------------------

ScreenId NewsScreen::enter() {
    ComposeNewsBulletin(g_);
    return ScreenId::None;
}

NewsView NewsScreen::view() const {
    const World& w = g_.world();
    NewsView v;
    // TRANSLATORS: {1} is the name of the news programme's sponsor.
    v.programme = Fill(Tr("Formulauutiset teille tarjoaa {1}."), w.NewsProgrammeName);
    v.greeting = w.NewsLines[1];
    // Templates break lines with a bare CR; an LF is added after each one here.
    for (const char c : w.NewsLines[2]) {
        v.body += c;
        if (c == '\r') v.body += '\n';
    }
    v.closing = w.NewsLines[3];
    return v;
}

// Routes by the current week: weeks 51, 53 and 6 lead to their special screens, and every other
// week goes back to the evening.
ScreenId NewsScreen::ok() {
    switch (g_.world().Week.floorInt()) {
    case 51:
        return ScreenId::CalendarBroadcast;
    case 53:
        return ScreenId::SeasonEnd;
    case 6:
        return ScreenId::SeasonPreview;
    default:
        return ScreenId::Evening;
    }
}

} // namespace vp
