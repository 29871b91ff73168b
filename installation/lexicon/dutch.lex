# Dutch (Nederlands). Word classes (Type) and genders (GType) as the Dutch inflection uses
# them: de-words M or F, het-words N; verbs i, t or r. Irregular forms follow at the end.
@language NL
@edition 01-12-2026

# Nature
akvo       = water {Type=1 GType=N}
fajro      = vuur {Type=0 GType=N}
tero       = aarde {Type=13 GType=F} ; grond {Type=0 GType=M}
aero       = lucht {Type=10 GType=F}
suno       = zon {Type=0 GType=F}
luno       = maan {Type=0 GType=F}
stelo      = ster {Type=0 GType=F}
ĉielo      = hemel {Type=1 GType=M} ; lucht {Type=10 GType=F}
pluvo      = regen {Type=11 GType=M}
neĝo       = sneeuw {Type=4 GType=F}
vento      = wind {Type=0 GType=M}
maro       = zee {Type=9 GType=F KeyNo=5}
rivero     = rivier {Type=0 GType=F}
monto      = berg {Type=0 GType=M}
arbo       = boom {Type=0 GType=M}
floro      = bloem {Type=0 GType=F}
herbo      = gras {Type=0 GType=N}
ŝtono      = steen {Type=0 GType=M}
vintro     = winter {Type=12 GType=M}

# Time
tago       = dag {Type=9 GType=M KeyNo=2}
nokto      = nacht {Type=0 GType=F}
mateno     = morgen {Type=11 GType=M} ; ochtend {Type=0 GType=M}
vespero    = avond {Type=0 GType=M}
jaro       = jaar {Type=0 GType=N}
monato     = maand {Type=0 GType=F}
semajno    = week {Type=0 GType=F}
horo       = uur {Type=0 GType=N}
tempo      = tijd {Type=0 GType=M}

# People and the body
homo       = mens {Type=9 GType=M KeyNo=9}
viro       = man {Type=0 GType=M}
virino     = vrouw {Type=0 GType=F}
infano     = kind {Type=9 GType=N KeyNo=1}
patro      = vader {Type=1 GType=M}
patrino    = moeder {Type=1 GType=F}
frato      = broer {Type=1 GType=M}
fratino    = zus {Type=0 GType=F} ; zuster {Type=1 GType=F}
filo       = zoon {Type=0 GType=M}
filino     = dochter {Type=1 GType=F}
amiko      = vriend {Type=0 GType=M}
amikino    = vriendin {Type=0 GType=F}
nomo       = naam {Type=0 GType=M}
kapo       = hoofd {Type=0 GType=N} ; kop {Type=0 GType=M}
okulo      = oog {Type=9 GType=N KeyNo=6}
orelo      = oor {Type=0 GType=N}
nazo       = neus {Type=0 GType=M}
buŝo       = mond {Type=0 GType=M}
mano       = hand {Type=0 GType=F}
piedo      = voet {Type=0 GType=M}
koro       = hart {Type=0 GType=N}
sango      = bloed {Type=4 GType=N}
kuriero    = bode {Type=3 GType=M}
penso      = gedachte {Type=13 GType=F}

# Animals
hundo      = hond {Type=0 GType=M}
kato       = kat {Type=0 GType=F} ; poes {Type=0 GType=F}
ĉevalo     = paard {Type=0 GType=N}
bovino     = koe {Type=9 GType=F KeyNo=10}
birdo      = vogel {Type=1 GType=M}
fiŝo       = vis {Type=0 GType=M}

# House and town
domo       = huis {Type=0 GType=N}
pordo      = deur {Type=0 GType=F}
fenestro   = raam {Type=0 GType=N}
ĉambro     = kamer {Type=1 GType=F}
tablo      = tafel {Type=1 GType=F}
seĝo       = stoel {Type=0 GType=M}
lito       = bed {Type=0 GType=N}
libro      = boek {Type=0 GType=N}
letero     = brief {Type=0 GType=M}
lernejo    = school {Type=0 GType=F}
urbo       = stad {Type=9 GType=F KeyNo=3}
vilaĝo     = dorp {Type=0 GType=N}
vojo       = weg {Type=9 GType=M KeyNo=4}
ŝipo       = schip {Type=9 GType=N KeyNo=7}
lando      = land {Type=0 GType=N}
lingvo     = taal {Type=0 GType=F}
vorto      = woord {Type=0 GType=N}
kafejo     = café {Type=1 GType=N}
ideo       = idee {Type=1 GType=N}
aŭto       = auto {Type=2 GType=F}
foto       = foto {Type=2 GType=F}
bebo       = baby {Type=2 GType=M}

