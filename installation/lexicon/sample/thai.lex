@language TH
akvo = น้ำ [nám]
hundo = สุนัข [sù-nák] ; หมา [mǎa]
