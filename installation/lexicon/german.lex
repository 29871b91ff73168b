# German (Deutsch). Nouns carry their gender in GType (M, F, N); plural-only nouns P.
@language DU
@edition 01-12-2026

akvo       = Wasser {GType=N}
fajro      = Feuer {GType=N}
tero       = Erde {GType=F} ; Boden {GType=M}
aero       = Luft {GType=F}
suno       = Sonne {GType=F}
luno       = Mond {GType=M}
stelo      = Stern {GType=M}
ĉielo      = Himmel {GType=M}
pluvo      = Regen {GType=M}
neĝo       = Schnee {GType=M}
vento      = Wind {GType=M}
maro       = Meer {GType=N} ; See (das Meer) {GType=F}
lago       = See (Binnengewässer) {GType=M}
rivero     = Fluss {GType=M}
monto      = Berg {GType=M}
arbo       = Baum {GType=M}
floro      = Blume {GType=F}
herbo      = Gras {GType=N}
ŝtono      = Stein {GType=M}
vintro     = Winter {GType=M}
somero     = Sommer {GType=M}

tago       = Tag {GType=M}
nokto      = Nacht {GType=F}
mateno     = Morgen {GType=M}
vespero    = Abend {GType=M}
jaro       = Jahr {GType=N}
monato     = Monat {GType=M}
semajno    = Woche {GType=F}
horo       = Stunde {GType=F} ; Uhr (bei Uhrzeiten) {GType=F}
tempo      = Zeit {GType=F}

homo       = Mensch {GType=M}
viro       = Mann {GType=M}
virino     = Frau {GType=F}
infano     = Kind {GType=N}
patro      = Vater {GType=M}
patrino    = Mutter {GType=F}
gepatroj   = Eltern {GType=P}
frato      = Bruder {GType=M}
fratino    = Schwester {GType=F}
filo       = Sohn {GType=M}
filino     = Tochter {GType=F}
amiko      = Freund {GType=M}
amikino    = Freundin {GType=F}
nomo       = Name {GType=M}
kapo       = Kopf {GType=M}
okulo      = Auge {GType=N}
orelo      = Ohr {GType=N}
nazo       = Nase {GType=F}
buŝo       = Mund {GType=M}
mano       = Hand {GType=F}
piedo      = Fuß {GType=M}
koro       = Herz {GType=N}
sango      = Blut {GType=N}

hundo      = Hund {GType=M}
kato       = Katze {GType=F}
ĉevalo     = Pferd {GType=N}
bovino     = Kuh {GType=F}
birdo      = Vogel {GType=M}
fiŝo       = Fisch {GType=M}

domo       = Haus {GType=N}
pordo      = Tür {GType=F}
fenestro   = Fenster {GType=N}
ĉambro     = Zimmer {GType=N}
tablo      = Tisch {GType=M}
seĝo       = Stuhl {GType=M}
lito       = Bett {GType=N}
libro      = Buch {GType=N}
letero     = Brief {GType=M}
lernejo    = Schule {GType=F}
urbo       = Stadt {GType=F}
vilaĝo     = Dorf {GType=N}
vojo       = Weg {GType=M} ; Straße {GType=F}
ŝipo       = Schiff {GType=N}
lando      = Land {GType=N}
lingvo     = Sprache {GType=F}
vorto      = Wort {GType=N}
vortaro    = Wörterbuch {GType=N}
kafejo     = Café {GType=N}

pano       = Brot {GType=N}
lakto      = Milch {GType=F}
viando     = Fleisch {GType=N}
vino       = Wein {GType=M}
biero      = Bier {GType=N}
teo        = Tee {GType=M}
salo       = Salz {GType=N}
ovo        = Ei {GType=N}
mono       = Geld {GType=N}

banko      = Bank (Geldinstitut) {GType=F}
banko1     = Bank (Sitzgelegenheit) {GType=F}
banko2     = Ufer {GType=N}
vato       = Watte {GType=F} ; Watt {GType=N}
vato1      = Watt (Einheit der Leistung) {GType=N}

unu        = eins ; ein
du         = zwei
tri        = drei
kvar       = vier
kvin       = fünf
dek        = zehn
cent       = hundert

granda     = groß
malgranda  = klein
bona       = gut
malbona    = schlecht
nova       = neu
malnova    = alt
juna       = jung
bela       = schön
varma      = warm
malvarma   = kalt
blanka     = weiß
nigra      = schwarz
ruĝa       = rot
verda      = grün
blua       = blau

esti       = sein
havi       = haben
fariĝi     = werden
iri        = gehen
veturi     = fahren
veni       = kommen
vidi       = sehen
aŭdi       = hören
manĝi      = essen
trinki     = trinken
dormi      = schlafen
paroli     = sprechen ; reden
skribi     = schreiben
legi       = lesen
scii       = wissen
koni       = kennen
ami        = lieben
doni       = geben
fari       = machen ; tun
labori     = arbeiten
lerni      = lernen
povi       = können
voli       = wollen
telefoni   = anrufen
lavi       = waschen
sin lavi   = sich waschen

la         = der ; die ; das
en         = in
kun        = mit
sur        = auf
kaj        = und
sed        = aber
jes        = ja
ne         = nein ; nicht
dankon     = danke
saluton    = hallo ; guten Tag

# Spellings before the reform of 1996 and the Swiss spelling, with today's forms.
@alt daß = dass
@alt Fluß = Fluss
@alt Strasse = Straße
@alt Fuss = Fuß
@alt gross = groß
@alt Photographie = Fotografie

@place Germanio = Deutschland
@place Aŭstrio = Österreich
@place Svislando = Schweiz
@place Berlino = Berlin
@place Vieno = Wien
@place Munkeno = München
@place Kolonjo = Köln
@place Parizo = Paris
@place Moskvo = Moskau
@place Eŭropo = Europa

mi         = ich
vi         = du ; Sie (höflich) ; ihr (Plural)
li         = er
ŝi         = sie
ni         = wir
ili        = sie
kiu        = wer
kio        = was
kie        = wo
kiam       = wann
nun        = jetzt ; nun
hodiaŭ     = heute
morgaŭ     = morgen
hieraŭ     = gestern
dento      = Zahn {GType=M}
haro       = Haar {GType=N}
pomo       = Apfel {GType=M}
longa      = lang
mallonga   = kurz
atendi     = warten
aĉeti      = kaufen
helpi      = helfen
trovi      = finden
