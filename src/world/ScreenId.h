#pragma once
// Every screen of the game, by the name the window and the week's chain know it.

namespace vp {

enum class ScreenId {
    None,
    Title,             // Form1
    About,             // Form2
    Intro,             // Form3
    NewGame,           // Form4
    Office,            // Form5
    OtherTeams,        // Form6
    Organisation,      // Form7
    RaceResults,       // Form8
    TestWeek,          // Form9
    Accounts,          // Form10
    News,              // Form11
    Evening,           // Form12
    Sponsors,          // Form13
    PressConference,   // Form14
    Engines,           // Form15
    Statistics,        // Form16
    Tyres,             // Form17
    Oils,              // Form18
    Drivers,           // Form19
    DriverMarket,      // Form20
    Designer,          // Form21
    Development,       // Form22
    Bank,              // Form23
    Tuning,            // Form24
    Factory,           // Form25
    CalendarBroadcast, // Form27
    SeasonEnd,         // Form28
    DebugLists,        // Form29
    Save,              // Form30
    Load,              // Form31
    NewYear,           // Form32
    Settings,          // Form33
    PoolCoupon,        // Form34
    PoolResults,       // Form35
    Commentary,        // Form36
    SeasonPreview,     // Form37
};

} // namespace vp
