#pragma once
// The 8-bit key codes of the keyboard maps: the Western code page (ISO 8859-1 with the extra
// letters and signs of Windows-1252 in 128-159). A typed character reaches the maps as its code
// here, whatever keyboard layout the desktop uses.

#include <string>

namespace wendra {

// The character of key code `code`; 0 for the few codes without one (129, 141, 143, 144, 157)
// and for the control codes (below 32, and 127).
char32_t KeyCodeToUnicode(unsigned char code);
// The key code of a character, or -1 when the code page has none.
int UnicodeToKeyCode(char32_t c);
// Key code text (8-bit) as UTF-8 for display; codes without a character show as "?".
std::string KeyTextToUtf8(const std::string& keyText);
void AppendUtf8(std::string& out, char32_t c);

} // namespace wendra
