// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Organisation.h"

#include "world/Captions.h"

#include <algorithm>

namespace vp {

namespace {

// Tenths as a decimal with the language's mark: 15 -> "1,5" in Finnish, 10 -> "1".
std::string TenthsText(int tenths) {
    // A value of 2 prints as "0,2" and 10 as "1". The mark and digit are appended only when the
    // tenths digit is non-zero.
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += DecimalMark() + std::to_string(tenths % 10);
    return s;
}

} // namespace

int OrganisationScreen::team() const {
    return g_.world().CurrentTeam.floorInt();
}
int OrganisationScreen::player() const {
    return g_.world().CurrentPlayer;
}

// Each opening returns to the first tab and reseeds the game's random source from the clock.
ScreenId OrganisationScreen::enter() {
    tab_ = 0;
    g_.random.reseedFromClock();
    return ScreenId::None;
}

OrganisationView OrganisationScreen::view() const {
    const World& w = g_.world();
    const int t = team(), p = player();
    OrganisationView v;
    v.tab = tab_;
    // The captions are set before the team and player check, so a view before a game still has its
    // labels.
    for (int n = 1; n <= GadgetCount; ++n) v.gadgets[n - 1].caption = Tr(GadgetNames[n - 1]);
    v.windTunnel.buildCaption = Tr("Rakenna tuulitunneli");
    v.windTunnel.inUseCaption = Tr("Tuulitunneli käytössä");
    v.windTunnel.figure = TenthsText(2);
    v.testTrack.buildCaption = Tr("Rakenna oma testirata");
    v.testTrack.inUseCaption = Tr("Testirata käytössä");
    v.testTrack.figure = TenthsText(5);
    // Before a game there is nothing but the captions to show.
    if (t < 1 || t > w.teamCount() || p < 1 || p > MaxPlayers) return v;
    v.budget = BuildYearlyBudget(w);
    // Whole units of the stored budget, truncated and then clamped to the slider's 1..30. The text
    // shows the value as tenths, so 15 reads "1,5".
    v.testing = std::clamp(static_cast<int>(w.TeamTestingBudget[t].raw() / Currency::Scale), 1, 30);
    v.testingMillions = TenthsText(v.testing);

    // Build is offered only when the facility is not built and no countdown is running. The in-use
    // box is enabled only once it is built, and the figure is shown only while it is in use.
    auto facility = [](FacilityView& f, bool built, bool inUse, int buildWeeks) {
        f.buildEnabled = !built && buildWeeks <= 0;
        f.inUseEnabled = built;
        f.inUse = inUse;
        f.figureVisible = inUse;
    };
    // Slot 1 is the team's built flag and slot 2 its in-use flag. The build countdown is kept per
    // player.
    facility(v.windTunnel, w.TeamWindTunnel(1, t), w.TeamWindTunnel(2, t), w.WindTunnelBuildWeeks[p]);
    facility(v.testTrack, w.TeamTestTrack(1, t), w.TeamTestTrack(2, t), w.TestTrackBuildWeeks[p]);

    const long long workers = w.StaffWorkforce(1, p).floorInt();
    const long long wage = w.StaffWorkforce(2, p).floorInt();
    v.workers = std::to_string(workers);
    v.wage = std::to_string(wage);
    // The slider position is clamped to 500..2000. The wage text beside it shows the stored wage
    // unclamped.
    v.wageValue = static_cast<int>(std::clamp<long long>(wage, v.wageMin, v.wageMax));
    // Computed in long long: 500 workers at 2000 euros over 52 weeks already gives 52 000 000.
    v.weekly = std::to_string(workers * wage);
    v.yearly = std::to_string(52 * workers * wage);
    v.count = count_;
    v.countText = std::to_string(count_);
    v.equalEquipment = w.EqualEquipment[p];

    for (int n = 1; n <= GadgetCount; ++n) {
        GadgetView& gv = v.gadgets[n - 1];
        gv.fitted = w.TeamGadget(n, t);
        // Only the first RuleGadgetCount gadgets get a ruling; the rest keep an empty one.
        if (n <= RuleGadgetCount) gv.ruling = w.GadgetAllowed[n] ? Tr("Sallittu") : Tr("Kielletty");
    }
    return v;
}

void OrganisationScreen::selectTab(int tab) {
    tab_ = std::clamp(tab, 0, 2);
}

void OrganisationScreen::setTestingBudget(int value) {
    // Stored as whole units. enter() then sends the screen back to the first tab and reseeds.
    g_.world().TeamTestingBudget[team()] = Currency(std::clamp(value, 1, 30));
    enter();
}

// Cash is checked before the question. Only a Yes pays the price and starts the countdown; a No
// changes nothing.
void OrganisationScreen::build(const char* text, long long price, std::int16_t& buildWeeks, int weeks) {
    World& w = g_.world();
    Currency& money = w.TeamMoney[team()];
    if (money < Currency(price)) {
        g_.dialogs->tell(Tr("Vahvistus"), Tr("Sinulla ei ole tarpeeksi rahaa!"));
        return;
    }
    if (!g_.dialogs->ask(Tr("Vahvistus"), text)) return;
    money -= Currency(price);
    buildWeeks = static_cast<std::int16_t>(weeks);
}

void OrganisationScreen::buildWindTunnel() {
    World& w = g_.world();
    const int t = team(), p = player();
    // The button is off once the tunnel is built or being built; pressing it then does nothing.
    if (w.TeamWindTunnel(1, t) || w.WindTunnelBuildWeeks[p] > 0) return;
    // The countdown is one more than the weeks in the text, as it starts counting from the next
    // week.
    build(Tr("Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen maksaa 150 M€. Rakennetaanko?"),
          WindTunnelPrice, w.WindTunnelBuildWeeks[p], WindTunnelWeeks);
}

void OrganisationScreen::buildTestTrack() {
    World& w = g_.world();
    const int t = team(), p = player();
    if (w.TeamTestTrack(1, t) || w.TestTrackBuildWeeks[p] > 0) return;
    build(Tr("Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa 250 M€. Rakennetaanko?"),
          TestTrackPrice, w.TestTrackBuildWeeks[p], TestTrackWeeks);
}

void OrganisationScreen::setWindTunnelInUse(bool on) {
    World& w = g_.world();
    // Only a built tunnel's box can be ticked.
    if (on && !w.TeamWindTunnel(1, team())) return;
    w.TeamWindTunnel(2, team()) = on;
}

void OrganisationScreen::setTestTrackInUse(bool on) {
    World& w = g_.world();
    if (on && !w.TeamTestTrack(1, team())) return;
    w.TeamTestTrack(2, team()) = on;
}

void OrganisationScreen::setWage(int euros) {
    // The wage is stored directly in the player's workforce slot 2, clamped to the slider's range.
    g_.world().StaffWorkforce(2, player()) = std::clamp(euros, 500, 2000);
}

void OrganisationScreen::setCount(int workers) {
    count_ = std::clamp(workers, 1, 50);
}

void OrganisationScreen::hire() {
    World& w = g_.world();
    const int p = player();
    const int workers = w.StaffWorkforce(1, p).floorInt();
    // A hire is capped at MaxWorkers: 480 workers plus 50 gives 500.
    if (workers >= MaxWorkers) {
        g_.dialogs->tell(Tr("Info"), Tr("Et voi palkata enää lisää työntekijöitä!"));
        return;
    }
    if (!g_.dialogs->ask(Tr("Vahvistus"), Tr("Oletko varma, että haluat palkata lisää työvoimaa?"))) return;
    w.StaffWorkforce(1, p) = std::min(MaxWorkers, workers + count_);
}

void OrganisationScreen::dismiss() {
    World& w = g_.world();
    const int p = player();
    const int workers = w.StaffWorkforce(1, p).floorInt();
    if (workers <= MinWorkers) {
        g_.dialogs->tell(Tr("Info"), Tr("Et voi irtisanoa enempää työntekijöitä!"));
        return;
    }
    int n = count_;
    // Keeps at least MinWorkers. For example, 15 workers with a count of 10 would leave 5, so only
    // 5 are dismissed, leaving 10.
    if (workers - n <= MinWorkers) n = workers - MinWorkers;
    // The rest of the year's wages; the office is never open past week 52, but a week beyond
    // it must not turn the charge into a payment.
    const long long weeksLeft = std::max(0, 52 - w.Week.floorInt());
    // Wage x dismissed x weeks left. Example: wage 1000, 5 dismissed at week 40 gives 12 weeks, so
    // 60 000.
    const long long charge = static_cast<long long>(w.StaffWorkforce(2, p).floorInt()) * n * weeksLeft;
    if (!g_.dialogs->ask(Tr("Vahvistus"),
                         Fill(Tr("Oletko varma, että haluat irtisano osan työvoimasta? Joudut "
                                 "kuitenkin maksamaan työntekijöiden loppuvuoden palkat, eli "
                                 "{1} euroa."),
                              charge)))
        return;
    // The count is lowered and the charge taken only after a Yes; there is no cash check.
    w.StaffWorkforce(1, p) = workers - n;
    w.TeamMoney[team()] -= Currency(charge);
}

void OrganisationScreen::setEqualEquipment(bool on) {
    g_.world().EqualEquipment[player()] = on;
}

void OrganisationScreen::setGadget(int n, bool fitted) {
    // Gadget numbers outside 1..GadgetCount are ignored. Gadgets are stored per team, unlike equal
    // equipment, which is per player.
    if (n < 1 || n > GadgetCount) return;
    g_.world().TeamGadget(n, team()) = fitted;
}

} // namespace vp
