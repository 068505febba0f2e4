// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtMath>
#include <cstring>

#include "ui/Screens.h"
#include "world/Version.h"

namespace vp::ui {

// ---- Title ----------------------------------------------------------------------------------

namespace {
// The rows of the picture kept on disk, at the screen's own size: from above the name down to
// below the subtitle, the grandstand's lights and the car (many round shapes, the costliest to
// fill). The rest is the sky, the kerb and the start line.
constexpr double NameTop = 50;
constexpr double NameBottom = 180;
constexpr double LightsTop = 229;
constexpr double LightsBottom = 249;
constexpr double CarTop = 296;
constexpr double CarBottom = 420;
// How long after a start the kept band is checked, and after the last drawing at a size not kept
// a band is drawn and kept for it.
constexpr int CheckAfterMs = 1000;
constexpr int KeepAfterMs = 500;
// The band's name in the cache.
const QString BandName = QStringLiteral("otsikko");
} // namespace

TitleWidget::TitleWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent), keepLater_(new QTimer(this)) {
    // The picture's words, for a screen reader.
    setAccessibleName(QTr("Vauhtipomo - Formula 1 -tallipäällikköpeli"));
    // The band is drawn and kept once the size has settled.
    keepLater_->setSingleShot(true);
    keepLater_->setInterval(KeepAfterMs);
    connect(keepLater_, &QTimer::timeout, this, &TitleWidget::keepBandForNow);
}

void TitleWidget::paintPicture(QPainter& p, bool withKept) const {
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn at the screen's own size and scaled with the window's zoom.
    p.scale(width() / double(ScreenWidth), height() / double(ScreenHeight));
    const QRectF r(0, 0, ScreenWidth, ScreenHeight);
    // Evening sky over the circuit.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(18, 24, 64));
    sky.setColorAt(0.55, QColor(196, 92, 48));
    sky.setColorAt(0.56, QColor(60, 60, 66));
    sky.setColorAt(1.0, QColor(28, 28, 32));
    p.fillRect(r, sky);
    if (withKept) {
        // Grandstand lights.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            p.setBrush(QColor(255, 236, 170, 180));
            p.drawEllipse(QPointF(20 + i * 40, 235 + (i % 3) * 4), 3, 3);
        }
    }
    // The track's kerb and start line.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        p.setBrush(i % 2 ? QColor(220, 30, 30) : QColor(240, 240, 240));
        p.drawRect(QRectF(i * 36, 262, 36, 10));
    }
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i) {
            p.setBrush((i + row) % 2 ? Qt::black : Qt::white);
            p.drawRect(QRectF(420 + row * 10, 275 + i * 24, 10, 24));
        }
    if (!withKept) return;
    // A car in profile: body, cockpit, wings and wheels.
    QPainterPath body;
    body.moveTo(70, 380);
    body.lineTo(110, 350);
    body.lineTo(250, 340);
    body.lineTo(300, 318);
    body.lineTo(350, 318);
    body.lineTo(370, 340);
    body.lineTo(470, 350);
    body.lineTo(480, 380);
    body.closeSubpath();
    p.setBrush(QColor(200, 16, 32));
    p.drawPath(body);
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(QRectF(450, 300, 40, 12));
    p.drawRect(QRectF(462, 312, 8, 40));
    p.drawRect(QRectF(50, 372, 60, 10));
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPointF(322, 318), 14, 12);
    for (double x : {150.0, 410.0}) {
        p.setBrush(QColor(12, 12, 12));
        p.drawEllipse(QPointF(x, 382), 34, 34);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(x, 382), 12, 12);
    }
    // Speed lines.
    p.setPen(QPen(QColor(255, 255, 255, 120), 3));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(10, 330 + i * 12), QPointF(55 - i * 6, 330 + i * 12));
    // The name.
    QFont f = font();
    f.setPointSize(40);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRectF(4, 64, r.width(), 90), Qt::AlignHCenter | Qt::AlignVCenter, "VAUHTIPOMO");
    p.setPen(QColor(255, 214, 64));
    p.drawText(QRectF(0, 60, r.width(), 90), Qt::AlignHCenter | Qt::AlignVCenter, "VAUHTIPOMO");
    f.setPointSize(12);
    f.setBold(false);
    f.setItalic(false);
    p.setFont(f);
    p.setPen(QColor(240, 240, 240));
    p.drawText(QRectF(0, 140, r.width(), 30), Qt::AlignHCenter, QTr("Formula 1 -tallipäällikköpeli"));
}

