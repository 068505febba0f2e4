// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the team's workshop: organisation, factory, bank
// and development.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <array>

#include "development/DevelopmentScreen.h"
#include "management/Bank.h"
#include "management/Factory.h"
#include "management/Organisation.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

// The organisation screen's widget. Its public pointers are children that the constructor creates,
// and render() updates them from the model's view.
class OrganisationWidget : public ScreenWidget {
    Q_OBJECT
  public:
    // changed is the callback that the ScreenWidget base receives; parent defaults to none.
    OrganisationWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    QTabWidget* tabs;
    // "Budjetti"
    QLabel *budgetCaptions, *budgetEuros, *budgetMillions, *budgetNetEuros, *budgetNetMillions;
    QSlider* testing;
    QLabel* testingMillions;
    // One set of controls per facility. The constructor fills the four pointers, and render()
    // toggles their state and visibility.
    struct Facility {
        QPushButton* build;
        QCheckBox* inUse;
        QLabel* figure;
        QLabel* unit;
    };
    // The empty braces start all four pointers of each facility as null until the constructor sets
    // them.
    Facility windTunnel{}, testTrack{};
    // "Työntekijät/Kuljettajat"
    QLabel *workers, *wage, *weekly, *yearly, *count;
    QSlider *wageSlider, *countSlider;
    QPushButton *hire, *dismiss;
    QCheckBox* equalEquipment;
    // "Sääntöjen kiertäminen"
    std::array<QCheckBox*, GadgetCount> gadgets{};
    std::array<QLabel*, RuleGadgetCount> rulings{};
    QPushButton* back;

  private:
    OrganisationScreen& model() const;
};

// The factory screen's widget: truck count and purchase, car design, and one material choice per
// part.
class FactoryWidget : public ScreenWidget {
    Q_OBJECT
  public:
    FactoryWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    QLabel* trucks;
    QPushButton* buyTruck;
    QPushButton* design;
    QLabel *progress, *noDesigner;
    // Indexed by part number minus 1; each combo offers that part's choices.
    std::array<QComboBox*, MaterialParts> materials{};
    QPushButton* back;

  private:
    FactoryScreen& model() const;
};

// The bank screen's widget: two lender frames, a transfer form and the cash figure.
class BankWidget : public ScreenWidget {
    Q_OBJECT
  public:
    BankWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    // The controls of one lender frame, filled once each for bank and mafia by the constructor's
    // lambda.
    struct LenderControls {
        QLabel* loan;
        QLineEdit* amount;
        QPushButton *borrow, *repay;
    };
    LenderControls bank{}, mafia{};
    QComboBox* target;
    QLineEdit* sum;
    QPushButton* transfer;
    QLabel* cash;
    QPushButton* back;

  private:
    BankScreen& model() const;
};

class DevelopmentWidget : public ScreenWidget {
    Q_OBJECT
  public:
    DevelopmentWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    // Both arrays are indexed by area from 0, the same index the slider handlers pass to setLevel.
    std::array<QSlider*, DevelopmentAreas> sliders{};
    std::array<QLabel*, DevelopmentAreas> costs{};
    QPushButton* back;

  private:
    DevelopmentScreen& model() const;
};

} // namespace vp::ui
