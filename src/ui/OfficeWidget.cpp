// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/Accessibility.h"
#include "ui/Screens.h"

namespace vp::ui {

namespace {
struct OfficeButton {
    const char* caption;
    ScreenId target;
};
const OfficeButton OfficeButtons[] = {
    {N_("Muut tallit"), ScreenId::OtherTeams},
    {N_("Organisaatio"), ScreenId::Organisation},
    {N_("Kuljettajat"), ScreenId::Drivers},
    {N_("Moottorit"), ScreenId::Engines},
    {N_("Renkaat"), ScreenId::Tyres},
    {N_("Öljyt/bensat"), ScreenId::Oils},
    {N_("Sponsorit"), ScreenId::Sponsors},
    {N_("Insinöörit"), ScreenId::Designer},
    {N_("Tehdas"), ScreenId::Factory},
    {N_("Kehitys"), ScreenId::Development},
    {N_("Pankki"), ScreenId::Bank},
    {N_("Formulavakio"), ScreenId::PoolCoupon},
};

QStringList lines(const std::string& s) {
    return q(s).split('\n');
}
} // namespace

OfficeWidget::OfficeWidget(Shell& shell, std::function<void()> changed, QWidget* parent)
    : ScreenWidget(shell, std::move(changed), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    // Top row: who and when, the money and the staff's mood; the next race beside them.
    const OfficeView empty =
        shell_.model<OfficeScreen>(ScreenId::Office).view(); // the fixed captions and scales
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* head = new QGridLayout;
    head->setVerticalSpacing(2);
    auto* captions = new QLabel(q(empty.captions), this);
    heading = new QLabel(this);
    head->addWidget(captions, 0, 0, Qt::AlignTop);
    head->addWidget(heading, 0, 1, Qt::AlignTop);
    head->addWidget(new QLabel(QTr("Rahaa"), this), 1, 0);
    cash = new QLabel(this);
    cash->setTextInteractionFlags(Qt::TextSelectableByMouse);
    head->addWidget(cash, 1, 1);
    head->addWidget(new QLabel(QTr("Työmotivaatio:"), this), 2, 0);
    morale = new QLabel(this);
    head->addWidget(morale, 2, 1);
    head->setRowStretch(3, 1);
    // The captions keep their width and the values their place, whatever the next race's frame
    // beside them holds.
    head->setColumnStretch(1, 1);
    top->addLayout(head, 1);
    nextRaceFrame = new QGroupBox(QTr("Seuraava kilpailu:"), this);
    auto* nr = new QVBoxLayout(nextRaceFrame);
    nr->setContentsMargins(6, 2, 6, 2);
    nextRace = new QLabel(nextRaceFrame);
    nr->addWidget(nextRace);
    top->addWidget(nextRaceFrame, 0, Qt::AlignTop | Qt::AlignRight);

    // Middle row: the car and the drivers against their scales; the points and the warnings.
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    auto* quality = new QGroupBox(this);
    auto* qg = new QGridLayout(quality);
    qg->setContentsMargins(6, 4, 6, 4);
    qg->setVerticalSpacing(0);
    qg->setHorizontalSpacing(6);
    qg->addWidget(new QLabel("<b>" + QTr("Taso") + "</b>", quality), 0, 1, 1, 2, Qt::AlignCenter);
    qg->addWidget(new QLabel("<b>" + QTr("Luotettavuus") + "</b>", quality), 0, 3, 1, 2, Qt::AlignCenter);
    for (int r = 0; r < static_cast<int>(empty.qualityRows.size()); ++r) {
        qg->addWidget(new QLabel(q(empty.qualityRows[r]), quality), r + 1, 0);
        auto* level = new QLabel(quality);
        level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        level->setObjectName(QString("level%1").arg(r));
        qg->addWidget(level, r + 1, 1);
        auto* scale = new QLabel(q(empty.qualityScales[r]), quality);
        scale->setObjectName(QString("scale%1").arg(r));
        qg->addWidget(scale, r + 1, 2);
        auto* rel = new QLabel(quality);
        rel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rel->setObjectName(QString("reliability%1").arg(r));
        qg->addWidget(rel, r + 1, 3);
        auto* relScale = new QLabel(quality);
        relScale->setObjectName(QString("reliabilityScale%1").arg(r));
        qg->addWidget(relScale, r + 1, 4);
    }
    // Columns wide enough for their longest text, so nothing is cut.
    int captionWidth = 0;
    for (const auto& row : empty.qualityRows)
        captionWidth = std::max(captionWidth, fontMetrics().horizontalAdvance(q(row)));
    QFont bold = font();
    bold.setBold(true);
    qg->setColumnMinimumWidth(0, captionWidth + 6);
    qg->setColumnMinimumWidth(1,
                              fontMetrics().horizontalAdvance(QString("188") + QChar(DecimalMark()) + "88"));
    // A team without its parts shows no scales; the column keeps their room all the same, so
    // the frame does not change its width when the turn passes to a team that has them.
    int scaleWidth = 0;
    for (const auto& scale : empty.qualityScales)
        scaleWidth = std::max(scaleWidth, fontMetrics().horizontalAdvance(q(scale)));
    qg->setColumnMinimumWidth(2, std::max(scaleWidth, fontMetrics().horizontalAdvance(" /100")));
    qg->setColumnMinimumWidth(3, QFontMetrics(bold).horizontalAdvance(QTr("Luotettavuus")) + 6);
    // The reliability's scale keeps its room on every row, shown or not.
    qg->setColumnMinimumWidth(4, fontMetrics().horizontalAdvance(" /20"));
    quality->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    middle->addWidget(quality);

    auto* right = new QVBoxLayout;
    middle->addLayout(right, 1);
    pointsFrame = new QGroupBox(QTr("Pisteet (sijoitus)"), this);
    auto* pf = new QHBoxLayout(pointsFrame);
    pf->setContentsMargins(6, 2, 6, 2);
    pointsNames = new QLabel(pointsFrame);
    pointsValues = new QLabel(pointsFrame);
    pointsValues->setAlignment(Qt::AlignRight | Qt::AlignTop);
    pf->addWidget(pointsNames, 1);
    pf->addWidget(pointsValues);
    right->addWidget(pointsFrame);
    warnings = new QLabel(this);
    // Red and bold through the palette and the font, so the warnings follow the window's zoom
    // and stay readable on a dark or high-contrast desktop.
    MarkWarning(warnings);
    QFont warningFont; // only the weight is its own; the size is inherited
    warningFont.setBold(true);
    warnings->setFont(warningFont);
    warnings->setWordWrap(true);
    warnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(warnings, 1);

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    int i = 0;
    for (const auto& b : OfficeButtons) {
        auto* button = new QPushButton(QTr(b.caption), this);
        button->setEnabled(false);
        buttons.push_back(button);
        grid->addWidget(button, i / 4, i % 4);
        const ScreenId target = b.target;
        connect(button, &QPushButton::clicked, this, [this, target] {
            shell_.enter(target);
            notifyChanged();
        });
        if (target == ScreenId::PoolCoupon) pool = button;
        ++i;
    }
    nextWeek = new QPushButton(QTr("Seuraava viikko"), this);
    QFont bf = nextWeek->font();
    bf.setBold(true);
    nextWeek->setFont(bf);
    nextWeek->setEnabled(false);
    grid->addWidget(nextWeek, 3, 0, 1, 4);
    connect(nextWeek, &QPushButton::clicked, this, [this] {
        shell_.endTurn();
        notifyChanged();
    });
    layout->addLayout(grid);
}

void OfficeWidget::render() {
    const OfficeView v = shell_.model<OfficeScreen>(ScreenId::Office).view();
    heading->setText(q(v.heading));
    cash->setText(q(v.cash));
    morale->setText(q(v.morale));
    nextRaceFrame->setVisible(v.nextRaceVisible);
    nextRace->setText(q(v.nextRace).trimmed());
    // As wide as the season's widest race, so the frame stands still from week to week.
    int raceWidth = 0;
    for (const auto& race : v.seasonRaces)
        raceWidth =
            std::max(raceWidth, nextRace->fontMetrics()
                                    .boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, q(race).trimmed())
                                    .width());
    nextRace->setFixedWidth(raceWidth + 2);
    pointsFrame->setVisible(v.pointsVisible);
    pointsNames->setText(q(v.pointsNames));
    pointsValues->setText(q(v.pointsValues));
    const QStringList lv = lines(v.levels), rl = lines(v.reliabilities);
    for (int r = 0; r < static_cast<int>(v.qualityRows.size()); ++r) {
        if (auto* l = findChild<QLabel*>(QString("level%1").arg(r))) l->setText(r < lv.size() ? lv[r] : "");
        if (auto* l = findChild<QLabel*>(QString("scale%1").arg(r))) l->setText(q(v.qualityScales[r]));
        if (auto* l = findChild<QLabel*>(QString("reliability%1").arg(r)))
            l->setText(r < rl.size() ? rl[r] : "");
        if (auto* l = findChild<QLabel*>(QString("reliabilityScale%1").arg(r)))
            l->setText(r < static_cast<int>(v.reliabilityScales.size()) ? q(v.reliabilityScales[r]) : "");
    }
    QString warn;
    for (const auto& w : v.warnings) warn += q(w) + "\n";
    warnings->setText(warn.trimmed());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(shell_.officeButtonEnabled(OfficeButtons[i].target));
    nextWeek->setEnabled(v.hasGame);
}

} // namespace vp::ui
