// SPDX-License-Identifier: GPL-3.0-or-later
// What a start shows without doing all of its work anew. The title's name and lights are drawn
// once and copied from the player's cache at later starts: the player sees the same picture
// either way, a kept picture made for another size, damaged, or wrong (fonts changed since)
// never stands for long, and a cache folder that cannot be written changes nothing but the
// time. The window's icon comes from pixels the build wrote out of the packaged PNG.

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/PictureCache.h"
#include "ui/Screens.h"
#include "world/Dialogs.h"
#include "world/Game.h"

using namespace vp;
using namespace vp::ui;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Title {
    std::unique_ptr<TitleWidget> widget;
    Title(Shell& shell, const QString& cacheDir, double scale) : widget(new TitleWidget(shell, [] {})) {
        widget->setPictureCache(PictureCache(cacheDir));
        // As the window zooms a screen: its size and its letters.
        QFont f = widget->font();
        f.setPointSizeF(f.pointSizeF() * scale);
        widget->setFont(f);
        widget->setFixedSize(QSizeF(QSizeF(ScreenWidth, ScreenHeight) * scale).toSize());
    }
    QImage shown() const { return widget->grab().toImage(); }
    // Shows the title and waits until a band for its size is kept in `file` (the file changes).
    bool shownAndKept(const QString& file) const {
        const QByteArray before = contents(file);
        shown();
        return QTest::qWaitFor([&] { return contents(file) != before; }, 5000);
    }
    // The picture drawn straight, as the title was always drawn, in the same pixel format.
    QImage drawnStraight() const {
        const QImage shot = shown();
        QImage straight(shot.size(), shot.format());
        QPainter p(&straight);
        widget->paintPicture(p, true);
        return straight;
    }
};

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class StartUiTest : public QObject {
    Q_OBJECT
    QTemporaryDir saves_;
    ScriptedDialogs dialogs_;
    Game game_{VAUHTIPOMO_DATA_DIR, saves_.path().toStdString(), &dialogs_};
    Shell shell_{game_};

  private slots:
    // Drawn anew (no file, or one kept for another size) and copied from the file, the picture
    // is the one drawn straight.
    void keptAndFreshLookAlike_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("0.73") << 0.73;
    }
    void keptAndFreshLookAlike() {
        QFETCH(double, scale);
        QTemporaryDir cache;
        const QString file = PictureCache(cache.path()).fileFor("otsikko");
        QVERIFY(Title(shell_, cache.path(), scale == 1.0 ? 1.5 : 1.0).shownAndKept(file)); // another size
        const QByteArray other = contents(file);

        Title fresh(shell_, cache.path(), scale);
        const QImage straight = fresh.drawnStraight();
        QCOMPARE(fresh.shown(), straight);
        QVERIFY(QTest::qWaitFor([&] { return contents(file) != other; }, 5000));
        QCOMPARE(fresh.shown(), straight);

        Title kept(shell_, cache.path(), scale);
        QCOMPARE(kept.shown(), straight);
    }

    // Resized, the title is drawn straight at once, and the band for the new size is kept once
    // the size has settled.
    void aResizedTitleIsKeptOnceItSettles() {
        QTemporaryDir cache;
        const QString file = PictureCache(cache.path()).fileFor("otsikko");
        Title title(shell_, cache.path(), 1.0);
        QVERIFY(title.shownAndKept(file));
        const QByteArray atFirst = contents(file);
        write(cache.filePath("file"), "not a folder");
        Title larger(shell_, cache.filePath("file"), 1.5); // keeps nothing
        const QImage straight = larger.drawnStraight();
        title.widget->setFont(larger.widget->font());
        title.widget->setFixedSize(larger.widget->size());
        QCOMPARE(title.shown(), straight);
        QCOMPARE(contents(file), atFirst);
        QTRY_VERIFY_WITH_TIMEOUT(contents(file) != atFirst, 5000);
        QCOMPARE(title.shown(), straight);
        QCOMPARE(Title(shell_, cache.path(), 1.5).shown(), straight);
    }

    // A kept band that is not what the fonts draw now (here: painted over) shows at first, and is
    // drawn anew and kept again while the player looks at the title.
    void aWrongKeptBandIsMended() {
        QTemporaryDir cache;
        const QString file = PictureCache(cache.path()).fileFor("otsikko");
        const QImage straight = Title(shell_, cache.path(), 1.0).drawnStraight();
        QVERIFY(Title(shell_, cache.path(), 1.0).shownAndKept(file));
        const QByteArray good = contents(file);
        QByteArray wrong = good;
        std::fill(wrong.end() - 4000, wrong.end(), char(0x7f));
        write(file, wrong);

        Title title(shell_, cache.path(), 1.0);
        QVERIFY(title.shown() != straight); // the kept band was used as it was
        QTRY_COMPARE_WITH_TIMEOUT(title.shown(), straight, 5000);
        QCOMPARE(contents(file), good);
    }

    // Another copy of the game stores its band while this one shows the kept one, read where it
    // lies in the file: what is shown stays whole, for a stored band never overwrites the old
    // file in place.
    void anotherCopysBandLeavesTheShownOneWhole() {
        QTemporaryDir cache;
        const QString file = PictureCache(cache.path()).fileFor("otsikko");
        const QImage straight = Title(shell_, cache.path(), 1.0).drawnStraight();
        QVERIFY(Title(shell_, cache.path(), 1.0).shownAndKept(file));
        Title title(shell_, cache.path(), 1.0);
        QCOMPARE(title.shown(), straight);
        QVERIFY(Title(shell_, cache.path(), 1.5).shownAndKept(file));
        QCOMPARE(title.shown(), straight);
    }

    // A file that is not a whole band for this key is not used: the picture is drawn anew and
    // kept whole again. A cache folder that cannot be made changes nothing on the screen.
    void aDamagedOrMissingCacheIsDrawnAnew_data() {
        QTest::addColumn<std::function<QByteArray(QByteArray)>>("damage");
        QTest::newRow("cut short") << std::function([](QByteArray b) { return b.left(b.size() - 10); });
        QTest::newRow("a byte too many") << std::function([](QByteArray b) { return b + 'x'; });
        QTest::newRow("empty") << std::function([](QByteArray) { return QByteArray(); });
        QTest::newRow("only the mark") << std::function([](QByteArray b) { return b.left(8); });
        QTest::newRow("another mark") << std::function([](QByteArray b) { return b.replace(0, 2, "XX"); });
        QTest::newRow("key length past the end")
            << std::function([](QByteArray b) { return b.replace(8, 4, QByteArray("\xff\xff\xff\xff", 4)); });
        QTest::newRow("another key") << std::function([](QByteArray b) {
            const int at = b.indexOf("VAUHTIPOMO|");
            return b.replace(at, 1, "W");
        });
    }
    void aDamagedOrMissingCacheIsDrawnAnew() {
        QFETCH(std::function<QByteArray(QByteArray)>, damage);
        QTemporaryDir cache;
        const QString file = PictureCache(cache.path()).fileFor("otsikko");
        const QImage straight = Title(shell_, cache.path(), 1.0).drawnStraight();
        QVERIFY(Title(shell_, cache.path(), 1.0).shownAndKept(file));
        const QByteArray good = contents(file);
        write(file, damage(good));

        Title title(shell_, cache.path(), 1.0);
        QCOMPARE(title.shown(), straight);
        QVERIFY(QTest::qWaitFor([&] { return contents(file) == good; }, 5000));
    }
    void theWindowIconIsThePackagedOne() {
        // As a pixmap holds it (premultiplied), the same as the PNG read by Qt.
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        const QImage packaged = QImage(VAUHTIPOMO_ICON_PNG, "png").convertToFormat(premultiplied);
        QVERIFY(!packaged.isNull());
        SetUpApplication(std::nullopt, QCoreApplication::applicationFilePath().toStdString());
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{packaged.size()});
        QCOMPARE(icon.pixmap(packaged.size()).toImage().convertToFormat(premultiplied), packaged);
    }
    void anUnusableCacheFolderChangesNothing() {
        QTemporaryDir cache;
        write(cache.filePath("folder"), "a file where the folder should be");
        Title title(shell_, cache.filePath("folder"), 1.0);
        QCOMPARE(title.shown(), title.drawnStraight());
        QCOMPARE(Title(shell_, cache.filePath("folder"), 1.0).shown(), title.drawnStraight());
    }
};

int main(int argc, char** argv) {
    vp::ui::Application app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the start reads the window's settings
    StartUiTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "StartUiTest.moc"
