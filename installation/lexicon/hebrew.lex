# Hebrew (עברית), in the ordinary spelling without vowel points. Nouns carry their gender
# in GType (M, F); plural-only nouns P.
@language HE
@edition 01-12-2026

akvo       = מים {GType=P}
fajro      = אש {GType=F}
tero       = אדמה {GType=F} ; ארץ {GType=F}
aero       = אוויר {GType=M}
suno       = שמש {GType=F}
luno       = ירח {GType=M}
stelo      = כוכב {GType=M}
ĉielo      = שמיים {GType=P}
pluvo      = גשם {GType=M}
neĝo       = שלג {GType=M}
vento      = רוח {GType=F}
maro       = ים {GType=M}
rivero     = נהר {GType=M}
monto      = הר {GType=M}
arbo       = עץ {GType=M}
floro      = פרח {GType=M}
herbo      = עשב {GType=M} ; דשא {GType=M}
ŝtono      = אבן {GType=F}
vintro     = חורף {GType=M}
somero     = קיץ {GType=M}

tago       = יום {GType=M}
nokto      = לילה {GType=M}
mateno     = בוקר {GType=M}
vespero    = ערב {GType=M}
jaro       = שנה {GType=F}
monato     = חודש {GType=M}
semajno    = שבוע {GType=M}
horo       = שעה {GType=F}
tempo      = זמן {GType=M}

homo       = אדם {GType=M} ; בן אדם {GType=M}
viro       = איש {GType=M} ; גבר {GType=M}
virino     = אישה {GType=F}
infano     = ילד {GType=M}
patro      = אב {GType=M} ; אבא {GType=M}
patrino    = אם {GType=F} ; אמא {GType=F}
frato      = אח {GType=M}
fratino    = אחות {GType=F}
filo       = בן {GType=M}
filino     = בת {GType=F}
amiko      = חבר {GType=M} ; ידיד {GType=M}
amikino    = חברה {GType=F}
nomo       = שם {GType=M}
kapo       = ראש {GType=M}
okulo      = עין {GType=F}
orelo      = אוזן {GType=F}
nazo       = אף {GType=M}
buŝo       = פה {GType=M}
mano       = יד {GType=F}
piedo      = רגל {GType=F}
koro       = לב {GType=M}
sango      = דם {GType=M}

hundo      = כלב {GType=M}
kato       = חתול {GType=M}
ĉevalo     = סוס {GType=M}
bovino     = פרה {GType=F}
birdo      = ציפור {GType=F}
fiŝo       = דג {GType=M}

domo       = בית {GType=M}
pordo      = דלת {GType=F}
fenestro   = חלון {GType=M}
ĉambro     = חדר {GType=M}
tablo      = שולחן {GType=M}
seĝo       = כיסא {GType=M}
lito       = מיטה {GType=F}
libro      = ספר {GType=M}
letero     = מכתב {GType=M}
lernejo    = בית ספר {GType=M}
urbo       = עיר {GType=F}
vilaĝo     = כפר {GType=M}
vojo       = דרך {GType=F} ; כביש (לכלי רכב) {GType=M}
ŝipo       = אונייה {GType=F}
lando      = ארץ {GType=F} ; מדינה (מדינה ריבונית) {GType=F}
lingvo     = שפה {GType=F} ; לשון {GType=F}
vorto      = מילה {GType=F}
vortaro    = מילון {GType=M}

pano       = לחם {GType=M}
lakto      = חלב {GType=M}
viando     = בשר {GType=M}
vino       = יין {GType=M}
teo        = תה {GType=M}
salo       = מלח {GType=M}
ovo        = ביצה {GType=F}
mono       = כסף {GType=M}
paco       = שלום {GType=M}

banko      = בנק (מוסד כספי) {GType=M}
banko1     = ספסל {GType=M}
banko2     = גדה {GType=F}
vato       = צמר גפן {GType=M}
vato1      = ואט (יחידת הספק) {GType=M}

unu        = אחד ; אחת (נקבה)
du         = שניים ; שתיים (נקבה)
tri        = שלושה ; שלוש (נקבה)
kvar       = ארבעה ; ארבע (נקבה)
kvin       = חמישה ; חמש (נקבה)
dek        = עשרה ; עשר (נקבה)
cent       = מאה

granda     = גדול
malgranda  = קטן
bona       = טוב
malbona    = רע
nova       = חדש
malnova    = ישן
juna       = צעיר
bela       = יפה
varma      = חם
malvarma   = קר
blanka     = לבן
nigra      = שחור
ruĝa       = אדום
verda      = ירוק
blua       = כחול

esti       = להיות
havi       = יש ל
iri        = ללכת
veni       = לבוא
vidi       = לראות
aŭdi       = לשמוע
manĝi      = לאכול
trinki     = לשתות
dormi      = לישון
paroli     = לדבר
skribi     = לכתוב
legi       = לקרוא
scii       = לדעת
ami        = לאהוב
doni       = לתת
fari       = לעשות
labori     = לעבוד
lerni      = ללמוד

kaj        = ו ; וגם
sed        = אבל
en         = ב
kun        = עם
jes        = כן
ne         = לא
dankon     = תודה
saluton    = שלום

# The spelling without vowel points adds vav and yod for vowels; the short spelling of the
# pointed texts is taken to the full one.
@alt שלחן = שולחן
@alt אזן = אוזן
@alt כסא = כיסא

@place Israelo = ישראל
@place Jerusalemo = ירושלים
@place Tel-Avivo = תל אביב
@place Hajfo = חיפה
@place Jordano = ירדן
@place Morta Maro = ים המלח

mi         = אני
vi         = אתה ; את (נקבה) ; אתם (רבים)
li         = הוא
ŝi         = היא
ni         = אנחנו
ili        = הם ; הן (נקבה)
kiu        = מי
kio        = מה
kie        = איפה ; היכן
kiam       = מתי
nun        = עכשיו
hodiaŭ     = היום
morgaŭ     = מחר
hieraŭ     = אתמול
dento      = שן {GType=F}
haro       = שיער {GType=M} ; שערה (שערה אחת) {GType=F}
pomo       = תפוח {GType=M}
longa      = ארוך
mallonga   = קצר
atendi     = לחכות
aĉeti      = לקנות
helpi      = לעזור
trovi      = למצוא
