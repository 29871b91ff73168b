# Hebrew and Persian are written in their own letters; mkdata gives them the forms typing
# gives them (final letters, joined Arabic-script forms).
@language HE
hundo = כלב
tago = יום
