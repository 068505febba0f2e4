#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Vauhtipomo's name-pool data files.

Every name below is made up for the game: sponsors, engine makers, oil
companies, tyre makers and team managers are invented, and the driver
surnames are ordinary phone-book names of each language group.

Run from the repository root:

    python3 tools/datagen/pools.py

The output is deterministic, so re-running it rewrites the files
byte-for-byte. All files are Windows-1252 text with CRLF line ends:
counts are bare decimal numbers, strings are wrapped in double quotes,
one field per line.
"""

import os
import sys

# ---------------------------------------------------------------------------
# Sponsors. The evening events pick from entries 1..38, and the text calls
# them multinational corporations, so keep the big brands at the top.
# ---------------------------------------------------------------------------
SPONSORS = [
    # 1..38: large companies
    "Solvari Cola",
    "Merivirta Pankki",
    "Zentrix Electronics",
    "Kaukolinja Telecom",
    "Norvanta Airlines",
    "Kestova Kellot",
    "Quentara Bank",
    "Halvard Assurance",
    "Vexona Mobile",
    "Fennoria Telecom",
    "Sinivuori Olut",
    "Gildhaven Bank",
    "Delvaro Foods",
    "Marvessa Cosmetics",
    "Altmira Air",
    "Vantelli Fashion",
    "Ruskotuli Energia",
    "Koralli Kahvi",
    "Lumivaara Vakuutus",
    "Orbinet Systems",
    "Crestwell Finance",
    "Pohjantuuli Lines",
    "Kirkasvesi Juomat",
    "Starvane Watches",
    "Monteval Textiles",
    "Tarmo Rahoitus",
    "Corvinex Computers",
    "Bellaro Vini",
    "Kuukivi Elektro",
    "Nordhelm Shipping",
    "Veloxa Cargo",
    "Hopeasiipi Air",
    "Telvora Networks",
    "Meridax Pharma",
    "Sunmarra Resorts",
    "Vidomax Video",
    "Zephyra Sport",
    "Nimbara Audio",
    # 39..50: the rest of the pool
    "Granholm Konepaja",
    "Pikkukoski Panimo",
    "Kultalintu Sukat",
    "Järvimaa Meijeri",
    "Castelverro Pasta",
    "Hirvelä Huonekalut",
    "Kvantti Ohjelmistot",
    "Brightmoor Travel",
    "Saaristo Kalastus",
    "Taivaanranta Tours",
    "Routakallio Rakennus",
    "Aamurusko Leipomo",
]

ENGINES = [
    "Valkama",
    "Torvalt",
    "Kraftheim",
    "Arvion",
    "Brenzoli",
    "Moravek",
    "Ironvale",
    "Saettari",
    "Kellgren",
    "Vulkana",
    "Ostermann",
    "Dynavar",
    "Tammivoima",
    "Lindvall Motor",
    "Pyroxen",
    "Castellari Motori",
    "Tornquist",
    "Falcora",
    "Helionis",
    "Ardenne Moteurs",
    "Sturmvald",
    "Kaito Kogyo",
    "Veltra",
    "Ravenshaw",
    "Montegrana",
    "Ukkonen Voima",
    "Zefirotti",
    "Thornbury Engines",
    "Braskov",
    "Norrkraft",
]

OILS = [
    "Lubrexa",
    "Öljyvuori",
    "Nafta-Pohja",
    "Fluvix",
    "Carbonell Oil",
    "Viskora",
    "Glidera",
    "Oleonord",
    "Adlerol",
    "Sulava",
    "Voitelu-Virta",
    "Ambrazol",
    "Kerosa",
    "Vellox Oil",
    "Tervasto",
    "Syntharo",
    "Oktaani Oy",
    "Silkora Lubricants",
    "Marengo Petroli",
    "Brantfield Fuels",
]

TYRES = [
    "Grippa",
    "Kumitar",
    "Roundell",
    "Kitkanen",
    "Tracsol",
    "Rubeo",
    "Cauchera",
    "Gummwerk",
    "Tensoro",
    "Asfaltia",
]

MANAGERS = [
    "K. Aaltola",
    "M. Brenner",
    "J. Whitcombe",
    "P. Castagnoli",
    "H. Vogelsang",
    "S. Okamura",
    "A. Lindroth",
    "T. Hargreaves",
    "F. Duquesne",
    "E. Sandoval",
    "L. Bergqvist",
    "O. Haapakoski",
    "D. Wolniak",
    "G. Bertolazzi",
    "N. Fairbrother",
    "B. Carvalheira",
    "C. Mayrhofer",
    "V. Kuusela",
    "W. Ashcombe",
    "I. Dvorský",
    "Y. Takemura",
    "R. Fontenelle",
    "M. Holmqvist",
    "J. Tolvanen",
    "S. Barrington",
    "K. Reinholt",
    "A. Sarmento",
    "E. Montalvo",
    "H. Strandberg",
    "L. Carrow",
]

# ---------------------------------------------------------------------------
# Driver surname groups. The country strings must match the rest of the
# game data exactly. Names that sit close to famous racing surnames have
# been left out on purpose.
# ---------------------------------------------------------------------------
DRIVER_GROUPS = [
    # 1: Finnish
    (
        ["Suomi"],
        [
            "Korhonen", "Virtanen", "Nieminen", "Mäkelä", "Laine",
            "Heikkinen", "Koskinen", "Järvinen", "Lehtonen", "Lehtinen",
            "Niemi", "Heinonen", "Salminen", "Heikkilä", "Turunen",
            "Tuominen", "Karjalainen", "Jokinen", "Mattila", "Savolainen",
            "Lahtinen", "Ahonen", "Kettunen", "Leppänen", "Miettinen",
            "Laitinen", "Hiltunen", "Väisänen", "Pitkänen", "Aalto",
            "Manninen", "Ojala", "Hakala", "Seppälä", "Kärkkäinen",
            "Kallio", "Rinne", "Peltonen", "Huttunen", "Laaksonen",
            "Koivisto", "Lappalainen", "Moilanen", "Kokkonen", "Nurmi",
            "Mustonen", "Honkanen", "Räsänen", "Mikkonen", "Vainio",
            "Pesonen", "Karvonen", "Rissanen", "Leinonen", "Oksanen",
            "Kauppinen", "Hyvönen", "Koponen", "Ikonen", "Nurminen",
            "Ruotsalainen", "Vesterinen", "Jääskeläinen", "Harju", "Sirviö",
            "Kivelä", "Hyttinen", "Partanen", "Vartiainen", "Tikkanen",
            "Kemppainen", "Rautio", "Halonen", "Huovinen", "Kivinen",
            "Kolehmainen", "Suominen", "Tolonen", "Heiskanen", "Kurki",
            "Pulkkinen", "Eskola", "Penttinen", "Pelkonen", "Hokkanen",
            "Nyman", "Hytönen", "Vuorinen", "Markkanen", "Kiiski",
            "Jauhiainen", "Sirola", "Keränen", "Kuusisto", "Peltola",
            "Tamminen", "Valtonen", "Haapala", "Saarela", "Asikainen",
        ],
    ),
    # 2: Scandinavian (Swedish, Norwegian, Danish)
    (
        ["Ruotsi", "Norja", "Tanska"],
        [
            # Swedish
            "Olsson", "Persson", "Svensson", "Gustafsson", "Jansson",
            "Bengtsson", "Lindberg", "Jakobsson", "Lindqvist", "Lindgren",
            "Axelsson", "Bergström", "Lundberg", "Lundgren", "Mattsson",
            "Berglund", "Fredriksson", "Sandberg", "Henriksson", "Forsberg",
            "Sjöberg", "Wallin", "Engström", "Lundin", "Håkansson",
            "Bergman", "Gunnarsson", "Holm", "Wikström", "Samuelsson",
            "Isaksson", "Fransson", "Nyberg", "Arvidsson", "Söderberg",
            "Nordström", "Lundström", "Holmberg", "Mårtensson", "Björklund",
            "Nordin", "Ström", "Hermansson", "Sundberg", "Holmgren",
            "Hedlund", "Hellström", "Sjögren", "Öberg", "Åström",
            # Norwegian
            "Larsen", "Kristiansen", "Karlsen", "Johnsen", "Haugen",
            "Hagen", "Johannessen", "Halvorsen", "Lie", "Moen",
            "Bakken", "Solheim", "Ruud", "Bakke", "Haugland",
            "Myhre", "Nygård", "Rønning", "Lien", "Strand",
            "Dahl", "Lund", "Aas", "Kvam", "Fossum",
            # Danish
            "Jørgensen", "Christiansen", "Madsen", "Mortensen", "Thomsen",
            "Møller", "Kjær", "Frederiksen", "Henriksen", "Lauridsen",
            "Bertelsen", "Jakobsen", "Dam", "Bach", "Lassen",
            "Skov", "Holst", "Vestergaard", "Knudsen", "Bruun",
            "Østergaard", "Kjeldsen", "Pedersen", "Iversen", "Gregersen",
        ],
    ),
    # 3: German (Germany, Austria, Switzerland, Liechtenstein)
    (
        ["Saksa", "Itävalta", "Sveitsi", "Liechtenstein"],
        [
            "Schulz", "Schäfer", "Koch", "Richter", "Schröder",
            "Neumann", "Zimmermann", "Krüger", "Hartmann", "Lange",
            "Schmitt", "Schmitz", "Meier", "Lehmann", "Schmid",
            "Schulze", "Maier", "Köhler", "König", "Walter",
            "Huber", "Kaiser", "Fuchs", "Scholz", "Möller",
            "Weiß", "Jung", "Hahn", "Schubert", "Vogel",
            "Friedrich", "Keller", "Winkler", "Roth", "Beck",
            "Lorenz", "Baumann", "Franke", "Albrecht", "Schuster",
            "Böhm", "Winter", "Kraus", "Krämer", "Vogt",
            "Stein", "Jäger", "Groß", "Heinrich", "Brandt",
            "Schreiber", "Graf", "Schulte", "Dietrich", "Ziegler",
            "Kuhn", "Pohl", "Horn", "Bergmann", "Voigt",
            "Sauer", "Arnold", "Pfeiffer", "Ebert", "Hauser",
            "Egger", "Gruber", "Hofer", "Leitner", "Pichler",
            "Wyss", "Meister", "Widmer", "Kälin", "Frei",
            "Hasler", "Zürcher", "Marxer", "Haller", "Wimmer",
            "Aigner", "Strobl", "Fink", "Kern", "Ott",
            "Sutter", "Eder", "Lindner", "Kirchner", "Riedl",
            "Kurz", "Dorn", "Kunz", "Bühler", "Blaser",
            "Studer", "Pfister", "Hug", "Seiler", "Brandl",
        ],
    ),
    # 4: French (France, Belgium, Monaco, Luxembourg)
    (
        ["Ranska", "Belgia", "Monaco", "Luxemburg"],
        [
            "Thomas", "Petit", "Robert", "Richard", "Durand",
            "Dubois", "Michel", "Lefebvre", "Leroy", "Roux",
            "David", "Bertrand", "Morel", "Fournier", "Girard",
            "Bonnet", "Reding", "Lambert", "Fontaine", "Rousseau",
            "Vincent", "Mercier", "Blanc", "Guérin", "Boyer",
            "Chevalier", "Gauthier", "Perrin", "Robin", "Morin",
            "Henry", "Roussel", "Mathieu", "Masson", "Marchand",
            "Denis", "Dumont", "Lemaire", "Noël", "Dufour",
            "Meunier", "Blanchard", "Joly", "Rivière", "Brunet",
            "Barbier", "Arnaud", "Thill", "Renard", "Roy",
            "Leroux", "Vidal", "Caron", "Picard", "Fabre",
            "Aubert", "Lemoine", "Lacroix", "Bourgeois", "Rey",
            "Rolland", "Lecomte", "Dupuy", "Guillot", "Dupuis",
            "Moulin", "Deschamps", "Huet", "Boucher", "Fleury",
            "Royer", "Jacquet", "Poirier", "Marty", "Aubry",
            "Guyot", "Carré", "Charpentier", "Ménard", "Maillard",
            "Bertin", "Bailly", "Collet", "Léger", "Bouvier",
            "Millet", "Germain", "Besson", "Langlois", "Pelletier",
            "Lebrun", "Boulanger", "Monnier", "Michaud", "Tessier",
            "Chauvin", "Peeters", "Janssens", "Wouters", "Kieffer",
        ],
    ),
    # 5: Italian (Italy, San Marino)
    (
        ["Italia", "San Marino"],
        [
            "Russo", "Ricci", "Marino", "Greco", "Bruno",
            "Valli", "Conti", "De Luca", "Giordano", "Mancini",
            "Rizzo", "Barbieri", "Santoro", "Mariani", "Caruso",
            "Ferrara", "Longo", "Gentile", "Vitale", "Lombardo",
            "Coppola", "De Santis", "D'Angelo", "Parisi", "Conte",
            "Ferraro", "Ferri", "Fabbri", "Bianco", "Marini",
            "Grasso", "Valentini", "Messina", "Sala", "Gatti",
            "Palumbo", "Sanna", "Rizzi", "Monti", "Cattaneo",
            "Morelli", "Amato", "Silvestri", "Mazza", "Testa",
            "Grassi", "Pellegrino", "Giuliani", "Benedetti", "Barone",
            "Rossetti", "Caputo", "Montanari", "Guerra", "Palmieri",
            "Bernardi", "Martino", "Fiore", "Ferrandi", "Bellini",
            "Basile", "Poli", "Donati", "Piras", "Vitali",
            "Battaglia", "Sartori", "Neri", "Costantini", "Milani",
            "Pagano", "Ruggiero", "Sorrentino", "D'Amico", "Orlando",
            "Negri", "Esposito", "Romano", "Zanetti", "Guidi",
            "Gasperoni", "Casali", "Zonzini", "Bollini", "Ceccoli",
            "Stefanelli", "Leonardi", "Ferrante", "Cirillo", "Marchi",
            "Bassi", "Volpe", "Sartini", "Moro", "Carletti",
            "Orsini", "Bonfanti", "Fumagalli", "Ferraresi", "Tosi",
        ],
    ),
    # 6: Spanish (Spain and Latin America)
    (
        ["Espanja", "Argentiina", "Meksiko", "Kolumbia", "Venezuela",
         "Chile", "Uruguay"],
        [
            "Sánchez", "Gómez", "Ruiz", "Hernández", "Díaz",
            "Álvarez", "Romero", "Navarro", "Torres", "Domínguez",
            "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano",
            "Blanco", "Molina", "Morales", "Ortega", "Delgado",
            "Castro", "Ortiz", "Rubio", "Marín", "Núñez",
            "Iglesias", "Medina", "Garrido", "Cortés", "Castillo",
            "Lozano", "Cano", "Prieto", "Méndez", "Cruz",
            "Calvo", "Gallego", "Vidal", "León", "Herrera",
            "Peña", "Flores", "Cabrera", "Vega", "Fuentes",
            "Carrasco", "Díez", "Caballero", "Reyes", "Aguilar",
            "Pascual", "Santana", "Herrero", "Hidalgo", "Montero",
            "Beltrán", "Giménez", "Ferrer", "Durán", "Benítez",
            "Mora", "Vargas", "Arias", "Carmona", "Román",
            "Soto", "Sáez", "Velasco", "Parra", "Bravo",
            "Gallardo", "Rojas", "Pardo", "Merino", "Espinosa",
            "Lara", "Rivas", "Rivera", "Arroyo", "Camacho",
            "Otero", "Montes", "Ríos", "Carrillo", "Mendoza",
            "Robles", "Contreras", "Salinas", "Acosta", "Figueroa",
            "Quintero", "Zapata", "Pineda", "Vera", "Aguirre",
            "Cuevas", "Bermúdez", "Valencia", "Orozco", "Sepúlveda",
        ],
    ),
    # 7: Portuguese (Brazil, Portugal)
    (
        ["Brasilia", "Portugali"],
        [
            "Silva", "Ferreira", "Pereira", "Rodrigues", "Fernandes",
            "Lopes", "Alves", "Almeida", "Pinto", "Carvalho",
            "Teixeira", "Moreira", "Correia", "Mendes", "Nunes",
            "Soares", "Vieira", "Cardoso", "Neves", "Coelho",
            "Cunha", "Pires", "Ramos", "Reis", "Simões",
            "Antunes", "Fonseca", "Machado", "Faustino", "Lourenço",
            "Castro", "Azevedo", "Freitas", "Lima", "Batista",
            "Cavalcanti", "Moura", "Nascimento", "Andrade", "Borges",
            "Brandão", "Queiroz", "Siqueira", "Xavier", "Amaral",
            "Miranda", "Medeiros", "Guimarães", "Leite", "Magalhães",
            "Sampaio", "Viana", "Pacheco", "Peixoto", "Brito",
            "Valente", "Faria", "Salgado", "Macedo", "Fontes",
            "Couto", "Rebelo", "Carneiro", "Bastos", "Lacerda",
            "Morais", "Paiva", "Esteves", "Vasconcelos", "Aguiar",
            "Loureiro", "Caldeira", "Pimentel", "Meireles", "Matias",
            "Portela", "Prado", "Rezende", "Camargo", "Bezerra",
            "Cordeiro", "Bittencourt", "Fagundes", "Godinho", "Henriques",
            "Ventura", "Jardim", "Seixas", "Raposo", "Cruz",
            "Duarte", "Barroso", "Quintela", "Vaz", "Serrano",
            "Rangel", "Assunção", "Teles", "Ribas", "Sardinha",
        ],
    ),
    # 8: English-speaking countries
    (
        ["Iso-Britannia", "Irlanti", "Yhdysvallat", "Kanada", "Australia",
         "Uusi-Seelanti", "Etelä-Afrikka"],
        [
            "Robinson", "Wood", "White", "Jackson", "Wright",
            "Green", "Harris", "King", "Lee", "James",
            "Hughes", "Harrison", "Young", "Turner", "Phillips",
            "Mitchell", "Adams", "Allen", "Cook", "Holt",
            "Price", "Baker", "Griffiths", "Kelly", "Hogan",
            "Marshall", "Bennett", "Cox", "Richardson", "Fox",
            "Gray", "Robertson", "Reynolds", "Farrell", "Ellis",
            "Burke", "Keane", "Reid", "Powell", "Holmes",
            "Rogers", "Walsh", "Hunter", "Thomson", "Matthews",
            "Owen", "Mason", "Knight", "Butler", "Saunders",
            "Cole", "Pearce", "Dean", "Flynn", "Duffy",
            "Mills", "Berry", "Barnes", "Booth", "Grant",
            "Lane", "Harper", "Carr", "Bishop", "Ryan",
            "Connolly", "Lawrence", "Dawson", "Hayes", "Atkinson",
            "Chambers", "Webb", "Stone", "Lowe", "Porter",
            "Webster", "Barker", "Day", "Payne", "Hayward",
            "Lynch", "Woods", "Lambert", "Jenkins", "Newton",
            "Kemp", "Fletcher", "Francis", "Bates", "Wells",
            "Rowe", "Doyle", "Quinn", "O'Brien", "Nolan",
            "Brennan", "Kavanagh", "Gallagher", "Fitzgerald", "Moran",
        ],
    ),
    # 9: Japanese (romanised, long vowels written plain)
    (
        ["Japani"],
        [
            "Tanaka", "Watanabe", "Nakamura", "Yoshida", "Yamada",
            "Sasaki", "Yamaguchi", "Matsumoto", "Kimura", "Hayashi",
            "Shimizu", "Mori", "Ikeda", "Hashimoto", "Ishikawa",
            "Maeda", "Fujita", "Ogawa", "Goto", "Hasegawa",
            "Murakami", "Hosokawa", "Ishii", "Saito", "Sakamoto",
            "Endo", "Fujii", "Nishimura", "Fukuda", "Miura",
            "Fujiwara", "Okamoto", "Nakagawa", "Ono", "Tamura",
            "Takeuchi", "Kaneko", "Wada", "Nakayama", "Ishida",
            "Ueda", "Morita", "Hara", "Shibata", "Sakai",
            "Kudo", "Yokoyama", "Miyazaki", "Miyamoto", "Uchida",
            "Ando", "Ohno", "Maruyama", "Imai", "Takada",
            "Ueno", "Sugiyama", "Masuda", "Sugawara", "Hirano",
            "Kojima", "Chiba", "Kubo", "Matsui", "Iwasaki",
            "Sakurai", "Kinoshita", "Noguchi", "Matsuo", "Kikuchi",
            "Sano", "Onishi", "Sugimoto", "Arakawa", "Hirata",
            "Kawaguchi", "Okazaki", "Iida", "Nagai", "Higuchi",
            "Yano", "Koyama", "Ochiai", "Kaneda", "Nishida",
            "Kuroda", "Horie", "Tsuji", "Nagata", "Hamada",
            "Kawamura", "Ishihara", "Sekine", "Takano", "Oda",
            "Kitamura", "Kuwabara", "Tsuda", "Moriyama", "Kamiya",
        ],
    ),
    # 10: West and South Slavic. Letters Windows-1252 lacks are written
    # plainly (l for l-stroke, c for c-caron/c-acute, and so on).
    (
        ["Puola", "Tšekki", "Slovakia", "Kroatia", "Slovenia"],
        [
            # Polish
            "Nowak", "Kowalski", "Wisniewski", "Wójcik", "Kowalczyk",
            "Kaminski", "Lewandowski", "Zielinski", "Szymanski", "Wozniak",
            "Kozlowski", "Jankowski", "Mazur", "Wojciechowski", "Kwiatkowski",
            "Krawczyk", "Kaczmarek", "Piotrowski", "Grabowski", "Zajac",
            "Pawlowski", "Michalski", "Wieczorek", "Jablonski", "Wróbel",
            "Nowakowski", "Majewski", "Olszewski", "Malinowski", "Jaworski",
            "Adamczyk", "Dudek", "Nowicki", "Pawlak", "Górski",
            "Witkowski", "Walczak", "Sikora", "Baran", "Rutkowski",
            # Czech
            "Soukup", "Svoboda", "Novotný", "Dvorák", "Cerný",
            "Procházka", "Kucera", "Veselý", "Horák", "Nemec",
            "Pokorný", "Marek", "Pospíšil", "Hájek", "Jelínek",
            "Beneš", "Fiala", "Sedlácek", "Doležal", "Zeman",
            "Navrátil", "Cermák", "Vanek", "Blažek", "Bartoš",
            "Vlcek", "Musil", "Šimek", "Malý", "Holub",
            # Slovak
            "Šimko", "Kovác", "Varga", "Baláž", "Molnár",
            "Lukác", "Kollár", "Hudák", "Oravec", "Gajdoš",
            # Croatian
            "Babic", "Maric", "Juric", "Kovacevic", "Kneževic",
            "Vukovic", "Markovic", "Tomic", "Grgic", "Radic",
            # Slovenian
            "Horvat", "Kranjc", "Zupancic", "Potocnik", "Mlakar",
            "Vidmar", "Golob", "Hribar", "Kastelic", "Žagar",
        ],
    ),
]

# Sizes the game reserves for each pool.
SPONSOR_COUNT = 50
ENGINE_COUNT = 30
OIL_COUNT = 20
TYRE_COUNT = 10
MANAGER_COUNT = 30
SURNAMES_PER_GROUP = 100
SPONSOR_MAX_LEN = 20


def check_names(label, names, expected):
    """Stops the build on a wrong count, a duplicate or a forbidden char."""
    if len(names) != expected:
        sys.exit(f"{label}: {len(names)} names, expected {expected}")
    seen = set()
    for name in names:
        if not name or name != name.strip():
            sys.exit(f"{label}: bad spacing in {name!r}")
        if '"' in name or "," in name:
            sys.exit(f"{label}: quote or comma in {name!r}")
        if name in seen:
            sys.exit(f"{label}: duplicate {name!r}")
        seen.add(name)


def quoted(text):
    return f'"{text}"'


def write_file(root, filename, lines):
    # Strict cp1252: a character the codepage can't hold is an error.
    data = "".join(line + "\r\n" for line in lines).encode("cp1252", "strict")
    path = os.path.join(root, "data", filename)
    with open(path, "wb") as out:
        out.write(data)


def counted(names):
    return [str(len(names))] + [quoted(n) for n in names]


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    os.makedirs(os.path.join(root, "data"), exist_ok=True)

    check_names("sponsors", SPONSORS, SPONSOR_COUNT)
    for name in SPONSORS:
        if len(name) > SPONSOR_MAX_LEN:
            sys.exit(f"sponsors: {name!r} is longer than {SPONSOR_MAX_LEN}")
    check_names("engines", ENGINES, ENGINE_COUNT)
    check_names("oils", OILS, OIL_COUNT)
    check_names("tyres", TYRES, TYRE_COUNT)
    check_names("managers", MANAGERS, MANAGER_COUNT)

    write_file(root, "sponsori.444", counted(SPONSORS))
    write_file(root, "moottori.444", counted(ENGINES))
    write_file(root, "oljyt.444", counted(OILS))
    write_file(root, "renkaat.444", counted(TYRES))
    write_file(root, "manageri.444", counted(MANAGERS))

    for group, (countries, surnames) in enumerate(DRIVER_GROUPS, start=1):
        check_names(f"driver{group} countries", countries, len(countries))
        check_names(f"driver{group} surnames", surnames, SURNAMES_PER_GROUP)
        write_file(root, f"driver{group}.444",
                   counted(countries) + counted(surnames))


if __name__ == "__main__":
    main()
