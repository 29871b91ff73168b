# Hebrew and Persian are written in their own letters; mkdata gives them the forms typing
# gives them (final letters, joined Arabic-script forms).
@language HE
hundo = כלב
tago = יום
# Left out of the database: the lookup reads a Hebrew word's display text as question marks.
@alt כלבא = כלב
