// SPDX-License-Identifier: GPL-3.0-or-later
#include "development/Development.h"

#include <array>
#include <cmath>

#include "world/Tr.h"

namespace vp {

namespace {

// Only a carriage return separates lines here; the evening view turns each one into CR LF when it
// shows the notes.
const char* const LineBreak = "\r";

// Builds k tenths from the raw scale, so Tenths(3) is 0.3 and Tenths(-1) is -0.1.
Currency Tenths(int k) {
    return Currency::fromRaw(std::int64_t{k} * (Currency::Scale / 10));
}

// True only strictly inside 0..TopLevel: a value of 0 has nothing to build on, and one at TopLevel
// has nothing left to gain.
bool Improvable(Currency v) {
    return v > Currency(0) && v < TopLevel;
}

// Lowers a value above TopLevel to TopLevel; values at or below it stay as they are.
void CapAt20(Currency& v) {
    if (v > TopLevel) v = TopLevel;
}

// Every level and reliability of the team above 20 comes back to 20; nothing lifts a value
// from below.
void CapTeam(World& w, int t) {
    for (Currency* v :
         {&w.TeamAeroLevel[t], &w.TeamCoolingLevel[t], &w.TeamEngineLevel[t], &w.TeamEngineReliability[t],
          &w.TeamGearboxLevel[t], &w.TeamGearboxReliability[t], &w.TeamTyreLevel(1, t),
          &w.TeamTyreLevel(2, t), &w.TeamOilLevel[t], &w.TeamOilReliability[t], &w.TeamElectronicsLevel[t],
          &w.TeamElectronicsReliability[t]})
        CapAt20(*v);
}

// A player's note; `sentence` is the Finnish text, written in the chosen language.
void Note(World& w, const char* sentence) {
    // The break goes before the text, so even the week's first note begins with a CR.
    w.MessageLines[3] += LineBreak;
    w.MessageLines[3] += Tr(sentence);
}

// A player's note that opens a new subject after other notes of the week.
void NoteAfterBreak(World& w, const char* sentence) {
    // The "..." separator line appears only when earlier notes exist; in an empty note block the
    // sentence follows just the single break that Note adds.
    if (!w.MessageLines[3].empty()) {
        w.MessageLines[3] += LineBreak;
        w.MessageLines[3] += "...";
    }
    Note(w, sentence);
}

// The Finnish news text in the chosen language with the team's name at {T}.
std::string WithTeam(const char* text, const std::string& team) {
    std::string s = Tr(text);
    // Only the first {T} is replaced; a text without one comes back translated but otherwise
    // unchanged.
    const auto at = s.find("{T}");
    if (at != std::string::npos) s.replace(at, 3, team);
    return s;
}

// Index 0 is an empty placeholder, so area numbers 1..7 index the array directly.
constexpr std::array<const char*, 8> PlayerNotes = {
    "",
    N_("Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun."),
    N_("Insinöörit kehittivät uuden, paremman, jäähdytysmenetelmän. Autosi pysyvät nyt paljon viileämpinä."),
    N_("Moottoritoimittajamme lupasi meille uudet kehitysversiot moottoreista."),
    N_("Insinöörit rakensivat vaihteistosta kevyemmän ja nopeamman version."),
    N_("Rengastoimittajamme on kehittänyt paremmat renkaat."),
    N_("Öljylaboratorio on kehittänyt paremmat öljy- ja bensaseokset."),
    N_("Insinöörit ovat pistäneet parastaan ja ovatkin saaneet aikaan paljon uusia elektronisia härveleitä."),
};

// Each area has two wordings, and a further die picks one for a rival's step; index 0 is again a
// placeholder.
constexpr std::array<std::array<const char*, 2>, 8> RivalNews = {{
    {"", ""},
    {N_("{T}-talli kehittää autoihinsa paremman aerodynamiikkaratkaisun."),
     N_("{T} onnistuu kehittämään aerodynamiikkaansa.")},
    {N_("{T}-tallin insinöörit ovat kehittäneet autoihinsa uusia jäähdytyksen kannalta loistavia ideoita."),
     N_("{T} parantaa autojensa jäähdytysratkaisuja.")},
    {N_("{T} saa uuden kehitysversion moottoristaan."),
     N_("{T}-talli ottaa käyttöönsä uuden version moottoreistaan.")},
    {N_("{T}-talli saa uuden vaihteiston."), N_("{T} kehittää aikaisempaa paremman vaihdelaatikon.")},
    {N_("{T}-talli saa uudet ja tehokkaat renkaat."),
     N_("{T} saa rengastoimittajaltaan uudenlaiset renkaat.")},
    {N_("{T}-tallin laboratorio kehittää aivan uuden, erittäin laadukkaan, bensiiniseoksen."),
     N_("{T} saa kehitettyä liukkaamman öljyseoksen.")},
    {N_("{T} on kehittänyt uuden elektronisen järjestelmän autoihinsa."),
     N_("{T}-talli kehittää autojensa elektroniikkaa.")},
}};

// x is the threshold die, g1 and g2 are the two gains (only the tyres' second level uses g2), and
// r is the reliability change.
struct AreaDice {
    int x;
    Currency g1, g2, r;
};

// The four dice of one area, in their fixed order. The threshold runs 2..top.
AreaDice RollArea(Random& rnd, int top) {
    AreaDice d;
    // All four dice are drawn whether or not the step succeeds, so every area takes the same
    // number of draws and scripted dice stay aligned.
    d.x = rnd.between(2, top);
    // wholeNumber(3) gives 1..3, so each gain is 0.1..0.3; r below is -0.1, 0 or +0.1.
    d.g1 = Tenths(rnd.wholeNumber(3));
    d.g2 = Tenths(rnd.wholeNumber(3));
    d.r = Tenths(rnd.between(0, 2) - 1);
    return d;
}

// The new car from the chief designer's skills: taken whole when the six values it sets add up
// to more than the old car's, else nothing changes.
void FinishNewCar(Game& g, int t) {
    World& w = g.world();
    NoteAfterBreak(w, N_("Suunnittelupuolelta tulee viesti:"));
    // Skill plus -1, 0 or +1, capped at 20 but with no floor: skill 20 with +1 gives 20, and skill
    // 9 with -1 gives 8.
    auto candidate = [&](int skill) {
        const int v = w.TeamDesignerSkill(skill, t) + g.random.between(0, 2) - 1;
        return Currency(v > 20 ? 20 : v);
    };
    // The six are drawn in declaration order, which matches the header's draw order; gearbox and
    // electronics each get a second, independent roll for their reliability.
    const Currency aero = candidate(1), cooling = candidate(2), gearbox = candidate(3),
                   electronics = candidate(4), gearboxRel = candidate(3), electronicsRel = candidate(4);
    // Engine, tyres and oils are neither compared nor replaced by the new car.
    const Currency now = w.TeamAeroLevel[t] + w.TeamCoolingLevel[t] + w.TeamGearboxLevel[t] +
                         w.TeamElectronicsLevel[t] + w.TeamGearboxReliability[t] +
                         w.TeamElectronicsReliability[t];
    // The test is strictly greater, so a tie keeps the old car. E.g. an old sum of 60 against
    // candidates 11+10+9+12+9+10 = 61 replaces all six values, even any that individually fell.
    if (aero + cooling + gearbox + electronics + gearboxRel + electronicsRel > now) {
        w.TeamAeroLevel[t] = aero;
        w.TeamCoolingLevel[t] = cooling;
        w.TeamGearboxLevel[t] = gearbox;
        w.TeamElectronicsLevel[t] = electronics;
        w.TeamGearboxReliability[t] = gearboxRel;
        w.TeamElectronicsReliability[t] = electronicsRel;
        Note(
            w,
            N_("Auton uusi kehitysversio on valmis. Kehitystyö on varsin onnistunut. Jo aamulla voinet käydä "
               "ihailemassa uutta autoasi."));
    } else {
        Note(w, N_("Pääsuunnittelijasi ei tällä kerralla keksinyt oikeastaan mitään uutta. Suunnitteluun "
                   "kohdistetut "
                   "euron valuivat hukkaan..."));
    }
}

} // namespace

bool RunByPlayer(const World& w, int t) {
    // Only slots up to both PlayerCount and MaxPlayers are checked; a team matches when the floor
    // of the player's team number equals t.
    for (int n = 1; n <= w.PlayerCount && n <= MaxPlayers; ++n)
        if (w.PlayerTeam[n].floorInt() == t) return true;
    return false;
}

int DevelopmentScore(const World& w, int t, int player) {
    // Morale counts in full, each facility in use (index 2) adds 1, and only a player's team adds
    // workers / 50.
    double s = w.TeamStaffMorale[t].value();
    if (w.TeamWindTunnel(2, t)) s += 1;
    if (w.TeamTestTrack(2, t)) s += 1;
    if (player >= 1) s += w.StaffWorkforce(1, player).value() / 50.0;
    // E.g. morale 2.9, a wind tunnel in use, 100 workers and drivers' third skills 5 and 6 give
    // 2.9 + 1 + 2 + 1.1 = 7.0, so S = 7.
    s += (w.PersonSkill(3, FirstDriverSlot(t)) + w.PersonSkill(3, SecondDriverSlot(t))) / 10.0;
    // The inputs are decimal figures (tenths of morale, workers / 50); a hair keeps a sum
    // such as 2.9 + 0.1 from falling just short of its whole number in binary.
    return static_cast<int>(std::floor(s + 1e-9));
}

bool ApplyDevelopmentStep(World& w, int t, int area, Currency g1, Currency g2, Currency r) {
    // An area outside 1..7 returns false and changes nothing.
    switch (area) {
    case AreaAero:
        if (!Improvable(w.TeamAeroLevel[t])) return false;
        w.TeamAeroLevel[t] += g1;
        break;
    case AreaCooling:
        if (!Improvable(w.TeamCoolingLevel[t])) return false;
        w.TeamCoolingLevel[t] += g1;
        break;
    case AreaEngine:
        if (!Improvable(w.TeamEngineLevel[t])) return false;
        w.TeamEngineLevel[t] += g1;
        // r may be -0.1, so a successful engine step can lower reliability while it raises the
        // level.
        w.TeamEngineReliability[t] += r;
        break;
    case AreaGearbox:
        if (!Improvable(w.TeamGearboxLevel[t])) return false;
        w.TeamGearboxLevel[t] += g1;
        w.TeamGearboxReliability[t] += r;
        break;
    case AreaTyres:
        // Tyres go ahead if either level can improve, and then both levels get their own gain, g1
        // and g2.
        if (!Improvable(w.TeamTyreLevel(1, t)) && !Improvable(w.TeamTyreLevel(2, t))) return false;
        w.TeamTyreLevel(1, t) += g1;
        w.TeamTyreLevel(2, t) += g2;
        break;
    case AreaOils:
        if (!Improvable(w.TeamOilLevel[t])) return false;
        w.TeamOilLevel[t] += g1;
        w.TeamOilReliability[t] += r;
        break;
    case AreaElectronics:
        if (!Improvable(w.TeamElectronicsLevel[t])) return false;
        w.TeamElectronicsLevel[t] += g1;
        w.TeamElectronicsReliability[t] += r;
        break;
    default:
        return false;
    }
    // Capping follows every applied step, so no level or reliability is left above TopLevel.
    CapTeam(w, t);
    return true;
}

void DevelopPlayerTeam(Game& g) {
    World& w = g.world();
    const int p = w.CurrentPlayer;
    const int t = w.CurrentTeam.floorInt();
    // An out-of-range player or team ends the week's development before any dice are drawn.
    if (p < 1 || p > MaxPlayers || t < 1 || t > w.teamCount()) return;

    const int s = DevelopmentScore(w, t, p);
    for (int a = 1; a <= DevelopmentAreas; ++a) {
        // The threshold runs 2..51, which is 50 values. With S = 7 and budget 5 the step needs x <
        // 12, so x = 2..11: 10 in 50, a 20% chance.
        const AreaDice d = RollArea(g.random, 51);
        // Short-circuit: the step is tried only when the die passes, and a dropped step (level 0
        // or 20) gives no note.
        if (Currency(d.x) < Currency(s) + w.TeamDevelopmentBudget(a, t) &&
            ApplyDevelopmentStep(w, t, a, d.g1, d.g2, d.r))
            Note(w, PlayerNotes[a]);
    }

    // The new car and each facility act only when their counter is exactly 1.
    if (w.CarDesignWeeks[p].value() == 1) FinishNewCar(g, t);
    if (w.WindTunnelBuildWeeks[p] == 1) {
        NoteAfterBreak(w, N_("Tuulitunneli on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!"));
        // This sets slot 1 of the facility; DevelopmentScore counts only slot 2.
        w.TeamWindTunnel(1, t) = true;
    }
    if (w.TestTrackBuildWeeks[p] == 1) {
        NoteAfterBreak(w, N_("Testirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!"));
        w.TeamTestTrack(1, t) = true;
    }
}

void DevelopRivalTeams(Game& g) {
    World& w = g.world();
    Text& news = w.NewsLines[2];
    // The separator is added before any team is checked, so it appears even in a week with no
    // rival news.
    news += LineBreak;
    news += "...";
    news += LineBreak;
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (RunByPlayer(w, t)) continue;
        const int s = DevelopmentScore(w, t, 0);
        for (int a = 1; a <= DevelopmentAreas; ++a) {
            // Rivals roll 2..41, which is 40 values: with the same S = 7 and budget 5 they succeed
            // on x = 2..11, 10 in 40, a 25% chance.
            const AreaDice d = RollArea(g.random, 41);
            if (Currency(d.x) < Currency(s) + w.TeamDevelopmentBudget(a, t) &&
                ApplyDevelopmentStep(w, t, a, d.g1, d.g2, d.r)) {
                // The wording die is drawn only after an applied step; this is the one extra draw
                // the header lists.
                news += WithTeam(RivalNews[a][g.random.draw(2)], w.TeamName[t]);
                news += LineBreak;
            }
        }
    }
}

} // namespace vp
