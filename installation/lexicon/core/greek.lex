# Core vocabulary: Modern Greek, the commonest Esperanto lemmas of frequency.txt, written by the Wendra developers.
# Modern Greek (νέα ελληνικά), monotonic spelling. Nouns carry their gender in GType (M, F, N).
@language NG
@edition 03-01-2027

ne         = όχι ; δεν ; μην
la         = ο ; η ; το
esti       = είμαι
de         = από
al         = σε ; προς
en         = σε ; μέσα σε
kaj        = και
kiu        = ποιος ; που (αναφορικό) ; οποίος
por        = για
li         = αυτός
sed        = αλλά ; όμως
pli        = πιο ; περισσότερο
ĉiu        = κάθε ; καθένας ; όλοι (πληθ.)
se         = αν ; εάν
vi         = εσύ ; εσείς (ευγενικά ή πληθ.)
havi       = έχω
ĝi         = αυτό
sen        = χωρίς
per        = με ; μέσω
ol         = από (σύγκριση) ; παρά
kiel       = πώς ; όπως ; σαν
veni       = έρχομαι
sia        = δικός του ; δικός της
kio        = τι
tiu        = εκείνος ; αυτός
bona       = καλός
ni         = εμείς
tro        = πάρα πολύ ; υπερβολικά
doni       = δίνω
eĉ         = ακόμα και ; ούτε καν (με άρνηση)
el         = από ; μέσα από
plej       = ο πιο ; περισσότερο απ' όλα
mi         = εγώ
kun        = με
pri        = για ; σχετικά με
fari       = κάνω
dio        = θεός {GType=M}
aŭ         = ή
povi       = μπορώ
unu        = ένα ; ένας
sur        = πάνω σε
granda     = μεγάλος
nek        = ούτε
si         = εαυτός {GType=M}
homo       = άνθρωπος {GType=M}
ebli       = είναι δυνατό
mono       = χρήματα {GType=P} ; λεφτά {GType=P}
ĉio        = όλα ; τα πάντα
kapo       = κεφάλι {GType=N}
ekzisti    = υπάρχω
post       = μετά ; πίσω από
nur        = μόνο
kontraŭ    = κατά ; εναντίον
iri        = πηγαίνω ; πάω
mano       = χέρι {GType=N}
okulo      = μάτι {GType=N}
nenio      = τίποτα
manki      = λείπω
vivi       = ζω
neniu      = κανένας
mizero     = δυστυχία {GType=F} ; φτώχεια {GType=F}
kiam       = πότε ; όταν
afero      = υπόθεση {GType=F} ; πράγμα {GType=N}
nomo       = όνομα {GType=N}
laŭ        = σύμφωνα με ; κατά μήκος
kie        = πού ; όπου
vidi       = βλέπω
iu         = κάποιος
mem        = ο ίδιος
laboro     = δουλειά {GType=F} ; εργασία {GType=F}
amiko      = φίλος {GType=M}
devi       = πρέπει ; οφείλω
tio        = αυτό ; εκείνο
vorto      = λέξη {GType=F} ; λόγος {GType=M}
alia       = άλλος
fremda     = ξένος
via        = δικός σου ; δικός σας
multe      = πολύ
valori     = αξίζω
ankaŭ      = επίσης ; και
uzi        = χρησιμοποιώ
ĉe         = σε ; κοντά σε
valoro     = αξία {GType=F} ; τιμή {GType=F}
pano       = ψωμί {GType=N}
bati       = χτυπώ ; δέρνω
ĝis        = μέχρι ; ως
ĉiam       = πάντα
scii       = ξέρω ; γνωρίζω
antaŭ      = μπροστά από ; πριν
koro       = καρδιά {GType=F}
dum        = κατά τη διάρκεια ; ενώ
atendi     = περιμένω
tempo      = χρόνος {GType=M} ; καιρός {GType=M}
preni      = παίρνω
du         = δύο
perdi      = χάνω
jam        = ήδη
bone       = καλά
hundo      = σκύλος {GType=M}
saĝo       = σοφία {GType=F}
resti      = μένω
tia        = τέτοιος
bezoni     = χρειάζομαι
voli       = θέλω
propra     = δικός ; ίδιος
kia        = τι είδους ; ποιος
helpi      = βοηθώ
malsukcesi = αποτυγχάνω
malsaĝulo  = ανόητος {GType=M} ; βλάκας {GType=M}
tie        = εκεί
buŝo       = στόμα {GType=N}
lango      = γλώσσα (όργανο) {GType=F}
lia        = του ; δικός του
oro        = χρυσός {GType=M} ; χρυσάφι {GType=N}
leĝo       = νόμος {GType=M}
fariĝi     = γίνομαι
infano     = παιδί {GType=N}
forto      = δύναμη {GType=F}
facile     = εύκολα
malgranda  = μικρός
tuta       = όλος ; ολόκληρος
montri     = δείχνω
faro       = πράξη {GType=F}
lupo       = λύκος {GType=M}
diablo     = διάβολος {GType=M}
ŝtelisto   = κλέφτης {GType=M}
nova       = καινούργιος ; νέος
trovi      = βρίσκω
ankoraŭ    = ακόμα
sidi       = κάθομαι
malbona    = κακός
ofte       = συχνά
vivo       = ζωή {GType=F}
mia        = μου ; δικός μου
tero       = γη {GType=F} ; χώμα (το έδαφος) {GType=N}
morto      = θάνατος {GType=M}
neniam     = ποτέ
serĉi      = ψάχνω ; αναζητώ
loko       = τόπος {GType=M} ; θέση {GType=F} ; μέρος {GType=N}
diri       = λέω
ricevi     = λαμβάνω ; παίρνω
akvo       = νερό {GType=N}
vento      = άνεμος {GType=M} ; αέρας {GType=M}
timi       = φοβάμαι
pagi       = πληρώνω
tago       = μέρα {GType=F} ; ημέρα {GType=F}
fino       = τέλος {GType=N}
deziri     = επιθυμώ ; εύχομαι
domo       = σπίτι {GType=N}
feliĉo     = ευτυχία {GType=F}
malfeliĉo  = δυστυχία {GType=F} ; ατυχία {GType=F}
sorto      = μοίρα {GType=F} ; τύχη {GType=F}
ŝuldo      = χρέος {GType=N}
akiri      = αποκτώ
pro        = εξαιτίας ; λόγω
malplena   = άδειος
kara       = αγαπητός ; ακριβός
manĝo      = φαγητό {GType=N}
teni       = κρατώ
konduki    = οδηγώ
atingi     = φτάνω ; πετυχαίνω
trafi      = χτυπώ (τον στόχο) ; πετυχαίνω
inter      = ανάμεσα ; μεταξύ
ami        = αγαπώ
fiŝo       = ψάρι {GType=N}
sako       = σακί {GType=N} ; τσάντα {GType=F}
dento      = δόντι {GType=N}
baldaŭ     = σύντομα ; σε λίγο
krei       = δημιουργώ
ke         = ότι ; πως ; να
sama       = ίδιος
koni       = γνωρίζω
nekonata   = άγνωστος
bela       = ωραίος ; όμορφος
kato       = γάτα {GType=F}
bovo       = βόδι {GType=N}
ŝafo       = πρόβατο {GType=N}
peko       = αμαρτία {GType=F}
honoro     = τιμή {GType=F}
orelo      = αυτί {GType=N}
multa      = πολύς
averto     = προειδοποίηση {GType=F}
forigi     = αφαιρώ ; απομακρύνω ; διαγράφω
forgesi    = ξεχνώ
bato       = χτύπημα {GType=N}
paroli     = μιλάω ; μιλώ
manĝi      = τρώω
sinjoro    = κύριος {GType=M}
saĝulo     = σοφός {GType=M}
pako       = πακέτο {GType=N} ; δέμα {GType=N}
aperi      = εμφανίζομαι
indiki     = δείχνω ; υποδεικνύω
vojo       = δρόμος {GType=M}
pasi       = περνώ
kapti      = πιάνω
linio      = γραμμή {GType=F}
ŝanĝi      = αλλάζω
poŝo       = τσέπη {GType=F}
ŝteli      = κλέβω
dolori     = πονώ
vizaĝo     = πρόσωπο {GType=N}
edzino     = σύζυγος {GType=F} ; γυναίκα {GType=F}
morgaŭ     = αύριο
mensogi    = λέω ψέματα
troviĝi    = βρίσκομαι
tiel       = έτσι ; τόσο
plena      = γεμάτος ; πλήρης
for        = μακριά
fidi       = εμπιστεύομαι
longa      = μακρύς
tuŝi       = αγγίζω
najbaro    = γείτονας {GType=M}
bono       = καλό {GType=N}
ŝtono      = πέτρα {GType=F}
muro       = τοίχος {GType=M}
gasto      = επισκέπτης {GType=M} ; καλεσμένος {GType=M}
stari      = στέκομαι
arbaro     = δάσος {GType=N}
virino     = γυναίκα {GType=F}
silenti    = σωπαίνω
saĝa       = σοφός ; φρόνιμος
bastono    = ραβδί {GType=N} ; μπαστούνι {GType=N}
malamiko   = εχθρός {GType=M}
muŝo       = μύγα {GType=F}
peti       = ζητώ ; παρακαλώ
legi       = διαβάζω
unua       = πρώτος
elekti     = διαλέγω ; εκλέγω
komenci    = αρχίζω
longe      = πολύ καιρό
nenia      = κανένας
danĝera    = επικίνδυνος
sub        = κάτω από
vero       = αλήθεια {GType=F}
arbo       = δέντρο {GType=N}
zorgi      = φροντίζω
memoro     = μνήμη {GType=F} ; ανάμνηση {GType=F}
eviti      = αποφεύγω
maro       = θάλασσα {GType=F}
senti      = αισθάνομαι ; νιώθω
fajro      = φωτιά {GType=F}
parolo     = λόγος {GType=M} ; ομιλία {GType=F}
guto       = σταγόνα {GType=F}
plaĉi      = αρέσω
gusto      = γεύση {GType=F}
vulpo      = αλεπού {GType=F}
tra        = μέσα από ; διαμέσου
celo       = σκοπός {GType=M} ; στόχος {GType=M}
kiom       = πόσο
ĉar        = επειδή ; γιατί
ĝusta      = σωστός
ĝia        = του ; της
ago        = πράξη {GType=F}
tamen      = όμως ; ωστόσο
kompreni   = καταλαβαίνω
aŭskulti   = ακούω
kuri       = τρέχω
plenumi    = εκπληρώνω ; εκτελώ
tipo       = τύπος {GType=M}
fali       = πέφτω
haro       = τρίχα {GType=F} ; μαλλιά (στο κεφάλι) {GType=P}
frue       = νωρίς
muso       = ποντίκι {GType=N}
amo        = αγάπη {GType=F}
piedo      = πόδι {GType=N}
mondo      = κόσμος {GType=M}
kalkulo    = υπολογισμός {GType=M} ; λογαριασμός {GType=M}
cerbo      = εγκέφαλος {GType=M} ; μυαλό {GType=N}
vesto      = ρούχο {GType=N}
nazo       = μύτη {GType=F}
frato      = αδελφός {GType=M}
doloro     = πόνος {GType=M}
naskiĝi    = γεννιέμαι
karesi     = χαϊδεύω
boji       = γαβγίζω
malsato    = πείνα {GType=F}
lipo       = χείλος {GType=N}
malsaĝa    = ανόητος ; κουτός
malriĉulo  = φτωχός {GType=M}
promeso    = υπόσχεση {GType=F}
stomako    = στομάχι {GType=N}
io         = κάτι
postuli    = απαιτώ
difini     = ορίζω
malnova    = παλιός
malfermi   = ανοίγω
aero       = αέρας {GType=M}
monto      = βουνό {GType=N}
amaso      = σωρός {GType=M} ; πλήθος {GType=N}
ĉevalo     = άλογο {GType=N}
lerni      = μαθαίνω
esperi     = ελπίζω
espero     = ελπίδα {GType=F}
gardi      = φυλάω ; προστατεύω
ligno      = ξύλο {GType=N}
metio      = τέχνη (χειροτεχνία) {GType=F} ; επάγγελμα {GType=N}
ĉielo      = ουρανός {GType=M}
vundo      = πληγή {GType=F} ; τραύμα {GType=N}
ovo        = αυγό {GType=N}
taŭgi      = κάνω για ; χρησιμεύω
plezuro    = ευχαρίστηση {GType=F}
riĉulo     = πλούσιος {GType=M}
horo       = ώρα {GType=F}
ili        = αυτοί
ligo       = δεσμός {GType=M} ; σύνδεσμος {GType=M}
reveni     = επιστρέφω ; γυρίζω
enhavi     = περιέχω
subteni    = υποστηρίζω
stato      = κατάσταση {GType=F}
memori     = θυμάμαι
eliri      = βγαίνω
ĉapo       = σκούφος {GType=M} ; καπέλο {GType=N}
ĉesi       = σταματώ ; παύω
savi       = σώζω
fini       = τελειώνω
riĉa       = πλούσιος
hodiaŭ     = σήμερα
malbono    = κακό {GType=N}
havo       = περιουσία {GType=F}
forta      = δυνατός ; ισχυρός
puni       = τιμωρώ
eraro      = λάθος {GType=N} ; σφάλμα {GType=N}
tiri       = τραβώ
ofico      = αξίωμα {GType=N} ; θέση {GType=F}
poto       = τσουκάλι {GType=N} ; χύτρα {GType=F}
birdo      = πουλί {GType=N}
ataki      = επιτίθεμαι
plori      = κλαίω
ploro      = κλάμα {GType=N}
laŭdi      = επαινώ
kuko       = κέικ {GType=N} ; γλυκό {GType=N}
ordoni     = διατάζω
patrino    = μητέρα {GType=F}
edziĝo     = γάμος {GType=M}
kovri      = σκεπάζω ; καλύπτω
insulti    = βρίζω ; προσβάλλω
malsata    = πεινασμένος
sufero     = βάσανο {GType=N} ; πόνος {GType=M}
malproksime = μακριά
nombro     = αριθμός {GType=M}
kampo      = χωράφι {GType=N} ; πεδίο {GType=N}
pordo      = πόρτα {GType=F}
listo      = κατάλογος {GType=M} ; λίστα {GType=F}
tre        = πολύ
ludo       = παιχνίδι {GType=N}
dek        = δέκα
regi       = κυβερνώ ; εξουσιάζω
okazo      = περίσταση {GType=F} ; ευκαιρία {GType=F}
labori     = δουλεύω ; εργάζομαι
peli       = διώχνω ; οδηγώ (ζώα)
moro       = έθιμο {GType=N} ; ήθος {GType=N}
vino       = κρασί {GType=N}
rapidi     = βιάζομαι
puno       = τιμωρία {GType=F}
aŭdi       = ακούω
barbo      = γένια {GType=P}
dormi      = κοιμάμαι
edzo       = σύζυγος {GType=M} ; άντρας {GType=M}
instrui    = διδάσκω
pago       = πληρωμή {GType=F}
kredi      = πιστεύω
mastro     = αφεντικό {GType=N} ; νοικοκύρης {GType=M}
festo      = γιορτή {GType=F}
peki       = αμαρτάνω
lakto      = γάλα {GType=N}
rivero     = ποτάμι {GType=N} ; ποταμός {GType=M}
malpaco    = διχόνοια {GType=F} ; καβγάς {GType=M}
mielo      = μέλι {GType=N}
mordi      = δαγκώνω
ŝati       = μου αρέσει ; εκτιμώ
sanktulo   = άγιος {GType=M}
kandelo    = κερί {GType=N}
konscienco = συνείδηση {GType=F}
juneco     = νιότη {GType=F} ; νεότητα {GType=F}
malpli     = λιγότερο
informo    = πληροφορία {GType=F}
ordo       = τάξη {GType=F} ; σειρά {GType=F}
esprimo    = έκφραση {GType=F}
antaŭe     = πριν ; προηγουμένως
peto       = αίτηση {GType=F} ; παράκληση {GType=F}
servi      = υπηρετώ ; σερβίρω
lasta      = τελευταίος
fiaski     = αποτυγχάνω
sendi      = στέλνω
daŭri      = διαρκώ
limo       = όριο {GType=N} ; σύνορο {GType=N}
posedi     = κατέχω
skribi     = γράφω
aparte     = χωριστά ; ιδιαίτερα
atenti     = προσέχω
parto      = μέρος {GType=N} ; τμήμα {GType=N}
truo       = τρύπα {GType=F}
agi        = ενεργώ
rigardi    = κοιτάζω
malmulte   = λίγο
aĝo        = ηλικία {GType=F}
ŝelo       = φλοιός {GType=M} ; φλούδα {GType=F} ; κέλυφος {GType=N}
ekster     = έξω από
volo       = θέληση {GType=F}
rapide     = γρήγορα
suno       = ήλιος {GType=M}
urbo       = πόλη {GType=F}
felo       = δέρμα (ζώου) {GType=N} ; γούνα {GType=F}
zorgo      = φροντίδα {GType=F} ; έγνοια {GType=F}
ridi       = γελώ
taksi      = εκτιμώ ; αξιολογώ
kolero     = θυμός {GType=M} ; οργή {GType=F}
blovi      = φυσώ
konsilo    = συμβουλή {GType=F}
potenco    = δύναμη {GType=F} ; εξουσία {GType=F}
edziĝi     = παντρεύομαι
profiti    = επωφελούμαι
kruro      = πόδι {GType=N} ; γάμπα {GType=F}
urso       = αρκούδα {GType=F}
bezono     = ανάγκη {GType=F}
danĝero    = κίνδυνος {GType=M}
mieno      = έκφραση (του προσώπου) {GType=F} ; ύφος {GType=N}
prudento   = φρόνηση {GType=F} ; σύνεση {GType=F}
pasero     = σπουργίτι {GType=N}
riĉeco     = πλούτος {GType=M}
halti      = σταματώ
devigi     = αναγκάζω
poste      = μετά ; αργότερα
voki       = καλώ ; φωνάζω
provi      = δοκιμάζω ; προσπαθώ
korpo      = σώμα {GType=N}
prezenti   = παρουσιάζω
sukceso    = επιτυχία {GType=F}
sango      = αίμα {GType=N}
akiro      = απόκτηση {GType=F}
sufiĉi     = αρκώ
semi       = σπέρνω
jaro       = χρόνος {GType=M} ; έτος {GType=N}
aranĝi     = τακτοποιώ ; οργανώνω
ordono     = διαταγή {GType=F}
ĉie        = παντού
plendo     = παράπονο {GType=N}
perei      = χάνομαι ; αφανίζομαι
donaci     = χαρίζω ; δωρίζω
kiso       = φιλί {GType=N}
malaperi   = εξαφανίζομαι
krii       = φωνάζω
peno       = κόπος {GType=M} ; προσπάθεια {GType=F}
flui       = ρέω ; κυλώ
bruli      = καίγομαι
malbone    = άσχημα ; κακά
pafi       = πυροβολώ
reĝo       = βασιλιάς {GType=M}
virto      = αρετή {GType=F}
ŝtelo      = κλοπή {GType=F}
facila     = εύκολος
juĝi       = κρίνω ; δικάζω
juĝo       = κρίση {GType=F} ; δίκη {GType=F}
danci      = χορεύω
frukto     = φρούτο {GType=N} ; καρπός {GType=M}
fumo       = καπνός {GType=M}
ĝojo       = χαρά {GType=F}
animo      = ψυχή {GType=F}
vespero    = βράδυ {GType=N}
herbo      = χόρτο {GType=N}
kosti      = κοστίζω
nutri      = τρέφω
porko      = γουρούνι {GType=N}
preĝo      = προσευχή {GType=F}
tablo      = τραπέζι {GType=N}
ŝpari      = εξοικονομώ ; αποταμιεύω
mezuro     = μέτρο {GType=N}
sperta     = έμπειρος
sperto     = εμπειρία {GType=F}
fiera      = περήφανος
detrui     = καταστρέφω
feliĉa     = ευτυχισμένος
difekti    = χαλώ ; βλάπτω
profito    = κέρδος {GType=N} ; όφελος {GType=N}
silento    = σιωπή {GType=F}
turmenti   = βασανίζω
amata      = αγαπημένος
fianĉo     = αρραβωνιαστικός {GType=M}
maljuna    = γέρος ; ηλικιωμένος
festeno    = γλέντι {GType=N} ; συμπόσιο {GType=N}
tajloro    = ράφτης {GType=M}
malproksima = μακρινός
gorĝo      = λαιμός {GType=M}
minaci     = απειλώ
nesto      = φωλιά {GType=F}
rato       = αρουραίος {GType=M}
glaso      = ποτήρι {GType=N}
deziro     = επιθυμία {GType=F} ; ευχή {GType=F}
alporti    = φέρνω
vazo       = δοχείο {GType=N} ; αγγείο {GType=N}
fasto      = νηστεία {GType=F}
foriri     = φεύγω
subite     = ξαφνικά
amikeco    = φιλία {GType=F}
vinagro    = ξίδι {GType=N}
kokino     = κότα {GType=F}
leviĝi     = σηκώνομαι
bravulo    = γενναίος {GType=M} ; λεβέντης {GType=M}
filino     = κόρη {GType=F}
servanto   = υπηρέτης {GType=M}
maljuneco  = γηρατειά {GType=P} ; γήρας {GType=N}
sukcesi    = πετυχαίνω
finiĝi     = τελειώνω
egali      = ισούμαι
nulo       = μηδέν {GType=N}
anstataŭ   = αντί για
sklavo     = δούλος {GType=M} ; σκλάβος {GType=M}
ambaŭ      = και οι δύο
raporti    = αναφέρω
formo      = μορφή {GType=F} ; σχήμα {GType=N}
grupo      = ομάδα {GType=F}
salti      = πηδώ
demandi    = ρωτώ
plenigi    = γεμίζω
nun        = τώρα
alta       = ψηλός
kalkuli    = υπολογίζω ; μετρώ
demando    = ερώτηση {GType=F}
komenciĝi  = αρχίζω
paro       = ζευγάρι {GType=N}
konstrui   = χτίζω
kune       = μαζί
adreso     = διεύθυνση {GType=F}
iom        = λίγο
manko      = έλλειψη {GType=F}
aranĝo     = διάταξη {GType=F} ; διευθέτηση {GType=F}
meti       = βάζω
servo      = υπηρεσία {GType=F}
grando     = μέγεθος {GType=N}
kaŝi       = κρύβω
rapida     = γρήγορος
elekto     = επιλογή {GType=F}
komuna     = κοινός
kongrui    = συμφωνώ ; ταιριάζω
malsukceso = αποτυχία {GType=F}
juna       = νέος
pura       = καθαρός
loĝi       = κατοικώ ; μένω
decidi     = αποφασίζω
hoko       = γάντζος {GType=M} ; αγκίστρι {GType=N}
kreski     = μεγαλώνω
postulo    = απαίτηση {GType=F}
severa     = αυστηρός
numero     = αριθμός {GType=M} ; νούμερο {GType=N}
verki      = συγγράφω
kolo       = λαιμός {GType=M}
bruo       = θόρυβος {GType=M}
sano       = υγεία {GType=F}
ŝi         = αυτή
fero       = σίδερο {GType=N}
soni       = ηχώ
falo       = πτώση {GType=F}
kaso       = ταμείο {GType=N}
patro      = πατέρας {GType=M}
piki       = τσιμπώ ; κεντώ
erari      = κάνω λάθος
sata       = χορτάτος
dono       = δόσιμο {GType=N} ; δωρεά {GType=F}
lavi       = πλένω
ĵeti       = ρίχνω ; πετώ
ŝiri       = σκίζω
besto      = ζώο {GType=N}
malsano    = αρρώστια {GType=F} ; ασθένεια {GType=F}
angulo     = γωνία {GType=F}
kulpo      = ενοχή {GType=F} ; φταίξιμο {GType=N}
konfido    = εμπιστοσύνη {GType=F}
ventro     = κοιλιά {GType=F}
virina     = γυναικείος
pastro     = ιερέας {GType=M} ; παπάς {GType=M}
azeno      = γάιδαρος {GType=M}
anĝelo     = άγγελος {GType=M}
vetero     = καιρός {GType=M}
malpaci    = μαλώνω
suferi     = υποφέρω
avidi      = λαχταρώ
flati      = κολακεύω
lerta      = επιδέξιος ; ικανός
donaco     = δώρο {GType=N}
prediko    = κήρυγμα {GType=N}
tondro     = βροντή {GType=F}
forgeso    = λήθη {GType=F}
rikolti    = θερίζω ; μαζεύω (τη σοδειά)
barono     = βαρόνος {GType=M}
aplaŭdi    = χειροκροτώ
opinio     = γνώμη {GType=F}
malmola    = σκληρός
larmo      = δάκρυ {GType=N}
allogi     = δελεάζω ; προσελκύω
kaprico    = καπρίτσιο {GType=N}
admono     = νουθεσία {GType=F}
infero     = κόλαση {GType=F}
kulero     = κουτάλι {GType=N}
merito     = αξία {GType=F}
kalumnio   = συκοφαντία {GType=F}
beleco     = ομορφιά {GType=F}
ĝuo        = απόλαυση {GType=F}
ezoko      = λούτσος {GType=M}
kranio     = κρανίο {GType=N}
leciono    = μάθημα {GType=N}
jen        = να ; ιδού
tuj        = αμέσως
ŝovi       = σπρώχνω ; χώνω
fadeno     = κλωστή {GType=F} ; νήμα {GType=N}
kontroli   = ελέγχω
etendi     = απλώνω ; επεκτείνω
komenco    = αρχή {GType=F}
dua        = δεύτερος
okazi      = συμβαίνω ; γίνομαι
fido       = πίστη {GType=F} ; εμπιστοσύνη {GType=F}
forlasi    = εγκαταλείπω
kontrolo   = έλεγχος {GType=M}
rimedo     = μέσο {GType=N}
kvanto     = ποσότητα {GType=F}
aldoni     = προσθέτω
bonvoli    = έχω την καλοσύνη
koloro     = χρώμα {GType=N}
rekte      = ευθεία ; κατευθείαν
babili     = φλυαρώ ; κουβεντιάζω
neniom     = καθόλου
trakti     = μεταχειρίζομαι ; πραγματεύομαι
eble       = ίσως
celi       = σημαδεύω ; αποσκοπώ
flanko     = πλευρά {GType=F}
disponi    = διαθέτω
perdiĝi    = χάνομαι
liveri     = παραδίδω ; προμηθεύω
ligi       = δένω ; συνδέω
publika    = δημόσιος
super      = πάνω από
sola       = μόνος ; μοναδικός
supre      = πάνω ; επάνω
sistemo    = σύστημα {GType=N}
mesaĝo     = μήνυμα {GType=N}
ero        = στοιχείο {GType=N} ; κομμάτι {GType=N}
anstataŭigi = αντικαθιστώ
ekstere    = έξω
morti      = πεθαίνω
ludi       = παίζω
fojo       = φορά {GType=F}
titolo     = τίτλος {GType=M}
konveni    = ταιριάζω ; αρμόζω
minuto     = λεπτό {GType=N}
helpo      = βοήθεια {GType=F}
egala      = ίσος
ripeti     = επαναλαμβάνω
neatendita = απρόσμενος ; αναπάντεχος
fine       = τελικά ; επιτέλους
libere     = ελεύθερα
aĉeti      = αγοράζω
persono    = πρόσωπο {GType=N} ; άτομο {GType=N}
frapi      = χτυπώ
rajto      = δικαίωμα {GType=N}
kaŝita     = κρυμμένος ; κρυφός
scienco    = επιστήμη {GType=F}
tiom       = τόσο
nia        = μας ; δικός μας
posedanto  = ιδιοκτήτης {GType=M}
superi     = ξεπερνώ
trans      = πέρα από
baro       = φράγμα {GType=N} ; εμπόδιο {GType=N}
multo      = πλήθος {GType=N}
beni       = ευλογώ
beno       = ευλογία {GType=F}
scio       = γνώση {GType=F}
ŝipo       = πλοίο {GType=N} ; καράβι {GType=N}
timo       = φόβος {GType=M}
boli       = βράζω
koko       = κόκορας {GType=M}
naski      = γεννώ
ĉaso       = κυνήγι {GType=N}
flugi      = πετώ
vana       = μάταιος
batali     = πολεμώ ; αγωνίζομαι
glacio     = πάγος {GType=M}
kapro      = κατσίκα {GType=F} ; τράγος {GType=M}
kanti      = τραγουδώ
paco       = ειρήνη {GType=F}
ora        = χρυσός
pluvo      = βροχή {GType=F}
trinki     = πίνω
moki       = κοροϊδεύω ; χλευάζω
dorso      = πλάτη {GType=F}
vespere    = το βράδυ
famo       = φήμη {GType=F}
korno      = κέρατο {GType=N}
kuiri      = μαγειρεύω
kuraĝo     = θάρρος {GType=N}
dolĉa      = γλυκός
favoro     = χάρη {GType=F} ; εύνοια {GType=F}
cedi       = υποχωρώ ; παραχωρώ
kuŝi       = ξαπλώνω ; κείτομαι
brusto     = στήθος {GType=N}
butero     = βούτυρο {GType=N}
inciti     = ερεθίζω ; πειράζω
petoli     = κάνω αταξίες
pugno      = γροθιά {GType=F}
vango      = μάγουλο {GType=N}
kareso     = χάδι {GType=N}
konstante  = συνεχώς ; διαρκώς
ĉarma      = γοητευτικός ; χαριτωμένος
svingi     = κουνώ ; κραδαίνω
malsati    = πεινώ
ĉagreno    = στενοχώρια {GType=F}
serpento   = φίδι {GType=N}
trankvila  = ήσυχος ; ήρεμος
trankvile  = ήσυχα ; ήρεμα
haŭto      = δέρμα {GType=N}
ŝerco      = αστείο {GType=N}
afabla     = ευγενικός ; φιλικός
kutimo     = συνήθεια {GType=F}
vintro     = χειμώνας {GType=M}
disputi    = διαφωνώ ; λογομαχώ
ansero     = χήνα {GType=F}
festeni    = γλεντώ
prediki    = κηρύττω
tenti      = πειράζω ; δελεάζω
sprito     = πνεύμα (ευφυΐα) {GType=N} ; ευστροφία {GType=F}
estingi    = σβήνω
inklino    = κλίση {GType=F} ; ροπή {GType=F}
mensogo    = ψέμα {GType=N}
najbara    = γειτονικός
promeni    = κάνω βόλτα ; περπατώ
treni      = σέρνω
makulo     = λεκές {GType=M} ; κηλίδα {GType=F}
ornami     = στολίζω
agrabla    = ευχάριστος
perfidi    = προδίδω
profeto    = προφήτης {GType=M}
ĝentila    = ευγενικός
glate      = ομαλά
krevi      = σκάω
defendo    = υπεράσπιση {GType=F} ; άμυνα {GType=F}
forkuri    = φεύγω τρέχοντας ; δραπετεύω
preĝejo    = εκκλησία {GType=F} ; ναός {GType=M}
kondamni   = καταδικάζω
parenco    = συγγενής {GType=M}
rompiĝi    = σπάω
printempo  = άνοιξη {GType=F}
regali     = κερνώ
bruligi    = καίω
kudrilo    = βελόνα {GType=F}
pacienco   = υπομονή {GType=F}
leporo     = λαγός {GType=M}
monero     = νόμισμα {GType=N} ; κέρμα {GType=N}
enspezo    = έσοδο {GType=N}
forpeli    = διώχνω
juĝanto    = δικαστής {GType=M}
kampulo    = χωρικός {GType=M} ; αγρότης {GType=M}
klopodo    = προσπάθεια {GType=F}
promesi    = υπόσχομαι
maldolĉa   = πικρός
doto       = προίκα {GType=F}
kaĉo       = χυλός {GType=M}
krudulo    = αγροίκος {GType=M}
maltrafi   = αστοχώ ; χάνω
ies        = κάποιου
hakilo     = τσεκούρι {GType=N}
malboniĝi  = χειροτερεύω
avarulo    = τσιγκούνης {GType=M}
korniko    = κουρούνα {GType=F}
formanĝi   = καταβροχθίζω
mastrino   = νοικοκυρά {GType=F}
malbonulo  = κακός άνθρωπος {GType=M}
malĝusta   = λανθασμένος ; λάθος
interne    = μέσα
ordigi     = τακτοποιώ ; ταξινομώ
krom       = εκτός από
problemo   = πρόβλημα {GType=N}
provo      = δοκιμή {GType=F} ; απόπειρα {GType=F}
legado     = ανάγνωση {GType=F} ; διάβασμα {GType=N}
eltrovi    = ανακαλύπτω
malpermesi = απαγορεύω
plura      = αρκετοί ; πολλοί
fermi      = κλείνω
eliro      = έξοδος {GType=F}
forĵeti    = πετώ ; ρίχνω
libera     = ελεύθερος
akcepti    = δέχομαι ; αποδέχομαι
mallonga   = κοντός ; σύντομος
troa       = υπερβολικός
lasi       = αφήνω
loka       = τοπικός
antaŭa     = προηγούμενος ; μπροστινός
sekvi      = ακολουθώ
rompi      = σπάω
peco       = κομμάτι {GType=N}
sufiĉa     = αρκετός ; επαρκής
difino     = ορισμός {GType=M}
posedo     = κατοχή {GType=F} ; ιδιοκτησία {GType=F}
enhavo     = περιεχόμενο {GType=N}
maksimuma  = μέγιστος
rado       = ρόδα {GType=F} ; τροχός {GType=M}
lumo       = φως {GType=N}
kvar       = τέσσερα ; τέσσερις
silenta    = σιωπηλός
efiko      = αποτέλεσμα {GType=N} ; επίδραση {GType=F}
klopodi    = προσπαθώ
kies       = ποιανού ; του οποίου
atendo     = αναμονή {GType=F}
proksime   = κοντά
haki       = κόβω (με τσεκούρι) ; πελεκώ
protekti   = προστατεύω
sekreto    = μυστικό {GType=N}
certe      = σίγουρα ; βέβαια
eniri      = μπαίνω
buĉi       = σφάζω
reciproke  = αμοιβαία
permesi    = επιτρέπω
mortigi    = σκοτώνω
alte       = ψηλά
sono       = ήχος {GType=M}
ĉirkaŭ     = γύρω από ; περίπου
vico       = σειρά {GType=F} ; ουρά {GType=F}
semo       = σπόρος {GType=M}
duoble     = διπλά
branĉo     = κλαδί {GType=N}
utilo      = χρησιμότητα {GType=F} ; όφελος {GType=N}
nuda       = γυμνός
profunde   = βαθιά
difekto    = βλάβη {GType=F} ; ελάττωμα {GType=N}
fortika    = γερός ; στέρεος
momento    = στιγμή {GType=F}
proponi    = προτείνω
redoni     = επιστρέφω ; ξαναδίνω
pleniĝi    = γεμίζω
malebligi  = καθιστώ αδύνατο
supo       = σούπα {GType=F}
peni       = προσπαθώ
akra       = κοφτερός ; αιχμηρός
sento      = αίσθημα {GType=N} ; συναίσθημα {GType=N}
papo       = πάπας {GType=M}
porti      = κουβαλώ ; φορώ (ρούχα)
tono       = τόνος {GType=M}
libero     = ελευθερία {GType=F}
dormo      = ύπνος {GType=M}
prezo      = τιμή {GType=F}
mola       = μαλακός
ame        = με αγάπη
veki       = ξυπνώ
hejme      = στο σπίτι
batalo     = μάχη {GType=F} ; αγώνας {GType=M}
vendi      = πουλώ
kredo      = πίστη {GType=F}
reĝa       = βασιλικός
korto      = αυλή {GType=F}
festi      = γιορτάζω
nenie      = πουθενά
osto       = κόκαλο {GType=N}
logi       = δελεάζω ; παρασύρω
ĵuri       = ορκίζομαι
ĵuro       = όρκος {GType=M}
direkti    = κατευθύνω
malantaŭ   = πίσω από
fenestro   = παράθυρο {GType=N}
rido       = γέλιο {GType=N}
rajdi      = ιππεύω
tremi      = τρέμω
vitro      = γυαλί {GType=N}
luno       = φεγγάρι {GType=N} ; σελήνη {GType=F}
kolera     = θυμωμένος
koleri     = θυμώνω
vaporo     = ατμός {GType=M}
frosto     = παγωνιά {GType=F}
hako       = χτύπημα (με τσεκούρι) {GType=N}
objekto    = αντικείμενο {GType=N}
admiri     = θαυμάζω
veturi     = ταξιδεύω (με όχημα) ; πηγαίνω
konsili    = συμβουλεύω
potenca    = ισχυρός ; δυνατός
kuraĝe     = θαρραλέα
gloro      = δόξα {GType=F}
griza      = γκρίζος ; γκρι
barelo     = βαρέλι {GType=N}
lando      = χώρα {GType=F}
preĝi      = προσεύχομαι
mezuri     = μετρώ
rigardo    = βλέμμα {GType=N} ; ματιά {GType=F}
sekreti    = κρατώ μυστικό
honti      = ντρέπομαι
tombo      = τάφος {GType=M}
obei       = υπακούω
puto       = πηγάδι {GType=N}
marĉo      = βάλτος {GType=M}
pinto      = κορυφή {GType=F} ; μύτη (αιχμή) {GType=F}
heredo     = κληρονομιά {GType=F}
arĝento    = ασήμι {GType=N}
nubo       = σύννεφο {GType=N}
simili     = μοιάζω
telero     = πιάτο {GType=N}
tordi      = στρίβω ; στραγγίζω
somero     = καλοκαίρι {GType=N}
ŝlosilo    = κλειδί {GType=N}
respekti   = σέβομαι
malrapide  = αργά
fundo      = πάτος {GType=M} ; βυθός {GType=M}
venki      = νικώ
fingro     = δάχτυλο {GType=N}
malbela    = άσχημος
malfrue    = αργά (την ώρα)
ŝviti      = ιδρώνω
ekkoni     = αναγνωρίζω ; γνωρίζω
kruela     = σκληρός
disputo    = διαφωνία {GType=F} ; λογομαχία {GType=F}
malpura    = βρόμικος
malĝojo    = λύπη {GType=F}
rakonto    = ιστορία {GType=F} ; διήγημα {GType=N}
rekomendo  = σύσταση {GType=F}
flato      = κολακεία {GType=F}
junulo     = νέος {GType=M}
kompati    = λυπάμαι ; συμπονώ
vipo       = μαστίγιο {GType=N}
altaro     = βωμός {GType=M} ; άγια τράπεζα {GType=F}
minaco     = απειλή {GType=F}
malfacila  = δύσκολος
avari      = τσιγκουνεύομαι
droni      = πνίγομαι
pulvo      = μπαρούτι {GType=N}
rusto      = σκουριά {GType=F}
vosto      = ουρά {GType=F}
ĉerpi      = αντλώ
mediti     = στοχάζομαι ; διαλογίζομαι
ripozo     = ξεκούραση {GType=F} ; ανάπαυση {GType=F}
perfido    = προδοσία {GType=F}
spegulo    = καθρέφτης {GType=M}
kraĉi      = φτύνω
intima     = οικείος ; προσωπικός
sopiri     = νοσταλγώ ; λαχταρώ
defendi    = υπερασπίζω ; αμύνομαι
perforte   = με τη βία
fanfaroni  = καυχιέμαι
aludo      = υπαινιγμός {GType=M}
altiri     = ελκύω ; τραβώ
bovido     = μοσχάρι {GType=N}
veneno     = δηλητήριο {GType=N}
fordoni    = παραδίδω ; χαρίζω
martelo    = σφυρί {GType=N}
ridinda    = γελοίος
embaraso   = αμηχανία {GType=F}
juki       = φαγουρίζω
mueli      = αλέθω
meriti     = αξίζω
pinglo     = καρφίτσα {GType=F}
kaldrono   = καζάνι {GType=N}
malutili   = βλάπτω
humoro     = διάθεση {GType=F}
kokido     = κοτόπουλο {GType=N}
lacigi     = κουράζω
veluro     = βελούδο {GType=N}
kastelo    = κάστρο {GType=N}
blindulo   = τυφλός {GType=M}
mortinto   = νεκρός {GType=M}
vilaĝano   = χωριανός {GType=M} ; χωρικός {GType=M}
maljunulo  = γέρος {GType=M}
ĝui        = απολαμβάνω
sieĝi      = πολιορκώ
engluti    = καταπίνω
estinta    = πρώην ; περασμένος
formeti    = βάζω στην άκρη ; αφήνω
varmigi    = ζεσταίνω
aĉetanto   = αγοραστής {GType=M}
laciĝi     = κουράζομαι
loĝejo     = κατοικία {GType=F} ; διαμέρισμα {GType=N}
palaco     = παλάτι {GType=N}
elverŝi    = χύνω
lernado    = μάθηση {GType=F}
fremdulo   = ξένος {GType=M}
generalo   = στρατηγός {GType=M}
proverbo   = παροιμία {GType=F}
malbonigi  = χαλώ ; χειροτερεύω
malriĉigi  = φτωχαίνω
ŝuo        = παπούτσι {GType=N}
riĉiĝi     = πλουτίζω
ĝibulo     = καμπούρης {GType=M}
ebriulo    = μεθυσμένος {GType=M}
kreditoro  = πιστωτής {GType=M}
senlaboreco = ανεργία {GType=F}
grandsinjoro = άρχοντας {GType=M}
normala    = κανονικός
ebligi     = καθιστώ δυνατό ; επιτρέπω
permesata  = επιτρεπόμενος
komparo    = σύγκριση {GType=F}
prosperi   = ευημερώ ; ακμάζω
konsideri  = θεωρώ ; εξετάζω
interna    = εσωτερικός
provizi    = εφοδιάζω ; προμηθεύω
ignori     = αγνοώ
movi       = κινώ ; κουνώ
fluo       = ροή {GType=F} ; ρεύμα {GType=N}
komenca    = αρχικός
rezulto    = αποτέλεσμα {GType=N}
origino    = προέλευση {GType=F} ; καταγωγή {GType=F}
uzo        = χρήση {GType=F}
ekzistanta = υπάρχων
preterpasi = προσπερνώ
vera       = αληθινός ; πραγματικός
maldekstra = αριστερός
ĝuste      = ακριβώς ; σωστά
rajti      = έχω το δικαίωμα
tiam       = τότε
nomi       = ονομάζω
paĝo       = σελίδα {GType=F}
apliki     = εφαρμόζω
papero     = χαρτί {GType=N}
tranĉi     = κόβω
senco      = νόημα {GType=N} ; έννοια {GType=F}
rompita    = σπασμένος
alie       = αλλιώς
bildo      = εικόνα {GType=F}
permeso    = άδεια {GType=F}
aparta     = ξεχωριστός ; ιδιαίτερος
kapablo    = ικανότητα {GType=F}
garantio   = εγγύηση {GType=F}
aparteni   = ανήκω
dato       = ημερομηνία {GType=F}
ŝanĝiĝi    = αλλάζω
sekva      = επόμενος
provizora  = προσωρινός
tute       = εντελώς ; τελείως
dekstra    = δεξιός
teksto     = κείμενο {GType=N}
skribo     = γραφή {GType=F}
dokumento  = έγγραφο {GType=N}
malsama    = διαφορετικός
longo      = μήκος {GType=N}
membro     = μέλος {GType=N}
pozicio    = θέση {GType=F}
intervalo  = διάστημα {GType=N}
tri        = τρία ; τρεις
bazo       = βάση {GType=F}
paŝo       = βήμα {GType=N}
invito     = πρόσκληση {GType=F}
kreo       = δημιούργημα {GType=N} ; δημιουργία {GType=F}
ŝanĝo      = αλλαγή {GType=F}
cifero     = ψηφίο {GType=N}
gamo       = κλίμακα {GType=F} ; φάσμα {GType=N}
aktuala    = τρέχων ; επίκαιρος
blanka     = άσπρος ; λευκός
premi      = πιέζω ; πατώ
preter     = πέρα από ; δίπλα από
kvazaŭ     = σαν να ; λες και
profundo   = βάθος {GType=N}
okupi      = καταλαμβάνω ; απασχολώ
konsenti   = συμφωνώ
toleri     = ανέχομαι
malfermita = ανοιχτός
situacio   = κατάσταση {GType=F}
malligi    = λύνω
fora       = μακρινός
tajpi      = πληκτρολογώ
generi     = παράγω
nivelo     = επίπεδο {GType=N}
validi     = ισχύω
tria       = τρίτος
ricevo     = λήψη {GType=F}
familio    = οικογένεια {GType=F}
ĉefa       = κύριος ; βασικός
montro     = επίδειξη {GType=F}
sekreta    = μυστικός
ŝuti       = ρίχνω ; χύνω
ŝarĝo      = φορτίο {GType=N} ; βάρος {GType=N}
apud       = δίπλα σε ; κοντά σε
larĝa      = φαρδύς ; πλατύς
konsumi    = καταναλώνω
moviĝi     = κινούμαι
adiaŭ      = αντίο
saluti     = χαιρετώ
liberigi   = ελευθερώνω
elspezi    = ξοδεύω
estonta    = μελλοντικός
efiki      = επιδρώ
larĝo      = πλάτος {GType=N}
kompari    = συγκρίνω
disigi     = χωρίζω
ŝalti      = ανάβω ; ενεργοποιώ
elektita   = επιλεγμένος
plue       = παρακάτω ; περαιτέρω
forte      = δυνατά
pensi      = σκέφτομαι
pendi      = κρέμομαι
perdo      = απώλεια {GType=F}
diferenci  = διαφέρω
laŭte      = δυνατά ; φωναχτά
kosto      = κόστος {GType=N}
profunda   = βαθύς
fendi      = σχίζω
puŝi       = σπρώχνω
konsento   = συναίνεση {GType=F} ; συγκατάθεση {GType=F}
kaŭzo      = αιτία {GType=F}
ĉeso       = παύση {GType=F}
ekzameni   = εξετάζω
sensenca   = παράλογος ; χωρίς νόημα
kalendaro  = ημερολόγιο {GType=N}
kvalito    = ποιότητα {GType=F}
senfine    = ατελείωτα
vendisto   = πωλητής {GType=M}
elmeti     = εκθέτω
repreni    = ξαναπαίρνω
regularo   = κανονισμός {GType=M}
respondo   = απάντηση {GType=F}
utili      = χρησιμεύω
funkcii    = λειτουργώ ; δουλεύω
referenco  = αναφορά {GType=F}
forigo     = αφαίρεση {GType=F} ; διαγραφή {GType=F}
ho         = ω ; α
kore       = εγκάρδια
brui       = κάνω θόρυβο
kuro       = τρέξιμο {GType=N}
vido       = όραση {GType=F} ; θέα {GType=F}
filo       = γιος {GType=M}
fera       = σιδερένιος
sali       = αλατίζω
revi       = ονειροπολώ
ekstero    = εξωτερικό {GType=N}
lano       = μαλλί {GType=N}
signo      = σημάδι {GType=N} ; σημείο {GType=N}
cent       = εκατό
kulo       = κουνούπι {GType=N}
vorta      = λεκτικός ; προφορικός
ripo       = πλευρό {GType=N}
nigra      = μαύρος
nokto      = νύχτα {GType=F}
varmo      = ζέστη {GType=F}
karto      = κάρτα {GType=F} ; χάρτης {GType=M}
sankta     = άγιος ; ιερός
boto       = μπότα {GType=F}
acida      = ξινός
infana     = παιδικός
piko       = τσίμπημα {GType=N}
turni      = γυρίζω ; στρέφω
penti      = μετανοώ
pomo       = μήλο {GType=N}
ĉasi       = κυνηγώ
neĝo       = χιόνι {GType=N}
suko       = χυμός {GType=M}
vane       = μάταια
floro      = λουλούδι {GType=N}
penso      = σκέψη {GType=F}
naturo     = φύση {GType=F}
kelo       = υπόγειο {GType=N} ; κελάρι {GType=N}
vendo      = πώληση {GType=F}
savo       = σωτηρία {GType=F} ; διάσωση {GType=F}
ĵeto       = ρίψη {GType=F}
balai      = σκουπίζω
fulmo      = αστραπή {GType=F} ; κεραυνός {GType=M}
flanke     = στο πλάι
kanto      = τραγούδι {GType=N}
virta      = ενάρετος
koto       = λάσπη {GType=F}
krimi      = διαπράττω έγκλημα
malvarmo   = κρύο {GType=N}
rano       = βάτραχος {GType=M}
voĉo       = φωνή {GType=F}
gardo      = φύλαξη {GType=F} ; φρουρά {GType=F}
kavo       = κοιλότητα {GType=F} ; λάκκος {GType=M}
konservi   = διατηρώ ; φυλάω
malantaŭe  = πίσω
brili      = λάμπω
proksima   = κοντινός
danki      = ευχαριστώ
larĝe      = πλατιά
trompi     = εξαπατώ ; ξεγελώ
ĝoji       = χαίρομαι
apogo      = στήριγμα {GType=N} ; υποστήριξη {GType=F}
atako      = επίθεση {GType=F}
malsupre   = κάτω
leki       = γλείφω
peza       = βαρύς
pezo       = βάρος {GType=N}
gvidi      = οδηγώ ; καθοδηγώ
tondi      = κουρεύω
naĝi       = κολυμπώ
sablo      = άμμος {GType=F}
simio      = μαϊμού {GType=F} ; πίθηκος {GType=M}
almozo     = ελεημοσύνη {GType=F}
babilo     = φλυαρία {GType=F}
popola     = λαϊκός
prunti     = δανείζω ; δανείζομαι
neceso     = ανάγκη {GType=F}
levi       = σηκώνω
flamo      = φλόγα {GType=F}
greno      = σιτηρά {GType=P} ; σπόρος {GType=M}
kuraĝa     = θαρραλέος ; γενναίος
ofendi     = προσβάλλω
ofendo     = προσβολή {GType=F}
dolĉe      = γλυκά
glori      = δοξάζω
ŝnuro      = σκοινί {GType=N}
dolora     = επώδυνος
favori     = ευνοώ
kuraci     = γιατρεύω ; θεραπεύω
plendi     = παραπονιέμαι
terura     = τρομερός ; φοβερός
teruro     = τρόμος {GType=M}
konfidi    = εμπιστεύομαι
rozo       = τριαντάφυλλο {GType=N}
ofero      = θυσία {GType=F}
ombro      = σκιά {GType=F}
kolekti    = μαζεύω ; συλλέγω
geedzo     = ζευγάρι (σύζυγοι) {GType=N}
orfo       = ορφανό {GType=N}
riĉo       = πλούτος {GType=M}
adori      = λατρεύω
fiere      = περήφανα
fieri      = υπερηφανεύομαι
verko      = έργο {GType=N}
mizera     = άθλιος
streĉi     = τεντώνω
esplori    = ερευνώ ; εξερευνώ
povo       = δύναμη {GType=F} ; ικανότητα {GType=F}
ĝemi       = βογκώ ; στενάζω
bieno      = κτήμα {GType=N}
brava      = γενναίος
kraki      = τρίζω ; κροταλίζω
prave      = δικαίως ; σωστά
atesto     = μαρτυρία {GType=F} ; πιστοποιητικό {GType=N}
matena     = πρωινός
mateno     = πρωί {GType=N}
petolo     = αταξία {GType=F}
profita    = επικερδής
pastra     = ιερατικός
luksa      = πολυτελής
viando     = κρέας {GType=N}
karaktero  = χαρακτήρας {GType=M}
polvo      = σκόνη {GType=F}
ponto      = γέφυρα {GType=F}
putri      = σαπίζω
trabo      = δοκάρι {GType=N}
vundi      = πληγώνω ; τραυματίζω
insulto    = βρισιά {GType=F} ; προσβολή {GType=F}
kritiki    = επικρίνω ; κριτικάρω
kritiko    = κριτική {GType=F}
malfrua    = αργοπορημένος ; αργός
malriĉa    = φτωχός
pardoni    = συγχωρώ
riproĉi    = κατηγορώ ; επιπλήττω
trankvilo  = ηρεμία {GType=F} ; ησυχία {GType=F}
jugo       = ζυγός {GType=M}
gajni      = κερδίζω
gajno      = κέρδος {GType=N}
gluti      = καταπίνω
imiti      = μιμούμαι
mordo      = δάγκωμα {GType=N}
vilaĝo     = χωριό {GType=N}
preparo    = προετοιμασία {GType=F}
harmonio   = αρμονία {GType=F}
tegmento   = στέγη {GType=F} ; σκεπή {GType=F}
sapo       = σαπούνι {GType=N}
tedo       = πλήξη {GType=F}
avide      = άπληστα
envii      = ζηλεύω ; φθονώ
fliki      = μπαλώνω
forno      = φούρνος {GType=M}
forĝi      = σφυρηλατώ
pruvi      = αποδεικνύω
pruvo      = απόδειξη {GType=F}
riski      = ρισκάρω ; διακινδυνεύω
deveno     = καταγωγή {GType=F}
gazeto     = εφημερίδα {GType=F} ; περιοδικό {GType=N}
malica     = κακόβουλος ; μοχθηρός
bedaŭri    = λυπάμαι
elpensi    = επινοώ
kompato    = συμπόνια {GType=F} ; οίκτος {GType=M}
entrepreni = αναλαμβάνω ; επιχειρώ
iam        = κάποτε
kisi       = φιλώ
ĥina       = κινεζικός
spiti      = αψηφώ
kolego     = συνάδελφος {GType=M}
matura     = ώριμος
resoni     = αντηχώ
advokato   = δικηγόρος {GType=M}
alfabeto   = αλφάβητο {GType=N}
suspekto   = υποψία {GType=F}
malfacile  = δύσκολα
kojno      = σφήνα {GType=F}
argila     = πήλινος
fabelo     = παραμύθι {GType=N}
kameno     = τζάκι {GType=N}
kuseno     = μαξιλάρι {GType=N}
makuli     = λερώνω ; κηλιδώνω
medito     = στοχασμός {GType=M}
rezoni     = συλλογίζομαι
ripozi     = ξεκουράζομαι ; αναπαύομαι
severe     = αυστηρά
pasinta    = περασμένος
plezura    = ευχάριστος
volonte    = πρόθυμα ; ευχαρίστως
enskribi   = εγγράφω ; καταχωρώ
garantii   = εγγυώμαι
mallaŭdi   = κατακρίνω
malŝpari   = σπαταλώ
interkonsento = συμφωνία {GType=F}
maĉi       = μασώ
ruza       = πονηρός ; πανούργος
fripono    = απατεώνας {GType=M}
krediti    = πιστώνω
malsaĝo    = ανοησία {GType=F} ; βλακεία {GType=F}
murmuri    = μουρμουρίζω
ŝmiri      = αλείφω
eterne     = αιώνια
veneni     = δηλητηριάζω
honesta    = τίμιος ; έντιμος
konsoli    = παρηγορώ
malbeno    = κατάρα {GType=F}
retrovi    = ξαναβρίσκω
sendito    = απεσταλμένος {GType=M}
bongusta   = νόστιμος
fianĉino   = αρραβωνιαστικιά {GType=F}
konkordo   = ομόνοια {GType=F}
malhelpi   = εμποδίζω
malvirto   = ελάττωμα {GType=N} ; κακία {GType=F}
portreto   = πορτρέτο {GType=N}
kompetenta = ικανός ; αρμόδιος
kesto      = κιβώτιο {GType=N} ; μπαούλο {GType=N}
korvo      = κοράκι {GType=N}
rabia      = λυσσασμένος
regna      = κρατικός
ŝtipo      = κούτσουρο {GType=N}
elpeli     = εκδιώκω ; διώχνω
elveni     = βγαίνω ; προέρχομαι
esenco     = ουσία {GType=F}
merita     = άξιος
regalo     = κέρασμα {GType=N}
retiri     = αποσύρω
knabino    = κορίτσι {GType=N}
monstro    = τέρας {GType=N}
pravigi    = δικαιολογώ
trezoro    = θησαυρός {GType=M}
violono    = βιολί {GType=N}
ministro   = υπουργός {GType=M}
prospero   = ευημερία {GType=F}
tranĉilo   = μαχαίρι {GType=N}
kaĝo       = κλουβί {GType=N}
amanto     = εραστής {GType=M}
bovino     = αγελάδα {GType=F}
disiĝo     = χωρισμός {GType=M}
domaĝi     = λυπάμαι (να χάσω) ; φείδομαι
domaĝo     = κρίμα {GType=N}
faruno     = αλεύρι {GType=N}
satano     = σατανάς {GType=M}
tapiŝo     = χαλί {GType=N}
ĝojigi     = χαροποιώ ; ευχαριστώ
balailo    = σκούπα {GType=F}
dorloti    = χαϊδεύω ; κακομαθαίνω
elspezo    = δαπάνη {GType=F} ; έξοδο {GType=N}
enspezi    = εισπράττω
frakaso    = πάταγος {GType=M}
majesta    = μεγαλοπρεπής
miliono    = εκατομμύριο {GType=N}
miraklo    = θαύμα {GType=N}
modesta    = μετριόφρων ; σεμνός
vivanto    = ζωντανός {GType=M}
detranĉi   = κόβω
edziniĝi   = παντρεύομαι (για γυναίκα)
kuiristo   = μάγειρας {GType=M}
prudenta   = φρόνιμος ; συνετός
antaŭvidi  = προβλέπω
fremdlando = ξενιτιά {GType=F}
kontentigi = ικανοποιώ
sonĝo      = όνειρο {GType=N}
amboso     = αμόνι {GType=N}
batadi     = χτυπώ επανειλημμένα
kateni     = αλυσοδένω
sekiĝi     = ξεραίνομαι ; στεγνώνω
abelujo    = κυψέλη {GType=F}
senpaga    = δωρεάν
fianĉiĝi   = αρραβωνιάζομαι
mustardo   = μουστάρδα {GType=F}
repacigi   = συμφιλιώνω
cirkonstanco = περίσταση {GType=F}
elvoki     = προκαλώ ; επικαλούμαι
funelo     = χωνί {GType=N}
paciĝo     = συμφιλίωση {GType=F}
pokalo     = κύπελλο {GType=N}
rezina     = ρητινώδης
satigi     = χορταίνω
sciuro     = σκίουρος {GType=M}
sitelo     = κουβάς {GType=M}
timulo     = δειλός {GType=M}
ŝiriĝi     = σκίζομαι
eksalti    = αναπηδώ
elsalti    = πηδώ έξω
fortigi    = δυναμώνω ; ενισχύω
hundido    = κουτάβι {GType=N}
pasanto    = περαστικός {GType=M}
reganto    = ηγεμόνας {GType=M} ; κυβερνήτης {GType=M}
ĉasisto    = κυνηγός {GType=M}
elkreski   = φυτρώνω
nebuligi   = θολώνω
petolado   = σκανταλιές {GType=P}
senhalte   = ασταμάτητα
streĉiĝi   = τεντώνομαι
forveturi  = αναχωρώ ; φεύγω
heredanto  = κληρονόμος {GType=M}
preteksto  = πρόφαση {GType=F}
transmara  = υπερπόντιος
komercisto = έμπορος {GType=M}
supermezura = υπερβολικός
melki      = αρμέγω
reiri      = ξαναπηγαίνω ; γυρίζω πίσω
dometo     = σπιτάκι {GType=N}
foriĝi     = φεύγω ; χάνομαι
milono     = χιλιοστό {GType=N}
pekulo     = αμαρτωλός {GType=M}
ŝafaro     = κοπάδι (προβάτων) {GType=N}
ŝafino     = προβατίνα {GType=F}
botisto    = τσαγκάρης {GType=M}
dronigi    = πνίγω ; βουλιάζω
ebrieco    = μέθη {GType=F}
enpremi    = πιέζω μέσα
faristo    = κατασκευαστής {GType=M}
fiereco    = υπερηφάνεια {GType=F}
griziĝi    = γκριζάρω ; ασπρίζω
klereco    = μόρφωση {GType=F}
kulpulo    = ένοχος {GType=M} ; φταίχτης {GType=M}
lignero    = πελεκούδι {GType=N}
muelilo    = μύλος {GType=M}
praveco    = ορθότητα {GType=F}
razisto    = κουρέας {GType=M}
trabori    = τρυπώ ; διατρυπώ
vendiĝi    = πουλιέμαι
vulturo    = γύπας {GType=M}
blankiĝi   = ασπρίζω
feliĉulo   = τυχερός {GType=M}
kaporalo   = δεκανέας {GType=M}
kreskigi   = καλλιεργώ ; μεγαλώνω
neceseco   = αναγκαιότητα {GType=F}
ŝuldanto   = οφειλέτης {GType=M}
flamiĝema  = εύφλεκτος
malriĉeco  = φτώχεια {GType=F}
vilaĝestro = κοινοτάρχης {GType=M}
malbongusta = άνοστος
bolanta    = που βράζει
praviĝi    = δικαιώνομαι
saltadi    = χοροπηδώ
elverŝiĝi  = χύνομαι
senlanigi  = κουρεύω (πρόβατα)
suferinto  = θύμα {GType=N} ; παθών {GType=M}
anstataŭe  = αντί γι' αυτό ; αντ' αυτού
ekde       = από ; ήδη από
kolumno    = στήλη {GType=F}
skripto    = σενάριο {GType=N}
mencio     = αναφορά {GType=F} ; μνεία {GType=F}
alternativo = εναλλακτική λύση {GType=F}
forviŝi    = σβήνω ; σκουπίζω
reto       = δίχτυ {GType=N} ; δίκτυο {GType=N}
unue       = πρώτα ; πρώτον
detalo     = λεπτομέρεια {GType=F}
ekzemplo   = παράδειγμα {GType=N}
enteni     = περιέχω
konekto    = σύνδεση {GType=F}
spaco      = χώρος {GType=M} ; διάστημα {GType=N} ; κενό (διάστημα) {GType=N}
nuna       = τωρινός ; τρέχων
sintaksa   = συντακτικός
indiko     = ένδειξη {GType=F}
ĉeesti     = παρευρίσκομαι ; είμαι παρών
nula       = μηδενικός
rezervi    = κρατώ ; δεσμεύω
rifuzi     = αρνούμαι
vaka       = κενός ; ελεύθερος
registri   = καταγράφω ; καταχωρώ
fuŝi       = τα κάνω θάλασσα ; χαλώ
dateno     = δεδομένο {GType=N}
numeri     = αριθμώ
kongrua    = συμβατός
kongruo    = αντιστοιχία {GType=F} ; συμφωνία {GType=F}
akomodi    = προσαρμόζω
ĝisdatigo  = ενημέρωση {GType=F}
priskribo  = περιγραφή {GType=F}
signoĉeno  = συμβολοσειρά {GType=F}
homa       = ανθρώπινος
kondiĉo    = όρος {GType=M} ; προϋπόθεση {GType=F}
laste      = τελευταία
samtempe   = ταυτόχρονα
sukcesa    = επιτυχημένος
fiasko     = αποτυχία {GType=F} ; φιάσκο {GType=N}
renkontiĝi = συναντιέμαι
plenumiĝi  = εκπληρώνομαι ; πραγματοποιούμαι
almenaŭ    = τουλάχιστον
necesi     = χρειάζομαι ; είναι απαραίτητο
aritmetika = αριθμητικός
daŭrigi    = συνεχίζω
analizi    = αναλύω
maksimume  = το πολύ ; στο μέγιστο
plursenca  = πολύσημος ; διφορούμενος
permesilo  = άδεια {GType=F}
raporto    = αναφορά {GType=F} ; έκθεση {GType=F}
privata    = ιδιωτικός
renkonti   = συναντώ
kaŭzi      = προκαλώ
konsisti   = αποτελούμαι
prokrastita = αναβληθείς ; καθυστερημένος
aktiva     = ενεργός ; δραστήριος
subteno    = υποστήριξη {GType=F}
programaro = λογισμικό {GType=N}
flago      = σημαία {GType=F}
simbolo    = σύμβολο {GType=N}
vidigi     = δείχνω ; εμφανίζω
sekcio     = τμήμα {GType=N} ; ενότητα {GType=F}
ĝisdatigi  = ενημερώνω
dosiersistemo = σύστημα αρχείων {GType=N}
skribado   = γράψιμο {GType=N} ; εγγραφή {GType=F}
konstruo   = κατασκευή {GType=F}
daŭro      = διάρκεια {GType=F}
plenumo    = εκτέλεση {GType=F} ; εκπλήρωση {GType=F}
regulo     = κανόνας {GType=M}
simple     = απλά ; απλώς
dependi    = εξαρτώμαι
kruda      = ωμός ; ακατέργαστος
ilo        = εργαλείο {GType=N}
certigi    = εξασφαλίζω ; βεβαιώνω
ties       = εκείνου ; του
tabo       = στηλοθέτης {GType=M}
kodo       = κώδικας {GType=M}
konekti    = συνδέω
speciala   = ειδικός
arkivo     = αρχείο {GType=N}
anstataŭigo = αντικατάσταση {GType=F}
biblioteko = βιβλιοθήκη {GType=F}
ĉesigi     = σταματώ ; τερματίζω
dupunkto   = άνω και κάτω τελεία {GType=F}
atendata   = αναμενόμενος
strukturo  = δομή {GType=F}
folio      = φύλλο {GType=N}
sufiĉe     = αρκετά
kutime     = συνήθως
perforta   = βίαιος
tial       = γι' αυτό ; επομένως
unufoje    = μια φορά
bito       = δυφίο {GType=N} ; μπιτ {GType=N}
regula     = κανονικός ; τακτικός
kondiĉa    = υπό όρους
malesti    = απουσιάζω
malsami    = διαφέρω
alinomo    = ψευδώνυμο {GType=N}
savkopio   = αντίγραφο ασφαλείας {GType=N}
apriora    = προεπιλεγμένος (στα προγράμματα) ; εκ των προτέρων
linifino   = τέλος γραμμής {GType=N}
primitiva  = πρωτόγονος
novlinio   = αλλαγή γραμμής {GType=F}
ŝelvariablo = μεταβλητή κελύφους {GType=F}
temo       = θέμα {GType=N}
veto       = στοίχημα {GType=N}
hejma      = σπιτικός ; οικιακός
radiko     = ρίζα {GType=F}
malforta   = αδύναμος
eta        = μικρούλης ; μικροσκοπικός
salto      = άλμα {GType=N} ; πήδημα {GType=N}
demeti     = βγάζω ; αφήνω κάτω
prepari    = προετοιμάζω ; ετοιμάζω
pripensi   = σκέφτομαι ; συλλογίζομαι
superflua  = περιττός
regado     = διακυβέρνηση {GType=F}
do         = λοιπόν
komputilo  = υπολογιστής {GType=M}
limigo     = περιορισμός {GType=M}
versi      = στιχουργώ
ido        = απόγονος {GType=M}
ordinara   = συνηθισμένος ; κοινός
jena       = ο εξής ; ο ακόλουθος
ikono      = εικονίδιο {GType=N} ; εικόνα (θρησκευτική) {GType=F}
iĝi        = γίνομαι
apriore    = εκ των προτέρων ; εξ ορισμού
sekundo    = δευτερόλεπτο {GType=N}
celdosiero = αρχείο προορισμού {GType=N}
vere       = πραγματικά ; αλήθεια
grava      = σημαντικός
angle      = αγγλικά
noti       = σημειώνω
escepto    = εξαίρεση {GType=F}
silente    = σιωπηλά
kutimi     = συνηθίζω
rekomendi  = συνιστώ ; προτείνω
eco        = ιδιότητα {GType=F}
pasigi     = περνώ (τον χρόνο)
plia       = επιπλέον
ene        = μέσα
serĉo      = αναζήτηση {GType=F}
kelka      = μερικοί ; κάποιος
konata     = γνωστός
vosta      = ουραίος
deturno    = εκτροπή {GType=F}
eksvalidiĝi = λήγω
ŝlosilvorto = λέξη-κλειδί {GType=F}
filmeto    = βίντεο {GType=N} ; ταινιούλα {GType=F}
duone      = μισά
sole       = μόνο
absolute   = απολύτως
komence    = στην αρχή
ĉia        = κάθε είδους
necesa     = απαραίτητος ; αναγκαίος
honori     = τιμώ
intereso   = ενδιαφέρον {GType=N}
ia         = κάποιος
heredi     = κληρονομώ
averti     = προειδοποιώ
simile     = παρόμοια
freŝa      = φρέσκος
alvoko     = έκκληση {GType=F} ; κλήση {GType=F}
risko      = κίνδυνος {GType=M} ; ρίσκο {GType=N}
alglui     = κολλώ ; επικολλώ
danĝere    = επικίνδυνα
forpreni   = αφαιρώ ; παίρνω
intenci    = σκοπεύω
semajno    = εβδομάδα {GType=F}
konjekti   = εικάζω
cetero     = υπόλοιπο {GType=N}
elporti    = αντέχω ; υπομένω
aprilo     = Απρίλιος {GType=M}
rifuzo     = άρνηση {GType=F}
forŝovi    = παραμερίζω ; απωθώ
montriĝi   = αποδεικνύομαι ; φαίνομαι
denove     = πάλι ; ξανά
sensignifa = ασήμαντος
sensencaĵo = ανοησία {GType=F} ; ασυναρτησία {GType=F}
aŭtomata   = αυτόματος
normo      = κανόνας {GType=M} ; πρότυπο {GType=N}
grupa      = ομαδικός
marki      = σημαδεύω ; σημειώνω
malfermo   = άνοιγμα {GType=N}
relativa   = σχετικός
realigi    = πραγματοποιώ
malhavi    = στερούμαι
kreado     = δημιουργία {GType=F}
bari       = φράζω
tuto       = σύνολο {GType=N}
remi       = κωπηλατώ
egale      = εξίσου
klara      = σαφής ; καθαρός
leĝe       = νόμιμα
trinko     = ποτό {GType=N}
tasko      = καθήκον {GType=N} ; εργασία {GType=F}
distingi   = διακρίνω
protekto   = προστασία {GType=F}
miksi      = ανακατεύω ; αναμειγνύω
oferi      = θυσιάζω
certa      = βέβαιος ; σίγουρος
ofta       = συχνός
aliri      = πλησιάζω ; έχω πρόσβαση
estro      = αρχηγός {GType=M} ; προϊστάμενος {GType=M}
malvero    = ψέμα {GType=N} ; αναλήθεια {GType=F}
pardono    = συγχώρεση {GType=F}
magia      = μαγικός
aspekti    = φαίνομαι ; μοιάζω
efika      = αποτελεσματικός
gepatro    = γονείς {GType=P}
malapero   = εξαφάνιση {GType=F}
klarigo    = εξήγηση {GType=F}
korekti    = διορθώνω
oportuna   = βολικός
reteni     = συγκρατώ
malpeza    = ελαφρύς
bagatela   = ασήμαντος
ĵus        = μόλις
hodiaŭa    = σημερινός
inviti     = προσκαλώ ; καλώ
sabato     = Σάββατο {GType=N}
sufoki     = πνίγω
malkovri   = ανακαλύπτω ; αποκαλύπτω
nuanco     = απόχρωση {GType=F}
certeco    = βεβαιότητα {GType=F}
ruinigi    = καταστρέφω ; ερειπώνω
dormanta   = κοιμισμένος
malfreŝa   = μπαγιάτικος
vendredo   = Παρασκευή {GType=F}
laŭvole    = κατά βούληση
merkredo   = Τετάρτη {GType=F}
informiĝi  = πληροφορούμαι
eluzita    = φθαρμένος ; μεταχειρισμένος
kaptilo    = παγίδα {GType=F}
profundeco = βάθος {GType=N}
kroma      = επιπλέον ; πρόσθετος
teksta     = κειμενικός
aro        = σύνολο {GType=N} ; ομάδα {GType=F}
dekstre    = δεξιά
numera     = αριθμητικός
simpla     = απλός
ĝenerala   = γενικός
kombini    = συνδυάζω
taŭga      = κατάλληλος
deturni    = εκτρέπω ; αποστρέφω
mala       = αντίθετος
kare       = ακριβά
kora       = εγκάρδιος
seka       = ξερός ; στεγνός
aera       = αέριος ; εναέριος
trio       = τριάδα {GType=F}
balo       = χορός {GType=M}
brua       = θορυβώδης
deka       = δέκατος
deko       = δεκάδα {GType=F}
krio       = κραυγή {GType=F}
sana       = υγιής
bano       = μπάνιο {GType=N}
arko       = τόξο {GType=N} ; αψίδα {GType=F}
nepo       = εγγονός {GType=M}
duona      = μισός
duono      = μισό {GType=N}
flue       = άνετα ; με ευχέρεια
turo       = πύργος {GType=M}
arto       = τέχνη {GType=F}
meze       = στη μέση
hela       = φωτεινός ; ανοιχτόχρωμος
salo       = αλάτι {GType=N}
sona       = ηχητικός
vole       = εκούσια
milo       = χιλιάδα {GType=F}
galo       = χολή {GType=F}
lito       = κρεβάτι {GType=N}
luma       = φωτεινός
lumi       = φέγγω ; λάμπω
valo       = κοιλάδα {GType=F}
sanga      = αιματηρός
mato       = ψάθα {GType=F} ; χαλάκι {GType=N}
baki       = ψήνω (στον φούρνο)
brulo      = καύση {GType=F}
komune     = από κοινού
cento      = εκατοντάδα {GType=F}
muzo       = μούσα {GType=F}
ĝeni       = ενοχλώ
tima       = φοβισμένος ; δειλός
diro       = ρητό {GType=N} ; λόγος {GType=M}
ideo       = ιδέα {GType=F}
nokta      = νυχτερινός
nokte      = τη νύχτα
varma      = ζεστός
varme      = ζεστά
aŭdo       = ακοή {GType=F}
banka      = τραπεζικός
bori       = τρυπώ
muziko     = μουσική {GType=F}
militi     = πολεμώ
milito     = πόλεμος {GType=M}
lama       = κουτσός
lami       = κουτσαίνω
rabi       = ληστεύω
rabo       = ληστεία {GType=F}
spiro      = αναπνοή {GType=F}
piede      = με τα πόδια
veko       = ξύπνημα {GType=N}
flugo      = πτήση {GType=F}
duba       = αμφίβολος
dubo       = αμφιβολία {GType=F}
neĝi       = χιονίζει
tiro       = τράβηγμα {GType=N}
okula      = οφθαλμικός
ĉevala     = αλογίσιος
apro       = αγριογούρουνο {GType=N}
rimo       = ομοιοκαταληξία {GType=F} ; ρίμα {GType=F}
abelo      = μέλισσα {GType=F}
brano      = πίτουρο {GType=N}
flori      = ανθίζω
trafe      = εύστοχα
komandi    = διατάζω ; διοικώ
gaja       = χαρούμενος ; εύθυμος
karbo      = κάρβουνο {GType=N}
lavo       = πλύσιμο {GType=N}
pasio      = πάθος {GType=N}
oriente    = ανατολικά
okaza      = τυχαίος
ŝarĝa      = φορτηγός
ŝarĝi      = φορτώνω
strato     = δρόμος {GType=M} ; οδός {GType=F}
nevo       = ανιψιός {GType=M}
reĝi       = βασιλεύω
glita      = γλιστερός
gliti      = γλιστρώ
kota       = λασπωμένος
paca       = ειρηνικός
tani       = βυρσοδεψώ ; δεψώ
festa      = γιορτινός ; εορταστικός
krimo      = έγκλημα {GType=N}
malvarme   = κρύα
direkto    = κατεύθυνση {GType=F}
juĝa       = δικαστικός
leĝa       = νόμιμος ; νομικός
danco      = χορός {GType=M}
hunda      = σκυλίσιος
pasto      = ζύμη {GType=F} ; πάστα {GType=F}
atente     = προσεκτικά
atento     = προσοχή {GType=F}
decide     = αποφασιστικά
skui       = τινάζω ; κουνώ
rajde      = καβάλα ; έφιππος
rondo      = κύκλος {GType=M}
tremo      = τρεμούλα {GType=F} ; τρόμος {GType=M}
ĉiela      = ουράνιος
tranĉa     = κοφτερός
komerca    = εμπορικός
komerci    = εμπορεύομαι
komerco    = εμπόριο {GType=N}
persona    = προσωπικός
moko       = κοροϊδία {GType=F} ; χλευασμός {GType=M}
apude      = δίπλα ; πλάι
kvina      = πέμπτος
trompa     = απατηλός
trompo     = απάτη {GType=F}
apogi      = ακουμπώ ; στηρίζω
malsana    = άρρωστος
okcidente  = δυτικά
iome       = κάπως ; λιγάκι
pezi       = ζυγίζω
gvido      = καθοδήγηση {GType=F}
fleksi     = λυγίζω ; κάμπτω
fosi       = σκάβω
foso       = τάφρος {GType=F} ; χαντάκι {GType=N}
naĝo       = κολύμπι {GType=N}
froti      = τρίβω
plumo      = φτερό {GType=N} ; πένα {GType=F}
demono     = δαίμονας {GType=M}
popolo     = λαός {GType=M}
prunto     = δάνειο {GType=N}
studo      = μελέτη {GType=F} ; σπουδή {GType=F}
blinda     = τυφλός
blinde     = τυφλά
ĝibo       = καμπούρα {GType=F}
dikti      = υπαγορεύω
flami      = φλέγομαι
grati      = ξύνω ; γρατζουνώ
grato      = γρατζουνιά {GType=F}
metro      = μέτρο {GType=N}
rosti      = ψήνω ; καβουρδίζω
biblio     = Βίβλος {GType=F} ; Αγία Γραφή {GType=F}
cindro     = στάχτη {GType=F}
france     = γαλλικά
maŝine     = μηχανικά
parado     = παρέλαση {GType=F}
abomeni    = σιχαίνομαι ; απεχθάνομαι
interesi   = ενδιαφέρω
progresi   = προοδεύω
nei        = αρνούμαι
seli       = σελώνω
vagi       = περιπλανιέμαι
ĉelo       = κύτταρο {GType=N} ; κελί {GType=N}
dorno      = αγκάθι {GType=N}
fakto      = γεγονός {GType=N}
klini      = γέρνω ; σκύβω
kurba      = καμπύλος
verŝi      = χύνω ; σερβίρω (ποτό)
malami     = μισώ
malamo     = μίσος {GType=N}
pafilo     = όπλο {GType=N} ; τουφέκι {GType=N}
teruri     = τρομοκρατώ ; τρομάζω
vizito     = επίσκεψη {GType=F}
mallonge   = σύντομα
enua       = βαρετός
enuo       = πλήξη {GType=F} ; ανία {GType=F}
frapo      = χτύπημα {GType=N}
graso      = λίπος {GType=N}
nutra      = θρεπτικός
palpi      = ψηλαφώ
hazardo    = τύχη {GType=F} ; σύμπτωση {GType=F}
sekrete    = κρυφά
ekstreme   = εξαιρετικά ; υπερβολικά
ravi       = γοητεύω ; μαγεύω
honto      = ντροπή {GType=F}
surda      = κουφός
kresko     = ανάπτυξη {GType=F}
bonfaro    = ευεργεσία {GType=F}
nuko       = σβέρκος {GType=M}
razi       = ξυρίζω
briko      = τούβλο {GType=N}
densa      = πυκνός
eduki      = ανατρέφω ; μορφώνω
eniro      = είσοδος {GType=F}
korbo      = καλάθι {GType=N}
pereo      = χαμός {GType=M} ; αφανισμός {GType=M}
rajte      = δικαιωματικά
sorĉo      = μάγια {GType=P}
vasta      = εκτεταμένος ; απέραντος
vaste      = ευρέως
vermo      = σκουλήκι {GType=N}
akcelo     = επιτάχυνση {GType=F}
akordo     = συγχορδία {GType=F} ; συμφωνία {GType=F}
feliĉe     = ευτυχώς
hereda     = κληρονομικός
livero     = παράδοση {GType=F} ; προμήθεια {GType=F}
mizeri     = ζω στη δυστυχία
streĉo     = ένταση {GType=F}
esploro    = έρευνα {GType=F}
proceso    = δίκη {GType=F}
gute       = σταγόνα σταγόνα
guti       = στάζω
olea       = λαδερός
puŝo       = σπρώξιμο {GType=N} ; ώθηση {GType=F}
knaba      = αγορίστικος
knabo      = αγόρι {GType=N}
krako      = κρότος {GType=M}
kroni      = στέφω
krono      = στέμμα {GType=N} ; κορόνα {GType=F}
pravi      = έχω δίκιο
atesti     = μαρτυρώ ; πιστοποιώ
drinki     = μεθοκοπώ
matene     = το πρωί
modera     = μέτριος ; μετριοπαθής
modere     = μέτρια
modero     = μετριοπάθεια {GType=F}
petola     = άτακτος ; σκανταλιάρης
rivera     = ποτάμιος
sovaĝa     = άγριος
foresti    = απουσιάζω
foresto    = απουσία {GType=F}
profite    = επικερδώς
eksplodi   = εκρήγνυμαι ; σκάω
muta       = βουβός ; μουγγός
pavo       = παγώνι {GType=N}
ungo       = νύχι {GType=N}
bordo      = ακτή {GType=F} ; όχθη {GType=F}
ebria      = μεθυσμένος
ebrio      = μέθη {GType=F}
hejti      = θερμαίνω ; ανάβω (τη σόμπα)
kudri      = ράβω
rando      = άκρη {GType=F} ; χείλος {GType=N}
diboĉi     = κραιπαλιάζω ; ξεφαντώνω
ekscii     = μαθαίνω
humila     = ταπεινός
kaŝite     = κρυφά
monaĥo     = μοναχός {GType=M} ; καλόγερος {GType=M}
sentima    = άφοβος
sentime    = άφοβα
spirita    = πνευματικός
spirito    = πνεύμα {GType=N}
ĉies       = όλων ; του καθενός
ŝia        = της ; δικός της
kial       = γιατί
ilia       = τους ; δικός τους
plu        = πια ; περισσότερο
po         = ανά
jes        = ναι
iel        = κάπως
neniel     = με κανέναν τρόπο ; καθόλου
sep        = εφτά ; επτά
ie         = κάπου
ok         = οχτώ ; οκτώ
ses        = έξι
malgraŭ    = παρά ; παρ' όλο
ial        = για κάποιο λόγο
ĉiel       = με κάθε τρόπο
ĉiom       = όλο ; τα πάντα
nenies     = κανενός
nul        = μηδέν
kvin       = πέντε
naŭ        = εννέα ; εννιά
mil        = χίλια
kvankam    = αν και ; παρόλο που
hieraŭ     = χθες ; χτες
