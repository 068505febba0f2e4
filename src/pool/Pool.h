#pragma once
// "Formulavakio", the betting pool on the races: each pairing of the coupon is one team's two
// race drivers. "1" backs the first driver, "2" the second, "X" says both retire. The players
// fill their coupons on Form34; after each race Form35 shows everybody's rows and pays out.

#include <array>
#include <string>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"

namespace vp {

inline constexpr int PoolPairings = MaxTeams;

// What a coupon with this many hits pays, in whole euros: hits x stake / 5 rounded half to
// even, and nothing at all when that is less than the stake (so five hits are the least that
// wins back the stake, thirteen pay 2.6 times it).
Currency BetWinnings(const Number& stake, int hits);

// The mark of each option button of a coupon row: Option1 "1", Option2 "X", Option3 "2".
enum class BetMark { None = 0, One = 1, Draw = 2, Two = 3 };
const char* BetMarkText(BetMark m);

struct PoolCouponRow {
    bool visible = false; // the names, the three mark buttons and the dividing line
    std::string left;     // Label1(2j - 1): the first driver
    std::string right;    // Label1(2j): the second driver
    BetMark selected = BetMark::None;
};

struct PoolCouponView {
    std::string notice = "Jos et veikkaa, et voi voittaa!"; // Label2
    std::string columnHead = "1      X      2";             // Label4
    std::array<PoolCouponRow, PoolPairings> rows;
    std::string tipsterTitle;                        // Frame2
    std::string tip;                                 // Label3
    std::string money;                               // Label8: "Rahaa käytössä: {money} M€."
    std::string stakeCaption = "Panos:";             // Label7
    std::string stakeText;                           // Text1
    std::string stakeUnit = "euroa";                 // Label6
    std::string standingCaption = "Veikkaa kestona"; // Check1
    bool standing = false;
    std::string betCaption = "Veikkaa";   // Command2
    std::string helpCaption = "?";        // Command3
    std::string backCaption = "Takaisin"; // Command1
};

// Form34, opened from the office in a race week, for the current player's team.
class PoolCouponScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return back(); }
    explicit PoolCouponScreen(Game& g) : g_(g) {}

    // Without a standing bet the coupon starts afresh: the stake is 0 and no mark is selected.
    // The tipster's tip is drawn anew every time.
    void activate();
    PoolCouponView view() const { return v_; }

    void selectMark(int pairing, BetMark mark); // the option buttons of row `pairing`
    void setStakeText(const std::string& text); // Text1
    void setStanding(bool on);                  // Check1

    // "Veikkaa": stores the selected marks, the stake and the standing-bet choice. A negative
    // stake (it would pay the player for betting) or one too large to book is refused with a
    // message and nothing is stored; false then.
    bool bet();
    void help();     // "?"
    ScreenId back(); // "Takaisin"

  private:
    std::string drawTip();

    Game& g_;
    PoolCouponView v_;
};

struct PoolResultsRow {
    bool visible = false;
    std::string bettor;     // Label2(t - 1)
    std::string coupon;     // Label3(t - 1): each mark followed by a blank
    std::string hits;       // Label13(t - 1)
    std::string winnings;   // Label11(t - 1)
    std::string unit = "€"; // Label9(t - 1)
};

struct PoolResultsView {
    std::string title = "Tällä kertaa veikkaukset menivät seuraavasti...";
    std::string bettorHead = "Veikkaaja:";
    std::string couponHead = "Rivi:";
    std::string hitsHead = "Oikein (kpl):";
    std::string winningsHead = "Voittosumma:";
    std::array<PoolResultsRow, MaxTeams> rows;
    std::string correctCaption = "Oikea rivi:";
    std::string correctRow; // Label5: each mark followed by a blank
    std::string okCaption = "OK";
};

// Form35, shown by the race weekend after the race. Building it settles the pool: the rival
// principals fill random coupons, the correct row is read from the race results, and the
// players' stakes and winnings are booked.
class PoolResultsScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit PoolResultsScreen(Game& g) : g_(g) {}

    void activate();
    PoolResultsView view() const { return v_; }
    // "OK": one-off coupons are cleared, standing bets carry on; the weekly accounts follow.
    ScreenId ok() override;

  private:
    Game& g_;
    PoolResultsView v_;
};

} // namespace vp
