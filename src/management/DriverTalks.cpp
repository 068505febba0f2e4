#include "management/DriverTalks.h"

#include <cstdint>
#include <cstdlib>

namespace vp {

// clang-format off
const DriverTalkTexts MarketTalkTexts = {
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

const DriverTalkTexts RenewalTalkTexts = {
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

namespace {

// Everything is compared over the common divisor 210 (of 5, 3 and 70) in currency units, so the
// thresholds are exact: a bid of exactly 2.0 + 5/3 is told apart from one a tenth below.
std::int64_t LengthTerm210(const DriverTerms& d) {
    const std::int64_t y = d.years;
    if (d.age < 25) return 70 * y * Currency::Scale;
    if (d.age > 35) return -70 * y * Currency::Scale;
    return 42 * y * Currency::Scale;
}

// 210 x S x (1 + (t - 3) / 70) = 3 x S x (67 + t).
std::int64_t TeamDemand210(const DriverTerms& d) { return 3 * d.demand.raw() * (67 + d.team); }

} // namespace

bool DriverInsulted(const DriverTerms& d) { return 6 * d.demand.raw() > 10 * d.bid.raw(); }

bool DriverAccepts(const DriverTerms& d) { return 210 * d.bid.raw() >= LengthTerm210(d) + TeamDemand210(d); }

bool DriverAcceptsGladly(const DriverTerms& d) {
    // 1.5 x S x (1 + (t - 3) / 70) over the divisor 140.
    return 140 * d.bid.raw() >= 3 * d.demand.raw() * (67 + d.team);
}

DriverTalk TalkToDriver(Random& random, const DriverTalkTexts& texts, const DriverTerms& d) {
    if (DriverInsulted(d)) return {DriverTalkOutcome::Insulted, texts.insulted[random.draw(5)]};
    if (!DriverAccepts(d)) {
        DriverTalk talk{DriverTalkOutcome::NotEnough, texts.notEnough[random.draw(10)]};
        // Int(random x 4) + 1 = 3: one chance in four.
        if (random.draw(4) == 2) talk = {DriverTalkOutcome::WalkedAway, texts.walksAway[random.draw(5)]};
        return talk;
    }
    DriverTalk talk{DriverTalkOutcome::Accepted, texts.accepts[random.draw(5)]};
    if (DriverAcceptsGladly(d)) talk = {DriverTalkOutcome::AcceptedGladly, texts.acceptsGladly[random.draw(5)]};
    return talk;
}

DriverTalk NegotiateWithDriver(Game& g, int slot, int years, const DriverTalkTexts& texts) {
    World& w = g.world();
    const int p = w.CurrentPlayer;
    DriverTerms d;
    d.demand = w.PersonSalary[slot];
    d.bid = w.NegotiationOffer;
    d.years = years;
    d.age = w.PersonAge[slot];
    d.team = w.CurrentTeam.floorInt();
    w.PersonAskingSalary(p, slot) = d.bid;
    const DriverTalk talk = TalkToDriver(g.random, texts, d);
    switch (talk.outcome) {
    case DriverTalkOutcome::Insulted:
    case DriverTalkOutcome::WalkedAway:
        w.PersonDealAgreed(p, slot) = false;
        w.PersonDealOpen(p, slot) = false;
        break;
    case DriverTalkOutcome::Accepted:
    case DriverTalkOutcome::AcceptedGladly: w.PersonDealAgreed(p, slot) = true; break;
    case DriverTalkOutcome::NotEnough: break;
    }
    return talk;
}

Currency SteppedBid(Currency bid, BidStep step) {
    switch (step) {
    case BidStep::DownOne: return bid - Currency(1);
    case BidStep::DownTenth: return bid - Currency::fromRaw(Currency::Scale / 10);
    case BidStep::UpTenth: return bid + Currency::fromRaw(Currency::Scale / 10);
    case BidStep::UpOne: return bid + Currency(1);
    }
    return bid;
}

bool MarketBidStepAllowed(Currency bid, BidStep step) {
    switch (step) {
    case BidStep::DownOne: return bid >= Currency(1);
    case BidStep::DownTenth: return bid > Currency(0);
    default: return true;
    }
}

bool RenewalBidStepAllowed(Currency bid, BidStep step) {
    if (step == BidStep::DownOne || step == BidStep::DownTenth) return bid >= Currency(1);
    return true;
}

std::string OneDecimalText(Currency millions) {
    // Rounded to tenths, halves away from zero, as a "0.0" format does.
    const std::int64_t raw = millions.raw();
    const std::int64_t unit = Currency::Scale / 10;
    std::int64_t tenths = (std::llabs(raw) + unit / 2) / unit;
    std::string text = std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
    if (raw < 0 && tenths != 0) text.insert(0, "-");
    return text;
}

} // namespace vp
