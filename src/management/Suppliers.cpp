// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Suppliers.h"

namespace vp {

namespace {

// ---- Negotiation texts ------------------------------------------------------------------------

const NegotiationTexts EngineNewTexts = {
    {N_("Hä? Tuolla rahalla sinä et saa edes hampurilaista! Neuvottelumme ovat päättyneet... Lopullisesti!"),
     N_("Ha! Vaikka tarjoat kuinka hyvää pullaa ei mikään voima maailmassa saa minua katsomaan "
        "sopimusehdotustasi kohti uudelleen!"),
     N_("Minulla on huono päivä ja tahdon kotiin, varsinkin kun et pysty tarjoamaan tarpeeksi rahaa."),
     N_("Isoäitinikin on parempi neuvottelija kuin sinä! Rahaa! Tässä on kyse RAHASTA!"),
     N_("EI. En voi edes harkita neuvottelujen jatkamista. Mutta koska kahvi ja pulla oli hyvää en tee "
        "sinusta "
        "rikosilmoitusta epäurheilijamaisesta käytöksestä.")},
    {N_("Kaipaisin vielä pieni tarkistuksia sopimuksen yksityiskohtiin..."), N_("Rahaa! Tahdon lisää rahaa!"),
     N_("Saisinko kahvia (lue rahaa)?"), N_("Hmm... Lähes tulkoon... Pikkaisen vielä paremmaksi."),
     N_("Paljon on vielä neuvoteltavaa, joten läväytäppä uutta tarjousta pöytään."),
     N_("En ole oikein vakuuttunut tarkoitusperistäsi, mutta olisin kuitenkin vielä valmis kuuntelemaan "
        "seuraavan tarjouksenne, joka toivottavasti on parempi."),
     N_("No... Kieltämättä olemme menossa oikeaan suuntaa, mutta turhan verkkaisesti minun mielestäni. "
        "Panostapa seuraavaan siirtoosi enemmän!"),
     N_("Tästä hommasta puuttuu nyt se jokin. En tiedä. Kohta lähden kotiin, mutta pistä nyt suurempia "
        "kortteja "
        "pöytään."),
     N_("Sopimus kuulostaa varsin hyvältä, mutta... Jotain pientä kaipaan vielä."),
     N_("Lähes täydellinen, mutta minulle kelpaa vain täydellisyys!")},
    {N_("En jaksa katsella enää surkeaa pihtaamistasi... Neuvottelut ovat päättyneet!"),
     N_("Olisin toivonut teiltä parempaa panosta. Hyvästi!"),
     N_("Jos ei rahaa tule ei tule moottoreitakaan! Hyvästi."),
     N_("Minulla on tärkeämpääkin tekemistä kuin katsella avutota räpiköimistäsi. Olemme neuvottelumme "
        "neuvotelleet."),
     N_("Ei edes kahvia ole tarjottu, joten minä lähden kotiin. ''Se on menox'', sano Kerttu Vainikka.")},
    {N_("No niin näkisin että olemme päässeet yhteisymmärrykseen."),
     N_("Olisin kaivannut enemmän rahaa, mutta koska tänään on syntymäpäiväni, suostun sopimukseen."),
     N_("Mum...mum... Koska pulla oli todella hyvää päätän suostua tajoukseenne... Ja teenkin sen ...mums... "
        "mielelläni... mums..."),
     N_("Vaikka en kahvia saannutkaan, tarjositte niin paljon rahaa että minut on pakko suostua "
        "sopimukseen."),
     N_("Kieltämättä suhteelisen erikoista tehdä sopimusta saunassa, mutta olen niin loppu että jos tarjoat "
        "lasin vettä kirjoitan nimeni vaikka mihin vekseliin.")},
    {N_("Paperi tänne! Nimeni hyppii siihen hymyssä suin!"),
     N_("Tällaisesta sopimuksesta ei ollut kuvaa unelmissanikaan... Kirjoitan nimeni sinne heti!"),
     N_("Kyllä! Suostun sopimukseen! Ja tarjoa kahvit sinulle vaikka heti!"),
     N_("Kyllä! Kyllä! Kyllä! Olette saaneet uuden moottoritoimittajan."),
     N_("Tästä minä pidän! Antakaa se kontrahti tänne niin minä kuskaan teille moottoreita.")},
};

// Has the same layout as the new-contract texts: groups of five, ten, five, five and five lines,
// from which TextOf picks one for the negotiation result.
const NegotiationTexts EngineRenewalTexts = {
    {N_("Me emme jatka yhteistyötä tuollaisen pihtarin kanssa. Pahasti!"),
     N_("Tarjouksesi loukkaa minua syvästi! En halua enää nähdäkään talliasi!"),
     N_("Te ette osaa neuvotella! Minä häivyn!"),
     N_("En ole koskaan tavannut yhtä surkeaa sopimusehdotusta ja tämä jää kyllä tähän. En ole enää "
        "kinnostunut "
        "tallistasi."),
     N_("Pahoittelen, mutta en jaksa enää katsella tällaista meininkiä.")},
    {N_("Tunnemme tallin tavat nyt jo hyvin ja jatkaisimme mielellämme moottoritoimittajannanne, mutta emme "
        "tällä sopimuksella."),
     N_("Toimittaisimme moottorit teille mieluusti tulevaisuudessakin, mutta sopimusehdot eivät käy. "
        "Parannusta "
        "kaipaamme."),
     N_("Tästä se lähtee, mutta kipaamme kyllä aikalailla vielä muutosta."),
     N_("Hyvältähän tuo näyttää, mutta kyllä siinä on jotain pientä vikaakin."),
     N_("Oikeaan suuntaan olemme menosa, mutta tällaisenaan en voi suostua sopimukseen."),
     N_("Tehtaamme toimittaa kyllä teille moottorit, mutta suurempaa rahasumma vastaan."),
     N_("Rahaa tässä tarvitaa vielä lisää."),
     N_("Tällaisella vauhdilla meillä ei ole sopimusta enne kuin kausi on jo alkanut."),
     N_("Moottorit maksavat rahaa! Ymmärrätkö, että sitä pitää antaa paljon?"),
     N_("Olemme hyvässä vauhdissa, mutta sopimus ei vielä ole allekirjoitusta vaille valmis.")},
    {N_("Pahoittelen, mutta minun täytyy lähteä muualle ja kun tätä sopimusta ei tunnu syntyvän."),
     N_("Jos en todellakaan saa rahaa enempää niin en kyllä jaksa istua täälläkään. Ja kahviakaan ei "
        "tarjottu!"),
     N_("Kahvisi on niin pahaa, että en neuvottelumme ovat ohitse!"),
     N_("Hasta la vista! Olet huono neuvottelija."),
     N_("En jaksa enää neuvotella, koska emme näytä etenevän suuntaan eikä toiseen.")},
    {N_("On ilo sanoa, että jatkamme mielellämme yhteistyötä tallinne kanssa."), N_("Sopimus on syntynyt."),
     N_("Olen tyytyväinen sopimukseen ja olen valmis allekirjoittamaan sen."),
     N_("Tarjoamme ilolla moottorit myös ensi kaudelle."),
     N_("Osaat sittenkin neuvotella aika hyvin, sillä olemme päässeet yhteisymmärrykseen.")},
    {N_("Tämä on hyvä sopimus. Me otamme tämän."), N_("Uuh-la-laa! Nimeni sopimukseen tahdon kirjoittaa."),
     N_("Sopimukseen kirjoitan mielelläni nimeni, sillä rahasumman takia päässäni pimeni. "),
     N_("Tämä sopimus on bueno. Anna kynä!"),
     N_("Toimitamme ooooooikein mielellämme moottorit teille myös ensi kaudella.")},
};

// Each kind has one new-contract table and one renewal table; the Kinds entry hands them to the
// screen as newTexts and renewalTexts.
const NegotiationTexts TyreNewTexts = {
    {N_("Te ette meiltä renkaita saa!"),
     N_("En halua edes katsoa tuota sopimusta enää, sen verran surkea se on."),
     N_("Voimme lopettaa neuvottelut tähän pisteeseen."),
     N_("Ei ole ollut tapana neuvotella ilman kahvia ja kun sitä ei nyt tullut, niin minä pakkaan laukkuni "
        "ja "
        "häivyn."),
     N_("Surkeaa sopimusta tarjoatte. Minä en ala tähän leikkiin, vaan lähden pois.")},
    {N_("Tiemme sopimukseen on vielä pitkä ja kivinen, mutta kuljen sitä kohti mielelläni."),
     N_("Aikalailla on vielä asioita, joissa meillä on erimielisyyksiä. Toivon kuitenkin sopimuksen syntyä."),
     N_("En tiedä minne olemme menossa, mutta ei tästä neuvottelusta vielä ainakaan ole mitään tullut."),
     N_("Ehdot eivät kelpaa. Tarvitsemme teiltä parempaa panostusta."),
     N_("Raha ratkaisee ja kilpaileva talli on luvannut sitä paljon enemmän."),
     N_("Pistäpä nyt oikea sopimus pöytään. En jaksa kohta enää katsella tätä touhua..."),
     N_("No niin. Nt alamme menemään oikeaan suuntaan. Mutta vielä vähän rahaa tarvitaan."),
     N_("Kyllä se tästä. Joitakin pieniä muutoksia vielä niin toimitamme teille renkaat."),
     N_("Hmm... Pari kohtaa kun kirjoitat uusiks... kyllä tästä vielä sopimus syntyy."),
     N_("Olemme lähellä sopimuksen syntyä. Pistä vähän uutta summaa, niin minä pistän nimeni paperiin.")},
    {N_("Surkeaa pihtaamista sanon minä. En jaksa enää katsella tällaista peliä."),
     N_("Tämä peli ei vetele! Minä lähden kotiin."),
     N_("Olette huono neuvottelija. En jaksa jauhaa tätä kakkaa enää."),
     N_("Minulla on parempaa tekemistäkin, kuin lueskella sinun toinen toistaa huonompia sopimusehdotuksia."),
     N_("Surkeaakin surkeampia nuo tarjouksesi. En jaksa enää katsella. ")},
    {N_("Toimitamme teille ilomielin renkaat! Anna sopimus niin kirjoitan nimeni siihen."),
     N_("Olen täysin valmis allekirjoittamaan sopimuksen."),
     N_("Olemme tullee pisteeseen, jossa vaatimuksemme kohtaavat. Saanko kirjoittaa nimeni paperiin?"),
     N_("Olette hyvä neuvottelija ja, koska sain juoda todella mahtavaa kahvia, olen valmis "
        "allekirjoittamaan "
        "sopimuksen."),
     N_("Yhteistyö välillämme voi alkaa.")},
    {N_("En olisi voinut kuvitellakaan, että tarjoatte nääääin paljon rahaa! Nyt olen täysin myyty!"),
     N_("Toimitamme teille renkaat ja teemme sen todella mielellämme!"),
     N_("Teillä näkyy olevan tuota rahaa jaettavaksi asti. Oln täysin myyty. Allekirjoitan sopimuksen vaikka "
        "heti!"),
     N_("Sopimus tänne ja äkkiä. Kynästäni kuivuu kohta muste ja haluan kirjoittaa nimeni tuohon "
        "kontrahtiin!"),
     N_("Olemme löytäneet täydellisen harmonian!!! Tahdon pistää puumerkkini paperiin heti.")},
};

const NegotiationTexts TyreRenewalTexts = {
    {N_("Emme jatka renkaiden toimitusta teille!"),
     N_("Jos ei sinulla ole aikomusta maksaa mitään, niin miksi pyydät minua edes neuvottelemaan? Hankkikaa "
        "renkaanne jostain muualta!"),
     N_("Autonne saavat minun puolestani olla ilman kumeja tästä lähtien!"),
     N_("En jatka näitä neuvotteluja pidemmälle."),
     N_("Olette surkea neuvottelija. Emme toimita renkaita enää teille!")},
    {N_("Haluamme jatkaa sopimusta tallinne kanssa, mutta emme suostu tällaiseen sopimukseen. Jatkakaamme "
        "neuvottelija."),
     N_("Vielä on neuvoteltavaa, sillä tuo sopimus ei ole lähellä sitä mitä tulin hakemaan."),
     N_("Pistä ihan suoraan uusi paperi tänne. Tuosta ei saa kuin vessapaperia."),
     N_("Ei kelpaa alkuunkaa tuo ehdotus. Uutta peliin ja nopeasti!"),
     N_("Sinnepäin...sinnepäin, mutta ei kelpaa."), N_("Hienosäätöä kyllä vielä kaivataan."),
     N_("Neuvottelut saavat jatkua vielä. En hyväksy ehdotustasi."),
     N_("Rahaa tarvitaan lisää - ja kahvikaan ei ole pahitteeksi."), N_("Renkaat maksavat! Tajuatkos sitä?"),
     N_("En kelpuuta ehdotustasi, mutta ei siinä nyt paljoa vikaa enää ole.")},
    {N_("Nämä neuvottelut ovat ohitse."),
     N_("En ymmärrä tarkoitusperiäsi. Lopetan neuvottelut tähän pisteeseen."),
     N_("Surkeaa vääntämistä. En jaksa enää."),
     N_("Olet huonompi neuvottelija kuin oletin. Me emme toimita teille enää renkaita."),
     N_("Olisimme halunneet toimittaa teille renkaat vielä tulevaisuudessakin, mutta neuvottelut eivät "
        "johtaneet nyt siihen pisteeseen.")},
    {N_("Tällaisista neuvotteluista minä pidän! Jatkamme sopimusta mielellämme."),
     N_("Olen valmis kirjoittamaan nimeni jatkosopimukseen."),
     N_("Toimitamme teille renkaat myös ensi kaudella."),
     N_("Sopimus on hyvä ja olen valmis pistämään nimeni siihen."),
     N_("Kelpuutan sopimuksen. Olette hyvä neuvottelija.")},
    {N_("Tämä on loistava sopimus! Kirjoitan siihen nimeni oikein mielelläni!"),
     N_("Sopimus ja kynä tänne! Saatte allekirjoituksen ja vaikka sukat jalastani!"),
     N_("Täääääydellistä. Paperi tänne!"), N_("Kirjoitan suurella ilolla nimeni tuohon sopimukseen."),
     N_("Ah ja oh! Haluamme toimittaa teille renkaita jatkossa!")},
};

const NegotiationTexts OilNewTexts = {
    {N_("Ha! Näin surkeaa sopimusehdotusta en ole nähnyt koskaan! Hyvästi."),
     N_("Olen varsin pettynyt tuohon sopimusehdotukseen. Te ette enää minua näe."),
     N_("En ole kiinnostunut tutkimaan paperia, jossa ei ole mitään hyvää. Hyvästi."),
     N_("Tarjoatte niin huonoa sopimusta, että en voi edes lukea sitä läpi. Hasta la vista!"),
     N_("Ei, ei ja ei! En suostu katselemaan tällaista. So'on mo!")},
    {N_("Noh, kyllä tässä vielä on tekemistä. Pistä uusi ehdotus tulemaan."),
     N_("Emme ole vielä lähelläkään sopimusta, joten jotain radikaalia pitäisi tehdä."),
     N_("Kyllähän tässä ollaan oikeaan suuntaan menossa, mutta sopimus kaipaa vielä säätöä."),
     N_("En pidä tästä alkuunkaan! Lisää rahaa ja paljon tai häivyn samantien."),
     N_("Nyt olemme todella lähellä täydellistä, harmonista sopimusta. Joten äkkiä uutta ehdotusta."),
     N_("Saanen muistuttaa, että raha merkitsee näissä asioissa kovin paljon."),
     N_("Vielä jotain tästä puuttuu. "), N_("Ei tämä kelpaa tällaisena! Jotain on tehtävä!"),
     N_("Pistä ihan suosiolla uutta paperia pöytään."),
     N_("Olemme lähellä, mutta niin kaukana. Mutta uskon vakaasti sopimuksen syntyyn.")},
    {N_("Surkeaa räpistelyä! Minä en katso tätä enää."),
     N_("Ette saa öljyjämme, ette sitten millään. Hyvästi."), N_("Olen pettynyt näihin neuvotteluihin."),
     N_("En kehtaa katsella enää mitään mitä selität. Olet naurettava pelle!"),
     N_("Emme onnistu saamaan aikaa molempia tyydyttävää sopimusta, joten katson parhaaksi lähteä.")},
    {N_("Suostun sopimukseen. Toimitamme teille ilolla öljyt ja bensat."),
     N_("Sopimusehdotus kelpaa minulle oikein hyvin. Yhteistyömme voi alkaa."),
     N_("Emme aivan päässeet siihen mihin pyrkimykseni oli, mutta tämä kuitenkin tyydyttää minua tarpeeksi."),
     N_("Mitä tähän nyt voisi sanoa... Sopimusehdotuksesi tyydyttää minua."),
     N_("Hyväksyn ehdotuksesi, vaikka teenkin sen pitkin hampain.")},
    {N_("Hulabaloo! Sopimus tänne! Minä suostun suostun siihen!"),
     N_("Toimitamme teille öljyt oikein mielellämme!"),
     N_("Tätä neuvottelua ei tarvitse jatkaa sillä olet tehnyt sellaisen tarjouksen, että en "
        "yksinkertaisesti "
        "voi olla suostumatta siihen."),
     N_("Sopimus kelpaa minulle! Olen valmis pistämään nimeni paperiin."),
     N_("Tämä on hyvä, me otetaan tää. Annapa kynä niin saa nimmarini.")},
};

const NegotiationTexts OilRenewalTexts = {
    {N_("Tajuatko itse kuinka vähän tarjoat rahaa? Jos budjetista ei lohkea enempää niin miksi edes pyydät "
        "minua neuvottelemaan?!?"),
     N_("Emme jatka yhteistyötä tallinne kanssa."),
     N_("Tuolla rahalla etsimme paremman tallin ja toimitamme sille öljyt."),
     N_("Yhteistyömme on päättynyt, hyvästi."), N_("Emme halua jatkaa sopimusta tuolla summalla.")},
    {N_("Haluaisimme tehdä yhteistyötä tallinne kanssa, mutta emme suostu vielä tähän sopimusehdotukseen."),
     N_("Tahtoisimme jatkaa tallinne öljyjen toimittajana, joten pistä uusi sopimusehdotus."),
     N_("Tällä vauhdilla sopimusta ei synny vuoteen..."), N_("Lisää rahaa! Siitä tämä taas ottaa kiinni."),
     N_("En voi hyväksyä ehdotustasi. En sitten millään."), N_("Sopimus kaipaa vielä rukkausta."),
     N_("Pykäliä uusiksi ja paperia tänne niin katsellaan."), N_("Neuvoteltavaa riittää kyllä vielä."),
     N_("En ole enää kovin luottavaisella mielellä, että tekisimme yhteistyötä enää ensi kaudella."),
     N_("Haluatko edes, että teemme yhteistyötä ensi kaudella? Olen kohta kypsä lähtemään kotiini "
        "nukkumaan.")},
    {N_("Emme löydä kultaista keskitietä tähän sopimukseen. En jaksa enää näitä turhia neuvotteluja."),
     N_("Minä olen kypsä tähän. En jaksa enää, vaan lähden kotiini nukkumaan."),
     N_("Saatte hankkia öljyt jostain muualta."),
     N_("Olet huono, surkea ja kakka neuvottelija. Ei tästä mitää tule!"),
     N_("Se on loppu nyt! En katso tätä enää!")},
    {N_("Jatkosopimusehdotus kelpaa minulle."),
     N_("Suostun ehdotukseesi, vaikka se ei aivan ole sitä mitä halusin."), N_("Suostun sopimukseen."),
     N_("Olen valmis allekirjoittamaan tuon paperin."), N_("Jatkamme mieluusti sopimusta tallisi kanssa.")},
    {N_("Olemme valmiita jatkamaan sopimusta tallinne kanssa ja temme sen oikein mielellämme."),
     N_("Sopimus näyttää paremmalta kuin odotin, joten hyväksyn sen hymyissä suin."),
     N_("Neuvotteluja ei tarvitse enää jatkaa, sillä tämä sopimus kelpaa varsin hyvin."),
     N_("Tämä on tässä. Olen erittäin tyytyväinen sopimukseen."),
     N_("Kelpuutan paperin ja oikein mielelläni sen teenkin.")},
};

// ---- The kinds' fields and rules ------------------------------------------------------------

Currency& EngineFigure(World& w, int which, int t) {
    // which 1 selects the level and any other value selects the reliability; the callers pass 1
    // and 2.
    return which == 1 ? w.TeamEngineLevel[t] : w.TeamEngineReliability[t];
}
Currency& TyreFigure(World& w, int which, int t) {
    // Tyres keep both figures in one table indexed by which, so no branch is needed.
    return w.TeamTyreLevel(which, t);
}
Currency& OilFigure(World& w, int which, int t) {
    return which == 1 ? w.TeamOilLevel[t] : w.TeamOilReliability[t];
}

// The engine level converts to double directly, unlike the other offer figures, which are read
// through value().
double EngineOfferFigure(const World& w, int which, int k, int p) {
    return which == 1 ? static_cast<double>(w.EngineOfferLevel(k, p))
                      : w.EngineOfferReliability(k, p).value();
}
double TyreOfferFigure(const World& w, int which, int k, int p) {
    return w.TyreOfferLevel(which, k, p).value();
}
double OilOfferFigure(const World& w, int which, int k, int p) {
    return which == 1 ? w.OilOfferLevel(k, p).value() : w.OilOfferReliability(k, p).value();
}

// 1 + (t - 5) / 50 + r - y / 10, r drawn now.
Ratio RenewalFactor(Random& rnd, int t, int y) {
    // Example: team 5, a draw of 0.03 and 2 years give 1 + 0 + 0.03 - 0.2 = 0.83, so each extra
    // year lowers the factor by a tenth.
    return TeamFactor(t, 5, 50) + RandomHundredths(rnd) - Ratio{y, 10};
}

// Engines ignore the draw and the years: 1.5 x (1 + (t - 3)/50), which is 1.5 x 1.1 = 1.65 for
// team 8.
Threshold EngineRenewalGlad(Random&, Currency c, int t, int) {
    return {c, Ratio{3, 2} * TeamFactor(t, 3, 50)};
}
// Tyres use the renewal factor itself, drawn anew on each call; oils take 1.5 times it.
Threshold TyreRenewalGlad(Random& rnd, Currency c, int t, int y) {
    return {c, RenewalFactor(rnd, t, y)};
}
Threshold OilRenewalGlad(Random& rnd, Currency c, int t, int y) {
    return {c, Ratio{3, 2} * RenewalFactor(rnd, t, y)};
}

// One entry per SupplierKind. SupplierKinds looks an entry up by the enum's value, so the entries
// must follow the enum's order. Each entry fills SupplierKindInfo's fields by position and binds a
// screen to its kind's World tables, thresholds and texts.
const std::array<SupplierKindInfo, SupplierKindCount> Kinds = {{
    {ScreenId::Engines,
     BudgetLine::Engines,
     &World::TeamEngineName,
     &World::TeamEngineContract,
     &World::TeamEnginePrice,
     &World::TeamEngineRenewalAgreed,
     &World::TeamEngineRenewalOpen,
     &World::TeamEngineRenewalOffer,
     EngineFigure,
     &World::EngineOfferName,
     &World::EngineOfferYears,
     &World::EngineOfferPrice,
     &World::EngineOfferBid,
     &World::EngineOfferAgreed,
     &World::EngineOfferOpen,
     EngineOfferFigure,
     4,
     3,
     false,
     EngineRenewalGlad,
     // TRANSLATORS: the heading of a list of tab-separated columns: each heading starts where
     // the Finnish one does.
     N_("Nimi                      Taso Luotettavuus      Vuodet     Hinta"),
     6,
     false,
     N_("Moottorin osuus autossa on ehdottomasti merkittävin ja siksi se maksaakin eniten. Moottoria "
        "valittaessa "
        "täytyy myös muistaa luotettavuus, sillä epäluotettavalla moottorilla ei useinkaan päästä maaliin, "
        "jolloin "
        "jäävät pisteet haaveeksi."),
     N_("Halutessasi vaihtaa moottoritoimittaja on sinun irtisanottava ensin edellinen. Sen jälkeen voit "
        "neuvotella "
        "uuden."),
     N_("Nykyinen moottoritoimittaja"),
     N_("Kenkää moottoritoimittajalle"),
     N_("Moottorin taso ilmoitetaan luvulla, joka on välitä 10-20. Mitä suurempi luku sen parempi moottori. "
        "Myös "
        "luotettavuus annetaan samanlaisella arvolla väliltä 15-20. Mitä suurempi luku sen luotettavampi "
        "moottori."),
     N_("Sinulla on jo moottoritoimittaja."),
     N_("Moottoritoimittajan irtisanominen maksaa {1} M€. Haluatko irtisanoa moottoritoimittajan?"),
     {N_("Moottorin taso: "), N_("Moottorin luotettavuus: ")},
     &EngineNewTexts,
     &EngineRenewalTexts},
    {ScreenId::Tyres,
     BudgetLine::Tyres,
     &World::TeamTyreName,
     &World::TeamTyreContract,
     &World::TeamTyrePrice,
     &World::TeamTyreRenewalAgreed,
     &World::TeamTyreRenewalOpen,
     &World::TeamTyreRenewalOffer,
     TyreFigure,
     &World::TyreOfferName,
     &World::TyreOfferYears,
     &World::TyreOfferPrice,
     &World::TyreOfferBid,
     &World::TyreOfferAgreed,
     &World::TyreOfferOpen,
     TyreOfferFigure,
     5,
     5,
     true,
     TyreRenewalGlad,
     N_("Nimi                          Tasot       Vuodet    Hinta"),
     8,
     true,
     N_("Renkaatkin ovat olennainen osa F1-autoa. Renkailla on erikseen sekä kuivan- että sadekelintasot. "
        "Renkaiden "
        "merkitys auton nopeuteen ei kuitenkaan ole yhtä suuri kuin moottorin, mutta eivätpä renkaat "
        "maksakaan "
        "niin "
        "paljoa."),
     N_("Kun haluat vaihtaa rengastoimittajaa, on sinun ensin annettava vanhalle kenkää. Tämän jälkeen voit "
        "neuvotella "
        "uuden sopimuksen."),
     N_("Nykyinen rengastoimittaja"),
     N_("Kenkää rengastoimittajalle"),
     N_("Renkaiden taso ilmoitetaan kahdella luvulla, jotka ovat välitä 10-20. Mitä suurempi luku sen "
        "parempi "
        "rengas. "
        "Ensimmäinen luku kertoo tason kuivalla ja jälkimmäinen märällä kelillä. "),
     N_("Sinulla on jo rengastoimittaja."),
     N_("Rengastoimittajan irtisanominen maksaa {1} M€. Haluatko irtisanoa rengastoimittajan?"),
     {N_("Renkaiden taso: "), nullptr},
     &TyreNewTexts,
     &TyreRenewalTexts},
    {ScreenId::Oils,
     BudgetLine::Oils,
     &World::TeamOilName,
     &World::TeamOilContract,
     &World::TeamOilPrice,
     &World::TeamOilRenewalAgreed,
     &World::TeamOilRenewalOpen,
     &World::TeamOilRenewalOffer,
     OilFigure,
     &World::OilOfferName,
     &World::OilOfferYears,
     &World::OilOfferPrice,
     &World::OilOfferBid,
     &World::OilOfferAgreed,
     &World::OilOfferOpen,
     OilOfferFigure,
     5,
     5,
     false,
     OilRenewalGlad,
     N_("Nimi                      Taso Luotettavuus      Vuodet     Hinta"),
     12,
     false,
     N_("Myös öljyt ja bensat ovat autourheilussa menestyksen kannalta tärkeitä. Eivät ne niin paljoa paina "
        "kuin "
        "moottori, mutta ei se auto ilman bensaa minneen liiku."),
     N_("Halutessasi vaihtaa öljytoimittajaa on sinun potkittava ensin entinen ulos. Vasta tämän jälkeen "
        "voit "
        "neuvotella uuden tilalle."),
     N_("Nykyinen öljytoimittaja"),
     N_("Kenkää öljytoimittajalle"),
     N_("Bensan ja öljyjen taso ilmoitetaan luvulla, joka on välitä 10-20. Mitä suurempi luku sen parempaa "
        "voiteluainetta. Myös luotettavuus annetaan samanlaisella arvolla väliltä 15-20. Mitä suurempi luku "
        "sen "
        "luotettavampaa on öljy."),
     N_("Sinulla on jo öljytoimittaja."),
     N_("Öljytoimittajan irtisanominen maksaa {1} M€. Haluatko irtisanoa öljytoimittajan?"),
     {N_("Öljyjen taso: "), N_("Öljyjen luotettavuus: ")},
     &OilNewTexts,
     &OilRenewalTexts},
}};

// Formats a double figure in whole millions through Currency.
std::string Whole(double v) {
    return MillionsText(Currency::fromDouble(v));
}

} // namespace

// at() throws std::out_of_range for a value outside the table.
const SupplierKindInfo& SupplierKinds(SupplierKind kind) {
    return Kinds.at(static_cast<std::size_t>(kind));
}

// The price the team pays now is scaled by the renewal factor, which takes its own draw; the kinds
// differ only in the glad threshold.
Threshold SupplierRenewalThreshold(Random& rnd, Currency c, int t, int y) {
    return {c, RenewalFactor(rnd, t, y)};
}

// The accept threshold pairs the price with 1 + (t - acceptBase)/50, plus random hundredths for
// kinds with randomTerm. Example: acceptBase 4 and team 9 give a factor of 1.1.
Threshold SupplierAcceptThreshold(const SupplierKindInfo& kind, Random& rnd, Currency p, int t) {
    Ratio f = TeamFactor(t, kind.acceptBase, 50);
    if (kind.randomTerm) f = f + RandomHundredths(rnd);
    return {p, f};
}

// Uses the same form with gladBase, then multiplies by 1.5: gladBase 3 and team 8 give 1.5 x 1.1 =
// 1.65.
Threshold SupplierGladThreshold(const SupplierKindInfo& kind, Random& rnd, Currency p, int t) {
    Ratio f = TeamFactor(t, kind.gladBase, 50);
    if (kind.randomTerm) f = f + RandomHundredths(rnd);
    return {p, Ratio{3, 2} * f};
}

// ---- The screen -----------------------------------------------------------------------------

int SupplierScreen::team() const {
    return g_.world().CurrentTeam.floorInt();
}
int SupplierScreen::player() const {
    return g_.world().CurrentPlayer;
}

// Builds a list row: the padded name and a tab, then both figures, then one tab for kinds with
// tight figures or two otherwise, so that the years and price line up under listHeader.
std::string SupplierScreen::offerLine(int k) const {
    const World& w = g_.world();
    const int p = player();
    std::string line = (w.*kind_.offerName)(k, p) + std::string(kind_.nameBlanks, ' ') + "\t";
    line += Whole(kind_.offerFigure(w, 1, k, p)) + " " + Whole(kind_.offerFigure(w, 2, k, p));
    line += kind_.figuresTight ? "\t" : "\t\t";
    line += Whole((w.*kind_.offerYears)(k, p).value()) + "\t";
    // The price is shown to one decimal, while the figures and years are shown whole.
    line += MillionsOneDecimal(MoneyOf((w.*kind_.offerPrice)(k, p).value()));
    return line;
}

// Reads the team's figures through teamFigure, which needs a non-const World; that is why this
// const method uses World&.
std::string SupplierScreen::detailsText() const {
    World& w = g_.world();
    const int t = team();
    std::string s = "\n" + Fill(Tr("Nimi: {1}"), (w.*kind_.teamName)[t]) + "\n";
    // A kind with a second caption prints level and reliability on lines of their own. Tyres have
    // a null second caption and print both figures after the one caption.
    if (kind_.figureCaptions[1]) {
        s += Tr(kind_.figureCaptions[0]) + MillionsText(kind_.teamFigure(w, 1, t)) + "\n";
        s += Tr(kind_.figureCaptions[1]) + MillionsText(kind_.teamFigure(w, 2, t)) + "\n";
    } else {
        s += Tr(kind_.figureCaptions[0]) + MillionsText(kind_.teamFigure(w, 1, t)) + " " +
             MillionsText(kind_.teamFigure(w, 2, t)) + "\n";
    }
    s += Fill(Tr("Sopimuksen hinta: {1} M€"), MillionsText((w.*kind_.teamPrice)[t])) + "\n";
    const int years = (w.*kind_.teamContract)[t];
    // The plural form follows the seasons left.
    s += Fill(TrN("Sopimuksen kesto: {1} vuotta", "Sopimuksen kesto: {1} vuotta", years), years) + "\n";
    return s;
}

// kind_ refers into the static Kinds table, so it outlives the screen. The texts are set at once,
// so a view taken before enter already has them.
SupplierScreen::SupplierScreen(Game& g, SupplierKind kind) : g_(g), kind_(SupplierKinds(kind)) {
    fixedTexts();
}

// Needed after every reset of v_, because SupplierView's defaults do not hold the kind's texts.
void SupplierScreen::fixedTexts() {
    v_.intro = Tr(kind_.intro);
    v_.changeNote = Tr(kind_.changeNote);
    v_.listHeader = Tr(kind_.listHeader);
    v_.currentFrame = Tr(kind_.currentFrame);
    v_.dismissCaption = Tr(kind_.dismissCaption);
}

// Each visit rebuilds the view from the world, and ScreenId::None keeps the screen open.
ScreenId SupplierScreen::enter() {
    build();
    return ScreenId::None;
}

// Rebuilds the whole view from the world; sign, dismiss and renewalSign finish by calling it.
void SupplierScreen::build() {
    World& w = g_.world();
    const int t = team();
    const int p = player();
    v_ = SupplierView{};
    // renewalYears_ keeps each player's chosen length across builds; at() throws for a player
    // number outside it.
    v_.renewalYears = renewalYears_.at(static_cast<std::size_t>(p));
    fixedTexts();
    // Rows cover all SupplierOfferPlaces offers and are drawn fresh, so a changed figure or price
    // shows.
    for (int k = 1; k <= SupplierOfferPlaces; ++k) v_.rows.push_back(offerLine(k));
    v_.selected = 1;

    const bool supplied = !(w.*kind_.teamName)[t].empty();
    // A renewal is shown when the contract has no seasons left but a supplier is still named.
    if ((w.*kind_.teamContract)[t] == 0 && supplied) {
        v_.renewalVisible = true;
        // NegotiationOffer is the world's shared working bid. Loading the stored renewal offer
        // into it makes the step buttons continue from the last bid.
        w.NegotiationOffer = MoneyOf((w.*kind_.renewalOffer)[t].value());
        v_.renewalBid = BidText(w.NegotiationOffer);
        const bool open = (w.*kind_.renewalOpen)[t];
        const bool agreed = (w.*kind_.renewalAgreed)[t];
        v_.renewalText = Tr(RenewalStatusText(open, agreed));
        // Talks go on while the renewal is open and not yet agreed. An agreed renewal can only be
        // signed, and a closed one allows neither.
        const bool talking = open && !agreed;
        v_.renewalStepsEnabled = talking;
        v_.renewalNegotiateEnabled = talking;
        v_.renewalSliderEnabled = talking;
        v_.renewalSignEnabled = open && agreed;
    }

    // A named supplier allows dismissing and blocks signing a second one.
    v_.dismissEnabled = supplied;
    v_.signEnabled = !supplied;
    v_.negotiateEnabled = true;
    v_.details = detailsText();

    if (supplied) {
        // A team changes supplier only by dismissing the old one first.
        v_.listEnabled = false;
        v_.stepsEnabled = false;
        v_.negotiateEnabled = false;
        v_.resultText = Tr(kind_.already);
        // Only the text is set, so NegotiationOffer keeps any renewal bid loaded above.
        v_.bid = BidText(MoneyOf((w.*kind_.offerBid)(v_.selected, p).value()));
    } else {
        // showOffer loads offer 1's stored bid and sets the buttons from its flags.
        showOffer();
    }
}

// The outlook is worked out on each call, so it follows every step of the bid and every move of
// the slider.
SupplierView SupplierScreen::view() const {
    SupplierView v = v_;
    v.outlook = outlook();
    return v;
}

// The deal the screen's "OK" would sign, while one is in talks or agreed.
DealOutlook SupplierScreen::outlook() const {
    const World& w = g_.world();
    if (v_.renewalVisible) {
        // An agreed renewal previews the stored renewal offer, while a renewal still in talks
        // previews the bid as it moves.
        if (v_.renewalSignEnabled)
            return OutlookOf(
                w, {kind_.budgetLine, MoneyOf((w.*kind_.renewalOffer)[team()].value()), v_.renewalYears});
        if (v_.renewalStepsEnabled)
            return OutlookOf(w, {kind_.budgetLine, w.NegotiationOffer, v_.renewalYears});
        return {};
    }
    // For a new contract, the preview uses the selected offer's years and the current bid, and
    // only while that offer can still be talked over or signed.
    if (!v_.listEnabled || !(v_.stepsEnabled || v_.signEnabled)) return {};
    const int years = (w.*kind_.offerYears)(v_.selected, player()).floorInt();
    return OutlookOf(w, {kind_.budgetLine, w.NegotiationOffer, years});
}

// Loads offer k's stored bid into the shared working bid, so switching offers resumes each offer's
// own last bid. Open and not agreed allows talks, open and agreed allows signing, and a closed
// offer allows neither.
void SupplierScreen::showOffer() {
    World& w = g_.world();
    const int k = v_.selected, p = player();
    w.NegotiationOffer = MoneyOf((w.*kind_.offerBid)(k, p).value());
    v_.bid = BidText(w.NegotiationOffer);
    const bool open = (w.*kind_.offerOpen)(k, p);
    const bool agreed = (w.*kind_.offerAgreed)(k, p);
    v_.resultText = Tr(OfferStatusText(open, agreed));
    v_.negotiateEnabled = open && !agreed;
    v_.stepsEnabled = open && !agreed;
    v_.signEnabled = open && agreed;
}

void SupplierScreen::select(int k) {
    // The call is ignored while the list is locked by a current supplier or when the place is
    // outside 1..SupplierOfferPlaces.
    if (!v_.listEnabled || k < 1 || k > SupplierOfferPlaces) return;
    v_.selected = k;
    showOffer();
}

// Moves only the working bid; the bid reaches the offer table when negotiate runs.
void SupplierScreen::step(BidStep s) {
    if (!v_.stepsEnabled) return;
    World& w = g_.world();
    // StepBid decides how far each step moves the bid.
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s);
    v_.bid = BidText(w.NegotiationOffer);
}

