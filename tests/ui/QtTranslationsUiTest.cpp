// SPDX-License-Identifier: GPL-3.0-or-later
// The menus and buttons Qt draws itself (a text box's right-click menu, a message box's buttons)
// speak the game's language: Finnish like the rest of it, or their own English.

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "files/Paths.h"
#include "ui/Application.h"
#include "world/Tr.h"

class QtTranslationsUiTest : public QObject {
    Q_OBJECT
  private slots:
    void aTextBoxMenuIsFinnish() {
        QLineEdit box;
        box.setText("Kotitalli");
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        QVERIFY(!texts.isEmpty());
        for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QVERIFY2(!texts.contains(english), qPrintable(texts.join(" | ")));
    }
    void standardButtonsAreFinnish() {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove('&'), QString("Kyllä"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text().remove('&'), QString("Ei"));
    }
    // In English Qt's own texts are its own English; back in Finnish they are Finnish again.
    void theyFollowTheGamesLanguage() {
        QVERIFY(vp::SetLanguage(vp::Language::English,
                                vp::FindLocaleDir(QCoreApplication::applicationFilePath().toStdString())));
        vp::ui::InstallQtTranslations(*QCoreApplication::instance());
        {
            QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No);
            QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove('&'), QString("Yes"));
        }
        vp::SetLanguage(vp::Language::Finnish);
        vp::ui::InstallQtTranslations(*QCoreApplication::instance());
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove('&'), QString("Kyllä"));
        // Asked again in the same language (the start does so after choosing it), Qt's texts are
        // not read a second time.
        const auto installed = QCoreApplication::instance()->findChildren<QTranslator*>();
        QCOMPARE(installed.size(), 1);
        vp::ui::InstallQtTranslations(*QCoreApplication::instance());
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>(), installed);
    }
};

int main(int argc, char** argv) {
    vp::ui::Application app(argc, argv);
    QtTranslationsUiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "QtTranslationsUiTest.moc"
