#pragma once
// Character numbers: the program's own numbering of the characters of every script.
// 0 means no character, -1 the result of a conversion that finds none. Stored texts hold two
// bytes per character, low byte first. The whole numbering is the table
// installation/chars/chars.txt; the numbers the code relies on are named here.

#include <cstdint>
#include <vector>

namespace wendra {

using CharNum = std::int16_t;
using CharText = std::vector<CharNum>;

inline constexpr CharNum kNoChar = 0;
inline constexpr CharNum kCharNotFound = -1;

// Latin letters, digits and signs.
inline constexpr CharNum kCharCapitalA = 1; // A-Z are 1-26
inline constexpr CharNum kCharCapitalZ = 26;
inline constexpr CharNum kCharDigit0 = 27; // 0-9 are 27-36
inline constexpr CharNum kCharDigit9 = 36;
inline constexpr CharNum kCharFullStop = 37;
inline constexpr CharNum kCharComma = 38;
inline constexpr CharNum kCharColon = 39;
inline constexpr CharNum kCharSemicolon = 40;    // also separates translations
inline constexpr CharNum kCharQuestionMark = 41; // shown for anything unknown
inline constexpr CharNum kCharExclamationMark = 43;
inline constexpr CharNum kCharPlus = 45;
inline constexpr CharNum kCharSlash = 48;
inline constexpr CharNum kCharLoweredDigit0 = 49; // lowered digits 0-9 are 49-58
inline constexpr CharNum kCharSmallA = 59;        // a-z are 59-84
inline constexpr CharNum kCharSmallZ = 84;
inline constexpr CharNum kCharOpenParen = 85; // ( ) [ ] < > { } are 85-92
inline constexpr CharNum kCharLessThan = 89;
inline constexpr CharNum kCharGreaterThan = 90;
inline constexpr CharNum kCharCapitalAE = 93;
inline constexpr CharNum kCharCapitalIJ = 94;
inline constexpr CharNum kCharCapitalOE = 95;
inline constexpr CharNum kCharSmallAE = 96;
inline constexpr CharNum kCharSmallIJ = 97;
inline constexpr CharNum kCharSmallOE = 98;
inline constexpr CharNum kCharRaisedDigit0 = 100;  // raised digits 0-9 are 100-109
inline constexpr CharNum kCharHomonymDigit1 = 101; // the second series 1-9 (homonyms, tones)
inline constexpr CharNum kCharHomonymDigit9 = 109;
inline constexpr CharNum kCharApostrophe = 351; // also the closing single quote
inline constexpr CharNum kCharOpeningSingleQuote = 352;
inline constexpr CharNum kCharDoubleAcuteSign = 353; // typed after o u O U
inline constexpr CharNum kCharHardSignMark = 354;    // transliteration of the hard sign
inline constexpr CharNum kCharRaiseSign = 356;       // raises and lowers the digit before it
inline constexpr CharNum kCharOpeningDoubleQuote = 1313;
inline constexpr CharNum kCharClosingDoubleQuote = 1312;
inline constexpr CharNum kCharHyphen = 788;
inline constexpr CharNum kCharSmallEth = 789;
inline constexpr CharNum kCharCapitalEth = 790;
inline constexpr CharNum kCharRaisedN = 1250;

// Esperanto letters.
inline constexpr CharNum kCharCapitalCCircumflex = 164;
inline constexpr CharNum kCharCapitalGCircumflex = 166;
inline constexpr CharNum kCharCapitalHCircumflex = 167;
inline constexpr CharNum kCharCapitalJCircumflex = 169;
inline constexpr CharNum kCharCapitalSCircumflex = 171;
inline constexpr CharNum kCharSmallCCircumflex = 176;
inline constexpr CharNum kCharSmallGCircumflex = 178;
inline constexpr CharNum kCharSmallHCircumflex = 179;
inline constexpr CharNum kCharSmallJCircumflex = 181;
inline constexpr CharNum kCharSmallSCircumflex = 183;
inline constexpr CharNum kCharCapitalUBreve = 220;
inline constexpr CharNum kCharSmallUBreve = 224;

// Wildcards of the pattern search.
inline constexpr CharNum kCharAnySingle = 343;   // any single character
inline constexpr CharNum kCharAnySequence = 358; // any sequence (also "*")

// Greek.
inline constexpr CharNum kCharGreekCapitalAlpha = 369; // capitals Α-Ω are 369-392
inline constexpr CharNum kCharGreekCapitalOmega = 392;
inline constexpr CharNum kCharGreekSmallAlpha = 393;
inline constexpr CharNum kCharGreekSmallSigma = 409;
inline constexpr CharNum kCharGreekFinalSigma = 410;
inline constexpr CharNum kCharGreekSmallOmega = 416;
inline constexpr CharNum kCharGreekSmallIota = 431;
inline constexpr CharNum kCharGreekRoughBreathing = 439; // written before a capital
inline constexpr CharNum kCharGreekSmoothBreathing = 440;
inline constexpr CharNum kCharGreekAccentMark = 1023; // typed before a capital vowel

// Cyrillic (Russian order, Ё after Е).
inline constexpr CharNum kCharCyrillicFirstCapital = 441;
inline constexpr CharNum kCharCyrillicLastCapital = 473;
inline constexpr CharNum kCharCyrillicFirstSmall = 474;
inline constexpr CharNum kCharCyrillicLastSmall = 506;

// Other signs.
inline constexpr CharNum kCharRemarkMark = 626;
inline constexpr CharNum kCharBlank = 722;
inline constexpr CharNum kCharLineBreak = 723;
inline constexpr CharNum kCharPhoneticSemicolon = 708; // separates transcriptions

// Thai: consonants 639-682, signs 683-711, digits 712-721.
inline constexpr CharNum kCharThaiFirst = 639;
inline constexpr CharNum kCharThaiLastConsonant = 682;
inline constexpr CharNum kCharThaiLast = 721;
inline constexpr CharNum kCharThaiSaraE = 685;
inline constexpr CharNum kCharThaiSaraAe = 1009; // two sara e

// Irish: plain 724-759, dotted 760-777, long vowels 778-787.
inline constexpr CharNum kCharIrishFirst = 724;
inline constexpr CharNum kCharIrishFirstDotted = 760;
inline constexpr CharNum kCharIrishFirstLong = 778;
inline constexpr CharNum kCharIrishLast = 787;

// Lao.
inline constexpr CharNum kCharLaoFirst = 900;
inline constexpr CharNum kCharLaoLast = 951;
inline constexpr CharNum kCharLaoSaraE = 909;
inline constexpr CharNum kCharLaoSaraAe = 950; // two sara e

// Hebrew 1085-1111 (final forms follow their normal forms); Arabic script 1114-1351.
inline constexpr CharNum kCharHebrewFirst = 1085;
inline constexpr CharNum kCharHebrewLast = 1111;
inline constexpr CharNum kCharArabicFirst = 1114;
inline constexpr CharNum kCharArabicNonJoiner = 1501; // the Persian keyboard's non-joiner

// Devanagari: everything above 1984; 1985 stops the next composition, consonants 2000-2032.
inline constexpr CharNum kCharDevanagariNoCompose = 1985;
inline constexpr CharNum kCharDevanagariFirstConsonant = 2000;
inline constexpr CharNum kCharDevanagariLastConsonant = 2032;

} // namespace wendra
