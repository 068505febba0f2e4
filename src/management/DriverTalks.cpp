// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DriverTalks.h"

namespace vp {

// clang-format off
const NegotiationTexts MarketTalkTexts = {
    {
        "En ajaisi tallinne autolla vaikka minulle annettaisiin kuu taivaalta!",
        "Koska et näytä tarjoavan rahaa, en minäkkän suostu jatkaman neuvotteluja.",
        "En suostu jatkaamaan näissä olosuhteissa. Tulevaisuuden vinkki: kahvia!",
        "Surkeaa pärskimistä. Ei tuollaista sopimiusta voi ajatellakaan.",
        "Hylkään tämän laivan heti. En aja autollanne metriäkään.",
    },
    {
        "Hmm... Pientä hiomista tämä paperi vielä kaipaa.",
        "Olemme oikeilla jäljillä, mutta tämä ei vielä aivan kelpaa.",
        "Tahdon todellakin olla mukana organisaatiossanne, mutta sopimus ei vielä kelpaa minulle.",
        "Emme edisty nyt sillä vauhdilla mitä toivoisin, joten pistä jotain todella uutta tuohon seuraavaan ehdotukseen.",
        "Kyllä tämä tästä, mutta aikaa näyttää kuluvan. Pistäpä uutta ehdotusta.",
        "En tahtoisi istua täällä koko viikkoa, joten pistäpä vähän vipinää.",
        "Sopimus on kohta laatikossa, joten pistettän vauhtia hommaan, sillä ajaisin mielelläni tallissanne.",
        "Palkkapussini ei nouse tarpeeksi, joten en voi suostua vielä tähän sopimukseen.",
        "Ei kelpaa! Kaipaan lisää rahaa. Ei muuta kiitos.",
        "Hö. En voi hyväksyä tätä paperia vielä. Pistäpä korjausehdotusta tulemaan.",
    },
    {
        "Tämä peli ei vetele. En jaksa enää neuvotella.",
        "Vaikka olisinkin mielelläni kilpaillut tallinne väreissä, en jaksa enää kuunnella ääntäsi vaan lähden kotiini.",
        "Neuvottelumme ovat ohitse. Hastala altavista!",
        "En jaksa neuvotella enää ilman kahvia, joten lähden kotiini nappaamaan sumpit naamariin.",
        "Emme löydä yhteistä päämäärää, joten katson parhaimmaksi poistua näistä ympyröistä.",
    },
    {
        "Liika kofeiini on tehnyt tehtävänsä: suostun allekirjoittamaan sopimuksen.",
        "Olemme löytäneet oikeanlaisen sävelen. Olen valmis pistämään nimeni paperiin.",
        "Tähän on nyt tultu ja tästä eteenpäin meillä on yhteinen tavoite. Olen valmis ajamaan tallinne väreissä.",
        "Astun mielelläni tallinne ajohaalareihin. Antakaa sopimus, niin allekirjoitan sen.",
        "Sopimusneuvottelut ovat päättyneet, sillä olen valmis tarttumaan tallinne mukanaan tuomiin haasteisiin.",
    },
    {
        "Kyllä minä suostun tähän sopimukseen! Ja teen sen todella mielelläni!",
        "Allekirjoitan! Ja tarjoan lasin shampanjaa sen kunniaksi!",
        "Olemme todellakin päässeet yhteisymmärrykseen ja puen erittäin mielelläni tallinne haalarit päälle.",
        "Jos tarjoat näin paljon rahaa en välitä edes lukea sopimusehtoja. Olen valmis signeeraamaan tuon paperin.",
        "Sopimus tänne! Allekirjoittaa tahtoo sen!",
    },
};

const NegotiationTexts RenewalTalkTexts = {
    {
        "En halua jatkaa tallissanne enää päivääkään!",
        "Olisin todellakin odottanut enemmän palkkaa. En aja tallissanne metriäkään.",
        "Minulla ei ole mitään kiinnostusta jatkaa organisaatiossanne.",
        "En suostu neuvottelemaan pikku rahoista. Hyvästi!",
        "Tarjoat niin vähän rahaa, että koen parhaimmaksi häipyä samantien.",
    },
    {
        "Haluaisin mieluusti jatkaa tallissanne, joten tarjoa minulle sopimus johon voin suostua.",
        "Neuvottelumme ovat hyvällä mallilla ja uskon, että pääsemme molempia tyydyttävään ratkaisuun. Mutta tällä hetkellä en vielä hyväksy sopimusta.",
        "Oikeaan suuntaan olemme menossa, mutta kaipaan lisää rahaa!",
        "Rahapuoli tässä kaipaa vielä pientä rukkausta, mutta jatkan mielelläni tallissanne.",
        "Pahalta näyttää, että et pysty tarjoamaan tarpeeksi rahaa, mutta saat yrittää vielä.",
        "Jos haluat pitää minut tallissanne niin tarjoa lisää euroja!",
        "Jatkosopimus ei aivan vielä täytä niitä ehtoja joita olen sille asettanut.",
        "Pientä hienosäätö kaipaa tämä sopimus, mutta ei yhteistyön jatkuminen kaukana ole.",
        "Nyt ollaan lähellä. Pari euroa lisää palkkaa ja se on siinä.",
        "Ei taida sopimusta tulla, mutta yritetään, sillä jatkaisin milelläni tallinne jäsenenä.",
    },
    {
        "En pysty jatkamaan tallissanne, kun neuvottelumme eivät näytä oikein toimivan...",
        "Pahoittelen, mutta ei tästä nyt näytä tulevan yhtään mitään.",
        "Emme saa sopimusta aikaan, joten päätän lopettaa neuvottelut.",
        "En jatka tallissanne enää tulevalla kaudella, koska emme pääse sopimusehdoista yhteisymmärrykseen.",
        "Näistä neuvotteluista ei näytä tulevan yhtään mitään. En jatka tallissanne.",
    },
    {
        "Olen valmis jatkamaan tallissanne.",
        "Jatkan mieluusti tallissanne myös tulevaisuudessa.",
        "Olen vakuuttunut tarkoitusperistänne, joten allekirjoitan jatkosopimuksen.",
        "Jatkosopimus kuulostaa hyvältä ja olen valmis allekirjoittamaan sen.",
        "Sopimus kelpaa minulle. Tarjoa kynä niin pistän nimeni sopimukseen.",
    },
    {
        "Neuvotteluja ei tarvitse enää jatkaa! Kirjoitan nimeni vaikka kahteen kertaan tuohon paperiin. Sen verran hyvältä se näyttää.",
        "Sopimus näyttää täydelliseltä ja olen valmis allekirjoittamaan sen vaikka silmät kiinni.",
        "Paperi tänne, sillä minä jatkan tallissanne!",
        "Jatkan palveluksessanne mieluusti, koska rahaa näkyy tulevan vaikka kuinka!",
        "Allekirjoitan jatkosopimuksen oiken mielelläni!",
    },
};

// clang-format on

const char* DriverRenewalStatusText(bool open, bool agreed) {
    if (!open) return DriverRenewalClosedText;
    return agreed ? HarmonyText : RenewalTalksText;
}

Threshold DriverAcceptThreshold(const DriverTerms& d) {
    return Threshold{d.demand, TeamFactor(d.team, 3, 70), DriverLengthTerm(d.years, d.age)};
}

Threshold DriverGladThreshold(const DriverTerms& d) {
    return Threshold{d.demand, Ratio{3, 2} * TeamFactor(d.team, 3, 70)};
}

DriverTalk TalkToDriver(Random& random, const NegotiationTexts& texts, const DriverTerms& d, Currency bid) {
    const NegotiationResult r = Negotiate(
        random, bid, d.demand, [&] { return DriverAcceptThreshold(d); },
        [&] { return DriverGladThreshold(d); });
    return {r.outcome, TextOf(texts, r)};
}

DriverTalk NegotiateWithDriver(Game& g, int slot, int years, const NegotiationTexts& texts) {
    World& w = g.world();
    const int p = w.CurrentPlayer;
    DriverTerms d;
    d.demand = w.PersonSalary[slot];
    d.years = years;
    d.age = w.PersonAge[slot];
    d.team = w.CurrentTeam.floorInt();
    const Currency bid = w.NegotiationOffer;
    w.PersonAskingSalary(p, slot) = bid;
    DriverTalk talk = TalkToDriver(g.random, texts, d, bid);
    bool open = w.PersonDealOpen(p, slot), agreed = w.PersonDealAgreed(p, slot);
    Settle(talk.outcome, open, agreed);
    w.PersonDealOpen(p, slot) = open;
    w.PersonDealAgreed(p, slot) = agreed;
    return talk;
}

} // namespace vp
