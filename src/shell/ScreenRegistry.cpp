// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScreenRegistry.h"

#include "development/DevelopmentScreen.h"
#include "events/Evening.h"
#include "events/News.h"
#include "management/Accounts.h"
#include "management/Designer.h"
#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "management/Sponsors.h"
#include "management/Suppliers.h"
#include "management/Bank.h"
#include "management/Factory.h"
#include "management/Organisation.h"
#include "pool/Pool.h"
#include "race/Commentary.h"
#include "race/Press.h"
#include "race/RaceWeekend.h"
#include "race/TestWeek.h"
#include "race/Tuning.h"
#include "shell/NewGame.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "shell/SeasonEnd.h"
#include "shell/Settings.h"
#include "shell/WeekChain.h"
#include "stats/Statistics.h"
#include "stats/Views.h"

namespace vp {

namespace {
// Fits ScreenRow::make for any model whose constructor takes only the Game; each T named in the
// rows instantiates one plain function, so the table holds function pointers, not objects.
template <class T> std::unique_ptr<Screen> make(Game& g) {
    return std::make_unique<T>(g);
}

// One model serves the three kinds of supplier.
template <SupplierKind K> std::unique_ptr<Screen> makeSupplier(Game& g) {
    // The kind is a template argument so that each instantiation is a capture-free function whose
    // address fits the make field; a lambda capturing the kind could not convert to that pointer
    // type.
    return std::make_unique<SupplierScreen>(g, K);
}

// "Formulavakio" only in a race week.
bool raceWeekOnly(const World& w) {
    // Wrapped so that its signature matches officeEnabled, which takes only the world; while it
    // returns false, the pool coupon's office button cannot be pressed.
    return IsRaceWeek(w);
}
} // namespace

// The rows are built once, on the first call, and live until the program ends, so a row pointer
// handed out by FindScreenRow stays valid.
const std::vector<ScreenRow>& ScreenRows() {
    using K = ScreenKind;
    // Title, About and Intro give no make function and build no model. Every row without
    // officeEnabled keeps its office button usable in any game; here only the pool coupon is
    // gated.
    static const std::vector<ScreenRow> rows = {
        // The shell's screens and dialogs.
        {ScreenId::Title, "title"},
        {ScreenId::About, "about", K::Dialog},
        {ScreenId::Intro, "intro"},
        {ScreenId::NewGame, "new game", K::Screen, make<NewGameScreen>},
        {ScreenId::Office, "office", K::Screen, make<OfficeScreen>},
        {ScreenId::Save, "save", K::Dialog, make<SaveScreen>},
        {ScreenId::Load, "load", K::Dialog, make<LoadScreen>},
        {ScreenId::Settings, "settings", K::Dialog, make<SettingsScreen>},
        {ScreenId::Statistics, "statistics", K::Screen, make<StatisticsScreen>},
        // The office's management screens.
        {ScreenId::OtherTeams, "rival teams", K::Screen, make<OtherTeamsScreen>},
        {ScreenId::PoolCoupon, "pool coupon", K::Screen, make<PoolCouponScreen>, raceWeekOnly},
        {ScreenId::Drivers, "driver line-up", K::Screen, make<DriverLineupScreen>},
        {ScreenId::DriverMarket, "driver market", K::Screen, make<DriverMarketScreen>},
        // The contracts.
        {ScreenId::Sponsors, "sponsors", K::Screen, make<SponsorScreen>},
        {ScreenId::Engines, "engines", K::Screen, makeSupplier<SupplierKind::Engine>},
        {ScreenId::Tyres, "tyres", K::Screen, makeSupplier<SupplierKind::Tyre>},
        {ScreenId::Oils, "oils", K::Screen, makeSupplier<SupplierKind::Oil>},
        {ScreenId::Designer, "chief designer", K::Screen, make<DesignerScreen>},
        {ScreenId::Organisation, "organisation", K::Screen, make<OrganisationScreen>},
        {ScreenId::Factory, "factory", K::Screen, make<FactoryScreen>},
        {ScreenId::Bank, "bank", K::Screen, make<BankScreen>},
        {ScreenId::Development, "development", K::Screen, make<DevelopmentScreen>},
        // The week's chain.
        {ScreenId::RaceResults, "race results", K::Screen, make<RaceResultsScreen>},
        {ScreenId::PressConference, "press conference", K::Screen, make<PressConferenceScreen>},
        {ScreenId::Commentary, "commentary", K::Screen, make<CommentaryScreen>},
        {ScreenId::PoolResults, "pool results", K::Screen, make<PoolResultsScreen>},
        {ScreenId::TestWeek, "test week", K::Screen, make<TestWeekScreen>},
        {ScreenId::Tuning, "tuning", K::Screen, make<TuningScreen>},
        {ScreenId::Accounts, "accounts", K::Screen, make<AccountsScreen>},
        {ScreenId::News, "news", K::Screen, make<NewsScreen>},
        {ScreenId::CalendarBroadcast, "calendar broadcast", K::Screen, make<CalendarBroadcastScreen>},
        {ScreenId::SeasonPreview, "season preview", K::Screen, make<SeasonPreviewScreen>},
        {ScreenId::SeasonEnd, "season end", K::Screen, make<SeasonEndScreen>},
        {ScreenId::NewYear, "new year", K::Screen, make<NewYearScreen>},
        {ScreenId::Evening, "evening", K::Screen, make<EveningScreen>},
    };
    return rows;
}

// Walks the rows in order and returns the first with the id, so if an id appeared twice its later
// row would never be found; a linear scan suits a table of a few dozen rows.
const ScreenRow* FindScreenRow(ScreenId id) {
    for (const auto& row : ScreenRows())
        if (row.id == id) return &row;
    // Reached only for an id that has no row, so callers must test the pointer before reading the
    // row.
    return nullptr;
}

} // namespace vp
