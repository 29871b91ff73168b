# Core vocabulary: Dutch, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# Dutch (Nederlands). Word classes (Type) and genders (GType) as the Dutch inflection uses
# them: de-words M or F (m where either is used), het-words N; verbs i, t or r. Words whose
# forms the regular classes do not give carry their gender alone.
@language NL
@edition 03-01-2027

ne         = niet ; nee
la         = de {Type=50 GType=b} ; het {Type=50 GType=b}
esti       = zijn {GType=i}
de         = van {Type=60} ; uit (herkomst) {Type=60}
al         = naar {Type=60} ; aan {Type=60} ; tot {Type=60}
en         = in {Type=60}
kaj        = en
kiu        = wie ; welke ; die (betrekkelijk)
por        = voor {Type=60} ; om te
li         = hij
sed        = maar
pli        = meer
ĉiu        = ieder ; elk ; iedereen
se         = als ; indien
vi         = jij ; je ; u (beleefd)
havi       = hebben {GType=t}
ĝi         = het
oni        = men
sen        = zonder {Type=60}
per        = met (middel) {Type=60} ; door middel van
da         = van (na een hoeveelheid) {Type=60}
ol         = dan (bij vergelijking)
kiel       = hoe ; als ; zoals
veni       = komen {GType=i}
sia        = zijn (wederkerend) ; haar (wederkerend)
kio        = wat
tiu        = die ; dat ; deze
bona       = goed {Type=30}
ni         = wij ; we
tro        = te ; te veel
doni       = geven {GType=t}
eĉ         = zelfs
el         = uit {Type=60}
plej       = meest ; het meest
mi         = ik
kun        = met {Type=60}
pri        = over {Type=60}
fari       = maken {Type=40 GType=t} ; doen {GType=t}
dio        = god {GType=M}
aŭ         = of
povi       = kunnen {GType=t}
unu        = één ; een
sur        = op {Type=60}
granda     = groot {Type=30}
nek        = noch
si         = zich
homo       = mens {GType=M}
ebli       = mogelijk zijn
mono       = geld {Type=4 GType=N}
ĉio        = alles
kapo       = hoofd {Type=0 GType=N} ; kop {Type=0 GType=M}
ekzisti    = bestaan {GType=i}
post       = na {Type=60} ; achter {Type=60}
nur        = alleen ; maar ; slechts
kontraŭ    = tegen {Type=60}
iri        = gaan {GType=i}
mano       = hand {Type=0 GType=F}
okulo      = oog {GType=N}
nenio      = niets
manki      = ontbreken {GType=i}
vivi       = leven {Type=40 GType=i}
neniu      = niemand ; geen
mizero     = ellende {Type=13 GType=F}
kiam       = wanneer ; toen
afero      = zaak {Type=0 GType=F} ; ding {Type=0 GType=N}
nomo       = naam {Type=0 GType=M}
laŭ        = volgens {Type=60} ; langs {Type=60}
kie        = waar
vidi       = zien {GType=t}
iu         = iemand ; een of ander
mem        = zelf
laboro     = werk {Type=0 GType=N} ; arbeid {Type=10 GType=M}
amiko      = vriend {Type=0 GType=M}
devi       = moeten {GType=t}
tio        = dat ; dit
vorto      = woord {Type=0 GType=N}
alia       = ander {Type=30}
fremda     = vreemd {Type=30}
via        = jouw ; je ; uw (beleefd)
multe      = veel ; zeer
valori     = waard zijn ; gelden
ankaŭ      = ook
uzi        = gebruiken {Type=41 GType=t}
ĉe         = bij {Type=60}
valoro     = waarde {Type=13 GType=F}
pano       = brood {Type=0 GType=N}
bati       = slaan {GType=t}
ĝis        = tot {Type=60}
ĉiam       = altijd
scii       = weten {GType=t}
antaŭ      = voor {Type=60}
koro       = hart {Type=0 GType=N}
dum        = tijdens {Type=60} ; terwijl
atendi     = wachten {Type=40 GType=i} ; verwachten {Type=41 GType=t}
tempo      = tijd {Type=0 GType=M}
preni      = nemen {GType=t}
du         = twee
perdi      = verliezen {GType=t}
jam        = al ; reeds
bone       = goed
hundo      = hond {Type=0 GType=M}
saĝo       = wijsheid {GType=F}
resti      = blijven {GType=i}
tia        = zulk ; zo'n
bezoni     = nodig hebben
voli       = willen {GType=t}
propra     = eigen {Type=30}
kia        = wat voor ; hoe
helpi      = helpen {GType=t}
malsukcesi = mislukken {GType=i}
malsaĝulo  = dwaas {GType=M} ; gek {Type=0 GType=M}
tie        = daar
buŝo       = mond {Type=0 GType=M}
lango      = tong {Type=0 GType=F}
lia        = zijn
oro        = goud {Type=4 GType=N}
leĝo       = wet {Type=0 GType=F}
fariĝi     = worden {GType=i}
infano     = kind {GType=N}
forto      = kracht {Type=0 GType=F}
facile     = gemakkelijk ; makkelijk
malgranda  = klein {Type=30}
tuta       = heel {Type=30} ; geheel {Type=30}
montri     = tonen {Type=40 GType=t} ; laten zien
faro       = daad {GType=F}
lupo       = wolf {GType=M}
diablo     = duivel {Type=1 GType=M}
ŝtelisto   = dief {GType=M}
nova       = nieuw {Type=30}
trovi      = vinden {GType=t}
ankoraŭ    = nog
sidi       = zitten {GType=i}
malbona    = slecht {Type=30} ; kwaad {Type=30}
ofte       = vaak ; dikwijls
vivo       = leven {Type=11 GType=N}
mia        = mijn
tero       = aarde {Type=13 GType=F} ; grond {Type=0 GType=M}
morto      = dood {GType=M}
neniam     = nooit
serĉi      = zoeken {GType=t}
loko       = plaats {GType=F} ; plek {Type=0 GType=F}
diri       = zeggen {GType=t}
ricevi     = krijgen {GType=t} ; ontvangen {GType=t}
akvo       = water {Type=1 GType=N}
vento      = wind {Type=0 GType=M}
timi       = vrezen {Type=40 GType=t} ; bang zijn
pagi       = betalen {Type=41 GType=t}
tago       = dag {GType=M}
fino       = einde {Type=13 GType=N} ; eind {Type=0 GType=N}
deziri     = wensen {Type=40 GType=t}
domo       = huis {Type=0 GType=N}
feliĉo     = geluk {Type=4 GType=N}
malfeliĉo  = ongeluk {Type=0 GType=N}
sorto      = lot {GType=N} ; noodlot {GType=N}
ŝuldo      = schuld {Type=0 GType=F}
akiri      = verwerven {GType=t} ; verkrijgen {GType=t}
pro        = wegens {Type=60} ; om {Type=60}
malplena   = leeg {Type=30}
kara       = lief {Type=30} ; duur (kostbaar) {Type=30}
manĝo      = maaltijd {Type=0 GType=M} ; eten {Type=4 GType=N}
teni       = houden {GType=t}
konduki    = leiden {Type=40 GType=t} ; voeren {Type=40 GType=t}
atingi     = bereiken {Type=41 GType=t}
trafi      = treffen {GType=t} ; raken {Type=40 GType=t}
inter      = tussen {Type=60} ; onder {Type=60}
ami        = houden van ; beminnen {Type=41 GType=t}
fiŝo       = vis {Type=0 GType=M}
sako       = zak {Type=0 GType=M}
dento      = tand {Type=0 GType=M}
baldaŭ     = gauw ; spoedig ; binnenkort
krei       = scheppen {GType=t} ; creëren {GType=t}
ke         = dat
sama       = zelfde {Type=30}
koni       = kennen {Type=40 GType=t}
nekonata   = onbekend {Type=30}
bela       = mooi {Type=30}
kato       = kat {Type=0 GType=F} ; poes {Type=0 GType=F}
bovo       = rund {GType=N} ; os {Type=0 GType=M}
ŝafo       = schaap {GType=N}
peko       = zonde {Type=13 GType=F}
honoro     = eer {Type=4 GType=F}
orelo      = oor {Type=0 GType=N}
multa      = veel
averto     = waarschuwing {Type=10 GType=F}
forigi     = verwijderen {Type=141 GType=t}
forgesi    = vergeten {GType=t}
bato       = slag {GType=M} ; klap {Type=0 GType=M}
paroli     = spreken {GType=t} ; praten {Type=40 GType=i}
manĝi      = eten {GType=t}
sinjoro    = heer {GType=M} ; meneer {GType=M}
saĝulo     = wijze {GType=M}
pako       = pak {Type=0 GType=N} ; pakket {Type=0 GType=N}
aperi      = verschijnen {GType=i}
indiki     = aanwijzen {GType=t} ; aangeven {GType=t}
vojo       = weg {GType=M}
pasi       = voorbijgaan {GType=i} ; passeren {GType=i}
kapti      = vangen {GType=t}
linio      = lijn {Type=0 GType=F} ; regel {Type=1 GType=M}
ŝanĝi      = veranderen {Type=141 GType=t} ; wisselen {Type=140 GType=t}
poŝo       = zak {Type=0 GType=M}
ŝteli      = stelen {GType=t}
dolori     = pijn doen
vizaĝo     = gezicht {Type=0 GType=N}
edzino     = echtgenote {Type=13 GType=F} ; vrouw {Type=0 GType=F}
morgaŭ     = morgen
mensogi    = liegen {GType=i}
troviĝi    = zich bevinden {GType=r}
tiel       = zo
plena      = vol {Type=30}
for        = weg ; voort
fidi       = vertrouwen {Type=41 GType=t}
longa      = lang {Type=30}
tuŝi       = aanraken {Type=42 GType=t}
najbaro    = buurman {GType=M} ; buur {GType=M}
bono       = goed (het goede) {GType=N}
ŝtono      = steen {Type=0 GType=M}
muro       = muur {Type=0 GType=M}
gasto      = gast {Type=0 GType=M}
stari      = staan {GType=i}
arbaro     = bos {Type=0 GType=N} ; woud {Type=0 GType=N}
virino     = vrouw {Type=0 GType=F}
silenti    = zwijgen {GType=i}
saĝa       = wijs {Type=30} ; verstandig {Type=30}
bastono    = stok {Type=0 GType=M}
malamiko   = vijand {Type=0 GType=M}
muŝo       = vlieg {Type=0 GType=F}
peti       = vragen {GType=t} ; verzoeken {GType=t}
legi       = lezen {GType=t}
unua       = eerst {Type=30}
elekti     = kiezen {GType=t}
komenci    = beginnen {GType=t}
longe      = lang ; lange tijd
nenia      = geen
danĝera    = gevaarlijk {Type=30}
sub        = onder {Type=60}
vero       = waarheid {GType=F}
arbo       = boom {Type=0 GType=M}
zorgi      = zorgen {Type=40 GType=i}
memoro     = herinnering {Type=10 GType=F} ; geheugen {Type=11 GType=N}
eviti      = vermijden {GType=t}
maro       = zee {GType=F}
senti      = voelen {Type=40 GType=t}
fajro      = vuur {Type=0 GType=N}
parolo     = spraak {Type=4 GType=F} ; woord {Type=0 GType=N}
guto       = druppel {Type=1 GType=M}
plaĉi      = bevallen {GType=i}
gusto      = smaak {Type=0 GType=M}
vulpo      = vos {Type=0 GType=M}
tra        = door {Type=60}
celo       = doel {Type=0 GType=N}
kiom       = hoeveel
ĉar        = omdat ; want
ĝusta      = juist {Type=30} ; correct {Type=30}
ĝia        = zijn ; haar
ago        = daad {GType=F} ; handeling {Type=10 GType=F}
tamen      = toch ; echter
kompreni   = begrijpen {GType=t}
aŭskulti   = luisteren {Type=140 GType=i}
kuri       = rennen {Type=40 GType=i} ; lopen {GType=i}
plenumi    = vervullen {Type=41 GType=t} ; uitvoeren {Type=42 GType=t}
tipo       = type {Type=11 GType=N}
fali       = vallen {GType=i}
haro       = haar {Type=0 GType=N}
frue       = vroeg
muso       = muis {Type=0 GType=F}
amo        = liefde {Type=13 GType=F}
piedo      = voet {Type=0 GType=M}
mondo      = wereld {Type=0 GType=F}
kalkulo    = berekening {Type=10 GType=F}
cerbo      = hersenen {GType=P} ; brein {Type=0 GType=N}
vesto      = kleding {Type=10 GType=F} ; kledingstuk {Type=0 GType=N}
nazo       = neus {Type=0 GType=M}
frato      = broer {Type=1 GType=M}
doloro     = pijn {Type=0 GType=F}
naskiĝi    = geboren worden
karesi     = strelen {Type=40 GType=t} ; liefkozen {GType=t}
boji       = blaffen {Type=40 GType=i}
malsato    = honger {Type=11 GType=M}
lipo       = lip {Type=0 GType=F}
malsaĝa    = dom {Type=30} ; dwaas {Type=30}
malriĉulo  = arme {GType=M}
promeso    = belofte {Type=13 GType=F}
stomako    = maag {Type=0 GType=F}
io         = iets
postuli    = eisen {Type=40 GType=t}
difini     = definiëren {GType=t} ; bepalen {Type=41 GType=t}
malnova    = oud {Type=30}
malfermi   = openen {Type=140 GType=t} ; opendoen {GType=t}
aero       = lucht {Type=10 GType=F}
monto      = berg {Type=0 GType=M}
amaso      = menigte {Type=13 GType=F} ; hoop {Type=0 GType=M}
ĉevalo     = paard {Type=0 GType=N}
lerni      = leren {Type=40 GType=t}
esperi     = hopen {Type=40 GType=t}
espero     = hoop {Type=4 GType=F}
gardi      = bewaken {Type=41 GType=t} ; hoeden {Type=40 GType=t}
ligno      = hout {Type=0 GType=N}
metio      = ambacht {Type=0 GType=N} ; vak {GType=N}
ĉielo      = hemel {Type=1 GType=M} ; lucht {Type=10 GType=F}
vundo      = wond {Type=0 GType=F} ; wonde {Type=13 GType=F}
ovo        = ei {GType=N}
taŭgi      = deugen {Type=40 GType=i} ; geschikt zijn
plezuro    = plezier {Type=11 GType=N} ; genoegen {Type=11 GType=N}
riĉulo     = rijkaard {GType=M}
horo       = uur {Type=0 GType=N}
ili        = zij ; ze
ligo       = band {Type=0 GType=M} ; verbinding {Type=10 GType=F} ; bond {Type=0 GType=M}
reveni     = terugkomen {GType=i} ; terugkeren {Type=47 GType=i}
enhavi     = bevatten {GType=t}
subteni    = steunen {Type=40 GType=t} ; ondersteunen {GType=t}
stato      = toestand {Type=0 GType=M} ; staat {Type=0 GType=M}
memori     = zich herinneren {Type=141 GType=r} ; onthouden {GType=t}
eliri      = naar buiten gaan ; uitgaan {GType=i}
ĉapo       = muts {GType=F} ; pet {Type=0 GType=F}
ĉesi       = ophouden {GType=i} ; stoppen {Type=40 GType=i}
savi       = redden {Type=40 GType=t}
fini       = beëindigen {GType=t} ; afmaken {Type=42 GType=t}
riĉa       = rijk {Type=30}
hodiaŭ     = vandaag
malbono    = kwaad {Type=4 GType=N}
havo       = bezit {Type=4 GType=N} ; have {Type=4 GType=F}
forta      = sterk {Type=30}
puni       = straffen {Type=40 GType=t}
eraro      = fout {Type=0 GType=F} ; vergissing {Type=10 GType=F}
tiri       = trekken {GType=t}
ofico      = ambt {Type=0 GType=N}
poto       = pot {Type=0 GType=M}
birdo      = vogel {Type=1 GType=M}
ataki      = aanvallen {GType=t}
plori      = huilen {Type=40 GType=i} ; wenen {Type=40 GType=i}
ploro      = gehuil {Type=4 GType=N}
laŭdi      = prijzen {GType=t} ; loven {Type=40 GType=t}
kuko       = koek {Type=0 GType=M} ; taart {Type=0 GType=F}
ordoni     = bevelen {GType=t}
patrino    = moeder {Type=1 GType=F}
edziĝo     = huwelijk {Type=10 GType=N}
kovri      = bedekken {Type=41 GType=t}
insulti    = beledigen {Type=141 GType=t} ; uitschelden {GType=t}
malsata    = hongerig {Type=30}
sufero     = lijden {Type=11 GType=N}
malproksime = ver ; veraf
nombro     = getal {Type=0 GType=N} ; aantal {Type=0 GType=N}
kampo      = veld {Type=0 GType=N} ; akker {Type=1 GType=M}
pordo      = deur {Type=0 GType=F}
listo      = lijst {Type=0 GType=F}
tre        = zeer ; heel
ludo       = spel {GType=N}
dek        = tien
regi       = regeren {GType=t} ; besturen {Type=41 GType=t}
okazo      = gelegenheid {GType=F} ; geval {GType=N}
je         = om (bij tijdstippen) {Type=60}
labori     = werken {Type=40 GType=i}
peli       = drijven {GType=t} ; jagen {GType=t}
moro       = zede {Type=13 GType=F} ; gewoonte {Type=13 GType=F}
vino       = wijn {Type=0 GType=M}
rapidi     = zich haasten {Type=40 GType=r}
puno       = straf {Type=0 GType=F}
aŭdi       = horen {Type=40 GType=t}
barbo      = baard {Type=0 GType=M}
dormi      = slapen {GType=i}
edzo       = echtgenoot {GType=M} ; man {Type=0 GType=M}
instrui    = onderwijzen {GType=t} ; leren {Type=40 GType=t}
pago       = betaling {Type=10 GType=F}
kredi      = geloven {Type=41 GType=t}
mastro     = heer des huizes {GType=M} ; baas {Type=0 GType=M}
festo      = feest {Type=0 GType=N}
peki       = zondigen {Type=140 GType=i}
lakto      = melk {Type=4 GType=F}
rivero     = rivier {Type=0 GType=F}
malpaco    = onenigheid {GType=F} ; twist {Type=0 GType=M}
mielo      = honing {Type=4 GType=M}
mordi      = bijten {GType=t}
ŝati       = houden van ; waarderen {GType=t}
sanktulo   = heilige {Type=13 GType=M}
kandelo    = kaars {GType=F}
konscienco = geweten {Type=11 GType=N}
juneco     = jeugd {Type=4 GType=F}
groŝo      = stuiver {Type=1 GType=M}
malpli     = minder
informo    = informatie {Type=11 GType=F} ; inlichting {Type=10 GType=F}
ordo       = orde {Type=13 GType=F} ; volgorde {Type=13 GType=F}
esprimo    = uitdrukking {Type=10 GType=F}
antaŭe     = vroeger ; vooraf
peto       = verzoek {Type=0 GType=N} ; vraag {Type=0 GType=F}
servi      = dienen {Type=40 GType=i}
lasta      = laatst {Type=30}
fiaski     = mislukken {GType=i}
sendi      = zenden {GType=t} ; sturen {Type=40 GType=t}
daŭri      = duren {Type=40 GType=i}
limo       = grens {GType=F}
posedi     = bezitten {GType=t}
skribi     = schrijven {GType=t}
aparte     = apart ; afzonderlijk
atenti     = opletten {GType=i} ; letten op
parto      = deel {Type=0 GType=N} ; gedeelte {Type=13 GType=N}
truo       = gat {GType=N}
agi        = handelen {Type=140 GType=i}
rigardi    = kijken {GType=i} ; bekijken {GType=t}
malmulte   = weinig
aĝo        = leeftijd {Type=0 GType=M} ; ouderdom {Type=4 GType=M}
ŝelo       = schil {Type=0 GType=F} ; schors {GType=F}
ekster     = buiten {Type=60}
volo       = wil {Type=4 GType=M}
rapide     = snel ; vlug
suno       = zon {Type=0 GType=F}
urbo       = stad {GType=F}
felo       = vacht {Type=0 GType=F} ; vel {Type=0 GType=N}
zorgo      = zorg {Type=0 GType=F}
ridi       = lachen {GType=i}
taksi      = schatten {Type=40 GType=t} ; taxeren {GType=t}
kolero     = woede {Type=13 GType=F} ; toorn {Type=4 GType=M}
blovi      = blazen {GType=t} ; waaien {GType=i}
konsilo    = raad {Type=4 GType=M} ; advies {GType=N}
potenco    = macht {Type=0 GType=F}
edziĝi     = trouwen {GType=i}
profiti    = profiteren {GType=i}
kruro      = been {GType=N}
urso       = beer {Type=0 GType=M}
bezono     = behoefte {Type=13 GType=F}
danĝero    = gevaar {Type=0 GType=N}
mieno      = gelaatsuitdrukking {Type=10 GType=F} ; mine {Type=11 GType=F}
prudento   = verstand {Type=4 GType=N}
pasero     = mus {Type=0 GType=F}
riĉeco     = rijkdom {Type=0 GType=M}
halti      = stoppen {Type=40 GType=i} ; stilstaan {GType=i}
devigi     = dwingen {GType=t}
poste      = later ; daarna
voki       = roepen {GType=t}
ajn        = ook maar (kiu ajn = wie ook maar)
provi      = proberen {Type=40 GType=t}
korpo      = lichaam {Type=0 GType=N}
prezenti   = voorstellen {GType=t}
sukceso    = succes {Type=0 GType=N}
sango      = bloed {Type=4 GType=N}
akiro      = verwerving {Type=10 GType=F}
sufiĉi     = volstaan {GType=i} ; genoeg zijn
semi       = zaaien {GType=t}
jaro       = jaar {Type=0 GType=N}
aranĝi     = regelen {Type=140 GType=t} ; ordenen {Type=140 GType=t}
ordono     = bevel {GType=N}
ĉie        = overal
plendo     = klacht {Type=0 GType=F}
perei      = omkomen {GType=i} ; vergaan {GType=i}
donaci     = schenken {GType=t}
kiso       = kus {Type=0 GType=M}
malaperi   = verdwijnen {GType=i}
krii       = schreeuwen {Type=40 GType=i} ; roepen {GType=t}
peno       = moeite {Type=13 GType=F}
flui       = stromen {Type=40 GType=i} ; vloeien {Type=40 GType=i}
bruli      = branden {Type=40 GType=i}
malbone    = slecht
pafi       = schieten {GType=t}
reĝo       = koning {Type=0 GType=M}
virto      = deugd {Type=0 GType=F}
ŝtelo      = diefstal {Type=0 GType=M}
facila     = gemakkelijk {Type=30} ; makkelijk {Type=30}
juĝi       = oordelen {Type=40 GType=t} ; rechten {Type=40 GType=t}
juĝo       = oordeel {GType=N} ; vonnis {GType=N}
danci      = dansen {Type=40 GType=i}
frukto     = vrucht {Type=0 GType=F}
fumo       = rook {Type=4 GType=M}
ĝojo       = vreugde {Type=13 GType=F}
animo      = ziel {Type=0 GType=F}
vespero    = avond {Type=0 GType=M}
herbo      = gras {Type=0 GType=N} ; kruid {Type=0 GType=N}
kosti      = kosten {Type=40 GType=t}
nutri      = voeden {Type=40 GType=t}
porko      = varken {Type=1 GType=N}
preĝo      = gebed {GType=N}
tablo      = tafel {Type=1 GType=F}
ŝpari      = sparen {Type=40 GType=t}
mezuro     = maat {Type=0 GType=F}
sperta     = ervaren {Type=30} ; bedreven {Type=30}
sperto     = ervaring {Type=10 GType=F}
fiera      = trots {Type=30}
detrui     = vernietigen {Type=141 GType=t} ; verwoesten {Type=41 GType=t}
feliĉa     = gelukkig {Type=30}
difekti    = beschadigen {Type=141 GType=t}
profito    = winst {Type=0 GType=F} ; voordeel {GType=N}
silento    = stilte {Type=13 GType=F}
turmenti   = kwellen {Type=40 GType=t} ; pijnigen {Type=140 GType=t}
amata      = bemind {Type=30} ; geliefd {Type=30}
fianĉo     = verloofde {Type=13 GType=M} ; bruidegom {GType=M}
maljuna    = oud {Type=30}
festeno    = feestmaal {Type=0 GType=N} ; gastmaal {Type=0 GType=N}
tajloro    = kleermaker {Type=1 GType=M}
malproksima = ver {Type=30}
gorĝo      = keel {Type=0 GType=M}
minaci     = dreigen {Type=40 GType=i} ; bedreigen {Type=141 GType=t}
nesto      = nest {Type=0 GType=N}
rato       = rat {Type=0 GType=F}
glaso      = glas (drinkglas) {GType=N}
deziro     = wens {GType=M}
alporti    = brengen {GType=t} ; aanbrengen {GType=t}
vazo       = vaas {GType=F} ; vat {GType=N}
fasto      = vasten {Type=4 GType=N}
foriri     = weggaan {GType=i} ; vertrekken {GType=i}
subite     = plotseling ; opeens
amikeco    = vriendschap {Type=10 GType=F}
vinagro    = azijn {Type=0 GType=M}
kokino     = kip {Type=0 GType=F} ; hen {Type=0 GType=F}
leviĝi     = opstaan {GType=i} ; zich verheffen {GType=r}
bravulo    = dappere {Type=13 GType=M} ; held {Type=0 GType=M}
filino     = dochter {Type=1 GType=F}
servanto   = dienaar {GType=M} ; bediende {Type=13 GType=M}
maljuneco  = ouderdom {Type=4 GType=M}
sukcesi    = slagen {Type=45 GType=i} ; lukken {Type=45 GType=i}
finiĝi     = eindigen {Type=140 GType=i} ; aflopen {GType=i}
egali      = gelijk zijn ; evenaren {GType=t}
nulo       = nul {Type=0 GType=F}
anstataŭ   = in plaats van
sklavo     = slaaf {GType=M}
ambaŭ      = beide ; allebei
raporti    = berichten {Type=41 GType=t} ; rapporteren {GType=t}
formo      = vorm {Type=0 GType=M}
grupo      = groep {Type=0 GType=F}
salti      = springen {GType=i}
demandi    = vragen {GType=t}
plenigi    = vullen {Type=40 GType=t}
nun        = nu
alta       = hoog {Type=30}
kalkuli    = rekenen {Type=140 GType=t} ; berekenen {Type=141 GType=t}
demando    = vraag {Type=0 GType=F}
komenciĝi  = beginnen {GType=i}
paro       = paar {Type=0 GType=N}
konstrui   = bouwen {Type=40 GType=t}
kune       = samen
adreso     = adres {GType=N}
iom        = wat ; een beetje
manko      = gebrek {GType=N} ; tekort {Type=0 GType=N}
aranĝo     = regeling {Type=10 GType=F} ; schikking {Type=10 GType=F}
meti       = leggen {GType=t} ; zetten {Type=40 GType=t} ; stellen {Type=40 GType=t}
servo      = dienst {Type=0 GType=M}
grando     = grootte {Type=13 GType=F}
kaŝi       = verbergen {GType=t} ; verstoppen {Type=41 GType=t}
rapida     = snel {Type=30} ; vlug {Type=30}
elekto     = keuze {Type=13 GType=F} ; verkiezing {Type=10 GType=F}
komuna     = gemeenschappelijk {Type=30} ; gemeen {Type=30}
kongrui    = overeenkomen {GType=i} ; overeenstemmen {GType=i}
malsukceso = mislukking {Type=10 GType=F}
juna       = jong {Type=30}
pura       = schoon {Type=30} ; zuiver {Type=30}
loĝi       = wonen {Type=40 GType=i}
decidi     = besluiten {GType=t} ; beslissen {Type=41 GType=t}
hoko       = haak {Type=0 GType=M}
kreski     = groeien {Type=45 GType=i}
postulo    = eis {GType=M}
severa     = streng {Type=30}
numero     = nummer {Type=1 GType=N}
verki      = schrijven (een werk) {GType=t} ; opstellen {GType=t}
kolo       = hals {GType=M}
bruo       = lawaai {Type=4 GType=N}
sano       = gezondheid {GType=F}
ŝi         = zij ; ze
fero       = ijzer {Type=1 GType=N}
soni       = klinken {GType=i}
falo       = val {Type=0 GType=M}
kaso       = kas {Type=0 GType=F} ; kassa {Type=2 GType=F}
patro      = vader {Type=1 GType=M}
piki       = steken {GType=t} ; prikken {Type=40 GType=t}
erari      = zich vergissen {Type=141 GType=r} ; dwalen {Type=40 GType=i}
sata       = verzadigd {Type=30} ; voldaan {Type=30}
dono       = gave {Type=13 GType=F} ; gift {Type=0 GType=F}
lavi       = wassen {GType=t}
ĵeti       = werpen {GType=t} ; gooien {Type=40 GType=t}
ŝiri       = scheuren {Type=40 GType=t}
besto      = dier {Type=0 GType=N} ; beest {Type=0 GType=N}
malsano    = ziekte {Type=13 GType=F}
angulo     = hoek {Type=0 GType=M}
kulpo      = schuld {Type=0 GType=F}
konfido    = vertrouwen {Type=4 GType=N}
ventro     = buik {Type=0 GType=M}
virina     = vrouwelijk {Type=30}
pastro     = priester {Type=1 GType=M} ; dominee {Type=1 GType=M}
azeno      = ezel {Type=1 GType=M}
anĝelo     = engel {Type=1 GType=M}
vetero     = weer {Type=4 GType=N}
malpaci    = twisten {Type=40 GType=i} ; ruziën {GType=i}
suferi     = lijden {GType=t}
avidi      = begeren {Type=41 GType=t}
flati      = vleien {Type=40 GType=t}
lerta      = handig {Type=30} ; bekwaam {Type=30}
donaco     = geschenk {Type=0 GType=N} ; cadeau {Type=1 GType=N}
prediko    = preek {Type=0 GType=F}
tondro     = donder {Type=11 GType=M}
forgeso    = vergetelheid {GType=F}
rikolti    = oogsten {Type=40 GType=t}
barono     = baron {Type=0 GType=M}
aplaŭdi    = applaudisseren {GType=i} ; toejuichen {GType=t}
opinio     = mening {Type=10 GType=F}
malmola    = hard {Type=30}
larmo      = traan {Type=0 GType=M}
allogi     = aanlokken {Type=42 GType=t} ; verlokken {Type=41 GType=t}
kaprico    = gril {Type=0 GType=F} ; kuur {Type=0 GType=F}
admono     = vermaning {Type=10 GType=F}
infero     = hel {Type=0 GType=F}
kulero     = lepel {Type=1 GType=M}
merito     = verdienste {Type=13 GType=F}
kalumnio   = laster {Type=4 GType=M}
beleco     = schoonheid {GType=F}
ĝuo        = genot {GType=N}
ezoko      = snoek {Type=0 GType=M}
kranio     = schedel {Type=1 GType=M}
leciono    = les {Type=0 GType=F}
jen        = hier is ; ziehier
tuj        = meteen ; onmiddellijk
ŝovi       = schuiven {GType=t}
fadeno     = draad {Type=0 GType=M}
kontroli   = controleren {GType=t}
etendi     = uitstrekken {GType=t} ; uitbreiden {Type=42 GType=t}
komenco    = begin {Type=4 GType=N}
dua        = tweede {Type=30}
okazi      = gebeuren {Type=46 GType=i}
fido       = vertrouwen {Type=4 GType=N} ; geloof {Type=0 GType=N}
forlasi    = verlaten {GType=t}
kontrolo   = controle {Type=11 GType=F}
rimedo     = middel {Type=1 GType=N}
kvanto     = hoeveelheid {GType=F}
aldoni     = toevoegen {GType=t}
bonvoli    = zo goed zijn (bonvolu = wees zo goed) ; gelieven
koloro     = kleur {Type=0 GType=F}
rekte      = recht ; direct
babili     = babbelen {Type=140 GType=i} ; kletsen {Type=40 GType=i}
neniom     = niets ; helemaal niet
trakti     = behandelen {Type=141 GType=t}
eble       = misschien
celi       = mikken {Type=40 GType=i} ; beogen {GType=t}
flanko     = kant {Type=0 GType=M} ; zijde {Type=13 GType=F}
disponi    = beschikken {Type=41 GType=i}
perdiĝi    = verloren gaan
liveri     = leveren {Type=140 GType=t}
ligi       = binden {GType=t} ; verbinden {GType=t}
publika    = openbaar {Type=30} ; publiek {Type=30}
super      = boven {Type=60}
sola       = enig {Type=30} ; alleen
supre      = boven
sistemo    = systeem {Type=0 GType=N}
mesaĝo     = bericht {Type=0 GType=N} ; boodschap {Type=10 GType=F}
ero        = element {Type=0 GType=N} ; deeltje {Type=11 GType=N}
anstataŭigi = vervangen {GType=t}
ekstere    = buiten
morti      = sterven {GType=i}
ludi       = spelen {Type=40 GType=t}
fojo       = keer {Type=0 GType=M} ; maal {Type=0 GType=N}
titolo     = titel {Type=1 GType=M}
konveni    = passen {Type=40 GType=i} ; betamen {GType=i}
minuto     = minuut {Type=0 GType=F}
helpo      = hulp {Type=4 GType=F}
egala      = gelijk {Type=30}
ripeti     = herhalen {Type=41 GType=t}
ĉu         = of (in vragen)
neatendita = onverwacht {Type=30}
fine       = eindelijk ; ten slotte
libere     = vrij
aĉeti      = kopen {GType=t}
persono    = persoon {Type=0 GType=M}
frapi      = kloppen {Type=40 GType=i} ; slaan {GType=t}
rajto      = recht {Type=0 GType=N}
kaŝita     = verborgen {Type=30}
scienco    = wetenschap {Type=10 GType=F}
tiom       = zoveel
nia        = ons ; onze
posedanto  = bezitter {Type=1 GType=M} ; eigenaar {GType=M}
superi     = overtreffen {GType=t}
trans      = over {Type=60} ; aan de overkant van
baro       = slagboom {Type=0 GType=M} ; versperring {Type=10 GType=F}
multo      = menigte {Type=13 GType=F} ; veelheid {GType=F}
beni       = zegenen {Type=140 GType=t}
beno       = zegen {Type=1 GType=M}
scio       = kennis {GType=F} ; weten {Type=4 GType=N}
ŝipo       = schip {GType=N}
timo       = angst {Type=0 GType=M} ; vrees {Type=4 GType=F}
boli       = koken {Type=40 GType=i}
koko       = haan {Type=0 GType=M}
naski      = baren {Type=40 GType=t}
ĉaso       = jacht {Type=0 GType=F}
flugi      = vliegen {GType=i}
vana       = vergeefs {Type=30} ; ijdel {Type=30}
batali     = vechten {GType=i} ; strijden {GType=i}
glacio     = ijs {Type=4 GType=N}
kapro      = geit {Type=0 GType=F} ; bok {Type=0 GType=M}
kanti      = zingen {GType=t}
paco       = vrede {Type=13 GType=M}
ora        = gouden {Type=30}
pluvo      = regen {Type=11 GType=M}
trinki     = drinken {GType=t}
moki       = bespotten {Type=41 GType=t}
dorso      = rug {Type=0 GType=M}
vespere    = 's avonds
famo       = faam {Type=4 GType=F} ; gerucht {Type=0 GType=N}
korno      = hoorn {GType=M}
kuiri      = koken {Type=40 GType=t}
kuraĝo     = moed {Type=4 GType=M}
dolĉa      = zoet {Type=30}
favoro     = gunst {Type=0 GType=F}
cedi       = wijken {GType=i} ; toegeven {GType=i}
kuŝi       = liggen {GType=i}
brusto     = borst {Type=0 GType=F}
butero     = boter {Type=4 GType=F}
inciti     = prikkelen {Type=140 GType=t} ; plagen {Type=40 GType=t}
petoli     = dartelen {Type=140 GType=i} ; stoeien {Type=40 GType=i}
pugno      = vuist {Type=0 GType=F}
vango      = wang {Type=0 GType=F}
kareso     = liefkozing {Type=10 GType=F} ; streling {Type=10 GType=F}
konstante  = voortdurend ; steeds
ĉarma      = bekoorlijk {Type=30} ; charmant {Type=30}
svingi     = zwaaien {GType=t}
malsati    = honger lijden
ĉagreno    = verdriet {Type=4 GType=N} ; ergernis {GType=F}
serpento   = slang {Type=0 GType=F}
trankvila  = rustig {Type=30} ; kalm {Type=30}
trankvile  = rustig ; kalm
haŭto      = huid {Type=0 GType=F} ; vel {Type=0 GType=N}
ŝerco      = grap {Type=0 GType=F} ; scherts {Type=4 GType=F}
afabla     = vriendelijk {Type=30}
kutimo     = gewoonte {Type=13 GType=F}
vintro     = winter {Type=12 GType=M}
disputi    = twisten {Type=40 GType=i} ; redetwisten {GType=i}
ansero     = gans {GType=F}
festeni    = feesten {Type=40 GType=i} ; smullen {Type=40 GType=i}
prediki    = preken {Type=40 GType=t}
tenti      = in verzoeking brengen ; verleiden {Type=41 GType=t}
sprito     = geestigheid {GType=F} ; esprit {Type=4 GType=M}
estingi    = blussen {Type=40 GType=t} ; doven {Type=40 GType=t}
inklino    = neiging {Type=10 GType=F}
mensogo    = leugen {Type=11 GType=F}
najbara    = naburig {Type=30}
promeni    = wandelen {Type=140 GType=i}
treni      = slepen {Type=40 GType=t} ; sleuren {Type=40 GType=t}
makulo     = vlek {Type=0 GType=F}
ornami     = versieren {Type=41 GType=t}
agrabla    = aangenaam {Type=30}
perfidi    = verraden {GType=t}
profeto    = profeet {Type=0 GType=M}
ĝentila    = beleefd {Type=30}
glate      = glad ; vlot
krevi      = barsten {GType=i} ; springen {GType=i}
defendo    = verdediging {Type=10 GType=F}
forkuri    = weglopen {GType=i} ; vluchten {Type=45 GType=i}
preĝejo    = kerk {Type=0 GType=F}
kondamni   = veroordelen {GType=t}
parenco    = familielid {GType=N} ; verwant {Type=0 GType=M}
rompiĝi    = breken {GType=i}
printempo  = lente {Type=13 GType=F} ; voorjaar {Type=0 GType=N}
regali     = onthalen {Type=41 GType=t} ; trakteren {GType=t}
bruligi    = verbranden {Type=41 GType=t} ; aansteken {GType=t}
kudrilo    = naald {Type=0 GType=F}
pacienco   = geduld {Type=4 GType=N}
leporo     = haas {Type=0 GType=M}
monero     = munt {Type=0 GType=F} ; geldstuk {Type=0 GType=N}
enspezo    = inkomst {Type=0 GType=F} ; ontvangst {Type=0 GType=F}
forpeli    = verjagen {Type=41 GType=t} ; wegjagen {GType=t}
juĝanto    = rechter {Type=1 GType=M}
kampulo    = boer {Type=0 GType=M} ; plattelander {Type=1 GType=M}
klopodo    = poging {Type=10 GType=F} ; moeite {Type=13 GType=F}
promesi    = beloven {Type=41 GType=t}
maldolĉa   = bitter {Type=30}
doto       = bruidsschat {GType=M}
kaĉo       = pap {Type=0 GType=F} ; brij {Type=0 GType=F}
krudulo    = lomperd {GType=M} ; bruut {Type=0 GType=M}
maltrafi   = missen {Type=40 GType=t} ; mislopen {GType=t}
ies        = iemands
hakilo     = bijl {Type=0 GType=F}
malboniĝi  = slechter worden ; verslechteren {GType=i}
avarulo    = vrek {Type=0 GType=M} ; gierigaard {GType=M}
korniko    = kraai {Type=0 GType=F}
formanĝi   = opeten {GType=t}
mastrino   = huisvrouw {Type=0 GType=F} ; meesteres {GType=F}
malbonulo  = boosdoener {Type=1 GType=M} ; schurk {Type=0 GType=M}
malĝusta   = onjuist {Type=30} ; verkeerd {Type=30} ; fout {Type=30}
interne    = binnen ; inwendig
ordigi     = opruimen {Type=142 GType=t} ; ordenen {Type=140 GType=t}
krom       = behalve {Type=60}
problemo   = probleem {Type=0 GType=N}
provo      = poging {Type=10 GType=F} ; proef {GType=F}
legado     = lezen {Type=4 GType=N} ; lectuur {Type=4 GType=F}
eltrovi    = uitvinden {GType=t} ; ontdekken {Type=41 GType=t}
malpermesi = verbieden {GType=t}
plura      = verscheidene ; meerdere
fermi      = sluiten {GType=t} ; dichtdoen {GType=t}
eliro      = uitgang {Type=0 GType=M}
forĵeti    = weggooien {Type=42 GType=t}
libera     = vrij {Type=30}
akcepti    = aannemen {GType=t} ; accepteren {GType=t} ; aanvaarden {GType=t}
mallonga   = kort {Type=30}
troa       = overmatig {Type=30}
lasi       = laten {GType=t}
loka       = plaatselijk {Type=30} ; lokaal {Type=30}
antaŭa     = vorig {Type=30} ; voorste {Type=30}
sekvi      = volgen {Type=40 GType=t}
rompi      = breken {GType=t}
peco       = stuk {Type=0 GType=N}
sufiĉa     = voldoende {Type=30}
difino     = definitie {Type=11 GType=F}
posedo     = bezit {Type=4 GType=N}
enhavo     = inhoud {Type=0 GType=M}
maksimuma  = maximaal {Type=30}
rado       = wiel {Type=0 GType=N} ; rad {GType=N}
lumo       = licht {Type=0 GType=N}
kvar       = vier
silenta    = stil {Type=30} ; zwijgend {Type=30}
efiko      = effect {Type=0 GType=N} ; uitwerking {Type=10 GType=F}
klopodi    = zich inspannen {GType=r} ; moeite doen
kies       = wiens ; wier
atendo     = verwachting {Type=10 GType=F} ; wachten {Type=4 GType=N}
proksime   = dichtbij ; nabij
haki       = hakken {Type=40 GType=t}
protekti   = beschermen {Type=41 GType=t}
sekreto    = geheim {Type=0 GType=N}
certe      = zeker ; stellig
eniri      = binnengaan {GType=i} ; ingaan {GType=i}
buĉi       = slachten {Type=40 GType=t}
reciproke  = wederzijds ; elkaar
permesi    = toestaan {GType=t} ; veroorloven {Type=41 GType=t}
mortigi    = doden {Type=40 GType=t}
alte       = hoog
sono       = klank {Type=0 GType=M} ; geluid {Type=0 GType=N}
ĉirkaŭ     = rond {Type=60} ; om {Type=60} ; ongeveer
vico       = rij {Type=0 GType=F} ; beurt {Type=0 GType=F}
semo       = zaad {GType=N}
duoble     = dubbel
branĉo     = tak {Type=0 GType=M}
utilo      = nut {Type=4 GType=N}
nuda       = naakt {Type=30} ; bloot {Type=30}
profunde   = diep
difekto    = schade {Type=13 GType=F} ; defect {Type=0 GType=N}
fortika    = stevig {Type=30} ; sterk {Type=30}
momento    = moment {Type=0 GType=N} ; ogenblik {Type=0 GType=N}
proponi    = voorstellen {GType=t} ; aanbieden {GType=t}
redoni     = teruggeven {GType=t}
pleniĝi    = vol worden ; zich vullen {Type=40 GType=r}
malebligi  = onmogelijk maken ; verhinderen {Type=141 GType=t}
supo       = soep {Type=0 GType=F}
peni       = zich inspannen {GType=r} ; moeite doen
akra       = scherp {Type=30}
sento      = gevoel {GType=N}
papo       = paus {GType=M}
porti      = dragen {GType=t}
tono       = toon {Type=0 GType=M}
libero     = vrijheid {GType=F}
dormo      = slaap {Type=4 GType=M}
prezo      = prijs {Type=0 GType=M}
mola       = zacht {Type=30}
ame        = liefdevol
veki       = wekken {Type=40 GType=t}
hejme      = thuis
batalo     = strijd {Type=4 GType=M} ; gevecht {Type=0 GType=N}
vendi      = verkopen {GType=t}
kredo      = geloof {Type=0 GType=N}
reĝa       = koninklijk {Type=30}
korto      = hof {GType=N} ; binnenplaats {GType=F}
festi      = vieren {Type=40 GType=t}
nenie      = nergens
osto       = been {GType=N} ; bot {Type=0 GType=M}
logi       = lokken {Type=40 GType=t}
ĵuri       = zweren {GType=t}
ĵuro       = eed {Type=0 GType=M}
direkti    = richten {Type=40 GType=t} ; leiden {Type=40 GType=t}
malantaŭ   = achter {Type=60}
fenestro   = raam {Type=0 GType=N} ; venster {Type=1 GType=N}
rido       = lach {Type=4 GType=M} ; gelach {Type=4 GType=N}
rajdi      = rijden {GType=i}
tremi      = beven {Type=40 GType=i} ; trillen {Type=40 GType=i}
vitro      = glas (stof) {GType=N}
luno       = maan {Type=0 GType=F}
kolera     = boos {Type=30} ; kwaad {Type=30}
koleri     = boos zijn ; toornen {Type=40 GType=i}
vaporo     = stoom {Type=4 GType=M} ; damp {Type=0 GType=M}
frosto     = vorst {Type=4 GType=M}
hako       = houw {Type=0 GType=M}
objekto    = voorwerp {Type=0 GType=N} ; object {Type=0 GType=N}
admiri     = bewonderen {Type=141 GType=t}
veturi     = rijden {GType=i} ; varen {GType=i}
konsili    = aanraden {GType=t} ; adviseren {GType=t}
potenca    = machtig {Type=30}
kuraĝe     = moedig ; dapper
gloro      = roem {Type=4 GType=M} ; glorie {Type=4 GType=F}
griza      = grijs {Type=30}
barelo     = vat {GType=N} ; ton {Type=0 GType=F}
lando      = land {Type=0 GType=N}
preĝi      = bidden {GType=i}
mezuri     = meten {GType=t}
rigardo    = blik {Type=0 GType=M}
sekreti    = geheimhouden {GType=t}
honti      = zich schamen {Type=40 GType=r}
tombo      = graf {GType=N}
obei       = gehoorzamen {Type=41 GType=i}
puto       = put {Type=0 GType=M}
marĉo      = moeras {GType=N}
pinto      = punt {Type=0 GType=M} ; top {Type=0 GType=M} ; spits {GType=F}
heredo     = erfenis {GType=F} ; erfdeel {GType=N}
arĝento    = zilver {Type=4 GType=N}
nubo       = wolk {Type=0 GType=F}
simili     = lijken op
telero     = bord {Type=0 GType=N}
tordi      = draaien {Type=40 GType=t} ; wringen {GType=t}
somero     = zomer {Type=12 GType=M}
ŝlosilo    = sleutel {Type=1 GType=M}
respekti   = respecteren {GType=t} ; eerbiedigen {Type=140 GType=t}
malrapide  = langzaam
fundo      = bodem {Type=1 GType=M} ; grond {Type=0 GType=M}
venki      = overwinnen {GType=t} ; winnen {GType=i}
fingro     = vinger {Type=1 GType=M}
malbela    = lelijk {Type=30}
malfrue    = laat
ŝviti      = zweten {Type=40 GType=i}
ekkoni     = herkennen {Type=41 GType=t} ; inzien {GType=t}
kruela     = wreed {Type=30}
disputo    = twist {Type=0 GType=M} ; geschil {GType=N}
malpura    = vuil {Type=30} ; smerig {Type=30}
malĝojo    = droefheid {GType=F} ; verdriet {Type=4 GType=N}
rakonto    = verhaal {GType=N} ; vertelling {Type=10 GType=F}
rekomendo  = aanbeveling {Type=10 GType=F}
flato      = vleierij {Type=0 GType=F}
junulo     = jongeman {GType=M} ; jongeling {Type=0 GType=M}
kompati    = medelijden hebben met ; beklagen {Type=41 GType=t}
vipo       = zweep {Type=0 GType=F}
altaro     = altaar {GType=N}
minaco     = dreiging {Type=10 GType=F} ; bedreiging {Type=10 GType=F}
malfacila  = moeilijk {Type=30}
avari      = gierig zijn
droni      = verdrinken {GType=i}
pulvo      = buskruit {Type=4 GType=N}
rusto      = roest {Type=4 GType=M}
vosto      = staart {Type=0 GType=M}
ĉerpi      = putten {Type=40 GType=t} ; scheppen {GType=t}
mediti     = mediteren {GType=i} ; peinzen {Type=40 GType=i}
ripozo     = rust {Type=4 GType=F}
perfido    = verraad {Type=4 GType=N}
spegulo    = spiegel {Type=1 GType=M}
kraĉi      = spugen {GType=i} ; spuwen {Type=140 GType=i}
intima     = intiem {Type=30} ; innig {Type=30}
sopiri     = verlangen {Type=41 GType=i} ; smachten {Type=40 GType=i}
defendi    = verdedigen {Type=141 GType=t}
perforte   = met geweld
fanfaroni  = opscheppen {GType=i} ; pochen {Type=40 GType=i}
aludo      = toespeling {Type=10 GType=F} ; zinspeling {Type=10 GType=F}
altiri     = aantrekken {GType=t}
bovido     = kalf {GType=N}
veneno     = gif {Type=4 GType=N} ; vergif {Type=4 GType=N}
fordoni    = weggeven {GType=t}
martelo    = hamer {Type=1 GType=M}
ridinda    = belachelijk {Type=30} ; bespottelijk {Type=30}
embaraso   = verlegenheid {GType=F}
juki       = jeuken {Type=40 GType=i}
mueli      = malen {GType=t}
meriti     = verdienen {Type=41 GType=t}
pinglo     = speld {Type=0 GType=F}
kaldrono   = ketel {Type=1 GType=M}
malutili   = schaden {Type=40 GType=t}
humoro     = humeur {Type=11 GType=N} ; stemming {Type=10 GType=F}
kokido     = kuiken {Type=11 GType=N}
lacigi     = vermoeien {Type=41 GType=t}
veluro     = fluweel {Type=4 GType=N}
kastelo    = kasteel {Type=0 GType=N} ; slot {GType=N}
blindulo   = blinde {Type=13 GType=M}
mortinto   = dode {Type=13 GType=M}
vilaĝano   = dorpeling {Type=0 GType=M} ; dorpsbewoner {Type=1 GType=M}
maljunulo  = grijsaard {GType=M} ; oude man {GType=M}
ĝui        = genieten {GType=t}
sieĝi      = belegeren {GType=t}
engluti    = inslikken {GType=t} ; verzwelgen {GType=t}
estinta    = vroeger {Type=30} ; voormalig {Type=30}
formeti    = wegleggen {Type=42 GType=t}
varmigi    = verwarmen {Type=41 GType=t} ; opwarmen {Type=42 GType=t}
aĉetanto   = koper {Type=1 GType=M}
laciĝi     = moe worden
loĝejo     = woning {Type=10 GType=F}
palaco     = paleis {GType=N}
eksenti    = gewaarworden {GType=t}
elverŝi    = uitgieten {GType=t} ; uitstorten {Type=42 GType=t}
lernado    = leren {Type=4 GType=N}
fremdulo   = vreemdeling {Type=0 GType=M} ; buitenlander {Type=1 GType=M}
generalo   = generaal {GType=M}
proverbo   = spreekwoord {Type=0 GType=N}
malbonigi  = verslechteren {Type=141 GType=t} ; bederven {GType=t}
malriĉigi  = verarmen {Type=41 GType=t}
ŝuo        = schoen {Type=0 GType=M}
elŝovi     = uitschuiven {GType=t}
riĉiĝi     = rijk worden
ĝibulo     = bultenaar {GType=M} ; gebochelde {Type=13 GType=M}
ebriulo    = dronkaard {GType=M} ; dronkenman {GType=M}
kreditoro  = schuldeiser {Type=1 GType=M}
senlaboreco = werkloosheid {GType=F}
grandsinjoro = voornaam heer {GType=M}
normala    = normaal {Type=30}
ebligi     = mogelijk maken
permesata  = toegestaan {Type=30}
komparo    = vergelijking {Type=10 GType=F}
prosperi   = gedijen {GType=i} ; bloeien {Type=40 GType=i}
konsideri  = overwegen {GType=t} ; beschouwen {Type=41 GType=t}
interna    = inwendig {Type=30} ; intern {Type=30}
provizi    = voorzien {GType=t} ; bevoorraden {GType=t}
ignori     = negeren {GType=t}
movi       = bewegen {GType=t}
fluo       = stroom {Type=0 GType=M}
komenca    = aanvankelijk {Type=30}
rezulto    = resultaat {Type=0 GType=N} ; uitkomst {Type=0 GType=F}
origino    = oorsprong {Type=0 GType=M} ; herkomst {Type=4 GType=F}
uzo        = gebruik {Type=0 GType=N}
ekzistanta = bestaand {Type=30}
preterpasi = voorbijgaan {GType=i} ; overschrijden {GType=t}
vera       = waar {Type=30} ; echt {Type=30}
maldekstra = links {Type=30} ; linker
ĝuste      = juist ; precies
rajti      = mogen {GType=t}
tiam       = toen ; dan
nomi       = noemen {Type=40 GType=t}
paĝo       = bladzijde {Type=13 GType=F} ; pagina {Type=2 GType=F}
apliki     = toepassen {GType=t}
papero     = papier {Type=0 GType=N}
tranĉi     = snijden {GType=t}
senco      = zin {Type=0 GType=M} ; betekenis {GType=F}
rompita    = gebroken {Type=30} ; kapot {Type=30}
alie       = anders
bildo      = beeld {Type=0 GType=N} ; afbeelding {Type=10 GType=F} ; plaatje {Type=11 GType=N}
permeso    = toestemming {Type=10 GType=F} ; verlof {GType=N}
aparta     = apart {Type=30} ; afzonderlijk {Type=30}
kapablo    = vermogen {Type=11 GType=N} ; bekwaamheid {GType=F}
garantio   = garantie {Type=11 GType=F} ; waarborg {Type=0 GType=M}
aparteni   = behoren {Type=41 GType=i} ; toebehoren {GType=i}
dato       = datum {GType=M}
ŝanĝiĝi    = veranderen {Type=146 GType=i}
sekva      = volgend {Type=30}
provizora  = voorlopig {Type=30} ; tijdelijk {Type=30}
tute       = helemaal ; geheel
dekstra    = rechts {Type=30} ; rechter
teksto     = tekst {Type=0 GType=M}
skribo     = schrift {Type=0 GType=N}
dokumento  = document {Type=0 GType=N}
malsama    = verschillend {Type=30} ; ander {Type=30}
longo      = lengte {Type=13 GType=F}
membro     = lid {GType=N}
pozicio    = positie {Type=11 GType=F} ; stand {Type=0 GType=M}
intervalo  = interval {Type=0 GType=N} ; tussenruimte {Type=13 GType=F}
tri        = drie
bazo       = basis {GType=F} ; grondslag {GType=M}
paŝo       = stap {Type=0 GType=M} ; pas {Type=0 GType=M}
invito     = uitnodiging {Type=10 GType=F}
kreo       = schepping {Type=10 GType=F}
ŝanĝo      = verandering {Type=10 GType=F} ; wijziging {Type=10 GType=F}
cifero     = cijfer {Type=1 GType=N}
gamo       = toonladder {Type=1 GType=F} ; reeks {GType=F}
aktuala    = actueel {Type=30} ; huidig {Type=30}
blanka     = wit {Type=30}
premi      = drukken {Type=40 GType=t}
preter     = voorbij {Type=60} ; langs {Type=60}
kvazaŭ     = alsof ; als het ware
profundo   = diepte {Type=13 GType=F}
okupi      = bezetten {Type=41 GType=t} ; bezighouden {GType=t}
konsenti   = instemmen {GType=i} ; het eens zijn
toleri     = verdragen {GType=t} ; dulden {Type=40 GType=t}
malfermita = open {Type=30} ; geopend {Type=30}
situacio   = situatie {Type=11 GType=F} ; toestand {Type=0 GType=M}
malligi    = losmaken {GType=t} ; losbinden {GType=t}
fora       = ver {Type=30} ; verwijderd {Type=30}
tajpi      = typen {Type=40 GType=t} ; tikken {Type=40 GType=t}
generi     = genereren {GType=t} ; voortbrengen {GType=t}
nivelo     = niveau {Type=1 GType=N} ; peil {Type=0 GType=N}
validi     = gelden {GType=i}
tria       = derde {Type=30}
ricevo     = ontvangst {Type=0 GType=F}
familio    = familie {Type=11 GType=F} ; gezin {Type=0 GType=N}
ĉefa       = hoofd- ; voornaamste {Type=30}
sekreta    = geheim {Type=30}
ŝuti       = storten {Type=40 GType=t} ; gieten {GType=t}
ŝarĝo      = last {Type=0 GType=M} ; lading {Type=10 GType=F}
apud       = naast {Type=60} ; bij {Type=60}
larĝa      = breed {Type=30} ; wijd {Type=30}
konsumi    = verbruiken {Type=41 GType=t} ; consumeren {GType=t}
moviĝi     = bewegen {GType=i} ; zich bewegen {GType=r}
adiaŭ      = vaarwel ; tot ziens ; dag
saluti     = groeten {Type=40 GType=t}
liberigi   = bevrijden {Type=41 GType=t}
elspezi    = uitgeven {GType=t}
estonta    = toekomstig {Type=30}
efiki      = werken {Type=40 GType=i} ; uitwerken {GType=i}
larĝo      = breedte {Type=13 GType=F}
kompari    = vergelijken {GType=t}
disigi     = scheiden {GType=t}
ŝalti      = aanzetten {Type=42 GType=t} ; inschakelen {GType=t}
elektita   = gekozen {Type=30} ; uitverkoren {Type=30}
plue       = verder
forte      = sterk ; krachtig
pensi      = denken {GType=i}
pendi      = hangen {GType=i}
perdo      = verlies {GType=N}
diferenci  = verschillen {Type=41 GType=i}
laŭte      = luid ; hardop
kosto      = kosten {GType=P} ; prijs {Type=0 GType=M}
profunda   = diep {Type=30}
fendi      = splijten {GType=t} ; kloven {Type=40 GType=t}
puŝi       = duwen {Type=140 GType=t} ; stoten {GType=t}
konsento   = instemming {Type=10 GType=F} ; toestemming {Type=10 GType=F}
kaŭzo      = oorzaak {GType=F}
ĉeso       = einde {Type=13 GType=N} ; ophouden {Type=4 GType=N}
ekzameni   = onderzoeken {GType=t} ; examineren {GType=t}
sensenca   = zinloos {Type=30} ; onzinnig {Type=30}
kalendaro  = kalender {Type=1 GType=M}
kvalito    = kwaliteit {Type=10 GType=F}
senfine    = eindeloos
vendisto   = verkoper {Type=1 GType=M}
elmeti     = blootstellen {GType=t} ; uitstallen {Type=42 GType=t}
repreni    = terugnemen {GType=t}
regularo   = reglement {Type=0 GType=N}
respondo   = antwoord {Type=0 GType=N}
utili      = nuttig zijn ; baten {Type=40 GType=i}
funkcii    = functioneren {GType=i} ; werken {Type=40 GType=i}
referenco  = verwijzing {Type=10 GType=F} ; referentie {Type=11 GType=F}
forigo     = verwijdering {Type=10 GType=F}
ho         = o ; oh
kore       = hartelijk
brui       = lawaai maken
kuro       = loop {Type=0 GType=M}
vido       = gezicht (het zien) {Type=0 GType=N} ; aanblik {Type=4 GType=M}
filo       = zoon {Type=0 GType=M}
fera       = ijzeren {Type=30}
sali       = zouten {GType=t}
revi       = dromen {Type=40 GType=i} ; mijmeren {Type=140 GType=i}
ekstero    = buitenkant {Type=0 GType=M}
lano       = wol {Type=4 GType=F}
signo      = teken {Type=1 GType=N}
cent       = honderd
kulo       = mug {Type=0 GType=F}
vorta      = woordelijk {Type=30} ; letterlijk {Type=30}
ripo       = rib {Type=0 GType=F} ; ribbe {Type=13 GType=F}
nigra      = zwart {Type=30}
nokto      = nacht {Type=0 GType=F}
varmo      = warmte {Type=13 GType=F}
karto      = kaart {Type=0 GType=F}
sankta     = heilig {Type=30}
boto       = laars {GType=F}
acida      = zuur {Type=30}
infana     = kinderlijk {Type=30} ; kinder-
piko       = steek {Type=0 GType=M} ; prik {Type=0 GType=M}
turni      = draaien {Type=40 GType=t} ; keren {Type=40 GType=t}
penti      = berouw hebben
pomo       = appel {Type=1 GType=M}
sate       = verzadigd
ĉasi       = jagen {GType=t}
neĝo       = sneeuw {Type=4 GType=F}
suko       = sap {Type=0 GType=N}
vane       = tevergeefs ; vergeefs
floro      = bloem {Type=0 GType=F}
penso      = gedachte {Type=13 GType=F}
naturo     = natuur {Type=4 GType=F}
kelo       = kelder {Type=1 GType=M}
vendo      = verkoop {GType=M}
savo       = redding {Type=10 GType=F}
ĵeto       = worp {Type=0 GType=M} ; gooi {Type=0 GType=M}
balai      = vegen {Type=40 GType=t}
fulmo      = bliksem {Type=1 GType=M}
flanke     = opzij ; terzijde
kanto      = lied {GType=N} ; gezang {Type=0 GType=N}
virta      = deugdzaam {Type=30}
koto       = modder {Type=4 GType=M} ; slijk {Type=4 GType=N}
krimi      = een misdaad plegen
malvarmo   = kou {Type=4 GType=F} ; koude {Type=13 GType=F}
rano       = kikker {Type=1 GType=M} ; kikvors {GType=M}
voĉo       = stem {Type=0 GType=F}
gardo      = bewaking {Type=10 GType=F} ; hoede {Type=13 GType=F}
kavo       = holte {Type=13 GType=F} ; kuil {Type=0 GType=M}
konservi   = bewaren {Type=41 GType=t} ; behouden {GType=t} ; opslaan (gegevens) {GType=t}
malantaŭe  = achter ; achteraan
brili      = schitteren {Type=140 GType=i} ; glanzen {Type=40 GType=i}
proksima   = nabij {Type=30} ; dichtbij {Type=30}
danki      = danken {Type=40 GType=t} ; bedanken {Type=41 GType=t}
larĝe      = breed ; wijd
trompi     = bedriegen {GType=t} ; misleiden {Type=41 GType=t}
ĝoji       = zich verheugen {Type=41 GType=r} ; blij zijn
apogo      = steun {Type=0 GType=M}
atako      = aanval {Type=0 GType=M}
malsupre   = beneden ; onder
leki       = likken {Type=40 GType=t}
peza       = zwaar {Type=30}
pezo       = gewicht {Type=0 GType=N}
gvidi      = leiden {Type=40 GType=t} ; begeleiden {Type=41 GType=t}
tondi      = knippen {Type=40 GType=t} ; scheren {GType=t}
naĝi       = zwemmen {GType=i}
sablo      = zand {Type=4 GType=N}
simio      = aap {Type=0 GType=M}
almozo     = aalmoes {GType=F}
babilo     = gebabbel {Type=4 GType=N} ; praatje {Type=11 GType=N}
popola     = volks- ; populair {Type=30}
prunti     = lenen {Type=40 GType=t}
neceso     = noodzaak {Type=4 GType=F}
malplene   = leeg
levi       = heffen {GType=t} ; optillen {Type=42 GType=t}
anaro      = schare {Type=13 GType=F} ; aanhang {Type=4 GType=M}
flamo      = vlam {Type=0 GType=F}
greno      = graan {Type=0 GType=N} ; koren {Type=4 GType=N}
kuraĝa     = moedig {Type=30} ; dapper {Type=30}
ofendi     = beledigen {Type=141 GType=t} ; krenken {Type=40 GType=t}
ofendo     = belediging {Type=10 GType=F}
dolĉe      = zoet ; zacht
glori      = verheerlijken {Type=41 GType=t} ; roemen {Type=40 GType=t}
ŝajno      = schijn {Type=4 GType=M}
ŝnuro      = touw {Type=0 GType=N} ; koord {Type=0 GType=N}
dolora     = pijnlijk {Type=30}
favori     = begunstigen {Type=141 GType=t}
kuraci     = genezen {GType=t} ; behandelen {Type=141 GType=t}
plendi     = klagen {Type=40 GType=i}
terura     = verschrikkelijk {Type=30} ; vreselijk {Type=30}
teruro     = schrik {Type=4 GType=M} ; terreur {Type=4 GType=F}
konfidi    = toevertrouwen {GType=t}
rozo       = roos {GType=F}
ofero      = offer {Type=1 GType=N}
ombro      = schaduw {Type=11 GType=M}
kolekti    = verzamelen {Type=141 GType=t}
geedzo     = echtgenoot {GType=M} ; echtgenote {Type=13 GType=F}
orfo       = wees {GType=M}
riĉo       = rijkdom {Type=0 GType=M}
adori      = aanbidden {GType=t}
fiere      = trots
fieri      = trots zijn
verko      = werk {Type=0 GType=N}
mizera     = ellendig {Type=30} ; armzalig {Type=30}
streĉi     = spannen {GType=t}
esplori    = onderzoeken {GType=t} ; verkennen {Type=41 GType=t}
povo       = vermogen {Type=11 GType=N} ; macht {Type=0 GType=F}
ĝemi       = kreunen {Type=40 GType=i} ; zuchten {Type=40 GType=i}
bieno      = landgoed {GType=N} ; hoeve {Type=13 GType=F}
brava      = dapper {Type=30} ; braaf {Type=30}
kraki      = kraken {Type=40 GType=i}
prave      = terecht
atesto     = getuigenis {GType=F} ; attest {Type=0 GType=N}
matena     = ochtend- ; morgen-
mateno     = morgen {Type=11 GType=M} ; ochtend {Type=0 GType=M}
petolo     = baldadigheid {GType=F} ; kattenkwaad {Type=4 GType=N}
profita    = voordelig {Type=30} ; winstgevend {Type=30}
luksa      = luxueus {Type=30}
pastra     = priesterlijk {Type=30}
viando     = vlees {Type=8 GType=N}
malmulto   = klein aantal {GType=N}
karaktero  = karakter {Type=1 GType=N}
funde      = op de bodem ; in de grond
polvo      = stof {Type=4 GType=N}
ponto      = brug {Type=0 GType=F}
putri      = rotten {Type=45 GType=i}
trabo      = balk {Type=0 GType=M}
vunda      = gewond {Type=30}
vundi      = verwonden {Type=41 GType=t} ; kwetsen {Type=40 GType=t}
insulto    = belediging {Type=10 GType=F} ; scheldwoord {Type=0 GType=N}
kritiki    = bekritiseren {Type=41 GType=t}
kritiko    = kritiek {Type=0 GType=F}
malfrua    = laat {Type=30}
malriĉa    = arm {Type=30}
pardoni    = vergeven {GType=t} ; verontschuldigen {Type=141 GType=t}
riproĉi    = verwijten {GType=t}
trankvilo  = rust {Type=4 GType=F} ; kalmte {Type=13 GType=F}
jugo       = juk {Type=0 GType=N}
gajni      = winnen {GType=t} ; verdienen {Type=41 GType=t}
gajno      = winst {Type=0 GType=F}
gluti      = slikken {Type=40 GType=t}
imiti      = nabootsen {GType=t} ; imiteren {GType=t}
mordo      = beet {Type=0 GType=M}
vilaĝo     = dorp {Type=0 GType=N}
preparo    = voorbereiding {Type=10 GType=F}
harmonio   = harmonie {GType=F} ; eendracht {Type=4 GType=F}
tegmento   = dak {GType=N}
sapo       = zeep {Type=0 GType=F}
tedo       = verveling {Type=10 GType=F}
avide      = gretig ; gulzig
envii      = benijden {Type=41 GType=t}
fliki      = verstellen {Type=41 GType=t} ; lappen {Type=40 GType=t}
forno      = oven {Type=1 GType=M} ; kachel {Type=1 GType=F}
forĝi      = smeden {Type=40 GType=t}
pruvi      = bewijzen {GType=t}
pruvo      = bewijs {GType=N}
riski      = riskeren {GType=t} ; wagen {Type=40 GType=t}
deveno     = afkomst {Type=4 GType=F} ; herkomst {Type=4 GType=F}
gazeto     = krant {Type=0 GType=F} ; tijdschrift {Type=0 GType=N}
malica     = boosaardig {Type=30} ; kwaadaardig {Type=30}
bedaŭri    = betreuren {Type=41 GType=t} ; spijten {GType=i}
elpensi    = bedenken {GType=t} ; verzinnen {GType=t}
festene    = feestelijk
kompato    = medelijden {Type=4 GType=N}
entrepreni = ondernemen {GType=t}
iam        = ooit ; eens
kisi       = kussen {Type=40 GType=t}
ĥina       = Chinees {Type=30}
spiti      = trotseren {GType=t} ; tarten {Type=40 GType=t}
kolego     = collega {Type=2 GType=M}
matura     = rijp {Type=30}
resoni     = weerklinken {GType=i}
advokato   = advocaat {GType=M}
alfabeto   = alfabet {Type=0 GType=N}
suspekto   = verdenking {Type=10 GType=F} ; vermoeden {Type=11 GType=N}
malfacile  = moeilijk
kojno      = wig {Type=0 GType=F}
argila     = lemen {Type=30} ; van klei
fabelo     = fabel {Type=1 GType=F} ; sprookje {Type=11 GType=N}
kameno     = haard {Type=0 GType=M} ; schoorsteen {Type=0 GType=M}
kuseno     = kussen {Type=1 GType=N}
makuli     = bevlekken {Type=41 GType=t}
medito     = overpeinzing {Type=10 GType=F} ; meditatie {Type=11 GType=F}
rezoni     = redeneren {GType=i}
ripozi     = rusten {Type=40 GType=i} ; uitrusten {Type=42 GType=i}
severe     = streng
pasinta    = vorig {Type=30} ; verleden {Type=30}
plezura    = plezierig {Type=30}
volonte    = graag
enskribi   = inschrijven {GType=t}
garantii   = garanderen {GType=t} ; waarborgen {GType=t}
mallaŭdi   = afkeuren {Type=42 GType=t} ; laken {Type=40 GType=t}
malŝpari   = verspillen {Type=41 GType=t} ; verkwisten {Type=41 GType=t}
interkonsento = overeenkomst {Type=0 GType=F} ; akkoord {Type=0 GType=N}
maĉi       = kauwen {Type=40 GType=t}
ruza       = sluw {Type=30} ; listig {Type=30}
fripono    = schurk {Type=0 GType=M} ; schelm {Type=0 GType=M}
krediti    = crediteren {GType=t}
malsaĝo    = dwaasheid {GType=F} ; domheid {GType=F}
murmuri    = mompelen {Type=140 GType=t} ; murmelen {Type=140 GType=i}
ŝmiri      = smeren {Type=40 GType=t}
eterne     = eeuwig
veneni     = vergiftigen {Type=141 GType=t}
honesta    = eerlijk {Type=30}
konsoli    = troosten {Type=40 GType=t}
malbeno    = vloek {Type=0 GType=M}
retrovi    = terugvinden {GType=t}
sendito    = gezant {Type=0 GType=M} ; bode {Type=3 GType=M}
bongusta   = lekker {Type=30} ; smakelijk {Type=30}
fianĉino   = verloofde {Type=13 GType=F} ; bruid {Type=0 GType=F}
konkordo   = eendracht {Type=4 GType=F}
malhelpi   = hinderen {Type=140 GType=t} ; beletten {Type=41 GType=t}
malvirto   = ondeugd {Type=0 GType=F}
portreto   = portret {Type=0 GType=N}
kompetenta = bevoegd {Type=30} ; bekwaam {Type=30}
kesto      = kist {Type=0 GType=F} ; koffer {Type=1 GType=M}
korvo      = raaf {GType=M}
rabia      = dol {Type=30} ; hondsdol {Type=30}
regna      = staats-
ŝtipo      = blok hout {GType=N} ; stronk {Type=0 GType=M}
elpeli     = verdrijven {GType=t} ; uitdrijven {GType=t}
elveni     = naar buiten komen ; voortkomen {GType=i}
esenco     = wezen {Type=11 GType=N} ; essentie {Type=11 GType=F}
merita     = verdiend {Type=30} ; verdienstelijk {Type=30}
regalo     = onthaal {GType=N} ; traktatie {Type=11 GType=F}
retiri     = terugtrekken {GType=t}
knabino    = meisje {Type=11 GType=N}
monstro    = monster {Type=1 GType=N}
pravigi    = rechtvaardigen {Type=140 GType=t}
trezoro    = schat {Type=0 GType=M}
violono    = viool {Type=0 GType=F}
ministro   = minister {Type=1 GType=M}
prospero   = voorspoed {Type=4 GType=M} ; bloei {Type=4 GType=M}
tranĉilo   = mes {Type=0 GType=N}
kaĝo       = kooi {Type=0 GType=F}
amanto     = minnaar {GType=M}
bovino     = koe {GType=F}
disiĝo     = scheiding {Type=10 GType=F}
domaĝi     = sparen {Type=40 GType=t} ; ontzien {GType=t}
domaĝo     = jammer (kia domaĝo = wat jammer)
faruno     = meel {Type=4 GType=N} ; bloem (meel) {Type=4 GType=F}
satano     = satan {Type=4 GType=M} ; duivel {Type=1 GType=M}
tapiŝo     = tapijt {Type=0 GType=N} ; kleed {GType=N}
ĝojigi     = verheugen {Type=41 GType=t} ; blij maken
balailo    = bezem {Type=1 GType=M}
dorloti    = vertroetelen {Type=141 GType=t} ; verwennen {Type=41 GType=t}
elspezo    = uitgave {Type=13 GType=F}
enspezi    = ontvangen {GType=t} ; innen {Type=40 GType=t}
frakaso    = geraas {Type=4 GType=N} ; lawaai {Type=4 GType=N}
majesta    = majestueus {Type=30}
miliono    = miljoen {Type=0 GType=N}
miraklo    = wonder {Type=1 GType=N} ; mirakel {Type=1 GType=N}
modesta    = bescheiden {Type=30}
vivanto    = levende {Type=13 GType=M}
detranĉi   = afsnijden {GType=t}
edziniĝi   = trouwen (van de vrouw) {GType=i}
kuiristo   = kok {GType=M}
prudenta   = verstandig {Type=30}
antaŭvidi  = voorzien {GType=t}
fremdlando = buitenland {Type=0 GType=N} ; den vreemde
kontentigi = tevredenstellen {GType=t} ; bevredigen {Type=141 GType=t}
sonĝo      = droom {Type=0 GType=M}
amboso     = aambeeld {Type=0 GType=N}
batadi     = afranselen {Type=142 GType=t}
kateni     = ketenen {Type=140 GType=t}
sekiĝi     = opdrogen {Type=47 GType=i} ; uitdrogen {Type=47 GType=i}
abelujo    = bijenkorf {GType=M}
senpaga    = gratis {Type=30} ; kosteloos {Type=30}
fianĉiĝi   = zich verloven {Type=41 GType=r}
mustardo   = mosterd {Type=4 GType=M}
repacigi   = verzoenen {Type=41 GType=t}
cirkonstanco = omstandigheid {GType=F}
elvoki     = oproepen {GType=t} ; opwekken {Type=42 GType=t}
funelo     = trechter {Type=1 GType=M}
paciĝo     = verzoening {Type=10 GType=F}
pokalo     = beker {Type=1 GType=M} ; bokaal {Type=0 GType=M}
rezina     = harsachtig {Type=30}
satigi     = verzadigen {Type=141 GType=t}
sciuro     = eekhoorn {GType=M}
sitelo     = emmer {Type=1 GType=M}
timulo     = bangerik {GType=M} ; lafaard {GType=M}
ŝiriĝi     = scheuren {Type=45 GType=i}
eksalti    = opspringen {GType=i}
elsalti    = uitspringen {GType=i}
fortigi    = versterken {Type=41 GType=t}
hundido    = puppy {Type=2 GType=M} ; jonge hond {GType=M}
pasanto    = voorbijganger {Type=1 GType=M}
reganto    = heerser {Type=1 GType=M}
ĉasisto    = jager {Type=1 GType=M}
elkreski   = opgroeien {Type=47 GType=i}
nebuligi   = benevelen {Type=141 GType=t}
petolado   = dartelheid {GType=F} ; baldadigheid {GType=F}
senhalte   = onophoudelijk ; zonder ophouden
streĉiĝi   = zich spannen {GType=r}
forveturi  = wegrijden {GType=i} ; vertrekken {GType=i}
heredanto  = erfgenaam {GType=M}
preteksto  = voorwendsel {Type=11 GType=N} ; uitvlucht {Type=0 GType=F}
transmara  = overzees {Type=30}
komercisto = koopman {GType=M} ; handelaar {GType=M}
supermezura = bovenmatig {Type=30} ; overmatig {Type=30}
melki      = melken {GType=t}
reiri      = teruggaan {GType=i}
dometo     = huisje {Type=11 GType=N}
foriĝi     = verdwijnen {GType=i} ; weggaan {GType=i}
milono     = duizendste {Type=13 GType=N}
pekulo     = zondaar {GType=M}
ŝafaro     = schaapskudde {Type=13 GType=F}
ŝafino     = ooi {Type=0 GType=F}
botisto    = schoenmaker {Type=1 GType=M}
dronigi    = verdrinken {GType=t}
ebrieco    = dronkenschap {Type=10 GType=F}
enpremi    = indrukken {GType=t}
faristo    = maker {Type=1 GType=M}
fiereco    = trots {Type=4 GType=M}
griziĝi    = grijzen {Type=45 GType=i} ; grijs worden
klereco    = ontwikkeling {Type=10 GType=F} ; beschaving {Type=10 GType=F}
kulpulo    = schuldige {Type=13 GType=M}
lignero    = spaander {Type=1 GType=M} ; splinter {Type=1 GType=M}
muelilo    = molen {Type=1 GType=M}
praveco    = juistheid {GType=F}
razisto    = barbier {Type=1 GType=M} ; kapper {Type=1 GType=M}
trabori    = doorboren {GType=t}
vendiĝi    = verkocht worden
vulturo    = gier {Type=0 GType=M}
blankiĝi   = wit worden
feliĉulo   = geluksvogel {Type=1 GType=M}
kaporalo   = korporaal {GType=M}
kreskigi   = kweken {Type=40 GType=t} ; telen {Type=40 GType=t}
neceseco   = noodzakelijkheid {GType=F}
ŝuldanto   = schuldenaar {GType=M}
flamiĝema  = ontvlambaar {Type=30} ; brandbaar {Type=30}
malriĉeco  = armoede {Type=13 GType=F}
parolisto  = spreker {Type=1 GType=M} ; redenaar {GType=M}
vilaĝestro = burgemeester {Type=1 GType=M} ; dorpshoofd {Type=0 GType=N}
malbongusta = smakeloos {Type=30} ; vies {Type=30}
bolanta    = kokend {Type=30}
saltadi    = huppelen {Type=140 GType=i} ; rondspringen {GType=i}
elverŝiĝi  = overlopen {GType=i} ; uitstromen {Type=47 GType=i}
suferinto  = lijder {Type=1 GType=M} ; slachtoffer {Type=1 GType=N}
anstataŭe  = in plaats daarvan
ekde       = sinds {Type=60} ; vanaf {Type=60}
kolumno    = kolom {Type=0 GType=F} ; zuil {Type=0 GType=F}
skripto    = script {Type=11 GType=N}
mencio     = vermelding {Type=10 GType=F}
alternativo = alternatief {GType=N}
forviŝi    = uitwissen {Type=42 GType=t} ; wegvegen {Type=42 GType=t}
reto       = net {Type=0 GType=N} ; netwerk {Type=0 GType=N}
unue       = eerst ; ten eerste
detalo     = detail {Type=11 GType=N} ; bijzonderheid {GType=F}
ekzemplo   = voorbeeld {Type=0 GType=N}
enteni     = bevatten {GType=t}
lego       = lezen {Type=4 GType=N}
fuŝa       = knoeierig {Type=30} ; verknoeid {Type=30}
konekto    = verbinding {Type=10 GType=F}
spaco      = ruimte {Type=13 GType=F} ; spatie {Type=11 GType=F}
nuna       = huidig {Type=30} ; tegenwoordig {Type=30}
sintaksa   = syntactisch {Type=30}
indiko     = aanwijzing {Type=10 GType=F} ; aanduiding {Type=10 GType=F}
ĉeesti     = aanwezig zijn ; bijwonen {GType=t}
nula       = nul
rezervi    = reserveren {GType=t} ; voorbehouden {GType=t}
rifuzi     = weigeren {Type=140 GType=t}
vaka       = leeg {Type=30} ; vacant {Type=30} ; vrij {Type=30}
registri   = registreren {GType=t} ; vastleggen {GType=t}
fuŝi       = knoeien {Type=40 GType=t} ; verknoeien {Type=41 GType=t}
dateno     = gegeven {Type=11 GType=N}
numeri     = nummeren {Type=140 GType=t}
kongrua    = overeenstemmend {Type=30} ; passend {Type=30}
kongruo    = overeenstemming {Type=10 GType=F}
ĝisdatigo  = update {Type=11 GType=M} ; actualisering {Type=10 GType=F}
priskribo  = beschrijving {Type=10 GType=F}
signoĉeno  = tekenreeks {GType=F}
homa       = menselijk {Type=30}
kondiĉo    = voorwaarde {Type=13 GType=F}
laste      = laatst ; tenslotte
samtempe   = tegelijkertijd ; gelijktijdig
sukcesa    = succesvol {Type=30} ; geslaagd {Type=30}
fiasko     = fiasco {Type=2 GType=N} ; mislukking {Type=10 GType=F}
renkontiĝi = elkaar ontmoeten ; samenkomen {GType=i}
plenumiĝi  = in vervulling gaan ; uitkomen {GType=i}
almenaŭ    = tenminste ; minstens
necesi     = nodig zijn
aritmetika = rekenkundig {Type=30}
daŭrigi    = voortzetten {GType=t} ; doorgaan {GType=i}
analizi    = analyseren {GType=t}
maksimume  = hoogstens ; maximaal
plursenca  = dubbelzinnig {Type=30} ; meerduidig {Type=30}
permesilo  = vergunning {Type=10 GType=F}
raporto    = verslag {GType=N} ; rapport {Type=0 GType=N}
privata    = privé {Type=30} ; particulier {Type=30}
renkonti   = ontmoeten {Type=41 GType=t} ; tegenkomen {GType=t}
kaŭzi      = veroorzaken {Type=41 GType=t}
konsisti   = bestaan (uit) {GType=i}
prokrastita = uitgesteld {Type=30}
aktiva     = actief {Type=30} ; werkzaam {Type=30}
subteno    = steun {Type=0 GType=M} ; ondersteuning {Type=10 GType=F}
programaro = software {Type=4 GType=M} ; programmatuur {Type=4 GType=F}
flago      = vlag {Type=0 GType=F}
simbolo    = symbool {Type=0 GType=N} ; teken {Type=1 GType=N}
vidigi     = tonen {Type=40 GType=t} ; laten zien
sekcio     = sectie {Type=11 GType=F} ; afdeling {Type=10 GType=F}
ĝisdatigi  = bijwerken {GType=t} ; actualiseren {GType=t}
dosiersistemo = bestandssysteem {Type=0 GType=N}
skribado   = schrijven {Type=4 GType=N}
konstruo   = bouw {Type=4 GType=M} ; constructie {Type=11 GType=F}
daŭro      = duur {Type=4 GType=M}
plenumo    = uitvoering {Type=10 GType=F} ; vervulling {Type=10 GType=F}
regulo     = regel {Type=1 GType=M}
simple     = eenvoudig ; gewoon
dependi    = afhangen {GType=i} ; afhankelijk zijn
kruda      = rauw {Type=30} ; ruw {Type=30} ; grof {Type=30}
ilo        = werktuig {Type=0 GType=N} ; gereedschap {Type=10 GType=N}
certigi    = verzekeren {Type=141 GType=t} ; garanderen {GType=t}
ties       = diens ; daarvan
tabo       = tab {Type=11 GType=M}
kodo       = code {Type=11 GType=M}
konekti    = verbinden {GType=t} ; aansluiten {GType=t}
speciala   = bijzonder {Type=30} ; speciaal {Type=30}
arkivo     = archief {GType=N}
anstataŭigo = vervanging {Type=10 GType=F}
biblioteko = bibliotheek {Type=0 GType=F}
ĉesigi     = beëindigen {GType=t} ; stopzetten {GType=t}
dupunkto   = dubbele punt {GType=F}
atendata   = verwacht {Type=30}
strukturo  = structuur {Type=0 GType=F}
folio      = blad {GType=N} ; vel (papier) {Type=0 GType=N}
sufiĉe     = genoeg ; vrij (tamelijk)
kutime     = gewoonlijk
perforta   = gewelddadig {Type=30}
tial       = daarom
unufoje    = eenmaal ; één keer
bito       = bit {Type=11 GType=M}
regula     = regelmatig {Type=30}
kondiĉa    = voorwaardelijk {Type=30}
malesti    = afwezig zijn ; ontbreken {GType=i}
alinomo    = alias {GType=M}
savkopio   = reservekopie {GType=F} ; back-up {Type=11 GType=M}
linifino   = regeleinde {Type=13 GType=N}
primitiva  = primitief {Type=30}
novlinio   = nieuwe regel {GType=M}
ŝelvariablo = shellvariabele {GType=F}
temo       = onderwerp {Type=0 GType=N} ; thema {Type=2 GType=N}
veto       = weddenschap {Type=10 GType=F}
hejma      = huiselijk {Type=30}
radiko     = wortel {Type=1 GType=M}
malforta   = zwak {Type=30}
eta        = klein {Type=30} ; heel klein
salto      = sprong {Type=0 GType=M}
demeti     = afleggen {Type=142 GType=t} ; neerleggen {GType=t}
prepari    = voorbereiden {GType=t} ; klaarmaken {GType=t}
pripensi   = overdenken {GType=t} ; nadenken over
superflua  = overbodig {Type=30}
regado     = bewind {Type=4 GType=N} ; heerschappij {Type=0 GType=F}
do         = dus ; toch
komputilo  = computer {Type=11 GType=M}
limigo     = beperking {Type=10 GType=F}
ordinara   = gewoon {Type=30} ; alledaags {Type=30}
ido        = nakomeling {Type=0 GType=M} ; jong (van een dier) {Type=0 GType=N}
jena       = volgend {Type=30}
ikono      = pictogram {Type=0 GType=N} ; icoon {Type=0 GType=M}
iĝi        = worden {GType=i}
sekundo    = seconde {Type=13 GType=F}
celdosiero = doelbestand {Type=0 GType=N}
vere       = werkelijk ; echt ; waarlijk
grava      = belangrijk {Type=30}
angle      = in het Engels
noti       = noteren {GType=t} ; opschrijven {GType=t}
escepto    = uitzondering {Type=10 GType=F}
silente    = zwijgend ; stil
kutimi     = plegen {GType=i} ; gewoon zijn
rekomendi  = aanbevelen {GType=t} ; aanraden {GType=t}
eco        = eigenschap {Type=10 GType=F}
pasigi     = doorbrengen {GType=t}
plia       = verder {Type=30} ; extra
ene        = binnen ; erin
serĉo      = zoektocht {Type=0 GType=M} ; zoeken {Type=4 GType=N}
kelka      = enkele ; sommige
konata     = bekend {Type=30}
rikordo    = record {Type=11 GType=N}
eksvalidiĝi = verlopen {GType=i} ; ongeldig worden
ŝlosilvorto = trefwoord {Type=0 GType=N} ; sleutelwoord {Type=0 GType=N}
filmeto    = filmpje {Type=11 GType=N} ; video {Type=2 GType=M}
duone      = half ; voor de helft
sole       = alleen ; enkel
absolute   = absoluut ; volstrekt
komence    = in het begin ; aanvankelijk
ĉia        = allerlei ; elk
necesa     = nodig {Type=30} ; noodzakelijk {Type=30}
honori     = eren {Type=40 GType=t} ; huldigen {Type=140 GType=t}
intereso   = belangstelling {Type=10 GType=F} ; interesse {Type=13 GType=F} ; rente (op geld) {Type=13 GType=F}
ia         = een of ander ; enig
heredi     = erven {Type=40 GType=t}
averti     = waarschuwen {Type=140 GType=t}
simile     = evenzo ; op dezelfde manier
freŝa      = vers {Type=30} ; fris {Type=30}
alvoko     = oproep {Type=0 GType=M}
risko      = risico {Type=2 GType=N}
alglui     = vastplakken {GType=t} ; toevoegen {GType=t}
danĝere    = gevaarlijk
forpreni   = wegnemen {GType=t}
intenci    = van plan zijn ; bedoelen {Type=41 GType=t}
semajno    = week {Type=0 GType=F}
konjekti   = vermoeden {Type=41 GType=t} ; gissen {Type=40 GType=t}
cetero     = rest {Type=0 GType=F}
elporti    = verdragen {GType=t} ; uithouden {GType=t}
aprilo     = april {Type=4 GType=M}
rifuzo     = weigering {Type=10 GType=F}
forŝovi    = wegschuiven {GType=t}
montriĝi   = blijken {GType=i}
denove     = weer ; opnieuw
sensignifa = onbeduidend {Type=30} ; nietszeggend {Type=30}
sensencaĵo = onzin {Type=4 GType=M}
aŭtomata   = automatisch {Type=30}
normo      = norm {Type=0 GType=F}
grupa      = groeps-
marki      = markeren {GType=t} ; merken {Type=40 GType=t}
malfermo   = opening {Type=10 GType=F}
relativa   = betrekkelijk {Type=30} ; relatief {Type=30}
realigi    = verwezenlijken {Type=41 GType=t} ; realiseren {GType=t}
malhavi    = ontberen {Type=41 GType=t} ; missen {Type=40 GType=t}
kreado     = schepping {Type=10 GType=F} ; aanmaak {Type=4 GType=M}
bari       = versperren {Type=41 GType=t} ; afsluiten {GType=t}
tuto       = geheel {GType=N}
remi       = roeien {Type=40 GType=i}
egale      = gelijk ; evenzeer
klara      = duidelijk {Type=30} ; helder {Type=30}
leĝe       = wettelijk
trinko     = drank {Type=0 GType=M} ; drankje {Type=11 GType=N}
tasko      = taak {Type=0 GType=F} ; opdracht {Type=0 GType=F}
distingi   = onderscheiden {GType=t}
protekto   = bescherming {Type=10 GType=F}
miksi      = mengen {Type=40 GType=t}
oferi      = offeren {Type=140 GType=t}
certa      = zeker {Type=30}
ofta       = veelvuldig {Type=30} ; frequent {Type=30}
aliri      = naderen {Type=140 GType=t} ; toegang krijgen tot
estro      = hoofd {Type=0 GType=N} ; chef {Type=11 GType=M}
malvero    = onwaarheid {GType=F}
pardono    = vergeving {Type=10 GType=F} ; pardon {Type=4 GType=N}
magia      = magisch {Type=30}
aspekti    = eruitzien {GType=i} ; lijken {GType=i}
efika      = doeltreffend {Type=30} ; effectief {Type=30}
gepatro    = ouder {Type=1 GType=M}
malapero   = verdwijning {Type=10 GType=F}
klarigo    = verklaring {Type=10 GType=F} ; uitleg {Type=4 GType=M}
korekti    = verbeteren {Type=141 GType=t} ; corrigeren {GType=t}
oportuna   = geschikt {Type=30} ; gelegen {Type=30}
reteni     = tegenhouden {GType=t} ; vasthouden {GType=t}
malpeza    = licht {Type=30}
bagatela   = onbeduidend {Type=30} ; nietig {Type=30}
ĵus        = zojuist ; net
hodiaŭa    = hedendaags {Type=30} ; van vandaag
inviti     = uitnodigen {Type=142 GType=t}
sabato     = zaterdag {GType=M}
sufoki     = verstikken {Type=41 GType=t} ; smoren {Type=40 GType=t}
malkovri   = ontdekken {Type=41 GType=t} ; blootleggen {GType=t}
nuanco     = nuance {Type=11 GType=F}
certeco    = zekerheid {GType=F}
ruinigi    = ruïneren {GType=t}
dormanta   = slapend {Type=30}
malfreŝa   = oudbakken {Type=30} ; niet vers
vendredo   = vrijdag {GType=M}
laŭvole    = naar believen ; naar keuze
merkredo   = woensdag {GType=M}
informiĝi  = zich informeren {GType=r} ; inlichtingen inwinnen
eluzita    = versleten {Type=30}
kaptilo    = val {Type=0 GType=F} ; valstrik {Type=0 GType=M}
profundeco = diepte {Type=13 GType=F}
kroma      = extra ; bijkomend {Type=30}
teksta     = tekst-
aro        = verzameling {Type=10 GType=F} ; groep {Type=0 GType=F}
dekstre    = rechts
numera     = numeriek {Type=30}
simpla     = eenvoudig {Type=30} ; simpel {Type=30}
ĝenerala   = algemeen {Type=30}
kombini    = combineren {GType=t}
taŭga      = geschikt {Type=30} ; bruikbaar {Type=30}
deturni    = afwenden {Type=42 GType=t} ; omleiden {GType=t}
mala       = tegengesteld {Type=30}
kare       = duur ; lief
kora       = hartelijk {Type=30}
seka       = droog {Type=30}
aera       = lucht-
trio       = trio {Type=2 GType=N} ; drietal {Type=0 GType=N}
balo       = bal (dansfeest) {Type=11 GType=N}
brua       = lawaaierig {Type=30} ; luidruchtig {Type=30}
deka       = tiende {Type=30}
deko       = tiental {Type=0 GType=N}
krio       = kreet {Type=0 GType=M} ; schreeuw {Type=0 GType=M}
sana       = gezond {Type=30}
alio       = iets anders
bano       = bad {GType=N}
arko       = boog {Type=0 GType=M}
nepo       = kleinzoon {GType=M} ; kleinkind {GType=N}
duona      = half {Type=30}
duono      = helft {Type=0 GType=F}
flue       = vloeiend
turo       = toren {Type=1 GType=M}
arto       = kunst {Type=0 GType=F}
meze       = in het midden
hela       = licht {Type=30} ; helder {Type=30}
bena       = zegenrijk {Type=30}
salo       = zout {Type=8 GType=N}
cele       = met het doel
vole       = vrijwillig
milo       = duizendtal {Type=0 GType=N}
galo       = gal {Type=4 GType=F}
lito       = bed {Type=0 GType=N}
luma       = licht {Type=30} ; lichtgevend {Type=30}
lumi       = lichten {Type=40 GType=i} ; schijnen {GType=i}
valo       = dal {GType=N} ; vallei {Type=0 GType=F}
sanga      = bloed- ; bloedig {Type=30}
mato       = mat {Type=0 GType=F}
baki       = bakken {GType=t}
brulo      = brand {Type=0 GType=M}
komune     = gemeenschappelijk ; samen
cento      = honderdtal {Type=0 GType=N}
blanke     = wit
blanko     = wit {Type=4 GType=N}
muzo       = muze {Type=13 GType=F}
ĝeni       = hinderen {Type=140 GType=t} ; storen {Type=40 GType=t}
tima       = angstig {Type=30} ; bang {Type=30}
nigro      = zwart {Type=4 GType=N}
diro       = uitspraak {Type=0 GType=F} ; gezegde {Type=13 GType=N}
ideo       = idee {Type=1 GType=N}
nokta      = nachtelijk {Type=30}
nokte      = 's nachts
prete      = gereed ; klaar
varma      = warm {Type=30}
varme      = warm
aŭdo       = gehoor {Type=4 GType=N}
banka      = bank-
armo       = wapen {Type=1 GType=N}
bori       = boren {Type=40 GType=t}
pleje      = het meest
muziko     = muziek {Type=4 GType=F}
militi     = oorlog voeren
milito     = oorlog {GType=M}
lama       = kreupel {Type=30} ; mank {Type=30}
lami       = hinken {Type=40 GType=i} ; mank lopen
rabi       = roven {Type=40 GType=t}
rabo       = roof {Type=4 GType=M}
dorma      = slaap-
spiro      = adem {Type=4 GType=M}
piede      = te voet
veko       = het wekken
flugo      = vlucht {Type=0 GType=F}
duba       = twijfelachtig {Type=30}
dubo       = twijfel {Type=1 GType=M}
neĝi       = sneeuwen {Type=40 GType=i}
tiro       = trek {Type=0 GType=M} ; ruk {Type=0 GType=M}
okula      = oog-
ĉevala     = paarden-
apro       = everzwijn {Type=0 GType=N} ; wild zwijn {GType=N}
rimo       = rijm {Type=0 GType=N}
abelo      = bij {Type=0 GType=F}
brano      = zemelen {GType=P}
flori      = bloeien {Type=40 GType=i}
trafe      = raak ; treffend
komandi    = bevelen {GType=t} ; commanderen {GType=t}
gaja       = vrolijk {Type=30} ; blij {Type=30}
karbo      = kool (brandstof) {GType=F} ; steenkool {GType=F}
lavo       = was {Type=4 GType=M} ; het wassen
pasio      = hartstocht {Type=0 GType=M} ; passie {Type=11 GType=F}
oriente    = in het oosten ; oostelijk
lerno      = het leren
okaza      = toevallig {Type=30} ; gelegenheids-
ŝarĝa      = vracht- ; last-
ŝarĝi      = laden {GType=t} ; beladen {GType=t}
strato     = straat {Type=0 GType=F}
nevo       = neef {GType=M}
reĝi       = regeren {GType=i} ; koning zijn
glita      = glad {Type=30} ; glibberig {Type=30}
gliti      = glijden {GType=i} ; uitglijden {GType=i}
kota       = modderig {Type=30}
paca       = vreedzaam {Type=30}
tani       = looien {Type=40 GType=t}
festa      = feestelijk {Type=30}
krimo      = misdaad {GType=F} ; misdrijf {GType=N}
malvarme   = koud
direkto    = richting {Type=10 GType=F}
juĝa       = gerechtelijk {Type=30}
leĝa       = wettelijk {Type=30} ; wettig {Type=30}
danco      = dans {GType=M}
hunda      = honden-
pasto      = deeg {Type=4 GType=N}
atente     = aandachtig ; oplettend
atento     = aandacht {Type=4 GType=F}
decide     = beslist ; vastberaden
skui       = schudden {Type=40 GType=t}
rajde      = te paard
rondo      = kring {Type=0 GType=M} ; cirkel {Type=1 GType=M} ; ronde {Type=13 GType=F}
tremo      = beving {Type=10 GType=F} ; trilling {Type=10 GType=F}
ĉiela      = hemels {Type=30}
tranĉa     = snijdend {Type=30} ; scherp {Type=30}
komerca    = commercieel {Type=30} ; handels-
komerci    = handel drijven ; handelen {Type=140 GType=i}
komerco    = handel {Type=4 GType=M}
persona    = persoonlijk {Type=30}
moko       = spot {Type=4 GType=M}
apude      = ernaast ; vlakbij
kvina      = vijfde {Type=30}
trompa     = bedrieglijk {Type=30}
trompo     = bedrog {Type=4 GType=N}
apogi      = steunen {Type=40 GType=t} ; ondersteunen {GType=t}
malsana    = ziek {Type=30}
okcidente  = in het westen ; westelijk
iome       = enigszins ; een beetje
pezi       = wegen {GType=i}
gvido      = leiding {Type=10 GType=F}
fleksi     = buigen {GType=t}
fosi       = graven {GType=t}
foso       = sloot {Type=0 GType=F} ; gracht {Type=0 GType=F}
naĝo       = het zwemmen
froti      = wrijven {GType=t}
plumo      = veer {Type=0 GType=F} ; pen {Type=0 GType=F}
almozi     = bedelen {Type=140 GType=i}
demono     = demon {GType=M}
popolo     = volk {Type=0 GType=N}
prunto     = lening {Type=10 GType=F}
studo      = studie {Type=11 GType=F}
blinda     = blind {Type=30}
blinde     = blindelings
peso       = gewicht (voor een weegschaal) {Type=0 GType=N}
ĝibo       = bult {Type=0 GType=M} ; bochel {Type=1 GType=M}
dikti      = dicteren {GType=t}
flami      = vlammen {Type=40 GType=i} ; laaien {Type=40 GType=i}
grati      = krabben {Type=40 GType=t} ; krassen {Type=40 GType=t}
grato      = kras {Type=0 GType=F} ; schram {Type=0 GType=F}
metro      = meter {Type=11 GType=M}
rosti      = roosteren {Type=140 GType=t} ; braden {GType=t}
biblio     = bijbel {Type=1 GType=M}
cindro     = as {Type=4 GType=F}
france     = in het Frans
latino     = Latijn {Type=4 GType=N}
maŝine     = machinaal
parado     = parade {Type=11 GType=F}
abomeni    = verafschuwen {Type=141 GType=t}
interesi   = interesseren {GType=t}
progresi   = vorderen {Type=140 GType=i} ; vooruitgaan {GType=i}
nei        = ontkennen {Type=41 GType=t}
seli       = zadelen {Type=140 GType=t}
vagi       = zwerven {GType=i} ; dwalen {Type=40 GType=i}
ĉelo       = cel {Type=0 GType=F}
dorno      = doorn {Type=0 GType=M}
fakto      = feit {Type=0 GType=N}
klini      = buigen {GType=t} ; neigen {Type=40 GType=t}
kurba      = krom {Type=30} ; gebogen {Type=30}
verŝi      = gieten {GType=t} ; schenken {GType=t} ; storten {Type=40 GType=t}
malami     = haten {Type=40 GType=t}
malamo     = haat {Type=4 GType=M}
pafilo     = geweer {Type=0 GType=N}
sklavi     = slaaf zijn
teruri     = verschrikken {GType=t} ; doen schrikken
vizito     = bezoek {Type=0 GType=N}
mallonge   = kort
enua       = vervelend {Type=30}
enuo       = verveling {Type=10 GType=F}
frapo      = klap {Type=0 GType=M} ; slag {GType=M}
graso      = vet {Type=0 GType=N}
nutra      = voedzaam {Type=30}
palpi      = betasten {Type=41 GType=t} ; tasten {Type=40 GType=i}
hazardo    = toeval {Type=0 GType=N}
sekrete    = in het geheim ; heimelijk
ekstreme   = uiterst ; extreem
ravi       = verrukken {Type=41 GType=t} ; betoveren {Type=141 GType=t}
honto      = schaamte {Type=13 GType=F} ; schande {Type=13 GType=F}
surda      = doof {Type=30}
kresko     = groei {Type=4 GType=M}
bonfaro    = weldaad {GType=F}
nuko       = nek {Type=0 GType=M}
razi       = scheren {GType=t}
briko      = baksteen {Type=0 GType=M}
densa      = dicht {Type=30}
eduki      = opvoeden {Type=42 GType=t}
eniro      = ingang {Type=0 GType=M} ; binnenkomst {Type=4 GType=F}
korbo      = mand {Type=0 GType=F} ; korf {GType=M}
pereo      = ondergang {Type=4 GType=M} ; verderf {Type=4 GType=N}
rajte      = rechtens ; met recht
sorĉo      = tovenarij {Type=0 GType=F} ; betovering {Type=10 GType=F}
vasta      = uitgestrekt {Type=30} ; ruim {Type=30} ; wijd {Type=30}
vaste      = wijd en zijd ; uitgebreid
vermo      = worm {Type=0 GType=M}
akcelo     = versnelling {Type=10 GType=F}
akordo     = akkoord {Type=0 GType=N}
feliĉe     = gelukkig
hereda     = erfelijk {Type=30}
livero     = levering {Type=10 GType=F}
mizere     = ellendig
mizeri     = in ellende leven
streĉo     = spanning {Type=10 GType=F}
esploro    = onderzoek {GType=N}
proceso    = proces (rechtszaak) {GType=N} ; rechtszaak {GType=F}
gute       = druppelsgewijs
guti       = druppelen {Type=140 GType=i}
olea       = olieachtig {Type=30}
puŝo       = duw {Type=0 GType=M} ; stoot {Type=0 GType=M}
knaba      = jongens-
knabo      = jongen {Type=11 GType=M}
krako      = krak {Type=0 GType=M}
kroni      = kronen {Type=40 GType=t}
krono      = kroon {Type=0 GType=F}
pravi      = gelijk hebben
atesti     = getuigen {Type=141 GType=i} ; verklaren {Type=41 GType=t}
drinki     = zuipen {GType=t} ; drinken (alcohol) {GType=i}
matene     = 's morgens ; 's ochtends
modera     = gematigd {Type=30} ; matig {Type=30}
modere     = matig
modero     = gematigdheid {GType=F} ; matigheid {GType=F}
petola     = uitgelaten {Type=30} ; baldadig {Type=30}
rivera     = rivier-
sovaĝa     = wild {Type=30}
foresti    = afwezig zijn
foresto    = afwezigheid {GType=F}
profite    = met winst ; voordelig
eksplodi   = ontploffen {Type=46 GType=i} ; exploderen {GType=i}
muta       = stom {Type=30}
pavo       = pauw {Type=0 GType=M}
ungo       = nagel {Type=1 GType=M} ; klauw {Type=0 GType=M}
bordo      = oever {Type=1 GType=M} ; kust {Type=0 GType=F}
ebria      = dronken {Type=30}
ebrio      = roes {GType=M} ; dronkenschap {Type=10 GType=F}
hejti      = stoken {Type=40 GType=t} ; verwarmen {Type=41 GType=t}
kudri      = naaien {Type=40 GType=t}
preno      = greep {Type=0 GType=M}
rando      = rand {Type=0 GType=M}
diboĉi     = losbandig leven ; zwelgen {GType=i}
ekscii     = te weten komen
humila     = nederig {Type=30} ; bescheiden {Type=30}
kaŝite     = heimelijk ; in het verborgene
monaĥo     = monnik {GType=M}
sentima    = onbevreesd {Type=30} ; onvervaard {Type=30}
sentime    = onbevreesd
spirita    = geestelijk {Type=30}
spirito    = geest {Type=0 GType=M}
ĉies       = ieders ; van iedereen
ŝia        = haar
kial       = waarom
ilia       = hun
plu        = verder ; meer (ne plu = niet meer)
po         = à ; per stuk
jes        = ja
iel        = op een of andere manier
neniel     = geenszins ; op geen enkele manier
ja         = immers ; toch
sep        = zeven
ie         = ergens
ok         = acht
ses        = zes
malgraŭ    = ondanks {Type=60} ; in weerwil van
ial        = om een of andere reden
ĉiel       = op alle manieren
ĉial       = om alle redenen
ĉiom       = alles ; de hele hoeveelheid
nenial     = om geen enkele reden ; zonder reden
nenies     = van niemand
nul        = nul
kvin       = vijf
naŭ        = negen
mil        = duizend
kvankam    = hoewel ; ofschoon
hieraŭ     = gisteren
