#include "shell/ScreenRegistry.h"

#include "development/DevelopmentScreen.h"
#include "events/Evening.h"
#include "management/Accounts.h"
#include "management/Designer.h"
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
template <class T> std::unique_ptr<Screen> make(Game& g) { return std::make_unique<T>(g); }

// One model serves the three kinds of supplier.
template <SupplierKind K> std::unique_ptr<Screen> makeSupplier(Game& g) {
    return std::make_unique<SupplierScreen>(g, K);
}

// "Formulavakio" only in a race week.
bool raceWeekOnly(const World& w) { return IsRaceWeek(w); }
} // namespace

const std::vector<ScreenRow>& ScreenRows() {
    using K = ScreenKind;
    static const std::vector<ScreenRow> rows = {
        // The shell's screens and dialogs.
        {ScreenId::Title, "Form1"},
        {ScreenId::About, "Form2", K::Dialog},
        {ScreenId::Intro, "Form3"},
        {ScreenId::NewGame, "Form4", K::Screen, make<NewGameScreen>},
        {ScreenId::Office, "Form5", K::Screen, make<OfficeScreen>},
        {ScreenId::Save, "Form30", K::Dialog, make<SaveScreen>},
        {ScreenId::Load, "Form31", K::Dialog, make<LoadScreen>},
        {ScreenId::Settings, "Form33", K::Dialog, make<SettingsScreen>},
        {ScreenId::Statistics, "Form16", K::Screen, make<StatisticsScreen>},
        // The office's management screens.
        {ScreenId::OtherTeams, "Form6", K::Screen, make<OtherTeamsScreen>},
        {ScreenId::PoolCoupon, "Form34", K::Screen, make<PoolCouponScreen>, raceWeekOnly},
        // The contracts.
        {ScreenId::Sponsors, "Form13", K::Screen, make<SponsorScreen>},
        {ScreenId::Engines, "Form15", K::Screen, makeSupplier<SupplierKind::Engine>},
        {ScreenId::Tyres, "Form17", K::Screen, makeSupplier<SupplierKind::Tyre>},
        {ScreenId::Oils, "Form18", K::Screen, makeSupplier<SupplierKind::Oil>},
        {ScreenId::Designer, "Form21", K::Screen, make<DesignerScreen>},
        {ScreenId::Organisation, "Form7", K::Screen, make<OrganisationScreen>},
        {ScreenId::Factory, "Form25", K::Screen, make<FactoryScreen>},
        {ScreenId::Bank, "Form23", K::Screen, make<BankScreen>},
        {ScreenId::Development, "Form22", K::Screen, make<DevelopmentScreen>},
        // The week's chain.
        {ScreenId::RaceResults, "Form8", K::Screen, make<RaceResultsScreen>},
        {ScreenId::PressConference, "Form14", K::Screen, make<PressConferenceScreen>},
        {ScreenId::Commentary, "Form36", K::Screen, make<CommentaryScreen>},
        {ScreenId::PoolResults, "Form35", K::Screen, make<PoolResultsScreen>},
        {ScreenId::TestWeek, "Form9", K::Screen, make<TestWeekScreen>},
        {ScreenId::Tuning, "Form24", K::Screen, make<TuningScreen>},
        {ScreenId::Accounts, "Form10", K::Screen, make<AccountsScreen>},
        {ScreenId::CalendarBroadcast, "Form27", K::Screen, make<CalendarBroadcastScreen>},
        {ScreenId::SeasonPreview, "Form37", K::Screen, make<SeasonPreviewScreen>},
        {ScreenId::SeasonEnd, "Form28", K::Screen, make<SeasonEndScreen>},
        {ScreenId::NewYear, "Form32", K::Screen, make<NewYearScreen>},
        {ScreenId::Evening, "Form12", K::Screen, make<EveningScreen>},
    };
    return rows;
}

const ScreenRow* FindScreenRow(ScreenId id) {
    for (const auto& row : ScreenRows())
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace vp
