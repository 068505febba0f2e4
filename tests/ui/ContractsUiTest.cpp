// SPDX-License-Identifier: GPL-3.0-or-later
// The contract screens driven through the real window: signing an engine supplier and a sponsor
// from the office's buttons, and a dismissal with its confirmation.

#include <QtTest>

#include "files/DataLoader.h"
#include "shell/NewGame.h"
#include "ui/Application.h"
#include "ui/ContractWidgets.h"
#include "ui/CutText.h"
#include "ui/MainWindow.h"
#include "ui/Screens.h"
#include "WindowFixture.h"

using namespace vp;
using namespace vp::ui;

namespace {

using Fixture = WindowFixture;

// A one-player game of 2000 with a founded team, which has no contract of any kind.
void FoundTeam(Fixture& f) {
    f.shell.menuNewGame();
    auto& ng = f.shell.model<NewGameScreen>(ScreenId::NewGame);
    ng.selectPlayers(0);
    // The year is chosen by its position in StartingYears, so the test still finds 2000 if other
    // years come before it; were 2000 absent, find would return end and the index would equal the
    // list's size.
    ng.selectYear(static_cast<int>(std::find(StartingYears.begin(), StartingYears.end(), 2000) -
                                   StartingYears.begin()));
    ng.confirmOptions();
    ng.setManagerName(1, "Pelaaja 1");
    // The last team in the first manager's list is the one the comment above calls founded, with
    // no contract of any kind.
    ng.selectTeam(1, static_cast<int>(ng.view().managers[0].teams.size()) - 1);
    ng.confirmManager(1);
    ng.setOwnTeamName(1, "Tyhjä talli");
    ng.confirmOwnTeam(1);
    // After the start, the save dialog is answered with save and the window synced, so the office
    // is on screen before the visibility check.
    f.shell.startGame();
    f.shell.saveDialogSave();
    f.window.sync();
    QVERIFY(f.office()->isVisible());
}

bool Warns(Fixture& f, const QString& warning) {
    // The office warnings are one label with a warning on each line, so a warning counts only when
    // it matches a whole line.
    return f.office()->warnings->text().split('\n').contains(warning);
}

void Click(QPushButton* b) {
    // Checking that the button is enabled first makes a click on a disabled button fail the test,
    // since a mouse click on it would otherwise pass without effect.
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Opens the engine screen and signs offer `row` (0-based) for 1.3 x its asking price.
void SignEngine(Fixture& f, int row) {
    // A founded team has no engine yet, so the office must warn of it before anything is signed.
    QVERIFY(Warns(f, "Moottoreita ei ole!"));
    Click(officeButton(f.office(), "Moottorit"));
    auto* screen = static_cast<SupplierWidget*>(f.window.widgetFor(ScreenId::Engines));
    QVERIFY(screen->isVisible());
    // The renewal part stays hidden because there is no running contract to renew.
    QVERIFY(!screen->renewal->isVisible());
    QCOMPARE(screen->list->rowCount(), 15);
    screen->list->setCurrentCell(row, 0);
    const int p = f.w().CurrentPlayer;
    // Offers are numbered from 1 in the world while table rows start at 0, hence row + 1; the bid
    // field must then start at this asking price.
    const double price = f.w().EngineOfferPrice(row + 1, p).value();
    QCOMPARE(screen->steps.bid->text(), QString::fromStdString(BidText(MoneyOf(price))));
    // What the offer does to the yearly budget stands under the columns and follows the bid.
    const auto shownOutlook = [&] {
        const DealOutlook o = f.shell.model<SupplierScreen>(ScreenId::Engines).view().outlook;
        return q(o.budget) + (o.later.empty() ? QString() : "\n" + q(o.later));
    };
    const QString before = screen->outlook->text();
    QVERIFY(before.startsWith("Vuosibudjetti tällä sopimuksella: "));
    QCOMPARE(before, shownOutlook());
    // Well above what a team at the foot of the table must pay (P x 1.18).
    for (double bid = price; bid < price * 1.3; bid += 1) Click(screen->steps.buttons[3]);
    QVERIFY(screen->outlook->text() != before);
    QCOMPARE(screen->outlook->text(), shownOutlook());
    // Both draws are scripted as 0.0, so the negotiation's outcome and its text are fixed and the
    // first accepting text is expected.
    f.game.random = Random::scripted({0.0, 0.0}); // the acceptance text, then no glad one
    Click(screen->negotiate);
    // After an accepted negotiation, sign opens and negotiate closes, so the same offer cannot be
    // negotiated again.
    QVERIFY(screen->sign->isEnabled());
    QVERIFY(!screen->negotiate->isEnabled());
    QCOMPARE(screen->result->text().toStdString(),
             std::string(SupplierKinds(SupplierKind::Engine).newTexts->accepts[0]));
    Click(screen->sign);
    // Once signed, the result line says a supplier is held, dismiss opens and the offer list is
    // locked until a dismissal.
    QCOMPARE(screen->result->text(), QString("Sinulla on jo moottoritoimittaja."));
    QVERIFY(screen->dismiss->isEnabled());
    QVERIFY(!screen->list->isEnabled());
    QCOMPARE(screen->outlook->text(), QString()); // signed: nothing on the table
}

} // namespace

class ContractsUiTest : public QObject {
    Q_OBJECT
  private slots:
    void signAnEngineSupplier() {
        Fixture f;
        FoundTeam(f);
        // Row 2 is offer 3, which the checks below read for player 1.
        SignEngine(f, 2);
        const int t = f.team();
        QCOMPARE(QString::fromStdString(f.w().TeamEngineName[t]),
                 QString::fromStdString(f.w().EngineOfferName(3, 1)));
        QCOMPARE(int(f.w().TeamEngineContract[t]), f.w().EngineOfferYears(3, 1).floorInt());
        // The signed price is strictly above the asking price because the bid was raised before
        // negotiating.
        QVERIFY(f.w().TeamEnginePrice[t] > MoneyOf(f.w().EngineOfferPrice(3, 1).value()));
        auto* screen = static_cast<SupplierWidget*>(f.window.widgetFor(ScreenId::Engines));
        QVERIFY(screen->details->text().contains("Sopimuksen kesto: "));
        Click(screen->back);
        QVERIFY(f.office()->isVisible());
        // The engine warning is gone while the tyre one remains, showing that only the engine
        // contract was made.
        QVERIFY(!Warns(f, "Moottoreita ei ole!"));
        QVERIFY(Warns(f, "Renkaita ei ole!"));
    }

