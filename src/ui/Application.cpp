// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <exception>

#include "ui/QtDialogs.h"

namespace vp::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InstallQtTranslations(*this);
}

void InstallQtTranslations(QCoreApplication& app) {
    constexpr const char* Name = "vpQtTranslator";
    for (auto* old : app.findChildren<QTranslator*>(Name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // Qt writes its own texts in English; only Finnish needs a translation of them.
    if (CurrentLanguage() != Language::Finnish) return;
    auto* qt = new QTranslator(&app);
    qt->setObjectName(Name);
    if (qt->load(QLocale(QLocale::Finnish, QLocale::Finland), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

namespace {
constexpr const char* LanguageKey = "language";
}

std::optional<Language> RememberedLanguage() {
    const QSettings settings;
    Language lang = Language::Finnish;
    if (LanguageFromCode(settings.value(LanguageKey).toString().toStdString(), lang)) return lang;
    return std::nullopt;
}

void RememberLanguage(Language lang) {
    QSettings().setValue(LanguageKey, QString::fromLatin1(LanguageCode(lang)));
}

Language StartLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    return RememberedLanguage().value_or(Language::Finnish);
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
        QMessageBox::warning(nullptr, "Vauhtipomo", QTr("Tuntematon virhe."));
    }
    return false;
}

} // namespace vp::ui
