// Long texts of the Western sign table.

namespace modChineseStar::signtext {

// Aries to Pisces: positive traits, negative traits, famous persons.
extern const char* const StarSignTexts[12][3] = {
    {"Aries: positive traits.", "Aries: negative traits.", "Aries: famous persons."},
    {"Taurus: positive traits.", "Taurus: negative traits.", "Taurus: famous persons."},
    {"Gemini: positive traits.", "Gemini: negative traits.", "Gemini: famous persons."},
    {"Cancer: positive traits.", "Cancer: negative traits.", "Cancer: famous persons."},
    {"Leo: positive traits.", "Leo: negative traits.", "Leo: famous persons."},
    {"Virgo: positive traits.", "Virgo: negative traits.", "Virgo: famous persons."},
    {"Libra: positive traits.", "Libra: negative traits.", "Libra: famous persons."},
    {"Scorpio: positive traits.", "Scorpio: negative traits.", "Scorpio: famous persons."},
    {"Sagittarius: positive traits.", "Sagittarius: negative traits.", "Sagittarius: famous persons."},
    {"Capricorn: positive traits.", "Capricorn: negative traits.", "Capricorn: famous persons."},
    {"Aquarius: positive traits.", "Aquarius: negative traits.", "Aquarius: famous persons."},
    {"Pisces: positive traits.", "Pisces: negative traits.", "Pisces: famous persons."},
};

} // namespace modChineseStar::signtext
