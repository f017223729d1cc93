/*
 * Holds the reading's fixed texts as data and does no computing. There are two tables and a set of
 * named sentences. The first table has nine entries, each a star text and a personality text. The
 * second has five element entries, each a name, a personality text, a compatible sentence and a
 * challenging sentence. The named sentences cover the chart introductions, the relationship tab
 * and the input window. The tables are function-local statics returned by const reference, and
 * every pointer refers to a string literal, so everything handed out stays valid for the rest of
 * the program. What callers rely on is the order of the entries and of the fields within each
 * entry.
 */
#include "ninestarki/ninestarkitexts.h"

namespace ninestarki::texts {

// The static is built once, on the first call, and C++ guarantees that first initialisation is
// thread-safe. Each brace pair fills the two fields by position, star first and personality
// second. Both fields are const char*, so swapping the two texts inside a brace would still
// compile and would silently exchange them in the reading.
const std::array<NumberText, 9>& numberTexts() {
    // The outer braces belong to std::array and the inner ones to its built-in array member. If
    // fewer than nine entries were listed, the missing ones would be value-initialised to two null
    // pointers rather than rejected by the compiler.
    static const std::array<NumberText, 9> table = {{
        {"Number 1 is called the White Water Star. Its I-Ching trigram is K'an, and it carries the "
         "energy of the middle son.",
         "People of this number are shy and secretive, often moody, and they dislike being told what "
         "to do. They are flexible, sensitive and intuitive. They may look frail, yet they are strong "
         "inside. They love to travel, but they should take care not to isolate themselves, for 1 is "
         "the loneliest number. They are good listeners who hear every side of a story."},
        {"Number 2 is the Black Soil Star. Its trigram is K'un, and it carries the energy of "
         "womanhood, the Mother.",
         "People of this number are nurturing, tactful, loyal and sincere, though reserved. They have "
         "a strong will and can be relied upon. They are not born leaders, but they can lead when the "
         "need arises. They are patient and build their lives slowly. They are conservative, yet "
         "public-spirited."},
        {"Number 3 is the Bright Green Tree Star. Its trigram is Chen, and it carries the energy of "
         "the eldest son.",
         "People of this number are energetic and youthful, meet success early and are easily bored. "
         "They are innovative. They are honest and outspoken, sometimes to a fault, and have a good "
         "sense of humour. They are advised to keep away from drugs and alcohol. They tend to spend "
         "freely and can be short-tempered."},
        {"Number 4 is the Green Tree Star. Its trigram is Sun, and it carries the energy of the "
         "eldest daughter.",
         "People of this number are practical and stubborn, and vulnerable in love. They are hard to "
         "understand and ever changing. They are good listeners, yet often indecisive. They are "
         "traditional. Their great power of concentration lets them become experts in their field."},
        {"Number 5 is the Yellow Soil Star. It has no I-Ching trigram: it is the centre, the axis "
         "around which all the other numbers revolve, and it carries the energy of the seventh child.",
         "People of this number are born leaders: forceful and determined, and poor followers. They "
         "are focused and dominant. They should guard against being impractical or over-ambitious. "
         "They are often surrounded by people who depend on them, and they like to be in control."},
        {"Number 6 is the White Metal Star. Its trigram is Ch'ien, and it carries the energy of the "
         "head of the family, the father, the heavens.",
         "People of this number are punctual and efficient, sharp-tongued and strong-willed. They are "
         "practical and logical. They are ethical and seen as people of their word, most loyal and "
         "excellent leaders, though they may have some difficulty in relationships."},
        {"Number 7 is the Red Metal Star. Its trigram is Tui, and it carries the energy of the "
         "youngest daughter.",
         "People of this number are charming and sociable, excellent speakers and fun loving. They "
         "are charismatic. They are fond of fashionable dress and of luxury, but they lack the art of "
         "housekeeping."},
        {"Number 8 is the White Soil Star. Its trigram is Ken, and it carries the energy of the "
         "mountain, the youngest son.",
         "People of this number are intelligent and like to be treated formally. They are kind, "
         "sensitive and generous, and put their family first. They are lucky in business. They are "
         "strong and stable, demanding yet warm, and have hidden energies that help others."},
        {"Number 9 is the Purple Fire Star. Its trigram is Li, and it carries the energy of the "
         "middle daughter. Its element is fire.",
         "People of this number are called the ones with good luck, for nine is an auspicious number. "
         "They are well known and kind, creative, artistic and flexible. They have an air of "
         "superiority that can make them inconsiderate of others."},
    }};
    // The returned reference points at the single static table, so no copy of the texts is made
    // per call.
    return table;
}

// The order here is Water, Earth, Wood, Metal, Fire. It differs from the alphabetical order of the
// picture keys, so a position in this table does not carry over to a position in the picture
// lists. A lookup by element has to match on the name field instead.
const std::array<ElementText, 5>& elementTexts() {
    // The four literals of each entry map by position onto name, personality, compatible and
    // challenging. The name is the exact, case-sensitive text an element is matched against, so a
    // change of spelling here breaks any match on it.
    static const std::array<ElementText, 5> table = {{
        {"Water",
         "Water Element symbolizes a still, calm and reflective personality. Water people adjust to "
         "every situation; they are creative, captivating, dynamic and intuitive, and their calm "
         "nature wins the trust and affection of others.",
         "Compatible elements: Wood and Metal.", "Challenging elements: Fire and Earth."},
        {"Earth",
         "Earth Element symbolizes a steady, reliable and receptive personality. Earth people are "
         "ready to compromise, soft-hearted and generous; they follow their principles and morals, "
         "and being practical and logical they master every situation.",
         "Compatible elements: Fire and Metal.", "Challenging elements: Water and Wood."},
        {"Wood",
         "Wood Element symbolizes an energetic, vibrant and uplifting personality. Wood people are "
         "stubborn and determined; they seek growth and self-renewal, and they are expansive and "
         "compassionate.",
         "Compatible elements: Water and Fire.", "Challenging elements: Earth and Metal."},
        {"Metal",
         "Metal Element symbolizes a strong, unyielding and focused personality. Metal people are "
         "self-reliant and forceful, and they love luxury and comfort.",
         "Compatible elements: Earth and Water.", "Challenging elements: Fire and Wood."},
        {"Fire",
         "Fire Element symbolizes a dynamic, vibrant and unpredictable personality. Fire people are "
         "charming and creative, ever active and enthusiastic.",
         "Compatible elements: Wood and Earth.", "Challenging elements: Metal and Water."},
    }};
    return table;
}

// A namespace-scope const object would get internal linkage by default. These definitions take
// external linkage only because the extern declarations in the header, included above, are visible
// here. Without that include, other files would fail to link against these names.
const char* const PrincipalIntroduction =
    "The principal number reflects your inner, fundamental nature: the pattern under which you were "
    "born, your personality and nature, and your positive and negative traits.";
const char* const CharacterIntroduction =
    "The character number reflects your behaviour from childhood to adolescence, and how you respond "
    "to pressures, difficulties and challenges.";
const char* const EnergeticIntroduction =
    "The energy number describes the side of you that shows when you meet a person for the first "
    "time, and it governs the impression you create.";

// The five relationship sentences carry no placeholders and no line breaks. Any joining,
// separating or colouring of them has to come from the code that assembles the runs.
const char* const SameElementText =
    "Partners of the same element get along very well and may become soul partners. They share a "
    "deep understanding, trust and faith, with little friction between them.";
const char* const SupportingText =
    "Your partner does all the work while you enjoy the benefits. This may leave your partner "
    "drained.";
const char* const WorkingText =
    "You do almost all the work while your partner enjoys the benefits. This may leave you drained.";
const char* const SteadyingText =
    "As human beings we all need someone to control us. To control a person means to keep him/ her "
    "steady.";
const char* const ControllingText =
    "You exert control over your partner and dictate how your partner should act. This is not "
    "domination: you determine the course of action your partner takes.";

// The escaped quotes keep the word Ki quoted inside the literal. The text ends with a colon, so on
// its own it reads as an unfinished lead-in to whatever is shown after it.
const char* const InputIntroduction =
    "\"Ki\" means energy in Japanese astrology. This program shows your Nine Star Ki numbers, your "
    "birth chart, your elements and predictions for your relationships. The three main numbers which "
    "are displayed by the Skyloom Free 9 Star Ki astrology are:";
// A single plain sentence with no line breaks, so any wrapping is left to the label that shows it.
const char* const InputMethodText =
    "Nine Star Ki is a Japanese method for the daily horoscope and for personal relationships, based "
    "on the magic square of Feng Shui, the Lo Shu.";

} // namespace ninestarki::texts