std::array<std::pair<int, int>, 3> TitleWidget::keptRows(qreal ratio) const {
    const double rows = height() * ratio / ScreenHeight;
    return {{{qFloor(NameTop * rows), qCeil(NameBottom * rows)},
             {qFloor(LightsTop * rows), qCeil(LightsBottom * rows)},
             {qFloor(CarTop * rows), qCeil(CarBottom * rows)}}};
}

QSize TitleWidget::bandSize(qreal ratio) const {
    int height = 0;
    for (const auto& [top, bottom] : keptRows(ratio)) height += bottom - top;
    return {qCeil(width() * ratio), height};
}

QImage TitleWidget::drawBand(QImage::Format format, qreal ratio) const {
    // The picture drawn whole down to the last kept row, its kept rows then stacked one range
    // under the other. A null image when either is too large to hold.
    const auto rows = keptRows(ratio);
    QImage whole(bandSize(ratio).width(), rows.back().second, format);
    QImage band(bandSize(ratio), format);
    if (whole.isNull() || band.isNull()) return {};
    whole.setDevicePixelRatio(ratio);
    {
        QPainter p(&whole);
        paintPicture(p, true); // what lies below the last kept row is cut off
    }
    int at = 0;
    for (const auto& [top, bottom] : rows) {
        for (int y = top; y < bottom; ++y, ++at)
            std::memcpy(band.scanLine(at), whole.constScanLine(y), size_t(band.bytesPerLine()));
    }
    band.setDevicePixelRatio(ratio);
    return band;
}

QString TitleWidget::bandKey(QImage::Format format, qreal ratio) const {
    return QStringList{"VAUHTIPOMO",
                       QTr("Formula 1 -tallipäällikköpeli"),
                       font().toString(),
                       QString::number(width()),
                       QString::number(height()),
                       QString::number(ratio),
                       QString::number(int(format)),
                       QGuiApplication::platformName(),
                       QString::fromLatin1(qVersion()),
                       QString::fromUtf8(GameVersion())}
        .join('|');
}

void TitleWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The band is kept in the pixel format of what is painted on, so its letters are
    // rasterised just as they would be there.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (const QPaintDevice* device = p.paintEngine()->paintDevice();
        device && device->devType() == QInternal::Image)
        format = static_cast<const QImage*>(device)->format();
    const qreal ratio = devicePixelRatioF();
    const QString key = bandKey(format, ratio);
    if (key != bandKey_ && key != triedKey_) {
        // A size (or font, language, version) not seen in this run: what the cache holds for it.
        triedKey_ = key;
        if (QImage kept = cache_.load(BandName, key, bandSize(ratio), format); !kept.isNull()) {
            kept.setDevicePixelRatio(ratio);
            band_ = std::move(kept);
            bandKey_ = key;
            // The kept band is checked against a fresh drawing while the player looks at it.
            QTimer::singleShot(CheckAfterMs, this, [this, format, ratio, key] {
                if (key != bandKey_) return;
                if (QImage fresh = drawBand(format, ratio); !fresh.isNull() && fresh != band_) {
                    keepBand(key, std::move(fresh));
                    update();
                }
            });
        }
    }
    if (key != bandKey_) {
        // Nothing kept for this size (a first start, or a resize going on): drawn straight, and
        // the band for the size it settles at drawn and kept a moment later, after this frame.
        paintPicture(p, true);
        lastFormat_ = format;
        keepLater_->start();
        return;
    }
    paintPicture(p, false);
    // The kept rows over the rest, pixel for pixel.
    p.resetTransform();
    int at = 0;
    for (const auto& [top, bottom] : keptRows(ratio)) {
        p.drawImage(QRectF(0, top / ratio, band_.width() / ratio, (bottom - top) / ratio), band_,
                    QRectF(0, at, band_.width(), bottom - top));
        at += bottom - top;
    }
}

