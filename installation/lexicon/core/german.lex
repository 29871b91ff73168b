# Core vocabulary: German, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# German (Deutsch). Nouns carry their gender in GType (M, F, N); plural-only nouns P.
@language DU
@edition 03-01-2027

ne         = nicht ; nein
la         = der ; die ; das
esti       = sein
de         = von ; aus (Herkunft)
al         = zu ; an ; nach (Richtung)
en         = in
kaj        = und
kiu        = wer ; welcher ; der (Relativpronomen)
por        = für ; um zu
li         = er
sed        = aber ; sondern
pli        = mehr
ĉiu        = jeder ; alle (Plural)
se         = wenn ; falls
vi         = du ; Sie (höflich) ; ihr (Plural)
havi       = haben
ĝi         = es
oni        = man
sen        = ohne
per        = mit (Mittel) ; mittels
da         = von (nach Mengenangaben)
ol         = als (beim Vergleich)
kiel       = wie ; als
veni       = kommen
sia        = sein (reflexiv) ; ihr (reflexiv)
kio        = was
tiu        = dieser ; jener ; der (Demonstrativ)
bona       = gut
ni         = wir
tro        = zu (übermäßig) ; zu viel
doni       = geben
eĉ         = sogar ; selbst
el         = aus
plej       = am meisten ; meist
mi         = ich
kun        = mit
pri        = über ; von (Thema)
fari       = machen ; tun
dio        = Gott {GType=M}
aŭ         = oder
povi       = können
unu        = eins ; ein
sur        = auf
granda     = groß
nek        = noch (weder ... noch)
si         = sich
homo       = Mensch {GType=M}
ebli       = möglich sein
mono       = Geld {GType=N}
ĉio        = alles
kapo       = Kopf {GType=M}
ekzisti    = existieren ; bestehen
post       = nach ; hinter
nur        = nur
kontraŭ    = gegen
iri        = gehen
mano       = Hand {GType=F}
okulo      = Auge {GType=N}
nenio      = nichts
manki      = fehlen
vivi       = leben
neniu      = niemand ; kein
mizero     = Elend {GType=N}
kiam       = wann ; als ; wenn
afero      = Sache {GType=F} ; Angelegenheit {GType=F}
nomo       = Name {GType=M}
laŭ        = nach ; gemäß ; entlang
kie        = wo
vidi       = sehen
iu         = jemand ; irgendein
mem        = selbst
laboro     = Arbeit {GType=F}
amiko      = Freund {GType=M}
devi       = müssen ; sollen
tio        = das ; dies
vorto      = Wort {GType=N}
alia       = ander
fremda     = fremd
via        = dein ; Ihr (höflich) ; euer (Plural)
multe      = viel ; sehr
valori     = wert sein ; gelten
ankaŭ      = auch
uzi        = benutzen ; verwenden
ĉe         = bei
valoro     = Wert {GType=M}
pano       = Brot {GType=N}
bati       = schlagen
ĝis        = bis
ĉiam       = immer
scii       = wissen
antaŭ      = vor
koro       = Herz {GType=N}
dum        = während
atendi     = warten ; erwarten
tempo      = Zeit {GType=F}
preni      = nehmen
du         = zwei
perdi      = verlieren
jam        = schon ; bereits
bone       = gut
hundo      = Hund {GType=M}
saĝo       = Weisheit {GType=F}
resti      = bleiben
tia        = solch ; so ein
bezoni     = brauchen ; benötigen
voli       = wollen
propra     = eigen
kia        = was für ein ; welch
helpi      = helfen
malsukcesi = scheitern ; misslingen
malsaĝulo  = Dummkopf {GType=M} ; Narr {GType=M}
tie        = dort ; da
buŝo       = Mund {GType=M}
lango      = Zunge {GType=F}
lia        = sein
oro        = Gold {GType=N}
leĝo       = Gesetz {GType=N}
fariĝi     = werden
infano     = Kind {GType=N}
forto      = Kraft {GType=F}
facile     = leicht
malgranda  = klein
tuta       = ganz
montri     = zeigen
faro       = Tat {GType=F}
lupo       = Wolf {GType=M}
diablo     = Teufel {GType=M}
ŝtelisto   = Dieb {GType=M}
nova       = neu
trovi      = finden
ankoraŭ    = noch
sidi       = sitzen
malbona    = schlecht ; böse
ofte       = oft
vivo       = Leben {GType=N}
mia        = mein
tero       = Erde {GType=F} ; Boden {GType=M}
morto      = Tod {GType=M}
neniam     = nie ; niemals
serĉi      = suchen
loko       = Ort {GType=M} ; Platz {GType=M} ; Stelle {GType=F}
diri       = sagen
ricevi     = bekommen ; erhalten
akvo       = Wasser {GType=N}
vento      = Wind {GType=M}
timi       = fürchten ; Angst haben
pagi       = zahlen ; bezahlen
tago       = Tag {GType=M}
fino       = Ende {GType=N}
deziri     = wünschen
domo       = Haus {GType=N}
feliĉo     = Glück {GType=N}
malfeliĉo  = Unglück {GType=N}
sorto      = Schicksal {GType=N}
ŝuldo      = Schuld (Geldschuld) {GType=F}
akiri      = erwerben ; erlangen
pro        = wegen
malplena   = leer
kara       = lieb ; teuer (kostspielig)
manĝo      = Essen {GType=N} ; Mahlzeit {GType=F}
teni       = halten
konduki    = führen
atingi     = erreichen
trafi      = treffen
inter      = zwischen ; unter
ami        = lieben
fiŝo       = Fisch {GType=M}
sako       = Sack {GType=M}
dento      = Zahn {GType=M}
baldaŭ     = bald
krei       = schaffen ; erschaffen
ke         = dass
sama       = gleich ; derselbe
koni       = kennen
nekonata   = unbekannt
bela       = schön
kato       = Katze {GType=F}
bovo       = Rind {GType=N} ; Ochse {GType=M}
ŝafo       = Schaf {GType=N}
peko       = Sünde {GType=F}
honoro     = Ehre {GType=F}
orelo      = Ohr {GType=N}
multa      = viel
averto     = Warnung {GType=F}
forigi     = entfernen ; beseitigen
forgesi    = vergessen
bato       = Schlag {GType=M}
paroli     = sprechen ; reden
manĝi      = essen
sinjoro    = Herr {GType=M}
saĝulo     = Weise (der Weise) {GType=M}
pako       = Paket {GType=N} ; Packen {GType=M}
aperi      = erscheinen
indiki     = angeben ; hinweisen
vojo       = Weg {GType=M}
pasi       = vorbeigehen ; vergehen (Zeit)
kapti      = fangen
linio      = Linie {GType=F} ; Zeile {GType=F}
ŝanĝi      = ändern ; wechseln
poŝo       = Tasche {GType=F}
ŝteli      = stehlen
dolori     = wehtun ; schmerzen
vizaĝo     = Gesicht {GType=N}
edzino     = Ehefrau {GType=F} ; Frau {GType=F}
morgaŭ     = morgen
mensogi    = lügen
troviĝi    = sich befinden
tiel       = so
plena      = voll
for        = weg ; fort
fidi       = vertrauen
longa      = lang
tuŝi       = berühren
najbaro    = Nachbar {GType=M}
bono       = Gut (das Gute) {GType=N}
ŝtono      = Stein {GType=M}
muro       = Mauer {GType=F} ; Wand {GType=F}
gasto      = Gast {GType=M}
stari      = stehen
arbaro     = Wald {GType=M}
virino     = Frau {GType=F}
silenti    = schweigen
saĝa       = klug ; weise
bastono    = Stock {GType=M}
malamiko   = Feind {GType=M}
muŝo       = Fliege {GType=F}
peti       = bitten
legi       = lesen
unua       = erst
elekti     = wählen ; auswählen
komenci    = beginnen ; anfangen
longe      = lange
nenia      = kein
danĝera    = gefährlich
sub        = unter
vero       = Wahrheit {GType=F}
arbo       = Baum {GType=M}
zorgi      = sorgen
memoro     = Erinnerung {GType=F} ; Gedächtnis {GType=N}
eviti      = vermeiden
maro       = Meer {GType=N} ; See (das Meer) {GType=F}
senti      = fühlen
fajro      = Feuer {GType=N}
parolo     = Rede {GType=F} ; Sprechen {GType=N}
guto       = Tropfen {GType=M}
plaĉi      = gefallen
gusto      = Geschmack {GType=M}
vulpo      = Fuchs {GType=M}
tra        = durch
celo       = Ziel {GType=N} ; Zweck {GType=M}
kiom       = wie viel
ĉar        = weil ; denn
ĝusta      = richtig
ĝia        = sein ; ihr
ago        = Handlung {GType=F} ; Tat {GType=F}
tamen      = doch ; trotzdem
kompreni   = verstehen
aŭskulti   = zuhören ; hören
kuri       = laufen ; rennen
plenumi    = erfüllen ; ausführen
tipo       = Typ {GType=M}
fali       = fallen
haro       = Haar {GType=N}
frue       = früh
muso       = Maus {GType=F}
amo        = Liebe {GType=F}
piedo      = Fuß {GType=M}
mondo      = Welt {GType=F}
kalkulo    = Rechnung {GType=F} ; Berechnung {GType=F}
cerbo      = Gehirn {GType=N} ; Hirn {GType=N}
vesto      = Kleidung {GType=F} ; Kleid {GType=N}
nazo       = Nase {GType=F}
frato      = Bruder {GType=M}
doloro     = Schmerz {GType=M}
naskiĝi    = geboren werden
karesi     = streicheln ; liebkosen
boji       = bellen
malsato    = Hunger {GType=M}
lipo       = Lippe {GType=F}
malsaĝa    = dumm ; töricht
malriĉulo  = Arme (der Arme) {GType=M}
promeso    = Versprechen {GType=N}
stomako    = Magen {GType=M}
io         = etwas
postuli    = fordern ; verlangen
difini     = definieren ; bestimmen
malnova    = alt
malfermi   = öffnen
aero       = Luft {GType=F}
monto      = Berg {GType=M}
amaso      = Menge {GType=F} ; Haufen {GType=M}
ĉevalo     = Pferd {GType=N}
lerni      = lernen
esperi     = hoffen
espero     = Hoffnung {GType=F}
gardi      = hüten ; bewachen
ligno      = Holz {GType=N}
metio      = Handwerk {GType=N}
ĉielo      = Himmel {GType=M}
vundo      = Wunde {GType=F}
ovo        = Ei {GType=N}
taŭgi      = taugen ; geeignet sein
plezuro    = Vergnügen {GType=N}
riĉulo     = Reiche (der Reiche) {GType=M}
horo       = Stunde {GType=F} ; Uhr (bei Uhrzeiten) {GType=F}
ili        = sie
ligo       = Verbindung {GType=F} ; Bund {GType=M}
reveni     = zurückkommen ; zurückkehren
enhavi     = enthalten
subteni    = unterstützen
stato      = Zustand {GType=M}
memori     = sich erinnern
eliri      = hinausgehen
ĉapo       = Mütze {GType=F}
ĉesi       = aufhören
savi       = retten
fini       = beenden
riĉa       = reich
hodiaŭ     = heute
malbono    = Übel {GType=N} ; Böse (das Böse) {GType=N}
havo       = Habe {GType=F} ; Besitz {GType=M}
forta      = stark
puni       = bestrafen ; strafen
eraro      = Fehler {GType=M} ; Irrtum {GType=M}
tiri       = ziehen
ofico      = Amt {GType=N}
poto       = Topf {GType=M}
birdo      = Vogel {GType=M}
ataki      = angreifen
plori      = weinen
ploro      = Weinen {GType=N}
laŭdi      = loben
kuko       = Kuchen {GType=M}
ordoni     = befehlen
patrino    = Mutter {GType=F}
edziĝo     = Heirat {GType=F}
kovri      = bedecken ; decken
insulti    = beschimpfen
malsata    = hungrig
sufero     = Leiden {GType=N}
malproksime = weit ; fern
nombro     = Zahl {GType=F} ; Anzahl {GType=F}
kampo      = Feld {GType=N}
pordo      = Tür {GType=F}
listo      = Liste {GType=F}
tre        = sehr
ludo       = Spiel {GType=N}
dek        = zehn
regi       = regieren ; beherrschen
okazo      = Gelegenheit {GType=F} ; Fall {GType=M}
je         = um (bei Uhrzeiten)
labori     = arbeiten
peli       = treiben ; jagen
moro       = Sitte {GType=F} ; Brauch {GType=M}
vino       = Wein {GType=M}
rapidi     = eilen
puno       = Strafe {GType=F}
aŭdi       = hören
barbo      = Bart {GType=M}
dormi      = schlafen
edzo       = Ehemann {GType=M} ; Mann {GType=M}
instrui    = lehren ; unterrichten
pago       = Zahlung {GType=F}
kredi      = glauben
mastro     = Hausherr {GType=M} ; Herr {GType=M} ; Wirt {GType=M}
festo      = Fest {GType=N} ; Feier {GType=F}
peki       = sündigen
lakto      = Milch {GType=F}
rivero     = Fluss {GType=M}
malpaco    = Streit {GType=M} ; Unfrieden {GType=M}
mielo      = Honig {GType=M}
mordi      = beißen
ŝati       = mögen ; schätzen
sanktulo   = Heilige (der Heilige) {GType=M}
kandelo    = Kerze {GType=F}
konscienco = Gewissen {GType=N}
juneco     = Jugend {GType=F}
groŝo      = Groschen {GType=M}
malpli     = weniger
informo    = Information {GType=F} ; Auskunft {GType=F}
ordo       = Ordnung {GType=F} ; Reihenfolge {GType=F}
esprimo    = Ausdruck {GType=M}
antaŭe     = vorher ; vorn
peto       = Bitte {GType=F}
servi      = dienen
lasta      = letzt
fiaski     = scheitern
sendi      = senden ; schicken
daŭri      = dauern
limo       = Grenze {GType=F}
posedi     = besitzen
skribi     = schreiben
aparte     = besonders ; getrennt
atenti     = achten ; aufpassen
parto      = Teil {GType=M}
truo       = Loch {GType=N}
agi        = handeln
rigardi    = ansehen ; betrachten
malmulte   = wenig
aĝo        = Alter {GType=N}
ŝelo       = Schale {GType=F} ; Rinde {GType=F}
ekster     = außerhalb
volo       = Wille {GType=M}
rapide     = schnell
suno       = Sonne {GType=F}
urbo       = Stadt {GType=F}
felo       = Fell {GType=N}
zorgo      = Sorge {GType=F}
ridi       = lachen
taksi      = schätzen ; bewerten
kolero     = Zorn {GType=M} ; Wut {GType=F}
blovi      = blasen ; wehen
konsilo    = Rat {GType=M} ; Ratschlag {GType=M}
potenco    = Macht {GType=F}
edziĝi     = heiraten (vom Mann)
profiti    = profitieren ; Nutzen ziehen
kruro      = Bein {GType=N}
urso       = Bär {GType=M}
bezono     = Bedarf {GType=M} ; Bedürfnis {GType=N}
danĝero    = Gefahr {GType=F}
mieno      = Miene {GType=F}
prudento   = Vernunft {GType=F}
pasero     = Spatz {GType=M} ; Sperling {GType=M}
riĉeco     = Reichtum {GType=M}
halti      = anhalten ; stehen bleiben
devigi     = zwingen
poste      = später ; danach
voki       = rufen
ajn        = auch immer (kiu ajn = wer auch immer)
provi      = versuchen ; probieren
korpo      = Körper {GType=M}
prezenti   = vorstellen ; darstellen
sukceso    = Erfolg {GType=M}
sango      = Blut {GType=N}
akiro      = Erwerb {GType=M}
sufiĉi     = genügen ; reichen
semi       = säen
jaro       = Jahr {GType=N}
aranĝi     = ordnen ; veranstalten
ordono     = Befehl {GType=M}
ĉie        = überall
plendo     = Klage {GType=F} ; Beschwerde {GType=F}
perei      = umkommen ; zugrunde gehen
donaci     = schenken
kiso       = Kuss {GType=M}
malaperi   = verschwinden
krii       = schreien ; rufen
peno       = Mühe {GType=F}
flui       = fließen
bruli      = brennen
malbone    = schlecht
pafi       = schießen
reĝo       = König {GType=M}
virto      = Tugend {GType=F}
ŝtelo      = Diebstahl {GType=M}
facila     = leicht ; einfach
juĝi       = urteilen ; richten
juĝo       = Urteil {GType=N}
danci      = tanzen
frukto     = Frucht {GType=F} ; Obst (als Sammelbegriff) {GType=N}
fumo       = Rauch {GType=M}
ĝojo       = Freude {GType=F}
animo      = Seele {GType=F}
vespero    = Abend {GType=M}
herbo      = Gras {GType=N} ; Kraut {GType=N}
kosti      = kosten
nutri      = ernähren ; nähren
porko      = Schwein {GType=N}
preĝo      = Gebet {GType=N}
tablo      = Tisch {GType=M}
ŝpari      = sparen
mezuro     = Maß {GType=N}
sperta      = erfahren ; kundig
sperto     = Erfahrung {GType=F}
fiera      = stolz
detrui     = zerstören
feliĉa     = glücklich
difekti    = beschädigen
profito    = Gewinn {GType=M} ; Nutzen {GType=M}
silento    = Schweigen {GType=N} ; Stille {GType=F}
turmenti   = quälen
amata      = geliebt
fianĉo     = Verlobte (der Verlobte) {GType=M} ; Bräutigam {GType=M}
maljuna    = alt
festeno    = Festmahl {GType=N} ; Gelage {GType=N}
tajloro    = Schneider {GType=M}
malproksima = fern ; weit
gorĝo      = Kehle {GType=F} ; Hals {GType=M}
minaci     = drohen ; bedrohen
nesto      = Nest {GType=N}
rato       = Ratte {GType=F}
glaso      = Glas (Trinkglas) {GType=N}
deziro     = Wunsch {GType=M}
alporti    = bringen ; herbeibringen
vazo       = Gefäß {GType=N}
fasto      = Fasten {GType=N}
foriri     = weggehen
subite     = plötzlich
amikeco    = Freundschaft {GType=F}
vinagro    = Essig {GType=M}
kokino     = Henne {GType=F} ; Huhn {GType=N}
leviĝi     = sich erheben ; aufstehen
bravulo    = Held {GType=M} ; tapferer Mann {GType=M}
filino     = Tochter {GType=F}
servanto   = Diener {GType=M}
maljuneco  = Alter {GType=N}
sukcesi    = gelingen ; Erfolg haben
finiĝi     = enden
egali      = gleichen ; gleich sein
nulo       = Null {GType=F}
anstataŭ   = statt ; anstatt
sklavo     = Sklave {GType=M}
ambaŭ      = beide
raporti    = berichten
formo      = Form {GType=F}
grupo      = Gruppe {GType=F}
salti      = springen
demandi    = fragen
plenigi    = füllen
nun        = jetzt ; nun
alta       = hoch
kalkuli    = rechnen ; berechnen
demando    = Frage {GType=F}
komenciĝi  = beginnen ; anfangen
paro       = Paar {GType=N}
konstrui   = bauen
kune       = zusammen
adreso     = Adresse {GType=F}
iom        = etwas ; ein wenig
manko      = Mangel {GType=M} ; Fehlen {GType=N}
aranĝo     = Anordnung {GType=F} ; Veranstaltung {GType=F}
meti       = legen ; stellen ; setzen
servo      = Dienst {GType=M}
grando     = Größe {GType=F}
kaŝi       = verstecken ; verbergen
rapida     = schnell
elekto     = Wahl {GType=F} ; Auswahl {GType=F}
komuna     = gemeinsam
kongrui    = übereinstimmen
malsukceso = Misserfolg {GType=M}
juna       = jung
pura       = sauber ; rein
loĝi       = wohnen
decidi     = entscheiden ; beschließen
hoko       = Haken {GType=M}
kreski     = wachsen
postulo    = Forderung {GType=F}
severa     = streng
numero     = Nummer {GType=F}
verki      = verfassen ; schreiben (ein Werk)
kolo       = Hals {GType=M}
bruo       = Lärm {GType=M}
sano       = Gesundheit {GType=F}
ŝi         = sie
fero       = Eisen {GType=N}
soni       = klingen ; tönen
falo       = Fall {GType=M} ; Sturz {GType=M}
kaso       = Kasse {GType=F}
patro      = Vater {GType=M}
piki       = stechen
erari      = sich irren
sata       = satt
dono       = Gabe {GType=F}
lavi       = waschen
ĵeti       = werfen
ŝiri       = reißen
besto      = Tier {GType=N}
malsano    = Krankheit {GType=F}
angulo     = Ecke {GType=F} ; Winkel {GType=M}
kulpo      = Schuld {GType=F}
konfido    = Vertrauen {GType=N}
ventro     = Bauch {GType=M}
virina     = weiblich ; Frauen-
pastro     = Priester {GType=M} ; Pfarrer {GType=M}
azeno      = Esel {GType=M}
anĝelo     = Engel {GType=M}
vetero     = Wetter {GType=N}
malpaci    = streiten
suferi     = leiden
avidi      = begehren ; gierig sein
flati      = schmeicheln
lerta      = geschickt
donaco     = Geschenk {GType=N}
prediko    = Predigt {GType=F}
tondro     = Donner {GType=M}
forgeso    = Vergessen {GType=N} ; Vergessenheit {GType=F}
rikolti    = ernten
barono     = Baron {GType=M}
aplaŭdi    = applaudieren ; Beifall klatschen
opinio     = Meinung {GType=F}
malmola    = hart
larmo      = Träne {GType=F}
allogi     = anlocken ; verlocken
kaprico    = Laune {GType=F}
admono     = Ermahnung {GType=F}
infero     = Hölle {GType=F}
kulero     = Löffel {GType=M}
merito     = Verdienst {GType=N}
kalumnio   = Verleumdung {GType=F}
beleco     = Schönheit {GType=F}
ĝuo        = Genuss {GType=M}
ezoko      = Hecht {GType=M}
kranio     = Schädel {GType=M}
leciono    = Lektion {GType=F} ; Unterrichtsstunde {GType=F}
jen        = hier ist ; sieh da
tuj        = sofort
ŝovi       = schieben
fadeno     = Faden {GType=M}
kontroli   = kontrollieren ; prüfen
etendi     = ausdehnen ; ausstrecken
komenco    = Anfang {GType=M} ; Beginn {GType=M}
dua        = zweit
okazi      = geschehen ; stattfinden
fido       = Vertrauen {GType=N} ; Glaube {GType=M}
forlasi    = verlassen
kontrolo   = Kontrolle {GType=F}
rimedo     = Mittel {GType=N}
kvanto     = Menge {GType=F}
aldoni     = hinzufügen
bonvoli    = geruhen ; bitte (bonvolu ...)
koloro     = Farbe {GType=F}
rekte      = gerade ; direkt
babili     = plaudern
neniom     = nichts ; gar nicht
trakti     = behandeln
eble       = vielleicht
celi       = zielen ; bezwecken
flanko     = Seite {GType=F}
disponi    = verfügen
perdiĝi    = verloren gehen
liveri     = liefern
ligi       = binden ; verbinden
publika    = öffentlich
super      = über
sola       = allein ; einzig
supre      = oben
sistemo    = System {GType=N}
mesaĝo     = Nachricht {GType=F} ; Botschaft {GType=F}
ero        = Element {GType=N} ; Teilchen {GType=N}
anstataŭigi = ersetzen
ekstere    = draußen ; außen
morti      = sterben
ludi       = spielen
fojo       = Mal {GType=N}
titolo     = Titel {GType=M}
konveni    = passen ; sich gehören
minuto     = Minute {GType=F}
helpo      = Hilfe {GType=F}
egala      = gleich
ripeti     = wiederholen
ĉu         = ob
neatendita = unerwartet
fine       = schließlich ; endlich
libere     = frei
aĉeti      = kaufen
persono    = Person {GType=F}
frapi      = klopfen ; schlagen
rajto      = Recht {GType=N}
kaŝita     = versteckt ; verborgen
scienco    = Wissenschaft {GType=F}
tiom       = so viel
nia        = unser
posedanto  = Besitzer {GType=M}
superi     = übertreffen
trans      = über ; jenseits
baro       = Schranke {GType=F} ; Sperre {GType=F}
multo      = Menge {GType=F} ; Vielzahl {GType=F}
beni       = segnen
beno       = Segen {GType=M}
scio       = Wissen {GType=N}
ŝipo       = Schiff {GType=N}
timo       = Angst {GType=F} ; Furcht {GType=F}
boli       = kochen (sieden)
koko       = Hahn {GType=M}
naski      = gebären
ĉaso       = Jagd {GType=F}
flugi      = fliegen
vana       = vergeblich ; eitel
batali     = kämpfen
glacio     = Eis {GType=N}
kapro      = Ziege {GType=F} ; Bock {GType=M}
kanti      = singen
paco       = Frieden {GType=M}
ora        = golden
pluvo      = Regen {GType=M}
trinki     = trinken
moki       = verspotten
dorso      = Rücken {GType=M}
vespere    = abends
famo       = Ruf {GType=M} ; Gerücht {GType=N}
korno      = Horn {GType=N}
kuiri      = kochen
kuraĝo     = Mut {GType=M}
dolĉa      = süß
favoro     = Gunst {GType=F}
cedi       = nachgeben ; weichen
kuŝi       = liegen
brusto     = Brust {GType=F}
butero     = Butter {GType=F}
inciti     = reizen ; necken
petoli     = herumtollen ; Unfug treiben
pugno      = Faust {GType=F}
vango      = Wange {GType=F}
kareso     = Liebkosung {GType=F}
konstante  = ständig
ĉarma      = reizend ; charmant
svingi     = schwingen ; schwenken
malsati    = hungern
ĉagreno    = Kummer {GType=M} ; Verdruss {GType=M}
serpento   = Schlange {GType=F}
trankvila  = ruhig
trankvile  = ruhig
haŭto      = Haut {GType=F}
ŝerco      = Scherz {GType=M} ; Witz {GType=M}
afabla     = freundlich
kutimo     = Gewohnheit {GType=F} ; Brauch {GType=M}
vintro     = Winter {GType=M}
disputi    = streiten
ansero     = Gans {GType=F}
festeni    = schmausen ; tafeln
prediki    = predigen
tenti      = versuchen (in Versuchung führen)
sprito     = Witz (Geist) {GType=M} ; Esprit {GType=M}
estingi    = löschen
inklino    = Neigung {GType=F}
mensogo    = Lüge {GType=F}
najbara    = benachbart
promeni    = spazieren gehen
treni      = schleppen ; ziehen
makulo     = Fleck {GType=M}
ornami     = schmücken
agrabla    = angenehm
perfidi    = verraten
profeto    = Prophet {GType=M}
ĝentila    = höflich
glate      = glatt
krevi      = platzen ; bersten
defendo    = Verteidigung {GType=F}
forkuri    = weglaufen ; fliehen
preĝejo    = Kirche {GType=F}
kondamni   = verurteilen
parenco    = Verwandte (der Verwandte) {GType=M}
rompiĝi    = brechen ; zerbrechen
printempo  = Frühling {GType=M}
regali     = bewirten
bruligi    = verbrennen ; anzünden
kudrilo    = Nähnadel {GType=F}
pacienco   = Geduld {GType=F}
leporo     = Hase {GType=M}
monero     = Münze {GType=F}
enspezo    = Einnahme {GType=F}
forpeli    = vertreiben ; verjagen
juĝanto    = Richter {GType=M}
kampulo    = Bauer {GType=M} ; Landmann {GType=M}
klopodo    = Bemühung {GType=F}
promesi    = versprechen
maldolĉa   = bitter
doto       = Mitgift {GType=F}
kaĉo       = Brei {GType=M}
krudulo    = Grobian {GType=M}
maltrafi   = verfehlen ; verpassen
ies        = jemandes
hakilo     = Axt {GType=F} ; Beil {GType=N}
malboniĝi  = schlechter werden
avarulo    = Geizhals {GType=M}
korniko    = Krähe {GType=F}
formanĝi   = aufessen
mastrino   = Hausfrau {GType=F} ; Herrin {GType=F}
malbonulo  = Bösewicht {GType=M}
malĝusta   = falsch ; unrichtig
interne    = innen
ordigi     = ordnen
krom       = außer
problemo   = Problem {GType=N}
provo      = Versuch {GType=M} ; Probe {GType=F}
legado     = Lesen {GType=N} ; Lektüre {GType=F}
eltrovi    = herausfinden ; erfinden
malpermesi = verbieten
plura      = mehrere
fermi      = schließen ; zumachen
eliro      = Ausgang {GType=M}
forĵeti    = wegwerfen
libera     = frei
akcepti    = annehmen ; akzeptieren
mallonga   = kurz
troa       = übermäßig
lasi       = lassen
loka       = örtlich ; lokal
antaŭa     = vorig ; vorder
sekvi      = folgen
rompi      = brechen ; zerbrechen
peco       = Stück {GType=N}
sufiĉa     = genügend ; ausreichend
difino     = Definition {GType=F}
posedo     = Besitz {GType=M}
enhavo     = Inhalt {GType=M}
maksimuma  = maximal ; höchst
rado       = Rad {GType=N}
lumo       = Licht {GType=N}
kvar       = vier
silenta    = still ; schweigsam
efiko      = Wirkung {GType=F}
klopodi    = sich bemühen
kies       = wessen
atendo     = Warten {GType=N} ; Erwartung {GType=F}
proksime   = nahe
haki       = hacken ; hauen
protekti   = schützen
sekreto    = Geheimnis {GType=N}
certe      = sicher ; gewiss
eniri      = eintreten ; hineingehen
buĉi       = schlachten
reciproke  = gegenseitig
permesi    = erlauben
mortigi    = töten
alte       = hoch
sono       = Laut {GType=M} ; Klang {GType=M} ; Ton {GType=M}
ĉirkaŭ     = um ; um ... herum ; ungefähr
vico       = Reihe {GType=F}
semo       = Samen {GType=M} ; Saat {GType=F}
duoble     = doppelt
branĉo     = Ast {GType=M} ; Zweig {GType=M}
utilo      = Nutzen {GType=M}
nuda       = nackt
profunde   = tief
difekto    = Schaden {GType=M} ; Defekt {GType=M}
fortika    = fest ; stabil
momento    = Augenblick {GType=M} ; Moment {GType=M}
proponi    = vorschlagen ; anbieten
redoni     = zurückgeben
pleniĝi    = sich füllen
malebligi  = verhindern ; unmöglich machen
supo       = Suppe {GType=F}
peni       = sich bemühen
akra       = scharf
sento      = Gefühl {GType=N}
papo       = Papst {GType=M}
porti      = tragen
tono       = Ton {GType=M}
libero     = Freiheit {GType=F}
dormo      = Schlaf {GType=M}
prezo      = Preis {GType=M}
mola       = weich
ame        = liebevoll
veki       = wecken
hejme      = zu Hause ; daheim
batalo     = Kampf {GType=M}
vendi      = verkaufen
kredo      = Glaube {GType=M}
reĝa       = königlich
korto      = Hof {GType=M}
festi      = feiern
nenie      = nirgends ; nirgendwo
osto       = Knochen {GType=M}
logi       = locken
ĵuri       = schwören
ĵuro       = Schwur {GType=M} ; Eid {GType=M}
direkti    = richten ; lenken
malantaŭ   = hinter
fenestro   = Fenster {GType=N}
rido       = Lachen {GType=N}
rajdi      = reiten
tremi      = zittern
vitro      = Glas (Stoff) {GType=N}
luno       = Mond {GType=M}
kolera     = zornig ; wütend
koleri     = zürnen ; wütend sein
vaporo     = Dampf {GType=M}
frosto     = Frost {GType=M}
hako       = Hieb {GType=M}
objekto    = Gegenstand {GType=M} ; Objekt {GType=N}
admiri     = bewundern
veturi     = fahren
konsili    = raten ; beraten
potenca    = mächtig
kuraĝe     = mutig
gloro      = Ruhm {GType=M}
griza      = grau
barelo     = Fass {GType=N}
lando      = Land {GType=N}
preĝi      = beten
mezuri     = messen
rigardo    = Blick {GType=M}
sekreti    = geheim halten
honti      = sich schämen
tombo      = Grab {GType=N}
obei       = gehorchen
puto       = Brunnen {GType=M}
marĉo      = Sumpf {GType=M}
pinto      = Spitze {GType=F} ; Gipfel {GType=M}
heredo     = Erbe (das Erbe) {GType=N}
arĝento    = Silber {GType=N}
nubo       = Wolke {GType=F}
simili     = ähneln ; gleichen
telero     = Teller {GType=M}
tordi      = drehen ; verdrehen
somero     = Sommer {GType=M}
ŝlosilo    = Schlüssel {GType=M}
respekti   = respektieren ; achten
malrapide  = langsam
fundo      = Boden (Grund) {GType=M} ; Grund {GType=M}
venki      = siegen ; besiegen
fingro     = Finger {GType=M}
malbela    = hässlich
malfrue    = spät
ŝviti      = schwitzen
ekkoni     = erkennen
kruela     = grausam
disputo    = Streit {GType=M}
malpura    = schmutzig
malĝojo    = Traurigkeit {GType=F} ; Kummer {GType=M}
rakonto    = Erzählung {GType=F} ; Geschichte {GType=F}
rekomendo  = Empfehlung {GType=F}
flato      = Schmeichelei {GType=F}
junulo     = Jüngling {GType=M} ; junger Mann {GType=M}
kompati    = bemitleiden ; Mitleid haben
vipo       = Peitsche {GType=F}
altaro     = Altar {GType=M}
minaco     = Drohung {GType=F}
malfacila  = schwierig ; schwer
avari      = geizen ; geizig sein
droni      = ertrinken
pulvo      = Pulver (Schießpulver) {GType=N}
rusto      = Rost {GType=M}
vosto      = Schwanz {GType=M}
ĉerpi      = schöpfen
mediti     = nachsinnen ; meditieren
ripozo     = Ruhe {GType=F} ; Erholung {GType=F}
perfido    = Verrat {GType=M}
spegulo    = Spiegel {GType=M}
kraĉi      = spucken
intima     = vertraut ; intim
sopiri     = sich sehnen
defendi    = verteidigen
perforte   = gewaltsam
fanfaroni  = prahlen ; angeben
aludo      = Anspielung {GType=F}
altiri     = anziehen
bovido     = Kalb {GType=N}
veneno     = Gift {GType=N}
fordoni    = weggeben ; hergeben
martelo    = Hammer {GType=M}
ridinda    = lächerlich
embaraso   = Verlegenheit {GType=F}
juki       = jucken
mueli      = mahlen
meriti     = verdienen
pinglo     = Nadel {GType=F} ; Stecknadel {GType=F}
kaldrono   = Kessel {GType=M}
malutili   = schaden
humoro     = Laune {GType=F} ; Stimmung {GType=F}
kokido     = Küken {GType=N}
lacigi     = ermüden
veluro     = Samt {GType=M}
kastelo    = Schloss (Burg) {GType=N} ; Burg {GType=F}
blindulo   = Blinde (der Blinde) {GType=M}
mortinto   = Tote (der Tote) {GType=M}
vilaĝano   = Dorfbewohner {GType=M}
maljunulo  = Greis {GType=M} ; alter Mann {GType=M}
ĝui        = genießen
sieĝi      = belagern
engluti    = verschlucken ; verschlingen
estinta    = ehemalig ; vergangen
formeti    = weglegen
varmigi    = wärmen ; erwärmen
aĉetanto   = Käufer {GType=M}
laciĝi     = müde werden ; ermüden
loĝejo     = Wohnung {GType=F}
palaco     = Palast {GType=M}
eksenti    = verspüren
elverŝi    = ausgießen
lernado    = Lernen {GType=N}
fremdulo   = Fremde (der Fremde) {GType=M} ; Ausländer {GType=M}
generalo   = General {GType=M}
proverbo   = Sprichwort {GType=N}
malbonigi  = verschlechtern
malriĉigi  = arm machen
ŝuo        = Schuh {GType=M}
elŝovi     = herausschieben
riĉiĝi     = reich werden
ĝibulo     = Bucklige (der Bucklige) {GType=M}
ebriulo    = Betrunkene (der Betrunkene) {GType=M}
kreditoro  = Gläubiger {GType=M}
senlaboreco = Arbeitslosigkeit {GType=F}
grandsinjoro = vornehmer Herr {GType=M}
normala    = normal
ebligi     = ermöglichen
permesata  = erlaubt
komparo    = Vergleich {GType=M}
prosperi   = gedeihen
konsideri  = berücksichtigen ; betrachten
interna    = inner
provizi    = versorgen ; ausstatten
ignori     = ignorieren
movi       = bewegen
fluo       = Fluss (das Fließen) {GType=M} ; Strom {GType=M}
komenca    = anfänglich
rezulto    = Ergebnis {GType=N} ; Resultat {GType=N}
origino    = Ursprung {GType=M} ; Herkunft {GType=F}
uzo        = Gebrauch {GType=M} ; Verwendung {GType=F}
ekzistanta = bestehend ; vorhanden
preterpasi = vorbeigehen ; überschreiten
vera       = wahr ; echt
maldekstra = link
ĝuste      = genau ; richtig
rajti      = dürfen
tiam       = dann ; damals
nomi       = nennen
paĝo       = Seite (Buchseite) {GType=F}
apliki     = anwenden
papero     = Papier {GType=N}
tranĉi     = schneiden
senco      = Sinn {GType=M} ; Bedeutung {GType=F}
rompita    = gebrochen ; kaputt
alie       = sonst ; anders
bildo      = Bild {GType=N}
permeso    = Erlaubnis {GType=F}
aparta     = besonder ; getrennt
kapablo    = Fähigkeit {GType=F}
garantio   = Garantie {GType=F}
aparteni   = gehören
dato       = Datum {GType=N}
ŝanĝiĝi    = sich ändern
sekva      = folgend
provizora  = vorläufig
tute       = ganz ; völlig
dekstra    = recht (auf der rechten Seite)
teksto     = Text {GType=M}
skribo     = Schrift {GType=F}
dokumento  = Dokument {GType=N} ; Urkunde {GType=F}
malsama    = verschieden ; anders
longo      = Länge {GType=F}
membro     = Mitglied {GType=N} ; Glied {GType=N}
pozicio    = Position {GType=F} ; Stellung {GType=F}
intervalo  = Abstand {GType=M} ; Intervall {GType=N}
tri        = drei
bazo       = Grundlage {GType=F} ; Basis {GType=F}
paŝo       = Schritt {GType=M}
invito     = Einladung {GType=F}
kreo       = Schöpfung {GType=F} ; Erstellung {GType=F}
ŝanĝo      = Änderung {GType=F} ; Wechsel {GType=M}
cifero     = Ziffer {GType=F}
gamo       = Tonleiter {GType=F} ; Bandbreite {GType=F}
aktuala    = aktuell ; gegenwärtig
blanka     = weiß
premi      = drücken
preter     = vorbei an
kvazaŭ     = als ob ; gleichsam
profundo   = Tiefe {GType=F}
okupi      = besetzen ; beschäftigen
konsenti   = zustimmen ; einverstanden sein
toleri     = dulden ; ertragen
malfermita = offen ; geöffnet
situacio   = Lage {GType=F} ; Situation {GType=F}
malligi    = losbinden ; lösen
fora       = fern ; entfernt
tajpi      = tippen
generi     = erzeugen
nivelo     = Ebene {GType=F} ; Niveau {GType=N}
validi     = gelten ; gültig sein
tria       = dritt
ricevo     = Empfang {GType=M} ; Erhalt {GType=M}
familio    = Familie {GType=F}
ĉefa       = Haupt- ; wichtigst
sekreta    = geheim
ŝuti       = schütten
ŝarĝo      = Last {GType=F} ; Ladung {GType=F}
apud       = neben
larĝa      = breit
konsumi    = verbrauchen
moviĝi     = sich bewegen
adiaŭ      = auf Wiedersehen ; lebe wohl
saluti     = grüßen
liberigi   = befreien
elspezi    = ausgeben (Geld)
estonta    = zukünftig
efiki      = wirken
larĝo      = Breite {GType=F}
kompari    = vergleichen
disigi     = trennen
ŝalti      = einschalten ; schalten
elektita   = gewählt ; ausgewählt
plue       = weiter
forte      = stark ; kräftig
pensi      = denken
pendi      = hängen
perdo      = Verlust {GType=M}
diferenci  = sich unterscheiden
laŭte      = laut
kosto      = Kosten {GType=P}
profunda   = tief
fendi      = spalten
puŝi       = stoßen ; schieben
konsento   = Zustimmung {GType=F}
kaŭzo      = Ursache {GType=F} ; Grund {GType=M}
ĉeso       = Aufhören {GType=N}
ekzameni   = prüfen ; untersuchen
sensenca   = sinnlos ; unsinnig
kalendaro  = Kalender {GType=M}
kvalito    = Qualität {GType=F}
senfine    = endlos
vendisto   = Verkäufer {GType=M}
elmeti     = aussetzen ; auslegen
repreni    = zurücknehmen
regularo   = Regelwerk {GType=N} ; Reglement {GType=N}
respondo   = Antwort {GType=F}
utili      = nützen
funkcii    = funktionieren
referenco  = Verweis {GType=M} ; Referenz {GType=F}
forigo     = Entfernung (das Entfernen) {GType=F}
ho         = oh
kore       = herzlich
brui       = lärmen
kuro       = Lauf {GType=M}
vido       = Anblick {GType=M} ; Sicht {GType=F}
filo       = Sohn {GType=M}
fera       = eisern
sali       = salzen
revi       = träumen
ekstero    = Äußere (das Äußere) {GType=N}
lano       = Wolle {GType=F}
signo      = Zeichen {GType=N}
cent       = hundert
kulo       = Mücke {GType=F}
vorta      = wörtlich
ripo       = Rippe {GType=F}
nigra      = schwarz
nokto      = Nacht {GType=F}
varmo      = Wärme {GType=F}
karto      = Karte {GType=F}
sankta     = heilig
boto       = Stiefel {GType=M}
acida      = sauer
infana     = kindlich ; Kinder-
piko       = Stich {GType=M}
turni      = drehen ; wenden
penti      = bereuen
pomo       = Apfel {GType=M}
sate       = satt
ĉasi       = jagen
neĝo       = Schnee {GType=M}
suko       = Saft {GType=M}
vane       = vergebens ; vergeblich
floro      = Blume {GType=F} ; Blüte {GType=F}
penso      = Gedanke {GType=M}
naturo     = Natur {GType=F}
kelo       = Keller {GType=M}
vendo      = Verkauf {GType=M}
savo       = Rettung {GType=F}
ĵeto       = Wurf {GType=M}
balai      = fegen ; kehren
fulmo      = Blitz {GType=M}
flanke     = seitlich ; beiseite
kanto      = Lied {GType=N} ; Gesang {GType=M}
virta      = tugendhaft
koto       = Schlamm {GType=M} ; Kot {GType=M}
krimi      = ein Verbrechen begehen
malvarmo   = Kälte {GType=F}
rano       = Frosch {GType=M}
voĉo       = Stimme {GType=F}
gardo      = Obhut {GType=F} ; Wache {GType=F}
kavo       = Grube {GType=F} ; Höhle {GType=F}
konservi   = bewahren ; erhalten ; speichern
malantaŭe  = hinten
brili      = glänzen ; scheinen
proksima   = nah
danki      = danken
larĝe      = breit ; weit
trompi     = betrügen ; täuschen
ĝoji       = sich freuen
apogo      = Stütze {GType=F}
atako      = Angriff {GType=M}
malsupre   = unten
leki       = lecken
peza       = schwer
pezo       = Gewicht {GType=N}
gvidi      = führen ; leiten
tondi      = scheren
naĝi       = schwimmen
sablo      = Sand {GType=M}
simio      = Affe {GType=M}
almozo     = Almosen {GType=N}
babilo     = Geplauder {GType=N}
popola     = Volks- ; volkstümlich
prunti     = leihen
neceso     = Notwendigkeit {GType=F}
malplene   = leer
levi       = heben
anaro      = Anhängerschaft {GType=F} ; Schar {GType=F}
flamo      = Flamme {GType=F}
greno      = Getreide {GType=N} ; Korn {GType=N}
kuraĝa     = mutig
ofendi     = beleidigen ; kränken
ofendo     = Beleidigung {GType=F}
dolĉe      = süß ; sanft
glori      = rühmen ; preisen
ŝajno      = Schein {GType=M} ; Anschein {GType=M}
ŝnuro      = Schnur {GType=F} ; Seil {GType=N}
dolora     = schmerzhaft
favori     = begünstigen
kuraci     = heilen ; behandeln
plendi     = klagen ; sich beschweren
terura     = schrecklich
teruro     = Schrecken {GType=M}
konfidi    = anvertrauen ; vertrauen
rozo       = Rose {GType=F}
ofero      = Opfer {GType=N}
ombro      = Schatten {GType=M}
kolekti    = sammeln
geedzo     = Ehegatte {GType=M}
orfo       = Waise {GType=F}
riĉo       = Reichtum {GType=M}
adori      = anbeten
fiere      = stolz
fieri      = stolz sein
verko      = Werk {GType=N}
mizera     = elend ; ärmlich
streĉi     = spannen
esplori    = erforschen ; untersuchen
povo       = Macht {GType=F} ; Vermögen (Können) {GType=N}
ĝemi       = stöhnen ; seufzen
bieno      = Gut (Landgut) {GType=N}
brava      = tapfer ; wacker
kraki      = krachen ; knacken
prave      = zu Recht
atesto     = Zeugnis {GType=N} ; Bescheinigung {GType=F}
matena     = morgendlich ; Morgen-
mateno     = Morgen {GType=M}
petolo     = Unfug {GType=M} ; Übermut {GType=M}
profita    = gewinnbringend ; vorteilhaft
luksa      = luxuriös
pastra     = priesterlich
viando     = Fleisch {GType=N}
malmulto   = geringe Menge {GType=F}
karaktero  = Charakter {GType=M}
funde      = im Grunde ; auf dem Grund
polvo      = Staub {GType=M}
ponto      = Brücke {GType=F}
putri      = faulen ; verfaulen
trabo      = Balken {GType=M}
vunda      = wund
vundi      = verwunden ; verletzen
insulto    = Beleidigung {GType=F} ; Schimpfwort {GType=N}
kritiki    = kritisieren
kritiko    = Kritik {GType=F}
malfrua    = spät
malriĉa    = arm
pardoni    = verzeihen ; vergeben
riproĉi    = vorwerfen ; tadeln
trankvilo  = Ruhe {GType=F}
jugo       = Joch {GType=N}
gajni      = gewinnen ; verdienen
gajno      = Gewinn {GType=M}
gluti      = schlucken
imiti      = nachahmen
mordo      = Biss {GType=M}
vilaĝo     = Dorf {GType=N}
preparo    = Vorbereitung {GType=F}
harmonio   = Harmonie {GType=F} ; Eintracht {GType=F}
tegmento   = Dach {GType=N}
sapo       = Seife {GType=F}
tedo       = Überdruss {GType=M} ; Langeweile {GType=F}
avide      = gierig
envii      = beneiden
fliki      = flicken
forno      = Ofen {GType=M}
forĝi      = schmieden
pruvi      = beweisen
pruvo      = Beweis {GType=M}
riski      = riskieren ; wagen
deveno     = Herkunft {GType=F} ; Abstammung {GType=F}
gazeto     = Zeitung {GType=F} ; Zeitschrift {GType=F}
malica     = boshaft
bedaŭri    = bedauern
elpensi    = ausdenken ; erfinden
festene    = festlich
kompato    = Mitleid {GType=N}
entrepreni = unternehmen
iam        = einmal ; irgendwann ; einst
kisi       = küssen
ĥina       = chinesisch
spiti      = trotzen
kolego     = Kollege {GType=M}
matura     = reif
resoni     = widerhallen
advokato   = Rechtsanwalt {GType=M} ; Anwalt {GType=M}
alfabeto   = Alphabet {GType=N}
suspekto   = Verdacht {GType=M}
malfacile  = schwer ; mühsam
kojno      = Keil {GType=M}
argila     = tönern ; Lehm-
fabelo     = Märchen {GType=N} ; Fabel {GType=F}
kameno     = Kamin {GType=M}
kuseno     = Kissen {GType=N}
makuli     = beflecken
medito     = Nachsinnen {GType=N} ; Meditation {GType=F}
rezoni     = schlussfolgern ; vernünfteln
ripozi     = ruhen ; sich ausruhen
severe     = streng
pasinta    = vergangen
plezura    = vergnüglich
volonte    = gern
enskribi   = eintragen ; einschreiben
garantii   = garantieren ; gewährleisten
mallaŭdi   = tadeln
malŝpari   = verschwenden
interkonsento = Vereinbarung {GType=F} ; Übereinkunft {GType=F}
maĉi       = kauen
ruza       = listig ; schlau
fripono    = Schurke {GType=M} ; Gauner {GType=M}
krediti    = gutschreiben ; Kredit geben
malsaĝo    = Dummheit {GType=F} ; Torheit {GType=F}
murmuri    = murmeln
ŝmiri      = schmieren ; streichen
eterne     = ewig
veneni     = vergiften
honesta    = ehrlich
konsoli    = trösten
malbeno    = Fluch {GType=M}
retrovi    = wiederfinden
sendito    = Gesandte (der Gesandte) {GType=M} ; Bote {GType=M}
bongusta   = lecker ; schmackhaft
fianĉino   = Verlobte (die Verlobte) {GType=F} ; Braut {GType=F}
konkordo   = Eintracht {GType=F}
malhelpi   = hindern ; behindern
malvirto   = Laster {GType=N}
portreto   = Porträt {GType=N} ; Bildnis {GType=N}
kompetenta = zuständig ; kompetent
kesto      = Kiste {GType=F} ; Truhe {GType=F}
korvo      = Rabe {GType=M}
rabia      = tollwütig
regna      = staatlich ; Staats-
ŝtipo      = Holzklotz {GType=M} ; Scheit {GType=N}
elpeli     = vertreiben ; hinausjagen
elveni     = herauskommen
esenco     = Wesen {GType=N} ; Essenz {GType=F}
merita     = verdient
regalo     = Bewirtung {GType=F} ; Schmaus {GType=M}
retiri     = zurückziehen
knabino    = Mädchen {GType=N}
monstro    = Ungeheuer {GType=N} ; Monster {GType=N}
pravigi    = rechtfertigen
trezoro    = Schatz {GType=M}
violono    = Geige {GType=F} ; Violine {GType=F}
ministro   = Minister {GType=M}
prospero   = Gedeihen {GType=N} ; Wohlstand {GType=M}
tranĉilo   = Messer {GType=N}
kaĝo       = Käfig {GType=M}
amanto     = Liebhaber {GType=M}
bovino     = Kuh {GType=F}
disiĝo     = Trennung {GType=F}
domaĝi     = schonen ; bedauern
domaĝo     = schade (kia domaĝo = wie schade)
faruno     = Mehl {GType=N}
satano     = Satan {GType=M}
tapiŝo     = Teppich {GType=M}
ĝojigi     = erfreuen
balailo    = Besen {GType=M}
dorloti    = verwöhnen ; verhätscheln
elspezo    = Ausgabe {GType=F}
enspezi    = einnehmen
frakaso    = Krach {GType=M} ; Getöse {GType=N}
majesta    = majestätisch
miliono    = Million {GType=F}
miraklo    = Wunder {GType=N}
modesta    = bescheiden
vivanto    = Lebende (der Lebende) {GType=M}
detranĉi   = abschneiden
edziniĝi   = heiraten (von der Frau)
kuiristo   = Koch {GType=M}
prudenta   = vernünftig ; besonnen
antaŭvidi  = voraussehen
fremdlando = Ausland {GType=N} ; Fremde (die Fremde) {GType=F}
kontentigi = zufriedenstellen ; befriedigen
sonĝo      = Traum {GType=M}
amboso     = Amboss {GType=M}
batadi     = prügeln ; immer wieder schlagen
kateni     = fesseln ; anketten
sekiĝi     = trocknen ; austrocknen
abelujo    = Bienenstock {GType=M}
senpaga    = kostenlos ; unentgeltlich
fianĉiĝi   = sich verloben
mustardo   = Senf {GType=M}
repacigi   = versöhnen
cirkonstanco = Umstand {GType=M}
elvoki     = hervorrufen
funelo     = Trichter {GType=M}
paciĝo     = Versöhnung {GType=F}
pokalo     = Pokal {GType=M} ; Becher {GType=M}
rezina     = harzig
satigi     = sättigen
sciuro     = Eichhörnchen {GType=N}
sitelo     = Eimer {GType=M}
timulo     = Angsthase {GType=M} ; Feigling {GType=M}
ŝiriĝi     = reißen ; zerreißen
eksalti    = aufspringen
elsalti    = herausspringen
fortigi    = stärken
hundido    = Welpe {GType=M}
pasanto    = Passant {GType=M}
reganto    = Herrscher {GType=M}
ĉasisto    = Jäger {GType=M}
elkreski   = herauswachsen ; aufwachsen
nebuligi   = vernebeln
petolado   = Unfug {GType=M} ; Herumtollen {GType=N}
senhalte   = ununterbrochen ; ohne Halt
streĉiĝi   = sich spannen ; sich anspannen
forveturi  = wegfahren ; abreisen
heredanto  = Erbe (der Erbe) {GType=M}
preteksto  = Vorwand {GType=M}
transmara  = überseeisch
komercisto = Kaufmann {GType=M} ; Händler {GType=M}
supermezura = übermäßig
melki      = melken
reiri      = zurückgehen
dometo     = Häuschen {GType=N}
foriĝi     = verschwinden ; weggehen
milono     = Tausendstel {GType=N}
pekulo     = Sünder {GType=M}
ŝafaro     = Schafherde {GType=F}
ŝafino     = Mutterschaf {GType=N}
botisto    = Schuhmacher {GType=M} ; Schuster {GType=M}
dronigi    = ertränken
ebrieco    = Trunkenheit {GType=F}
enpremi    = eindrücken
faristo    = Hersteller {GType=M}
fiereco    = Stolz {GType=M}
griziĝi    = ergrauen
klereco    = Bildung {GType=F}
kulpulo    = Schuldige (der Schuldige) {GType=M}
lignero    = Holzspan {GType=M}
muelilo    = Mühle {GType=F}
praveco    = Richtigkeit {GType=F}
razisto    = Barbier {GType=M}
trabori    = durchbohren
vendiĝi    = sich verkaufen
vulturo    = Geier {GType=M}
blankiĝi   = weiß werden
feliĉulo   = Glückliche (der Glückliche) {GType=M}
kaporalo   = Korporal {GType=M} ; Gefreiter {GType=M}
kreskigi   = wachsen lassen ; anbauen
neceseco   = Notwendigkeit {GType=F}
ŝuldanto   = Schuldner {GType=M}
flamiĝema  = entzündlich ; leicht entflammbar
malriĉeco  = Armut {GType=F}
parolisto  = Redner {GType=M}
vilaĝestro = Dorfvorsteher {GType=M} ; Bürgermeister {GType=M}
malbongusta = geschmacklos ; schlecht schmeckend
bolanta    = kochend ; siedend
praviĝi    = sich als richtig erweisen
saltadi    = herumspringen ; hüpfen
elverŝiĝi  = sich ergießen ; überlaufen
suferinto  = Leidende (der Leidende) {GType=M}
anstataŭe  = stattdessen
ekde       = seit ; ab
kolumno    = Spalte {GType=F} ; Säule {GType=F}
skripto    = Skript {GType=N}
mencio     = Erwähnung {GType=F}
alternativo = Alternative {GType=F}
forviŝi    = wegwischen ; löschen
reto       = Netz {GType=N}
unue       = erstens ; zuerst
detalo     = Einzelheit {GType=F} ; Detail {GType=N}
ekzemplo   = Beispiel {GType=N}
enteni     = enthalten
lego       = Lesen {GType=N}
fuŝa       = verpfuscht ; stümperhaft
konekto    = Verbindung {GType=F}
spaco      = Raum {GType=M} ; Leerzeichen {GType=N}
nuna       = jetzig ; gegenwärtig
sintaksa   = syntaktisch
indiko     = Angabe {GType=F} ; Hinweis {GType=M}
ĉeesti     = anwesend sein ; beiwohnen
nula       = null ; Null-
rezervi    = reservieren ; vorbehalten
rifuzi     = ablehnen ; verweigern
vaka       = leer ; frei (unbesetzt)
registri   = registrieren ; eintragen
fuŝi       = pfuschen ; verpfuschen
dateno     = Datum (Einzelwert der Daten) {GType=N}
numeri     = nummerieren
kongrua    = übereinstimmend ; passend
kongruo    = Übereinstimmung {GType=F}
ĝisdatigo  = Aktualisierung {GType=F}
priskribo  = Beschreibung {GType=F}
signoĉeno  = Zeichenkette {GType=F}
homa       = menschlich
kondiĉo    = Bedingung {GType=F}
laste      = zuletzt
samtempe   = gleichzeitig
sukcesa    = erfolgreich
fiasko     = Misserfolg {GType=M} ; Fiasko {GType=N}
renkontiĝi = sich treffen ; sich begegnen
plenumiĝi  = sich erfüllen
almenaŭ    = wenigstens ; mindestens
necesi     = nötig sein
aritmetika = arithmetisch
daŭrigi    = fortsetzen
analizi    = analysieren
maksimume  = höchstens
plursenca  = mehrdeutig
permesilo  = Genehmigung {GType=F} ; Erlaubnisschein {GType=M}
raporto    = Bericht {GType=M}
privata    = privat
renkonti   = treffen ; begegnen
kaŭzi      = verursachen
konsisti   = bestehen (aus)
prokrastita = aufgeschoben ; verschoben
aktiva     = aktiv ; tätig
subteno    = Unterstützung {GType=F}
programaro = Software {GType=F}
flago      = Flagge {GType=F} ; Fahne {GType=F}
simbolo    = Symbol {GType=N} ; Zeichen {GType=N}
vidigi     = zeigen ; sichtbar machen
sekcio     = Abschnitt {GType=M} ; Abteilung {GType=F}
ĝisdatigi  = aktualisieren
dosiersistemo = Dateisystem {GType=N}
skribado   = Schreiben {GType=N}
konstruo   = Bau {GType=M} ; Konstruktion {GType=F}
daŭro      = Dauer {GType=F}
plenumo    = Ausführung {GType=F} ; Erfüllung {GType=F}
regulo     = Regel {GType=F}
simple     = einfach
dependi    = abhängen
kruda      = roh ; grob
ilo        = Werkzeug {GType=N}
certigi    = sichern ; versichern
ties       = dessen ; deren
tabo       = Tabulator {GType=M}
kodo       = Code {GType=M}
konekti    = verbinden
speciala   = besonder ; speziell
arkivo     = Archiv {GType=N}
anstataŭigo = Ersetzung {GType=F}
biblioteko = Bibliothek {GType=F}
ĉesigi     = beenden ; einstellen
dupunkto   = Doppelpunkt {GType=M}
atendata   = erwartet
strukturo  = Struktur {GType=F}
folio      = Blatt {GType=N}
sufiĉe     = genug ; ziemlich
kutime     = gewöhnlich ; üblicherweise
perforta   = gewaltsam ; gewalttätig
tial       = deshalb ; darum
unufoje    = einmal
bito       = Bit {GType=N}
regula     = regelmäßig
kondiĉa    = bedingt
malesti    = fehlen ; abwesend sein
alinomo    = Alias {GType=M} ; Aliasname {GType=M}
savkopio   = Sicherungskopie {GType=F}
linifino   = Zeilenende {GType=N}
primitiva  = primitiv ; einfach
novlinio   = Zeilenumbruch {GType=M}
ŝelvariablo = Shellvariable {GType=F}
temo       = Thema {GType=N}
veto       = Wette {GType=F}
hejma      = häuslich ; Heim-
radiko     = Wurzel {GType=F}
malforta   = schwach
eta        = klein ; winzig
salto      = Sprung {GType=M}
demeti     = ablegen ; absetzen
prepari    = vorbereiten
pripensi   = überlegen ; bedenken
superflua  = überflüssig
regado     = Herrschaft {GType=F} ; Regierung {GType=F}
do         = also ; doch
komputilo  = Computer {GType=M} ; Rechner {GType=M}
limigo     = Beschränkung {GType=F}
ordinara   = gewöhnlich
ido        = Nachkomme {GType=M} ; Junge (Tierjunges) {GType=N}
jena       = folgend
ikono      = Symbol (Bildschirmsymbol) {GType=N} ; Icon {GType=N}
iĝi        = werden
sekundo    = Sekunde {GType=F}
celdosiero = Zieldatei {GType=F}
vere       = wirklich ; wahrlich
grava      = wichtig
angle      = englisch (auf Englisch)
noti       = notieren ; aufschreiben
escepto    = Ausnahme {GType=F}
silente    = schweigend ; still
kutimi     = pflegen (zu tun) ; gewohnt sein
rekomendi  = empfehlen
eco        = Eigenschaft {GType=F}
pasigi     = verbringen
plia       = weiter ; zusätzlich
ene        = innen ; drinnen
serĉo      = Suche {GType=F}
kelka      = einige ; manche
konata     = bekannt
rikordo    = Rekord {GType=M}
eksvalidiĝi = ungültig werden ; ablaufen
ŝlosilvorto = Schlüsselwort {GType=N} ; Stichwort {GType=N}
filmeto    = Video {GType=N} ; Kurzfilm {GType=M}
duone      = halb ; zur Hälfte
sole       = allein ; nur
absolute   = absolut ; unbedingt
komence    = anfangs ; zu Beginn
ĉia        = jeglich ; allerlei
necesa     = nötig ; notwendig
honori     = ehren
intereso   = Interesse {GType=N} ; Zins {GType=M}
ia         = irgendein
heredi     = erben
averti     = warnen
simile     = ähnlich
freŝa      = frisch
alvoko     = Aufruf {GType=M}
risko      = Risiko {GType=N}
alglui     = ankleben ; anfügen
danĝere    = gefährlich
forpreni   = wegnehmen
intenci    = beabsichtigen
semajno    = Woche {GType=F}
konjekti   = vermuten
cetero     = Rest {GType=M}
elporti    = ertragen ; aushalten
aprilo     = April {GType=M}
rifuzo     = Ablehnung {GType=F} ; Weigerung {GType=F}
forŝovi    = wegschieben
montriĝi   = sich zeigen ; sich erweisen
denove     = wieder ; erneut
sensignifa = bedeutungslos
sensencaĵo = Unsinn {GType=M}
aŭtomata   = automatisch
normo      = Norm {GType=F}
grupa      = Gruppen-
marki      = markieren ; kennzeichnen
malfermo   = Öffnung {GType=F} ; Eröffnung {GType=F}
relativa   = relativ
realigi    = verwirklichen
malhavi    = entbehren ; nicht haben
kreado     = Erschaffung {GType=F} ; Erstellung {GType=F}
bari       = sperren ; versperren
tuto       = Ganze (das Ganze) {GType=N}
remi       = rudern
egale      = gleich ; egal
klara      = klar
leĝe       = gesetzlich
trinko     = Getränk {GType=N} ; Trank {GType=M}
tasko      = Aufgabe {GType=F}
distingi   = unterscheiden
protekto   = Schutz {GType=M}
miksi      = mischen
oferi      = opfern
certa      = sicher ; gewiss
ofta       = häufig
aliri      = zugreifen ; herangehen
estro      = Leiter {GType=M} ; Chef {GType=M}
malvero    = Unwahrheit {GType=F}
pardono    = Verzeihung {GType=F}
magia      = magisch
aspekti    = aussehen
efika      = wirksam
gepatro    = Elternteil {GType=M}
malapero   = Verschwinden {GType=N}
klarigo    = Erklärung {GType=F}
korekti    = korrigieren ; verbessern
oportuna   = bequem ; günstig
reteni     = zurückhalten
malpeza    = leicht
bagatela   = geringfügig ; unbedeutend
ĵus        = soeben ; gerade
hodiaŭa    = heutig
inviti     = einladen
sabato     = Samstag {GType=M} ; Sonnabend {GType=M}
sufoki     = ersticken
malkovri   = entdecken ; aufdecken
nuanco     = Nuance {GType=F}
certeco    = Gewissheit {GType=F}
ruinigi    = ruinieren ; zugrunde richten
dormanta   = schlafend
malfreŝa   = nicht frisch ; alt
vendredo   = Freitag {GType=M}
laŭvole    = nach Belieben
merkredo   = Mittwoch {GType=M}
informiĝi  = sich erkundigen
eluzita    = abgenutzt
kaptilo    = Falle {GType=F}
profundeco = Tiefe {GType=F}
kroma      = zusätzlich
teksta     = Text-
aro        = Menge {GType=F} ; Schar {GType=F}
dekstre    = rechts
numera     = numerisch ; Zahlen-
simpla     = einfach
ĝenerala   = allgemein
kombini    = kombinieren ; verbinden
taŭga      = geeignet ; tauglich
deturni    = ablenken ; abwenden
mala       = entgegengesetzt
kare       = teuer ; lieb
kora       = herzlich
seka       = trocken
aera       = Luft-
trio       = Trio {GType=N} ; Dreiergruppe {GType=F}
balo       = Ball (Tanzfest) {GType=M}
brua       = laut ; lärmend
deka       = zehnt
deko       = Zehner {GType=M}
krio       = Schrei {GType=M}
sana       = gesund
alio       = anderes
bano       = Bad {GType=N}
arko       = Bogen {GType=M}
nepo       = Enkel {GType=M}
duona      = halb
duono      = Hälfte {GType=F}
flue       = fließend
turo       = Turm {GType=M}
arto       = Kunst {GType=F}
meze       = in der Mitte
hela       = hell
bena       = segensreich
salo       = Salz {GType=N}
sona       = klanglich ; Klang-
cele       = zwecks
vole       = willentlich ; freiwillig
milo       = Tausend {GType=N}
galo       = Galle {GType=F}
lito       = Bett {GType=N}
luma       = hell ; leuchtend
lumi       = leuchten
valo       = Tal {GType=N}
sanga      = blutig ; Blut-
mato       = Matte {GType=F}
baki       = backen
brulo      = Brand {GType=M}
komune     = gemeinsam
cento      = Hundert {GType=N}
blanke     = weiß
blanko     = Weiß {GType=N}
muzo       = Muse {GType=F}
ĝeni       = stören
tima       = ängstlich
nigro      = Schwarz {GType=N}
diro       = Ausspruch {GType=M}
ideo       = Idee {GType=F}
nokta      = nächtlich
nokte      = nachts
prete      = bereit ; fertig
varma      = warm
varme      = warm
aŭdo       = Gehör {GType=N}
banka      = Bank-
armo       = Waffe {GType=F}
bori       = bohren
pleje      = am meisten
muziko     = Musik {GType=F}
militi     = Krieg führen
milito     = Krieg {GType=M}
lama       = lahm
lami       = lahmen ; hinken
rabi       = rauben
rabo       = Raub {GType=M}
dorma      = Schlaf-
spiro      = Atem {GType=M}
piede      = zu Fuß
veko       = Wecken {GType=N}
flugo      = Flug {GType=M}
duba       = zweifelhaft
dubo       = Zweifel {GType=M}
neĝi       = schneien
tiro       = Zug (das Ziehen) {GType=M}
okula      = Augen-
ĉevala     = Pferde-
apro       = Wildschwein {GType=N} ; Keiler {GType=M}
rimo       = Reim {GType=M}
abelo      = Biene {GType=F}
brano      = Kleie {GType=F}
flori      = blühen
trafe      = treffend
komandi    = befehligen ; kommandieren
gaja       = fröhlich ; lustig
karbo      = Kohle {GType=F}
lavo       = Wäsche (das Waschen) {GType=F}
pasio      = Leidenschaft {GType=F}
oriente    = im Osten ; östlich
lerno      = Lernen {GType=N}
okaza      = gelegentlich
ŝarĝa      = Last-
ŝarĝi      = laden ; beladen
strato     = Straße {GType=F}
nevo       = Neffe {GType=M}
reĝi       = König sein ; herrschen
glita      = glatt ; rutschig
gliti      = gleiten ; rutschen
kota       = schlammig ; kotig
koti       = beschmutzen
paca       = friedlich
tani       = gerben
festa      = festlich
krimo      = Verbrechen {GType=N}
malvarme   = kalt
direkto    = Richtung {GType=F}
juĝa       = gerichtlich
leĝa       = gesetzlich
danco      = Tanz {GType=M}
hunda      = Hunde-
pasto      = Teig {GType=M}
atente     = aufmerksam
atento     = Aufmerksamkeit {GType=F}
decide     = entschieden
skui       = schütteln
rajde      = reitend ; zu Pferd
rondo      = Kreis {GType=M} ; Runde {GType=F}
tremo      = Zittern {GType=N}
ĉiela      = himmlisch
tranĉa     = schneidend ; Schneide-
komerca    = kaufmännisch ; Handels-
komerci    = handeln ; Handel treiben
komerco    = Handel {GType=M}
persona    = persönlich
moko       = Spott {GType=M}
apude      = daneben ; nebenan
kvina      = fünft
trompa     = trügerisch
trompo     = Betrug {GType=M} ; Täuschung {GType=F}
apogi      = stützen ; unterstützen
malsana    = krank
okcidente  = im Westen ; westlich
iome       = ein wenig ; etwas
pezi       = wiegen
gvido      = Führung {GType=F} ; Leitung {GType=F}
fleksi     = biegen ; beugen
fosi       = graben
foso       = Graben {GType=M}
naĝo       = Schwimmen {GType=N}
froti      = reiben
plumo      = Feder {GType=F}
almozi     = betteln ; um Almosen bitten
demono     = Dämon {GType=M}
popolo     = Volk {GType=N}
prunto     = Anleihe {GType=F} ; Darlehen {GType=N}
studo      = Studium {GType=N} ; Studie {GType=F}
blinda     = blind
blinde     = blind ; blindlings
peso       = Gewicht (Wägestück) {GType=N}
ĝibo       = Buckel {GType=M} ; Höcker {GType=M}
dikti      = diktieren
flami      = flammen ; lodern
grati      = kratzen
grato      = Kratzer {GType=M}
metro      = Meter {GType=M}
rosti      = rösten ; braten
biblio     = Bibel {GType=F}
cindro     = Asche {GType=F}
france     = französisch (auf Französisch)
latino     = Latein {GType=N}
maŝine     = maschinell
parado     = Parade {GType=F}
abomeni    = verabscheuen
interesi   = interessieren
progresi   = Fortschritte machen ; fortschreiten
nei        = verneinen ; leugnen
seli       = satteln
vagi       = umherstreifen ; wandern
ĉelo       = Zelle {GType=F}
dorno      = Dorn {GType=M}
fakto      = Tatsache {GType=F}
klini      = neigen ; beugen
kurba      = krumm ; gebogen
verŝi      = gießen ; schütten
malami     = hassen
malamo     = Hass {GType=M}
pafilo     = Gewehr {GType=N}
sklavi     = Sklave sein ; fronen
teruri     = erschrecken
vizito     = Besuch {GType=M}
mallonge   = kurz
enua       = langweilig
enuo       = Langeweile {GType=F}
frapo      = Schlag {GType=M} ; Klopfen {GType=N}
graso      = Fett {GType=N}
nutra      = nahrhaft
palpi      = tasten ; betasten
hazardo    = Zufall {GType=M}
sekrete    = heimlich
ekstreme   = äußerst
ravi       = entzücken ; hinreißen
honto      = Scham {GType=F} ; Schande {GType=F}
surda      = taub
kresko     = Wachstum {GType=N}
bonfaro    = Wohltat {GType=F}
nuko       = Nacken {GType=M}
razi       = rasieren
briko      = Ziegel {GType=M} ; Backstein {GType=M}
densa      = dicht
eduki      = erziehen
eniro      = Eingang {GType=M} ; Eintritt {GType=M}
korbo      = Korb {GType=M}
pereo      = Untergang {GType=M} ; Verderben {GType=N}
rajte      = rechtmäßig ; mit Recht
sorĉo      = Zauber {GType=M}
vasta      = weit ; ausgedehnt
vaste      = weit
vermo      = Wurm {GType=M}
akcelo     = Beschleunigung {GType=F}
akordo     = Akkord {GType=M} ; Übereinkunft {GType=F}
feliĉe     = glücklicherweise ; glücklich
hereda     = erblich
livero     = Lieferung {GType=F}
mizere     = elend ; kläglich
mizeri     = im Elend leben
streĉo     = Spannung {GType=F}
esploro    = Erforschung {GType=F} ; Untersuchung {GType=F}
proceso    = Prozess (Gerichtsverfahren) {GType=M}
gute       = tropfenweise
guti       = tropfen
olea       = ölig
puŝo       = Stoß {GType=M}
knaba      = jungenhaft ; Knaben-
knabo      = Junge {GType=M} ; Knabe {GType=M}
krako      = Krach {GType=M} ; Knacks {GType=M}
kroni      = krönen
krono      = Krone {GType=F}
pravi      = recht haben
atesti     = bezeugen ; bescheinigen
drinki     = saufen ; trinken (Alkohol)
matene     = morgens
modera     = mäßig ; gemäßigt
modere     = mäßig
modero     = Mäßigung {GType=F}
petola     = ausgelassen ; mutwillig
rivera     = Fluss-
sovaĝa     = wild
foresti    = abwesend sein ; fehlen
foresto    = Abwesenheit {GType=F}
profite    = mit Gewinn ; vorteilhaft
eksplodi   = explodieren
muta       = stumm
pavo       = Pfau {GType=M}
ungo       = Nagel (Finger- und Zehennagel) {GType=M} ; Kralle {GType=F}
bordo      = Ufer {GType=N} ; Küste {GType=F}
ebria      = betrunken
ebrio      = Rausch {GType=M}
hejti      = heizen
kudri      = nähen
preno      = Nehmen {GType=N} ; Griff {GType=M}
rando      = Rand {GType=M}
diboĉi     = ausschweifend leben
ekscii     = erfahren
humila     = demütig ; bescheiden
kaŝite     = heimlich ; verborgen
monaĥo     = Mönch {GType=M}
sentima    = furchtlos
sentime    = furchtlos
spirita    = geistig ; geistlich
spirito    = Geist {GType=M}
ĉies       = jedermanns ; aller
ŝia        = ihr
kial       = warum
ilia       = ihr
plu        = weiter ; mehr (ne plu = nicht mehr)
po         = je (zu je)
jes        = ja
iel        = irgendwie
neniel     = keineswegs ; auf keine Weise
ja         = ja ; doch
sep        = sieben
ie         = irgendwo
ok         = acht
ses        = sechs
malgraŭ    = trotz
ial        = aus irgendeinem Grund
ĉiel       = auf jede Weise
ĉial       = aus jedem Grund
ĉiom       = alles ; die ganze Menge
nenial     = grundlos ; aus keinem Grund
nenies     = niemandes
nul        = null
kvin       = fünf
naŭ        = neun
mil        = tausend
kvankam    = obwohl
hieraŭ     = gestern
