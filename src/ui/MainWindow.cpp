// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "shell/Settings.h"
#include "ui/Accessibility.h"
#include "ui/Application.h"
#include "ui/QtDialogs.h"
#include "ui/ScreenScale.h"
#include "ui/WidgetRegistry.h"

namespace vp::ui {

MainWindow::MainWindow(Shell& shell, QWidget* parent) : QMainWindow(parent), shell_(shell) {
    setWindowTitle("Vauhtipomo");
    // The screen sits in the middle of the client area at whatever size the window has; the
    // client area never gets smaller than the smallest zoom.
    stage_ = new QWidget(this);
    stage_->setMinimumSize(static_cast<int>(std::ceil(ScreenWidth * MinZoom)),
                           static_cast<int>(std::ceil(ScreenHeight * MinZoom)));
    stack_ = new QStackedWidget(stage_);
    baseFont_ = stack_->font();
    setCentralWidget(stage_);
    announcer_ = new Announcer(this);

    QMenu* file = menuBar()->addMenu(QTr("&Tiedosto"));
    newGame = file->addAction(QTr("&Uusi peli"), QKeySequence(Qt::Key_F5));
    intro = file->addAction(QTr("&Intro"), QKeySequence(Qt::Key_F4));
    save = file->addAction(QTr("&Tallenna peli"), QKeySequence(Qt::Key_F2));
    load = file->addAction(QTr("&Lataa peli"), QKeySequence(Qt::Key_F3));
    file->addSeparator();
    quit = file->addAction(QTr("Lop&eta"), QKeySequence(Qt::CTRL | Qt::Key_X));
    // These two menu titles are commands of their own.
    settings = menuBar()->addAction(QTr("&Asetukset"));
    statistics = menuBar()->addAction(QTr("Tila&stot"));
    QMenu* view = menuBar()->addMenu(QTr("&Näkymä"));
    zoomIn = view->addAction(QTr("&Suurenna"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = view->addAction(QTr("&Pienennä"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    zoomReset = view->addAction(QTr("&Alkuperäinen koko"), QKeySequence(Qt::CTRL | Qt::Key_0));
    QMenu* help = menuBar()->addMenu(QTr("&Help"));
    readme = help->addAction(QTr("Lue Readme.txt"), QKeySequence(Qt::CTRL | Qt::Key_R));
    about = help->addAction(QTr("&Tietoja ohjelmasta"), QKeySequence(Qt::Key_F1));

    auto command = [this](void (Shell::*f)()) {
        return [this, f] {
            (shell_.*f)();
            sync();
        };
    };
    connect(newGame, &QAction::triggered, this, command(&Shell::menuNewGame));
    connect(intro, &QAction::triggered, this, command(&Shell::menuIntro));
    connect(save, &QAction::triggered, this, command(&Shell::menuSave));
    connect(load, &QAction::triggered, this, command(&Shell::menuLoad));
    connect(quit, &QAction::triggered, this, [this] {
        if (shell_.menuQuit()) QApplication::exit(0);
    });
    connect(settings, &QAction::triggered, this, command(&Shell::menuSettings));
    connect(about, &QAction::triggered, this, command(&Shell::menuAbout));
    connect(readme, &QAction::triggered, this, [this] { openReadme(); });
    connect(statistics, &QAction::triggered, this, command(&Shell::menuStatistics));
    connect(zoomIn, &QAction::triggered, this, [this] { setZoom(zoom_ + ZoomStep); });
    connect(zoomOut, &QAction::triggered, this, [this] { setZoom(zoom_ - ZoomStep); });
    connect(zoomReset, &QAction::triggered, this, [this] { setZoom(1.0); });

    // Every action of the player runs through the shell's guard.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        app->setGuard([this](const std::function<void()>& action) { return shell_.guarded(action); },
                      [this] { sync(); });
    // Enter presses the focused button, on every screen as in the dialogs.
    qApp->installEventFilter(this);

    // The settings dialog offers the language of the next start as the settings file holds it.
    shell_.model<SettingsScreen>(ScreenId::Settings)
        .setStartLanguage(RememberedLanguage().value_or(Language::Finnish));

    // The window opens as it was left: its scale, and maximised if it was.
    const QSettings remembered;
    double scale = remembered.value("zoom", 1.0).toDouble();
    if (!std::isfinite(scale)) scale = 1.0;
    applyScale(std::clamp(scale, MinZoom, MaxRememberedScale));
    fitWindowToScreen();
    if (remembered.value("maximized", false).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
    sync();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) app->clearGuard();
}

void MainWindow::sizeScreen(QWidget* w) {
    w->setFixedSize(static_cast<int>(std::lround(ScreenWidth * zoom_)),
                    static_cast<int>(std::lround(ScreenHeight * zoom_)));
}

void MainWindow::setZoom(double z) {
    if (!std::isfinite(z)) z = 1.0;
    z = std::clamp(std::round(z / ZoomStep) * ZoomStep, MinZoom, MaxZoom);
    // A zoom command sizes the window around the screen, so a maximised window returns to its
    // normal state first.
    if (isMaximized() || isFullScreen()) showNormal();
    applyScale(z);
    fitWindowToScreen();
    QSettings().setValue("zoom", z);
    QSettings().setValue("maximized", false);
}

void MainWindow::applyScale(double scale) {
    zoom_ = scale;
    // Fonts and sizes scale together, so the layouts keep their proportions.
    QFont f = baseFont_;
    if (baseFont_.pointSizeF() > 0)
        f.setPointSizeF(baseFont_.pointSizeF() * scale);
    else
        f.setPixelSize(static_cast<int>(std::lround(baseFont_.pixelSize() * scale)));
    stack_->setFont(f);
    sizeScreen(stack_);
    for (auto& [id, w] : screens_) {
        sizeScreen(w);
        ScaleScreen(w, scale, baseFont_);
    }
    // Half a step of leeway: a scale fitted to the window lies anywhere between the steps.
    zoomIn->setEnabled(scale < MaxZoom - ZoomStep / 2);
    zoomOut->setEnabled(scale > MinZoom + ZoomStep / 2);
    placeScreen();
    // Widths that follow the font are worked out when a screen is drawn.
    if (auto* shown = qobject_cast<ScreenWidget*>(stack_->currentWidget())) shown->render();
}

void MainWindow::fitWindowToScreen() {
    // The menu bar takes the height the main window's layout gives it at this width.
    int menu = menuBar()->sizeHint().height();
    if (menuBar()->hasHeightForWidth()) menu = std::max(menu, menuBar()->heightForWidth(stack_->width()));
    resize(stack_->width(), stack_->height() + menu);
}

void MainWindow::placeScreen() {
    stack_->move(std::max(0, (stage_->width() - stack_->width()) / 2),
                 std::max(0, (stage_->height() - stack_->height()) / 2));
}

QRect MainWindow::screenArea() const {
    return stack_->geometry();
}

void MainWindow::fitToWindow() {
    const QSize area = stage_->size();
    const double fit =
        std::clamp(std::min(area.width() / double(ScreenWidth), area.height() / double(ScreenHeight)),
                   MinZoom, MaxRememberedScale);
    // A pixel or so from the present scale is the window the zoom asked for.
    if (std::abs(fit - zoom_) * ScreenWidth >= 1.5)
        applyScale(fit);
    else
        placeScreen();
    // Written only when they change: a start-up that writes the settings file costs a file lock
    // and a rewrite for nothing.
    QSettings remembered;
    if (remembered.value("maximized", false).toBool() != isMaximized())
        remembered.setValue("maximized", isMaximized());
    if (!isMaximized() && !isFullScreen() && remembered.value("zoom", 1.0).toDouble() != zoom_)
        remembered.setValue("zoom", zoom_);
}

QWidget* MainWindow::widgetFor(ScreenId id) {
    // Screens are built when first needed, so the title shows without waiting for the rest.
    if (auto it = screens_.find(id); it != screens_.end()) return it->second;
    if (auto it = dialogs_.find(id); it != dialogs_.end()) return it->second;
    const WidgetRow* row = FindWidgetRow(id);
    if (!row) return nullptr;
    auto changed = [this] { sync(); };
    if (row->screen) {
        // Built apart with the window's own letters, so that every size it sets is one of the
        // screen's own size; then scaled with the window.
        ScreenWidget* screen = row->screen(shell_, changed, nullptr);
        RememberBuiltSizes(screen);
        MakeAccessible(screen);
        screens_[id] = screen;
        stack_->addWidget(screen);
        sizeScreen(screen);
        ScaleScreen(screen, zoom_, baseFont_);
        return screen;
    }
    DialogWidget* dialog = row->dialog(shell_, changed, this);
    MakeAccessible(dialog);
    dialogs_[id] = dialog;
    return dialog;
}

void MainWindow::sync() {
    const MenuState m = shell_.menus();
    save->setEnabled(m.save);
    statistics->setEnabled(m.statistics);
    settings->setEnabled(m.settings);
    if (auto* w = widgetFor(shell_.screen()); w && screens_.count(shell_.screen())) {
        auto* screen = screens_[shell_.screen()];
        screen->render();
        NameControls(screen);
        const bool fresh = stack_->currentWidget() != screen;
        if (fresh) {
            stack_->setCurrentWidget(screen);
            // The first control of a new screen takes the focus, so the keyboard works at once.
            if (QWidget* first = FirstControl(screen)) first->setFocus(Qt::TabFocusReason);
        }
        // What appeared or changed on the screen is read out.
        announcer_->follow(screen, fresh);
    }
    if (shell_.dialog() != ScreenId::None) widgetFor(shell_.dialog());
    for (auto& [id, d] : dialogs_) {
        if (id == shell_.dialog()) {
            d->render();
            NameControls(d);
            const bool fresh = !d->isVisible();
            if (fresh) d->show();
            announcer_->follow(d, fresh);
        } else if (d->isVisible()) {
            d->hide();
        }
    }
}

void MainWindow::openReadme() {
    if (!readme_) {
        const QString path = QString::fromStdString((shell_.game().dataDir / "readme.txt").string());
        QFile f(path);
        QString text = QTr("Ohjetta readme.txt ei löytynyt.");
        if (f.open(QIODevice::ReadOnly)) text = QString::fromUtf8(f.read(1 << 20));
        auto* viewer = new QDialog(this);
        viewer->setWindowTitle("Readme.txt");
        auto* layout = new QVBoxLayout(viewer);
        auto* edit = new QPlainTextEdit(text, viewer);
        edit->setReadOnly(true);
        layout->addWidget(edit);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, viewer);
        buttons->button(QDialogButtonBox::Close)->setText(QTr("Sulje"));
        connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::hide);
        layout->addWidget(buttons);
        viewer->resize(640, 480);
        readme_ = viewer;
    }
    readme_->show();
    readme_->raise();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // During a game a stray click must not lose what was played since the last save.
    const bool inGame = shell_.menus().settings;
    if (inGame && !shell_.menuQuit()) {
        e->ignore();
        return;
    }
    e->accept();
    QApplication::exit(0);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == stage_ && e->type() == QEvent::Resize) fitToWindow();
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool enterKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QPushButton*>(watched);
        // Only the screens of this window: the dialogs and message boxes have their own
        // default buttons.
        if (enterKey && key->modifiers() == Qt::NoModifier && button && button->isEnabled() &&
            button->isVisible() && stack_->isAncestorOf(button)) {
            // The focused button takes Enter before any screen-wide shortcut does.
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept();
                return true;
            }
            button->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace vp::ui
