// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DriverTalks.h"

namespace vp {

// clang-format off
const NegotiationTexts MarketTalkTexts = {
    {
        N_("En ajaisi tallinne autolla vaikka minulle annettaisiin kuu taivaalta!"),
        N_("Koska et näytä tarjoavan rahaa, en minäkkän suostu jatkaman neuvotteluja."),
        N_("En suostu jatkaamaan näissä olosuhteissa. Tulevaisuuden vinkki: kahvia!"),
        N_("Surkeaa pärskimistä. Ei tuollaista sopimiusta voi ajatellakaan."),
        N_("Hylkään tämän laivan heti. En aja autollanne metriäkään."),
    },
    {
        N_("Hmm... Pientä hiomista tämä paperi vielä kaipaa."),
        N_("Olemme oikeilla jäljillä, mutta tämä ei vielä aivan kelpaa."),
        N_("Tahdon todellakin olla mukana organisaatiossanne, mutta sopimus ei vielä kelpaa minulle."),
        N_("Emme edisty nyt sillä vauhdilla mitä toivoisin, joten pistä jotain todella uutta tuohon seuraavaan ehdotukseen."),
        N_("Kyllä tämä tästä, mutta aikaa näyttää kuluvan. Pistäpä uutta ehdotusta."),
        N_("En tahtoisi istua täällä koko viikkoa, joten pistäpä vähän vipinää."),
        N_("Sopimus on kohta laatikossa, joten pistettän vauhtia hommaan, sillä ajaisin mielelläni tallissanne."),
        N_("Palkkapussini ei nouse tarpeeksi, joten en voi suostua vielä tähän sopimukseen."),
        N_("Ei kelpaa! Kaipaan lisää rahaa. Ei muuta kiitos."),
        N_("Hö. En voi hyväksyä tätä paperia vielä. Pistäpä korjausehdotusta tulemaan."),
    },
    {
        N_("Tämä peli ei vetele. En jaksa enää neuvotella."),
        N_("Vaikka olisinkin mielelläni kilpaillut tallinne väreissä, en jaksa enää kuunnella ääntäsi vaan lähden kotiini."),
        N_("Neuvottelumme ovat ohitse. Hastala altavista!"),
        N_("En jaksa neuvotella enää ilman kahvia, joten lähden kotiini nappaamaan sumpit naamariin."),
        N_("Emme löydä yhteistä päämäärää, joten katson parhaimmaksi poistua näistä ympyröistä."),
    },
    {
        N_("Liika kofeiini on tehnyt tehtävänsä: suostun allekirjoittamaan sopimuksen."),
        N_("Olemme löytäneet oikeanlaisen sävelen. Olen valmis pistämään nimeni paperiin."),
        N_("Tähän on nyt tultu ja tästä eteenpäin meillä on yhteinen tavoite. Olen valmis ajamaan tallinne väreissä."),
        N_("Astun mielelläni tallinne ajohaalareihin. Antakaa sopimus, niin allekirjoitan sen."),
        N_("Sopimusneuvottelut ovat päättyneet, sillä olen valmis tarttumaan tallinne mukanaan tuomiin haasteisiin."),
    },
    {
        N_("Kyllä minä suostun tähän sopimukseen! Ja teen sen todella mielelläni!"),
        N_("Allekirjoitan! Ja tarjoan lasin shampanjaa sen kunniaksi!"),
        N_("Olemme todellakin päässeet yhteisymmärrykseen ja puen erittäin mielelläni tallinne haalarit päälle."),
        N_("Jos tarjoat näin paljon rahaa en välitä edes lukea sopimusehtoja. Olen valmis signeeraamaan tuon paperin."),
        N_("Sopimus tänne! Allekirjoittaa tahtoo sen!"),
    },
};

// Renewal answers with the same shape as MarketTalkTexts, five groups with ten lines in the
// second. The RenewalTalkTexts caller passes them to NegotiateWithDriver.
const NegotiationTexts RenewalTalkTexts = {
    {
        N_("En halua jatkaa tallissanne enää päivääkään!"),
        N_("Olisin todellakin odottanut enemmän palkkaa. En aja tallissanne metriäkään."),
        N_("Minulla ei ole mitään kiinnostusta jatkaa organisaatiossanne."),
        N_("En suostu neuvottelemaan pikku rahoista. Hyvästi!"),
        N_("Tarjoat niin vähän rahaa, että koen parhaimmaksi häipyä samantien."),
    },
    {
        N_("Haluaisin mieluusti jatkaa tallissanne, joten tarjoa minulle sopimus johon voin suostua."),
        N_("Neuvottelumme ovat hyvällä mallilla ja uskon, että pääsemme molempia tyydyttävään ratkaisuun. Mutta tällä hetkellä en vielä hyväksy sopimusta."),
        N_("Oikeaan suuntaan olemme menossa, mutta kaipaan lisää rahaa!"),
        N_("Rahapuoli tässä kaipaa vielä pientä rukkausta, mutta jatkan mielelläni tallissanne."),
        N_("Pahalta näyttää, että et pysty tarjoamaan tarpeeksi rahaa, mutta saat yrittää vielä."),
        N_("Jos haluat pitää minut tallissanne niin tarjoa lisää euroja!"),
        N_("Jatkosopimus ei aivan vielä täytä niitä ehtoja joita olen sille asettanut."),
        N_("Pientä hienosäätö kaipaa tämä sopimus, mutta ei yhteistyön jatkuminen kaukana ole."),
        N_("Nyt ollaan lähellä. Pari euroa lisää palkkaa ja se on siinä."),
        N_("Ei taida sopimusta tulla, mutta yritetään, sillä jatkaisin milelläni tallinne jäsenenä."),
    },
    {
        N_("En pysty jatkamaan tallissanne, kun neuvottelumme eivät näytä oikein toimivan..."),
        N_("Pahoittelen, mutta ei tästä nyt näytä tulevan yhtään mitään."),
        N_("Emme saa sopimusta aikaan, joten päätän lopettaa neuvottelut."),
        N_("En jatka tallissanne enää tulevalla kaudella, koska emme pääse sopimusehdoista yhteisymmärrykseen."),
        N_("Näistä neuvotteluista ei näytä tulevan yhtään mitään. En jatka tallissanne."),
    },
    {
        N_("Olen valmis jatkamaan tallissanne."),
        N_("Jatkan mieluusti tallissanne myös tulevaisuudessa."),
        N_("Olen vakuuttunut tarkoitusperistänne, joten allekirjoitan jatkosopimuksen."),
        N_("Jatkosopimus kuulostaa hyvältä ja olen valmis allekirjoittamaan sen."),
        N_("Sopimus kelpaa minulle. Tarjoa kynä niin pistän nimeni sopimukseen."),
    },
    {
        N_("Neuvotteluja ei tarvitse enää jatkaa! Kirjoitan nimeni vaikka kahteen kertaan tuohon paperiin. Sen verran hyvältä se näyttää."),
        N_("Sopimus näyttää täydelliseltä ja olen valmis allekirjoittamaan sen vaikka silmät kiinni."),
        N_("Paperi tänne, sillä minä jatkan tallissanne!"),
        N_("Jatkan palveluksessanne mieluusti, koska rahaa näkyy tulevan vaikka kuinka!"),
        N_("Allekirjoitan jatkosopimuksen oiken mielelläni!"),
    },
};

// clang-format on

const char* DriverRenewalStatusText(bool open, bool agreed) {
    // A closed renewal shows the closed text whatever the agreed flag says.
    if (!open) return DriverRenewalClosedText;
    // Once a renewal is open, the agreed flag chooses between the agreement text and the
    // talks-in-progress text.
    return agreed ? HarmonyText : RenewalTalksText;
}

// The accept threshold combines the demand, a team factor and a length term that depends on both
// contract years and age. The same bid can therefore pass for one length and fail for another.
Threshold DriverAcceptThreshold(const DriverTerms& d) {
    return Threshold{d.demand, TeamFactor(d.team, 3, 70), DriverLengthTerm(d.years, d.age)};
}

// The glad threshold scales the same team factor by 3/2 and has no length term, so length and age
// do not affect it.
Threshold DriverGladThreshold(const DriverTerms& d) {
    return Threshold{d.demand, Ratio{3, 2} * TeamFactor(d.team, 3, 70)};
}

// The thresholds are handed to Negotiate as callables. The outcome goes through the random source,
// so the same bid can get different answers.
DriverTalk TalkToDriver(Random& random, const NegotiationTexts& texts, const DriverTerms& d, Currency bid) {
    const NegotiationResult r = Negotiate(
        random, bid, d.demand, [&] { return DriverAcceptThreshold(d); },
        [&] { return DriverGladThreshold(d); });
    // The answer is translated here, from whichever table the caller chose.
    return {r.outcome, Tr(TextOf(texts, r))};
}

// Serves both the market and renewals. The texts argument is the only difference between them.
DriverTalk NegotiateWithDriver(Game& g, int slot, int years, const NegotiationTexts& texts) {
    World& w = g.world();
    const int p = w.CurrentPlayer;
    DriverTerms d;
    // The demand is the slot's stored salary, which ReleaseDriverToPool sets for a pool driver.
    d.demand = w.PersonSalary[slot];
    d.years = years;
    d.age = w.PersonAge[slot];
    // The whole part of CurrentTeam is the team used in the team factor.
    d.team = w.CurrentTeam.floorInt();
    const Currency bid = w.NegotiationOffer;
    // The bid is stored before talking, so the market's showDriver restores it as this player's
    // last offer even when the talk fails.
    w.PersonAskingSalary(p, slot) = bid;
    DriverTalk talk = TalkToDriver(g.random, texts, d, bid);
    // The flags are read and written per player, so one player's breakdown does not close the
    // driver to the other player.
    bool open = w.PersonDealOpen(p, slot), agreed = w.PersonDealAgreed(p, slot);
    // Settle turns the outcome into the new flags. The market then offers talks while the driver
    // is open and not agreed, and the hire once he is open and agreed.
    Settle(talk.outcome, open, agreed);
    w.PersonDealOpen(p, slot) = open;
    w.PersonDealAgreed(p, slot) = agreed;
    return talk;
}

} // namespace vp