void SupplierScreen::negotiate() {
    if (!v_.negotiateEnabled || !v_.listEnabled) return;
    World& w = g_.world();
    const int k = v_.selected, p = player(), t = team();
    // The offer's asking price is the base from which both thresholds are scaled.
    const Currency price = MoneyOf((w.*kind_.offerPrice)(k, p).value());
    const Currency bid = w.NegotiationOffer;
    (w.*kind_.offerBid)(k, p) = Number(bid);
    Random& rnd = g_.random;
    // The thresholds are passed as lambdas, so Negotiate decides when to compute them. For kinds
    // with randomTerm, each computation takes a fresh draw.
    const NegotiationResult r = Negotiate(
        rnd, bid, price, [&] { return SupplierAcceptThreshold(kind_, rnd, price, t); },
        [&] { return SupplierGladThreshold(kind_, rnd, price, t); });
    // Settle writes the outcome into the offer's open and agreed flags, which live in the world
    // and survive leaving the screen.
    Settle(r.outcome, (w.*kind_.offerOpen)(k, p), (w.*kind_.offerAgreed)(k, p));
    v_.resultText = Tr(TextOf(*kind_.newTexts, r));
    // NotEnough keeps the talks going with the controls as they were. Any other outcome ends them,
    // and signing follows only an outcome for which Agrees holds.
    if (r.outcome == Outcome::NotEnough) return;
    v_.negotiateEnabled = false;
    v_.stepsEnabled = false;
    v_.signEnabled = Agrees(r.outcome);
}

