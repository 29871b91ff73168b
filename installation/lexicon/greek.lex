# Modern Greek (νέα ελληνικά), monotonic spelling. Nouns carry their gender in GType (M, F, N).
@language NG
@edition 01-12-2026

akvo       = νερό {GType=N}
fajro      = φωτιά {GType=F}
tero       = γη {GType=F} ; χώμα (το έδαφος) {GType=N}
aero       = αέρας {GType=M}
suno       = ήλιος {GType=M}
luno       = φεγγάρι {GType=N} ; σελήνη {GType=F}
stelo      = αστέρι {GType=N}
ĉielo      = ουρανός {GType=M}
pluvo      = βροχή {GType=F}
neĝo       = χιόνι {GType=N}
vento      = άνεμος {GType=M}
maro       = θάλασσα {GType=F}
rivero     = ποτάμι {GType=N} ; ποταμός {GType=M}
monto      = βουνό {GType=N}
arbo       = δέντρο {GType=N}
floro      = λουλούδι {GType=N}
herbo      = χόρτο {GType=N}
ŝtono      = πέτρα {GType=F}
vintro     = χειμώνας {GType=M}
somero     = καλοκαίρι {GType=N}

tago       = μέρα {GType=F} ; ημέρα {GType=F}
nokto      = νύχτα {GType=F}
mateno     = πρωί {GType=N}
vespero    = βράδυ {GType=N}
jaro       = χρόνος {GType=M} ; έτος {GType=N}
monato     = μήνας {GType=M}
semajno    = εβδομάδα {GType=F}
horo       = ώρα {GType=F}
tempo      = χρόνος {GType=M} ; καιρός (εποχή) {GType=M}
vetero     = καιρός {GType=M}

homo       = άνθρωπος {GType=M}
viro       = άντρας {GType=M}
virino     = γυναίκα {GType=F}
infano     = παιδί {GType=N}
patro      = πατέρας {GType=M}
patrino    = μητέρα {GType=F} ; μάνα {GType=F}
frato      = αδελφός {GType=M} ; αδερφός {GType=M}
fratino    = αδελφή {GType=F} ; αδερφή {GType=F}
filo       = γιος {GType=M}
filino     = κόρη {GType=F}
amiko      = φίλος {GType=M}
amikino    = φίλη {GType=F}
nomo       = όνομα {GType=N}
kapo       = κεφάλι {GType=N}
okulo      = μάτι {GType=N}
orelo      = αυτί {GType=N}
nazo       = μύτη {GType=F}
buŝo       = στόμα {GType=N}
mano       = χέρι {GType=N}
piedo      = πόδι {GType=N}
koro       = καρδιά {GType=F}
sango      = αίμα {GType=N}

hundo      = σκύλος {GType=M}
kato       = γάτα {GType=F}
ĉevalo     = άλογο {GType=N}
bovino     = αγελάδα {GType=F}
birdo      = πουλί {GType=N}
fiŝo       = ψάρι {GType=N}

domo       = σπίτι {GType=N}
pordo      = πόρτα {GType=F}
fenestro   = παράθυρο {GType=N}
tablo      = τραπέζι {GType=N}
seĝo       = καρέκλα {GType=F}
lito       = κρεβάτι {GType=N}
libro      = βιβλίο {GType=N}
letero     = γράμμα {GType=N} ; επιστολή {GType=F}
lernejo    = σχολείο {GType=N}
urbo       = πόλη {GType=F}
vilaĝo     = χωριό {GType=N}
vojo       = δρόμος {GType=M}
ŝipo       = πλοίο {GType=N} ; καράβι {GType=N}
lando      = χώρα {GType=F}
lingvo     = γλώσσα {GType=F}
vorto      = λέξη {GType=F}
vortaro    = λεξικό {GType=N}

pano       = ψωμί {GType=N}
lakto      = γάλα {GType=N}
viando     = κρέας {GType=N}
vino       = κρασί {GType=N}
teo        = τσάι {GType=N}
kafo       = καφές {GType=M}
salo       = αλάτι {GType=N}
ovo        = αυγό {GType=N}
mono       = χρήματα {GType=P} ; λεφτά {GType=P}

banko      = τράπεζα (πιστωτικό ίδρυμα) {GType=F}
banko1     = παγκάκι {GType=N}
banko2     = όχθη {GType=F}
vato       = βαμβάκι (για επίδεσμο) {GType=N}
vato1      = βατ (μονάδα ισχύος) {GType=N}

unu        = ένα ; ένας
du         = δύο
tri        = τρία
kvar       = τέσσερα
kvin       = πέντε
dek        = δέκα
cent       = εκατό

granda     = μεγάλος
malgranda  = μικρός
bona       = καλός
malbona    = κακός
nova       = καινούργιος ; νέος
malnova    = παλιός
juna       = νέος
bela       = ωραίος ; όμορφος
varma      = ζεστός
malvarma   = κρύος
blanka     = άσπρος ; λευκός
nigra      = μαύρος
ruĝa       = κόκκινος
verda      = πράσινος
blua       = μπλε ; γαλάζιος (ανοιχτό μπλε)

esti       = είμαι
havi       = έχω
iri        = πηγαίνω ; πάω
veni       = έρχομαι
vidi       = βλέπω
aŭdi       = ακούω
manĝi      = τρώω
trinki     = πίνω
dormi      = κοιμάμαι
paroli     = μιλάω ; μιλώ
skribi     = γράφω
legi       = διαβάζω
scii       = ξέρω
ami        = αγαπώ
doni       = δίνω
fari       = κάνω
labori     = δουλεύω
lerni      = μαθαίνω

kaj        = και
sed        = αλλά
en         = σε
kun        = με
jes        = ναι
ne         = όχι ; δεν
dankon     = ευχαριστώ
saluton    = γεια σου ; γεια σας (ευγενικά)
bonan tagon = καλημέρα

# Words typed without the stress mark, and older spellings, with their standard forms.
@alt καλημερα = καλημέρα
@alt ευχαριστω = ευχαριστώ
@alt νερο = νερό
@alt σπιτι = σπίτι

@place Grekio = Ελλάδα
@place Ateno = Αθήνα
@place Tesaloniko = Θεσσαλονίκη
@place Kipro = Κύπρος
@place Kreto = Κρήτη
@place Parizo = Παρίσι
@place Eŭropo = Ευρώπη

mi         = εγώ
vi         = εσύ ; εσείς (ευγενικά ή πληθυντικός)
li         = αυτός
ŝi         = αυτή
ni         = εμείς
ili        = αυτοί
kiu        = ποιος
kio        = τι
kie        = πού
kiam       = πότε
nun        = τώρα
hodiaŭ     = σήμερα
morgaŭ     = αύριο
hieraŭ     = χθες ; χτες
dento      = δόντι {GType=N}
haro       = μαλλιά (στο κεφάλι) {GType=P} ; τρίχα {GType=F}
pomo       = μήλο {GType=N}
longa      = μακρύς
mallonga   = κοντός
atendi     = περιμένω
aĉeti      = αγοράζω
helpi      = βοηθώ
trovi      = βρίσκω
