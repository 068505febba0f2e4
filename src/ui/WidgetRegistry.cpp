// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WidgetRegistry.h"

#include "ui/ContractWidgets.h"
#include "ui/DriverWidgets.h"
#include "ui/EveningWidget.h"
#include "ui/NewsWidget.h"
#include "ui/Screens.h"
#include "ui/SeasonScreens.h"
#include "ui/WeekScreens.h"
#include "ui/WorkshopWidgets.h"

namespace vp::ui {

namespace {
// Factory for any screen widget W built from (shell, changed, parent); the changed callback is
// moved into the new widget.
template <class W> ScreenWidget* screen(Shell& s, Changed c, QWidget* p) {
    return new W(s, std::move(c), p);
}
// Same factory for dialog widgets.
template <class W> DialogWidget* dialog(Shell& s, Changed c, QWidget* p) {
    return new W(s, std::move(c), p);
}
// One SupplierWidget class serves the engine, tyre and oil screens; the kind is fixed by the
// template argument.
template <SupplierKind K> ScreenWidget* supplier(Shell& s, Changed c, QWidget* p) {
    return new SupplierWidget(K, s, std::move(c), p);
}
// The Save row uses SlotDialog with true and the Load row uses it with false.
DialogWidget* saveDialog(Shell& s, Changed c, QWidget* p) {
    return new SlotDialog(true, s, std::move(c), p);
}
DialogWidget* loadDialog(Shell& s, Changed c, QWidget* p) {
    return new SlotDialog(false, s, std::move(c), p);
}
} // namespace

// The table is built on first call and kept for the program's life. A row gives the screen id,
// then a screen factory, and for dialogs nullptr followed by a dialog factory. Screen rows list
// only two values, so the dialog member is left at its default.
const std::vector<WidgetRow>& WidgetRows() {
    static const std::vector<WidgetRow> rows = {
        {ScreenId::Title, screen<TitleWidget>},
        {ScreenId::About, nullptr, dialog<AboutDialog>},
        {ScreenId::Intro, screen<IntroWidget>},
        {ScreenId::NewGame, screen<NewGameWidget>},
        {ScreenId::Office, screen<OfficeWidget>},
        {ScreenId::Save, nullptr, saveDialog},
        {ScreenId::Load, nullptr, loadDialog},
        {ScreenId::Settings, nullptr, dialog<SettingsDialog>},
        {ScreenId::Statistics, screen<StatisticsWidget>},
        {ScreenId::OtherTeams, screen<OtherTeamsWidget>},
        {ScreenId::PoolCoupon, screen<PoolCouponWidget>},
        {ScreenId::Drivers, screen<DriverLineupWidget>},
        {ScreenId::DriverMarket, screen<DriverMarketWidget>},
        {ScreenId::Sponsors, screen<SponsorWidget>},
        {ScreenId::Engines, supplier<SupplierKind::Engine>},
        {ScreenId::Tyres, supplier<SupplierKind::Tyre>},
        {ScreenId::Oils, supplier<SupplierKind::Oil>},
        {ScreenId::Designer, screen<DesignerWidget>},
        {ScreenId::Organisation, screen<OrganisationWidget>},
        {ScreenId::Factory, screen<FactoryWidget>},
        {ScreenId::Bank, screen<BankWidget>},
        {ScreenId::Development, screen<DevelopmentWidget>},
        {ScreenId::RaceResults, screen<RaceResultsWidget>},
        {ScreenId::PressConference, screen<PressWidget>},
        {ScreenId::Commentary, screen<CommentaryWidget>},
        {ScreenId::PoolResults, screen<PoolResultsWidget>},
        {ScreenId::TestWeek, screen<TestWeekWidget>},
        {ScreenId::Tuning, screen<TuningWidget>},
        {ScreenId::Accounts, screen<AccountsWidget>},
        {ScreenId::News, screen<NewsWidget>},
        {ScreenId::CalendarBroadcast, screen<CalendarWidget>},
        {ScreenId::SeasonPreview, screen<PreviewWidget>},
        {ScreenId::SeasonEnd, screen<SeasonEndWidget>},
        {ScreenId::NewYear, screen<NewYearWidget>},
        {ScreenId::Evening, screen<EveningWidget>},
    };
    return rows;
}

// Linear search in table order; with a repeated id the first row wins, and an unlisted id gives
// nullptr. The pointer stays valid because the table is never rebuilt.
const WidgetRow* FindWidgetRow(ScreenId id) {
    for (const auto& row : WidgetRows())
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace vp::ui
