// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/DebugLists.h"

#include "files/RecordFormat.h"
#include "world/Tr.h"

namespace vp {

namespace {

std::string Raw(Currency c) {
    return FormatCurrency(c);
}
// An empty Number gives an empty cell rather than a formatted value.
std::string Raw(const Number& n) {
    return n.isEmpty() ? "" : FormatNumber(n);
}

// Each table keeps both the tab-joined line and its cells; for example, cells {"3","17","X"} give
// the line "3\t17\tX", with no tab before the first cell.
void Add(StatsTable& t, std::vector<std::string> cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    t.lines.push_back(std::move(line));
    t.rows.push_back(std::move(cells));
}

} // namespace

void DebugListsScreen::activate() {
    const World& w = g_.world();
    // The view is rebuilt whole on each entry, so rows never pile up across visits.
    v_ = DebugListsView{};

    v_.persons.columns = {Tr("Paikka"), Tr("Id"), Tr("Nimi"), Tr("Sopimus"), Tr("Palkka")};
    // Slots with an empty name are skipped as unoccupied, and the Paikka column shows the slot
    // number.
    for (int p = 1; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty()) continue;
        Add(v_.persons, {std::to_string(p), std::to_string(w.PersonId[p]), w.PersonName[p],
                         std::to_string(w.PersonContract[p]), Raw(w.PersonSalary[p])});
    }

    v_.suppliers.columns = {Tr("Talli"),         Tr("Moottori"), Tr("Luotettavuus"), Tr("Renkaat kuiva"),
                            Tr("Renkaat märkä"), Tr("Öljyt"),    Tr("Luotettavuus")};
    v_.money.columns = {Tr("Talli"), Tr("Sponsori"),         Tr("Moottori"),   Tr("Renkaat"),
                        Tr("Öljyt"), Tr("Pääsuunnittelija"), Tr("Motivaatio"), Tr("Rahaa")};
    // Both tables get one row per team, in team order; tyre index 1 feeds the dry column and index
    // 2 the wet one.
    for (int t = 1; t <= w.teamCount(); ++t) {
        Add(v_.suppliers, {w.TeamName[t], Raw(w.TeamEngineLevel[t]), Raw(w.TeamEngineReliability[t]),
                           Raw(w.TeamTyreLevel(1, t)), Raw(w.TeamTyreLevel(2, t)), Raw(w.TeamOilLevel[t]),
                           Raw(w.TeamOilReliability[t])});
        Add(v_.money, {w.TeamName[t], Raw(w.TeamSponsorMoney[t]), Raw(w.TeamEnginePrice[t]),
                       Raw(w.TeamTyrePrice[t]), Raw(w.TeamOilPrice[t]), Raw(w.TeamDesignerSalary[t]),
                       Raw(w.TeamStaffMorale[t]), Raw(w.TeamMoney[t])});
    }
}

} // namespace vp