# Food and money
pano       = brood {Type=0 GType=N}
lakto      = melk {Type=4 GType=F}
viando     = vlees {Type=8 GType=N}
vino       = wijn {Type=0 GType=M}
teo        = thee {Type=4 GType=M}
salo       = zout {Type=8 GType=N}
ovo        = ei {Type=9 GType=N KeyNo=8}
mono       = geld {Type=4 GType=N}

# Homonyms: the numbered headwords keep the meanings apart.
banko      = bank (geldinstelling) {Type=0 GType=F}
banko1     = bank (om op te zitten) {Type=0 GType=F}
banko2     = oever {Type=1 GType=M} ; wal {Type=0 GType=M}
vato       = watten {Type=4 GType=P} ; watt {Type=11 GType=M}
vato1      = watt (eenheid van vermogen) {Type=11 GType=M}

# Names
Johano     = Jan {Type=5}
Petro      = Pieter {Type=20}
Anna       = Anna {Type=6}
Oto        = Otto {Type=21}
Nikolao    = Klaas {Type=7}
Tomaso     = Thomas {Type=22}

# Numbers
unu        = één ; een {Type=50 GType=o}
du         = twee
tri        = drie
kvar       = vier
kvin       = vijf
dek        = tien
cent       = honderd

# Adjectives
granda     = groot {Type=30}
malgranda  = klein {Type=30}
bona       = goed {Type=30}
malbona    = slecht {Type=30}
nova       = nieuw {Type=30}
malnova    = oud {Type=30}
juna       = jong {Type=30}
bela       = mooi {Type=30}
varma      = warm {Type=30}
malvarma   = koud {Type=30}
blanka     = wit {Type=30}
nigra      = zwart {Type=30}
ruĝa       = rood {Type=30}
verda      = groen {Type=30}
blua       = blauw {Type=30}

# Verbs: weak with ge- (40), without ge- (41), separable (42), with zijn (45-47), without
# vowel doubling (140-142); strong with hebben (43, 143), zijn (44, 144) or both (145);
# auxiliary verbs with hebben (48) and zijn (49).
labori     = werken {Type=40 GType=i}
fari       = maken {Type=40 GType=t} ; doen {Type=43 GType=t KeyNo=14}
aŭdi       = horen {Type=40 GType=t}
vivi       = leven {Type=40 GType=i}
loĝi       = wonen {Type=40 GType=i}
ludi       = spelen {Type=40 GType=t}
lerni      = leren {Type=40 GType=t}
babili     = praten {Type=40 GType=i}
kuiri      = koken {Type=40 GType=t}
ami        = houden van ; beminnen {Type=41 GType=t}
kuri       = rennen {Type=40 GType=i}
desegni    = tekenen {Type=140 GType=t}
promeni    = wandelen {Type=140 GType=i}
pagi       = betalen {Type=41 GType=t}
ripeti     = herhalen {Type=41 GType=t}
rakonti    = vertellen {Type=41 GType=t}
rememori   = herinneren {Type=141 GType=t}
sin rememori = zich herinneren {Type=141 GType=r}
telefoni   = opbellen {Type=42 GType=t}
ordigi     = opruimen {Type=142 GType=t}
vojaĝi     = reizen {Type=45 GType=i}
transloĝiĝi = verhuizen {Type=46 GType=i}
plenkreski = opgroeien {Type=47 GType=i}
lavi       = wassen {Type=43 GType=t KeyNo=1}
sin lavi   = zich wassen {Type=43 GType=r KeyNo=1}
kanti      = zingen {Type=43 GType=t KeyNo=2}
trinki     = drinken {Type=43 GType=t KeyNo=3}
manĝi      = eten {Type=43 GType=t KeyNo=4}
vidi       = zien {Type=43 GType=t KeyNo=5}
skribi     = schrijven {Type=43 GType=t KeyNo=6}
legi       = lezen {Type=43 GType=t KeyNo=7}
paroli     = spreken {Type=43 GType=t KeyNo=8}
doni       = geven {Type=43 GType=t KeyNo=9}
dormi      = slapen {Type=43 GType=i KeyNo=10}
scii       = weten {Type=43 GType=t KeyNo=11}
noti       = opschrijven {Type=143 GType=t KeyNo=6}
veni       = komen {Type=44 GType=i KeyNo=12}
iri        = gaan {Type=44 GType=i KeyNo=13}
morti      = sterven {Type=44 GType=i KeyNo=15}
resti      = blijven {Type=44 GType=i KeyNo=16}
ellitiĝi   = opstaan {Type=144 GType=i KeyNo=17}
piediri    = lopen {Type=145 GType=i KeyNo=18}
forgesi    = vergeten {Type=145 GType=t KeyNo=19}
havi       = hebben {Type=48 GType=t KeyNo=1}
povi       = kunnen {Type=48 GType=t KeyNo=3}
esti       = zijn {Type=49 GType=i KeyNo=2}
fariĝi     = worden {Type=49 GType=i KeyNo=4}

