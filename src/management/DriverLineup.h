// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The driver line-up: the team's four seats (first and second driver, two test
// drivers), hiring through the market, firing, moving drivers between seats, renewing an
// expired contract and the automatic test drivers of the test week.

#include <array>
#include <map>
#include <string>
#include <utility>

#include "management/DealOutlook.h"
#include "management/DriverTalks.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// The four lines of a seat's text (empty seat: ""): name, nationality and age; the five skills;
// years left ("   ELÄKE!" when he retires at its end); salary; condition and motivation.
std::string DriverSeatText(const World& w, int place);

// "Potkut" for seat k (1..4) of team t once confirmed: the team pays years left x salary and
// the driver goes to the head of the free pool. Returns the compensation in M€.
Currency FireDriver(World& w, int t, int k);

struct DriverLineupView {
    std::string title = Tr("Kuljettajat");
    std::array<std::string, 4> seatCaptions = {Tr("Ykköskuljettaja:"), Tr("Kakkoskuljettaja:"),
                                               Tr("1. testikuljettaja:"), Tr("2. testikuljettaja")};
    std::array<std::string, 4> seatTexts;

    std::string activeFrame = Tr("Aktivoitu kuljettaja:");
    int seat = 1; // 1..4
    std::string seatCaption;
    std::string hireCaption = Tr("Palkkaa");
    bool hireEnabled = false;
    std::string fireCaption = Tr("Potkut");
    bool fireEnabled = false;
    std::string moveFrame = Tr("Vaihda aktivoidun kuljettajan paikkaa:");
    std::string moveLeft = "<", moveRight = ">";

    bool renewalVisible = false;
    std::string renewalFrame = Tr("Neuvottele jatkosopimus:");
    std::string offerCaption = Tr("Tarjous:");
    std::string bid;
    std::array<std::string, 4> stepCaptions = {"<<", "<", ">", ">>"};
    std::array<bool, 4> stepEnabled{};
    std::string lengthCaption = Tr("Sopimuksen kesto");
    std::string lengthUnit = Tr("vuotta.");
    int years = 1; // 1..3
    bool yearsEnabled = false;
    std::string negotiateCaption = Tr("Neuvottele");
    bool negotiateEnabled = false;
    std::string text;
    std::string signCaption = "OK";
    bool signEnabled = false;
    // The renewal in talks or agreed, and the yearly budget.
    DealOutlook outlook;

    std::string autoTestCaption = Tr("Käytä testiviikolla automaattisesti testikuljettajia.");
    bool autoTest = false;
    std::string note;
    std::string helpCaption = "?";
    std::string backCaption = Tr("Takaisin");
};

class DriverLineupScreen : public Screen {
  public:
    explicit DriverLineupScreen(Game& g) : g_(g) {}

    // From the office: a reseed and the first seat activated. Back from the market: the seats
    // are rebuilt and the seat the player hired for stays activated.
    ScreenId enter() override;
    DriverLineupView view() const;

    void selectSeat(int k);
    ScreenId hire();      // "Palkkaa": the market, for an empty seat (else None)
    void fire();          // "Potkut", after "Irtisanomisen vahvistus."
    void moveLeft();      // "<": with the seat before, seat 1 with seat 4
    void moveRight();     // ">": with the seat after, seat 4 with seat 1
    void step(BidStep s); // renewal bid "<<", "<", ">", ">>"
    void setYears(int y);
    void negotiate(); // "Neuvottele"
    void sign();      // "OK" in the renewal frame
    void setAutoTestDrivers(bool on);
    void help();                                        // "?"
    ScreenId ok() override { return ScreenId::Office; } // "Takaisin"

  private:
    int place() const; // person place of the activated seat
    void showSeat();
    void move(int to);

    Game& g_;
    int seat_ = 1;
    int years_ = 1;        // the length slider keeps its place while the game runs
    std::string talkText_; // the driver's last answer, until another seat is shown
    // The length each driver agreed to, by player and person id, until he signs: one slider
    // serves every seat and both players, and a deal is signed for what was agreed.
    std::map<std::pair<int, int>, int> agreedYears_;
};

} // namespace vp
