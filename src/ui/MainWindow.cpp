#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/Screens.h"
#include "ui/SeasonScreens.h"
#include "ui/WeekScreens.h"

namespace vp::ui {

const std::vector<ScreenEntry>& ScreenRegistry() {
    static const std::vector<ScreenEntry> screens = {
        {ScreenId::Title, "Form1"},   {ScreenId::About, "Form2"},
        {ScreenId::Intro, "Form3"},   {ScreenId::NewGame, "Form4"},
        {ScreenId::Office, "Form5"},  {ScreenId::Save, "Form30"},
        {ScreenId::Load, "Form31"},    {ScreenId::Settings, "Form33"},
        {ScreenId::RaceResults, "Form8"}, {ScreenId::PressConference, "Form14"},
        {ScreenId::Commentary, "Form36"}, {ScreenId::TestWeek, "Form9"},
        {ScreenId::Tuning, "Form24"},     {ScreenId::Accounts, "Form10"},
        {ScreenId::PoolCoupon, "Form34"}, {ScreenId::PoolResults, "Form35"},
        {ScreenId::SeasonEnd, "Form28"},  {ScreenId::NewYear, "Form32"},
        {ScreenId::Statistics, "Form16"}, {ScreenId::OtherTeams, "Form6"},
        {ScreenId::CalendarBroadcast, "Form27"}, {ScreenId::SeasonPreview, "Form37"},
    };
    return screens;
}

MainWindow::MainWindow(Shell& shell, QWidget* parent) : QMainWindow(parent), shell_(shell) {
    setWindowTitle("Vauhtipomo");
    stack_ = new QStackedWidget(this);
    stack_->setFixedSize(ScreenWidth, ScreenHeight);
    setCentralWidget(stack_);

    QMenu* file = menuBar()->addMenu("&Tiedosto");
    newGame = file->addAction("&Uusi peli", QKeySequence(Qt::Key_F5));
    intro = file->addAction("&Intro", QKeySequence(Qt::Key_F4));
    save = file->addAction("&Tallenna peli", QKeySequence(Qt::Key_F2));
    load = file->addAction("&Lataa peli", QKeySequence(Qt::Key_F3));
    file->addSeparator();
    quit = file->addAction("Lop&eta", QKeySequence(Qt::CTRL | Qt::Key_X));
    // These two menu titles are commands of their own.
    settings = menuBar()->addAction("&Asetukset");
    statistics = menuBar()->addAction("Tila&stot");
    QMenu* help = menuBar()->addMenu("&Help");
    readme = help->addAction("Lue Readme.txt", QKeySequence(Qt::CTRL | Qt::Key_R));
    about = help->addAction("&Tietoja ohjelmasta", QKeySequence(Qt::Key_F1));

    connect(newGame, &QAction::triggered, this, [this] { shell_.menuNewGame(), sync(); });
    connect(intro, &QAction::triggered, this, [this] { shell_.menuIntro(), sync(); });
    connect(save, &QAction::triggered, this, [this] { shell_.menuSave(), sync(); });
    connect(load, &QAction::triggered, this, [this] { shell_.menuLoad(), sync(); });
    connect(quit, &QAction::triggered, this, [this] {
        if (shell_.menuQuit()) QApplication::exit(0);
    });
    connect(settings, &QAction::triggered, this, [this] { shell_.menuSettings(), sync(); });
    connect(about, &QAction::triggered, this, [this] { shell_.menuAbout(), sync(); });
    connect(readme, &QAction::triggered, this, [this] { openReadme(); });
    connect(statistics, &QAction::triggered, this, [this] { shell_.menuStatistics(), sync(); });
    sync();
}

QWidget* MainWindow::widgetFor(ScreenId id) {
    // Screens are built when first needed, so the title shows without waiting for the rest.
    if (auto it = screens_.find(id); it != screens_.end()) return it->second;
    if (auto it = dialogs_.find(id); it != dialogs_.end()) return it->second;
    auto changed = [this] { sync(); };
    ScreenWidget* screen = nullptr;
    DialogWidget* dialog = nullptr;
    switch (id) {
    case ScreenId::Title: screen = new TitleWidget(shell_, changed, stack_); break;
    case ScreenId::Intro: screen = new IntroWidget(shell_, changed, stack_); break;
    case ScreenId::NewGame: screen = new NewGameWidget(shell_, changed, stack_); break;
    case ScreenId::Office: screen = new OfficeWidget(shell_, changed, stack_); break;
    case ScreenId::RaceResults: screen = new RaceResultsWidget(shell_, changed, stack_); break;
    case ScreenId::PressConference: screen = new PressWidget(shell_, changed, stack_); break;
    case ScreenId::Commentary: screen = new CommentaryWidget(shell_, changed, stack_); break;
    case ScreenId::TestWeek: screen = new TestWeekWidget(shell_, changed, stack_); break;
    case ScreenId::Tuning: screen = new TuningWidget(shell_, changed, stack_); break;
    case ScreenId::Accounts: screen = new AccountsWidget(shell_, changed, stack_); break;
    case ScreenId::PoolCoupon: screen = new PoolCouponWidget(shell_, changed, stack_); break;
    case ScreenId::PoolResults: screen = new PoolResultsWidget(shell_, changed, stack_); break;
    case ScreenId::SeasonEnd: screen = new SeasonEndWidget(shell_, changed, stack_); break;
    case ScreenId::NewYear: screen = new NewYearWidget(shell_, changed, stack_); break;
    case ScreenId::Statistics: screen = new StatisticsWidget(shell_, changed, stack_); break;
    case ScreenId::OtherTeams: screen = new OtherTeamsWidget(shell_, changed, stack_); break;
    case ScreenId::CalendarBroadcast: screen = new CalendarWidget(shell_, changed, stack_); break;
    case ScreenId::SeasonPreview: screen = new PreviewWidget(shell_, changed, stack_); break;
    case ScreenId::About: dialog = new AboutDialog(shell_, changed, this); break;
    case ScreenId::Save: dialog = new SlotDialog(true, shell_, changed, this); break;
    case ScreenId::Load: dialog = new SlotDialog(false, shell_, changed, this); break;
    case ScreenId::Settings: dialog = new SettingsDialog(shell_, changed, this); break;
    default: return nullptr;
    }
    if (screen) {
        screens_[id] = screen;
        stack_->addWidget(screen);
        return screen;
    }
    dialogs_[id] = dialog;
    return dialog;
}

void MainWindow::sync() {
    const MenuState m = shell_.menus();
    save->setEnabled(m.save);
    statistics->setEnabled(m.statistics);
    settings->setEnabled(m.settings);
    if (auto* w = static_cast<ScreenWidget*>(widgetFor(shell_.screen())); w && screens_.count(shell_.screen())) {
        w->render();
        stack_->setCurrentWidget(w);
    }
    if (shell_.dialog() != ScreenId::None) widgetFor(shell_.dialog());
    for (auto& [id, d] : dialogs_) {
        if (id == shell_.dialog()) {
            d->render();
            if (!d->isVisible()) d->show();
        } else if (d->isVisible()) {
            d->hide();
        }
    }
}

void MainWindow::openReadme() {
    const QString path = QString::fromStdString((shell_.game().dataDir / "readme.txt").string());
    // The Windows original ran "notepad readme.txt"; here the file goes to the platform's own
    // viewer as a local-file address, with no shell and no command line in between.
    if (QFile::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    // No viewer could be started: show the guide here.
    QFile f(path);
    QString text = "Ohjetta readme.txt ei löytynyt.";
    if (f.open(QIODevice::ReadOnly)) text = QString::fromUtf8(f.readAll());
    auto* viewer = new QDialog(this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle("Readme.txt");
    auto* layout = new QVBoxLayout(viewer);
    auto* edit = new QPlainTextEdit(text, viewer);
    edit->setReadOnly(true);
    layout->addWidget(edit);
    viewer->resize(640, 480);
    viewer->show();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the window ends the game at once, without a question.
    e->accept();
    QApplication::exit(0);
}

} // namespace vp::ui
