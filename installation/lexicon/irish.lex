# Irish (Gaeilge), in the standard spelling (An Caighdeán Oifigiúil). The program shows the
# words in the Irish script. Nouns carry their gender in GType (M, F).
@language IG
@edition 01-12-2026

akvo       = uisce {GType=M}
fajro      = tine {GType=F}
tero       = talamh {GType=M} ; domhan (an domhan) {GType=M}
aero       = aer {GType=M}
suno       = grian {GType=F}
luno       = gealach {GType=F}
stelo      = réalta {GType=F}
ĉielo      = spéir {GType=F}
pluvo      = báisteach {GType=F}
neĝo       = sneachta {GType=M}
vento      = gaoth {GType=F}
maro       = farraige {GType=F} ; muir {GType=F}
rivero     = abhainn {GType=F}
monto      = sliabh {GType=M}
arbo       = crann {GType=M}
floro      = bláth {GType=M}
herbo      = féar {GType=M}
ŝtono      = cloch {GType=F}
vintro     = geimhreadh {GType=M}
somero     = samhradh {GType=M}

tago       = lá {GType=M}
nokto      = oíche {GType=F}
mateno     = maidin {GType=F}
vespero    = tráthnóna {GType=M}
jaro       = bliain {GType=F}
monato     = mí {GType=F}
semajno    = seachtain {GType=F}
horo       = uair an chloig {GType=F}
tempo      = am {GType=M}

homo       = duine {GType=M}
viro       = fear {GType=M}
virino     = bean {GType=F}
infano     = páiste {GType=M} ; leanbh {GType=M}
patro      = athair {GType=M}
patrino    = máthair {GType=F}
frato      = deartháir {GType=M}
fratino    = deirfiúr {GType=F}
filo       = mac {GType=M}
filino     = iníon {GType=F}
amiko      = cara {GType=M}
nomo       = ainm {GType=M}
kapo       = ceann {GType=M}
okulo      = súil {GType=F}
orelo      = cluas {GType=F}
nazo       = srón {GType=F}
buŝo       = béal {GType=M}
mano       = lámh {GType=F}
piedo      = cos {GType=F} ; troigh {GType=F}
koro       = croí {GType=M}
sango      = fuil {GType=F}

hundo      = madra {GType=M} ; gadhar {GType=M}
kato       = cat {GType=M}
ĉevalo     = capall {GType=M}
bovino     = bó {GType=F}
birdo      = éan {GType=M}
fiŝo       = iasc {GType=M}

domo       = teach {GType=M}
pordo      = doras {GType=M}
fenestro   = fuinneog {GType=F}
ĉambro     = seomra {GType=M}
tablo      = bord {GType=M}
seĝo       = cathaoir {GType=F}
lito       = leaba {GType=F}
libro      = leabhar {GType=M}
letero     = litir {GType=F}
lernejo    = scoil {GType=F}
urbo       = baile mór {GType=M} ; cathair {GType=F}
vilaĝo     = sráidbhaile {GType=M}
vojo       = bóthar {GType=M} ; bealach {GType=M}
ŝipo       = long {GType=F}
boato      = bád {GType=M}
lando      = tír {GType=F}
lingvo     = teanga {GType=F}
vorto      = focal {GType=M}
vortaro    = foclóir {GType=M}

pano       = arán {GType=M}
lakto      = bainne {GType=M}
viando     = feoil {GType=F}
vino       = fíon {GType=M}
teo        = tae {GType=M}
salo       = salann {GType=M}
ovo        = ubh {GType=F}
mono       = airgead {GType=M}

banko      = banc {GType=M}
banko1     = binse {GType=M}
banko2     = bruach {GType=M}
vato       = olann chadáis {GType=F}
vato1      = vata (aonad cumhachta) {GType=M}

unu        = aon
du         = dó
tri        = trí
kvar       = ceathair
kvin       = cúig
dek        = deich
cent       = céad

granda     = mór
malgranda  = beag
bona       = maith
malbona    = olc
nova       = nua
malnova    = sean
juna       = óg
bela       = álainn ; deas
varma      = te
malvarma   = fuar
blanka     = bán
nigra      = dubh
ruĝa       = dearg
verda      = glas ; uaine
blua       = gorm
flava      = buí

esti       = bí ; is (an chopail)
havi       = bí ag (tá sé agam)
iri        = téigh
veni       = tar
vidi       = feic
aŭdi       = clois ; cluin
manĝi      = ith
trinki     = ól
dormi      = codail
paroli     = labhair
skribi     = scríobh
legi       = léigh
koni       = aithin
ami        = gráigh
doni       = tabhair
fari       = déan
labori     = oibrigh
lerni      = foghlaim

kaj        = agus
sed        = ach
en         = i
kun        = le
jes        = sea (is ea)
ne         = ní ; níl
dankon     = go raibh maith agat
saluton    = dia duit

# Spellings from before the standard of 1958, with today's forms.
@alt oidhche = oíche
@alt suidhe = suí
@alt buidhe = buí
@alt Gaedhilge = Gaeilge
@alt fiadh = fia

@place Irlando = Éire
@place Dublino = Baile Átha Cliath
@place Korko = Corcaigh
@place Galvejo = Gaillimh
@place Belfasto = Béal Feirste
@place Limeriko = Luimneach

mi         = mé
vi         = tú ; sibh (iolra)
li         = sé
ŝi         = sí
ni         = muid ; sinn
ili        = siad
kiu        = cé
kio        = cad ; céard
kie        = cá ; cén áit
kiam       = cathain ; cén uair
nun        = anois
hodiaŭ     = inniu
morgaŭ     = amárach
hieraŭ     = inné
dento      = fiacail {GType=F}
haro       = gruaig (ar an gceann) {GType=F} ; ribe {GType=M}
pomo       = úll {GType=M}
longa      = fada
mallonga   = gearr
atendi     = fan
aĉeti      = ceannaigh
helpi      = cuidigh ; cabhraigh
trovi      = aimsigh
