# The Esperanto side of the curated word lists: the numbered homonyms they use, a few rarer
# headwords, and ambiguous words for the ambiguity filter of the lookup.
@language ES

banko      {Type=0 SubType=1 Descr="institucio, kiu gardas kaj pruntedonas monon"}
banko1     {Type=0 SubType=1 Descr="longa sidilo por pluraj personoj"}
banko2     {Type=0 SubType=1 Descr="rando de rivero aŭ lago"}
vato       {Type=0 SubType=1 Descr="molaĵo el kotonaj fibroj, uzata por pansi"}
vato1      {Type=0 SubType=1 Descr="unuo de povumo"}
kuriero    {Type=0 SubType=1 Descr="persono, kiu portas mesaĝojn"}
ellitiĝi   {Type=3 SubType=1 Descr="leviĝi el la lito"}
transloĝiĝi {Type=3 SubType=1 Descr="ekloĝi en alia loko"}
plenkreski {Type=3 SubType=1 Descr="kreski ĝis plenaĝo"}
piediri    {Type=3 SubType=1}
sin rememori {Type=3 SubType=3}
sin lavi   {Type=3 SubType=3}

@ambig vato = kotona molaĵo aŭ unuo de povumo
@ambig Venuso = *planedo kaj diino de la amo
@ambig Marso = *planedo kaj dio de la milito
@ambig Merkuro = *planedo kaj dio de la komerco
