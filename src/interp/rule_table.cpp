#include "interp/rule_table.h"

namespace velmora {
namespace {

using CF = ConceptFlags;

constexpr SwitchEffect On(bool CF::*flag) { return {flag, SwitchValue::On, {}}; }
constexpr SwitchEffect Off(bool CF::*flag) { return {flag, SwitchValue::Off, {}}; }
constexpr SwitchEffect WhenWord(bool CF::*flag, std::string_view word) {
  return {flag, SwitchValue::WhenWord, word};
}
constexpr SwitchEffect UnlessWord(bool CF::*flag, std::string_view word) {
  return {flag, SwitchValue::UnlessWord, word};
}

// One rule a line; the comment names the call its code stands for.
// clang-format off
constexpr Rule Rules[] = {
    {.All = {"BACK"}, .Concept = &CF::RimsTrade, .Code = 88},  // CIRCULATE
    // WHEEL AND DEAL
    {.All = {"WHEEL"}, .Concept = &CF::AndWheel, .ConceptOn = false, .Code = 107},
    {.All = {"WHEEL", "AND", "DEAL"}, .Earlier = "WHEEL", .Later = "DEAL", .Code = 107},
    {.All = {"FLUTTER", "WHEEL"}, .Code = 44},
    // FLUTTER WHEEL
    {.All = {"REVERSE", "FLUTTER"}, .Code = 44, .Effects = {On(&CF::Mirror)}},
    {.All = {"WHEEL", "AROUND"}, .Code = 108},
    {.All = {"TOP"}, .Code = 131},
    {.All = {"THRU"}, .Code = 136},
    {.All = {"SLIDE"}, .Code = 144},
    {.All = {"SWING"}, .Code = 166},
    {.All = {"MAKE", "THAR"}, .Text = TextAction::Set, .TextValue = "ADJUST THAR"},
    {.All = {"MAKE", "LINE"}, .Text = TextAction::Set, .TextValue = "MAKE LINES"},
    {.All = {"MOVE", "ON", "NEXT"}, .Code = 34},  // BEND THE LINE
    {.All = {"SWEEP"}, .Code = 54},  // SWEEP A QUARTER
    {.All = {"COURTESY", "TURN"}, .Code = 67},
    {.All = {"DIVIDE"}, .Code = 42},
    {.All = {"PASS", "THRU"}, .Code = 1},
    {.All = {"STAR"}, .Code = 86},
    {.All = {"STAR", "THRU"}, .Code = 3},
    {.All = {"DOUBLE", "PASS", "THRU"}, .Code = 76},
    {.All = {"SLIDE", "THRU"}, .Code = 2},
    {.All = {"SQUARE", "THRU"}, .Code = 4},
    {.All = {"QUARTER", "LEFT"}, .Code = 8},
    {.All = {"QUARTER", "RIGHT"}, .Code = 9},
    {.All = {"FACE"}, .Code = 10},
    {.All = {"DIVE", "THRU"}, .Code = 27},
    {.All = {"PASS", "TO", "THE", "CENTER"}, .Code = 27},  // DIVE THRU
    {.All = {"PASS", "THE", "OCEAN"}, .Code = 18},
    {.All = {"GRAND", "SQUARE"}, .Code = 15},
    {.All = {"SCOOT", "BACK"}, .Code = 94},
    {.All = {"HINGE"}, .Code = 49},
    {.All = {"TOUCH"}, .Code = 5},
    {.All = {"FAN", "THE", "TOP"}, .Code = 57},
    {.All = {"SPIN", "THE", "TOP"}, .Code = 58},
    {.All = {"SWING", "THRU"}, .Code = 59},
    {.All = {"TURN", "BACK"}, .Code = 138},  // U-TURN BACK
    {.All = {"BACKTRACK"}, .Code = 138, .Text = TextAction::Set, .TextValue = "U-TURN BACK"},
    {.All = {"BEND", "THE", "LINE"}, .Code = 34},
    {.All = {"TURN", "THRU"}, .Code = 35},
    {.All = {"ALLEMAND"}, .Code = 170},  // ALLEMANDE LEFT
    {.All = {"ALL", "AROUND", "LADY"}, .Code = 170},  // ALLEMANDE LEFT
    {.All = {"SEE", "SAW"}, .Code = 170},  // ALLEMANDE LEFT
    {.All = {"SASHAY"}, .None = {"IN"}, .Code = 20},  // HALF SASHAY
    {.All = {"SASHAY", "IN"}, .Code = 93},  // LADIES IN, MEN SASHAY
    {.All = {"PARTNER", "TRADE"}, .Code = 45},
    {.All = {"TRADE"}, .Code = 45},  // PARTNER TRADE
    {.All = {"CALIFORNIA", "TWIRL"}, .Code = 45},  // PARTNER TRADE
    {.All = {"TRADE", "BY"}, .Code = 28},
    {.All = {"CROSS", "TRAIL"}, .Code = 115},  // CROSS TRAIL THRU
    {.All = {"ROLLAWAY"}, .Code = 21},
    {.All = {"ZOOM"}, .Code = 22},
    {.All = {"SUBSTITUTE"}, .Code = 23},
    {.All = {"PEEL", "OFF"}, .Code = 24},
    {.All = {"DO"}, .AnyOf = {"SA", "SI"}, .Code = 55},  // DO SA DO
    {.All = {"FOLD"}, .Code = 37},
    {.All = {"CROSS", "FOLD"}, .Code = 38},
    {.All = {"RECYCLE"}, .Code = 30},
    {.All = {"RUN"}, .Code = 39},
    {.All = {"CROSS", "RUN"}, .Code = 40},
    {.All = {"VEER"}, .Code = 83},
    {.All = {"BOX", "GNAT"}, .Code = 26},  // BOX THE GNAT
    {.All = {"UP", "BACK"}, .Code = 87},
    {.All = {"CIRCULATE"}, .Code = 88},
    {.All = {"CIRCULATE", "OUTSIDE", "SIX"}, .Code = 191},
    // RIGHT AND LEFT THRU
    {.All = {"RIGHT", "LEFT", "THRU"}, .Earlier = "RIGHT", .Later = "LEFT", .Code = 120},
    {.All = {"DIXIE", "STYLE", "WAVE"}, .Code = 114},  // DIXIE STYLE TO A WAVE
    // DOUBLE TRACK DIXIE STYLE TO A WAVE
    {.All = {"DIXIE", "DOUBLE", "TRACK", "STYLE", "WAVE"}, .Code = 271},
    {.All = {"WALK", "DODGE"}, .Code = 29},  // WALK AND DODGE
    {.All = {"CHAIN"}, .Code = 36},  // LADIES CHAIN
    {.All = {"CHAIN"}, .AnyOf = {"LEFT", "RIGHT"}, .Code = 110},  // CHAIN RIGHT/LEFT
    {.All = {"EIGHT", "CHAIN"}, .None = {"ALL"}, .Code = 96, .Text = TextAction::Set},
    {.All = {"SPIN", "CHAIN", "THRU"}, .Code = 46},
    {.All = {"CHAIN", "DOWN", "LINE"}, .Code = 208},  // CHAIN DOWN THE LINE
    {.Special = SpecialCase::SkipOrSlipTheClutch, .Code = 31},  // SLIP THE CLUTCH
    {.All = {"SHOOT", "STAR"}, .Code = 32},  // SHOOT THE STAR
    {.All = {" IN"}, .None = {"QUARTER", "PASS", "SASHAY"}, .Code = 79},  // ... IN
    {.All = {" OUT"}, .None = {"QUARTER", "PASS", "SASHAY"}, .Code = 80},  // ... OUT
    {.All = {"TAG"}, .None = {"STAGGER", "PARTNER"}, .Code = 12},  // TAG THE LINE
    {.All = {"TAG", "RIGHT"}, .None = {"PARTNER"}, .Code = 111},  // TAG THE LINE RIGHT
    {.All = {"TAG", "LEFT"}, .None = {"PARTNER"}, .Code = 112},  // TAG THE LINE LEFT
    {.All = {"TAG", " IN"}, .None = {"PARTNER"}, .Code = 260},  // TAG THE LINE IN
    {.All = {"TAG", "OUT"}, .None = {"PARTNER"}, .Code = 261},  // TAG THE LINE OUT
    {.All = {"PARTNER", "TAG"}, .Code = 113},
    {.All = {"CLOVER", "LEAF"}, .Code = 14},  // CLOVERLEAF
    {.AnyOf = {"LEAD ", "LEAD;"}, .Code = 11},  // LEAD RIGHT/LEFT
    {.All = {"CAST", "OFF"}, .Code = 50},
    {.All = {"WEAVE"}, .Text = TextAction::Set, .TextValue = "WEAVE"},
    {.All = {"WRONG", "WAY", "GRAND"}, .Text = TextAction::Set, .TextValue = "WRONG WAY GRAND"},
    {.All = {"RIGHT", "LEFT", "GRAND"},
     .Text = TextAction::Set, .TextValue = "RIGHT AND LEFT GRAND"},
    {.All = {"DO", "PASO"}, .Code = 97},
    {.All = {"FACE", "IN"}, .Code = 256},
    {.All = {"FACE", "OUT"}, .Code = 259},
    {.All = {"FACE", "LEFT"}, .Code = 8},  // QUARTER LEFT
    {.All = {"FACE", "RIGHT"}, .Code = 9},  // QUARTER RIGHT
    {.All = {"FIRST", "NEXT"}, .Special = SpecialCase::FirstNextDirections},  // FIRST ... NEXT
    {.All = {"PROMENADE"}, .Code = 33, .Effects = {UnlessWord(&CF::PromenadeFull, "STOP")}},
    {.All = {"CIRCLE"}, .Code = 103},  // CIRCLE (LEFT)
    {.All = {"CIRCLE", "RIGHT"}, .Code = 104},
    {.All = {"CIRCLE", "LINE"}, .Code = 101},  // CIRCLE TO A LINE
    {.All = {"CIRCLE", "RIGHT", "LINE"}, .Code = 102},  // CIRCLE RIGHT TO A LINE
    {.All = {"CIRCLE", "TWO", "FACED", "LINE"}, .Code = 105},  // CIRCLE TO A TWO FACED LINE
    // CIRCLE RIGHT TO A TWO FACED LINE
    {.All = {"CIRCLE", "RIGHT", "TWO", "FACED", "LINE"}, .Code = 106},
    {.All = {"TEACUP", "CHAIN"}, .Code = 99, .Text = TextAction::Set},
    {.All = {"PAIR", "OFF"}, .Code = 25},
    {.All = {"TRADE", "THE", "WAVE"}, .Code = 226},
    {.All = {"TRIPLE", "TRADE"}, .Code = 43},
    {.All = {"GRAND", "SWING", "THRU"}, .Code = 95},
    {.All = {"SPIN", "CHAIN", "GEARS"}, .Code = 47},  // SPIN CHAIN THE GEARS
    {.All = {"FINISH"}, .Test = CodeTest::Is, .Codes = {46}, .Code = 77},  // FINISH SPIN CHAIN THRU
    {.All = {"EXPLODE", "WAVE"}, .Code = 1},  // PASS THRU
    {.All = {"TRACK"}, .None = {"BACKTRACK"}, .Test = CodeTest::IsNot, .Codes = {271}, .Code = 75},
    {.All = {"RELAY", "DEUC"}, .Code = 13},  // RELAY THE DEUCEY
    {.All = {"LINEAR", "CYCLE"}, .Code = 56},
    {.All = {"COORDINATE"}, .Code = 65},
    {.All = {"CROSSFIRE"}, .Code = 66},
    {.All = {"REMAKE"}, .Code = 71},
    {.All = {"PEEL", "TOP"}, .Code = 78},  // PEEL THE TOP
    {.All = {"PING", "PONG", "CIRCULATE"}, .Code = 60, .Text = TextAction::Set},
    {.All = {"LOAD", "BOAT"}, .Code = 68},  // LOAD THE BOAT
    // LOAD THE BOAT, CENTERS PART
    {.All = {"CENTER", "PART"}, .Test = CodeTest::Is, .Codes = {68}, .Code = 69},
    {.All = {"SINGLE", "CIRCLE", "WAVE"}, .Code = 70},  // SINGLE CIRCLE TO A WAVE
    {.All = {"EXTEND"}, .Code = 74},
    {.All = {"CHASE"}, .Code = 72},
    {.All = {"FOLLOW", "YOUR", "NEIGHBOR"}, .Code = 73},
    {.All = {"FLIP", "DIAMOND"}, .Code = 81},  // FLIP THE DIAMOND
    {.All = {"TRIPLE", "SCOOT"}, .Code = 82},
    {.All = {"EXCHANGE"}, .Code = 84},  // EXCHANGE THE ...
    // SPIN CHAIN AND EXCHANGE THE GEARS
    {.All = {"SPIN", "CHAIN", "GEARS", "EXCHANGE"}, .Code = 85},
    {.All = {"DIXIE", "GRAND"}, .Code = 100},
    {.All = {"CYCLE", "WHEEL"}, .Code = 137},  // CYCLE AND WHEEL
    {.All = {"DOUBLE"}, .Test = CodeTest::Is, .Codes = {3}, .Code = 134},  // DOUBLE STAR THRU
    {.All = {"TRIPLE"}, .Test = CodeTest::Is, .Codes = {3}, .Code = 135},  // TRIPLE STAR THRU
    {.All = {"CURLIQUE"}, .Code = 132},
    {.All = {"CURLEY", "CROSS"}, .Code = 133},
    {.All = {"CHAIN", "REACTION"}, .Code = 130},
    {.All = {"CAST", "SHADOW"}, .Code = 129},  // CAST A SHADOW
    {.All = {"STEP", "SLIDE"}, .Code = 128},  // STEP AND SLIDE
    {.All = {"SWAP", "AROUND"}, .Code = 127},
    // CROSS CIRCULATE
    {.Test = CodeTest::Is, .Codes = {88}, .Concept = &CF::Cross, .Code = 125},
    {.All = {"TRANSFER", "COLUMN"}, .Code = 126},  // TRANSFER THE COLUMN
    {.All = {"SQUARE", "CHAIN", "THRU"}, .Code = 124},
    {.All = {"HALF", "BREED", "THRU"}, .Code = 123},
    {.All = {"ENDS", "BEND"}, .Code = 122},
    {.All = {"CUT", "DIAMOND"}, .Code = 121},  // CUT THE DIAMOND
    {.All = {"LOCK", "IT"}, .Code = 57},  // FAN THE TOP
    {.All = {"ACEY", "DEUCEY"}, .Code = 118},
    // SIX TWO ACEY DEUCEY
    {.All = {"SIX", "TWO"}, .Test = CodeTest::Is, .Codes = {118}, .Code = 119},
    {.All = {"TURN", "DEAL"}, .Code = 117},  // TURN AND DEAL
    {.All = {"HORSE", "SHOE"}, .Code = 113},  // PARTNER TAG
    {.All = {"EXPLODE", "LINE"}, .Code = 1},  // PASS THRU
    {.All = {"SLIP"}, .None = {"CLUTCH"}, .Code = 48},
    {.All = {"WHEEL", "THRU"}, .Code = 11},  // LEAD RIGHT/LEFT
    {.All = {"ZIG", "ZAG"}, .Earlier = "ZIG", .Later = "ZAG", .Code = 51},
    {.All = {"ZIG", "ZAG"}, .Earlier = "ZAG", .Later = "ZIG", .Code = 52},
    {.All = {"PASS", "IN"}, .Code = 16},
    {.All = {"PASS", "OUT"}, .Code = 17},
    {.All = {"PASS", "THE", "SEA"}, .Code = 19},
    {.All = {"QUARTER", "OUT"}, .Code = 7},
    {.All = {"QUARTER", "IN"}, .Code = 6},
    {.All = {"SINGLE", "WHEEL"}, .Code = 109},
    {.All = {"ROTATE"}, .Code = 167},
    {.All = {"ROTATE", "COUNTER"}, .Code = 168},
    {.All = {"ROTATE", "SINGLE"}, .Code = 169},
    {.All = {"BOX"}, .Test = CodeTest::In, .Codes = {126, 167, 168, 169},
     .Effects = {On(&CF::Split)}},
    {.All = {"SLIP"}, .None = {"CLUTCH"}, .Code = 48},
    {.All = {"ROLL", "TO", "WAVE"}, .Code = 116},  // ROLL TO A WAVE
    {.All = {"FLIP", "HOURGLASS"}, .Code = 139},  // FLIP THE HOURGLASS
    {.All = {"CHECKMATE"}, .Code = 140},
    {.All = {"MIX"}, .Code = 141},
    {.All = {"SLITHER"}, .Code = 143},
    {.All = {"SCOOT", "DODGE"}, .Code = 142},  // SCOOT AND DODGE
    {.All = {"SCOOT", "WEAVE"}, .Code = 145},  // SCOOT AND WEAVE
    {.All = {"TRAIL", "OFF"}, .Code = 151},
    {.All = {"CUT", "HOURGLASS"}, .Code = 152},  // CUT THE HOURGLASS
    {.All = {"SWITCH", "WAVE"}, .Code = 153},  // SWITCH THE WAVE
    {.All = {"SWITCH", "DIAMOND"}, .Code = 155},  // SWITCH TO A DIAMOND
    {.All = {"SWITCH", "HOURGLASS"}, .Code = 156},  // SWITCH TO AN HOURGLASS
    {.All = {"MINI", "BUSY"}, .Code = 158},
    {.All = {"PASS", "AND", "ROLL"}, .None = {"THRU"}, .Code = 164},
    // PASS AND ROLL YOUR NEIGHBOR
    {.All = {"PASS", "AND", "NEIGHBOR", "ROLL"}, .None = {"THRU"}, .Code = 165},
    {.All = {"TRANSFER", "AND"}, .Test = CodeTest::IsNot, .Codes = {126},
     .Effects = {On(&CF::AndTransfer)}},
    {.All = {"MOTIVATE"}, .Code = 157},
    {.All = {"SCOOT", "CHAIN", "THRU"}, .Code = 154},
    {.All = {"DIAMOND", "CHAIN", "THRU"}, .Code = 159},
    {.All = {"OUT", "ROLL", "CIRCULATE"}, .Code = 160},
    {.All = {"SWING", "MIX"}, .Code = 173},  // SWING AND MIX
    {.All = {"IN", "ROLL", "CIRCULATE"}, .Code = 161},
    {.All = {"TRADE", "CIRCULATE"}, .Code = 228},
    {.All = {"PEEL", "TRAIL"}, .Earlier = "PEEL", .Later = "TRAIL", .Code = 162},  // PEEL AND TRAIL
    {.All = {"SPIN", "WINDMILL"}, .Code = 146},  // SPIN THE WINDMILL
    {.All = {"SPIN", "WINDMILL", " IN"}, .Code = 149},  // SPIN THE WINDMILL IN
    {.All = {"SPIN", "WINDMILL", "OUT"}, .Code = 150},  // SPIN THE WINDMILL OUT
    {.All = {"SPIN", "WINDMILL", "LEFT"}, .Code = 147},  // SPIN THE WINDMILL LEFT
    {.All = {"SPIN", "WINDMILL", "RIGHT"}, .Code = 148},  // SPIN THE WINDMILL RIGHT
    {.All = {"PEEL", "TRAIL"}, .Earlier = "TRAIL", .Later = "PEEL", .Code = 163},  // TRAIL AND PEEL
    {.All = {"TALLY", "HO"}, .Code = 217},
    {.All = {"PRESS"}, .Code = 61},
    {.All = {"PRESS", "LEFT"}, .Code = 63},
    {.All = {"PRESS", "RIGHT"}, .Code = 62},
    {.All = {"PRESS", "BACK"}, .Code = 64},
    {.All = {"ISOLATE"}, .Code = 53},
    {.All = {"SHAKEDOWN"}, .Code = 171},
    {.All = {"AH", "SO"}, .Code = 172},
    {.All = {"ALTER", "THE", "WAVE"}, .Code = 174},
    {.All = {"SINGLE", "SHUFFLE"}, .Code = 98},
    {.All = {"JAY", "WALK"}, .Code = 223},
    {.All = {"SCATTER", "SCOOT"}, .Code = 218},
    {.All = {"SCATTER", "SCOOT", "CHAIN", "THRU"}, .Code = 219},
    {.All = {"CAST", "BACK"}, .Code = 175},
    {.All = {"MAKE", "MAGIC"}, .Code = 216},
    {.All = {"REGROUP"}, .Code = 210},
    {.All = {"PERCOLATE"}, .Code = 214},
    {.All = {"CROSS", "CAST", "BACK"}, .Code = 176, .Effects = {Off(&CF::Cross)}},
    {.All = {"CROSS", "AND", "TURN"}, .Code = 186,
     .Effects = {Off(&CF::Cross), WhenWord(&CF::Mirror, "EXPLODE")}},
    {.All = {"DIXIE", "DIAMOND"}, .Code = 178},
    {.All = {"FLIP", "BACK"}, .Code = 179},
    {.All = {"FLIP", "THE", "LINE"}, .Code = 221},
    {.All = {"GALAXY", "CIRCULATE"}, .Code = 182},
    {.All = {"PASS", "THE", "AXLE"}, .Code = 1},  // PASS THRU
    {.All = {"TAG", "BACK", "WAVE"}, .Code = 180},  // TAG BACK TO A WAVE
    {.All = {"SWING", "THE", "FRACTIONS"}, .Code = 181},
    {.All = {"SQUEEZE"}, .Code = 183},
    {.All = {"SQUEEZE", "HOURGLASS"}, .Code = 184},  // SQUEEZE THE HOURGLASS
    {.All = {"SQUEEZE", "GALAXY"}, .Code = 185},  // SQUEEZE THE GALAXY
    {.All = {"WHEEL", "FAN", "THRU"}, .Code = 187},
    {.All = {"TWIST", "THE", "LINE"}, .Code = 3},  // STAR THRU
    {.All = {"STEP", "AND", "FOLD"}, .Code = 194},
    {.All = {"RELAY", "THE", "TOP"}, .Code = 213},
    {.All = {"RELAY", "THE", "SHADOW"}, .Code = 215},
    {.All = {"THREE", "TWO", "ACEY", "DEUCEY"}, .Code = 189},  // THREE BY TWO ACEY DEUCEY
    {.All = {"TRIANGLE", "CIRCULATE"}, .Code = 188},
    {.All = {"TRIPLE", "CROSS"}, .Code = 192},
    {.All = {"CROSS", "BY"}, .Code = 190},
    {.All = {"CROSS", "CHAIN"}, .Code = 193},
    {.All = {"LINEAR", "ACTION"}, .Code = 195},
    {.All = {"FOLLOW", "YOUR", "NEIGHBOR", "GRAND"}, .Code = 196},
    {.All = {"CROSS", "YOUR", "NEIGHBOR"}, .Code = 220},
    {.All = {"RECYCLE", "ALL", "EIGHT"}, .Code = 197},
    {.All = {"RAMBLE"}, .Code = 198},
    {.All = {"LITTLE"}, .Code = 200},
    {.All = {"PLENTY"}, .Code = 202},
    {.All = {"RAMBLE"}, .Code = 198},
    {.All = {"ZING"}, .Code = 204},
    {.All = {"ROTARY", "SPIN"}, .Code = 207},
    {.All = {"FOLLOW", "THRU"}, .Code = 212},
    {.All = {"CROSS", "ROLL", "TO", "WAVE"}, .Code = 209},  // CROSS ROLL TO A WAVE
    {.All = {"SCOOT", "AND", "RAMBLE"}, .Code = 199},
    {.All = {"PHANTOM", "COLUMN", "CIRCULATE"}, .Code = 222},
    {.All = {"SCOOT", "AND", "LITTLE"}, .Code = 201},
    {.All = {"SCOOT", "AND", "RAMBLE"}, .Code = 199},
    {.All = {"SCOOT", "AND", "PLENTY"}, .Code = 203},
    {.All = {"SQUARE", "THE", "BASES"}, .Code = 206},
    {.All = {"SWITCH", "THE", "LINE"}, .Code = 211},
    {.All = {"SWING", "AND", "CIRCLE"}, .Code = 224},
    {.All = {"SQUARE", "CHAIN", "THE", "TOP"}, .Code = 205},
    {.All = {"SHAZAM"}, .Code = 227},
    {.All = {"SCOOT", "AND", "LITTLE", "MORE"}, .Code = 229},
    {.All = {"TRUCK"}, .Code = 230},
    {.All = {"FLIP", "YOUR", "NEIGHBOR"}, .Code = 231},
    {.All = {"CROSS", "AND", "WHEEL"}, .Code = 232},
    {.All = {"CROSS", "TRADE", "AND", "WHEEL"}, .Code = 233},
    {.All = {"CROSS", "TRADE", "GRAND", "AND", "WHEEL"}, .Code = 234},
    {.All = {"CROSS", "SINGLE", "AND", "WHEEL"}, .Code = 235},
    {.All = {"CROSS", "SINGLE", "TRADE", "AND", "WHEEL"}, .Code = 236},
    {.All = {"CUT", "THE", "GALAXY"}, .Code = 237},
    {.All = {"CUT", "THE", "REVERSE", "GALAXY"}, .Code = 272},
    {.All = {"CATCH"}, .Code = 238},
    // SINGLE CIRCLE TO A WAVE holds these words too and keeps its own code.
    {.All = {"CIRCLE", "TO", " A ", "WAVE"}, .None = {"SINGLE"}, .Code = 239},
    {.All = {"TAG", "YOUR", "NEIGHBOR"}, .Code = 240},
    {.All = {"WHEEL", "FAN", "AND", "CROSS", "THRU"}, .Code = 241},
    {.All = {"CHISEL", "THRU"}, .Code = 242},
    {.All = {"RELOCATE", "THE", "DIAMOND"}, .Code = 243},
    {.All = {"DETOUR"}, .Code = 244},
    {.All = {"FLIP", "THE", "GALAXY"}, .Code = 245},
    {.All = {"FLIP", "THE", "REVERSE", "GALAXY"}, .Code = 246},
    // SQUARE CHAIN THE TOP holds these words too and keeps its own code.
    {.All = {"CHAIN", "THE", "SQUARE"}, .None = {"TOP"}, .Code = 247},
    {.All = {"INLET"}, .Code = 248},
    {.All = {"CROSS", "GRAND", "SINGLE", "AND", "WHEEL"}, .Code = 249},
    {.All = {"HERE", "COMES", "THE", "JUDGE"}, .Code = 262},
    {.All = {"SOCK", "IT", "TO", "ME"}, .Code = 270},
    {.All = {"CROSS", "GRAND", "TRADE", "SINGLE", "AND", "WHEEL"}, .Code = 250},
    {.All = {"ALTER", "AND", "CIRCULATE"}, .Code = 251},
    {.All = {"SWAP", "THE", "WAVE"}, .Code = 252},
    {.All = {"KICK", "OFF"}, .Code = 253},
    {.All = {"KICK", "CROSS", "OFF"}, .Code = 254},
    {.All = {"THE", "CROSS", " K"}, .Code = 115},  // CROSS TRAIL THRU
    {.All = {"GRAND", "CHAIN", "EIGHT"}, .Code = 255},
    {.All = {"BOUNCE", "THE"}, .Code = 257},  // BOUNCE THE ...
    {.All = {"BOUNCE", "SINGLE", "THE"}, .Code = 258},  // SINGLE BOUNCE THE ...
    {.All = {"STAGGER", "CIRCULATE"}, .Code = 263},
    {.All = {"TURN", "TO", " A ", "LINE"}, .Code = 264},
    {.All = {"DROP", "IN"}, .Code = 265},
    {.All = {"DROP", "OUT"}, .Code = 266},
    {.All = {"FILE", "TO", " A ", "LINE"}, .Code = 267},
    {.All = {"GRAND", "CROSS", "BACK"}, .Code = 269},
    // CROSS CAST BACK and GRAND CROSS BACK hold these words too and keep their own codes.
    {.All = {"CROSS", "BACK"}, .None = {"CAST", "GRAND"}, .Code = 268},
    {.All = {"THREE", "BY", "ONE", "CHECKMATE"}, .Code = 273},
    {.All = {"THREE", "BY", "ONE", "THE", "COLUMN", "TRANSFER"}, .Code = 274},
    {.All = {"ROTARY"}, .Test = CodeTest::IsNot, .Codes = {207}, .Effects = {On(&CF::Rotary)}},
    {.All = {"PEEL", "TO", "A", "DIAMOND"}, .Code = 275},
    {.All = {"EXPLODE", "REVERSE"}, .Test = CodeTest::Is, .Codes = {1}, .Code = 0},  // no call
    {.All = {"ANCHOR"}, .Code = 41},
    {.All = {"CIRCLE", "BY"}, .Code = 225, .Text = TextAction::WholeLine},
    {.All = {"<CBC>"}, .Text = TextAction::Set, .TextValue = "<CBC>"},
    {.All = {"<CHC>"}, .Text = TextAction::Set, .TextValue = "<CHC>"},
    {.All = {"<CWC>"}, .Text = TextAction::Set, .TextValue = "<CWC>"},
};
// clang-format on

}  // namespace

std::span<const Rule> RecognitionRules() { return Rules; }

}  // namespace velmora