# Small words
la         = de {Type=50 GType=b} ; het {Type=50 GType=b}
en         = in {Type=60}
kun        = met {Type=60}
sur        = op {Type=60}
al         = naar {Type=60}
por        = voor {Type=60}
kaj        = en
sed        = maar
jes        = ja
ne         = nee ; niet
dankon     = dank je ; dank u (beleefd)
saluton    = hallo ; dag

# Spellings of before 1947 and frequent variants, and their standard forms.
@alt mensch = mens
@alt visch = vis
@alt cafe = café
@alt ideeen = ideeën

# Place names
@place Nederlando = Nederland ; Holland
@place Belgio = België
@place Amsterdamo = Amsterdam
@place Roterdamo = Rotterdam
@place Hago = Den Haag
@place Antverpeno = Antwerpen
@place Bruselo = Brussel
@place Parizo = Parijs
@place Londono = Londen
@place Berlino = Berlijn
@place Eŭropo = Europa

# Irregular nouns: plural and diminutive ("/" = kindje with kindertjes and kindjes).
@row IrregularNouns KeyNo=1 Meervoud="kinderen" Verkleinvorm="/"
@row IrregularNouns KeyNo=2 Meervoud="dagen" Verkleinvorm="dagje"
@row IrregularNouns KeyNo=3 Meervoud="steden" Verkleinvorm="stadje"
@row IrregularNouns KeyNo=4 Meervoud="wegen" Verkleinvorm="weggetje"
@row IrregularNouns KeyNo=5 Meervoud="zeeën" Verkleinvorm="zeetje"
@row IrregularNouns KeyNo=6 Meervoud="ogen" Verkleinvorm="oogje"
@row IrregularNouns KeyNo=7 Meervoud="schepen" Verkleinvorm="scheepje"
@row IrregularNouns KeyNo=8 Meervoud="eieren" Verkleinvorm="eitje"
@row IrregularNouns KeyNo=9 Meervoud="mensen" Verkleinvorm="mensje"
@row IrregularNouns KeyNo=10 Meervoud="koeien" Verkleinvorm="koetje"

