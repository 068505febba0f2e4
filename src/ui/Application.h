// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's QApplication. Every click, key and shortcut the player gives runs through the
// shell's guard: an error that a screen's handler throws is told to the player and the game is
// left as it was, instead of unwinding through Qt's event loop and ending the program.

#include <QApplication>
#include <filesystem>
#include <functional>
#include <optional>

#include "world/Tr.h"

namespace vp::ui {

class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    // The guard runs an action and reports whether it ran through; the main window sets it.
    using Guard = std::function<bool(const std::function<void()>&)>;
    void setGuard(Guard guard, std::function<void()> afterFailure);
    void clearGuard();

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Guard guard_;
    std::function<void()> afterFailure_;
};

// Qt's own texts (a text box's menu, the standard dialogs' buttons) in the game's language: in
// Finnish from Qt's translations installed beside it, in English as Qt writes them. Without
// the Finnish ones those texts stay English; the game runs on. Called again after the language
// changes, it replaces what it installed before.
void InstallQtTranslations(QCoreApplication& app);

// The language the player chose in the settings for the game's next starts, as the window's
// settings file holds it ("language", its code); nothing when he never chose one.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language lang);

// The language a start plays in: the command line's for this run, else the remembered choice,
// else Finnish, whatever the desktop's own language is.
Language StartLanguage(std::optional<Language> commandLine);

// Plays this run in `lang`, reading its catalogue from beside `program` or the installed tree;
// a missing catalogue is told on the terminal and the game stays Finnish.
void ChooseLanguage(Language lang, const std::filesystem::path& program);

// The window's start before its first screen: the program's names (which name its settings and
// cache folders), the style, the desktop entry and the icon, the language of this run (see
// StartLanguage) and Qt's own texts in it.
void SetUpApplication(std::optional<Language> commandLine, const std::filesystem::path& program);

} // namespace vp::ui