void SupplierScreen::sign() {
    World& w = g_.world();
    const int k = v_.selected, p = player(), t = team();
    // Refuses a disabled button, an offer that is not agreed or has no name, and a team that
    // already has a supplier.
    if (!v_.signEnabled || !(w.*kind_.offerAgreed)(k, p) || (w.*kind_.offerName)(k, p).empty() ||
        !(w.*kind_.teamName)[t].empty())
        return;
    (w.*kind_.teamName)[t] = (w.*kind_.offerName)(k, p);
    // Copies both figures: level and reliability, or both tyre levels.
    for (int which = 1; which <= 2; ++which)
        kind_.teamFigure(w, which, t) = Currency::fromDouble(kind_.offerFigure(w, which, k, p));
    (w.*kind_.teamContract)[t] = static_cast<i16>((w.*kind_.offerYears)(k, p).floorInt());
    (w.*kind_.teamPrice)[t] = w.NegotiationOffer;
    (w.*kind_.offerOpen)(k, p) = true;
    (w.*kind_.offerAgreed)(k, p) = false;
    // The price taken is the working bid, which showOffer loaded from this offer's stored bid. The
    // offer's flags go back to open and not agreed, and build then locks the list because the team
    // now has a supplier.
    build();
    v_.resultText = Tr(kind_.already);
}

