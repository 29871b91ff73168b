# Russian (русский язык), in Cyrillic. Nouns carry their gender in GType (M, F, N).
@language RU
@edition 01-12-2026

akvo       = вода {GType=F}
fajro      = огонь {GType=M}
tero       = земля {GType=F}
aero       = воздух {GType=M}
suno       = солнце {GType=N}
luno       = луна {GType=F}
stelo      = звезда {GType=F}
ĉielo      = небо {GType=N}
pluvo      = дождь {GType=M}
neĝo       = снег {GType=M}
vento      = ветер {GType=M}
maro       = море {GType=N}
rivero     = река {GType=F}
monto      = гора {GType=F}
arbo       = дерево {GType=N}
floro      = цветок {GType=M}
herbo      = трава {GType=F}
ŝtono      = камень {GType=M}
vintro     = зима {GType=F}
somero     = лето {GType=N}
abio       = ель {GType=F} ; ёлка {GType=F}

tago       = день {GType=M}
nokto      = ночь {GType=F}
mateno     = утро {GType=N}
vespero    = вечер {GType=M}
jaro       = год {GType=M}
monato     = месяц {GType=M}
semajno    = неделя {GType=F}
horo       = час {GType=M}
tempo      = время {GType=N}

homo       = человек {GType=M}
viro       = мужчина {GType=M}
virino     = женщина {GType=F}
infano     = ребёнок {GType=M}
patro      = отец {GType=M}
patrino    = мать {GType=F}
frato      = брат {GType=M}
fratino    = сестра {GType=F}
filo       = сын {GType=M}
filino     = дочь {GType=F}
amiko      = друг {GType=M}
amikino    = подруга {GType=F}
nomo       = имя {GType=N}
kapo       = голова {GType=F}
okulo      = глаз {GType=M}
orelo      = ухо {GType=N}
nazo       = нос {GType=M}
buŝo       = рот {GType=M}
mano       = рука (кисть руки) {GType=F}
piedo      = нога (ступня) {GType=F}
koro       = сердце {GType=N}
sango      = кровь {GType=F}

hundo      = собака {GType=F} ; пёс {GType=M}
kato       = кошка (самка) {GType=F} ; кот {GType=M}
ĉevalo     = лошадь {GType=F} ; конь {GType=M}
bovino     = корова {GType=F}
birdo      = птица {GType=F}
fiŝo       = рыба {GType=F}

domo       = дом {GType=M}
pordo      = дверь {GType=F}
fenestro   = окно {GType=N}
ĉambro     = комната {GType=F}
tablo      = стол {GType=M}
seĝo       = стул {GType=M}
lito       = кровать {GType=F}
libro      = книга {GType=F}
letero     = письмо {GType=N}
lernejo    = школа {GType=F}
urbo       = город {GType=M}
vilaĝo     = деревня {GType=F} ; село {GType=N}
vojo       = дорога {GType=F} ; путь {GType=M}
ŝipo       = корабль {GType=M}
lando      = страна {GType=F}
lingvo     = язык {GType=M}
vorto      = слово {GType=N}
vortaro    = словарь {GType=M}

pano       = хлеб {GType=M}
lakto      = молоко {GType=N}
viando     = мясо {GType=N}
vino       = вино {GType=N}
teo        = чай {GType=M}
salo       = соль {GType=F}
ovo        = яйцо {GType=N}
mono       = деньги {GType=P}

banko      = банк (кредитное учреждение) {GType=M}
banko1     = скамейка {GType=F} ; скамья {GType=F}
banko2     = берег {GType=M}
vato       = вата {GType=F}
vato1      = ватт (единица мощности) {GType=M}

unu        = один
du         = два
tri        = три
kvar       = четыре
kvin       = пять
dek        = десять
cent       = сто

granda     = большой
malgranda  = маленький
bona       = хороший
malbona    = плохой
nova       = новый
malnova    = старый
juna       = молодой
bela       = красивый
varma      = тёплый
malvarma   = холодный
blanka     = белый
nigra      = чёрный
ruĝa       = красный
verda      = зелёный
blua       = синий ; голубой (светло-синий)

esti       = быть
havi       = иметь
iri        = идти ; ходить
veturi     = ехать ; ездить
veni       = приходить ; прийти
vidi       = видеть
aŭdi       = слышать
manĝi      = есть ; кушать
trinki     = пить
dormi      = спать
paroli     = говорить
skribi     = писать
legi       = читать
scii       = знать
ami        = любить
doni       = давать ; дать
fari       = делать ; сделать
labori     = работать
lerni      = учить ; учиться

kaj        = и
sed        = но
en         = в
kun        = с
jes        = да
ne         = нет ; не
dankon     = спасибо
saluton    = привет ; здравствуйте

# The letter ё is often written е; the dictionary keeps ё.
@alt ребенок = ребёнок
@alt елка = ёлка
@alt теплый = тёплый
@alt черный = чёрный
@alt зеленый = зелёный
@alt пес = пёс

@place Rusio = Россия
@place Moskvo = Москва
@place Sankt-Peterburgo = Санкт-Петербург
@place Volgo = Волга
@place Siberio = Сибирь
@place Kievo = Киев
@place Minsko = Минск

mi         = я
vi         = ты ; вы (вежливо или мн. ч.)
li         = он
ŝi         = она
ni         = мы
ili        = они
kiu        = кто
kio        = что
kie        = где
kiam       = когда
nun        = сейчас ; теперь
hodiaŭ     = сегодня
morgaŭ     = завтра
hieraŭ     = вчера
dento      = зуб {GType=M}
haro       = волос {GType=M} ; волосы (на голове) {GType=P}
pomo       = яблоко {GType=N}
longa      = длинный
mallonga   = короткий
atendi     = ждать
aĉeti      = покупать ; купить
helpi      = помогать ; помочь
trovi      = находить ; найти
