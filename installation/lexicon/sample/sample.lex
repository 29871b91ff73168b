# A small example of every part of the format. mkdata reads only the *.lex files directly in
# installation/lexicon/, so this file is not part of the installation; the tests read it.
@language NL
@edition 01-12-2026

# Entry lines: Esperanto headword = translations separated by ";".
hundo    = hond {Type=0 GType=M Omschr="huisdier dat blaft"}
banko    = bank {Type=0 GType=F}
banko1   = bank (om op te zitten) {Type=0 GType=F}
banko2   = oever {Type=0 GType=M} ; wal {Type=0 GType=M}
infano   = kind {Type=9 GType=N KeyNo=1}
lavi     = wassen {Type=40 GType=t}
sin lavi = zich wassen {Type=40 GType=r}
kuri     = lopen {Type=44 GType=i KeyNo=1}
ĉambro   = kamer {Type=0 GType=F}
kafejo   = café {Type=2 GType=N}

# Alternative spellings, place names and rows of the extra tables.
@alt kamr = kamer
@alt cafe = café
@place Parizo = Parijs
@place Nederlando = Nederland ; Holland
@place Berlino = Berlijn
@row IrregularNouns KeyNo=1 Meervoud="kinderen" Verkleinvorm="/"
@row StrongVerbs KeyNo=1 SPresentForm="loop" PPresentForm="lopen" SPastForm="liep" PPastForm="liepen" PastParticiple="gelopen"
@row Prefixes Prefix="aan"
