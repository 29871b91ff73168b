# The Esperanto side of the example: word classes, descriptions, ambiguous words and
# alternative spellings of ESPERANT.MDB.
@language ES

hundo    {Type=0 SubType=1 Descr="hejma besto, kiu bojas"}
banko1   {Type=0 SubType=1}
sin lavi {Type=3 SubType=3}
Parizo   {Type=0 SubType=0}

@ambig Esperanto = *la lingvo
@ambig esperanto = persono, kiu esperas
@alt Euxropo = Eŭropo
