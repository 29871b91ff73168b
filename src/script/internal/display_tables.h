#pragma once
// The display-code tables, read from their texts while compiling so that looking a number up
// costs an index, and so that the letter conversion can build its tables from them while
// compiling too.

#include "script/char_num.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wendra::display_internal {

// The tables as "number:code" items; "a-b:c-d" is a run of consecutive numbers and codes.
inline constexpr std::string_view kWestern =
    "1-26:65-90, 27-36:48-57, 37:46, 38:44, 39:58, 40:59, 43:33, 48:47, 59-84:97-122, 89:60, 90:62, 93:198, "
    "94:221, 95:140, 96:230, 97:253, 98:156, 101-109:49-57, 110:196, 111:203, 112:207, 113:214, 114:220, 116:228, "
    "117:235, 118:239, 119:246, 120:252, 122:197, 124:229, 126:216, 127:248, 128:223, 129:222, 130:254, 131:193, "
    "133:201, 134:205, 136:211, 138:218, 139:221, 142:225, 144:233, 145:237, 147:243, 149:250, 150:253, 153:192, "
    "154:200, 155:204, 156:210, 157:217, 158:224, 159:232, 160:236, 161:242, 162:249, 163:194, 164:81, 165:202, "
    "166:35, 167:125, 168:206, 169:93, 170:212, 171:88, 172:219, 175:226, 176:113, 177:234, 178:64, 179:123, "
    "180:238, 181:91, 182:244, 183:120, 184:251, 187:199, 192:231, 207:195, 209:209, 210:213, 212:227, 214:241, "
    "215:245, 220:87, 224:119, 351:39, 352:145, 722:32, 788:45, 789:240, 790:208, 1250:175";

inline constexpr std::string_view kCyrillic =
    "37:46, 40:59, 89:60, 90:62, 441-442:65-66, 443:86, 444:71, 445-446:68-69, 447:203, 448:88, 449:90, "
    "450-457:73-80, 458-461:82-85, 462:70, 463:72, 464:67, 465:81, 466:87, 467:165, 468:34, 469:89, 471:200, "
    "472:217, 473:192, 474-475:97-98, 476:118, 477:103, 478-479:100-101, 480:235, 481:120, 482:122, 483-490:105-112, "
    "491-494:114-117, 495:102, 496:104, 497:99, 498:113, 499:119, 500:36, 501:34, 502:121, 503:39, 504:232, 505:249, "
    "506:224, 722:32, 788:45";

inline constexpr std::string_view kBaltic =
    "1-16:65-80, 18-21:82-85, 23:87, 25-26:89-90, 37:46, 40:59, 59-74:97-112, 76-79:114-117, 81:119, "
    "83-84:121-122, 89:60, 90:62, 273:194, 274:202, 275:206, 276:212, 277:219, 280:226, 281:234, 282:238, 283:244, "
    "284:251, 351:39, 722:32, 788:45";

inline constexpr std::string_view kCentralEuropean =
    "1-26:65-90, 37:46, 40:59, 59-84:97-122, 89:60, 90:62, 113:214, 114:220, 119:246, 120:252, "
    "123:217, 125:249, 131:193, 132:169, 133:201, 134:205, 135:209, 136:211, 137:64, 138:218, 139:221, 140:42, "
    "142:225, 143:162, 144:233, 145:237, 146:241, 147:243, 148:36, 149:250, 150:253, 151:43, 202:165, 206:51, "
    "225:199, 226:208, 227:202, 229:209, 230:182, 231:64, 232:222, 233:165, 234:231, 235:240, 236:234, 238:241, "
    "239:174, 240:36, 241:254, 242:51, 249:163, 252:33, 263:192, 264:200, 268:224, 269:232, 332:212, 333:219, "
    "335:244, 336:251, 351:39, 722:32, 788:45";

inline constexpr std::string_view kTurkish =
    "1-16:65-80, 18-22:82-86, 25:89, 37:46, 40:59, 59-66:97-104, 67:237, 68-74:106-112, 76-80:114-118, "
    "83-84:121-122, 89:60, 90:62, 113:214, 114:220, 119:246, 120:252, 163:194, 168:206, 172:219, 175:226, 176:231, "
    "180:238, 182:244, 187:199, 190:88, 192:231, 195:120, 197:105, 201:205, 243:35, 244:64, 351:39, 722:32, 788:45";

// A table indexed by number; 0 where the encoding has no code. The tables are read from the
// texts above while compiling, so looking a number up costs an index.
inline constexpr int kTableSize = 4096;
using CodeTable = std::array<unsigned char, kTableSize>;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int ReadNumber(std::string_view s, std::size_t& pos) {
    int v = 0;
    while (pos < s.size() && IsDigit(s[pos])) v = v * 10 + (s[pos++] - '0');
    return v;
}

constexpr CodeTable ParseTable(std::string_view text) {
    CodeTable table{};
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',')) ++pos;
        if (pos >= text.size()) break;
        int first = ReadNumber(text, pos), last = first;
        if (pos < text.size() && text[pos] == '-') last = ReadNumber(text, ++pos);
        ++pos; // ':'
        int code = ReadNumber(text, pos);
        if (pos < text.size() && text[pos] == '-') ReadNumber(text, ++pos);
        for (int n = first; n <= last && n < kTableSize; ++n)
            if (n > 0) table[static_cast<std::size_t>(n)] = static_cast<unsigned char>(code + (n - first));
    }
    return table;
}

inline constexpr std::array<CodeTable, 5> kTables = {ParseTable(kWestern), ParseTable(kCyrillic), ParseTable(kBaltic),
                                                     ParseTable(kCentralEuropean), ParseTable(kTurkish)};

// The code of n in the table at `encoding` (0 Western, 1 Cyrillic, 2 Baltic, 3 Central
// European, 4 Turkish); "?" when it has none.
constexpr char CodeOf(std::size_t encoding, CharNum n) {
    if (n <= 0 || n >= kTableSize) return '?';
    unsigned char code = kTables[encoding][static_cast<std::size_t>(n)];
    return static_cast<char>(code == 0 ? '?' : code);
}

} // namespace wendra::display_internal
