// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/Commentary.h"

#include "management/Standings.h"
#include "race/Press.h"
#include "race/Session.h"
#include "world/Tr.h"

namespace vp {

namespace {

// A step's options; an option is one line or, for a few, two.
using Choice = std::vector<std::vector<const char*>>;

// An option of two lines is said as two separate lines, in order. Here the first commentator
// introduces themselves and the second answers.
const Choice Greetings = {
    // TRANSLATORS: the commentators' lines. {first1} {last1} and {first2} {last2} are the two
    // commentators, {place} the track, {country} its country, {A} {B} {C} {X} {Y} drivers.
    {N_("-Kesäisen lämmintä mutta samalla niin sateisen märkää sunnuntaipäivää teille kaikille! Kurja, "
        "suorastaan syksyinen keli on nousemassa kauden {race number}:nen F1-kilpailun suolapalaksi "
        "{place}:n radalla {country}:ssa. Selostajina teitä palvelee tuttu kaksikko. Minä {first1} "
        "{last1}..."),
     N_("-Ja {first2} {last2}. Päivää vaan minunkin puolestani.")},
    {N_("-Valitamme sitä, että kuvayhteys on poikki, tässä jo ennen lähetyksen alkua tälläistä pientä "
        "sätkimistä oli, mutta riemastuttavaa: kuva on jälleen tullut takaisin...nyt meiltä menee ruudut "
        "pimeiksi täällä, kaikki ruudut! Mutta joka tapauksessa: tervetuloa seuraamaan {country}:n "
        "osakilpailua. Selostuskopissa ovat {first1} {last1} ja {first2} {last2}.")},
    {N_("-Tervetuloa seuraamaan {country}:n osakilpailua. Selostuspisteissä ovat {first1} {last1} ja "
        "{first2} {last2}. Lähetys itsessään ei ole väärä tai edes puoliväärä, vaan täysin suora.")},
    {N_("-Hyvää iltapäivää teille formulaykkösten seuraajille. On {country}:n osakilpailun aik. "
        "Selostuskopissa ovat {first1} {last1} ja {first2} {last2}. {place} on ÄÄRETTÖMÄN rankka "
        "kuljettajalle. Missään vaiheessa kuski ei pysty LEPÄÄMÄÄN.")},
    {N_("-On {country}:n osakilpailun aika. Selostajina häärivät {first1} {last1} ja {first2} {last2}. "
        "Ratanahan {place} on tunnetteu siitä, että kuljettajat painavat monissa mutkissa jarrua ja kaasua "
        "samanaikaisesti eli siis kaikkia kolmea poljinta yhtä aikaa.")},
};

// {minutes} is filled freshly from between(5, 19) each time it is met.
const Choice TimeToStart = {
    {N_("-Toden totta. Taas on formulaviikonlopun kohokohta käsillä. Kun meillä on tässä vielä {minutes} "
        "minuuttia itse GP:n alkuun niin voimme vähän spekuloida tulevaa kilpailua. {first2} kerropa "
        "katsojille millainen sää täällä vallitsee.")},
    {N_("-Näin on. Taas on se aika viikosta. Tässä on vielä hetki aikaa, joten jos {first2} ystävällisesti "
        "kerrot katsojille millaisessä säässä tänään kilpaillaan.")},
};

// The wet and dry lists must both hold exactly three options. run() draws the option index with
// pick(3) before deciding the weather and uses that index in whichever list applies.
const Choice WetWeather = {
    {N_("-Vettä tulee kuin saavista kaataen. Ja sinä {first1} voisit valaista meille hieman rataprofiilia")},
    {N_("-...siellä oli sadetta. Pilvet olivat noin metrin korkeudella, eli siellä oli hyvin synkkää. "
        "Annapa sinä meille taasen kommenttia radan montuista ja muista notkoista.")},
    {N_("-Ja niinkuin täällä helikopterikuva kertoo, vai mikä ilmalaiva se on... Niin, että sadetta "
        "pitelee! Millaisella radalla aikamme gladiaattorit tänään tulevat luukuttamaan?.")},
};

const Choice DryWeather = {
    {N_("-Keli on tällä hetkellä sateen osalta kuiva. Mutta kerropa sinä meille millaisella radalla olemme "
        "nyt kilpailemassa.")},
    {N_("-Tässä kävelee meidän kuvaruudun mukaan joku lumimies! ...Ai... Siis aurinko porottaa. Kuinkas "
        "tämä rata soveltuu meille?")},
    {N_("-Sateen uhkaa ei kukaan ennustaja ole uskaltanut lausua; Näin ollen sellaista ei ilmeisesti "
        "sittenkään ole. Mitäs olet radasta mieltä?")},
};

// Drawn through sayOne, so this list and the others used that way may hold any number of options.
const Choice TrackTalk = {
    {N_("-Toden totta. Ratakierrokselle mahtuu seitsemän mutkaa oikealle ja neljä vasemmalle ja mikä "
        "hienointa, aina ympyrä sulkeutuu ja päädytään lähtösuoralle!")},
    {N_("-Nyt olemme radalla jossa on erittäin tärkeää tulle hallitusti sisään kurveihin sillä tällä "
        "radalla kantturat syövät kummeleista parhaat imut pois nopeasti mikäli ahnehditaan liikaa.")},
    {N_("-Vaikka nyt olemmekin suht nopealla radalla on tännekin eksynyt muutama erittäin paljon taitoa "
        "vaativa mutkainen suora osuus, jolla tosin hyvin säädetty auto menee lentämällä. Kuka täällä nyt "
        "sitten uskaltaa luukuttaa urku leväällään...")},
    {N_("-Kuten katsojat ovat varmaan kuulleet on kyseessä hitaamman puoleinen äkkivääriä mutkia sisältävä "
        "supernopeille gladiaattoreille soveltuva moottoribaana.")},
    {N_("-Itsekin olen tätä vähän konsoolilla ajellut ja kyllä siinä sai kahvaa käännelllä minkä kerkesin. "
        "Rata on siis todella mutkainen. Mutta ei kuitenkaan niitä vaikeimpia.")},
};

const Choice Favourites = {
    {N_("-Jaahas vieläkin meillä on aikaa joten jatketaan jutustelua ja paneudutaan nyt siihen kuka "
        "kuljettajista on tällä hetkellä vahvoilla. Ja mitä uutta tallit ovat saaneet tänne tuotua.")},
    {N_("-Jatka ihmeessä vielä ja kerro ketkä kuljettajista ovat tällä hetkellä vahvoilla ja miten tallit "
        "ovat kehittäneet autojaan.")},
    {N_("-Jep. Mitenkäs muuten tallit ovat parantaneet kalustoaan ja kuka kuljettajista on loistanut "
        "testeissä?")},
};

// Indexed by pick(3) in run(), so it must keep three options. Only the first option uses {engine}
// and {driver}, which both come from the team stored in team_.
const Choice TeamNews = {
    {N_("-Ainakin {engine} on laittanut mekaaniset jengat kohdalleen ja nyt heillä pitäisi olla käytössä "
        "ns. vahvemmat hevosvoimat. Ja toisaalta odotan innolla kuinka {driver} tulee urku leväällään. "
        "Kenties jopa voittoon?")},
    {N_("-{A} kertoi, että heillä lotjan mahaa on saatu laskettua lähemmäs maata silti menettämättä otetta "
        "tiehen kantturoiden yli pompittaessa. Joten heihin voinee ainakin sijoittaa rahojansa.")},
    {N_("-{A} sanoi painavansa monissa mutkissa jarrua ja kaasua samanaikaisesti eli siis kaikkia kolmea "
        "poljinta yhtä aikaa.")},
};

const Choice FormationLap = {
    {N_("-Kellohan heiluu tasan kello neljätoista, joten on aika katsoa kun autot starttaavat "
        "lämmittelykierrokselle. {A} poltaa kumia oikein asenteella oman lähtökuoppansa kohdalle.")},
    {N_("-Kello 2:30 varhain keskiyöllä... Eipäs olekkaan vaan se on tasan 14 reikäreikä. Joten nyt "
        "seurataan lämmittelykierrosta. ...joka sujuukin ongelmitta.")},
    {N_("Kellohan on jo tarpeeksi, joten otetaanpas lämmittelykierros tähän väliin. Siinä ei nokka kauaa "
        "tuhise kun vedetään yksi ratavarvi. Ja sen jälkeen itse viikonlopun kohokohta.")},
};

// Indexed by pick(3). Only the first option is followed by a StartReactions line, so reordering
// these options changes which start gets a reaction.
const Choice Start = {
    {N_("-Ja nyt ovat kaikki autot omissa montuissaan. Viimeinen punainen valo syttyy... Ja nyt ne kaikki "
        "sammuvat! {A} saa fantastisen lähdön! {first2}, kuinka kukaan voi lähteä noin vauhdikkaasti?")},
    {N_("-Viimeinen punainen valo sammuu ja kaikki kuljettajat iskevät kaasupolkimen lattiaan! {A} jää "
        "lähtöruutuunsa, mutta pääsee lähtemään toisten perään. Kärjessä ajaa kahden mutkan jälkeen {B}.")},
    {N_("-{A} ja {B} käyvät kovaa taistelua ensimmäisessä kaarteessa. {C} selviää voittajana, mutta "
        "taistelu jatkuu verisenä.")},
};

const Choice StartReactions = {
    {N_("-Veikkaisin kolmen pysähdyksen taktiikkaa...")},
    {N_("-Ei tuollaista lähtöä voi saada aikaan ilman kiellettyjä elektronisia ajamista auttavia "
        "räppänöitä!!!")},
    {N_("-Varaslähtö! Selvä varaslähtö. Täytyy tulla StopAndGo. ")},
    {N_("-Valitettavasti en nähnyt lähdön sitä kohtaa. Katselin lähinnä peräpään autoja.")},
    {N_("-Siinähän se ylivoima näkyy parhaiten. Kuka muu olisi kyennyt noin mahtavaa lähtöön?")},
};

const Choice Incident = {
    {N_("-Kukas siellä nyt torttuilee?")},
    {N_("-Mitä ihmettä siellä oikein tapahtuu?")},
    {N_("-Mikäs siellä nyt oikein näkyy kuvissa?")},
    {N_("-Kukas siellä nyt hölmöilee?")},
    {N_("-Kellä on taas hihna päässyt löystymään, kun tuollaista jälkeä tulee?")},
};

const Choice Culprit = {
    {N_("-{A}...merkillinen mies ...mutta... hän sen joutuu jälleen kantapään kautta katsomaan itseään "
        "peiliin...en tiedä miten se on mahdollista kantapään kautta katsoa itseään peiliin...mutta "
        "kuitenkin..ööö...")},
    {N_("-{A}, mies joka omaa - lökäpöksyjen lisäksi - herkän ja valloittavan hymyn!")},
    {N_("-Tässä kuvassa jota me katsomme täällä, niin tekisi mieli sanoa, että oikein oksettaa! Tämä on "
        "hirvittävän näköinen vääristymä, värissä ja erinäköisessä kirjossa, mutta tätä on nyt pakko "
        "tulkita, tarkkaavaisesti omasta monitorista kun katsomme niin siinä taitaa olla Veltronin auto!")},
    {N_("-{A} aiheuttaa taas sen laatuisia paineita, että on vaikeaa pysyä housuissa.")},
    {N_("-Meillä ei ole mitään {A} vastaan korkeista poskipäistä huolimatta, mutta nyt hän kyllä "
        "hölmöilee!")},
};

const Choice Break = {
    {N_("-Mitähän sinäkin nyt oikein selität? Mutta nyt otamme katkon.")},
    {N_("-No en ymmärrä... Mutta hyvät katselijat! Tähän väliin otamme mainoskatkon koska {A} taktikoi, "
        "mekin taktikoimme ja odotamme hänen seuraavia iskuja!")},
};

const Choice Back = {
    {N_("-Tervetuloa takaisin. Tämä tilanne ei salli yhtään hyttystä tai kärpästä visiiriin häiritsemään. "
        "Sillä nyt taistellaan voitosta!")},
    {N_("-Mainokset on mainosteltu. Nyt seuraamme kilpailun loppuun.")},
    {N_("-Kaupalliset tiedotteet olivat siinä. Katsotaanpa vielä parit varvit ja vedetään johtopäätöksiä "
        "siitä kuka tulee ensimmäisenä maaliin.")},
};

// {X} stores its driver in x_. {Y} avoids that driver only when {X} has been filled earlier in the
// broadcast. A line in which {Y} is filled first is compared with the previous {X}, or with seat 0
// before any.
const Choice Situation = {
    {N_("-Kyllä. Ja tällä hetkellä toisena on {A} ja hän tulee saamaan eniten pisteitä mitä kukaan voi "
        "koskaan kakkostilasta saada.")},
    {N_("-{X} ottaa valtavasti {Y}:a kiinni! Äsken ero oli 0,3 sekuntia, nyt se on 0,5 sekuntia!")},
    {N_("-{X} on kolmas ja kohta toinen kun {Y} keskeyttää, sen uskallamme luvata!")},
    {N_("-{A} tekee väylän niin leveäksi että ohittaminen on mahdotonta.")},
};

// A single line, said through say() rather than drawn.
const char* const PitQuestion = N_("-Näin on. Mitäs {first1} olet mieltä kohta tulevista varikkokäynneistä?");

const Choice PitStops = {
    {N_("-Veikkaisin, että kohta {A} tulee vaihtaman sileän kelin renkaat. Ja renkaitahan sulatetaan jo "
        "pehmeäksi taikinaksi!")},
    {N_("-{A}:n lähtöruutu on uran heikoin tällä kaudella joten hän on aika varmasti kolmen pysähdyksen "
        "taktiikalla. Odottelemme häntä ensimmäiseksi varikolle.")},
    {N_("-Valitettavasti kaikissa selostuspisteissä ruudut ovat pimeinä, joudumme huikuilemaan tuonne "
        "siltojen alle...")},
    {N_("-{team} on poistanut suurin piirtein prikulleen kaikki paistopressut. Siellä siis kohta tapahtuu!")},
    {N_("-Tasaisen matematiikkan mukaan kohta alkaa todellinen ruuhka ja veikkaanpa, että {A} tulee ensin "
        "sisään.")},
};

const Choice TipRequest = {
    {N_("-Niinpä niin. Annapas {first1} vielä veikkauksesi voittajasta ja sitten käydään taas katkolla.")},
    {N_("-Ja tankkaus kestää kutakuinkin 8 litraa. Kerrohan {first1} vielä arvauksesi voittajasta ja "
        "sitten nopea paussi.")},
};

const Choice Tip = {
    {N_("-{A} on viihtynyt tällä radalla ja tämän radan kuviot sopivat hänelle kuin naula päähän tai nappi "
        "silmään, kumpaa vertausta tahansa käyttääksemme... Eli kyllä hän voittaa!")},
    {N_("-{A} on lähes varma voittaja.")},
    {N_("-Olen lähes aina oikeassa ja nyt voinen todeta, että {A} on suht varma voittaja.")},
};

// The second option again pairs {X} with {Y}, so its {Y} avoids the {X} drawn just before it.
const Choice LastLaps = {
    {N_("-Tulettekin parahiksi takaisin seuraamaan kisan viimeiset kierrokset.")},
    {N_("-Mielenkiintoinen tilanne, {X} kärjessä, {Y} johtaa! Ja kaiken lisäksi kilpailu vetää aivan "
        "viimeisiään.")},
};

// The last step of run(), so these lines always close the commentary.
const Choice Finish = {
    {N_("-Aivan. Ja nyt kilpailu päättyy. Mahtava tilanne, rrriemastuttava tilanne, hyvä Suomi, hyvä "
        "Kanada!!")},
    {N_("-Kisa on ohitse ja sen meille kertoo helikopterikuva, vai mikä ilmalaiva se on...")},
    {N_("-No niin saimme kilpailun purkkiin. {A}:n ensimmäinen kysymys lieneekin: missä on bileet tänään.")},
    {N_("-Kisä oli tässä. Kaikki saksalaiset ovat varmasti pettyneitä, ehkä myöskin Anton Feldmeier...")},
};

// Writes one race's commentary into a caller-owned vector and sets the session weather along the
// way. It keeps references to the game, the world and the vector, so all three must outlive it.
// Nothing is cleared; lines are only appended.
class Broadcast {
  public:
    Broadcast(Game& g, std::vector<std::string>& lines) : g_(g), w_(g.world()), lines_(lines) {}