void SupplierScreen::dismiss() {
    if (!v_.dismissEnabled) return;
    World& w = g_.world();
    const int t = team();
    // The cost is the yearly price times the seasons left, so 8 M€ over 2 seasons costs 16 M€.
    // TeamMoney is in euros, hence the conversion below.
    const Currency cost = (w.*kind_.teamPrice)[t] * (w.*kind_.teamContract)[t];
    const std::string question = Fill(Tr(kind_.dismissQuestion), MillionsText(cost));
    // If the dialog is refused, money and contract stay untouched.
    if (!g_.dialogs->ask(Tr("Irtisanomisen vahvistus."), question)) return;
    w.TeamMoney[t] -= cost * EurosPerMillion;
    (w.*kind_.teamName)[t] = "";
    // The figures, seasons and price are zeroed together with the name, and build then unlocks the
    // offer list.
    for (int which = 1; which <= 2; ++which) kind_.teamFigure(w, which, t) = Currency(0);
    (w.*kind_.teamContract)[t] = 0;
    (w.*kind_.teamPrice)[t] = Currency(0);
    build();
}

// Moves the working bid, which renewalNegotiate later stores into the team's renewal offer.
void SupplierScreen::renewalStep(BidStep s) {
    if (!v_.renewalVisible || !v_.renewalStepsEnabled) return;
    World& w = g_.world();
    w.NegotiationOffer = StepBid(w.NegotiationOffer, s);
    v_.renewalBid = BidText(w.NegotiationOffer);
}