void TitleWidget::keepBandForNow() {
    const qreal ratio = devicePixelRatioF();
    QImage band = drawBand(lastFormat_, ratio);
    if (band.isNull()) return; // too large to hold: drawn straight as it is
    keepBand(bandKey(lastFormat_, ratio), std::move(band));
}

void TitleWidget::keepBand(const QString& key, QImage band) {
    bandKey_ = key;
    band_ = std::move(band);
    cache_.store(BandName, bandKey_, band_);
}

// ---- Intro ----------------------------------------------------------------------------------

const char* const IntroWidget::Story[3] = {
    N_("Oli synkkä marraskuun ilta. Olit juuri myynyt ohjelmistoyrityksesi ja istuit kahvilan nurkkapöydässä "
       "miettimässä, mitä tekisit elämälläsi. Yhtäkkiä pöytääsi istahti harmaahiuksinen vanha mies, jonka "
       "silmissä "
       "paloi outo kiilto. Hän laski eteesi kuluneen ajohanskan ja sanoi hiljaa: ''Sinussa on vauhtia. Olen "
       "odottanut sinua kauan.''"),
    N_("Mies kertoi johtaneensa aikoinaan kilpatallia, joka voitti kaiken voitettavan, kunnes onni kääntyi "
       "ja "
       "talli "
       "katosi varikolta jäljettömiin. Nyt hän etsi seuraajaa: jotakuta, jolla on rohkeutta, pelisilmää ja "
       "hullu "
       "unelma. Ennen kuin ehdit vastata, mies oli poissa. Pöydälle jäivät vain hanska ja käyntikortti, "
       "jossa "
       "luki "
       "yksi sana: Vauhtipomo."),
    N_("Seuraavana aamuna sähköpostissasi odotti viesti tuntemattomalta lähettäjältä: ''100 000 000 000 "
       "euroa "
       "on "
       "paljon rahaa. Paljon enemmän kuin kukaan tarvitsee. Sinulle riittää alkuun sata miljoonaa - loppu on "
       "sinusta kiinni. Varikko odottaa.'' Tiesit heti, mitä oli tehtävä. Oli aika rakentaa talli, joka "
       "nousisi "
       "maailman huipulle."),
};

IntroWidget::IntroWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    for (const char* paragraph : Story) {
        auto* label = new QLabel(QTr(paragraph), this);
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addSpacing(6);
    }
    layout->addStretch();
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.introOk();
        notifyChanged();
    });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(enter, &QShortcut::activated, ok, &QPushButton::click);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, ok, &QPushButton::click);
}

// ---- About box ------------------------------------------------------------------------------

AboutDialog::AboutDialog(Shell& shell, std::function<void()> changed, QWidget* parent)
    : DialogWidget(shell, std::move(changed), parent) {
    setWindowTitle(QTr("Vauhtipomo - Tekijätiimi"));
    auto* layout = new QVBoxLayout(this);
    const char* lines[] = {
        N_("Formula 1 -tallipäällikköpeli yhdelle tai kahdelle pelaajalle"),
        "",
        N_("Ohjelmointi ja pelisuunnittelu: Vauhtipomon kehitystiimi"),
        N_("Grafiikka: ohjelma piirtää kuvansa itse"),
        N_("Kiitos kaikille koepelaajille ja varikon väelle!"),
        "",
        N_("Kaikki pelin tallit, henkilöt ja yritykset ovat keksittyjä;"),
        N_("radat ja maat ovat oikeita."),
    };
    for (const char* line : lines) layout->addWidget(new QLabel(QTr(line), this));
    // The programme's name stands above the rest as it is in every language, with the version.
    layout->insertWidget(0, new QLabel("Vauhtipomo", this));
    layout->insertWidget(1, new QLabel(q(Fill(Tr("Versio {1}"), GameVersion())), this));
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] {
        shell_.aboutOk();
        notifyChanged();
    });
    setFixedSize(sizeHint());
}

void AboutDialog::reject() {
    shell_.aboutOk();
    notifyChanged();
}

} // namespace vp::ui