    void signASponsorWithATarget() {
        Fixture f;
        FoundTeam(f);
        QVERIFY(Warns(f, "Pääsponsori puuttuu!"));
        Click(officeButton(f.office(), "Sponsorit"));
        auto* screen = static_cast<SponsorWidget*>(f.window.widgetFor(ScreenId::Sponsors));
        QVERIFY(screen->isVisible());
        // Row 1 is offer 2, whose money is read below for player 1.
        screen->list->setCurrentCell(1, 0);
        const double money = f.w().SponsorOfferMoney(2, 1).value();
        // Target index 2 is what the world must store after signing, and the contract text then
        // names the 20-point target.
        screen->target->setCurrentIndex(2); // "Yli 20 pistettä"
        Click(screen->negotiate);
        QVERIFY(!screen->target->isEnabled()); // fixed by the first negotiation
        QVERIFY(screen->offer->text().startsWith("Nimi: "));
        Click(screen->sign);
        const int t = f.team();
        QCOMPARE(int(f.w().TeamSponsorTarget[t]), 2);
        // The signed money is expected to be the offer times 42/40, floored to whole units: an
        // offer of 40 would give 42.
        QCOMPARE(f.w().TeamSponsorMoney[t], Currency(static_cast<long long>(std::floor(money * 42 / 40))));
        QCOMPARE(screen->offer->text(), QString("Sinulla on jo pääsponsori!"));
        QVERIFY(screen->current->text().contains("Miinukset mikäli talli ei saa 20 pistettä: "));
        Click(screen->back);
        QVERIFY(f.office()->isVisible());
        QVERIFY(!Warns(f, "Pääsponsori puuttuu!"));
    }

