# Core vocabulary: Irish, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# Irish (Gaeilge), in the standard spelling (An Caighdeán Oifigiúil). The program shows the
# words in the Irish script. Nouns carry their gender in GType (M, F).
@language IG
@edition 03-01-2027

ne         = ní ; níl ; ná (ordú)
la         = an ; na (iolra)
esti       = bí ; is (an chopail)
de         = de ; ó
al         = chuig ; go ; do
en         = i
kaj        = agus
kiu        = cé ; a (coibhneasta)
por        = do ; le haghaidh
li         = sé ; é
sed        = ach
pli        = níos mó ; níos (roimh aidiacht)
ĉiu        = gach ; gach duine
se         = má ; dá
vi         = tú ; sibh (iolra)
havi       = bí ag (tá sé agam)
ĝi         = sé ; sí
sen        = gan
per        = le
da         = de
ol         = ná (i gcomparáid)
kiel       = conas ; mar
veni       = tar
kio        = cad ; céard
tiu        = sin ; siúd
bona       = maith
ni         = muid ; sinn
tro        = ró- (roimh aidiacht) ; an iomarca
doni       = tabhair
eĉ         = fiú
el         = as
plej       = is mó ; is (roimh aidiacht)
mi         = mé
kun        = le ; in éineacht le
pri        = faoi ; mar gheall ar
fari       = déan
dio        = dia {GType=M}
aŭ         = nó
povi       = féad ; is féidir le
unu        = aon
sur        = ar
granda     = mór
nek        = ná (ní ... ná)
si         = é féin ; í féin ; iad féin
homo       = duine {GType=M}
ebli       = is féidir
mono       = airgead {GType=M}
ĉio        = gach rud ; gach uile ní
kapo       = ceann {GType=M}
ekzisti    = bí ann
post       = tar éis ; i ndiaidh
nur        = amháin ; ach
kontraŭ    = in aghaidh ; i gcoinne
iri        = téigh
mano       = lámh {GType=F}
okulo      = súil {GType=F}
nenio      = faic ; tada
manki      = bí in easnamh
vivi       = mair
neniu      = aon duine (le diúltach) ; duine ar bith (le diúltach)
mizero     = ainnise {GType=F}
kiam       = cathain ; nuair
afero      = rud {GType=M} ; gnó {GType=M}
nomo       = ainm {GType=M}
laŭ        = de réir
kie        = cá ; cén áit
vidi       = feic
iu         = duine éigin
mem        = féin
laboro     = obair {GType=F}
amiko      = cara {GType=M}
devi       = caith ; bí ar (tá orm)
tio        = sin
vorto      = focal {GType=M}
alia       = eile
fremda     = iasachta ; coimhthíoch
via        = do ; bhur (iolra)
multe      = go mór ; a lán
valori     = is fiú
ankaŭ      = freisin ; fosta
uzi        = úsáid
ĉe         = ag
valoro     = luach {GType=M}
pano       = arán {GType=M}
bati       = buail
ĝis        = go dtí
ĉiam       = i gcónaí ; riamh
scii       = bí a fhios ag (tá a fhios agam)
antaŭ      = roimh ; os comhair
koro       = croí {GType=M}
dum        = le linn ; fad is
atendi     = fan
tempo      = am {GType=M}
preni      = tóg ; glac
du         = dó ; dhá (roimh ainmfhocal)
perdi      = caill
jam        = cheana ; cheana féin
bone       = go maith
hundo      = madra {GType=M}
saĝo       = eagna {GType=F}
resti      = fan
tia        = a leithéid ; den sórt sin
bezoni     = teastaigh ó (teastaíonn sé uaim)
voli       = is mian le ; ba mhaith le
propra     = féin ; dílis
kia        = cén sórt
helpi      = cuidigh ; cabhraigh
malsukcesi = teip
malsaĝulo  = amadán {GType=M}
tie        = ansin ; ansiúd
buŝo       = béal {GType=M}
lango      = teanga {GType=F}
lia        = a (a chuid)
oro        = ór {GType=M}
leĝo       = dlí {GType=M}
fariĝi     = éirigh ; déan de
infano     = páiste {GType=M} ; leanbh {GType=M}
forto      = neart {GType=M}
facile     = go héasca
malgranda  = beag
tuta       = iomlán ; ar fad
montri     = taispeáin
faro       = gníomh {GType=M}
lupo       = mac tíre {GType=M}
diablo     = diabhal {GType=M}
ŝtelisto   = gadaí {GType=M}
nova       = nua
trovi      = aimsigh ; faigh
ankoraŭ    = fós
sidi       = suigh (bí i do shuí)
malbona    = olc ; dona
ofte       = go minic
vivo       = saol {GType=M} ; beatha {GType=F}
mia        = mo
tero       = talamh {GType=M} ; domhan (an domhan) {GType=M}
morto      = bás {GType=M}
neniam     = riamh (le diúltach) ; choíche
serĉi      = cuardaigh ; lorg
loko       = áit {GType=F}
diri       = abair
ricevi     = faigh
akvo       = uisce {GType=M}
vento      = gaoth {GType=F}
timi       = bí eagla ar
pagi       = íoc
tago       = lá {GType=M}
fino       = deireadh {GType=M}
deziri     = is mian le ; santaigh
domo       = teach {GType=M}
feliĉo     = sonas {GType=M}
malfeliĉo  = mí-ádh {GType=M} ; donas {GType=M}
sorto      = cinniúint {GType=F}
ŝuldo      = fiach (airgead) {GType=M}
akiri      = gnóthaigh ; faigh
pro        = mar gheall ar ; de bharr
malplena   = folamh
kara       = dil ; daor (costasach)
manĝo      = béile {GType=M}
teni       = coinnigh
konduki    = treoraigh ; stiúir
atingi     = sroich
trafi      = buail
inter      = idir ; i measc
ami        = gráigh
fiŝo       = iasc {GType=M}
sako       = mála {GType=M}
dento      = fiacail {GType=F}
baldaŭ     = go luath
krei       = cruthaigh
ke         = go
sama       = céanna
koni       = aithin
nekonata   = anaithnid
bela       = álainn ; deas
kato       = cat {GType=M}
bovo       = damh {GType=M} ; bó {GType=F}
ŝafo       = caora {GType=F}
peko       = peaca {GType=M}
honoro     = onóir {GType=F}
orelo      = cluas {GType=F}
multa      = mórán ; a lán
averto     = rabhadh {GType=M}
forigi     = bain ; scrios
forgesi    = déan dearmad ar
bato       = buille {GType=M}
paroli     = labhair
manĝi      = ith
sinjoro    = duine uasal {GType=M} ; tiarna {GType=M}
saĝulo     = saoi {GType=M}
pako       = pacáiste {GType=M} ; beart {GType=M}
aperi      = nocht ; tar i láthair
indiki     = léirigh ; cuir in iúl
vojo       = bóthar {GType=M} ; bealach {GType=M}
pasi       = gabh thar ; téigh thart
kapti      = beir ar ; gabh
linio      = líne {GType=F}
ŝanĝi      = athraigh
poŝo       = póca {GType=M}
ŝteli      = goid
vizaĝo     = aghaidh {GType=F} ; éadan {GType=M}
edzino     = bean chéile {GType=F}
morgaŭ     = amárach
mensogi    = inis bréag
tiel       = mar sin ; chomh (roimh aidiacht)
plena      = lán
for        = ar shiúl ; as seo
longa      = fada
tuŝi       = teagmhaigh ; bain le
najbaro    = comharsa {GType=F}
bono       = maitheas {GType=F}
ŝtono      = cloch {GType=F}
muro       = balla {GType=M}
gasto      = aoi {GType=M}
stari      = seas
arbaro     = coill {GType=F} ; foraois {GType=F}
virino     = bean {GType=F}
silenti    = fan i do thost
saĝa       = ciallmhar ; críonna
bastono    = bata {GType=M}
malamiko   = namhaid {GType=M}
muŝo       = cuileog {GType=F}
peti       = iarr
legi       = léigh
unua       = céad
elekti     = roghnaigh
komenci    = tosaigh
longe      = i bhfad ; ar feadh i bhfad
danĝera    = contúirteach ; baolach
sub        = faoi
vero       = fírinne {GType=F}
arbo       = crann {GType=M}
zorgi      = tabhair aire do
memoro     = cuimhne {GType=F}
eviti      = seachain
maro       = farraige {GType=F} ; muir {GType=F}
senti      = mothaigh ; airigh
fajro      = tine {GType=F}
parolo     = caint {GType=F} ; focal {GType=M}
guto       = braon {GType=M}
plaĉi      = taitin le
gusto      = blas {GType=M}
vulpo      = sionnach {GType=M}
tra        = trí
celo       = aidhm {GType=F} ; cuspóir {GType=M}
kiom       = cé mhéad
ĉar        = mar ; toisc
ĝusta      = ceart
ĝia        = a
ago        = gníomh {GType=M}
tamen      = mar sin féin ; áfach
kompreni   = tuig
aŭskulti   = éist
kuri       = rith
plenumi    = comhlíon ; cuir i gcrích
tipo       = cineál {GType=M}
fali       = tit
haro       = ribe (ribe gruaige) {GType=M} ; gruaig (an ghruaig) {GType=F}
frue       = go luath
muso       = luch {GType=F}
amo        = grá {GType=M}
piedo      = cos {GType=F} ; troigh {GType=F}
mondo      = domhan {GType=M} ; saol {GType=M}
kalkulo    = áireamh {GType=M}
cerbo      = inchinn {GType=F}
vesto      = éadach {GType=M}
nazo       = srón {GType=F}
frato      = deartháir {GType=M}
doloro     = pian {GType=F}
karesi     = muirnigh
boji       = déan tafann
malsato    = ocras {GType=M}
lipo       = liopa {GType=M}
malsaĝa    = amaideach
malriĉulo  = duine bocht {GType=M}
promeso    = gealltanas {GType=M}
stomako    = goile {GType=M} ; bolg {GType=M}
io         = rud éigin
postuli    = éiligh
difini     = sainmhínigh
malnova    = sean
malfermi   = oscail
aero       = aer {GType=M}
monto      = sliabh {GType=M}
amaso      = slua {GType=M} ; carn {GType=M}
ĉevalo     = capall {GType=M}
lerni      = foghlaim
esperi     = bí súil ag (tá súil agam)
espero     = dóchas {GType=M}
gardi      = cosain ; gardáil
ligno      = adhmad {GType=M}
metio      = ceird {GType=F}
ĉielo      = spéir {GType=F} ; neamh (na flaithis) {GType=F}
vundo      = créacht {GType=F} ; cneá {GType=F}
ovo        = ubh {GType=F}
taŭgi      = oir
plezuro    = pléisiúr {GType=M}
riĉulo     = duine saibhir {GType=M}
horo       = uair an chloig {GType=F} ; uair {GType=F}
ili        = siad ; iad
ligo       = ceangal {GType=M} ; nasc {GType=M}
reveni     = fill
enhavi     = cuimsigh
subteni    = tacaigh
stato      = staid {GType=F}
memori     = cuimhnigh
eliri      = téigh amach
ĉapo       = caipín {GType=M} ; hata {GType=M}
ĉesi       = stad ; scoir
savi       = sábháil ; tarrtháil
fini       = críochnaigh
riĉa       = saibhir
hodiaŭ     = inniu
malbono    = olc {GType=M}
havo       = maoin {GType=F}
forta      = láidir
puni       = pionósaigh
eraro      = earráid {GType=F} ; botún {GType=M}
tiri       = tarraing
ofico      = post {GType=M} ; oifig {GType=F}
poto       = pota {GType=M}
birdo      = éan {GType=M}
ataki      = ionsaigh
plori      = caoin ; gol
ploro      = gol {GType=M}
laŭdi      = mol
kuko       = cáca {GType=M}
ordoni     = ordaigh
patrino    = máthair {GType=F}
edziĝo     = pósadh {GType=M}
kovri      = clúdaigh
insulti    = maslaigh
malsata    = ocrach
sufero     = fulaingt {GType=F}
malproksime = i bhfad ; i gcéin
nombro     = uimhir {GType=F} ; líon {GType=M}
kampo      = páirc {GType=F} ; gort {GType=M}
pordo      = doras {GType=M}
listo      = liosta {GType=M}
tre        = an- (an-mhaith) ; iontach
ludo       = cluiche {GType=M}
dek        = deich
regi       = rialaigh
okazo      = ócáid {GType=F} ; deis {GType=F}
labori     = oibrigh
peli       = tiomáin
moro       = nós {GType=M}
vino       = fíon {GType=M}
rapidi     = brostaigh
puno       = pionós {GType=M}
aŭdi       = clois ; cluin
barbo      = féasóg {GType=F}
dormi      = codail
edzo       = fear céile {GType=M}
instrui    = múin
pago       = íocaíocht {GType=F}
kredi      = creid
mastro     = máistir {GType=M}
festo      = féile {GType=F} ; ceiliúradh {GType=M}
peki       = peacaigh
lakto      = bainne {GType=M}
rivero     = abhainn {GType=F}
malpaco    = achrann {GType=M} ; easaontas {GType=M}
mielo      = mil {GType=F}
mordi      = bain greim as
ŝati       = is maith le ; taitin le
sanktulo   = naomh {GType=M}
kandelo    = coinneal {GType=F}
konscienco = coinsias {GType=M}
juneco     = óige {GType=F}
malpli     = níos lú
informo    = eolas {GType=M} ; faisnéis {GType=F}
ordo       = ord {GType=M}
esprimo    = leagan cainte {GType=M} ; nath {GType=M}
antaŭe     = roimhe ; cheana
peto       = iarratas {GType=M} ; achainí {GType=F}
servi      = freastail
lasta      = deireanach
fiaski     = teip
sendi      = seol ; cuir
daŭri      = lean ; mair
limo       = teorainn {GType=F}
posedi     = sealbhaigh
skribi     = scríobh
aparte     = ar leith ; go háirithe
atenti     = tabhair aird ar
parto      = cuid {GType=F} ; páirt {GType=F}
truo       = poll {GType=M}
agi        = gníomhaigh
rigardi    = féach ar
malmulte   = beagán
aĝo        = aois {GType=F}
ŝelo       = craiceann {GType=M} ; blaosc {GType=F}
ekster     = taobh amuigh de ; lasmuigh de
volo       = toil {GType=F}
rapide     = go tapa
suno       = grian {GType=F}
urbo       = cathair {GType=F} ; baile mór {GType=M}
felo       = fionnadh {GType=M} ; seithe {GType=F}
zorgo      = imní {GType=F} ; cúram {GType=M}
ridi       = gáir ; déan gáire
taksi      = meas ; measúnaigh
kolero     = fearg {GType=F}
blovi      = séid
konsilo    = comhairle {GType=F}
potenco    = cumhacht {GType=F}
edziĝi     = pós
profiti    = bain leas as
kruro      = cos {GType=F}
urso       = béar {GType=M}
bezono     = gá {GType=M} ; riachtanas {GType=M}
danĝero    = contúirt {GType=F} ; baol {GType=M}
mieno      = dreach {GType=M} ; gnúis {GType=F}
prudento   = ciall {GType=F} ; críonnacht {GType=F}
pasero     = gealbhan {GType=M}
riĉeco     = saibhreas {GType=M}
halti      = stad
devigi     = cuir iallach ar
poste      = ina dhiaidh sin ; níos déanaí
voki       = glaoigh
ajn        = ar bith
provi      = triail ; bain triail as
korpo      = corp {GType=M}
prezenti   = cuir i láthair
sukceso    = rath {GType=M}
sango      = fuil {GType=F}
sufiĉi     = is leor
semi       = cuir (síol)
jaro       = bliain {GType=F}
aranĝi     = socraigh ; eagraigh
ordono     = ordú {GType=M}
ĉie        = i ngach áit
plendo     = gearán {GType=M}
donaci     = bronn
kiso       = póg {GType=F}
malaperi   = imigh as radharc
krii       = scread ; béic
peno       = iarracht {GType=F} ; saothar {GType=M}
flui       = sruthaigh ; rith
bruli      = dóigh
malbone    = go dona ; go holc
pafi       = scaoil
reĝo       = rí {GType=M}
virto      = suáilce {GType=F}
ŝtelo      = goid {GType=F}
facila     = éasca ; furasta
juĝi       = breithnigh ; tabhair breith
juĝo       = breith {GType=F} ; breithiúnas {GType=M}
danci      = damhsaigh ; rinc
frukto     = toradh {GType=M}
fumo       = deatach {GType=M}
ĝojo       = áthas {GType=M}
animo      = anam {GType=M}
vespero    = tráthnóna {GType=M}
herbo      = féar {GType=M} ; luibh {GType=F}
kosti      = cosain
nutri      = cothaigh ; beathaigh
porko      = muc {GType=F}
preĝo      = paidir {GType=F} ; urnaí {GType=F}
tablo      = bord {GType=M} ; tábla {GType=M}
ŝpari      = sábháil ; coigil
mezuro     = tomhas {GType=M}
sperta     = cleachtach ; oilte
sperto     = taithí {GType=F}
fiera      = bródúil
detrui     = scrios
feliĉa     = sona ; sásta
difekti    = déan damáiste do
profito    = brabús {GType=M} ; tairbhe {GType=F}
silento    = ciúnas {GType=M} ; tost {GType=M}
turmenti   = céas ; cráigh
amata      = ionúin
fianĉo     = fear geallta {GType=M}
maljuna    = sean ; aosta
festeno    = féasta {GType=M} ; fleá {GType=F}
tajloro    = táilliúir {GType=M}
gorĝo      = scornach {GType=F}
minaci     = bagair
nesto      = nead {GType=F}
rato       = francach {GType=M}
glaso      = gloine {GType=F}
deziro     = mian {GType=F} ; dúil {GType=F}
alporti    = tabhair leat
vazo       = árthach {GType=M} ; vása {GType=M}
fasto      = troscadh {GType=M}
foriri     = imigh
subite     = go tobann
amikeco    = cairdeas {GType=M}
vinagro    = fínéagar {GType=M}
kokino     = cearc {GType=F}
leviĝi     = éirigh
bravulo    = laoch {GType=M}
filino     = iníon {GType=F}
servanto   = searbhónta {GType=M}
maljuneco  = seanaois {GType=F}
sukcesi    = éirigh le (d'éirigh leis)
finiĝi     = críochnaigh
egali      = bí cothrom le
nulo       = náid {GType=F}
anstataŭ   = in áit ; in ionad
sklavo     = sclábhaí {GType=M}
ambaŭ      = araon ; an dá
raporti    = tuairiscigh
formo      = foirm {GType=F} ; cruth {GType=M}
grupo      = grúpa {GType=M}
salti      = léim
demandi    = fiafraigh ; cuir ceist
plenigi    = líon
nun        = anois
alta       = ard
kalkuli    = áirigh ; ríomh
demando    = ceist {GType=F}
komenciĝi  = tosaigh
paro       = péire {GType=M}
konstrui   = tóg
kune       = le chéile ; in éineacht
adreso     = seoladh {GType=M}
iom        = beagán
manko      = easpa {GType=F} ; easnamh {GType=M}
aranĝo     = socrú {GType=M}
meti       = cuir
servo      = seirbhís {GType=F}
grando     = méid {GType=M}
kaŝi       = folaigh ; cuir i bhfolach
rapida     = tapa ; gasta
elekto     = rogha {GType=F} ; toghchán {GType=M}
komuna     = coiteann ; comhchoiteann
kongrui    = réitigh le
malsukceso = teip {GType=F}
juna       = óg
pura       = glan
loĝi       = cónaigh
decidi     = socraigh ; beartaigh
hoko       = crúca {GType=M} ; duán (iascaireacht) {GType=M}
kreski     = fás
postulo    = éileamh {GType=M}
severa     = dian ; géar
numero     = uimhir {GType=F}
verki      = scríobh ; cum
kolo       = muineál {GType=M}
bruo       = torann {GType=M} ; gleo {GType=M}
sano       = sláinte {GType=F}
ŝi         = sí ; í
fero       = iarann {GType=M}
soni       = fuaimnigh
falo       = titim {GType=F}
patro      = athair {GType=M}
piki       = prioc
erari      = déan botún
sata       = sách ; sásta
dono       = tabhartas {GType=M} ; bronntanas {GType=M}
lavi       = nigh
ĵeti       = caith
ŝiri       = stróic ; srac
besto      = ainmhí {GType=M} ; beithíoch {GType=M}
malsano    = tinneas {GType=M} ; galar {GType=M}
angulo     = cúinne {GType=M} ; uillinn {GType=F}
kulpo      = locht {GType=M} ; ciontacht {GType=F}
konfido    = muinín {GType=F}
ventro     = bolg {GType=M}
virina     = baineann ; banúil
pastro     = sagart {GType=M}
azeno      = asal {GType=M}
anĝelo     = aingeal {GType=M}
vetero     = aimsir {GType=F}
malpaci    = bí in achrann ; troid
suferi     = fulaing
avidi      = santaigh
flati      = déan plámás
lerta      = oilte ; deaslámhach
donaco     = bronntanas {GType=M}
prediko    = seanmóir {GType=F}
tondro     = toirneach {GType=F}
forgeso    = dearmad {GType=M}
rikolti    = bain ; déan fómhar
barono     = barún {GType=M}
aplaŭdi    = buail bosa
opinio     = tuairim {GType=F}
malmola    = crua
larmo      = deoir {GType=F}
allogi     = meall
infero     = ifreann {GType=M}
kulero     = spúnóg {GType=F}
merito     = fiúntas {GType=M}
kalumnio   = clúmhilleadh {GType=M} ; cúlchaint {GType=F}
beleco     = áilleacht {GType=F}
ĝuo        = taitneamh {GType=M}
ezoko      = liús {GType=M}
kranio     = cloigeann {GType=M} ; blaosc {GType=F}
leciono    = ceacht {GType=M}
jen        = seo ; féach
tuj        = láithreach ; ar an bpointe
ŝovi       = brúigh ; sáigh
fadeno     = snáithe {GType=M}
kontroli   = seiceáil ; rialaigh
etendi     = sín ; leathnaigh
komenco    = tús {GType=M}
dua        = dara
okazi      = tarlaigh
fido       = muinín {GType=F} ; creideamh {GType=M}
forlasi    = tréig ; fág
kontrolo   = smacht {GType=M} ; seiceáil {GType=F}
rimedo     = modh {GType=M} ; acmhainn {GType=F}
kvanto     = méid {GType=M} ; cainníocht {GType=F}
aldoni     = cuir le ; suimigh
bonvoli    = le do thoil (bonvolu)
koloro     = dath {GType=M}
rekte      = díreach
babili     = déan comhrá ; bí ag cabaireacht
neniom     = dada ; faic
trakti     = pléigh ; láimhseáil
eble       = b'fhéidir
celi       = dírigh ar
flanko     = taobh {GType=M}
perdiĝi    = téigh amú
liveri     = seachaid ; soláthair
ligi       = ceangail
publika    = poiblí
super      = os cionn
sola       = aonarach ; aonair
supre      = thuas
sistemo    = córas {GType=M}
mesaĝo     = teachtaireacht {GType=F}
ero        = mír {GType=F} ; eilimint {GType=F}
anstataŭigi = ionadaigh ; cuir in ionad
ekstere    = amuigh ; lasmuigh
morti      = faigh bás
ludi       = imir ; seinn (ceol)
fojo       = uair {GType=F}
titolo     = teideal {GType=M}
konveni    = oir ; feil
minuto     = nóiméad {GType=M}
helpo      = cabhair {GType=F} ; cúnamh {GType=M}
egala      = cothrom ; comhionann
ripeti     = athdhéan ; abair arís
ĉu         = an (ceisteach)
neatendita = gan choinne
fine       = faoi dheireadh ; sa deireadh
libere     = go saor
aĉeti      = ceannaigh
persono    = duine {GType=M} ; pearsa {GType=F}
frapi      = buail ; cnag
rajto      = ceart {GType=M}
kaŝita     = i bhfolach ; folaithe
scienco    = eolaíocht {GType=F}
tiom       = an oiread sin
nia        = ár
posedanto  = úinéir {GType=M}
superi     = sáraigh
trans      = thar ; trasna
baro       = bacainn {GType=F} ; bac {GType=M}
multo      = mórán ; a lán
beni       = beannaigh
beno       = beannacht {GType=F}
scio       = eolas {GType=M}
ŝipo       = long {GType=F}
timo       = eagla {GType=F} ; faitíos {GType=M}
boli       = fiuch ; beirigh
koko       = coileach {GType=M}
naski      = beir (leanbh)
ĉaso       = fiach {GType=M} ; seilg {GType=F}
flugi      = eitil
vana       = díomhaoin ; gan tairbhe
batali     = troid
glacio     = oighear {GType=M}
kapro      = gabhar {GType=M}
kanti      = can ; cas amhrán
paco       = síocháin {GType=F}
ora        = órga ; óir
pluvo      = báisteach {GType=F}
trinki     = ól
moki       = déan magadh faoi
dorso      = droim {GType=M}
vespere    = tráthnóna ; um thráthnóna
famo       = cáil {GType=F} ; clú {GType=M}
korno      = adharc {GType=F}
kuiri      = cócaráil
kuraĝo     = misneach {GType=M} ; crógacht {GType=F}
dolĉa      = milis
favoro     = fabhar {GType=M} ; gar {GType=M}
cedi       = géill
kuŝi       = luigh (bí i do luí)
brusto     = brollach {GType=M} ; cliabh {GType=M}
butero     = im {GType=M}
inciti     = griog ; spreag
petoli     = déan pleidhcíocht
pugno      = dorn {GType=M}
vango      = leiceann {GType=M} ; grua {GType=F}
kareso     = muirniú {GType=M}
konstante  = i gcónaí ; de shíor
ĉarma      = meallacach ; gleoite
svingi     = luasc ; croith
malsati    = bí ocras ar
ĉagreno    = buairt {GType=F} ; crá {GType=M}
serpento   = nathair {GType=F}
trankvila  = ciúin ; suaimhneach
trankvile  = go ciúin
haŭto      = craiceann {GType=M}
ŝerco      = magadh {GType=M} ; greann {GType=M}
afabla     = cineálta ; lách
kutimo     = nós {GType=M} ; gnás {GType=M}
vintro     = geimhreadh {GType=M}
disputi    = argóin ; aighnigh
ansero     = gé {GType=F}
festeni    = déan féasta
prediki    = seanmóirigh
tenti      = cathaigh
sprito     = deisbhéalaí {GType=F}
estingi    = múch
inklino    = claonadh {GType=M}
mensogo    = bréag {GType=F}
najbara    = in aice láimhe ; comharsanach
promeni    = siúil ; téigh ag siúl
treni      = tarraing
makulo     = smál {GType=M} ; spota {GType=M}
ornami     = maisigh
agrabla    = taitneamhach
perfidi    = braith ; feall ar
profeto    = fáidh {GType=M}
ĝentila    = béasach ; múinte
glate      = go réidh ; go mín
krevi      = pléasc
defendo    = cosaint {GType=F}
forkuri    = teith ; rith ar shiúl
preĝejo    = séipéal {GType=M} ; eaglais {GType=F}
kondamni   = daor
parenco    = gaol {GType=M}
rompiĝi    = bris
printempo  = earrach {GType=M}
bruligi    = dóigh ; las
kudrilo    = snáthaid {GType=F}
pacienco   = foighne {GType=F}
leporo     = giorria {GType=M}
monero     = bonn {GType=M}
enspezo    = ioncam {GType=M}
forpeli    = ruaig ; díbir
juĝanto    = breitheamh {GType=M}
kampulo    = tuathánach {GType=M} ; feirmeoir {GType=M}
klopodo    = iarracht {GType=F}
promesi    = geall
maldolĉa   = searbh
doto       = spré {GType=F}
kaĉo       = leite {GType=M}
krudulo    = bodach {GType=M}
maltrafi   = caill ; teip ar
hakilo     = tua {GType=F}
malboniĝi  = téigh in olcas
avarulo    = sprionlóir {GType=M}
korniko    = feannóg {GType=F}
formanĝi   = ith suas
mastrino   = bean an tí {GType=F}
malbonulo  = drochdhuine {GType=M}
malĝusta   = mícheart
interne    = istigh
ordigi     = cuir in ord
krom       = seachas ; chomh maith le
problemo   = fadhb {GType=F}
provo      = iarracht {GType=F} ; triail {GType=F}
legado     = léitheoireacht {GType=F}
eltrovi    = aimsigh ; fionn
malpermesi = toirmisc ; cuir cosc ar
plura      = roinnt ; iliomad
fermi      = dún
eliro      = bealach amach {GType=M}
forĵeti    = caith uait
libera     = saor
akcepti    = glac le
mallonga   = gearr
troa       = iomarcach
lasi       = lig ; fág
loka       = áitiúil
antaŭa     = réamh- ; tosaigh
sekvi      = lean
rompi      = bris
peco       = píosa {GType=M}
sufiĉa     = leor ; dóthanach
difino     = sainmhíniú {GType=M}
posedo     = seilbh {GType=F}
enhavo     = ábhar {GType=M}
maksimuma  = uasta ; uas-
rado       = roth {GType=M}
lumo       = solas {GType=M}
kvar       = ceathair ; ceithre (roimh ainmfhocal)
silenta    = ciúin ; tostach
efiko      = éifeacht {GType=F} ; tionchar {GType=M}
klopodi    = déan iarracht
kies       = cé leis
atendo     = feitheamh {GType=M}
proksime   = in aice ; gar do
haki       = gearr (le tua)
protekti   = cosain
sekreto    = rún {GType=M}
certe      = cinnte ; go cinnte
eniri      = téigh isteach
reciproke  = go frithpháirteach
permesi    = ceadaigh ; lig do
mortigi    = maraigh
alte       = go hard
sono       = fuaim {GType=F}
ĉirkaŭ     = timpeall ; thart ar
vico       = sraith {GType=F} ; líne {GType=F} ; seal {GType=M}
semo       = síol {GType=M}
duoble     = faoi dhó
branĉo     = craobh {GType=F} ; géag {GType=F}
utilo      = úsáid {GType=F} ; tairbhe {GType=F}
nuda       = nocht
profunde   = go domhain
difekto    = damáiste {GType=M} ; locht {GType=M}
fortika    = láidir ; daingean
momento    = nóiméad {GType=M} ; móimint {GType=F}
proponi    = mol ; tairg
redoni     = tabhair ar ais
pleniĝi    = líon
malebligi  = cuir cosc ar
supo       = anraith {GType=M}
peni       = déan iarracht
akra       = géar
sento      = mothúchán {GType=M}
papo       = pápa {GType=M}
porti      = iompair
tono       = ton {GType=M}
libero     = saoirse {GType=F}
dormo      = codladh {GType=M}
prezo      = praghas {GType=M}
mola       = bog
ame        = go grámhar
veki       = dúisigh
hejme      = sa bhaile
batalo     = cath {GType=M} ; troid {GType=F}
vendi      = díol
kredo      = creideamh {GType=M}
reĝa       = ríoga
korto      = clós {GType=M} ; cúirt {GType=F}
festi      = ceiliúir
nenie      = áit ar bith (le diúltach)
osto       = cnámh {GType=F}
logi       = meall
ĵuri       = mionnaigh ; tabhair mionn
ĵuro       = mionn {GType=M}
direkti    = dírigh ; stiúir
malantaŭ   = taobh thiar de ; laistiar de
fenestro   = fuinneog {GType=F}
rido       = gáire {GType=M}
rajdi      = marcaigh
tremi      = crith
vitro      = gloine {GType=F}
luno       = gealach {GType=F}
kolera     = feargach
koleri     = bí ar buile
vaporo     = gal {GType=F}
frosto     = sioc {GType=M}
hako       = buille (le tua) {GType=M}
objekto    = rud {GType=M} ; réad {GType=M}
admiri     = déan iontas de ; meas
veturi     = taistil
konsili    = comhairligh
potenca    = cumhachtach
kuraĝe     = go cróga
gloro      = glóir {GType=F}
griza      = liath
barelo     = bairille {GType=M}
lando      = tír {GType=F}
preĝi      = guigh ; abair paidir
mezuri     = tomhais
rigardo    = amharc {GType=M} ; féachaint {GType=F}
sekreti    = coinnigh faoi rún
honti      = bí náire ar
tombo      = uaigh {GType=F} ; tuama {GType=M}
obei       = géill do ; umhlaigh
puto       = tobar {GType=M}
marĉo      = riasc {GType=M} ; portach {GType=M}
pinto      = barr {GType=M} ; rinn {GType=F}
heredo     = oidhreacht {GType=F}
arĝento    = airgead {GType=M}
nubo       = scamall {GType=M} ; néal {GType=M}
simili     = bí cosúil le
telero     = pláta {GType=M}
tordi      = cas ; fáisc
somero     = samhradh {GType=M}
ŝlosilo    = eochair {GType=F}
respekti   = tabhair meas do
malrapide  = go mall
fundo      = bun {GType=M} ; grinneall (na farraige) {GType=M}
venki      = buaigh ; cloígh
fingro     = méar {GType=F}
malbela    = gránna
malfrue    = go déanach
ŝviti      = cuir allas
ekkoni     = aithin
kruela     = cruálach ; brúidiúil
disputo    = argóint {GType=F} ; aighneas {GType=M}
malpura    = salach
malĝojo    = brón {GType=M}
rakonto    = scéal {GType=M}
rekomendo  = moladh {GType=M}
flato      = plámás {GType=M}
junulo     = fear óg {GType=M} ; ógánach {GType=M}
kompati    = déan trua do ; bí trua ag
vipo       = fuip {GType=F}
altaro     = altóir {GType=F}
minaco     = bagairt {GType=F}
malfacila  = deacair
droni      = báigh (bádh é)
pulvo      = púdar gunna {GType=M}
rusto      = meirg {GType=F}
vosto      = eireaball {GType=M}
ĉerpi      = tarraing (uisce)
mediti     = machnaigh
ripozo     = scíth {GType=F} ; suaimhneas {GType=M}
perfido    = feall {GType=M}
spegulo    = scáthán {GType=M}
kraĉi      = caith seile
intima     = dlúth ; pearsanta
sopiri     = bí cumha ar ; tnúth le
defendi    = cosain
perforte   = le foréigean
fanfaroni  = déan gaisce
aludo      = tagairt {GType=F}
altiri     = meall ; tarraing
bovido     = lao {GType=M}
veneno     = nimh {GType=F}
fordoni    = tabhair uait
martelo    = casúr {GType=M}
ridinda    = áiféiseach
embaraso   = náire {GType=F} ; mearbhall {GType=M}
juki       = tochais
mueli      = meil
meriti     = tuill
pinglo     = biorán {GType=M}
kaldrono   = coire {GType=M}
malutili   = déan dochar do
humoro     = giúmar {GType=M}
kokido     = sicín {GType=M}
lacigi     = tuirsigh
veluro     = veilbhit {GType=F}
kastelo    = caisleán {GType=M}
blindulo   = dall {GType=M}
mortinto   = marbh (duine marbh) {GType=M}
vilaĝano   = sráidbhailteoir {GType=M}
maljunulo  = seanduine {GType=M} ; seanfhear {GType=M}
ĝui        = bain taitneamh as
sieĝi      = cuir léigear ar
engluti    = slog
estinta    = iar- ; a bhí
formeti    = cuir i leataobh
varmigi    = téigh
aĉetanto   = ceannaitheoir {GType=M}
laciĝi     = éirigh tuirseach
loĝejo     = áit chónaithe {GType=F} ; árasán {GType=M}
palaco     = pálás {GType=M}
elverŝi    = doirt
lernado    = foghlaim {GType=F}
fremdulo   = strainséir {GType=M} ; eachtrannach {GType=M}
generalo   = ginearál {GType=M}
proverbo   = seanfhocal {GType=M}
malbonigi  = déan níos measa
malriĉigi  = bochtaigh
ŝuo        = bróg {GType=F}
elŝovi     = sáigh amach
riĉiĝi     = éirigh saibhir
ĝibulo     = duine cruiteach {GType=M}
ebriulo    = meisceoir {GType=M}
kreditoro  = creidiúnaí {GType=M}
senlaboreco = dífhostaíocht {GType=F}
normala    = gnáth- ; normálta
ebligi     = cuir ar chumas
permesata  = ceadaithe
komparo    = comparáid {GType=F}
prosperi   = bí faoi rath
konsideri  = smaoinigh ar ; meas
interna    = inmheánach
provizi    = soláthair
ignori     = déan neamhaird de
movi       = bog
fluo       = sruth {GType=M}
komenca    = tosaigh ; tosaíochta
rezulto    = toradh {GType=M}
origino    = bunús {GType=M}
uzo        = úsáid {GType=F}
ekzistanta = atá ann
preterpasi = gabh thar ; téigh thar
vera       = fíor
maldekstra = clé
ĝuste      = go díreach ; i gceart
rajti      = bí cead ag (tá cead agam)
tiam       = ansin ; an uair sin
nomi       = ainmnigh
paĝo       = leathanach {GType=M}
apliki     = cuir i bhfeidhm
papero     = páipéar {GType=M}
tranĉi     = gearr
senco      = ciall {GType=F} ; brí {GType=F}
rompita    = briste
alie       = ar shlí eile ; murach sin
bildo      = pictiúr {GType=M} ; íomhá {GType=F}
permeso    = cead {GType=M}
aparta     = ar leith ; ar leithligh
kapablo    = cumas {GType=M}
garantio   = ráthaíocht {GType=F}
aparteni   = bain le
dato       = dáta {GType=M}
ŝanĝiĝi    = athraigh
sekva      = seo a leanas ; ina dhiaidh
provizora  = sealadach
tute       = go hiomlán ; ar fad
dekstra    = deas
teksto     = téacs {GType=M}
skribo     = scríbhinn {GType=F}
dokumento  = doiciméad {GType=M} ; cáipéis {GType=F}
malsama    = difriúil ; éagsúil
longo      = fad {GType=M}
membro     = ball {GType=M}
pozicio    = suíomh {GType=M}
intervalo  = eatramh {GType=M}
tri        = trí
bazo       = bonn {GType=M} ; bunús {GType=M}
paŝo       = céim {GType=F} ; coiscéim {GType=F}
invito     = cuireadh {GType=M}
kreo       = cruthú {GType=M}
ŝanĝo      = athrú {GType=M}
cifero     = digit {GType=F} ; figiúr {GType=M}
gamo       = raon {GType=M}
aktuala    = reatha ; láithreach
blanka     = bán
premi      = brúigh
preter     = thar
kvazaŭ     = amhail is ; mar a bheadh
profundo   = doimhneacht {GType=F}
okupi      = áitigh ; coinnigh gnóthach
konsenti   = aontaigh
toleri     = fulaing ; cuir suas le
malfermita = oscailte
situacio   = staid {GType=F} ; cás {GType=M}
malligi    = scaoil
fora       = i gcéin ; cian
tajpi      = clóscríobh
generi     = gin
nivelo     = leibhéal {GType=M}
validi     = bí bailí
tria       = tríú
ricevo     = fáil {GType=F}
familio    = teaghlach {GType=M} ; clann {GType=F}
ĉefa       = príomh-
montro     = taispeáint {GType=F}
sekreta    = rúnda
ŝuti       = doirt
ŝarĝo      = ualach {GType=M} ; lasta {GType=M}
apud       = in aice le ; le hais
larĝa      = leathan
konsumi    = ídigh
moviĝi     = bog
adiaŭ      = slán ; slán leat
saluti     = beannaigh do
liberigi   = saor
elspezi    = caith (airgead)
estonta    = le teacht ; todhchaí
efiki      = téigh i bhfeidhm ar
larĝo      = leithead {GType=M}
kompari    = cuir i gcomparáid
disigi     = scar ; roinn
ŝalti      = las ; cuir ar siúl
elektita   = roghnaithe ; tofa
plue       = tuilleadh ; ar aghaidh
forte      = go láidir
pensi      = smaoinigh ; síl
pendi      = bí ar crochadh
perdo      = caillteanas {GType=M}
diferenci  = bí difriúil
laŭte      = os ard
kosto      = costas {GType=M}
profunda   = domhain
fendi      = scoilt
puŝi       = brúigh
konsento   = aontú {GType=M} ; toiliú {GType=M}
kaŭzo      = cúis {GType=F}
ĉeso       = stad {GType=M}
ekzameni   = scrúdaigh
sensenca   = gan chiall
kalendaro  = féilire {GType=M}
kvalito    = cáilíocht {GType=F}
senfine    = gan chríoch ; go deo
vendisto   = díoltóir {GType=M}
elmeti     = nocht
repreni    = tóg ar ais
regularo   = rialachán {GType=M}
respondo   = freagra {GType=M}
utili      = bí úsáideach
funkcii    = oibrigh
referenco  = tagairt {GType=F}
forigo     = baint {GType=F} ; scriosadh {GType=M}
ho         = ó ; a (gairmeach)
kore       = ó chroí
brui       = déan torann
kuro       = rith {GType=M}
vido       = radharc {GType=M}
filo       = mac {GType=M}
fera       = iarainn
sali       = saill
revi       = déan aisling
ekstero    = taobh amuigh {GType=M}
lano       = olann {GType=F}
signo      = comhartha {GType=M}
cent       = céad
kulo       = corrmhíol {GType=M}
ripo       = easna {GType=F}
nigra      = dubh
nokto      = oíche {GType=F}
varmo      = teas {GType=M}
karto      = cárta {GType=M}
sankta     = naofa
boto       = buatais {GType=F}
acida      = aigéadach ; géar
infana     = leanbaí
piko       = priocadh {GType=M}
turni      = cas ; iompaigh
penti      = bí aithreach ar ; déan aithrí
pomo       = úll {GType=M}
sate       = go sách
ĉasi       = seilg ; fiach
neĝo       = sneachta {GType=M}
suko       = sú {GType=M}
vane       = in aisce ; gan toradh
floro      = bláth {GType=M}
penso      = smaoineamh {GType=M}
naturo     = nádúr {GType=M}
kelo       = siléar {GType=M}
vendo      = díol {GType=M} ; díolachán {GType=M}
savo       = tarrtháil {GType=F} ; slánú {GType=M}
ĵeto       = caitheamh {GType=M}
balai      = scuab
fulmo      = tintreach {GType=F}
flanke     = i leataobh
kanto      = amhrán {GType=M}
virta      = suáilceach
koto       = láib {GType=F} ; puiteach {GType=M}
krimi      = déan coir
malvarmo   = fuacht {GType=M}
rano       = frog {GType=M}
voĉo       = guth {GType=M}
gardo      = faire {GType=F}
kavo       = poll {GType=M} ; log {GType=M}
konservi   = caomhnaigh ; coinnigh ; sábháil
malantaŭe  = ar chúl ; taobh thiar
brili      = lonraigh ; soilsigh
proksima   = gar ; cóngarach
danki      = gabh buíochas le
larĝe      = go leathan
trompi     = meall ; buail bob ar
ĝoji       = bí áthas ar
apogo      = taca {GType=M}
atako      = ionsaí {GType=M}
malsupre   = thíos
leki       = lígh
peza       = trom
pezo       = meáchan {GType=M}
gvidi      = treoraigh
tondi      = lom ; bearr
naĝi       = snámh
sablo      = gaineamh {GType=M}
simio      = moncaí {GType=M} ; ápa {GType=M}
almozo     = déirc {GType=F}
babilo     = cabaireacht {GType=F}
popola     = tíre ; pobail
prunti     = tabhair ar iasacht ; faigh ar iasacht
neceso     = riachtanas {GType=M} ; gá {GType=M}
malplene   = go folamh
levi       = ardaigh ; tóg
anaro      = lucht leanúna {GType=M}
flamo      = lasair {GType=F}
greno      = grán {GType=M} ; arbhar {GType=M}
kuraĝa     = cróga ; misniúil
ofendi     = maslaigh ; goill ar
ofendo     = masla {GType=M}
dolĉe      = go milis ; go séimh
glori      = glóirigh
ŝajno      = cuma {GType=F}
ŝnuro      = téad {GType=F} ; rópa {GType=M}
dolora     = pianmhar
kuraci     = leigheas ; cóireáil
plendi     = déan gearán
terura     = uafásach
teruro     = uafás {GType=M} ; sceimhle {GType=M}
konfidi    = cuir muinín i
rozo       = rós {GType=M}
ofero      = íobairt {GType=F}
ombro      = scáth {GType=M}
kolekti    = bailigh
geedzo     = céile {GType=M}
orfo       = dílleachta {GType=M}
riĉo       = saibhreas {GType=M}
adori      = adhair
fiere      = go bródúil
fieri      = bí bródúil
verko      = saothar {GType=M}
mizera     = ainnis
streĉi     = teannaigh
esplori    = taiscéal ; fiosraigh
povo       = cumhacht {GType=F} ; cumas {GType=M}
ĝemi       = osnaigh ; éagaoin
bieno      = eastát {GType=M} ; feirm {GType=F}
brava      = cróga
kraki      = pléasc
prave      = le ceart
atesto     = fianaise {GType=F} ; teastas {GType=M}
matena     = maidine
mateno     = maidin {GType=F}
petolo     = diabhlaíocht {GType=F}
profita    = brabúsach
luksa      = sómasach ; galánta
pastra     = sagartúil
viando     = feoil {GType=F}
malmulto   = beagán {GType=M}
karaktero  = carachtar {GType=M} ; tréith {GType=F}
funde      = ag an mbun
polvo      = deannach {GType=M} ; dusta {GType=M}
ponto      = droichead {GType=M}
putri      = lobh
trabo      = sail {GType=F} ; bíoma {GType=M}
vundi      = gortaigh ; goin
insulto    = masla {GType=M}
kritiki    = cáin
kritiko    = cáineadh {GType=M} ; léirmheas {GType=M}
malfrua    = déanach
malriĉa    = bocht
pardoni    = maith do
riproĉi    = cáin ; lochtaigh
trankvilo  = suaimhneas {GType=M}
jugo       = cuing {GType=F}
gajni      = gnóthaigh ; buaigh ; tuill
gajno      = gnóthachan {GType=M} ; brabús {GType=M}
gluti      = slog
imiti      = déan aithris ar
mordo      = greim {GType=M}
vilaĝo     = sráidbhaile {GType=M}
preparo    = ullmhúchán {GType=M}
harmonio   = armóin {GType=F} ; comhcheol {GType=M}
tegmento   = díon {GType=M}
sapo       = gallúnach {GType=F}
tedo       = leadrán {GType=M}
avide      = go craosach ; go santach
envii      = bí éad ar
fliki      = paisteáil
forno      = oigheann {GType=M} ; sorn {GType=M}
pruvi      = cruthaigh
pruvo      = cruthúnas {GType=M}
riski      = cuir i mbaol
deveno     = bunús {GType=M} ; sinsearacht {GType=F}
gazeto     = nuachtán {GType=M} ; iris {GType=F}
malica     = mailíseach
bedaŭri    = bí aiféala ar
elpensi    = ceap ; cum
kompato    = trua {GType=F} ; comhbhá {GType=F}
entrepreni = tabhair faoi
iam        = uair éigin ; riamh
kisi       = póg
ĥina       = Síneach
spiti      = tabhair dúshlán
kolego     = comhghleacaí {GType=M}
matura     = aibí
advokato   = dlíodóir {GType=M}
alfabeto   = aibítir {GType=F}
suspekto   = amhras {GType=M}
malfacile  = go deacair
kojno      = ding {GType=F}
fabelo     = fabhalscéal {GType=M} ; scéal fiannaíochta {GType=M}
kameno     = teallach {GType=M}
kuseno     = cúisín {GType=M} ; piliúr {GType=M}
makuli     = smálaigh
medito     = machnamh {GType=M}
rezoni     = réasúnaigh
ripozi     = lig do scíth
severe     = go dian
pasinta    = seo caite ; a chuaigh thart
plezura    = pléisiúrtha
volonte    = go fonnmhar ; le fonn
enskribi   = cláraigh
garantii   = ráthaigh
mallaŭdi   = cáin
malŝpari   = cuir amú
interkonsento = comhaontú {GType=M}
maĉi       = cogain
ruza       = glic
fripono    = rógaire {GType=M} ; cladhaire {GType=M}
malsaĝo    = amaidí {GType=F}
murmuri    = déan monabhar
ŝmiri      = smear
eterne     = go deo ; go síoraí
veneni     = nimhigh
honesta    = macánta ; ionraic
konsoli    = sólásaigh
malbeno    = mallacht {GType=F}
retrovi    = aimsigh arís
sendito    = teachtaire {GType=M}
bongusta   = blasta
fianĉino   = bean gheallta {GType=F}
konkordo   = comhréiteach {GType=M}
malhelpi   = cuir bac ar ; cuir isteach ar
malvirto   = duáilce {GType=F}
portreto   = portráid {GType=F}
kompetenta = inniúil
kesto      = cófra {GType=M} ; bosca {GType=M}
korvo      = fiach dubh {GType=M}
regna      = stáit
ŝtipo      = smután {GType=M} ; bloc {GType=M}
elpeli     = díbir
elveni     = tar amach
esenco     = croílár {GType=M} ; bunbhrí {GType=F}
merita     = tuillte
regalo     = féasta {GType=M}
retiri     = tarraing siar
knabino    = cailín {GType=M}
monstro    = ollphéist {GType=F} ; arracht {GType=M}
pravigi    = fírinnigh ; cosain
trezoro    = stór {GType=M} ; taisce {GType=F}
violono    = veidhlín {GType=M} ; fidil {GType=F}
ministro   = aire {GType=M}
prospero   = rathúnas {GType=M}
tranĉilo   = scian {GType=F}
kaĝo       = cás {GType=M}
amanto     = leannán {GType=M}
bovino     = bó {GType=F}
disiĝo     = scaradh {GType=M}
domaĝo     = trua (is trua) {GType=F}
faruno     = plúr {GType=M}
satano     = Sátan {GType=M}
tapiŝo     = brat urláir {GType=M} ; cairpéad {GType=M}
ĝojigi     = cuir áthas ar
balailo    = scuab {GType=F}
dorloti    = peataigh
elspezo    = caiteachas {GType=M}
enspezi    = tuill
majesta    = maorga
miliono    = milliún {GType=M}
miraklo    = míorúilt {GType=F}
modesta    = measartha ; umhal
vivanto    = duine beo {GType=M}
detranĉi   = bain de ; gearr de
edziniĝi   = pós (bean)
kuiristo   = cócaire {GType=M}
prudenta   = ciallmhar ; stuama
antaŭvidi  = tuar
fremdlando = tír iasachta {GType=F} ; an choigríoch {GType=F}
kontentigi = sásaigh
sonĝo      = brionglóid {GType=F} ; aisling {GType=F}
amboso     = inneoin {GType=F}
batadi     = gread
kateni     = cuir i slabhraí
sekiĝi     = triomaigh
abelujo    = coirceog {GType=F}
senpaga    = saor in aisce
mustardo   = mustard {GType=M}
repacigi   = athmhuintearaigh ; réitigh
cirkonstanco = cúinse {GType=M} ; imthoisc {GType=F}
elvoki     = múscail ; spreag
funelo     = tonnadóir {GType=M}
paciĝo     = athmhuintearas {GType=M}
pokalo     = corn {GType=M}
satigi     = sásaigh
sciuro     = iora {GType=M}
sitelo     = buicéad {GType=M}
timulo     = cladhaire {GType=M}
ŝiriĝi     = stróic
eksalti    = preab
elsalti    = léim amach
fortigi    = neartaigh
hundido    = coileán {GType=M}
reganto    = rialtóir {GType=M}
ĉasisto    = sealgaire {GType=M} ; fiagaí {GType=M}
senhalte   = gan stad
streĉiĝi   = teannaigh
forveturi  = imigh
heredanto  = oidhre {GType=M}
preteksto  = leithscéal {GType=M}
transmara  = thar lear
komercisto = ceannaí {GType=M}
supermezura = as cuimse
melki      = bligh
reiri      = téigh ar ais
dometo     = teachín {GType=M}
foriĝi     = imigh
pekulo     = peacach {GType=M}
ŝafaro     = tréad caorach {GType=M}
ŝafino     = caora {GType=F}
botisto    = gréasaí {GType=M}
dronigi    = báigh
ebrieco    = meisce {GType=F}
enpremi    = brúigh isteach
faristo    = déantóir {GType=M}
fiereco    = bród {GType=M}
griziĝi    = liathaigh
klereco    = léann {GType=M} ; oideachas {GType=M}
kulpulo    = ciontóir {GType=M}
lignero    = slis {GType=F}
muelilo    = muileann {GType=M}
razisto    = bearbóir {GType=M}
trabori    = toll
vulturo    = bultúr {GType=M}
blankiĝi   = bánaigh
feliĉulo   = duine sona {GType=M}
kreskigi   = fás ; saothraigh
neceseco   = riachtanas {GType=M}
ŝuldanto   = féichiúnaí {GType=M}
flamiĝema  = inlasta
malriĉeco  = bochtaineacht {GType=F}
parolisto  = cainteoir {GType=M}
bolanta    = ag fiuchadh
saltadi    = bí ag léimneach
suferinto  = fulangaí {GType=M}
anstataŭe  = ina ionad sin
ekde       = ó
kolumno    = colún {GType=M}
mencio     = tagairt {GType=F} ; lua {GType=M}
alternativo = rogha eile {GType=F}
forviŝi    = glan ; scrios
reto       = líon {GType=M} ; líonra {GType=M}
unue       = ar dtús
detalo     = mionsonra {GType=M}
ekzemplo   = sampla {GType=M}
enteni     = cuimsigh
lego       = léamh {GType=M}
konekto    = nasc {GType=M} ; ceangal {GType=M}
spaco      = spás {GType=M}
nuna       = reatha ; atá ann anois
sintaksa   = comhréire
indiko     = comhartha {GType=M} ; léiriú {GType=M}
ĉeesti     = bí i láthair ; freastail ar
rezervi    = cuir in áirithe
rifuzi     = diúltaigh
vaka       = folamh ; saor
registri   = cláraigh
fuŝi       = déan praiseach de
dateno     = sonra {GType=M}
numeri     = uimhrigh
kongrua    = comhoiriúnach
kongruo    = comhréir {GType=F}
ĝisdatigo  = nuashonrú {GType=M}
priskribo  = cur síos {GType=M}
signoĉeno  = teaghrán {GType=M}
homa       = daonna
kondiĉo    = coinníoll {GType=M}
laste      = ar deireadh ; le déanaí
samtempe   = ag an am céanna
sukcesa    = rathúil
fiasko     = teip {GType=F}
renkontiĝi = buail le chéile
almenaŭ    = ar a laghad
necesi     = bí riachtanach
daŭrigi    = lean ar aghaidh le
analizi    = anailísigh
maksimume  = ar a mhéad
plursenca  = débhríoch
permesilo  = ceadúnas {GType=M}
raporto    = tuarascáil {GType=F}
privata    = príobháideach
renkonti   = buail le
kaŭzi      = cúisigh ; tarraing
konsisti   = bí comhdhéanta de
prokrastita = curtha siar
aktiva     = gníomhach
subteno    = tacaíocht {GType=F}
programaro = bogearraí (iolra)
flago      = bratach {GType=F}
simbolo    = siombail {GType=F}
vidigi     = taispeáin
sekcio     = roinn {GType=F} ; alt {GType=M}
ĝisdatigi  = nuashonraigh
dosiersistemo = córas comhad {GType=M}
skribado   = scríbhneoireacht {GType=F}
konstruo   = tógáil {GType=F}
daŭro      = fad {GType=M} ; tréimhse {GType=F}
plenumo    = comhlíonadh {GType=M}
regulo     = riail {GType=F}
simple     = go simplí
dependi    = braith ar
kruda      = amh ; garbh
ilo        = uirlis {GType=F} ; gléas {GType=M}
certigi    = cinntigh
tabo       = táb {GType=M}
kodo       = cód {GType=M}
konekti    = ceangail ; nasc
speciala   = speisialta
arkivo     = cartlann {GType=F}
anstataŭigo = ionadú {GType=M}
biblioteko = leabharlann {GType=F}
ĉesigi     = stop ; cuir deireadh le
dupunkto   = idirstad {GType=M}
strukturo  = struchtúr {GType=M}
folio      = duilleog {GType=F} ; leathanach {GType=M}
sufiĉe     = sách ; go leor
kutime     = de ghnáth
perforta   = foréigneach
tial       = dá bhrí sin ; mar sin
unufoje    = uair amháin
bito       = giotán {GType=M}
regula     = rialta
kondiĉa    = coinníollach
malesti    = bí as láthair
alinomo    = ailias {GType=M}
savkopio   = cóip chúltaca {GType=F}
primitiva  = primitíveach
novlinio   = líne nua {GType=F}
temo       = ábhar {GType=M} ; téama {GType=M}
veto       = geall {GType=M}
hejma      = baile ; tí
radiko     = fréamh {GType=F}
malforta   = lag
eta        = beag bídeach
salto      = léim {GType=F}
demeti     = bain de ; cuir síos
prepari    = ullmhaigh
pripensi   = machnaigh ar
superflua  = iomarcach
regado     = rialú {GType=M}
do         = mar sin ; más ea
komputilo  = ríomhaire {GType=M}
limigo     = srian {GType=M} ; teorannú {GType=M}
ordinara   = gnáth- ; coitianta
ido        = sliocht {GType=M}
jena       = seo a leanas
ikono      = deilbhín {GType=M}
iĝi        = éirigh
apriore    = mar réamhshocrú
sekundo    = soicind {GType=M}
vere       = go fírinneach ; i ndáiríre
grava      = tábhachtach
angle      = i mBéarla
noti       = breac síos
escepto    = eisceacht {GType=F}
silente    = go ciúin ; i do thost
kutimi     = bí de nós ag
rekomendi  = mol
eco        = airí {GType=M} ; tréith {GType=F}
pasigi     = caith (am)
plia       = breise
ene        = istigh
serĉo      = cuardach {GType=M}
kelka      = roinnt ; cuid
konata     = aithnid ; cáiliúil
rikordo    = taifead {GType=M}
eksvalidiĝi = téigh as feidhm
ŝlosilvorto = eochairfhocal {GType=M}
filmeto    = físeán {GType=M}
duone      = leath
sole       = amháin ; ina aonar
absolute   = go huile ; ar fad
komence    = ar dtús
ĉia        = gach uile ; gach sórt
necesa     = riachtanach
honori     = onóraigh
intereso   = suim {GType=F} ; spéis {GType=F} ; ús (ar airgead) {GType=M}
ia         = éigin ; de chineál éigin
heredi     = faigh mar oidhreacht
averti     = tabhair rabhadh do
simile     = ar an gcaoi chéanna
freŝa      = úr
alvoko     = glao {GType=M}
risko      = riosca {GType=M}
alglui     = greamaigh
danĝere    = go contúirteach
forpreni   = tóg ar shiúl ; bain de
intenci    = bí ar intinn ag
semajno    = seachtain {GType=F}
konjekti   = tabhair buille faoi thuairim
cetero     = an chuid eile
elporti    = fulaing ; seas
aprilo     = Aibreán {GType=M}
rifuzo     = diúltú {GType=M}
forŝovi    = brúigh i leataobh
montriĝi   = taispeáin ; nocht
denove     = arís
sensignifa = gan bhrí
sensencaĵo = seafóid {GType=F} ; raiméis {GType=F}
aŭtomata   = uathoibríoch
normo      = caighdeán {GType=M} ; norm {GType=M}
grupa      = grúpa
marki      = marcáil
malfermo   = oscailt {GType=F}
relativa   = coibhneasta
realigi    = cuir i gcrích
malhavi    = bí gan
kreado     = cruthú {GType=M}
bari       = bac ; cuir bac ar
tuto       = iomlán {GType=M}
remi       = rámhaigh
egale      = go cothrom
klara      = soiléir
leĝe       = go dleathach
trinko     = deoch {GType=F}
tasko      = tasc {GType=M} ; cúram {GType=M}
distingi   = idirdhealaigh
protekto   = cosaint {GType=F}
miksi      = measc
oferi      = íobair ; ofráil
certa      = cinnte ; áirithe
ofta       = minic
aliri      = faigh rochtain ar
estro      = ceannaire {GType=M} ; ceann {GType=M}
malvero    = bréag {GType=F}
pardono    = maithiúnas {GType=M} ; pardún {GType=M}
magia      = draíochta
aspekti    = breathnaigh
efika      = éifeachtach
gepatro    = tuismitheoir {GType=M}
malapero   = imeacht {GType=M}
klarigo    = míniú {GType=M}
korekti    = ceartaigh
oportuna   = áisiúil ; caoithiúil
reteni     = coinnigh siar
malpeza    = éadrom
bagatela   = suarach
ĵus        = díreach ; anois díreach
hodiaŭa    = an lae inniu
inviti     = tabhair cuireadh do
sabato     = Satharn {GType=M}
sufoki     = tachtaigh ; múch
malkovri   = aimsigh ; nocht
certeco    = cinnteacht {GType=F}
ruinigi    = scrios
dormanta   = ina chodladh
malfreŝa   = stálaithe
vendredo   = Aoine {GType=F}
laŭvole    = de réir do thola
merkredo   = Céadaoin {GType=F}
informiĝi  = faigh eolas
eluzita    = caite
kaptilo    = gaiste {GType=M}
profundeco = doimhneacht {GType=F}
kroma      = breise
aro        = sraith {GType=F} ; tacar {GType=M}
dekstre    = ar dheis
numera     = uimhriúil
simpla     = simplí
ĝenerala   = ginearálta
kombini    = comhcheangail
taŭga      = oiriúnach ; feiliúnach
mala       = contrártha
kare       = go daor ; go ceanúil
kora       = croíúil ; ó chroí
seka       = tirim
aera       = aeir
trio       = triúr {GType=M}
brua       = glórach ; callánach
deka       = deichiú
krio       = scread {GType=F} ; béic {GType=F}
sana       = sláintiúil ; folláin
alio       = rud eile
bano       = folcadh {GType=M}
arko       = stua {GType=M} ; bogha {GType=M}
nepo       = garmhac {GType=M}
duona      = leath-
duono      = leath {GType=F}
flue       = go líofa
turo       = túr {GType=M}
arto       = ealaín {GType=F}
meze       = i lár
hela       = geal
salo       = salann {GType=M}
sona       = fuaime
vole       = d'aon toil
milo       = míle {GType=M}
galo       = domlas {GType=M}
lito       = leaba {GType=F}
luma       = lonrach
lumi       = soilsigh ; lonraigh
valo       = gleann {GType=M}
sanga      = fola ; fuilteach
mato       = mata {GType=M}
baki       = bácáil
brulo      = dó {GType=M}
komune     = i gcomhpháirt
cento      = céad {GType=M}
blanke     = go bán
blanko     = bán {GType=M}
muzo       = bé {GType=F}
ĝeni       = cuir isteach ar
tima       = eaglach ; faiteach
nigro      = dubh {GType=M}
diro       = ráiteas {GType=M} ; nath {GType=M}
ideo       = smaoineamh {GType=M}
nokta      = oíche
nokte      = san oíche ; istoíche
prete      = réidh
varma      = te
varme      = go te
aŭdo       = éisteacht {GType=F}
banka      = bainc
armo       = arm {GType=M}
bori       = toll
pleje      = is mó
muziko     = ceol {GType=M}
militi     = cogaigh ; troid
milito     = cogadh {GType=M}
lama       = bacach
lami       = bí bacach
rabi       = robáil ; creach
rabo       = robáil {GType=F} ; creach {GType=F}
dorma      = codlata
spiro      = anáil {GType=F}
piede      = de shiúl na gcos
flugo      = eitilt {GType=F}
duba       = amhrasach
dubo       = amhras {GType=M}
neĝi       = cuir sneachta
tiro       = tarraingt {GType=F}
okula      = súl
ĉevala     = capaill
apro       = torc allta {GType=M}
rimo       = rím {GType=F}
abelo      = beach {GType=F}
brano      = bran {GType=M}
flori      = bláthaigh
trafe      = go cruinn
komandi    = ceannasaigh ; ordaigh
gaja       = gealgháireach ; súgach
karbo      = gual {GType=M}
lavo       = níochán {GType=M}
pasio      = paisean {GType=M}
oriente    = soir ; thoir
okaza      = ócáideach
ŝarĝi      = luchtaigh ; lódáil
strato     = sráid {GType=F}
nevo       = nia {GType=M}
reĝi       = bí i do rí ; rialaigh
glita      = sleamhain
gliti      = sleamhnaigh
kota       = lábach
paca       = síochánta
festa      = ceiliúrtha
krimo      = coir {GType=F}
malvarme   = go fuar
direkto    = treo {GType=M}
juĝa       = breithiúnach
leĝa       = dlíthiúil ; dleathach
danco      = damhsa {GType=M} ; rince {GType=M}
pasto      = taos {GType=M}
atente     = go haireach
atento     = aird {GType=F} ; aire {GType=F}
decide     = go cinntitheach
skui       = croith
rajde      = ar mhuin capaill
rondo      = ciorcal {GType=M} ; babhta {GType=M}
tremo      = crith {GType=M}
ĉiela      = neamhaí
tranĉa     = géar
komerca    = tráchtála
komerci    = déan trádáil
komerco    = trádáil {GType=F} ; tráchtáil {GType=F}
persona    = pearsanta
moko       = magadh {GType=M} ; fonóid {GType=F}
apude      = in aice láimhe
kvina      = cúigiú
trompa     = mealltach
trompo     = calaois {GType=F} ; cealg {GType=F}
apogi      = tacaigh le
malsana    = tinn
okcidente  = siar ; thiar
iome       = beagán
pezi       = meáigh
gvido      = treoir {GType=F}
fleksi     = lúb
fosi       = tochail
foso       = díog {GType=F} ; trinse {GType=M}
naĝo       = snámh {GType=M}
froti      = cuimil
plumo      = cleite {GType=M} ; peann {GType=M}
almozi     = iarr déirc
demono     = deamhan {GType=M}
popolo     = pobal {GType=M} ; muintir {GType=F}
prunto     = iasacht {GType=F}
studo      = staidéar {GType=M}
blinda     = dall
blinde     = go dall
peso       = meáchan {GType=M}
ĝibo       = dronn {GType=F} ; cruit {GType=F}
dikti      = deachtaigh
flami      = las
grati      = scríob
grato      = scríob {GType=F}
metro      = méadar {GType=M}
rosti      = róst
biblio     = Bíobla {GType=M}
cindro     = luaith {GType=F}
france     = i bhFraincis
latino     = Laidin {GType=F}
maŝine     = le meaisín
parado     = paráid {GType=F}
abomeni    = bí gráin ar
interesi   = cuir suim i
progresi   = déan dul chun cinn
nei        = séan
seli       = cuir diallait ar
vagi       = fánaigh ; téigh ar fán
ĉelo       = cill {GType=F}
dorno      = dealg {GType=F}
fakto      = fíoras {GType=M}
klini      = claon ; crom
kurba      = cuar ; cam
verŝi      = doirt
malami     = fuathaigh
malamo     = fuath {GType=M}
pafilo     = gunna {GType=M}
sklavi     = bí i do sclábhaí
teruri     = scanraigh ; cuir sceimhle ar
vizito     = cuairt {GType=F}
mallonge   = go hachomair
enua       = leadránach
enuo       = leadrán {GType=M}
frapo      = buille {GType=M} ; cnag {GType=M}
graso      = saill {GType=F} ; geir {GType=F}
nutra      = cothaitheach
palpi      = mothaigh (le lámh) ; láimhsigh
hazardo    = seans {GType=M} ; taisme {GType=F}
sekrete    = faoi rún
ekstreme   = thar a bheith ; fíor-
ravi       = cuir faoi dhraíocht
honto      = náire {GType=F}
surda      = bodhar
kresko     = fás {GType=M}
bonfaro    = gar {GType=M} ; dea-ghníomh {GType=M}
nuko       = cúl an mhuiníl {GType=M}
razi       = bearr
briko      = bríce {GType=M}
densa      = dlúth ; tiubh
eduki      = oil ; tóg
eniro      = bealach isteach {GType=M} ; iontráil {GType=F}
korbo      = ciseán {GType=M} ; cliabh {GType=M}
pereo      = léirscrios {GType=M} ; bás {GType=M}
rajte      = le ceart
sorĉo      = draíocht {GType=F} ; geasa (iolra)
vasta      = fairsing ; leathan
vaste      = go forleathan
vermo      = péist {GType=F}
akcelo     = luasghéarú {GType=M}
akordo     = comhaontú {GType=M} ; corda (ceol) {GType=M}
feliĉe     = ar ámharaí an tsaoil ; go sona
hereda     = oidhreachtúil
livero     = seachadadh {GType=M}
mizere     = go hainnis
streĉo     = teannas {GType=M} ; strus {GType=M}
esploro    = taiscéaladh {GType=M} ; taighde {GType=M}
proceso    = cás cúirte {GType=M} ; próiseas {GType=M}
gute       = ina bhraonta
guti       = sil
olea       = olúil
puŝo       = brú {GType=M} ; sá {GType=M}
knabo      = buachaill {GType=M}
krako      = plab {GType=M} ; pléasc {GType=F}
kroni      = corónaigh
krono      = coróin {GType=F}
pravi      = bí an ceart ag (tá an ceart agat)
atesti     = tabhair fianaise ; dearbhaigh
drinki     = ól (go trom)
matene     = ar maidin
modera     = measartha
modere     = go measartha
modero     = measarthacht {GType=F}
rivera     = abhann
sovaĝa     = fiáin ; allta
foresti    = bí as láthair
foresto    = neamhláithreacht {GType=F}
profite    = go tairbheach
eksplodi   = pléasc
muta       = balbh
pavo       = péacóg {GType=F}
ungo       = ionga {GType=F} ; crúb {GType=F}
bordo      = bruach {GType=M} ; cladach {GType=M} ; cósta {GType=M}
ebria      = ólta ; ar meisce
ebrio      = meisce {GType=F}
hejti      = téigh
kudri      = fuaigh
preno      = greim {GType=M}
rando      = imeall {GType=M} ; ciumhais {GType=F}
diboĉi     = déan ragairne
ekscii     = faigh amach
humila     = umhal
kaŝite     = faoi rún ; i ganfhios
monaĥo     = manach {GType=M}
sentima    = gan eagla ; neamheaglach
sentime    = gan eagla
spirita    = spioradálta
spirito    = spiorad {GType=M}
ĉies       = le gach duine
ŝia        = a (a cuid)
kial       = cén fáth ; cad chuige
ilia       = a (a gcuid)
plu        = níos mó ; a thuilleadh (ne plu = ní ... a thuilleadh)
po         = an ceann ; an duine
jes        = sea (is ea) ; tá
iel        = ar bhealach éigin
neniel     = ar chor ar bith (le diúltach)
ja         = go deimhin
sep        = seacht
ie         = áit éigin
ok         = ocht
ses        = sé
malgraŭ    = in ainneoin ; d'ainneoin
ial        = ar chúis éigin
ĉiel       = ar gach bealach
ĉial       = ar gach cúis
ĉiom       = an t-iomlán ; gach uile rud
nenial     = gan chúis
nenies     = le duine ar bith (le diúltach)
nul        = náid ; nialas
kvin       = cúig
naŭ        = naoi
mil        = míle
kvankam    = cé go ; bíodh go
hieraŭ     = inné
