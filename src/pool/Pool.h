// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Formulavakio", the betting pool on the races: each pairing of the coupon is one team's two
// race drivers. "1" backs the first driver, "2" the second, "X" says both retire. The players
// fill their coupons on the coupon screen; after each race the results screen shows everybody's rows and pays
// out.

#include <array>
#include <string>

#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

inline constexpr int PoolPairings = MaxTeams;

// What a coupon with this many hits pays, in whole euros: hits x stake / 5 rounded half to
// even, and nothing at all with fewer than five hits or when that is less than the stake (five
// hits win back the stake, thirteen pay 2.6 times it). The bare formula would hand a stake of
// a euro or two back for three or four hits, where its rounding reaches the stake.
Currency BetWinnings(const Number& stake, int hits);

// The mark of each of a coupon row's three option buttons, left to right: "1", "X", "2".
enum class BetMark { None = 0, One = 1, Draw = 2, Two = 3 };
const char* BetMarkText(BetMark m);

struct PoolCouponRow {
    bool visible = false; // the names, the three mark buttons and the dividing line
    std::string left;     // the first driver
    std::string right;    // the second driver
    BetMark selected = BetMark::None;
};

struct PoolCouponView {
    std::string notice = Tr("Jos et veikkaa, et voi voittaa!");
    std::string columnHead = "1      X      2";
    std::array<PoolCouponRow, PoolPairings> rows;
    std::string tipsterTitle;
    std::string tip;
    std::string money; // "Rahaa käytössä: {money} M€."
    std::string stakeCaption = Tr("Panos:");
    std::string stakeText;
    std::string stakeUnit = Tr("euroa");
    std::string standingCaption = Tr("Veikkaa kestona");
    bool standing = false;
    std::string placed; // after "Veikkaa": what was placed, so the player sees it took
    std::string betCaption = Tr("Veikkaa");
    std::string helpCaption = "?";
    std::string backCaption = Tr("Takaisin");
};

// The coupon screen, opened from the office in a race week, for the current player's team.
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
    void setStakeText(const std::string& text);
    void setStanding(bool on);

    // "Veikkaa": stores the selected marks, the stake and the standing-bet choice, and the
    // coupon stays open (ScreenId::None). A negative stake (it would pay the player for
    // betting) or one too large to book is refused with a message; a stake above the team's
    // cash is placed only after a yes. A refused bet stores nothing.
    ScreenId bet();
    void help();     // "?"
    ScreenId back(); // "Takaisin"

  private:
    std::string drawTip();

    Game& g_;
    PoolCouponView v_;
};

struct PoolResultsRow {
    bool visible = false;
    std::string bettor;
    std::string coupon; // each mark followed by a blank
    std::string stake;  // the stake played, euros
    std::string hits;
    std::string winnings;
    std::string unit = "€";
};

struct PoolResultsView {
    std::string title = Tr("Tällä kertaa veikkaukset menivät seuraavasti...");
    std::string bettorHead = Tr("Veikkaaja:");
    std::string couponHead = Tr("Rivi:");
    std::string stakeHead = Tr("Panos:");
    std::string hitsHead = Tr("Oikein (kpl):");
    std::string winningsHead = Tr("Voittosumma:");
    std::array<PoolResultsRow, MaxTeams> rows;
    std::string correctCaption = Tr("Oikea rivi:");
    std::string correctRow; // each mark followed by a blank
    std::string okCaption = Tr("OK");
};

// The pool results screen, shown by the race weekend after the race. Building it settles the pool: the rival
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