    void dismissingAsksFirst() {
        Fixture f;
        FoundTeam(f);
        SignEngine(f, 0);
        auto* screen = static_cast<SupplierWidget*>(f.window.widgetFor(ScreenId::Engines));
        const int t = f.team();
        // The dismissal cost is the price times the contract's years, in millions, as the question
        // text below shows it.
        const Currency cost = f.w().TeamEnginePrice[t] * f.w().TeamEngineContract[t];
        const Currency money = f.w().TeamMoney[t];
        // The fake dialogs answer the next question with no, so this first click only asks and
        // changes nothing.
        f.dialogs.answer(false);
        Click(screen->dismiss);
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().title), QString("Irtisanomisen vahvistus."));
        QCOMPARE(QString::fromStdString(f.dialogs.shown.back().text),
                 QString::fromStdString("Moottoritoimittajan irtisanominen maksaa " + MillionsText(cost) +
                                        " M€. Haluatko irtisanoa moottoritoimittajan?"));
        QVERIFY(!f.w().TeamEngineName[t].empty()); // "Ei" keeps him
        f.dialogs.answer(true);
        Click(screen->dismiss);
        QVERIFY(f.w().TeamEngineName[t].empty());
        // The cost is in millions, so the team's money falls by cost x EurosPerMillion.
        QCOMPARE(f.w().TeamMoney[t], money - cost * EurosPerMillion);
        QVERIFY(screen->list->isEnabled()); // free to sign another
        QVERIFY(!screen->dismiss->isEnabled());
        Click(screen->back);
        QVERIFY(Warns(f, "Moottoreita ei ole!"));
    }

    // Every offer named after the widest name its pool holds, with the widest price: the lists
    // show each whole, and so the bids with their decimal.
    void supplierListsHoldTheirLongestNames() {
        Fixture f;
        FoundTeam(f);
        World& w = f.w();
        const int p = w.CurrentPlayer;
        // Each kind pairs its office button and screen with accessors for its name pool and for
        // the offer names written for player p.
        struct Kind {
            const char* button;
            ScreenId id;
            std::function<std::string(int)> pool;
            int poolSize;
            std::function<void(int, const std::string&)> name;
        };
        const Kind kinds[] = {
            {"Moottorit", ScreenId::Engines, [&](int i) { return w.EngineNamePool[i]; },
             int(w.EngineNameCount.floorInt()),
             [&](int k, const std::string& n) { w.EngineOfferName(k, p) = n; }},
            {"Renkaat", ScreenId::Tyres, [&](int i) { return w.TyreNamePool[i]; },
             int(w.TyreNameCount.floorInt()),
             [&](int k, const std::string& n) { w.TyreOfferName(k, p) = n; }},
            {"Öljyt/bensat", ScreenId::Oils, [&](int i) { return w.OilNamePool[i]; },
             int(w.OilNameCount.floorInt()), [&](int k, const std::string& n) { w.OilOfferName(k, p) = n; }},
        };
        for (const Kind& kind : kinds) {
            QVERIFY(kind.poolSize > 0);
            auto* screen = static_cast<SupplierWidget*>(f.window.widgetFor(kind.id));
            const QFontMetrics fm(screen->list->font());
            std::string widest;
            // Pool entries run from 1 to poolSize; each is measured in the list's own font, and a
            // later name of equal width does not replace the first.
            for (int i = 1; i <= kind.poolSize; ++i)
                if (fm.horizontalAdvance(QString::fromStdString(kind.pool(i))) >
                    fm.horizontalAdvance(QString::fromStdString(widest)))
                    widest = kind.pool(i);
            // All 15 offers get the widest name, so every row of the list must hold it.
            for (int k = 1; k <= 15; ++k) kind.name(k, widest);
            Click(officeButton(f.office(), kind.button));
            QVERIFY(screen->isVisible());
            QCOMPARE(screen->list->item(0, 0)->text(), QString::fromStdString(widest));
            // The comma shows the bid text carries its decimal part, which must also fit.
            QVERIFY(screen->steps.bid->text().contains(','));
            const QStringList cut = CutTexts(screen);
            // On failure the message names the widest name tried and every cut text.
            QVERIFY2(cut.isEmpty(), qPrintable(QString::fromStdString(widest) + ": " + cut.join(" | ")));
            Click(screen->back);
        }
    }

    void theDesignerScreenHiresThroughTheWindow() {
        Fixture f;
        FoundTeam(f);
        Click(officeButton(f.office(), "Insinöörit"));
        auto* screen = static_cast<DesignerWidget*>(f.window.widgetFor(ScreenId::Designer));
        QVERIFY(screen->isVisible());
        QVERIFY(screen->list->rowCount() >= 18);
        // The contract length is set to 2, the value the hired contract must have.
        screen->length.slider->setValue(2);
        // The list's place is taken before hiring, to show the details filling in later do not
        // move it.
        const QRect listBefore = screen->list->geometry();
        for (int i = 0; i < 5; ++i) Click(screen->steps.buttons[3]);
        f.game.random = Random::scripted({0.0, 0.0});
        Click(screen->negotiate);
        Click(screen->hire);
        const int t = f.team();
        QCOMPARE(int(f.w().TeamDesignerContract[t]), 2);
        QCOMPARE(screen->result->text(), QString("Sinulla on jo pääinsinööri."));
        // The hired designer's details fill the right column; the list keeps its place.
        QCoreApplication::processEvents();
        QCOMPARE(screen->list->geometry(), listBefore);
        QVERIFY(screen->legend->text().contains("PP = Palkkapyyntö"));
    }
};

int main(int argc, char** argv) {
    vp::ui::Application app(argc, argv);
    // Test mode keeps settings and saves out of the user's own standard locations.
    QStandardPaths::setTestModeEnabled(true);
    ContractsUiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ContractsUiTest.moc"
