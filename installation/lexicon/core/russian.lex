# Core vocabulary: Russian, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# Russian (русский язык), in Cyrillic. Nouns carry their gender in GType (M, F, N).
@language RU
@edition 03-01-2027

ne         = не ; нет
esti       = быть
de         = от ; из (происхождение)
al         = к ; в (направление)
en         = в
kaj        = и
kiu        = кто ; который
por        = для
li         = он
sed        = но ; а
pli        = больше ; более
ĉiu        = каждый ; всякий ; все (мн. ч.)
se         = если
vi         = ты ; вы (вежливо или мн. ч.)
havi       = иметь
ĝi         = оно ; он (о предмете) ; она (о предмете)
sen        = без
per        = посредством ; с помощью
ol         = чем
kiel       = как
veni       = приходить ; прийти
sia        = свой
kio        = что
tiu        = тот ; этот
bona       = хороший ; добрый
ni         = мы
tro        = слишком
doni       = давать ; дать
eĉ         = даже
el         = из
plej       = самый ; больше всего
mi         = я
kun        = с
pri        = о ; про
fari       = делать ; сделать
dio        = бог {GType=M}
aŭ         = или
povi       = мочь
unu        = один
sur        = на
granda     = большой ; великий
nek        = ни
si         = себя
homo       = человек {GType=M}
ebli       = быть возможным
mono       = деньги {GType=P}
ĉio        = всё
kapo       = голова {GType=F}
ekzisti    = существовать
post       = после ; за (позади)
nur        = только
kontraŭ    = против
iri        = идти ; ходить
mano       = рука (кисть руки) {GType=F}
okulo      = глаз {GType=M}
nenio      = ничто ; ничего
manki      = недоставать ; не хватать
vivi       = жить
neniu      = никто ; никакой
mizero     = нищета {GType=F} ; беда {GType=F}
kiam       = когда
afero      = дело {GType=N} ; вещь {GType=F}
nomo       = имя {GType=N} ; название {GType=N}
laŭ        = по ; согласно ; вдоль
kie        = где
vidi       = видеть
iu         = кто-то ; некий ; какой-то
mem        = сам
laboro     = работа {GType=F} ; труд {GType=M}
amiko      = друг {GType=M}
devi       = быть должным ; должен
tio        = то ; это
vorto      = слово {GType=N}
alia       = другой ; иной
fremda     = чужой ; иностранный
via        = твой ; ваш
multe      = много
valori     = стоить ; иметь ценность
ankaŭ      = тоже ; также
uzi        = использовать ; пользоваться
ĉe         = у ; при
valoro     = ценность {GType=F} ; значение {GType=N}
pano       = хлеб {GType=M}
bati       = бить ; ударять
ĝis        = до
ĉiam       = всегда
scii       = знать
antaŭ      = перед ; до ; назад (тому назад)
koro       = сердце {GType=N}
dum        = во время ; пока
atendi     = ждать
tempo      = время {GType=N}
preni      = брать ; взять
du         = два
perdi      = терять ; потерять
jam        = уже
bone       = хорошо
hundo      = собака {GType=F} ; пёс {GType=M}
saĝo       = мудрость {GType=F}
resti      = оставаться ; остаться
tia        = такой
bezoni     = нуждаться
voli       = хотеть
propra     = собственный ; свой
kia        = какой
helpi      = помогать ; помочь
malsukcesi = терпеть неудачу ; не удаваться
malsaĝulo  = глупец {GType=M} ; дурак {GType=M}
tie        = там
buŝo       = рот {GType=M}
lango      = язык (орган) {GType=M}
lia        = его
oro        = золото {GType=N}
leĝo       = закон {GType=M}
fariĝi     = становиться ; стать
infano     = ребёнок {GType=M}
forto      = сила {GType=F}
facile     = легко
malgranda  = маленький
tuta       = весь ; целый
montri     = показывать ; показать
faro       = дело {GType=N} ; поступок {GType=M}
lupo       = волк {GType=M}
diablo     = чёрт {GType=M} ; дьявол {GType=M}
ŝtelisto   = вор {GType=M}
nova       = новый
trovi      = находить ; найти
ankoraŭ    = ещё
sidi       = сидеть
malbona    = плохой ; дурной
ofte       = часто
vivo       = жизнь {GType=F}
mia        = мой
tero       = земля {GType=F}
morto      = смерть {GType=F}
neniam     = никогда
serĉi      = искать
loko       = место {GType=N}
diri       = сказать ; говорить
ricevi     = получать ; получить
akvo       = вода {GType=F}
vento      = ветер {GType=M}
timi       = бояться
pagi       = платить ; заплатить
tago       = день {GType=M}
fino       = конец {GType=M}
deziri     = желать
domo       = дом {GType=M}
feliĉo     = счастье {GType=N}
malfeliĉo  = несчастье {GType=N} ; беда {GType=F}
sorto      = судьба {GType=F}
ŝuldo      = долг {GType=M}
akiri      = приобретать ; добывать
pro        = из-за ; ради
malplena   = пустой
kara       = дорогой ; милый
manĝo      = еда {GType=F}
teni       = держать
konduki    = вести ; водить
atingi     = достигать ; достигнуть
trafi      = попадать ; попасть
inter      = между ; среди
ami        = любить
fiŝo       = рыба {GType=F}
sako       = мешок {GType=M}
dento      = зуб {GType=M}
baldaŭ     = скоро
krei       = создавать ; создать ; творить
ke         = что (союз) ; чтобы
sama       = тот же ; одинаковый
koni       = знать (быть знакомым)
nekonata   = незнакомый ; неизвестный
bela       = красивый
kato       = кошка (самка) {GType=F} ; кот {GType=M}
bovo       = бык {GType=M} ; вол {GType=M}
ŝafo       = овца {GType=F}
peko       = грех {GType=M}
honoro     = честь {GType=F}
orelo      = ухо {GType=N}
multa      = многий ; многочисленный
averto     = предупреждение {GType=N}
forigi     = удалять ; удалить ; устранять
forgesi    = забывать ; забыть
bato       = удар {GType=M}
paroli     = говорить
manĝi      = есть ; кушать
sinjoro    = господин {GType=M}
saĝulo     = мудрец {GType=M}
pako       = пакет {GType=M} ; пачка {GType=F}
aperi      = появляться ; появиться
indiki     = указывать ; указать
vojo       = дорога {GType=F} ; путь {GType=M}
pasi       = проходить ; пройти
kapti      = ловить ; поймать
linio      = линия {GType=F} ; строка {GType=F}
ŝanĝi      = менять ; изменять
poŝo       = карман {GType=M}
ŝteli      = красть ; воровать
dolori     = болеть
vizaĝo     = лицо {GType=N}
edzino     = жена {GType=F}
morgaŭ     = завтра
mensogi    = лгать ; врать
troviĝi    = находиться
tiel       = так
plena      = полный
for        = прочь
fidi       = доверять ; полагаться
longa      = длинный ; долгий
tuŝi       = трогать ; касаться
najbaro    = сосед {GType=M}
bono       = добро {GType=N} ; благо {GType=N}
ŝtono      = камень {GType=M}
muro       = стена {GType=F}
gasto      = гость {GType=M}
stari      = стоять
arbaro     = лес {GType=M}
virino     = женщина {GType=F}
silenti    = молчать
saĝa       = мудрый ; умный
bastono    = палка {GType=F}
malamiko   = враг {GType=M}
muŝo       = муха {GType=F}
peti       = просить
legi       = читать
unua       = первый
elekti     = выбирать ; выбрать
komenci    = начинать ; начать
longe      = долго
nenia      = никакой
danĝera    = опасный
sub        = под
vero       = правда {GType=F} ; истина {GType=F}
arbo       = дерево {GType=N}
zorgi      = заботиться
memoro     = память {GType=F}
eviti      = избегать
maro       = море {GType=N}
senti      = чувствовать
fajro      = огонь {GType=M}
parolo     = речь {GType=F}
guto       = капля {GType=F}
plaĉi      = нравиться
gusto      = вкус {GType=M}
vulpo      = лиса {GType=F}
tra        = через ; сквозь
celo       = цель {GType=F}
kiom       = сколько
ĉar        = потому что ; так как
ĝusta      = правильный ; верный
ĝia        = его ; её (о предмете)
ago        = действие {GType=N} ; поступок {GType=M}
tamen      = однако ; всё же
kompreni   = понимать ; понять
aŭskulti   = слушать
kuri       = бежать ; бегать
plenumi    = выполнять ; исполнять
tipo       = тип {GType=M}
fali       = падать ; упасть
haro       = волос {GType=M} ; волосы (на голове) {GType=P}
frue       = рано
muso       = мышь {GType=F}
amo        = любовь {GType=F}
piedo      = нога (ступня) {GType=F}
mondo      = мир {GType=M} ; свет {GType=M}
kalkulo    = счёт {GType=M} ; расчёт {GType=M}
cerbo      = мозг {GType=M}
vesto      = одежда {GType=F}
nazo       = нос {GType=M}
frato      = брат {GType=M}
doloro     = боль {GType=F}
naskiĝi    = рождаться ; родиться
karesi     = ласкать
boji       = лаять
malsato    = голод {GType=M}
lipo       = губа {GType=F}
malsaĝa    = глупый
malriĉulo  = бедняк {GType=M}
promeso    = обещание {GType=N}
stomako    = желудок {GType=M}
io         = что-то ; что-нибудь
postuli    = требовать
difini     = определять ; определить
malnova    = старый
malfermi   = открывать ; открыть
aero       = воздух {GType=M}
monto      = гора {GType=F}
amaso      = масса {GType=F} ; куча {GType=F} ; толпа {GType=F}
ĉevalo     = лошадь {GType=F} ; конь {GType=M}
lerni      = учить ; учиться
esperi     = надеяться
espero     = надежда {GType=F}
gardi      = охранять ; стеречь
ligno      = дерево (материал) {GType=N} ; древесина {GType=F}
metio      = ремесло {GType=N}
ĉielo      = небо {GType=N}
vundo      = рана {GType=F}
ovo        = яйцо {GType=N}
taŭgi      = годиться
plezuro    = удовольствие {GType=N}
riĉulo     = богач {GType=M}
horo       = час {GType=M}
ili        = они
ligo       = связь {GType=F} ; союз {GType=M}
reveni     = возвращаться ; вернуться
enhavi     = содержать
subteni    = поддерживать
stato      = состояние {GType=N}
memori     = помнить
eliri      = выходить ; выйти
ĉapo       = шапка {GType=F}
ĉesi       = прекращаться ; переставать
savi       = спасать ; спасти
fini       = кончать ; заканчивать
riĉa       = богатый
hodiaŭ     = сегодня
malbono    = зло {GType=N}
havo       = имущество {GType=N}
forta      = сильный
puni       = наказывать ; наказать
eraro      = ошибка {GType=F}
tiri       = тянуть ; тащить
ofico      = должность {GType=F}
poto       = горшок {GType=M}
birdo      = птица {GType=F}
ataki      = нападать ; атаковать
plori      = плакать
ploro      = плач {GType=M}
laŭdi      = хвалить
kuko       = пирог {GType=M} ; торт {GType=M}
ordoni     = приказывать ; велеть
patrino    = мать {GType=F}
edziĝo     = женитьба {GType=F} ; брак {GType=M}
kovri      = покрывать ; накрывать
insulti    = оскорблять ; ругать
malsata    = голодный
sufero     = страдание {GType=N}
malproksime = далеко
nombro     = число {GType=N}
kampo      = поле {GType=N}
pordo      = дверь {GType=F}
listo      = список {GType=M}
tre        = очень
ludo       = игра {GType=F}
dek        = десять
regi       = править ; управлять
okazo      = случай {GType=M}
labori     = работать
peli       = гнать
moro       = обычай {GType=M} ; нрав {GType=M}
vino       = вино {GType=N}
rapidi     = спешить
puno       = наказание {GType=N}
aŭdi       = слышать
barbo      = борода {GType=F}
dormi      = спать
edzo       = муж {GType=M}
instrui    = учить ; преподавать
pago       = плата {GType=F} ; платёж {GType=M}
kredi      = верить
mastro     = хозяин {GType=M}
festo      = праздник {GType=M}
peki       = грешить
lakto      = молоко {GType=N}
rivero     = река {GType=F}
malpaco    = раздор {GType=M} ; ссора {GType=F}
mielo      = мёд {GType=M}
mordi      = кусать
ŝati       = ценить ; любить
sanktulo   = святой {GType=M}
kandelo    = свеча {GType=F}
konscienco = совесть {GType=F}
juneco     = юность {GType=F} ; молодость {GType=F}
groŝo      = грош {GType=M}
malpli     = меньше ; менее
informo    = информация {GType=F} ; сведение {GType=N}
ordo       = порядок {GType=M}
esprimo    = выражение {GType=N}
antaŭe     = раньше ; прежде
peto       = просьба {GType=F}
servi      = служить
lasta      = последний
fiaski     = провалиться ; потерпеть неудачу
sendi      = посылать ; отправлять
daŭri      = длиться ; продолжаться
limo       = граница {GType=F} ; предел {GType=M}
posedi     = владеть ; обладать
skribi     = писать
aparte     = отдельно ; особенно
atenti     = обращать внимание
parto      = часть {GType=F}
truo       = дыра {GType=F} ; отверстие {GType=N}
agi        = действовать ; поступать
rigardi    = смотреть ; глядеть
malmulte   = мало
aĝo        = возраст {GType=M}
ŝelo       = кора {GType=F} ; кожура {GType=F} ; оболочка (в программах) {GType=F}
ekster     = вне ; снаружи
volo       = воля {GType=F}
rapide     = быстро
suno       = солнце {GType=N}
urbo       = город {GType=M}
felo       = шкура {GType=F} ; мех {GType=M}
zorgo      = забота {GType=F}
ridi       = смеяться
taksi      = оценивать
kolero     = гнев {GType=M} ; злость {GType=F}
blovi      = дуть
konsilo    = совет {GType=M}
potenco    = власть {GType=F} ; мощь {GType=F}
edziĝi     = жениться
profiti    = извлекать пользу ; получать выгоду
kruro      = нога {GType=F}
urso       = медведь {GType=M}
bezono     = потребность {GType=F} ; нужда {GType=F}
danĝero    = опасность {GType=F}
mieno      = выражение лица {GType=N} ; мина {GType=F}
prudento   = благоразумие {GType=N} ; рассудок {GType=M}
pasero     = воробей {GType=M}
riĉeco     = богатство {GType=N}
halti      = останавливаться ; остановиться
devigi     = заставлять ; принуждать
poste      = потом ; после
voki       = звать ; вызывать
ajn        = угодно ; бы ни
provi      = пробовать ; пытаться
korpo      = тело {GType=N}
prezenti   = представлять ; представить
sukceso    = успех {GType=M}
sango      = кровь {GType=F}
akiro      = приобретение {GType=N}
sufiĉi     = хватать ; быть достаточным
semi       = сеять
jaro       = год {GType=M}
aranĝi     = устраивать ; устроить
ordono     = приказ {GType=M}
ĉie        = везде ; всюду
plendo     = жалоба {GType=F}
perei      = погибать ; погибнуть
donaci     = дарить ; подарить
kiso       = поцелуй {GType=M}
malaperi   = исчезать ; исчезнуть
krii       = кричать
peno       = усилие {GType=N} ; старание {GType=N}
flui       = течь
bruli      = гореть
malbone    = плохо
pafi       = стрелять
reĝo       = король {GType=M} ; царь {GType=M}
virto      = добродетель {GType=F}
ŝtelo      = кража {GType=F}
facila     = лёгкий
juĝi       = судить
juĝo       = суд {GType=M} ; суждение {GType=N}
danci      = танцевать
frukto     = плод {GType=M} ; фрукт {GType=M}
fumo       = дым {GType=M}
ĝojo       = радость {GType=F}
animo      = душа {GType=F}
vespero    = вечер {GType=M}
herbo      = трава {GType=F}
kosti      = стоить
nutri      = кормить ; питать
porko      = свинья {GType=F}
preĝo      = молитва {GType=F}
tablo      = стол {GType=M}
ŝpari      = беречь ; экономить
mezuro     = мера {GType=F} ; размер {GType=M}
sperta     = опытный
sperto     = опыт {GType=M}
fiera      = гордый
detrui     = разрушать ; уничтожать
feliĉa     = счастливый
difekti    = портить ; повреждать
profito    = прибыль {GType=F} ; польза {GType=F}
silento    = тишина {GType=F} ; молчание {GType=N}
turmenti   = мучить
amata      = любимый
fianĉo     = жених {GType=M}
maljuna    = старый (о человеке)
festeno    = пир {GType=M}
tajloro    = портной {GType=M}
malproksima = далёкий ; дальний
gorĝo      = горло {GType=N}
minaci     = грозить ; угрожать
nesto      = гнездо {GType=N}
rato       = крыса {GType=F}
glaso      = стакан {GType=M} ; бокал {GType=M}
deziro     = желание {GType=N}
alporti    = приносить ; принести
vazo       = сосуд {GType=M} ; ваза {GType=F}
fasto      = пост {GType=M}
foriri     = уходить ; уйти
subite     = вдруг ; внезапно
amikeco    = дружба {GType=F}
vinagro    = уксус {GType=M}
kokino     = курица {GType=F}
leviĝi     = подниматься ; вставать
bravulo    = храбрец {GType=M} ; молодец {GType=M}
filino     = дочь {GType=F}
servanto   = слуга {GType=M}
maljuneco  = старость {GType=F}
sukcesi    = удаваться ; преуспевать
finiĝi     = кончаться ; закончиться
egali      = равняться
nulo       = ноль {GType=M} ; нуль {GType=M}
anstataŭ   = вместо
sklavo     = раб {GType=M}
ambaŭ      = оба
raporti    = сообщать ; докладывать
formo      = форма {GType=F}
grupo      = группа {GType=F}
salti      = прыгать
demandi    = спрашивать ; спросить
plenigi    = наполнять ; заполнять
nun        = сейчас ; теперь
alta       = высокий
kalkuli    = считать ; вычислять
demando    = вопрос {GType=M}
komenciĝi  = начинаться ; начаться
paro       = пара {GType=F}
konstrui   = строить
kune       = вместе
adreso     = адрес {GType=M}
iom        = немного ; несколько
manko      = недостаток {GType=M} ; нехватка {GType=F}
aranĝo     = устройство {GType=N} ; расположение {GType=N}
meti       = класть ; ставить
servo      = служба {GType=F} ; услуга {GType=F}
grando     = величина {GType=F} ; размер {GType=M}
kaŝi       = прятать ; скрывать
rapida     = быстрый
elekto     = выбор {GType=M}
komuna     = общий
kongrui    = совпадать ; соответствовать
malsukceso = неудача {GType=F}
juna       = молодой
pura       = чистый
loĝi       = жить ; проживать
decidi     = решать ; решить
hoko       = крюк {GType=M} ; крючок {GType=M}
kreski     = расти
postulo    = требование {GType=N}
severa     = строгий ; суровый
numero     = номер {GType=M}
verki      = сочинять ; писать (произведение)
kolo       = шея {GType=F}
bruo       = шум {GType=M}
sano       = здоровье {GType=N}
ŝi         = она
fero       = железо {GType=N}
soni       = звучать
falo       = падение {GType=N}
kaso       = касса {GType=F}
patro      = отец {GType=M}
piki       = колоть
erari      = ошибаться
sata       = сытый
dono       = дар {GType=M} ; даяние {GType=N}
lavi       = мыть ; стирать
ĵeti       = бросать ; кидать
ŝiri       = рвать
besto      = животное {GType=N} ; зверь {GType=M}
malsano    = болезнь {GType=F}
angulo     = угол {GType=M}
kulpo      = вина {GType=F}
konfido    = доверие {GType=N}
ventro     = живот {GType=M}
virina     = женский
pastro     = священник {GType=M}
azeno      = осёл {GType=M}
anĝelo     = ангел {GType=M}
vetero     = погода {GType=F}
malpaci    = ссориться
suferi     = страдать
avidi      = жаждать ; алкать
flati      = льстить
lerta      = ловкий ; умелый
donaco     = подарок {GType=M}
prediko    = проповедь {GType=F}
tondro     = гром {GType=M}
forgeso    = забвение {GType=N}
rikolti    = собирать урожай ; пожинать
barono     = барон {GType=M}
aplaŭdi    = аплодировать
opinio     = мнение {GType=N}
malmola    = твёрдый ; жёсткий
larmo      = слеза {GType=F}
allogi     = привлекать ; заманивать
kaprico    = каприз {GType=M} ; прихоть {GType=F}
admono     = увещание {GType=N} ; наставление {GType=N}
infero     = ад {GType=M}
kulero     = ложка {GType=F}
merito     = заслуга {GType=F}
kalumnio   = клевета {GType=F}
beleco     = красота {GType=F}
ĝuo        = наслаждение {GType=N}
ezoko      = щука {GType=F}
kranio     = череп {GType=M}
leciono    = урок {GType=M}
jen        = вот
tuj        = сразу ; немедленно
ŝovi       = двигать ; совать
fadeno     = нить {GType=F} ; нитка {GType=F}
kontroli   = проверять ; контролировать
etendi     = протягивать ; расширять
komenco    = начало {GType=N}
dua        = второй
okazi      = происходить ; случаться
fido       = вера {GType=F} ; доверие {GType=N}
forlasi    = покидать ; оставлять
kontrolo   = проверка {GType=F} ; контроль {GType=M}
rimedo     = средство {GType=N}
kvanto     = количество {GType=N}
aldoni     = добавлять ; прибавлять
bonvoli    = соизволить ; быть любезным
koloro     = цвет {GType=M}
rekte      = прямо
babili     = болтать
neniom     = нисколько ; ничего
trakti     = обращаться (с кем-то) ; обрабатывать
eble       = возможно ; может быть
celi       = целиться ; стремиться
flanko     = сторона {GType=F}
disponi    = располагать ; распоряжаться
perdiĝi    = теряться ; пропадать
liveri     = поставлять ; доставлять
ligi       = связывать ; привязывать
publika    = общественный ; публичный
super      = над
sola       = единственный ; одинокий
supre      = наверху ; вверху
sistemo    = система {GType=F}
mesaĝo     = сообщение {GType=N} ; послание {GType=N}
ero        = частица {GType=F} ; элемент {GType=M}
anstataŭigi = заменять ; заменить
ekstere    = снаружи
morti      = умирать ; умереть
ludi       = играть
fojo       = раз {GType=M}
titolo     = заголовок {GType=M} ; титул {GType=M}
konveni    = подходить ; годиться
minuto     = минута {GType=F}
helpo      = помощь {GType=F}
egala      = равный ; одинаковый
ripeti     = повторять
ĉu         = ли
neatendita = неожиданный
fine       = наконец
libere     = свободно
aĉeti      = покупать ; купить
persono    = лицо (человек) {GType=N} ; персона {GType=F}
frapi      = стучать ; ударять
rajto      = право {GType=N}
kaŝita     = скрытый ; спрятанный
scienco    = наука {GType=F}
tiom       = столько
nia        = наш
posedanto  = владелец {GType=M}
superi     = превосходить ; превышать
trans      = через ; за
baro       = преграда {GType=F} ; барьер {GType=M}
multo      = множество {GType=N}
beni       = благословлять
beno       = благословение {GType=N}
scio       = знание {GType=N}
ŝipo       = корабль {GType=M}
timo       = страх {GType=M}
boli       = кипеть
koko       = петух {GType=M}
naski      = рождать ; родить
ĉaso       = охота {GType=F}
flugi      = летать ; лететь
vana       = напрасный ; тщетный
batali     = бороться ; сражаться
glacio     = лёд {GType=M}
kapro      = козёл {GType=M}
kanti      = петь
paco       = мир (отсутствие войны) {GType=M} ; покой {GType=M}
ora        = золотой
pluvo      = дождь {GType=M}
trinki     = пить
moki       = насмехаться ; высмеивать
dorso      = спина {GType=F}
vespere    = вечером
famo       = слава {GType=F} ; молва {GType=F}
korno      = рог {GType=M}
kuiri      = варить ; готовить (пищу)
kuraĝo     = смелость {GType=F} ; мужество {GType=N}
dolĉa      = сладкий
favoro     = милость {GType=F} ; благосклонность {GType=F}
cedi       = уступать
kuŝi       = лежать
brusto     = грудь {GType=F}
butero     = масло (сливочное) {GType=N}
inciti     = дразнить ; раздражать
petoli     = шалить ; резвиться
pugno      = кулак {GType=M}
vango      = щека {GType=F}
kareso     = ласка {GType=F}
konstante  = постоянно
ĉarma      = очаровательный ; милый
svingi     = махать ; размахивать
malsati    = голодать
ĉagreno    = огорчение {GType=N} ; досада {GType=F}
serpento   = змея {GType=F}
trankvila  = спокойный
trankvile  = спокойно
haŭto      = кожа {GType=F}
ŝerco      = шутка {GType=F}
afabla     = любезный ; приветливый
kutimo     = привычка {GType=F} ; обычай {GType=M}
vintro     = зима {GType=F}
disputi    = спорить
ansero     = гусь {GType=M}
festeni    = пировать
prediki    = проповедовать
tenti      = искушать ; соблазнять
sprito     = остроумие {GType=N}
estingi    = гасить ; тушить
inklino    = склонность {GType=F}
mensogo    = ложь {GType=F}
najbara    = соседний
promeni    = гулять
treni      = тащить ; волочить
makulo     = пятно {GType=N}
ornami     = украшать
agrabla    = приятный
perfidi    = предавать ; изменять
profeto    = пророк {GType=M}
ĝentila    = вежливый
glate      = гладко
krevi      = лопаться ; трескаться
defendo    = защита {GType=F}
forkuri    = убегать ; убежать
preĝejo    = церковь {GType=F} ; храм {GType=M}
kondamni   = осуждать ; приговаривать
parenco    = родственник {GType=M}
rompiĝi    = ломаться ; разбиваться
printempo  = весна {GType=F}
regali     = угощать
bruligi    = жечь ; зажигать
kudrilo    = иголка {GType=F} ; игла {GType=F}
pacienco   = терпение {GType=N}
leporo     = заяц {GType=M}
monero     = монета {GType=F}
enspezo    = доход {GType=M}
forpeli    = прогонять ; выгонять
juĝanto    = судья {GType=M}
kampulo    = крестьянин {GType=M}
klopodo    = старание {GType=N} ; хлопоты {GType=P}
promesi    = обещать
maldolĉa   = горький
doto       = приданое {GType=N}
kaĉo       = каша {GType=F}
krudulo    = грубиян {GType=M}
maltrafi   = промахнуться ; упустить
ies        = чей-то
hakilo     = топор {GType=M}
malboniĝi  = ухудшаться ; портиться
avarulo    = скупец {GType=M} ; скряга {GType=M}
korniko    = ворона {GType=F}
formanĝi   = съедать ; съесть
mastrino   = хозяйка {GType=F}
malbonulo  = злодей {GType=M}
malĝusta   = неправильный ; неверный
interne    = внутри
ordigi     = упорядочивать ; сортировать
krom       = кроме
problemo   = проблема {GType=F}
provo      = попытка {GType=F} ; проба {GType=F}
legado     = чтение {GType=N}
eltrovi    = обнаруживать ; выяснять
malpermesi = запрещать
plura      = несколько
fermi      = закрывать ; закрыть
eliro      = выход {GType=M}
forĵeti    = выбрасывать ; выбросить
libera     = свободный
akcepti    = принимать ; принять
mallonga   = короткий
troa       = чрезмерный ; излишний
lasi       = оставлять ; позволять
loka       = местный ; локальный
antaŭa     = предыдущий ; передний
sekvi      = следовать
rompi      = ломать ; разбивать
peco       = кусок {GType=M}
sufiĉa     = достаточный
difino     = определение {GType=N}
posedo     = владение {GType=N}
enhavo     = содержание {GType=N} ; содержимое {GType=N}
maksimuma  = максимальный
rado       = колесо {GType=N}
lumo       = свет {GType=M}
kvar       = четыре
silenta    = молчаливый ; тихий
efiko      = действие {GType=N} ; эффект {GType=M}
klopodi    = стараться ; хлопотать
kies       = чей
atendo     = ожидание {GType=N}
proksime   = близко ; рядом
haki       = рубить
protekti   = защищать ; охранять
sekreto    = тайна {GType=F} ; секрет {GType=M}
certe      = конечно ; наверняка
eniri      = входить ; войти
buĉi       = забивать (скот) ; резать
reciproke  = взаимно
permesi    = позволять ; разрешать
mortigi    = убивать ; убить
alte       = высоко
sono       = звук {GType=M}
ĉirkaŭ     = вокруг ; около
vico       = ряд {GType=M} ; очередь {GType=F}
semo       = семя {GType=N}
duoble     = вдвое ; вдвойне
branĉo     = ветка {GType=F} ; ветвь {GType=F}
utilo      = польза {GType=F}
nuda       = голый
profunde   = глубоко
difekto    = повреждение {GType=N} ; дефект {GType=M}
fortika    = прочный ; крепкий
momento    = момент {GType=M} ; миг {GType=M}
proponi    = предлагать ; предложить
redoni     = возвращать ; отдавать
pleniĝi    = наполняться
malebligi  = делать невозможным
supo       = суп {GType=M}
peni       = стараться
akra       = острый
sento      = чувство {GType=N}
papo       = папа (римский) {GType=M}
porti      = носить ; нести
tono       = тон {GType=M}
libero     = свобода {GType=F}
dormo      = сон {GType=M}
prezo      = цена {GType=F}
mola       = мягкий
ame        = с любовью
veki       = будить ; разбудить
hejme      = дома
batalo     = бой {GType=M} ; битва {GType=F} ; борьба {GType=F}
vendi      = продавать ; продать
kredo      = вера {GType=F}
reĝa       = королевский ; царский
korto      = двор {GType=M}
festi      = праздновать
nenie      = нигде
osto       = кость {GType=F}
logi       = манить ; завлекать
ĵuri       = клясться
ĵuro       = клятва {GType=F}
direkti    = направлять
malantaŭ   = позади ; за
fenestro   = окно {GType=N}
rido       = смех {GType=M}
rajdi      = ехать верхом
tremi      = дрожать
vitro      = стекло {GType=N}
luno       = луна {GType=F}
kolera     = сердитый ; гневный
koleri     = сердиться ; злиться
vaporo     = пар {GType=M}
frosto     = мороз {GType=M}
hako       = удар (топором) {GType=M}
objekto    = предмет {GType=M} ; объект {GType=M}
admiri     = восхищаться ; любоваться
veturi     = ехать ; ездить
konsili    = советовать
potenca    = могущественный ; мощный
kuraĝe     = смело
gloro      = слава {GType=F}
griza      = серый ; седой
barelo     = бочка {GType=F}
lando      = страна {GType=F}
preĝi      = молиться
mezuri     = мерить ; измерять
rigardo    = взгляд {GType=M}
sekreti    = скрывать ; держать в тайне
honti      = стыдиться
tombo      = могила {GType=F}
obei       = слушаться ; повиноваться
puto       = колодец {GType=M}
marĉo      = болото {GType=N}
pinto      = вершина {GType=F} ; остриё {GType=N}
heredo     = наследство {GType=N}
arĝento    = серебро {GType=N}
nubo       = облако {GType=N} ; туча {GType=F}
simili     = походить ; быть похожим
telero     = тарелка {GType=F}
tordi      = крутить ; скручивать
somero     = лето {GType=N}
ŝlosilo    = ключ {GType=M}
respekti   = уважать
malrapide  = медленно
fundo      = дно {GType=N}
venki      = побеждать ; победить
fingro     = палец {GType=M}
malbela    = некрасивый ; безобразный
malfrue    = поздно
ŝviti      = потеть
ekkoni     = узнавать ; познавать
kruela     = жестокий
disputo    = спор {GType=M}
malpura    = грязный
malĝojo    = печаль {GType=F} ; грусть {GType=F}
rakonto    = рассказ {GType=M}
rekomendo  = рекомендация {GType=F}
flato      = лесть {GType=F}
junulo     = юноша {GType=M}
kompati    = жалеть ; сочувствовать
vipo       = кнут {GType=M} ; плеть {GType=F}
altaro     = алтарь {GType=M}
minaco     = угроза {GType=F}
malfacila  = трудный
avari      = скупиться
droni      = тонуть ; утонуть
pulvo      = порох {GType=M}
rusto      = ржавчина {GType=F}
vosto      = хвост {GType=M}
ĉerpi      = черпать
mediti     = размышлять
ripozo     = отдых {GType=M}
perfido    = измена {GType=F} ; предательство {GType=N}
spegulo    = зеркало {GType=N}
kraĉi      = плевать
intima     = интимный ; близкий
sopiri     = тосковать
defendi    = защищать
perforte   = силой ; насильно
fanfaroni  = хвастаться
aludo      = намёк {GType=M}
altiri     = притягивать ; привлекать
bovido     = телёнок {GType=M}
veneno     = яд {GType=M}
fordoni    = отдавать
martelo    = молоток {GType=M}
ridinda    = смешной ; нелепый
embaraso   = затруднение {GType=N} ; смущение {GType=N}
juki       = чесаться ; зудеть
mueli      = молоть
meriti     = заслуживать
pinglo     = булавка {GType=F}
kaldrono   = котёл {GType=M}
malutili   = вредить
humoro     = настроение {GType=N}
kokido     = цыплёнок {GType=M}
lacigi     = утомлять
veluro     = бархат {GType=M}
kastelo    = замок {GType=M}
blindulo   = слепой {GType=M} ; слепец {GType=M}
mortinto   = умерший {GType=M} ; покойник {GType=M}
vilaĝano   = сельский житель {GType=M} ; крестьянин {GType=M}
maljunulo  = старик {GType=M}
ĝui        = наслаждаться
sieĝi      = осаждать
engluti    = проглатывать
estinta    = бывший ; прошлый
formeti    = откладывать ; убирать
varmigi    = греть ; согревать
aĉetanto   = покупатель {GType=M}
laciĝi     = уставать ; устать
loĝejo     = жилище {GType=N} ; квартира {GType=F}
palaco     = дворец {GType=M}
eksenti    = почувствовать
elverŝi    = выливать
lernado    = учёба {GType=F} ; учение {GType=N}
fremdulo   = чужеземец {GType=M} ; иностранец {GType=M}
generalo   = генерал {GType=M}
proverbo   = пословица {GType=F}
malbonigi  = портить ; ухудшать
malriĉigi  = разорять
ŝuo        = ботинок {GType=M} ; туфля {GType=F}
elŝovi     = высовывать ; выдвигать
riĉiĝi     = богатеть
ĝibulo     = горбун {GType=M}
ebriulo    = пьяный {GType=M} ; пьяница {GType=M}
kreditoro  = кредитор {GType=M}
senlaboreco = безработица {GType=F}
grandsinjoro = вельможа {GType=M}
normala    = нормальный
ebligi     = делать возможным ; позволять
permesata  = разрешённый
komparo    = сравнение {GType=N}
prosperi   = процветать
konsideri  = учитывать ; рассматривать
interna    = внутренний
provizi    = снабжать ; обеспечивать
ignori     = игнорировать ; не замечать
movi       = двигать
fluo       = течение {GType=N} ; поток {GType=M}
komenca    = начальный
rezulto    = результат {GType=M}
origino    = происхождение {GType=N} ; источник {GType=M}
uzo        = использование {GType=N} ; употребление {GType=N}
ekzistanta = существующий
preterpasi = проходить мимо ; миновать
vera       = истинный ; настоящий ; верный
maldekstra = левый
ĝuste      = точно ; как раз ; правильно
rajti      = иметь право
tiam       = тогда
nomi       = называть ; назвать
paĝo       = страница {GType=F}
apliki     = применять
papero     = бумага {GType=F}
tranĉi     = резать
senco      = смысл {GType=M}
rompita    = сломанный ; разбитый
alie       = иначе
bildo      = картина {GType=F} ; изображение {GType=N}
permeso    = разрешение {GType=N}
aparta     = отдельный ; особый
kapablo    = способность {GType=F}
garantio   = гарантия {GType=F}
aparteni   = принадлежать
dato       = дата {GType=F}
ŝanĝiĝi    = меняться ; изменяться
sekva      = следующий
provizora  = временный
tute       = совсем ; совершенно
dekstra    = правый
teksto     = текст {GType=M}
skribo     = письмо (система письма) {GType=N} ; запись {GType=F}
dokumento  = документ {GType=M}
malsama    = разный ; различный
longo      = длина {GType=F}
membro     = член {GType=M}
pozicio    = позиция {GType=F} ; положение {GType=N}
intervalo  = интервал {GType=M} ; промежуток {GType=M}
tri        = три
bazo       = основа {GType=F} ; база {GType=F}
paŝo       = шаг {GType=M}
invito     = приглашение {GType=N}
kreo       = создание {GType=N}
ŝanĝo      = изменение {GType=N} ; перемена {GType=F}
cifero     = цифра {GType=F}
gamo       = гамма {GType=F} ; диапазон {GType=M}
aktuala    = текущий ; актуальный
blanka     = белый
premi      = давить ; нажимать
preter     = мимо
kvazaŭ     = как будто ; словно
profundo   = глубина {GType=F}
okupi      = занимать
konsenti   = соглашаться ; согласиться
toleri     = терпеть
malfermita = открытый
situacio   = ситуация {GType=F} ; положение {GType=N}
malligi    = развязывать
fora       = далёкий
tajpi      = печатать (на клавиатуре)
generi     = порождать ; генерировать
nivelo     = уровень {GType=M}
validi     = быть действительным
tria       = третий
ricevo     = получение {GType=N}
familio    = семья {GType=F}
ĉefa       = главный
montro     = показ {GType=M}
sekreta    = тайный ; секретный
ŝuti       = сыпать
ŝarĝo      = груз {GType=M} ; ноша {GType=F}
apud       = возле ; рядом с
larĝa      = широкий
konsumi    = потреблять
moviĝi     = двигаться
adiaŭ      = прощай ; до свидания
saluti     = приветствовать ; здороваться
liberigi   = освобождать
elspezi    = тратить ; расходовать
estonta    = будущий
efiki      = действовать ; влиять
larĝo      = ширина {GType=F}
kompari    = сравнивать
disigi     = разделять ; разъединять
ŝalti      = включать
elektita   = выбранный ; избранный
plue       = дальше ; далее
forte      = сильно
pensi      = думать
pendi      = висеть
perdo      = потеря {GType=F} ; утрата {GType=F}
diferenci  = различаться ; отличаться
laŭte      = громко ; вслух
kosto      = стоимость {GType=F}
profunda   = глубокий
fendi      = раскалывать
puŝi       = толкать
konsento   = согласие {GType=N}
kaŭzo      = причина {GType=F}
ĉeso       = прекращение {GType=N}
ekzameni   = осматривать ; экзаменовать
sensenca   = бессмысленный
kalendaro  = календарь {GType=M}
kvalito    = качество {GType=N}
senfine    = бесконечно
vendisto   = продавец {GType=M}
elmeti     = выставлять
repreni    = брать обратно
regularo   = устав {GType=M} ; свод правил {GType=M}
respondo   = ответ {GType=M}
utili      = быть полезным
funkcii    = работать ; действовать
referenco  = ссылка {GType=F}
forigo     = удаление {GType=N}
ho         = о ; ах
kore       = сердечно
brui       = шуметь
kuro       = бег {GType=M}
vido       = зрение {GType=N} ; вид {GType=M}
filo       = сын {GType=M}
fera       = железный
sali       = солить
revi       = мечтать
ekstero    = внешняя сторона {GType=F} ; наружность {GType=F}
lano       = шерсть {GType=F}
signo      = знак {GType=M} ; признак {GType=M}
cent       = сто
kulo       = комар {GType=M}
vorta      = словесный
ripo       = ребро {GType=N}
nigra      = чёрный
nokto      = ночь {GType=F}
varmo      = тепло {GType=N}
karto      = карта {GType=F} ; открытка {GType=F}
sankta     = святой
boto       = сапог {GType=M}
acida      = кислый
infana     = детский
piko       = укол {GType=M}
turni      = поворачивать ; вертеть
penti      = раскаиваться
pomo       = яблоко {GType=N}
sate       = досыта
ĉasi       = охотиться
neĝo       = снег {GType=M}
suko       = сок {GType=M}
vane       = напрасно ; тщетно
floro      = цветок {GType=M}
penso      = мысль {GType=F}
naturo     = природа {GType=F}
kelo       = подвал {GType=M} ; погреб {GType=M}
vendo      = продажа {GType=F}
savo       = спасение {GType=N}
ĵeto       = бросок {GType=M}
balai      = мести ; подметать
fulmo      = молния {GType=F}
flanke     = сбоку ; в стороне
kanto      = песня {GType=F}
virta      = добродетельный
koto       = грязь {GType=F}
krimi      = совершать преступление
malvarmo   = холод {GType=M}
rano       = лягушка {GType=F}
voĉo       = голос {GType=M}
gardo      = охрана {GType=F}
kavo       = яма {GType=F} ; впадина {GType=F}
konservi   = сохранять ; хранить
malantaŭe  = сзади ; позади
brili      = блестеть ; сиять
proksima   = близкий ; ближний
danki      = благодарить
larĝe      = широко
trompi     = обманывать
ĝoji       = радоваться
apogo      = опора {GType=F} ; поддержка {GType=F}
atako      = нападение {GType=N} ; атака {GType=F}
malsupre   = внизу
leki       = лизать
peza       = тяжёлый
pezo       = вес {GType=M} ; тяжесть {GType=F}
gvidi      = вести ; руководить
tondi      = стричь
naĝi       = плавать ; плыть
sablo      = песок {GType=M}
simio      = обезьяна {GType=F}
almozo     = милостыня {GType=F}
babilo     = болтовня {GType=F}
popola     = народный
prunti     = одалживать ; брать взаймы ; давать взаймы
neceso     = необходимость {GType=F}
levi       = поднимать
flamo      = пламя {GType=N}
greno      = зерно {GType=N} ; хлеб (злаки) {GType=M}
kuraĝa     = смелый ; храбрый
ofendi     = обижать ; оскорблять
ofendo     = обида {GType=F} ; оскорбление {GType=N}
dolĉe      = сладко ; нежно
glori      = прославлять
ŝajno      = видимость {GType=F}
ŝnuro      = верёвка {GType=F}
dolora     = болезненный
favori     = благоприятствовать
kuraci     = лечить
plendi     = жаловаться
terura     = ужасный ; страшный
teruro     = ужас {GType=M}
konfidi    = доверять ; вверять
rozo       = роза {GType=F}
ofero      = жертва {GType=F}
ombro      = тень {GType=F}
kolekti    = собирать ; коллекционировать
geedzo     = супруги (мн. ч.) {GType=P}
orfo       = сирота {GType=M}
riĉo       = богатство {GType=N}
adori      = обожать ; поклоняться
fiere      = гордо
fieri      = гордиться
verko      = произведение {GType=N} ; сочинение {GType=N}
mizera     = жалкий ; нищий
streĉi     = натягивать ; напрягать
esplori    = исследовать
povo       = способность {GType=F} ; мощь {GType=F}
ĝemi       = стонать
bieno      = имение {GType=N} ; усадьба {GType=F}
brava      = храбрый ; бравый
kraki      = трещать ; хрустеть
prave      = справедливо ; правильно
atesto     = свидетельство {GType=N}
matena     = утренний
mateno     = утро {GType=N}
petolo     = шалость {GType=F}
profita    = выгодный
pastra     = священнический
luksa      = роскошный
viando     = мясо {GType=N}
malmulto   = малое количество {GType=N} ; меньшинство {GType=N}
karaktero  = характер {GType=M}
polvo      = пыль {GType=F}
ponto      = мост {GType=M}
putri      = гнить
trabo      = балка {GType=F} ; бревно {GType=N}
vundi      = ранить
insulto    = оскорбление {GType=N}
kritiki    = критиковать
kritiko    = критика {GType=F}
malfrua    = поздний
malriĉa    = бедный
pardoni    = прощать ; простить
riproĉi    = упрекать
trankvilo  = спокойствие {GType=N}
jugo       = ярмо {GType=N} ; иго {GType=N}
gajni      = выигрывать ; зарабатывать
gajno      = выигрыш {GType=M} ; заработок {GType=M}
gluti      = глотать
imiti      = подражать ; имитировать
mordo      = укус {GType=M}
vilaĝo     = деревня {GType=F} ; село {GType=N}
preparo    = подготовка {GType=F} ; приготовление {GType=N}
harmonio   = гармония {GType=F}
tegmento   = крыша {GType=F}
sapo       = мыло {GType=N}
tedo       = скука {GType=F}
avide      = жадно
envii      = завидовать
fliki      = латать ; чинить
forno      = печь {GType=F}
forĝi      = ковать
pruvi      = доказывать
pruvo      = доказательство {GType=N}
riski      = рисковать
deveno     = происхождение {GType=N}
gazeto     = газета {GType=F} ; журнал {GType=M}
malica     = злой ; злобный
bedaŭri    = сожалеть ; жалеть
elpensi    = придумывать ; выдумывать
kompato    = сострадание {GType=N} ; жалость {GType=F}
entrepreni = предпринимать
iam        = когда-то ; когда-нибудь
kisi       = целовать
ĥina       = китайский
spiti      = бросать вызов ; упорствовать
kolego     = коллега {GType=M}
matura     = зрелый ; спелый
resoni     = звучать ; отдаваться эхом
advokato   = адвокат {GType=M}
alfabeto   = алфавит {GType=M} ; азбука {GType=F}
suspekto   = подозрение {GType=N}
malfacile  = трудно
kojno      = клин {GType=M}
argila     = глиняный
fabelo     = сказка {GType=F}
kameno     = камин {GType=M} ; очаг {GType=M}
kuseno     = подушка {GType=F}
makuli     = пачкать ; пятнать
medito     = размышление {GType=N}
rezoni     = рассуждать
ripozi     = отдыхать
severe     = строго
pasinta    = прошлый ; прошедший
plezura    = приятный
volonte    = охотно
enskribi   = вписывать ; записывать
garantii   = гарантировать ; ручаться
mallaŭdi   = порицать
malŝpari   = растрачивать ; транжирить
interkonsento = соглашение {GType=N}
maĉi       = жевать
ruza       = хитрый
fripono    = плут {GType=M} ; мошенник {GType=M}
krediti    = кредитовать
malsaĝo    = глупость {GType=F}
murmuri    = бормотать ; журчать
ŝmiri      = мазать
eterne     = вечно
veneni     = отравлять
honesta    = честный
konsoli    = утешать
malbeno    = проклятие {GType=N}
retrovi    = снова найти ; отыскать
sendito    = посланник {GType=M} ; посол {GType=M}
bongusta   = вкусный
fianĉino   = невеста {GType=F}
konkordo   = согласие {GType=N}
malhelpi   = мешать ; препятствовать
malvirto   = порок {GType=M}
portreto   = портрет {GType=M}
kompetenta = компетентный
kesto      = ящик {GType=M} ; сундук {GType=M}
korvo      = ворон {GType=M}
rabia      = бешеный
regna      = государственный
ŝtipo      = полено {GType=N} ; чурбан {GType=M}
elpeli     = выгонять ; изгонять
elveni     = выходить ; происходить
esenco     = сущность {GType=F} ; суть {GType=F}
merita     = заслуженный ; достойный
regalo     = угощение {GType=N}
retiri     = отводить ; убирать ; отзывать
knabino    = девочка {GType=F} ; девушка {GType=F}
monstro    = чудовище {GType=N}
pravigi    = оправдывать
trezoro    = сокровище {GType=N} ; клад {GType=M}
violono    = скрипка {GType=F}
ministro   = министр {GType=M}
prospero   = процветание {GType=N}
tranĉilo   = нож {GType=M}
kaĝo       = клетка {GType=F}
amanto     = любовник {GType=M} ; влюблённый {GType=M}
bovino     = корова {GType=F}
disiĝo     = разлука {GType=F} ; расставание {GType=N}
domaĝi     = жалеть (беречь)
domaĝo     = жаль ; досада {GType=F}
faruno     = мука (мелко смолотое зерно) {GType=F}
satano     = сатана {GType=M}
tapiŝo     = ковёр {GType=M}
ĝojigi     = радовать
balailo    = метла {GType=F} ; веник {GType=M}
dorloti    = баловать ; нежить
elspezo    = расход {GType=M} ; трата {GType=F}
enspezi    = получать доход
frakaso    = грохот {GType=M} ; треск {GType=M}
majesta    = величественный
miliono    = миллион {GType=M}
miraklo    = чудо {GType=N}
modesta    = скромный
vivanto    = живой (человек) {GType=M}
detranĉi   = отрезать
edziniĝi   = выходить замуж
kuiristo   = повар {GType=M}
prudenta   = благоразумный ; рассудительный
antaŭvidi  = предвидеть
fremdlando = чужбина {GType=F} ; чужая страна {GType=F}
kontentigi = удовлетворять
sonĝo      = сон (сновидение) {GType=M}
amboso     = наковальня {GType=F}
batadi     = колотить
kateni     = сковывать ; заковывать в цепи
sekiĝi     = сохнуть ; высыхать
abelujo    = улей {GType=M}
senpaga    = бесплатный
fianĉiĝi   = обручаться
mustardo   = горчица {GType=F}
repacigi   = мирить ; примирять
cirkonstanco = обстоятельство {GType=N}
elvoki     = вызывать
funelo     = воронка {GType=F}
paciĝo     = примирение {GType=N}
pokalo     = кубок {GType=M}
rezina     = смоляной
satigi     = насыщать ; кормить досыта
sciuro     = белка {GType=F}
sitelo     = ведро {GType=N}
timulo     = трус {GType=M}
ŝiriĝi     = рваться
eksalti    = вскочить ; подпрыгнуть
elsalti    = выпрыгивать ; выскакивать
fortigi    = укреплять ; усиливать
hundido    = щенок {GType=M}
pasanto    = прохожий {GType=M}
reganto    = правитель {GType=M}
ĉasisto    = охотник {GType=M}
elkreski   = вырастать
nebuligi   = затуманивать
petolado   = шалости {GType=P} ; баловство {GType=N}
senhalte   = безостановочно
streĉiĝi   = напрягаться
forveturi  = уезжать ; уехать
heredanto  = наследник {GType=M}
preteksto  = предлог {GType=M}
transmara  = заморский
komercisto = торговец {GType=M} ; купец {GType=M}
supermezura = чрезмерный
melki      = доить
reiri      = возвращаться ; идти обратно
dometo     = домик {GType=M}
foriĝi     = уходить ; исчезать
milono     = тысячная часть {GType=F}
pekulo     = грешник {GType=M}
ŝafaro     = отара {GType=F} ; стадо овец {GType=N}
ŝafino     = овца {GType=F}
botisto    = сапожник {GType=M}
dronigi    = топить ; утопить
ebrieco    = опьянение {GType=N} ; пьянство {GType=N}
enpremi    = вдавливать
faristo    = изготовитель {GType=M}
fiereco    = гордость {GType=F}
griziĝi    = седеть
klereco    = образованность {GType=F}
kulpulo    = виновник {GType=M} ; виновный {GType=M}
lignero    = щепка {GType=F}
muelilo    = мельница {GType=F}
praveco    = правота {GType=F}
razisto    = брадобрей {GType=M} ; цирюльник {GType=M}
trabori    = просверливать ; пробуравливать
vendiĝi    = продаваться
vulturo    = гриф (птица) {GType=M} ; стервятник {GType=M}
blankiĝi   = белеть
feliĉulo   = счастливец {GType=M}
kaporalo   = капрал {GType=M}
kreskigi   = выращивать
neceseco   = необходимость {GType=F}
ŝuldanto   = должник {GType=M}
flamiĝema  = легковоспламеняющийся
malriĉeco  = бедность {GType=F}
vilaĝestro = староста {GType=M}
malbongusta = невкусный
bolanta    = кипящий
praviĝi    = оправдываться
saltadi    = прыгать ; скакать
elverŝiĝi  = выливаться
senlanigi  = стричь (овец)
suferinto  = пострадавший {GType=M}
anstataŭe  = вместо этого
ekde       = начиная с ; с
kolumno    = столбец {GType=M} ; колонка {GType=F}
skripto    = скрипт {GType=M} ; сценарий {GType=M}
mencio     = упоминание {GType=N}
alternativo = альтернатива {GType=F}
forviŝi    = стирать ; вытирать
reto       = сеть {GType=F}
unue       = во-первых ; сначала
detalo     = подробность {GType=F} ; деталь {GType=F}
ekzemplo   = пример {GType=M}
enteni     = содержать
konekto    = соединение {GType=N} ; подключение {GType=N}
spaco      = пространство {GType=N} ; пробел (знак) {GType=M}
nuna       = нынешний ; текущий
sintaksa   = синтаксический
indiko     = указание {GType=N}
ĉeesti     = присутствовать
nula       = нулевой
rezervi    = резервировать ; оставлять про запас
rifuzi     = отказывать ; отказываться
vaka       = свободный ; вакантный
registri   = регистрировать ; записывать
fuŝi       = портить ; халтурить
dateno     = данные {GType=P}
numeri     = нумеровать
kongrua    = совместимый ; соответствующий
kongruo    = соответствие {GType=N} ; совпадение {GType=N}
akomodi    = приспосабливать
ĝisdatigo  = обновление {GType=N}
priskribo  = описание {GType=N}
signoĉeno  = строка символов {GType=F}
homa       = человеческий
kondiĉo    = условие {GType=N}
laste      = в последний раз ; под конец
samtempe   = одновременно
sukcesa    = успешный
fiasko     = провал {GType=M} ; неудача {GType=F}
renkontiĝi = встречаться
plenumiĝi  = исполняться ; сбываться
almenaŭ    = по крайней мере ; хотя бы
necesi     = быть необходимым
aritmetika = арифметический
daŭrigi    = продолжать
analizi    = анализировать
maksimume  = максимально ; самое большее
plursenca  = многозначный
permesilo  = разрешение (документ) {GType=N} ; лицензия {GType=F}
raporto    = доклад {GType=M} ; отчёт {GType=M}
privata    = частный ; личный
renkonti   = встречать ; встретить
kaŭzi      = вызывать ; причинять
konsisti   = состоять
prokrastita = отложенный
aktiva     = активный ; деятельный
subteno    = поддержка {GType=F}
programaro = программное обеспечение {GType=N}
flago      = флаг {GType=M}
simbolo    = символ {GType=M}
vidigi     = показывать
sekcio     = раздел {GType=M} ; секция {GType=F}
ĝisdatigi  = обновлять
dosiersistemo = файловая система {GType=F}
skribado   = письмо (процесс) {GType=N} ; запись {GType=F}
konstruo   = постройка {GType=F} ; конструкция {GType=F}
daŭro      = продолжительность {GType=F}
plenumo    = выполнение {GType=N} ; исполнение {GType=N}
regulo     = правило {GType=N}
simple     = просто
dependi    = зависеть
kruda      = сырой ; грубый
ilo        = инструмент {GType=M} ; орудие {GType=N}
certigi    = обеспечивать ; уверять
ties       = того ; его ; их
tabo       = табуляция {GType=F}
kodo       = код {GType=M}
konekti    = соединять ; подключать
speciala   = специальный ; особый
arkivo     = архив {GType=M}
anstataŭigo = замена {GType=F}
biblioteko = библиотека {GType=F}
ĉesigi     = прекращать
dupunkto   = двоеточие {GType=N}
atendata   = ожидаемый
strukturo  = структура {GType=F}
folio      = лист {GType=M}
sufiĉe     = достаточно
kutime     = обычно
perforta   = насильственный
tial       = поэтому
unufoje    = однажды ; один раз
bito       = бит {GType=M}
regula     = регулярный ; правильный
kondiĉa    = условный
malesti    = отсутствовать
malsami    = различаться
alinomo    = псевдоним {GType=M}
savkopio   = резервная копия {GType=F}
apriora    = априорный ; по умолчанию (в программах)
linifino   = конец строки {GType=M}
primitiva  = примитивный
novlinio   = перевод строки {GType=M}
ŝelvariablo = переменная оболочки {GType=F}
temo       = тема {GType=F}
veto       = пари {GType=N}
hejma      = домашний
radiko     = корень {GType=M}
malforta   = слабый
eta        = маленький ; крошечный
salto      = прыжок {GType=M}
demeti     = снимать ; класть
prepari    = готовить ; подготавливать
pripensi   = обдумывать
superflua  = излишний ; лишний
regado     = правление {GType=N} ; управление {GType=N}
do         = итак ; же
komputilo  = компьютер {GType=M}
limigo     = ограничение {GType=N}
versi      = писать стихи
ido        = потомок {GType=M} ; отпрыск {GType=M}
ordinara   = обычный ; обыкновенный
jena       = следующий ; вот этот
ikono      = значок {GType=M} ; икона {GType=F}
iĝi        = становиться ; стать
apriore    = априори ; по умолчанию (в программах)
sekundo    = секунда {GType=F}
celdosiero = целевой файл {GType=M}
vere       = действительно ; правда
grava      = важный
angle      = по-английски
noti       = отмечать ; записывать
escepto    = исключение {GType=N}
silente    = молча
kutimi     = иметь обыкновение ; привыкать
rekomendi  = рекомендовать ; советовать
eco        = свойство {GType=N} ; качество {GType=N}
pasigi     = проводить (время)
plia       = дополнительный ; ещё один
ene        = внутри
serĉo      = поиск {GType=M}
kelka      = некоторый ; несколько (мн. ч.)
konata     = известный ; знакомый
vosta      = хвостовой
deturno    = отклонение {GType=N}
eksvalidiĝi = истекать (о сроке) ; терять силу
ŝlosilvorto = ключевое слово {GType=N}
filmeto    = ролик {GType=M} ; короткий фильм {GType=M}
duone      = наполовину
sole       = только ; единственно
absolute   = абсолютно ; совершенно
komence    = сначала ; вначале
ĉia        = всякий ; любой
necesa     = необходимый ; нужный
honori     = чтить ; почитать
intereso   = интерес {GType=M}
ia         = какой-то ; некий
heredi     = наследовать
averti     = предупреждать
simile     = подобно ; аналогично
freŝa      = свежий
alvoko     = призыв {GType=M} ; вызов {GType=M}
risko      = риск {GType=M}
alglui     = приклеивать ; вставлять (в программах)
danĝere    = опасно
forpreni   = отнимать ; забирать
intenci    = намереваться
semajno    = неделя {GType=F}
konjekti   = предполагать ; догадываться
cetero     = остальное {GType=N}
elporti    = выносить ; терпеть
aprilo     = апрель {GType=M}
rifuzo     = отказ {GType=M}
forŝovi    = отодвигать
montriĝi   = оказываться ; проявляться
denove     = снова ; опять
sensignifa = незначительный ; бессмысленный
sensencaĵo = бессмыслица {GType=F} ; чепуха {GType=F}
aŭtomata   = автоматический
normo      = норма {GType=F}
grupa      = групповой
marki      = отмечать ; помечать
malfermo   = открытие {GType=N}
relativa   = относительный
realigi    = осуществлять ; реализовать
malhavi    = не иметь ; лишиться
kreado     = создание {GType=N} ; творчество {GType=N}
bari       = преграждать ; блокировать
tuto       = целое {GType=N}
remi       = грести
egale      = одинаково ; равно
klara      = ясный ; понятный
leĝe       = законно
trinko     = напиток {GType=M}
tasko      = задача {GType=F} ; задание {GType=N}
distingi   = различать ; отличать
protekto   = защита {GType=F}
miksi      = смешивать
oferi      = жертвовать
certa      = уверенный ; определённый
ofta       = частый
aliri      = подходить ; получать доступ
estro      = начальник {GType=M} ; руководитель {GType=M}
malvero    = неправда {GType=F} ; ложь {GType=F}
pardono    = прощение {GType=N}
magia      = волшебный ; магический
aspekti    = выглядеть
efika      = действенный ; эффективный
gepatro    = родители (мн. ч.) {GType=P}
malapero   = исчезновение {GType=N}
klarigo    = объяснение {GType=N}
korekti    = исправлять
oportuna   = удобный
reteni     = удерживать ; сдерживать
malpeza    = лёгкий (по весу)
bagatela   = пустяковый
ĵus        = только что
hodiaŭa    = сегодняшний
inviti     = приглашать
sabato     = суббота {GType=F}
sufoki     = душить
malkovri   = открывать (обнаруживать) ; раскрывать
nuanco     = оттенок {GType=M} ; нюанс {GType=M}
certeco    = уверенность {GType=F}
ruinigi    = разорять ; разрушать
dormanta   = спящий
malfreŝa   = несвежий
vendredo   = пятница {GType=F}
laŭvole    = по желанию
merkredo   = среда (день недели) {GType=F}
informiĝi  = осведомляться ; узнавать
eluzita    = изношенный
kaptilo    = ловушка {GType=F}
profundeco = глубина {GType=F}
kroma      = дополнительный
teksta     = текстовый
aro        = множество {GType=N} ; набор {GType=M}
dekstre    = справа ; направо
numera     = числовой ; номерной
simpla     = простой
ĝenerala   = общий
kombini    = сочетать ; комбинировать
taŭga      = подходящий ; годный
deturni    = отклонять ; отвлекать
mala       = противоположный
kare       = дорого
seka       = сухой
kora       = сердечный
aera       = воздушный
trio       = тройка {GType=F} ; трио {GType=N}
balo       = бал {GType=M}
brua       = шумный
deka       = десятый
deko       = десяток {GType=M}
krio       = крик {GType=M}
sana       = здоровый
alio       = другое {GType=N}
bano       = ванна {GType=F} ; купание {GType=N}
arko       = дуга {GType=F} ; арка {GType=F}
nepo       = внук {GType=M}
duona      = половинный
duono      = половина {GType=F}
flue       = бегло ; плавно
turo       = башня {GType=F}
arto       = искусство {GType=N}
meze       = посредине
hela       = светлый
salo       = соль {GType=F}
sona       = звуковой
vole       = добровольно
milo       = тысяча {GType=F}
galo       = жёлчь {GType=F}
lito       = кровать {GType=F}
luma       = светлый ; световой
lumi       = светить
valo       = долина {GType=F}
sanga      = кровавый ; кровяной
mato       = циновка {GType=F} ; коврик {GType=M}
baki       = печь (выпекать)
brulo      = горение {GType=N}
komune     = сообща ; вместе
cento      = сотня {GType=F}
muzo       = муза {GType=F}
ĝeni       = мешать ; беспокоить
tima       = боязливый
diro       = высказывание {GType=N} ; изречение {GType=N}
ideo       = идея {GType=F} ; мысль {GType=F}
nokta      = ночной
nokte      = ночью
varma      = тёплый
varme      = тепло
aŭdo       = слух {GType=M}
banka      = банковский
bori       = сверлить ; буравить
muziko     = музыка {GType=F}
militi     = воевать
milito     = война {GType=F}
lama       = хромой
lami       = хромать
rabi       = грабить
rabo       = грабёж {GType=M}
spiro      = дыхание {GType=N}
piede      = пешком
veko       = пробуждение {GType=N}
flugo      = полёт {GType=M}
duba       = сомнительный
dubo       = сомнение {GType=N}
neĝi       = идти (о снеге)
tiro       = тяга {GType=F}
okula      = глазной
ĉevala     = конский ; лошадиный
apro       = кабан {GType=M}
rimo       = рифма {GType=F}
abelo      = пчела {GType=F}
brano      = отруби {GType=P}
flori      = цвести
trafe      = метко
komandi    = командовать
gaja       = весёлый
karbo      = уголь {GType=M}
lavo       = мытьё {GType=N} ; стирка {GType=F}
pasio      = страсть {GType=F}
oriente    = на востоке
okaza      = случайный
ŝarĝa      = грузовой
ŝarĝi      = грузить ; нагружать
strato     = улица {GType=F}
nevo       = племянник {GType=M}
reĝi       = царствовать ; править
glita      = скользкий
gliti      = скользить
kota       = грязный
paca       = мирный
tani       = дубить (кожу)
festa      = праздничный
krimo      = преступление {GType=N}
malvarme   = холодно
direkto    = направление {GType=N}
juĝa       = судебный
leĝa       = законный
danco      = танец {GType=M}
hunda      = собачий
pasto      = тесто {GType=N} ; паста {GType=F}
atente     = внимательно
atento     = внимание {GType=N}
decide     = решительно
skui       = трясти
rajde      = верхом
rondo      = круг {GType=M}
tremo      = дрожь {GType=F}
ĉiela      = небесный
tranĉa     = режущий
komerca    = торговый ; коммерческий
komerci    = торговать
komerco    = торговля {GType=F}
persona    = личный
moko       = насмешка {GType=F}
apude      = рядом
kvina      = пятый
trompa     = обманчивый
trompo     = обман {GType=M}
apogi      = опирать ; поддерживать
malsana    = больной
okcidente  = на западе
iome       = немного ; слегка
pezi       = весить
gvido      = руководство {GType=N}
fleksi     = гнуть ; сгибать
fosi       = копать ; рыть
foso       = ров {GType=M} ; канава {GType=F}
naĝo       = плавание {GType=N}
froti      = тереть
plumo      = перо {GType=N}
demono     = демон {GType=M}
popolo     = народ {GType=M}
prunto     = заём {GType=M}
studo      = изучение {GType=N} ; учёба {GType=F}
blinda     = слепой
blinde     = вслепую ; слепо
ĝibo       = горб {GType=M}
dikti      = диктовать
flami      = пылать
grati      = царапать ; чесать
grato      = царапина {GType=F}
metro      = метр {GType=M}
rosti      = жарить
biblio     = Библия {GType=F}
cindro     = пепел {GType=M} ; зола {GType=F}
france     = по-французски
maŝine     = машинально ; механически
parado     = парад {GType=M}
abomeni    = питать отвращение
interesi   = интересовать
progresi   = прогрессировать ; продвигаться
nei        = отрицать
seli       = седлать
vagi       = бродить ; скитаться
ĉelo       = клетка (биол.) {GType=F} ; ячейка {GType=F}
dorno      = шип {GType=M} ; колючка {GType=F}
fakto      = факт {GType=M}
klini      = наклонять ; склонять
kurba      = кривой ; изогнутый
verŝi      = лить
malami     = ненавидеть
malamo     = ненависть {GType=F}
pafilo     = ружьё {GType=N}
sklavi     = быть рабом
teruri     = ужасать ; терроризировать
vizito     = визит {GType=M} ; посещение {GType=N}
mallonge   = коротко ; кратко
enua       = скучный
enuo       = скука {GType=F}
frapo      = удар {GType=M} ; стук {GType=M}
graso      = жир {GType=M}
nutra      = питательный
palpi      = щупать ; ощупывать
hazardo    = случай {GType=M} ; случайность {GType=F}
sekrete    = тайно ; по секрету
ekstreme   = крайне ; чрезвычайно
ravi       = восхищать ; очаровывать
honto      = стыд {GType=M}
surda      = глухой
kresko     = рост {GType=M}
bonfaro    = благодеяние {GType=N}
nuko       = затылок {GType=M}
razi       = брить
briko      = кирпич {GType=M}
densa      = густой ; плотный
eduki      = воспитывать
eniro      = вход {GType=M}
korbo      = корзина {GType=F}
pereo      = гибель {GType=F}
rajte      = по праву
sorĉo      = колдовство {GType=N} ; чары {GType=P}
vasta      = обширный
vaste      = широко
vermo      = червь {GType=M}
akcelo     = ускорение {GType=N}
akordo     = аккорд {GType=M} ; согласие {GType=N}
feliĉe     = к счастью ; счастливо
hereda     = наследственный
livero     = поставка {GType=F} ; доставка {GType=F}
mizeri     = бедствовать
streĉo     = напряжение {GType=N}
esploro    = исследование {GType=N}
proceso    = процесс {GType=M}
gute       = по капле
guti       = капать
olea       = масляный
puŝo       = толчок {GType=M}
knaba      = мальчишеский
knabo      = мальчик {GType=M}
krako      = треск {GType=M}
kroni      = короновать
krono      = корона {GType=F} ; венец {GType=M}
pravi      = быть правым
atesti     = свидетельствовать ; удостоверять
drinki     = пьянствовать
matene     = утром
modera     = умеренный
modere     = умеренно
modero     = умеренность {GType=F}
petola     = шаловливый ; озорной
rivera     = речной
sovaĝa     = дикий
foresti    = отсутствовать
foresto    = отсутствие {GType=N}
profite    = выгодно
eksplodi   = взрываться
muta       = немой
pavo       = павлин {GType=M}
ungo       = ноготь {GType=M}
bordo      = берег {GType=M}
ebria      = пьяный
ebrio      = опьянение {GType=N}
hejti      = топить (печь)
kudri      = шить
preno      = взятие {GType=N}
rando      = край {GType=M}
diboĉi     = кутить ; развратничать
ekscii     = узнать
humila     = смиренный ; скромный
kaŝite     = тайком ; скрытно
monaĥo     = монах {GType=M}
sentima    = бесстрашный
sentime    = бесстрашно
spirita    = духовный
spirito    = дух {GType=M}
ĉies       = всех ; каждого
ŝia        = её
kial       = почему
ilia       = их
plu        = дальше ; больше
po         = по
jes        = да
iel        = как-то ; как-нибудь
neniel     = никак
ja         = ведь ; же
sep        = семь
ie         = где-то ; где-нибудь
ok         = восемь
ses        = шесть
malgraŭ    = несмотря на
ial        = почему-то
ĉiel       = всячески
ĉiom       = всё (количество)
nenial     = ни по какой причине
nenies     = ничей
nul        = ноль ; нуль
kvin       = пять
naŭ        = девять
mil        = тысяча
kvankam    = хотя
hieraŭ     = вчера

# The letter ё is often written е; these spellings lead to the entries above.
@alt черт = чёрт
@alt еще = ещё
@alt ее = её
@alt счет = счёт
@alt расчет = расчёт
@alt платеж = платёж
@alt мед = мёд
@alt легкий = лёгкий
@alt далекий = далёкий
@alt осел = осёл
@alt твердый = твёрдый
@alt жесткий = жёсткий
@alt лед = лёд
@alt козел = козёл
@alt острие = остриё
@alt намек = намёк
@alt теленок = телёнок
@alt котел = котёл
@alt цыпленок = цыплёнок
@alt учеба = учёба
@alt разрешенный = разрешённый
@alt тяжелый = тяжёлый
@alt веревка = верёвка
@alt влюбленный = влюблённый
@alt ковер = ковёр
@alt отчет = отчёт
@alt определенный = определённый
@alt желчь = жёлчь
@alt грабеж = грабёж
@alt полет = полёт
@alt веселый = весёлый
@alt мытье = мытьё
@alt заем = заём
@alt ружье = ружьё
