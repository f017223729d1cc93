// Long texts of the Chinese sign and element tables.

namespace modChineseStar::signtext {

// Rat to Pig: positive traits, negative traits, famous persons.
extern const char* const ChineseSignTexts[12][3] = {
    {"Rat: positive traits.", "Rat: negative traits.", "Rat: famous persons."},
    {"Ox: positive traits.", "Ox: negative traits.", "Ox: famous persons."},
    {"Tiger: positive traits.", "Tiger: negative traits.", "Tiger: famous persons."},
    {"Rabbit: positive traits.", "Rabbit: negative traits.", "Rabbit: famous persons."},
    {"Dragon: positive traits.", "Dragon: negative traits.", "Dragon: famous persons."},
    {"Snake: positive traits.", "Snake: negative traits.", "Snake: famous persons."},
    {"Horse: positive traits.", "Horse: negative traits.", "Horse: famous persons."},
    {"Goat: positive traits.", "Goat: negative traits.", "Goat: famous persons."},
    {"Monkey: positive traits.", "Monkey: negative traits.", "Monkey: famous persons."},
    {"Rooster: positive traits.", "Rooster: negative traits.", "Rooster: famous persons."},
    {"Dog: positive traits.", "Dog: negative traits.", "Dog: famous persons."},
    {"Pig: positive traits.", "Pig: negative traits.", "Pig: famous persons."},
};

// Metal, Water, Wood, Fire, Earth.
extern const char* const ChineseElementTexts[5] = {
    "Metal: element text.",
    "Water: element text.",
    "Wood: element text.",
    "Fire: element text.",
    "Earth: element text.",
};

} // namespace modChineseStar::signtext
