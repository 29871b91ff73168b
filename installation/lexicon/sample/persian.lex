@language PE
hundo = سگ [sag]
libro = کتاب [ketâb]
