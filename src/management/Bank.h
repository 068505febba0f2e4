// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank: loans from the Swiss bank (up to 50 M€, 33 % a year) and the eastern
// mafia (up to 200 M€, 8 % a year, sometimes twice), repayments, and transfers to any team.
// Amounts are typed in millions and taken in whole millions.

#include <string>
#include <vector>

#include "world/Game.h"
#include "world/Tr.h"
#include "world/Screen.h"

namespace vp {

inline constexpr int BankLoanLimit = 50;
inline constexpr int MafiaLoanLimit = 200;

enum class Lender { Bank, Mafia };

struct LenderView {
    std::string frame;
    std::string loanCaption = Tr("Lainaa on");
    std::string loan;  // the loan in whole M€
    std::string limit; // "/50 miljoonaa euroa"
    std::string amountCaption = Tr("Lainaan/lyhennän");
    std::string amount;
    std::string amountUnit = Tr("miljoonaa euroa");
    std::string borrowCaption = Tr("Lainaa rahaa");
    bool borrowEnabled = true;
    std::string repayCaption = Tr("Lyhennä lainaa");
    bool repayEnabled = false;
    std::string note;
};

struct BankView {
    std::string intro = Tr(
        "Ei kukaan pysty koko aikaa pitämään kilpatallia pystyssä ilman lainarahaa. Sitä varten on olemassa "
        "pankkeja. Koska rahaa on saatava nopeasti eivät monet tarjoa rahaa lainaksi. Itse asiassa vain "
        "kaksi "
        "\"pankkia\" on ruvennut välittämään rahaa formula maailmaan. Jotta rahaa tulee oikein, on valitava "
        "viisaasti kahden \"pankin\" välillä.");
    LenderView bank, mafia;
    std::string transferFrame = Tr("Tilisiirto");
    std::string targetCaption = Tr("Kohde");
    std::vector<std::string> teams; // every team in team order
    int target = 0;                 // list position
    std::string targetUnit = Tr("talli.");
    std::string sumCaption = Tr("Summa");
    std::string sum;
    std::string sumUnit = Tr("miljoonaa euroa.");
    std::string transferCaption = Tr("Siirrä");
    std::string cashFrame = Tr("Tämän hetkinen rahatilanne");
    std::string cashCaption = Tr("Rahaa on");
    std::string cash; // Int(TeamMoney / 1 000 000)
    std::string cashUnit = "M€";
    std::string backCaption = Tr("Takaisin");
};

// The bank screen for the current player and team.
class BankScreen : public Screen {
  public:
    explicit BankScreen(Game& g) : g_(g) {}

    // Opening: empty boxes and the first team chosen as the transfer's target.
    ScreenId enter() override;
    BankView view() const;
    ScreenId ok() override { return ScreenId::Office; }

    // What the player types in the three boxes.
    void setAmount(Lender l, const std::string& typed);
    void setTransferSum(const std::string& typed);
    void setTransferTarget(int position); // 0 .. TeamCount-1

    // "Lainaa rahaa", "Lyhennä lainaa", "Siirrä". A box that holds no sensible amount is
    // refused with a message and left as typed; a read box is cleared.
    void borrow(Lender l);
    void repay(Lender l);
    void transfer();

  private:
    bool read(std::string& box, long long& millions, Currency& exact);

    Game& g_;
    std::string bankBox_, mafiaBox_, sumBox_;
    int target_ = 0;
};

} // namespace vp
