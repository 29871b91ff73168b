# Core vocabulary: French, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# French (français), only the lemmas the installation lacks. Nouns carry their gender in GType
# (M, F; m, f where the article is l'; p feminine plural), Type 0 for the regular plural;
# adjectives Type 30, prepositions Type 60.
@language FR
@edition 03-01-2027

ol         = que (comparaison)
el         = de {Type=60} ; hors de
plej       = le plus
ebli       = être possible
ĉio        = tout
malsaĝulo  = sot {Type=0 GType=M} ; insensé {Type=0 GType=m}
lango      = langue {Type=0 GType=F}
faro       = acte {Type=0 GType=m} ; action {Type=0 GType=f}
trafi      = atteindre ; toucher
troviĝi    = se trouver
bono       = bien {Type=0 GType=M}
ĝia        = son ; sa ; ses
aŭskulti   = écouter
malsaĝa    = sot {Type=30} ; stupide {Type=30}
ligno      = bois {Type=0 GType=M}
metio      = métier {Type=0 GType=M}
taŭgi      = convenir ; être bon à
havo       = biens {GType=P} ; avoir {Type=0 GType=m}
malproksime = loin
je         = à (devant une heure) {Type=60}
peli       = chasser ; pousser
moro       = coutume {Type=0 GType=F} ; mœurs {GType=p}
malpaco    = discorde {Type=0 GType=F} ; querelle {Type=0 GType=F}
ŝati       = aimer ; apprécier
konscienco = conscience {Type=0 GType=F}
fiaski     = échouer
felo       = pelage {Type=0 GType=M} ; fourrure {Type=0 GType=F}
riĉeco     = richesse {Type=0 GType=F}
voki       = appeler
ajn        = n'importe (kiu ajn = n'importe qui)
akiro      = acquisition {Type=0 GType=f}
peno       = peine {Type=0 GType=F} ; effort {Type=0 GType=m}
kokino     = poule {Type=0 GType=F}
leviĝi     = se lever
bravulo    = brave {Type=0 GType=M} ; héros {GType=M}
servanto   = serviteur {Type=0 GType=M}
komenciĝi  = commencer ; débuter
grando     = grandeur {Type=0 GType=F} ; taille {Type=0 GType=F}
verki      = écrire ; composer
kaso       = caisse {Type=0 GType=F}
konfido    = confiance {Type=0 GType=F}
virina     = féminin {Type=30}
vetero     = temps (qu'il fait) {GType=M} ; météo {Type=0 GType=F}
malpaci    = se quereller
allogi     = attirer ; séduire
merito     = mérite {Type=0 GType=M}
beleco     = beauté {Type=0 GType=F}
okazi      = arriver ; se passer ; avoir lieu
neniom     = rien ; pas du tout
perdiĝi    = se perdre
anstataŭigi = remplacer
konveni    = convenir
tiom       = tant ; autant
multo      = multitude {Type=0 GType=F} ; grand nombre {GType=M}
ora        = doré {Type=30} ; d'or
vespere    = le soir
dolĉa      = doux {Type=30} ; sucré {Type=30}
disputi    = se disputer
forkuri    = s'enfuir
rompiĝi    = se briser ; se casser
regali     = régaler
juĝanto    = juge {Type=0 GType=M}
kampulo    = paysan {Type=0 GType=M}
ies        = de quelqu'un
malboniĝi  = empirer ; se détériorer
mastrino   = maîtresse de maison {GType=F} ; ménagère {Type=0 GType=F}
malbonulo  = méchant {Type=0 GType=M}
legado     = lecture {Type=0 GType=F}
eltrovi    = découvrir ; inventer
forĵeti    = jeter
kies       = dont ; de qui
proksime   = près
alte       = haut
duoble     = doublement ; deux fois
pleniĝi    = se remplir
malebligi  = empêcher ; rendre impossible
libero     = liberté {Type=0 GType=F}
ame        = avec amour
nenie      = nulle part
kolera     = fâché {Type=30} ; en colère
hako       = coup de hache {GType=M}
veturi     = rouler ; aller (en voiture, en bateau)
arĝento    = argent {Type=0 GType=m}
ekkoni     = reconnaître
flato      = flatterie {Type=0 GType=F}
pulvo      = poudre (à canon) {Type=0 GType=F}
altiri     = attirer
formeti    = mettre de côté ; ranger
laciĝi     = se fatiguer
eksenti    = ressentir
lernado    = apprentissage {Type=0 GType=m} ; étude {Type=0 GType=f}
riĉiĝi     = s'enrichir
ebligi     = permettre ; rendre possible