    // The steps run in a fixed sequence, each taking its random draws in turn. Reordering them
    // changes which lines a given seed produces, and moving the weather step changes what the race
    // sees.
    void run() {
        sayOne(Greetings);
        sayOne(TimeToStart);

        // The commentators look out of the window: this weather is the race's.
        const int option = pick(3);
        // Only the value 3 out of wholeNumber(4) makes the race wet. The result is written into
        // SessionWeather for the race itself.
        const bool wet = g_.random.wholeNumber(4) == 3;
        w_.SessionWeather = wet ? Wet : Dry;
        say((wet ? WetWeather : DryWeather)[option - 1]);

        sayOne(TrackTalk);
        sayOne(Favourites);

        const int news = pick(3);
        // The driver is drawn even when another story is told. This keeps the random sequence the
        // same, and it is what {engine} and {driver} read.
        team_ = pick(w_.teamCount()); // drawn whichever story is told
        say(TeamNews[news - 1]);

        sayOne(FormationLap);

        const int start = pick(3);
        say(Start[start - 1]);
        if (start == 1) sayOne(StartReactions);

        sayOne(Incident);
        sayOne(Culprit);
        sayOne(Break);
        // A lone "..." line stands for the advertising break. The two-line step after the tip does
        // the same.
        say({N_("...")});
        sayOne(Back);
        sayOne(Situation);
        say({PitQuestion});
        sayOne(PitStops);
        sayOne(TipRequest);
        sayOne(Tip);
        say({N_("Ja katkolle."), N_("...")});
        sayOne(LastLaps);
        sayOne(Finish);
    }

