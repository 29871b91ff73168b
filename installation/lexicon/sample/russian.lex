# Words in their own script, and transcriptions (used by Thai, Lao and Persian).
@language RU
kato = кошка (female) ; кот
akvo = вода {Type=0 GType=F}
