// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTranslator>
#include <exception>
#include <iostream>

#include "files/Paths.h"
#include "ui/QtDialogs.h"
#include "ui/WindowIcon.h"
#include "world/Version.h"

namespace vp::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InstallQtTranslations(*this);
}

void InstallQtTranslations(QCoreApplication& app) {
    constexpr const char* Name = "vpQtTranslator";
    const auto installed = app.findChildren<QTranslator*>(Name, Qt::FindDirectChildrenOnly);
    // Qt writes its own texts in English; only Finnish needs a translation of them.
    const bool finnish = CurrentLanguage() == Language::Finnish;
    if (finnish && !installed.isEmpty()) return; // already in place
    for (auto* old : installed) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (!finnish) return;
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

void ChooseLanguage(Language lang, const std::filesystem::path& program) {
    if (lang == Language::Finnish) return;
    const std::filesystem::path dir = FindLocaleDir(program);
    if (!SetLanguage(lang, dir))
        std::cerr << "vauhtipomo: "
                  << Fill(Tr("kielen \"{1}\" käännöstä ei löytynyt, peli on suomeksi"), LanguageCode(lang))
                  << "\n";
}

namespace {
// The icon from its pixels: read from a PNG file, it would cost a start a PNG decoding and, with
// the format left to guess, Qt's loading of every image plugin on the system.
QIcon WindowIcon() {
    const QImage image(reinterpret_cast<const uchar*>(WindowIconPixels), WindowIconSize, WindowIconSize,
                       QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}
} // namespace

void SetUpApplication(std::optional<Language> commandLine, const std::filesystem::path& program) {
    QApplication::setOrganizationName("Vauhtipomo");
    QApplication::setApplicationName("Vauhtipomo");
    QApplication::setApplicationVersion(QString::fromUtf8(GameVersion()));
    QApplication::setStyle("Fusion"); // draws the keyboard focus plainly on every control
    // The desktop entry's name, so the window is matched with its menu entry and icon.
    QGuiApplication::setDesktopFileName(VAUHTIPOMO_APP_ID);
    QApplication::setWindowIcon(WindowIcon());
    // The language before any screen is made: --lang, else the player's choice in the settings,
    // else Finnish. Qt's own texts follow it.
    ChooseLanguage(StartLanguage(commandLine), program);
    InstallQtTranslations(*QCoreApplication::instance());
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
