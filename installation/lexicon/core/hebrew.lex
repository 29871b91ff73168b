# Core vocabulary: Hebrew, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# Hebrew (עברית), in the ordinary spelling without vowel points. Nouns carry their gender
# in GType (M, F); plural-only nouns P.
@language HE
@edition 03-01-2027

la = ה (תווית הידיעה)
de = של ; מ (מקור) ; על ידי (פועל סביל)
al = אל ; ל
por = בשביל ; עבור ; כדי (לפני פועל)
pli = יותר
ĉiu = כל ; כל אחד
se = אם
ĝi = זה ; הוא (שם זכר) ; היא (שם נקבה)
sen = בלי ; ללא
per = באמצעות ; ב (כלי)
ol = מ ; מאשר
kiel = איך ; כמו
sia = שלו (של הנושא) ; שלה (של הנושא) ; שלהם (של הנושא)
tiu = ההוא ; ההיא (נקבה) ; זה
tro = יותר מדי ; מדי
eĉ = אפילו
el = מ ; מתוך
plej = הכי ; ביותר
pri = על ; אודות
dio = אלוהים {GType=M} ; אל {GType=M}
aŭ = או
povi = יכול ; להיות מסוגל
sur = על
nek = ולא ; גם לא
si = עצמו ; עצמה ; עצמם
ebli = להיות אפשרי ; אפשר
ĉio = הכל ; כל דבר
ekzisti = להתקיים ; להימצא
post = אחרי ; לאחר
nur = רק
kontraŭ = נגד
nenio = כלום ; שום דבר
manki = לחסור ; חסר
vivi = לחיות
neniu = אף אחד ; שום (לפני שם עצם)
mizero = מצוקה {GType=F} ; עוני {GType=M}
afero = עניין {GType=M} ; דבר {GType=M}
laŭ = לפי ; לאורך (במקום)
iu = מישהו ; איזה
mem = עצמו ; בעצמו
laboro = עבודה {GType=F}
devi = צריך ; חייב
tio = זה ; זאת
alia = אחר
fremda = זר
via = שלך ; שלכם (רבים)
multe = הרבה ; מאוד
valori = להיות שווה
ankaŭ = גם
uzi = להשתמש
ĉe = אצל ; ליד
valoro = ערך {GType=M}
bati = להכות
ĝis = עד
ĉiam = תמיד
antaŭ = לפני ; מול (במקום)
dum = במשך ; בזמן ש
preni = לקחת
perdi = לאבד ; להפסיד (במשחק)
jam = כבר
bone = טוב ; היטב
saĝo = חוכמה {GType=F}
resti = להישאר
tia = כזה ; כזאת (נקבה)
bezoni = להזדקק ; צריך
voli = לרצות
propra = עצמי ; פרטי
kia = איזה
malsukcesi = להיכשל
malsaĝulo = טיפש {GType=M} ; שוטה {GType=M}
tie = שם
lango = לשון {GType=F}
lia = שלו
oro = זהב {GType=M}
leĝo = חוק {GType=M}
fariĝi = להיעשות ; להפוך ל
forto = כוח {GType=M}
facile = בקלות
tuta = כל ; שלם
montri = להראות
faro = מעשה {GType=M}
lupo = זאב {GType=M}
diablo = שטן {GType=M} ; שד {GType=M}
ŝtelisto = גנב {GType=M}
ankoraŭ = עדיין ; עוד
sidi = לשבת
ofte = לעתים קרובות ; תכופות
vivo = חיים {GType=P}
mia = שלי
morto = מוות {GType=M}
neniam = אף פעם ; לעולם לא
serĉi = לחפש
loko = מקום {GType=M}
diri = לומר ; להגיד
ricevi = לקבל
timi = לפחד ; לחשוש
pagi = לשלם
fino = סוף {GType=M}
deziri = לרצות ; לאחל (ברכה)
feliĉo = אושר {GType=M} ; מזל {GType=M}
malfeliĉo = אסון {GType=M} ; צרה {GType=F}
sorto = גורל {GType=M}
ŝuldo = חוב {GType=M}
akiri = לרכוש ; להשיג
pro = בגלל ; בשל
malplena = ריק
kara = יקר
manĝo = אוכל {GType=M} ; ארוחה {GType=F}
teni = להחזיק
konduki = להוביל
atingi = להגיע ל ; להשיג
trafi = לפגוע (במטרה) ; לקלוע
inter = בין
sako = שק {GType=M} ; תיק {GType=M}
baldaŭ = בקרוב
krei = ליצור ; לברוא
ke = ש ; כי
sama = אותו ; זהה
koni = להכיר
nekonata = לא ידוע ; לא מוכר
bovo = שור {GType=M}
ŝafo = כבשה {GType=F} ; כבש {GType=M}
peko = חטא {GType=M}
honoro = כבוד {GType=M}
multa = רב ; הרבה
averto = אזהרה {GType=F}
forigi = להסיר ; לסלק
forgesi = לשכוח
bato = מכה {GType=F}
sinjoro = אדון {GType=M} ; מר (לפני שם) {GType=M}
saĝulo = חכם {GType=M}
pako = חבילה {GType=F}
aperi = להופיע
indiki = לציין ; להצביע על
pasi = לעבור
kapti = לתפוס
linio = קו {GType=M} ; שורה (בטקסט) {GType=F}
ŝanĝi = לשנות ; להחליף
poŝo = כיס {GType=M}
ŝteli = לגנוב
dolori = לכאוב
vizaĝo = פנים {GType=P}
edzino = אישה {GType=F} ; רעיה {GType=F}
mensogi = לשקר
troviĝi = להימצא
tiel = כך ; כל כך
plena = מלא
for = הרחק ; הלאה
fidi = לבטוח ב ; לסמוך על
tuŝi = לגעת
najbaro = שכן {GType=M}
bono = טוב {GType=M} ; טובה {GType=F}
muro = קיר {GType=M} ; חומה {GType=F}
gasto = אורח {GType=M}
stari = לעמוד
arbaro = יער {GType=M}
silenti = לשתוק
saĝa = חכם ; נבון
bastono = מקל {GType=M}
malamiko = אויב {GType=M}
muŝo = זבוב {GType=M}
peti = לבקש
unua = ראשון
elekti = לבחור
komenci = להתחיל
longe = זמן רב ; הרבה זמן
nenia = שום
danĝera = מסוכן
sub = מתחת ל ; תחת
vero = אמת {GType=F}
zorgi = לדאוג ; לטפל
memoro = זיכרון {GType=M}
eviti = להימנע מ ; להתחמק מ
senti = להרגיש
parolo = דיבור {GType=M}
guto = טיפה {GType=F}
plaĉi = למצוא חן
gusto = טעם {GType=M}
vulpo = שועל {GType=M}
tra = דרך
celo = מטרה {GType=F} ; יעד {GType=M}
kiom = כמה
ĉar = כי ; מפני ש
ĝusta = נכון ; מדויק
ĝia = שלו ; שלה
ago = פעולה {GType=F} ; מעשה {GType=M}
tamen = בכל זאת ; אולם
kompreni = להבין
aŭskulti = להקשיב
kuri = לרוץ
plenumi = לבצע ; למלא (חובה)
tipo = סוג {GType=M} ; טיפוס {GType=M}
fali = ליפול
frue = מוקדם
muso = עכבר {GType=M}
amo = אהבה {GType=F}
mondo = עולם {GType=M}
kalkulo = חישוב {GType=M} ; חשבון {GType=M}
cerbo = מוח {GType=M}
vesto = בגד {GType=M}
doloro = כאב {GType=M}
naskiĝi = להיוולד
karesi = ללטף
boji = לנבוח
malsato = רעב {GType=M}
lipo = שפה (שפת הפה) {GType=F}
malsaĝa = טיפש ; טיפשי
malriĉulo = עני {GType=M}
promeso = הבטחה {GType=F}
stomako = קיבה {GType=F}
io = משהו
postuli = לדרוש
difini = להגדיר
malfermi = לפתוח
amaso = המון {GType=M} ; ערימה {GType=F}
esperi = לקוות
espero = תקווה {GType=F}
gardi = לשמור ; להגן על
ligno = עץ (חומר) {GType=M}
metio = מלאכה {GType=F} ; מקצוע {GType=M}
vundo = פצע {GType=M}
taŭgi = להתאים
plezuro = הנאה {GType=F} ; עונג {GType=M}
riĉulo = עשיר {GType=M}
ligo = קשר {GType=M}
reveni = לחזור ; לשוב
enhavi = להכיל
subteni = לתמוך
stato = מצב {GType=M}
memori = לזכור
eliri = לצאת
ĉapo = כובע {GType=M}
ĉesi = להפסיק ; לחדול
savi = להציל
fini = לסיים ; לגמור
riĉa = עשיר
malbono = רע {GType=M} ; רעה {GType=F}
havo = רכוש {GType=M}
forta = חזק
puni = להעניש
eraro = טעות {GType=F} ; שגיאה {GType=F}
tiri = למשוך ; לגרור
ofico = משרה {GType=F} ; תפקיד {GType=M}
poto = סיר {GType=M}
ataki = לתקוף
plori = לבכות
ploro = בכי {GType=M}
laŭdi = לשבח ; להלל
kuko = עוגה {GType=F}
ordoni = לצוות ; להורות
edziĝo = נישואים {GType=P} ; חתונה {GType=F}
kovri = לכסות
insulti = להעליב ; לגדף
malsata = רעב
sufero = סבל {GType=M}
malproksime = רחוק ; הרחק
nombro = מספר {GType=M}
kampo = שדה {GType=M}
listo = רשימה {GType=F}
tre = מאוד
ludo = משחק {GType=M}
regi = לשלוט ; למשול
okazo = הזדמנות {GType=F} ; מקרה {GType=M}
peli = לגרש ; להבריח
moro = מנהג {GType=M}
rapidi = למהר
puno = עונש {GType=M}
barbo = זקן {GType=M}
edzo = בעל {GType=M}
instrui = ללמד
pago = תשלום {GType=M}
kredi = להאמין
mastro = בעל הבית {GType=M} ; אדון {GType=M}
festo = חג {GType=M} ; מסיבה {GType=F}
peki = לחטוא
malpaco = מריבה {GType=F} ; סכסוך {GType=M}
mielo = דבש {GType=M}
mordi = לנשוך
ŝati = לחבב ; לאהוב
sanktulo = קדוש {GType=M}
kandelo = נר {GType=M}
konscienco = מצפון {GType=M}
juneco = נעורים {GType=P}
groŝo = פרוטה {GType=F}
malpli = פחות
informo = מידע {GType=M}
ordo = סדר {GType=M}
esprimo = ביטוי {GType=M}
antaŭe = קודם ; לפני כן
peto = בקשה {GType=F}
servi = לשרת
lasta = אחרון
fiaski = להיכשל
sendi = לשלוח
daŭri = להימשך
limo = גבול {GType=M}
posedi = להיות בעלים של ; להחזיק ב
aparte = בנפרד ; במיוחד
atenti = לשים לב
parto = חלק {GType=M}
truo = חור {GType=M}
agi = לפעול
rigardi = להסתכל ; להביט
malmulte = מעט
aĝo = גיל {GType=M}
ŝelo = קליפה {GType=F} ; מעטפת (במחשב) {GType=F}
ekster = מחוץ ל ; חוץ מ
volo = רצון {GType=M}
rapide = מהר
felo = פרווה {GType=F}
zorgo = דאגה {GType=F}
ridi = לצחוק
taksi = להעריך ; לשום
kolero = כעס {GType=M}
blovi = לנשוף ; לנשב (רוח)
konsilo = עצה {GType=F}
potenco = כוח {GType=M} ; עוצמה {GType=F}
edziĝi = להתחתן
profiti = להרוויח ; להפיק תועלת
kruro = רגל {GType=F} ; שוק {GType=F}
urso = דוב {GType=M}
bezono = צורך {GType=M}
danĝero = סכנה {GType=F}
mieno = הבעת פנים {GType=F}
prudento = תבונה {GType=F} ; שיקול דעת {GType=M}
pasero = דרור {GType=M}
riĉeco = עושר {GType=M}
halti = לעצור
devigi = להכריח ; לחייב
poste = אחר כך ; לאחר מכן
voki = לקרוא ל ; לזמן
provi = לנסות
korpo = גוף {GType=M}
prezenti = להציג
sukceso = הצלחה {GType=F}
akiro = רכישה {GType=F}
sufiĉi = להספיק
semi = לזרוע
aranĝi = לסדר ; לארגן
ordono = פקודה {GType=F} ; צו {GType=M}
ĉie = בכל מקום
plendo = תלונה {GType=F}
perei = לאבוד ; לגווע
donaci = להעניק ; לתת במתנה
kiso = נשיקה {GType=F}
malaperi = להיעלם
krii = לצעוק
peno = מאמץ {GType=M}
flui = לזרום
bruli = לבעור ; להישרף
malbone = רע ; לא טוב
pafi = לירות
reĝo = מלך {GType=M}
virto = מידה טובה {GType=F} ; סגולה {GType=F}
ŝtelo = גניבה {GType=F}
facila = קל
juĝi = לשפוט
juĝo = משפט {GType=M} ; פסק דין {GType=M}
danci = לרקוד
frukto = פרי {GType=M}
fumo = עשן {GType=M}
ĝojo = שמחה {GType=F}
animo = נפש {GType=F} ; נשמה {GType=F}
kosti = לעלות (מחיר)
nutri = להאכיל ; להזין
porko = חזיר {GType=M}
preĝo = תפילה {GType=F}
ŝpari = לחסוך
mezuro = מידה {GType=F}
sperta = מנוסה ; מומחה
sperto = ניסיון {GType=M}
fiera = גאה
detrui = להרוס
feliĉa = מאושר ; שמח
difekti = לקלקל ; להזיק ל
profito = רווח {GType=M}
silento = שקט {GType=M} ; שתיקה {GType=F}
turmenti = לייסר ; לענות
amata = אהוב
fianĉo = ארוס {GType=M}
maljuna = זקן
festeno = משתה {GType=M} ; סעודה {GType=F}
tajloro = חייט {GType=M}
malproksima = רחוק
gorĝo = גרון {GType=M}
minaci = לאיים
nesto = קן {GType=M}
rato = חולדה {GType=F}
glaso = כוס {GType=F}
deziro = רצון {GType=M} ; משאלה {GType=F}
alporti = להביא
vazo = כלי {GType=M} ; אגרטל {GType=M}
fasto = צום {GType=M}
foriri = ללכת ; לעזוב
subite = פתאום
amikeco = ידידות {GType=F} ; חברות {GType=F}
vinagro = חומץ {GType=M}
kokino = תרנגולת {GType=F}
leviĝi = לקום ; להתרומם
bravulo = גיבור {GType=M}
servanto = משרת {GType=M}
maljuneco = זקנה {GType=F}
sukcesi = להצליח
finiĝi = להסתיים
egali = להשתוות ל ; להיות שווה ל
nulo = אפס {GType=M}
anstataŭ = במקום
sklavo = עבד {GType=M}
ambaŭ = שניהם ; שתיהן (נקבה)
raporti = לדווח
formo = צורה {GType=F}
grupo = קבוצה {GType=F}
salti = לקפוץ
demandi = לשאול
plenigi = למלא
alta = גבוה
kalkuli = לחשב
demando = שאלה {GType=F}
komenciĝi = להתחיל
paro = זוג {GType=M}
konstrui = לבנות
kune = יחד ; ביחד
adreso = כתובת {GType=F}
iom = קצת ; מעט
manko = חוסר {GType=M} ; מחסור {GType=M}
aranĝo = סידור {GType=M}
meti = לשים ; להניח
servo = שירות {GType=M}
grando = גודל {GType=M}
kaŝi = להסתיר ; להחביא
rapida = מהיר
elekto = בחירה {GType=F}
komuna = משותף
kongrui = להתאים
malsukceso = כישלון {GType=M}
pura = נקי ; טהור
loĝi = לגור
decidi = להחליט
hoko = וו {GType=M} ; קרס {GType=M}
kreski = לגדול
postulo = דרישה {GType=F}
severa = חמור ; קפדני
numero = מספר {GType=M}
verki = לחבר (יצירה) ; לכתוב
kolo = צוואר {GType=M}
bruo = רעש {GType=M}
sano = בריאות {GType=F}
fero = ברזל {GType=M}
soni = להישמע ; לצלצל
falo = נפילה {GType=F}
kaso = קופה {GType=F}
piki = לדקור ; לעקוץ
erari = לטעות
sata = שבע
dono = נתינה {GType=F}
lavi = לרחוץ ; לשטוף
ĵeti = לזרוק ; להשליך
ŝiri = לקרוע
besto = חיה {GType=F} ; בעל חיים {GType=M}
malsano = מחלה {GType=F}
angulo = פינה {GType=F} ; זווית {GType=F}
kulpo = אשמה {GType=F}
konfido = אמון {GType=M}
ventro = בטן {GType=F}
virina = נשי
pastro = כומר {GType=M} ; כוהן {GType=M}
azeno = חמור {GType=M}
anĝelo = מלאך {GType=M}
vetero = מזג אוויר {GType=M}
malpaci = לריב
suferi = לסבול
avidi = להשתוקק ; לחמוד
flati = להחניף
lerta = מיומן ; זריז
donaco = מתנה {GType=F}
prediko = דרשה {GType=F}
tondro = רעם {GType=M}
forgeso = שכחה {GType=F}
rikolti = לקצור ; לאסוף
barono = ברון {GType=M}
aplaŭdi = למחוא כפיים
opinio = דעה {GType=F}
malmola = קשה
larmo = דמעה {GType=F}
allogi = לפתות ; למשוך
kaprico = גחמה {GType=F}
admono = תוכחה {GType=F} ; נזיפה {GType=F}
infero = גיהינום {GType=M}
kulero = כף {GType=F}
merito = זכות {GType=F}
kalumnio = השמצה {GType=F} ; דיבה {GType=F}
beleco = יופי {GType=M}
ĝuo = הנאה {GType=F}
kranio = גולגולת {GType=F}
leciono = שיעור {GType=M}
jen = הנה
tuj = מיד
ŝovi = לדחוף ; להזיז
fadeno = חוט {GType=M}
kontroli = לבדוק ; לפקח על
etendi = למתוח ; להרחיב
komenco = התחלה {GType=F}
dua = שני
okazi = לקרות ; להתרחש
fido = אמון {GType=M} ; אמונה {GType=F}
forlasi = לעזוב ; לנטוש
kontrolo = בדיקה {GType=F} ; פיקוח {GType=M}
rimedo = אמצעי {GType=M}
kvanto = כמות {GType=F}
aldoni = להוסיף
bonvoli = להואיל
koloro = צבע {GType=M}
rekte = ישר ; ישירות
babili = לפטפט
neniom = כלום
trakti = לטפל ב ; לעסוק ב
eble = אולי
celi = לכוון ; לשאוף
flanko = צד {GType=M}
perdiĝi = ללכת לאיבוד ; לאבוד
liveri = לספק ; למסור
ligi = לקשור ; לחבר
publika = ציבורי
super = מעל
sola = יחיד ; בודד
supre = למעלה
sistemo = מערכת {GType=F} ; שיטה {GType=F}
mesaĝo = הודעה {GType=F} ; מסר {GType=M}
ero = פריט {GType=M} ; חלקיק {GType=M}
anstataŭigi = להחליף
ekstere = בחוץ
morti = למות
ludi = לשחק ; לנגן (בכלי נגינה)
fojo = פעם {GType=F}
titolo = כותרת {GType=F} ; תואר {GType=M}
konveni = להתאים ; להיות ראוי
minuto = דקה {GType=F}
helpo = עזרה {GType=F}
egala = שווה
ripeti = לחזור על
ĉu = האם
neatendita = בלתי צפוי
fine = לבסוף ; סוף סוף
libere = בחופשיות
persono = אדם {GType=M}
frapi = לדפוק ; להכות
rajto = זכות {GType=F}
kaŝita = מוסתר ; נסתר
scienco = מדע {GType=M}
tiom = כל כך ; כל כך הרבה
nia = שלנו
posedanto = בעלים {GType=P}
superi = לעלות על
trans = מעבר ל
baro = מחסום {GType=M}
multo = המון {GType=M}
beni = לברך
beno = ברכה {GType=F}
scio = ידע {GType=M} ; ידיעה {GType=F}
timo = פחד {GType=M}
boli = לרתוח
koko = תרנגול {GType=M}
naski = ללדת
ĉaso = ציד {GType=M}
flugi = לעוף ; לטוס
vana = חסר תועלת
batali = להילחם
glacio = קרח {GType=M}
kapro = עז {GType=F} ; תיש (זכר) {GType=M}
kanti = לשיר
ora = של זהב ; זהוב
moki = ללעוג
dorso = גב {GType=M}
vespere = בערב
famo = שמועה {GType=F} ; תהילה {GType=F}
korno = קרן {GType=F}
kuiri = לבשל
kuraĝo = אומץ {GType=M}
dolĉa = מתוק
favoro = טובה {GType=F} ; חסד {GType=M}
cedi = לוותר ; להיכנע
kuŝi = לשכב
brusto = חזה {GType=M}
butero = חמאה {GType=F}
inciti = לגרות ; להרגיז
petoli = להשתובב
pugno = אגרוף {GType=M}
vango = לחי {GType=F}
kareso = ליטוף {GType=M}
konstante = כל הזמן ; בלי הפסקה
ĉarma = מקסים
svingi = לנופף ; להניף
malsati = לרעוב
ĉagreno = צער {GType=M} ; עוגמת נפש {GType=F}
serpento = נחש {GType=M}
trankvila = שקט ; רגוע
trankvile = בשקט ; ברוגע
haŭto = עור {GType=M}
ŝerco = בדיחה {GType=F}
afabla = נחמד ; אדיב
kutimo = הרגל {GType=M} ; מנהג {GType=M}
disputi = להתווכח
ansero = אווז {GType=M}
festeni = לסעוד ; לערוך משתה
prediki = להטיף ; לדרוש (דרשה)
tenti = לפתות
sprito = שנינות {GType=F}
estingi = לכבות
inklino = נטייה {GType=F}
mensogo = שקר {GType=M}
najbara = שכן ; סמוך
promeni = לטייל
treni = לגרור
makulo = כתם {GType=M}
ornami = לקשט
agrabla = נעים
perfidi = לבגוד
profeto = נביא {GType=M}
ĝentila = מנומס
krevi = להתפקע ; להתפוצץ
defendo = הגנה {GType=F}
forkuri = לברוח
preĝejo = כנסייה {GType=F} ; בית תפילה {GType=M}
kondamni = לגנות ; להרשיע (במשפט)
parenco = קרוב משפחה {GType=M}
rompiĝi = להישבר
printempo = אביב {GType=M}
regali = לכבד (באוכל ובשתייה)
bruligi = להדליק ; לשרוף
kudrilo = מחט {GType=F}
pacienco = סבלנות {GType=F}
leporo = ארנבת {GType=F}
monero = מטבע {GType=M}
enspezo = הכנסה {GType=F}
forpeli = לגרש
juĝanto = שופט {GType=M}
kampulo = איכר {GType=M}
klopodo = מאמץ {GType=M} ; השתדלות {GType=F}
promesi = להבטיח
maldolĉa = מר
doto = נדוניה {GType=F}
kaĉo = דייסה {GType=F}
krudulo = גס רוח {GType=M}
maltrafi = להחטיא ; לפספס
ies = של מישהו
hakilo = גרזן {GType=M}
malboniĝi = להחמיר ; להידרדר
avarulo = קמצן {GType=M}
korniko = עורב אפור {GType=M}
formanĝi = לאכול עד תום ; לזלול
mastrino = בעלת הבית {GType=F} ; עקרת בית {GType=F}
malbonulo = רשע {GType=M}
malĝusta = לא נכון ; שגוי
interne = בפנים
ordigi = לסדר ; למיין
krom = חוץ מ ; מלבד
problemo = בעיה {GType=F}
provo = ניסיון {GType=M} ; מבחן {GType=M}
legado = קריאה {GType=F}
eltrovi = לגלות
malpermesi = לאסור
plura = כמה ; אחדים
fermi = לסגור
eliro = יציאה {GType=F}
forĵeti = לזרוק ; להשליך
libera = חופשי
akcepti = לקבל
troa = מופרז
lasi = להשאיר ; להניח ל
loka = מקומי
antaŭa = קודם
sekvi = לעקוב אחרי ; לבוא אחרי
rompi = לשבור
peco = חתיכה {GType=F}
sufiĉa = מספיק
difino = הגדרה {GType=F}
posedo = בעלות {GType=F} ; רכוש {GType=M}
enhavo = תוכן {GType=M}
maksimuma = מרבי ; מקסימלי
rado = גלגל {GType=M}
lumo = אור {GType=M}
silenta = שקט ; שותק
efiko = השפעה {GType=F}
klopodi = להשתדל ; להתאמץ
kies = של מי
atendo = המתנה {GType=F}
proksime = קרוב ; בקרבת מקום
haki = לקצוץ ; לחטוב
protekti = להגן על
sekreto = סוד {GType=M}
certe = בוודאי ; בטח
eniri = להיכנס
buĉi = לשחוט
reciproke = הדדית
permesi = להרשות ; להתיר
mortigi = להרוג
alte = גבוה ; למעלה
sono = צליל {GType=M} ; קול {GType=M}
ĉirkaŭ = מסביב ל ; בערך (בכמות)
vico = תור {GType=M} ; שורה {GType=F}
semo = זרע {GType=M}
duoble = פי שניים ; כפליים
branĉo = ענף {GType=M}
utilo = תועלת {GType=F}
nuda = עירום
profunde = עמוק ; לעומק
difekto = נזק {GType=M} ; פגם {GType=M}
fortika = חזק ; יציב
momento = רגע {GType=M}
proponi = להציע
redoni = להחזיר
pleniĝi = להתמלא
malebligi = למנוע
supo = מרק {GType=M}
peni = להשתדל ; להתאמץ
akra = חד
sento = רגש {GType=M} ; תחושה {GType=F}
papo = אפיפיור {GType=M}
porti = לשאת ; ללבוש (בגד)
tono = טון {GType=M}
libero = חופש {GType=M} ; חירות {GType=F}
dormo = שינה {GType=F}
prezo = מחיר {GType=M}
mola = רך
ame = באהבה
veki = להעיר
hejme = בבית
batalo = קרב {GType=M} ; מאבק {GType=M}
vendi = למכור
kredo = אמונה {GType=F}
reĝa = מלכותי
korto = חצר {GType=F}
festi = לחגוג
nenie = בשום מקום
osto = עצם (בגוף) {GType=F}
logi = לפתות ; למשוך
ĵuri = להישבע
ĵuro = שבועה {GType=F}
direkti = לכוון ; לנהל
malantaŭ = מאחורי
rido = צחוק {GType=M}
rajdi = לרכוב
tremi = לרעוד
vitro = זכוכית {GType=F}
kolera = כועס
koleri = לכעוס
vaporo = קיטור {GType=M} ; אדים {GType=P}
frosto = כפור {GType=M}
objekto = חפץ {GType=M} ; עצם {GType=M}
admiri = להעריץ ; להתפעל מ
veturi = לנסוע
konsili = לייעץ
potenca = רב עוצמה ; חזק
kuraĝe = באומץ
gloro = תהילה {GType=F}
griza = אפור
barelo = חבית {GType=F}
preĝi = להתפלל
mezuri = למדוד
rigardo = מבט {GType=M}
honti = להתבייש
tombo = קבר {GType=M}
obei = לציית
puto = באר {GType=F}
marĉo = ביצה (אדמה טובענית) {GType=F}
pinto = קצה {GType=M} ; פסגה {GType=F}
heredo = ירושה {GType=F}
arĝento = כסף (מתכת) {GType=M}
nubo = ענן {GType=M}
simili = לדמות ל ; להיות דומה ל
telero = צלחת {GType=F}
tordi = לפתל ; לסובב
ŝlosilo = מפתח {GType=M}
respekti = לכבד
malrapide = לאט
fundo = תחתית {GType=F}
venki = לנצח ; להביס
fingro = אצבע {GType=F}
malbela = מכוער
malfrue = מאוחר
ŝviti = להזיע
ekkoni = לזהות ; להכיר
kruela = אכזרי
disputo = ויכוח {GType=M}
malpura = מלוכלך
malĝojo = עצב {GType=M}
rakonto = סיפור {GType=M}
rekomendo = המלצה {GType=F}
flato = חנופה {GType=F}
junulo = צעיר {GType=M} ; נער {GType=M}
kompati = לרחם על
vipo = שוט {GType=M}
altaro = מזבח {GType=M}
minaco = איום {GType=M}
malfacila = קשה
avari = לקמץ
droni = לטבוע
pulvo = אבק שריפה {GType=M}
rusto = חלודה {GType=F}
vosto = זנב {GType=M}
ĉerpi = לשאוב ; לדלות
mediti = להרהר ; להגות
ripozo = מנוחה {GType=F}
perfido = בגידה {GType=F}
spegulo = מראה {GType=F}
kraĉi = לירוק
intima = אינטימי ; קרוב
sopiri = להתגעגע ; לערוג
defendi = להגן על
perforte = בכוח
fanfaroni = להתרברב
aludo = רמז {GType=M}
altiri = למשוך
bovido = עגל {GType=M}
veneno = רעל {GType=M}
fordoni = למסור ; לוותר על
martelo = פטיש {GType=M}
ridinda = מגוחך
embaraso = מבוכה {GType=F}
juki = לגרד (עקצוץ)
mueli = לטחון
meriti = להיות ראוי ל
pinglo = סיכה {GType=F}
kaldrono = קלחת {GType=F}
malutili = להזיק
humoro = מצב רוח {GType=M}
kokido = אפרוח {GType=M}
lacigi = לעייף
veluro = קטיפה {GType=F}
kastelo = טירה {GType=F}
blindulo = עיוור {GType=M}
mortinto = מת {GType=M}
vilaĝano = כפרי {GType=M} ; בן כפר {GType=M}
maljunulo = זקן {GType=M}
ĝui = ליהנות
sieĝi = לצור על ; להטיל מצור על
engluti = לבלוע
estinta = לשעבר ; קודם
formeti = להניח בצד
varmigi = לחמם
aĉetanto = קונה {GType=M}
laciĝi = להתעייף
loĝejo = דירה {GType=F} ; מגורים {GType=P}
palaco = ארמון {GType=M}
elverŝi = לשפוך
lernado = לימוד {GType=M}
fremdulo = זר {GType=M}
generalo = גנרל {GType=M} ; אלוף {GType=M}
proverbo = פתגם {GType=M}
malbonigi = להרע ; לקלקל
malriĉigi = לרושש
ŝuo = נעל {GType=F}
riĉiĝi = להתעשר
ĝibulo = גיבן {GType=M}
ebriulo = שיכור {GType=M}
kreditoro = נושה {GType=M}
senlaboreco = אבטלה {GType=F}
normala = רגיל ; נורמלי
ebligi = לאפשר
permesata = מותר
komparo = השוואה {GType=F}
prosperi = לשגשג
konsideri = לשקול ; להתחשב ב
interna = פנימי
provizi = לספק ; לצייד
ignori = להתעלם מ
movi = להזיז
fluo = זרם {GType=M}
komenca = התחלתי ; ראשוני
rezulto = תוצאה {GType=F}
origino = מקור {GType=M}
uzo = שימוש {GType=M}
ekzistanta = קיים
preterpasi = לעבור על פני
vera = אמיתי ; נכון
maldekstra = שמאלי
ĝuste = בדיוק ; נכון
rajti = להיות רשאי
tiam = אז
nomi = לקרוא בשם ; למנות (לתפקיד)
paĝo = עמוד {GType=M} ; דף {GType=M}
apliki = ליישם
papero = נייר {GType=M}
tranĉi = לחתוך
senco = משמעות {GType=F} ; מובן {GType=M}
rompita = שבור
alie = אחרת
bildo = תמונה {GType=F}
permeso = רשות {GType=F} ; היתר {GType=M}
aparta = נפרד ; מיוחד
kapablo = יכולת {GType=F}
garantio = ערבות {GType=F} ; אחריות (למוצר) {GType=F}
aparteni = להשתייך
dato = תאריך {GType=M}
ŝanĝiĝi = להשתנות
sekva = הבא
provizora = זמני
tute = לגמרי ; בכלל
dekstra = ימני
teksto = טקסט {GType=M}
skribo = כתב {GType=M} ; כתיבה {GType=F}
dokumento = מסמך {GType=M}
malsama = שונה
longo = אורך {GType=M}
membro = חבר (בארגון) {GType=M} ; איבר (בגוף) {GType=M}
pozicio = מיקום {GType=M} ; עמדה {GType=F}
intervalo = מרווח {GType=M} ; טווח {GType=M}
bazo = בסיס {GType=M}
paŝo = צעד {GType=M}
invito = הזמנה {GType=F}
kreo = יצירה {GType=F} ; בריאה {GType=F}
ŝanĝo = שינוי {GType=M}
cifero = ספרה {GType=F}
gamo = טווח {GType=M}
aktuala = נוכחי ; עדכני
premi = ללחוץ
preter = על פני ; מעבר ל
kvazaŭ = כאילו
profundo = עומק {GType=M}
okupi = לתפוס (מקום) ; להעסיק
konsenti = להסכים
toleri = לסבול ; להשלים עם
malfermita = פתוח
situacio = מצב {GType=M}
malligi = להתיר ; לנתק
fora = רחוק
tajpi = להקליד
generi = לייצר ; ליצור
nivelo = רמה {GType=F}
validi = להיות בתוקף
tria = שלישי
ricevo = קבלה {GType=F}
familio = משפחה {GType=F}
ĉefa = ראשי
montro = הצגה {GType=F}
sekreta = סודי
ŝuti = לשפוך (חומר גרגרי)
ŝarĝo = מטען {GType=M} ; משא {GType=M}
apud = ליד
larĝa = רחב
konsumi = לצרוך
moviĝi = לזוז
adiaŭ = שלום (בפרידה) ; להתראות
saluti = לברך לשלום
liberigi = לשחרר
elspezi = להוציא (כסף)
estonta = עתידי ; הבא
efiki = להשפיע ; לפעול
larĝo = רוחב {GType=M}
kompari = להשוות
disigi = להפריד
ŝalti = להדליק (מכשיר) ; להפעיל
elektita = נבחר
plue = הלאה ; עוד
forte = בחוזקה ; בכוח
pensi = לחשוב
pendi = להיות תלוי
perdo = אובדן {GType=M} ; הפסד {GType=M}
diferenci = להיות שונה
laŭte = בקול רם
kosto = עלות {GType=F}
profunda = עמוק
fendi = לבקע ; לסדוק
puŝi = לדחוף
konsento = הסכמה {GType=F}
kaŭzo = סיבה {GType=F}
ĉeso = הפסקה {GType=F}
ekzameni = לבחון ; לבדוק
sensenca = חסר משמעות ; חסר היגיון
kalendaro = לוח שנה {GType=M}
kvalito = איכות {GType=F}
senfine = בלי סוף
vendisto = מוכר {GType=M}
elmeti = להוציא ; לחשוף
repreni = לקחת בחזרה
regularo = תקנון {GType=M}
respondo = תשובה {GType=F}
utili = להועיל
funkcii = לפעול ; לתפקד
referenco = הפניה {GType=F}
forigo = הסרה {GType=F}
ho = הו
kore = מכל הלב
brui = לרעוש
kuro = ריצה {GType=F}
vido = ראייה {GType=F} ; מראה {GType=M}
fera = של ברזל
sali = להמליח
revi = לחלום (בהקיץ)
lano = צמר {GType=M}
signo = סימן {GType=M} ; תו (בכתב) {GType=M}
kulo = יתוש {GType=M}
vorta = מילולי
ripo = צלע {GType=F}
varmo = חום {GType=M}
karto = כרטיס {GType=M} ; קלף (במשחק) {GType=M}
sankta = קדוש
boto = מגף {GType=M}
acida = חמוץ
infana = ילדותי ; של ילדים
piko = דקירה {GType=F}
turni = לסובב ; להפנות
penti = להתחרט ; לחזור בתשובה
sate = לשובע
ĉasi = לצוד
suko = מיץ {GType=M}
vane = לשווא
penso = מחשבה {GType=F}
naturo = טבע {GType=M}
kelo = מרתף {GType=M}
vendo = מכירה {GType=F}
savo = הצלה {GType=F}
ĵeto = זריקה {GType=F}
balai = לטאטא
fulmo = ברק {GType=M}
flanke = בצד ; מן הצד
kanto = שיר {GType=M}
virta = מוסרי ; ישר דרך
koto = בוץ {GType=M}
krimi = לפשוע
malvarmo = קור {GType=M}
rano = צפרדע {GType=F}
voĉo = קול {GType=M}
gardo = שמירה {GType=F}
kavo = גומה {GType=F} ; חלל {GType=M}
konservi = לשמור ; לשמר
malantaŭe = מאחור
brili = לזרוח ; לנצנץ
proksima = קרוב
danki = להודות
larĝe = לרוחב ; בהרחבה
trompi = לרמות
ĝoji = לשמוח
apogo = תמיכה {GType=F} ; משען {GType=M}
atako = התקפה {GType=F}
malsupre = למטה
leki = ללקק
peza = כבד
pezo = משקל {GType=M}
gvidi = להדריך ; להוביל
tondi = לגזוז
naĝi = לשחות
sablo = חול {GType=M}
simio = קוף {GType=M}
almozo = נדבה {GType=F}
babilo = פטפוט {GType=M}
popola = עממי
prunti = להשאיל ; ללוות
neceso = צורך {GType=M}
levi = להרים
flamo = להבה {GType=F}
greno = תבואה {GType=F} ; דגן {GType=M}
kuraĝa = אמיץ
ofendi = להעליב ; לפגוע
ofendo = עלבון {GType=M}
dolĉe = במתיקות ; ברוך
glori = להלל ; לפאר
ŝajno = מראית עין {GType=F}
ŝnuro = חבל {GType=M}
dolora = כואב
favori = להעדיף
kuraci = לרפא ; לטפל (ברפואה)
plendi = להתלונן
terura = נורא ; איום
teruro = אימה {GType=F}
konfidi = להפקיד בידי ; לבטוח ב
rozo = ורד {GType=M}
ofero = קורבן {GType=M}
ombro = צל {GType=M}
kolekti = לאסוף
geedzo = בן זוג {GType=M} ; בת זוג {GType=F}
orfo = יתום {GType=M}
riĉo = עושר {GType=M}
adori = לסגוד ל ; להעריץ
fiere = בגאווה
fieri = להתגאות
verko = יצירה {GType=F} ; חיבור {GType=M}
mizera = אומלל ; עלוב
streĉi = למתוח
esplori = לחקור
povo = יכולת {GType=F} ; כוח {GType=M}
ĝemi = להיאנח ; לגנוח
bieno = אחוזה {GType=F} ; חווה {GType=F}
brava = אמיץ ; הגון
prave = בצדק
atesto = עדות {GType=F} ; תעודה {GType=F}
matena = של בוקר
petolo = שובבות {GType=F}
profita = רווחי ; מועיל
luksa = מפואר ; יוקרתי
malmulto = מיעוט {GType=M}
karaktero = אופי {GType=M}
polvo = אבק {GType=M}
ponto = גשר {GType=M}
putri = להירקב
trabo = קורה {GType=F}
vundi = לפצוע
insulto = עלבון {GType=M} ; גידוף {GType=M}
kritiki = לבקר ; למתוח ביקורת
kritiko = ביקורת {GType=F}
malfrua = מאוחר
malriĉa = עני
pardoni = לסלוח
riproĉi = לנזוף ; להוכיח
trankvilo = שקט {GType=M} ; רוגע {GType=M}
jugo = עול {GType=M}
gajni = להרוויח ; לזכות
gajno = רווח {GType=M} ; זכייה {GType=F}
gluti = לבלוע
imiti = לחקות
mordo = נשיכה {GType=F}
preparo = הכנה {GType=F}
harmonio = הרמוניה {GType=F}
tegmento = גג {GType=M}
sapo = סבון {GType=M}
tedo = שעמום {GType=M}
avide = בתאווה ; בחמדנות
envii = לקנא
fliki = לטלא ; לתקן
forno = תנור {GType=M}
forĝi = לחשל
pruvi = להוכיח
pruvo = הוכחה {GType=F}
riski = להסתכן ; לסכן
deveno = מוצא {GType=M}
gazeto = עיתון {GType=M} ; כתב עת {GType=M}
malica = זדוני ; מרושע
bedaŭri = להצטער
elpensi = להמציא ; להגות
kompato = חמלה {GType=F} ; רחמים {GType=P}
entrepreni = ליזום ; לקבל על עצמו
iam = פעם ; אי פעם
kisi = לנשק
ĥina = סיני
spiti = להתריס
kolego = עמית {GType=M}
matura = בשל ; בוגר
resoni = להדהד
advokato = עורך דין {GType=M}
alfabeto = אלפבית {GType=M}
suspekto = חשד {GType=M}
malfacile = בקושי
kojno = טריז {GType=M}
argila = עשוי חימר
fabelo = אגדה {GType=F} ; מעשייה {GType=F}
kameno = אח (אח ביתית) {GType=F}
kuseno = כרית {GType=F}
makuli = להכתים
medito = הרהור {GType=M}
ripozi = לנוח
severe = בחומרה
pasinta = שעבר ; קודם
plezura = מהנה
volonte = ברצון
enskribi = לרשום
garantii = להבטיח ; לערוב ל
mallaŭdi = לגנות
malŝpari = לבזבז
interkonsento = הסכם {GType=M}
maĉi = ללעוס
ruza = ערמומי
fripono = נוכל {GType=M}
malsaĝo = טיפשות {GType=F}
murmuri = למלמל ; לרטון
ŝmiri = למרוח
eterne = לנצח
veneni = להרעיל
honesta = ישר ; הגון
konsoli = לנחם
malbeno = קללה {GType=F}
retrovi = למצוא שוב
sendito = שליח {GType=M}
bongusta = טעים
fianĉino = ארוסה {GType=F}
konkordo = הסכמה {GType=F}
malhelpi = להפריע ; למנוע
malvirto = מידה רעה {GType=F}
portreto = דיוקן {GType=M}
kompetenta = מוסמך
kesto = ארגז {GType=M} ; תיבה {GType=F}
korvo = עורב {GType=M}
rabia = נגוע בכלבת
ŝtipo = בול עץ {GType=M}
elpeli = לגרש
elveni = לצאת ; לבוא מ
esenco = מהות {GType=F}
merita = ראוי לשבח
regalo = כיבוד {GType=M}
retiri = למשוך בחזרה
knabino = ילדה {GType=F} ; נערה {GType=F}
monstro = מפלצת {GType=F}
pravigi = להצדיק
trezoro = אוצר {GType=M}
violono = כינור {GType=M}
ministro = שר {GType=M}
prospero = שגשוג {GType=M}
tranĉilo = סכין {GType=F}
kaĝo = כלוב {GType=M}
amanto = מאהב {GType=M}
disiĝo = פרידה {GType=F}
domaĝi = לחוס על
faruno = קמח {GType=M}
satano = השטן {GType=M}
tapiŝo = שטיח {GType=M}
ĝojigi = לשמח
balailo = מטאטא {GType=M}
dorloti = לפנק
elspezo = הוצאה {GType=F}
enspezi = להרוויח
majesta = מלכותי ; הדור
miliono = מיליון {GType=M}
miraklo = נס {GType=M}
modesta = צנוע
detranĉi = לחתוך ; לכרות
edziniĝi = להינשא (לגבר)
kuiristo = טבח {GType=M}
prudenta = נבון ; שקול
antaŭvidi = לחזות
fremdlando = ארץ זרה {GType=F} ; ניכר {GType=M}
kontentigi = לספק (רצון) ; לרצות
sonĝo = חלום {GType=M}
amboso = סדן {GType=M}
kateni = לכבול
sekiĝi = להתייבש
abelujo = כוורת {GType=F}
senpaga = חינם ; ללא תשלום
fianĉiĝi = להתארס
mustardo = חרדל {GType=M}
repacigi = לפייס ; להשלים בין
cirkonstanco = נסיבה {GType=F}
elvoki = לעורר ; להעלות (זיכרון)
funelo = משפך {GType=M}
paciĝo = פיוס {GType=M} ; השלמה {GType=F}
pokalo = גביע {GType=M}
satigi = להשביע
sciuro = סנאי {GType=M}
sitelo = דלי {GType=M}
timulo = פחדן {GType=M}
ŝiriĝi = להיקרע
eksalti = לקפוץ (פתאום)
elsalti = לקפוץ החוצה
fortigi = לחזק
hundido = גור כלבים {GType=M}
pasanto = עובר אורח {GType=M}
reganto = שליט {GType=M}
ĉasisto = צייד {GType=M}
elkreski = לצמוח
nebuligi = לערפל
petolado = שובבות {GType=F}
senhalte = ללא הפסקה
streĉiĝi = להימתח
forveturi = לנסוע (מכאן)
heredanto = יורש {GType=M}
preteksto = תירוץ {GType=M} ; אמתלה {GType=F}
transmara = של מעבר לים
komercisto = סוחר {GType=M}
supermezura = מופרז
melki = לחלוב
reiri = לחזור
dometo = בית קטן {GType=M} ; בקתה {GType=F}
foriĝi = להסתלק ; להיעלם
milono = אלפית {GType=F}
pekulo = חוטא {GType=M}
ŝafaro = עדר כבשים {GType=M}
ŝafino = כבשה {GType=F}
botisto = סנדלר {GType=M}
dronigi = להטביע
ebrieco = שכרות {GType=F}
enpremi = לדחוס
fiereco = גאווה {GType=F}
griziĝi = להאפיר
klereco = השכלה {GType=F}
kulpulo = אשם {GType=M}
lignero = שבב עץ {GType=M} ; קיסם {GType=M}
muelilo = מטחנה {GType=F} ; טחנה {GType=F}
razisto = ספר (בעל מספרה) {GType=M}
trabori = לקדוח ; לנקב
vendiĝi = להימכר
vulturo = נשר {GType=M}
blankiĝi = להלבין
feliĉulo = בר מזל {GType=M}
kaporalo = רב טוראי {GType=M}
kreskigi = לגדל
neceseco = נחיצות {GType=F}
ŝuldanto = חייב {GType=M} ; לווה {GType=M}
flamiĝema = דליק
malriĉeco = עוני {GType=M}
vilaĝestro = ראש הכפר {GType=M} ; מוכתר {GType=M}
malbongusta = לא טעים ; חסר טעם
bolanta = רותח
saltadi = לקפץ
elverŝiĝi = להישפך
anstataŭe = במקום זאת
ekde = מאז ; החל מ
kolumno = עמודה {GType=F}
skripto = תסריט {GType=M} ; סקריפט {GType=M}
mencio = אזכור {GType=M}
alternativo = חלופה {GType=F}
forviŝi = למחוק
reto = רשת {GType=F}
unue = ראשית ; קודם כל
detalo = פרט {GType=M}
ekzemplo = דוגמה {GType=F}
enteni = להכיל
fuŝa = מרושל ; כושל
konekto = חיבור {GType=M}
spaco = מרחב {GType=M} ; רווח (בין מילים) {GType=M}
nuna = נוכחי
sintaksa = תחבירי
indiko = ציון {GType=M} ; סימן {GType=M}
ĉeesti = להיות נוכח
nula = אפסי
rezervi = להזמין (מקום) ; לשמור
rifuzi = לסרב
vaka = פנוי ; ריק
registri = לרשום
fuŝi = לקלקל ; לפשל
dateno = נתון {GType=M}
numeri = למספר
kongrua = תואם ; מתאים
kongruo = התאמה {GType=F}
ĝisdatigo = עדכון {GType=M}
priskribo = תיאור {GType=M}
signoĉeno = מחרוזת (מחרוזת תווים) {GType=F}
homa = אנושי
kondiĉo = תנאי {GType=M}
laste = לאחרונה ; לבסוף
samtempe = בו זמנית ; באותו זמן
sukcesa = מוצלח
fiasko = כישלון {GType=M}
renkontiĝi = להיפגש
plenumiĝi = להתגשם
almenaŭ = לפחות
necesi = להיות נחוץ
aritmetika = חשבוני
daŭrigi = להמשיך
analizi = לנתח
maksimume = לכל היותר
plursenca = רב משמעי
permesilo = רישיון {GType=M} ; היתר {GType=M}
raporto = דוח {GType=M} ; דיווח {GType=M}
privata = פרטי
renkonti = לפגוש
kaŭzi = לגרום
konsisti = להיות מורכב מ
prokrastita = נדחה ; דחוי
aktiva = פעיל
subteno = תמיכה {GType=F}
programaro = תוכנה {GType=F}
flago = דגל {GType=M}
simbolo = סמל {GType=M}
vidigi = להציג ; להראות
sekcio = מחלקה {GType=F} ; סעיף {GType=M}
ĝisdatigi = לעדכן
dosiersistemo = מערכת קבצים {GType=F}
skribado = כתיבה {GType=F}
konstruo = בנייה {GType=F} ; מבנה {GType=M}
daŭro = משך {GType=M}
plenumo = ביצוע {GType=M}
regulo = כלל {GType=M}
simple = פשוט
dependi = להיות תלוי ב
kruda = גולמי ; גס
ilo = כלי {GType=M}
certigi = להבטיח ; לוודא
ties = של ההוא
kodo = קוד {GType=M}
konekti = לחבר
speciala = מיוחד
arkivo = ארכיון {GType=M}
anstataŭigo = החלפה {GType=F}
biblioteko = ספרייה {GType=F}
ĉesigi = להפסיק
dupunkto = נקודתיים {GType=P}
atendata = צפוי
strukturo = מבנה {GType=M}
folio = עלה {GType=M} ; דף {GType=M}
sufiĉe = מספיק ; די
kutime = בדרך כלל
perforta = אלים
tial = לכן
unufoje = פעם אחת
bito = סיבית {GType=F}
regula = סדיר ; רגיל
kondiĉa = מותנה
malesti = להיעדר
malsami = להיות שונה
alinomo = כינוי {GType=M}
savkopio = גיבוי {GType=M}
linifino = סוף שורה {GType=M}
primitiva = פרימיטיבי ; בסיסי
novlinio = שורה חדשה {GType=F}
ŝelvariablo = משתנה מעטפת {GType=M}
temo = נושא {GType=M}
veto = הימור {GType=M}
hejma = ביתי
radiko = שורש {GType=M}
malforta = חלש
eta = קטנטן ; זעיר
salto = קפיצה {GType=F}
demeti = להוריד ; להסיר (בגד)
prepari = להכין
pripensi = לשקול ; להרהר ב
superflua = מיותר
regado = שלטון {GType=M}
do = אז ; אם כן
komputilo = מחשב {GType=M}
limigo = הגבלה {GType=F}
ordinara = רגיל
ido = צאצא {GType=M}
jena = הבא (שלהלן)
ikono = סמל {GType=M}
iĝi = להיעשות ; להפוך ל
apriore = כברירת מחדל
sekundo = שנייה {GType=F}
celdosiero = קובץ יעד {GType=M}
vere = באמת
grava = חשוב
angle = באנגלית
noti = לרשום ; לציין
escepto = חריג {GType=M} ; יוצא מן הכלל {GType=M}
silente = בשקט ; בשתיקה
kutimi = להתרגל ; להיות רגיל ל
rekomendi = להמליץ
eco = תכונה {GType=F}
pasigi = להעביר (זמן)
plia = נוסף
ene = בפנים ; בתוך
serĉo = חיפוש {GType=M}
kelka = כמה ; אחדים
konata = ידוע ; מוכר
rikordo = שיא {GType=M}
eksvalidiĝi = לפקוע (תוקף)
ŝlosilvorto = מילת מפתח {GType=F}
filmeto = סרטון {GType=M}
duone = למחצה ; בחצי
sole = לבד ; רק
absolute = לחלוטין ; בהחלט
komence = בהתחלה
ĉia = כל מיני
necesa = נחוץ ; הכרחי
honori = לכבד
intereso = עניין {GType=M} ; ריבית (על כסף) {GType=F}
ia = איזשהו
heredi = לרשת
averti = להזהיר
simile = באופן דומה
freŝa = טרי ; רענן
alvoko = קריאה {GType=F} ; פנייה {GType=F}
risko = סיכון {GType=M}
alglui = להדביק
danĝere = בצורה מסוכנת
forpreni = לקחת ; להסיר
intenci = להתכוון
konjekti = לשער ; לנחש
cetero = שאר {GType=M} ; יתר {GType=M}
elporti = לשאת ; לסבול
aprilo = אפריל {GType=M}
rifuzo = סירוב {GType=M}
forŝovi = להזיז הצידה ; לדחות
montriĝi = להתברר ; להתגלות
denove = שוב ; מחדש
sensignifa = חסר משמעות
sensencaĵo = שטות {GType=F}
aŭtomata = אוטומטי
normo = תקן {GType=M} ; נורמה {GType=F}
grupa = קבוצתי
marki = לסמן
malfermo = פתיחה {GType=F}
relativa = יחסי
realigi = לממש ; להגשים
malhavi = להיות חסר
kreado = יצירה {GType=F}
bari = לחסום
tuto = שלם {GType=M} ; מכלול {GType=M}
remi = לחתור
egale = באופן שווה
klara = ברור
leĝe = כחוק ; על פי החוק
trinko = משקה {GType=M}
tasko = משימה {GType=F}
distingi = להבחין ; להבדיל
protekto = הגנה {GType=F}
miksi = לערבב
oferi = להקריב
certa = בטוח ; ודאי
ofta = תכוף ; שכיח
aliri = לגשת
estro = ראש {GType=M} ; מנהל {GType=M}
malvero = שקר {GType=M}
pardono = סליחה {GType=F} ; מחילה {GType=F}
magia = קסום ; מאגי
aspekti = להיראות
efika = יעיל
gepatro = הורה {GType=M}
malapero = היעלמות {GType=F}
klarigo = הסבר {GType=M}
korekti = לתקן
oportuna = נוח
reteni = לעכב ; לרסן
malpeza = קל (במשקל)
bagatela = של מה בכך ; זניח
ĵus = זה עתה
hodiaŭa = של היום
inviti = להזמין
sabato = שבת {GType=F}
sufoki = לחנוק
malkovri = לגלות ; לחשוף
nuanco = גוון {GType=M}
certeco = ודאות {GType=F}
ruinigi = להרוס ; לרושש
dormanta = רדום ; ישן (שאינו ער)
malfreŝa = לא טרי ; מעופש
vendredo = יום שישי {GType=M}
laŭvole = לפי בחירה ; כרצונך
merkredo = יום רביעי {GType=M}
informiĝi = לברר ; להתעדכן
eluzita = בלוי ; שחוק
kaptilo = מלכודת {GType=F}
profundeco = עומק {GType=M}
kroma = נוסף
teksta = של טקסט ; טקסטואלי
aro = קבוצה {GType=F} ; אוסף {GType=M}
dekstre = מימין ; ימינה
numera = מספרי
simpla = פשוט
ĝenerala = כללי
kombini = לשלב ; לצרף
taŭga = מתאים
deturni = להסיט
mala = הפוך ; מנוגד
kare = ביוקר ; בחיבה
kora = לבבי
seka = יבש
aera = אווירי
trio = שלישייה {GType=F}
balo = נשף {GType=M}
brua = רועש
deka = עשירי
deko = עשירייה {GType=F}
krio = צעקה {GType=F}
sana = בריא
alio = דבר אחר {GType=M}
bano = רחצה {GType=F} ; אמבטיה {GType=F}
arko = קשת {GType=F}
nepo = נכד {GType=M}
duona = חצי
duono = חצי {GType=M}
flue = בשטף
turo = מגדל {GType=M}
arto = אמנות {GType=F}
meze = באמצע
hela = בהיר
sona = קולי ; של צליל
vole = ברצון
milo = אלף (מספר) {GType=M}
galo = מרה {GType=F}
luma = מאיר ; של אור
lumi = להאיר
valo = עמק {GType=M}
sanga = של דם
mato = מחצלת {GType=F} ; מט (בשחמט) {GType=M}
baki = לאפות
brulo = בעירה {GType=F}
komune = במשותף
cento = מאה (מספר) {GType=F}
blanke = בלבן
blanko = לובן {GType=M}
muzo = מוזה {GType=F}
ĝeni = להפריע ; להטריד
tima = חושש ; פחדני
diro = אמירה {GType=F}
ideo = רעיון {GType=M}
nokta = לילי
nokte = בלילה
varme = בחום
aŭdo = שמיעה {GType=F}
banka = בנקאי ; של בנק
bori = לקדוח
pleje = יותר מכל
muziko = מוזיקה {GType=F}
militi = להילחם
milito = מלחמה {GType=F}
lama = צולע
lami = לצלוע
rabi = לשדוד
rabo = שוד {GType=M}
spiro = נשימה {GType=F}
piede = ברגל
veko = יקיצה {GType=F}
flugo = טיסה {GType=F} ; מעוף {GType=M}
duba = מפוקפק ; מוטל בספק
dubo = ספק {GType=M}
neĝi = לרדת שלג
tiro = משיכה {GType=F}
okula = של העין
ĉevala = של סוס
apro = חזיר בר {GType=M}
rimo = חרוז {GType=M}
abelo = דבורה {GType=F}
brano = סובין {GType=P}
flori = לפרוח
komandi = לפקד
gaja = עליז ; שמח
karbo = פחם {GType=M}
lavo = רחיצה {GType=F} ; כביסה {GType=F}
pasio = תשוקה {GType=F}
oriente = במזרח ; מזרחה
okaza = מקרי
ŝarĝi = להעמיס ; לטעון
strato = רחוב {GType=M}
nevo = אחיין {GType=M}
reĝi = למלוך
glita = חלקלק
gliti = להחליק
kota = בוצי
paca = שליו ; של שלום
festa = חגיגי
krimo = פשע {GType=M}
malvarme = בקרירות ; בקור
direkto = כיוון {GType=M}
juĝa = משפטי
leĝa = חוקי
danco = ריקוד {GType=M}
hunda = של כלב
pasto = בצק {GType=M} ; משחה {GType=F}
atente = בתשומת לב
atento = תשומת לב {GType=F}
decide = בהחלטיות
skui = לנער ; לטלטל
rajde = ברכיבה
rondo = מעגל {GType=M} ; חוג {GType=M}
tremo = רעד {GType=M}
ĉiela = שמימי
tranĉa = חד ; חותך
komerca = מסחרי
komerci = לסחור
komerco = מסחר {GType=M}
persona = אישי
moko = לעג {GType=M}
apude = בסמוך ; בקרבת מקום
kvina = חמישי
trompa = מטעה ; מרמה
trompo = רמאות {GType=F} ; הונאה {GType=F}
apogi = להשעין ; לתמוך ב
malsana = חולה
okcidente = במערב ; מערבה
iome = קצת
pezi = לשקול (משקל)
gvido = הדרכה {GType=F}
fleksi = לכופף
fosi = לחפור
foso = תעלה {GType=F} ; חפיר {GType=M}
naĝo = שחייה {GType=F}
froti = לשפשף
plumo = נוצה {GType=F} ; עט {GType=M}
demono = שד {GType=M}
popolo = עם {GType=M}
prunto = הלוואה {GType=F}
studo = לימוד {GType=M} ; מחקר {GType=M}
blinda = עיוור
blinde = בעיוורון
ĝibo = דבשת {GType=F}
dikti = להכתיב
flami = לבעור (בלהבה)
grati = לגרד ; לשרוט
grato = שריטה {GType=F}
metro = מטר {GType=M}
rosti = לצלות ; לקלות
biblio = כתבי הקודש {GType=P}
cindro = אפר {GType=M}
france = בצרפתית
latino = לטינית {GType=F}
parado = מצעד {GType=M}
abomeni = לתעב
interesi = לעניין
progresi = להתקדם
nei = להכחיש ; לשלול
seli = לאכף
vagi = לשוטט ; לנדוד
ĉelo = תא {GType=M}
dorno = קוץ {GType=M}
fakto = עובדה {GType=F}
klini = להטות ; להרכין
kurba = עקום ; מעוקל
verŝi = לשפוך ; למזוג
malami = לשנוא
malamo = שנאה {GType=F}
pafilo = רובה {GType=M}
teruri = להטיל אימה ; להפחיד
vizito = ביקור {GType=M}
mallonge = בקצרה
enua = משעמם
enuo = שעמום {GType=M}
frapo = דפיקה {GType=F} ; מכה {GType=F}
graso = שומן {GType=M}
nutra = מזין
palpi = למשש
hazardo = מקרה {GType=M} ; צירוף מקרים {GType=M}
sekrete = בסוד
ekstreme = באופן קיצוני ; ביותר
ravi = להקסים
honto = בושה {GType=F}
surda = חירש
kresko = צמיחה {GType=F} ; גידול {GType=M}
bonfaro = מעשה טוב {GType=M} ; חסד {GType=M}
nuko = עורף {GType=M}
razi = לגלח
briko = לבנה (לבנת בנייה) {GType=F}
densa = צפוף ; סמיך
eduki = לחנך
eniro = כניסה {GType=F}
korbo = סל {GType=M}
pereo = אבדון {GType=M}
sorĉo = כישוף {GType=M}
vasta = נרחב ; רחב ידיים
vaste = באופן נרחב
vermo = תולעת {GType=F}
akcelo = האצה {GType=F}
akordo = הסכם {GType=M} ; אקורד (במוזיקה) {GType=M}
feliĉe = למרבה המזל ; באושר
hereda = תורשתי
livero = אספקה {GType=F} ; משלוח {GType=M}
streĉo = מתח {GType=M}
esploro = מחקר {GType=M} ; חקירה {GType=F}
proceso = משפט (תביעה) {GType=M} ; תהליך {GType=M}
gute = טיפה טיפה
guti = לטפטף
olea = שמנוני ; של שמן
puŝo = דחיפה {GType=F}
knabo = ילד {GType=M} ; נער {GType=M}
kroni = להכתיר
krono = כתר {GType=M}
pravi = להיות צודק
atesti = להעיד
drinki = לשתות (משקאות חריפים)
matene = בבוקר
modera = מתון
modere = במתינות
modero = מתינות {GType=F}
petola = שובב
rivera = של נהר
sovaĝa = פראי
foresti = להיעדר
foresto = היעדרות {GType=F}
eksplodi = להתפוצץ
muta = אילם
pavo = טווס {GType=M}
ungo = ציפורן {GType=F}
bordo = חוף {GType=M} ; גדה {GType=F}
ebria = שיכור
hejti = להסיק (תנור)
kudri = לתפור
preno = לקיחה {GType=F}
rando = שוליים {GType=P} ; קצה {GType=M}
diboĉi = להתהולל
ekscii = להיוודע ; לגלות
humila = צנוע ; ענו
kaŝite = בסתר
monaĥo = נזיר {GType=M}
sentima = חסר פחד ; אמיץ
sentime = ללא חת
spirita = רוחני
spirito = רוח {GType=F}
ĉies = של כולם
ŝia = שלה
kial = למה ; מדוע
ilia = שלהם ; שלהן (נקבה)
plu = עוד ; יותר
iel = איכשהו
neniel = בשום אופן
ja = הרי ; אכן
sep = שבעה ; שבע (נקבה)
ie = איפשהו
ok = שמונה
ses = שישה ; שש (נקבה)
malgraŭ = למרות
ial = מסיבה כלשהי
ĉiel = בכל דרך
ĉiom = הכל ; כל הכמות
nenial = בלי סיבה
nenies = של אף אחד
nul = אפס
naŭ = תשעה ; תשע (נקבה)
mil = אלף
kvankam = אף על פי ש ; למרות ש
ĉi = זה (קרבה, ĉi tiu)
je = ב (בזמן, je la tria)
ajn = כלשהו
glate = בחלקות ; בלי תקלות
hako = מכת גרזן {GType=F}
ekstero = חלק חיצוני {GType=M}
pastra = כוהני
funde = בתחתית
rezoni = לחשוב בהיגיון
krediti = לתת אשראי
regna = ממלכתי
domaĝo = נזק {GType=M}
frakaso = התנפצות {GType=F}
vivanto = חי {GType=M}
batadi = להכות שוב ושוב
rezina = של שרף
faristo = עושה {GType=M} ; יוצר {GType=M}
kaŝmemora = של המטמון
apriora = של ברירת מחדל
versi = לכתוב בחרוזים
dosieruja = של תיקייה
vosta = של זנב
deturno = הסטה {GType=F}
nigro = שחור (הצבע) {GType=M}
dorma = של שינה
lerno = לימוד {GType=M}
ŝarĝa = של משא
tani = לעבד עורות
maŝine = במכונה
sklavi = לעבוד כעבד
rajte = כדין ; בזכות
mizere = באומללות
mizeri = לחיות בעוני
knaba = נערי
krako = קול פיצוח {GType=M}
profite = ברווח
ebrio = שכרות {GType=F}
ĉial = מכל סיבה
eksenti = לחוש פתאום
elŝovi = לשלוף ; להוציא
sekreti = לשמור בסוד
praviĝi = להתברר כצודק
senlanigi = לגזוז (צמר)
suferinto = נפגע {GType=M}
lego = קריאה {GType=F}
akomodi = להתאים
tabo = לשונית (בממשק) {GType=F}
vindo = חיתול {GType=M}
malplene = ריקם ; בידיים ריקות
koti = ללכלך בבוץ
grandsinjoro = אציל {GType=M}
anaro = כלל החברים {GType=M}
trafe = באופן קולע
vunda = של פצע
