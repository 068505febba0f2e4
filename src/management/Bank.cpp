// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Bank.h"

#include <algorithm>
#include <cstdint>

#include "management/Amounts.h"

namespace vp {

namespace {

// Raw units in one million euros of cash, so a team's raw euro amount divided by it gives whole
// millions.
constexpr std::int64_t RawPerMillion = EurosPerMillion * Currency::Scale;

// Returns a reference, so borrow and repay change the team's loan in place.
Number& LoanOf(World& w, Lender l, int t) {
    return l == Lender::Bank ? w.TeamBankLoan[t] : w.TeamMafiaLoan[t];
}
int LimitOf(Lender l) {
    return l == Lender::Bank ? BankLoanLimit : MafiaLoanLimit;
}

// Whole millions of a currency amount in M€, towards minus infinity.
long long WholeMillions(Currency millions) {
    // Integer division truncates toward zero, so a negative amount with a remainder is stepped
    // down one: -2.5 M€ gives -2, then -3, while 2.5 M€ gives 2.
    std::int64_t q = millions.raw() / Currency::Scale;
    if (millions.raw() % Currency::Scale != 0 && millions.raw() < 0) --q;
    return q;
}

// Positive cash in M€, to four decimals of a million (100 €), the rest dropped.
Currency CashInMillions(Currency euros) {
    // Only the four decimals Currency keeps survive, truncated: 2 345 678 € becomes 2.3456 M€.
    // Callers check first that the cash is positive.
    return Currency::fromRaw(euros.raw() / 1'000'000);
}

} // namespace

// Each opening clears the three boxes and resets the target to the first team in the list.
ScreenId BankScreen::enter() {
    bankBox_.clear();
    mafiaBox_.clear();
    sumBox_.clear();
    target_ = 0;
    return ScreenId::None;
}

BankView BankScreen::view() const {
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    BankView v;
    // An out-of-range team gives the default view, with the loan and cash texts left empty.
    if (t < 1 || t > w.teamCount()) return v;
    auto lender = [&](LenderView& lv, Lender l, const char* frame, const char* limit, const char* note,
                      const std::string& box) {
        const int loan = (l == Lender::Bank ? w.TeamBankLoan[t] : w.TeamMafiaLoan[t]).floorInt();
        lv.frame = frame;
        lv.loan = std::to_string(loan);
        lv.limit = limit;
        lv.amount = box;
        // Borrowing stays enabled until the loan reaches its lender's limit. Repaying is enabled
        // only while some loan is owed.
        lv.borrowEnabled = loan < LimitOf(l);
        lv.repayEnabled = loan > 0;
        lv.note = note;
    };
    lender(v.bank, Lender::Bank, Tr("Sveitsiläinen megakonservatiivinen pankki"), Tr("/50 miljoonaa euroa"),
           Tr("Sveitsiläiset pankit ovat, kuten tiedetään, luotettavia. Ne ei anna lainaa kovinkaan paljoa, "
              "mutta kiskovat "
              "peräti 33 % vuotuista korkoa. Pankit keräävät korkonsa säännöllisesti, eivätkä hukkaa rahaa."),
           bankBox_);
    lender(v.mafia, Lender::Mafia, Tr("Idän mafia"), Tr("/200 miljoonaa euroa"),
           Tr("Idän mafian pimeä raha ei sinäänsä ole houkutteleva vaihtoehto, mutta kun mafia ei pyydä kuin "
              " 8 % "
              "vuotuista korkoa on moni päätynyt ottamaan lainaa mafialta. Valitettavasti mafia ei muista "
              "oliko se "
              "saanut jo viikon korot vai ei. Näin ollen rahaa voi mennä enemmänkin. Kun kerran lainaat "
              "''pimeätä'' "
              "rahaa, niin olet aina palveluksen velkaa tovereille. Lopulta tämä voi koitua kohtaloksesi."),
           mafiaBox_);
    for (int k = 1; k <= w.teamCount(); ++k) v.teams.push_back(w.TeamName[k]);
    v.target = target_;
    v.sum = sumBox_;
    // Same floor as WholeMillions but straight from euros: -1.5 M€ of cash shows as -2.
    std::int64_t cash = w.TeamMoney[t].raw() / RawPerMillion;
    if (w.TeamMoney[t].raw() % RawPerMillion != 0 && w.TeamMoney[t].raw() < 0) --cash;
    v.cash = std::to_string(cash);
    return v;
}

void BankScreen::setAmount(Lender l, const std::string& typed) {
    (l == Lender::Bank ? bankBox_ : mafiaBox_) = typed;
}
void BankScreen::setTransferSum(const std::string& typed) {
    sumBox_ = typed;
}
void BankScreen::setTransferTarget(int position) {
    // The position indexes the team list, so team number = position + 1. An empty league still
    // clamps to 0.
    target_ = std::clamp(position, 0, std::max(0, g_.world().teamCount() - 1));
}

// A refused box keeps its text and the refusal is shown. An accepted box is cleared, and both the
// exact amount and its whole millions are passed back.
bool BankScreen::read(std::string& box, long long& millions, Currency& exact) {
    const TypedMillions a = ParseMillions(box);
    if (!a.ok) {
        g_.dialogs->tell(Tr(AmountRefusalTitle), a.refusal);
        return false;
    }
    box.clear();
    exact = a.millions;
    millions = WholeMillions(a.millions);
    return true;
}

void BankScreen::borrow(Lender l) {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    long long a = 0;
    Currency exact;
    if (!read(l == Lender::Bank ? bankBox_ : mafiaBox_, a, exact)) return;
    Number& loan = LoanOf(w, l, t);
    // The amount is capped by the room left under the limit: loan 45 at the bank, typed 12.7,
    // gives 12, then 5. The max keeps a negative room from lending a negative sum.
    const long long room = LimitOf(l) - loan.floorInt();
    a = std::max(0LL, std::min(a, room));
    loan = loan.floorInt() + static_cast<int>(a);
    w.TeamMoney[t] += Currency(a * 1'000'000);
    // Any outstanding mafia loan marks the current player as its debtor. Repaying here never
    // clears the mark.
    if (l == Lender::Mafia && loan.floorInt() > 0) w.MafiaDebtor[w.CurrentPlayer] = true;
}

void BankScreen::repay(Lender l) {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    long long a = 0;
    Currency exact;
    if (!read(l == Lender::Bank ? bankBox_ : mafiaBox_, a, exact)) return;
    // With no positive cash nothing is paid, though the box has already been cleared.
    if (w.TeamMoney[t] <= Currency(0)) return;
    Number& loan = LoanOf(w, l, t);
    // Pays the least of typed amount, cash and loan, in whole millions: typed 10, cash 3.7 M€,
    // loan 20 pays 3.
    const long long paid = std::max(
        0LL, WholeMillions(std::min({exact, CashInMillions(w.TeamMoney[t]), Currency(loan.floorInt())})));
    w.TeamMoney[t] -= Currency(paid * 1'000'000);
    loan = loan.floorInt() - static_cast<int>(paid);
}

void BankScreen::transfer() {
    World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    long long a = 0;
    Currency exact;
    if (!read(sumBox_, a, exact)) return;
    if (w.TeamMoney[t] <= Currency(0)) return;
    // The stored list position is turned back into a team number.
    const int to = target_ + 1;
    if (to < 1 || to > w.teamCount()) return;
    // Sends at most the cash on hand, floored to whole millions, so 0.8 M€ of cash sends nothing.
    const long long sent = WholeMillions(std::min(exact, CashInMillions(w.TeamMoney[t])));
    w.TeamMoney[t] -= Currency(sent * 1'000'000);
    w.TeamMoney[to] += Currency(sent * 1'000'000);
}

} // namespace vp