// The length is saved per player, so the next build puts the slider back where this player left
// it.
void SupplierScreen::setRenewalYears(int years) {
    if (!v_.renewalSliderEnabled) return;
    v_.renewalYears = ClampYears(years, SupplierRenewalMaxYears);
    renewalYears_.at(static_cast<std::size_t>(player())) = v_.renewalYears;
}

void SupplierScreen::renewalNegotiate() {
    if (!v_.renewalVisible || !v_.renewalNegotiateEnabled) return;
    World& w = g_.world();
    // The length is read now because both thresholds depend on it.
    const int t = team(), y = v_.renewalYears;
    // The renewal is measured against the price the team pays under its current contract.
    const Currency price = (w.*kind_.teamPrice)[t];
    const Currency bid = w.NegotiationOffer;
    (w.*kind_.renewalOffer)[t] = Number(bid);
    Random& rnd = g_.random;
    const NegotiationResult r = Negotiate(
        rnd, bid, price, [&] { return SupplierRenewalThreshold(rnd, price, t, y); },
        [&] { return kind_.renewalGlad(rnd, price, t, y); });
    // The outcome goes into the team's renewal flags, so an agreed or broken-off renewal stays
    // that way on later visits.
    Settle(r.outcome, (w.*kind_.renewalOpen)[t], (w.*kind_.renewalAgreed)[t]);
    // Renewal talks answer from the kind's renewal texts, and new offers answer from its
    // new-contract texts.
    v_.renewalText = Tr(TextOf(*kind_.renewalTexts, r));
    if (r.outcome == Outcome::NotEnough) return;
    v_.renewalStepsEnabled = false;
    v_.renewalNegotiateEnabled = false;
    v_.renewalSliderEnabled = false;
    // As with a new offer, only a NotEnough outcome leaves the talks open.
    v_.renewalSignEnabled = Agrees(r.outcome);
}

// The new contract runs for the slider's years at the agreed renewal offer. With seasons left
// again, build hides the renewal panel.
void SupplierScreen::renewalSign() {
    World& w = g_.world();
    const int t = team();
    if (!v_.renewalVisible || !v_.renewalSignEnabled || !(w.*kind_.renewalAgreed)[t]) return;
    (w.*kind_.teamContract)[t] = static_cast<i16>(v_.renewalYears);
    (w.*kind_.teamPrice)[t] = MoneyOf((w.*kind_.renewalOffer)[t].value());
    build();
}

// Shows the kind's help text in a dialog.
void SupplierScreen::help() {
    g_.dialogs->tell(Tr("Selityksiä"), Tr(kind_.help));
}

} // namespace vp