# Strong verbs: present singular and plural, past singular and plural, past participle.
@row StrongVerbs KeyNo=1 SPresentForm="was" PPresentForm="wassen" SPastForm="waste" PPastForm="wasten" PastParticiple="gewassen"
@row StrongVerbs KeyNo=2 SPresentForm="zing" PPresentForm="zingen" SPastForm="zong" PPastForm="zongen" PastParticiple="gezongen"
@row StrongVerbs KeyNo=3 SPresentForm="drink" PPresentForm="drinken" SPastForm="dronk" PPastForm="dronken" PastParticiple="gedronken"
@row StrongVerbs KeyNo=4 SPresentForm="eet" PPresentForm="eten" SPastForm="at" PPastForm="aten" PastParticiple="gegeten"
@row StrongVerbs KeyNo=5 SPresentForm="zie" PPresentForm="zien" SPastForm="zag" PPastForm="zagen" PastParticiple="gezien"
@row StrongVerbs KeyNo=6 SPresentForm="schrijf" PPresentForm="schrijven" SPastForm="schreef" PPastForm="schreven" PastParticiple="geschreven"
@row StrongVerbs KeyNo=7 SPresentForm="lees" PPresentForm="lezen" SPastForm="las" PPastForm="lazen" PastParticiple="gelezen"
@row StrongVerbs KeyNo=8 SPresentForm="spreek" PPresentForm="spreken" SPastForm="sprak" PPastForm="spraken" PastParticiple="gesproken"
@row StrongVerbs KeyNo=9 SPresentForm="geef" PPresentForm="geven" SPastForm="gaf" PPastForm="gaven" PastParticiple="gegeven"
@row StrongVerbs KeyNo=10 SPresentForm="slaap" PPresentForm="slapen" SPastForm="sliep" PPastForm="sliepen" PastParticiple="geslapen"
@row StrongVerbs KeyNo=11 SPresentForm="weet" PPresentForm="weten" SPastForm="wist" PPastForm="wisten" PastParticiple="geweten"
@row StrongVerbs KeyNo=12 SPresentForm="kom" PPresentForm="komen" SPastForm="kwam" PPastForm="kwamen" PastParticiple="gekomen"
@row StrongVerbs KeyNo=13 SPresentForm="ga" PPresentForm="gaan" SPastForm="ging" PPastForm="gingen" PastParticiple="gegaan"
@row StrongVerbs KeyNo=14 SPresentForm="doe" PPresentForm="doen" SPastForm="deed" PPastForm="deden" PastParticiple="gedaan"
@row StrongVerbs KeyNo=15 SPresentForm="sterf" PPresentForm="sterven" SPastForm="stierf" PPastForm="stierven" PastParticiple="gestorven"
@row StrongVerbs KeyNo=16 SPresentForm="blijf" PPresentForm="blijven" SPastForm="bleef" PPastForm="bleven" PastParticiple="gebleven"
@row StrongVerbs KeyNo=17 SPresentForm="sta" PPresentForm="staan" SPastForm="stond" PPastForm="stonden" PastParticiple="gestaan"
@row StrongVerbs KeyNo=18 SPresentForm="loop" PPresentForm="lopen" SPastForm="liep" PPastForm="liepen" PastParticiple="gelopen"
@row StrongVerbs KeyNo=19 SPresentForm="vergeet" PPresentForm="vergeten" SPastForm="vergat" PPastForm="vergaten" PastParticiple="vergeten"

# Auxiliary verbs: every form from the table.
@row AuxiliaryVerbs KeyNo=1 Infinitief="hebben" Subjunctief="hebbe" PresentParticiple="hebbend" PastParticiple="gehad" Imperatief1="heb" Imperatief2="hebt" STTIkVorm="heb" STTJijVorm="hebt" STTGijVorm="hebt" STTHijVorm="heeft" PTTVorm="hebben" SVTVorm="had" SVTGijVorm="hadt" PVTVorm="hadden"
@row AuxiliaryVerbs KeyNo=2 Infinitief="zijn" Subjunctief="zij" PresentParticiple="zijnde" PastParticiple="geweest" Imperatief1="wees" Imperatief2="weest" STTIkVorm="ben" STTJijVorm="bent" STTGijVorm="zijt" STTHijVorm="is" PTTVorm="zijn" SVTVorm="was" SVTGijVorm="waart" PVTVorm="waren"
@row AuxiliaryVerbs KeyNo=3 Infinitief="kunnen" Subjunctief="kunne" PresentParticiple="kunnend" PastParticiple="gekund" STTIkVorm="kan" STTJijVorm="kunt" STTGijVorm="kunt" STTHijVorm="kan" PTTVorm="kunnen" SVTVorm="kon" SVTGijVorm="kondt" PVTVorm="konden"
@row AuxiliaryVerbs KeyNo=4 Infinitief="worden" Subjunctief="worde" PresentParticiple="wordend" PastParticiple="geworden" Imperatief1="word" Imperatief2="wordt" STTIkVorm="word" STTJijVorm="wordt" STTGijVorm="wordt" STTHijVorm="wordt" PTTVorm="worden" SVTVorm="werd" SVTGijVorm="werdt" PVTVorm="werden"