  private:
    // Callers subtract one from the result, treating it as counting from 1 up to n.
    int pick(int n) { return g_.random.wholeNumber(n); }

    // Picks one option uniformly through pick() and says all of its lines.
    void sayOne(const Choice& choice) { say(choice[pick(static_cast<int>(choice.size())) - 1]); }

    // Each line is translated first, and its placeholders are then filled through fill(). So a
    // translation may reorder or repeat placeholders, and each occurrence is resolved on its own.
    void say(const std::vector<const char*>& option) {
        for (const char* line : option)
            lines_.push_back(
                FillPlaceholders(Tr(line), [this](const std::string& name) { return fill(name); }));
    }

    // Every call resolves one placeholder name. A name it does not know comes back in braces
    // unchanged, so it stays visible in the text. The race index is re-read from the world on each
    // call.
    std::string fill(const std::string& name) {
        const int race = w_.NextRaceIndex.floorInt();
        // {A}, {B} and {C} each draw independently, so two of them in one line may name the same
        // driver.
        if (name == "A" || name == "B" || name == "C") return w_.PersonName[PickRandomRaceDriver(g_)];
        if (name == "X") {
            // x_ is kept so that a later {Y} can avoid this driver.
            x_ = PickRandomRaceDriver(g_);
            return w_.PersonName[x_];
        }
        if (name == "Y") {
            int y = PickRandomRaceDriver(g_);
            // A field whose only driver is X has nobody else to name: drawing on would never end.
            while (y == x_ && anyRaceDriverBut(x_)) y = PickRandomRaceDriver(g_);
            return w_.PersonName[y];
        }
        if (name == "first1") return w_.CommentatorName(1, 1);
        if (name == "last1") return w_.CommentatorName(2, 1);
        if (name == "first2") return w_.CommentatorName(1, 2);
        if (name == "last2") return w_.CommentatorName(2, 2);
        if (name == "race number") return std::to_string(race);
        // {place} and {country} index the track arrays directly by the coming race.
        if (name == "place") return w_.TrackPlace[race];
        if (name == "country") return TrWord(w_.TrackCountry[race]);
        if (name == "minutes") return std::to_string(g_.random.between(5, 19));
        // {engine} and {driver} both use team_, so one news line names an engine and a first
        // driver of the same team.
        if (name == "engine") return w_.TeamEngineName[team_];
        if (name == "driver") return w_.PersonName[FirstDriverSlot(team_)];
        // {team} draws its own team, independently of team_.
        if (name == "team") return w_.TeamName[pick(w_.teamCount())];
        return "{" + name + "}";
    }

    // A seat counts as filled when its name is not empty. The search stops at the first filled
    // seat other than s.
    bool anyRaceDriverBut(int s) const {
        for (int t = 1; t <= w_.teamCount(); ++t)
            for (int seat : {FirstDriverSlot(t), SecondDriverSlot(t)})
                if (seat != s && !w_.PersonName[seat].empty()) return true;
        return false;
    }

    Game& g_;
    World& w_;
    std::vector<std::string>& lines_;
    // 0 until the first {X}, so an earlier {Y} is checked against seat 0.
    int x_ = 0;
    // Starts at team 1, so {engine} and {driver} read a valid team even before run() draws one.
    int team_ = 1;
};

} // namespace

// The view is reset first because Broadcast only appends lines. Reseeding from the clock makes
// each broadcast differ. The joined text ends every line, the last included, with "\r\n".
void CommentaryScreen::activate() {
    v_ = CommentaryView{};
    g_.random.reseedFromClock();
    Broadcast(g_, v_.lines).run();
    for (const auto& line : v_.lines) v_.text += line + "\r\n";
}

} // namespace vp
