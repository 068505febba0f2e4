// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the contract screens: engine, tyre and oil suppliers (one widget for the
// three kinds), the chief designer and the sponsor.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <array>
#include <functional>

#include "management/Designer.h"
#include "management/Sponsors.h"
#include "management/Suppliers.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

// A market list: the fixed header cut into columns, one row per offer, a whole row selected.
class OfferTable : public QTableWidget {
    Q_OBJECT
  public:
    OfferTable(const std::string& header, QWidget* parent);
    // Rows are the model's list lines with their columns separated by tabs.
    void fill(const std::vector<std::string>& rows, int selected, bool enabled);
    // Called with 1.. when the player picks a row.
    std::function<void(int)> picked;

  private:
    bool filling_ = false;
};

// "<<", "<", the bid, ">", ">>".
struct BidSteps {
    std::array<QPushButton*, 4> buttons{}; // in BidStep order: "<<", "<", ">", ">>"
    QLabel* bid = nullptr;
    void setEnabled(bool on) {
        for (auto* b : buttons) b->setEnabled(on);
    }
};

// What the deal on the table does to the yearly budget. Its place keeps its height with no
// deal on the table, so nothing around it moves when the lines come and go.
class OutlookLabel : public QLabel {
    Q_OBJECT
  public:
    explicit OutlookLabel(QWidget* parent);
    void setOutlook(const DealOutlook& o);
};

// A contract length slider with its captions.
struct LengthSlider {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
};

class SupplierWidget : public ScreenWidget {
    Q_OBJECT
  public:
    SupplierWidget(SupplierKind kind, Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    OfferTable* list;
    BidSteps steps, renewalSteps;
    QPushButton *negotiate, *sign, *dismiss, *renewalNegotiate, *renewalSign, *help, *back;
    QLabel *result, *details, *renewalText;
    QGroupBox* renewal;
    LengthSlider length;
    OutlookLabel* outlook;

  private:
    SupplierScreen& model() const;
    ScreenId id_;
};

class DesignerWidget : public ScreenWidget {
    Q_OBJECT
  public:
    DesignerWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    OfferTable* list;
    BidSteps steps, renewalSteps;
    LengthSlider length, renewalLength;
    QPushButton *negotiate, *hire, *dismiss, *renewalNegotiate, *renewalSign, *help, *back;
    QLabel *result, *details, *renewalText, *legend;
    QGroupBox* renewal;
    OutlookLabel* outlook;

  private:
    DesignerScreen& model() const;
};

class SponsorWidget : public ScreenWidget {
    Q_OBJECT
  public:
    SponsorWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;

    OfferTable* list;
    QComboBox *target, *renewalTarget;
    LengthSlider renewalLength;
    QPushButton *negotiate, *sign, *dismiss, *renewalNegotiate, *renewalSign, *back;
    QLabel *offer, *current, *renewalText;
    QGroupBox* renewal;
    OutlookLabel* outlook;

  private:
    SponsorScreen& model() const;
};

} // namespace vp::ui
