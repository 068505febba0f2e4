// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen of the game, by the name the window and the week's chain know it.

namespace vp {

enum class ScreenId {
    None,
    Title,
    About,
    Intro,
    NewGame,
    Office,
    OtherTeams,
    Organisation,
    RaceResults,
    TestWeek,
    Accounts,
    News,
    Evening,
    Sponsors,
    PressConference,
    Engines,
    Statistics,
    Tyres,
    Oils,
    Drivers,
    DriverMarket,
    Designer,
    Development,
    Bank,
    Tuning,
    Factory,
    CalendarBroadcast,
    SeasonEnd,
    DebugLists,
    Save,
    Load,
    NewYear,
    Settings,
    PoolCoupon,
    PoolResults,
    Commentary,
    SeasonPreview,
};

} // namespace vp
