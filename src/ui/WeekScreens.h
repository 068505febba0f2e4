// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets of the week's screens: race weekend, press room, commentary, test week,
// tuning, weekly accounts and the betting pool.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <array>

#include "race/RaceWeekend.h"
#include "race/Press.h"
#include "race/Commentary.h"
#include "race/TestWeek.h"
#include "race/Tuning.h"
#include "management/Accounts.h"
#include "pool/Pool.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

// A results list in the columns of ResultsColumn. New results open at
// the top, where the winner is; the same results drawn again keep the player's scroll.
class ResultsTable : public QTableWidget {
    Q_OBJECT
  public:
    explicit ResultsTable(QWidget* parent);
    void fill(const std::vector<std::string>& positions, const std::vector<ResultLine>& lines);
    // The gap column's head: its own caption, or the retirement reason's over a finished race.
    void setGapCaption(const std::string& caption);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Columns as wide as their texts; smaller letters when they do not fit side by side.
    void fitColumns();
    std::vector<std::string> shownPositions_;
    std::vector<ResultLine> shownLines_;
};

// A main button that Enter presses.
QPushButton* MainButton(const QString& caption, QWidget* parent);

class RaceResultsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    RaceResultsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *title, *track, *intro, *fastest;
    ResultsTable* table;
    QPushButton* ok;
};

class PressWidget : public ScreenWidget {
    Q_OBJECT
  public:
    PressWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *intro, *signOff;
    std::array<QLabel*, 3> answers{};
    QPushButton* ok;
};

class CommentaryWidget : public ScreenWidget {
    Q_OBJECT
  public:
    CommentaryWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QPlainTextEdit* text;
    QPushButton* ok;
};

class TestWeekWidget : public ScreenWidget {
    Q_OBJECT
  public:
    TestWeekWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *title, *player, *intro;
    ResultsTable* table;
    QPushButton *end, *run, *tune;
};

class TuningWidget : public ScreenWidget {
    Q_OBJECT
  public:
    TuningWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    std::array<QLabel*, 4> captions{}, numbers{};
    std::array<QSlider*, 4> sliders{};
    std::array<QProgressBar*, 4> bars{};
    QPushButton *reset, *back;

  private:
};

class AccountsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    AccountsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QLabel *title, *header, *total;
    QTableWidget* table;
    QPushButton* ok;
};

class PoolCouponWidget : public ScreenWidget {
    Q_OBJECT
  public:
    PoolCouponWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    struct Row {
        QLabel *left, *right;
        std::array<QRadioButton*, 3> marks;
    };
    std::vector<Row> rows;
    QLabel *tipTitle, *tip, *money, *placed;
    QLineEdit* stake;
    QCheckBox* standing;
    QPushButton *bet, *help, *back;

  private:
};

class PoolResultsWidget : public ScreenWidget {
    Q_OBJECT
  public:
    PoolResultsWidget(Shell& shell, std::function<void()> changed, QWidget* parent = nullptr);
    void render() override;
    QTableWidget* table;
    QLabel* correct;
    QPushButton* ok;
};

} // namespace vp::ui
