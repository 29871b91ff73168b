# Japanese (nihongo), romanised in the Kunrei spelling of the syllables (si, ti, tu, hu, zi,
# sya, tya, zya ...) with a macron on long vowels: tōkyō, sinbun. A word that is usually
# written in katakana (a loan word) carries the remark "katakana".
@language JA
@edition 01-12-2026

akvo       = mizu
fajro      = hi
tero       = tuti ; daiti (the ground)
aero       = kūki
suno       = taiyō ; hi
luno       = tuki
stelo      = hosi
ĉielo      = sora
pluvo      = ame
neĝo       = yuki
vento      = kaze
maro       = umi
rivero     = kawa
monto      = yama
arbo       = ki
floro      = hana
herbo      = kusa
ŝtono      = isi
vintro     = huyu
somero     = natu
printempo  = haru
aŭtuno     = aki

tago       = hi ; niti
nokto      = yoru
mateno     = asa
vespero    = ban ; yūgata (early evening)
jaro       = tosi ; nen
monato     = tuki ; getu
semajno    = syū
horo       = zikan
tempo      = zikan ; toki

homo       = hito ; ningen
viro       = otoko
virino     = onna
infano     = kodomo
patro      = titi (one's own) ; otōsan
patrino    = haha (one's own) ; okāsan
frato      = ani (older) ; otōto (younger)
fratino    = ane (older) ; imōto (younger)
filo       = musuko
filino     = musume
amiko      = tomodati
nomo       = namae
kapo       = atama
okulo      = me
orelo      = mimi
nazo       = hana
buŝo       = kuti
mano       = te
piedo      = asi
koro       = kokoro ; sinzō (the organ)
sango      = ti

hundo      = inu
kato       = neko
ĉevalo     = uma
bovino     = usi
birdo      = tori
fiŝo       = sakana

domo       = ie ; uti
pordo      = to ; doa (katakana)
fenestro   = mado
ĉambro     = heya
tablo      = tēburu (katakana) ; tukue (desk)
seĝo       = isu
lito       = beddo (katakana)
libro      = hon
letero     = tegami
lernejo    = gakkō
urbo       = mati ; tosi (city)
vilaĝo     = mura
vojo       = miti
ŝipo       = hune
lando      = kuni
lingvo     = gengo ; kotoba
vorto      = kotoba ; tango
vortaro    = zisyo
gazeto     = sinbun
universitato = daigaku

pano       = pan (katakana)
lakto      = gyūnyū ; miruku (katakana)
viando     = niku
vino       = wain (katakana) ; budōsyu
teo        = tya ; otya
salo       = sio
rizo       = kome ; gohan (cooked rice)
mono       = kane ; okane

banko      = ginkō
banko1     = benti (katakana) ; nagaisu
banko2     = kisi ; dote (embankment)
vato       = wata
vato1      = watto (katakana)

unu        = iti ; hitotu
du         = ni ; hutatu
tri        = san ; mittu
kvar       = yon ; si
kvin       = go ; itutu
dek        = zyū ; tō
cent       = hyaku

granda     = ōkii
malgranda  = tiisai
bona       = yoi ; ii
malbona    = warui
nova       = atarasii
malnova    = hurui
juna       = wakai
bela       = utukusii ; kirei
varma      = atatakai
malvarma   = samui (weather) ; tumetai (to the touch)
blanka     = siroi
nigra      = kuroi
ruĝa       = akai
verda      = midori
blua       = aoi

esti       = da ; desu (polite) ; aru (of things) ; iru (of living beings)
havi       = motu
iri        = iku
veni       = kuru
vidi       = miru
aŭdi       = kiku
manĝi      = taberu
trinki     = nomu
dormi      = neru
paroli     = hanasu
skribi     = kaku
legi       = yomu
scii       = siru
ami        = aisuru
doni       = ageru ; ataeru
fari       = suru
labori     = hataraku
lerni      = narau ; benkyō suru (study)

kaj        = to (between nouns) ; sosite
sed        = sikasi ; demo
jes        = hai
ne         = iie
dankon     = arigatō ; arigatō gozaimasu (polite)
saluton    = konniti wa

# Hepburn and word-processor spellings, with the Kunrei spelling of the dictionary.
@alt shinbun = sinbun
@alt toukyou = tōkyō
@alt ookii = ōkii
@alt arigatou = arigatō
@alt konnichiwa = konniti wa
@alt gakkou = gakkō

@place Japanio = Nihon ; Nippon
@place Tokio = Tōkyō
@place Kioto = Kyōto
@place Osako = Ōsaka
@place Hiroŝimo = Hirosima
@place Fuĝi-monto = Huzisan

mi         = watasi ; boku (men, informal)
vi         = anata
li         = kare
ŝi         = kanozyo
ni         = watasitati
ili        = karera
kiu        = dare
kio        = nani
kie        = doko
kiam       = itu
nun        = ima
hodiaŭ     = kyō
morgaŭ     = asita
hieraŭ     = kinō
dento      = ha
haro       = kami (on the head) ; ke
pomo       = ringo
longa      = nagai
mallonga   = mizikai
atendi     = matu
aĉeti      = kau
helpi      = tasukeru ; tetudau
trovi      = mitukeru
