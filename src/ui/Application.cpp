// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

namespace vp::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InstallQtTranslations(*this);
}

void InstallQtTranslations(QCoreApplication& app) {
    // The game speaks Finnish whatever the desktop's language, and so do Qt's menus in it.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Finnish, QLocale::Finland), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void Application::setGuard(Guard guard, std::function<void()> afterFailure) {
    guard_ = std::move(guard);
    afterFailure_ = std::move(afterFailure);
}

void Application::clearGuard() {
    guard_ = nullptr;
    afterFailure_ = nullptr;
}

namespace {
// The events through which a player acts on the game.
bool isPlayerAction(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
} // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    if (guard_ && isPlayerAction(event)) {
        bool handled = false;
        // The guard is copied: the action may replace it (a window closing, a new one opening).
        const Guard guard = guard_;
        const auto afterFailure = afterFailure_;
        if (!guard([&] { handled = QApplication::notify(receiver, event); }) && afterFailure) afterFailure();
        return handled;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::warning(nullptr, "Vauhtipomo", QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::warning(nullptr, "Vauhtipomo", "Tuntematon virhe.");
    }
    return false;
}

} // namespace vp::ui