# Separable prefixes, longer ones first where one begins another.
@row Prefixes Prefix="aan"
@row Prefixes Prefix="af"
@row Prefixes Prefix="mee"
@row Prefixes Prefix="op"
@row Prefixes Prefix="terug"
@row Prefixes Prefix="uit"
@row Prefixes Prefix="weg"

# More everyday words
mi         = ik
vi         = jij ; je ; u (beleefd)
li         = hij
ŝi         = zij ; ze
ni         = wij ; we
ili        = zij ; ze
kiu        = wie
kio        = wat
kie        = waar
kiam       = wanneer
nun        = nu
hodiaŭ     = vandaag
morgaŭ     = morgen
hieraŭ     = gisteren
dento      = tand {Type=0 GType=M}
haro       = haar {Type=0 GType=N}
pomo       = appel {Type=1 GType=M}
longa      = lang {Type=30}
mallonga   = kort {Type=30}
atendi     = wachten {Type=40 GType=i}
aĉeti      = kopen {Type=43 GType=t KeyNo=20}
helpi      = helpen {Type=43 GType=t KeyNo=21}
trovi      = vinden {Type=43 GType=t KeyNo=22}
@row StrongVerbs KeyNo=20 SPresentForm="koop" PPresentForm="kopen" SPastForm="kocht" PPastForm="kochten" PastParticiple="gekocht"
@row StrongVerbs KeyNo=21 SPresentForm="help" PPresentForm="helpen" SPastForm="hielp" PPastForm="hielpen" PastParticiple="geholpen"
@row StrongVerbs KeyNo=22 SPresentForm="vind" PPresentForm="vinden" SPastForm="vond" PPastForm="vonden" PastParticiple="gevonden"

# Words for the remaining inflection classes: weak verbs with zijn (46, 146, 47, 147) and the
# modal auxiliary verbs, each with its forms.
reĝo       = koning {Type=0 GType=M}
reĝino     = koningin {Type=0 GType=F}
muso       = muis {Type=0 GType=F}
maljuniĝi  = verouderen {Type=146 GType=i}
reveni     = terugkeren {Type=47 GType=i}
alteriĝi   = aanlanden {Type=147 GType=i}
devi       = moeten {Type=48 GType=t KeyNo=5}
rajti      = mogen {Type=48 GType=t KeyNo=6}
voli       = willen {Type=48 GType=t KeyNo=7}
@row AuxiliaryVerbs KeyNo=5 Infinitief="moeten" Subjunctief="moete" PresentParticiple="moetend" PastParticiple="gemoeten" STTIkVorm="moet" STTJijVorm="moet" STTGijVorm="moet" STTHijVorm="moet" PTTVorm="moeten" SVTVorm="moest" SVTGijVorm="moest" PVTVorm="moesten"
@row AuxiliaryVerbs KeyNo=6 Infinitief="mogen" Subjunctief="moge" PresentParticiple="mogend" PastParticiple="gemogen" STTIkVorm="mag" STTJijVorm="mag" STTGijVorm="moogt" STTHijVorm="mag" PTTVorm="mogen" SVTVorm="mocht" SVTGijVorm="mocht" PVTVorm="mochten"
@row AuxiliaryVerbs KeyNo=7 Infinitief="willen" Subjunctief="wille" PresentParticiple="willend" PastParticiple="gewild" Imperatief1="wil" Imperatief2="wilt" STTIkVorm="wil" STTJijVorm="wilt" STTGijVorm="wilt" STTHijVorm="wil" PTTVorm="willen" SVTVorm="wilde" SVTGijVorm="woudt" PVTVorm="wilden"
