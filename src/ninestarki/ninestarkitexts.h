#pragma once
// The long texts of the Nine Star Ki reading, kept as data.

#include <QString>
#include <array>

namespace ninestarki::texts {

// Per number 1..9 (index n - 1): the star text and the personality text.
struct NumberText {
    const char* star;
    const char* personality;
};
const std::array<NumberText, 9>& numberTexts();

// Per element, in the order Water, Earth, Wood, Metal, Fire: the personality text
// (beginning "<Element> Element symbolizes"), the compatible and the challenging sentence.
struct ElementText {
    const char* name;
    const char* personality;
    const char* compatible;
    const char* challenging;
};
const std::array<ElementText, 5>& elementTexts();

// Introductions of the three numbers on the chart tab.
extern const char* const PrincipalIntroduction;
extern const char* const CharacterIntroduction;
extern const char* const EnergeticIntroduction;

// Texts of the relationship tab.
extern const char* const SameElementText;
extern const char* const SupportingText;
extern const char* const WorkingText;
extern const char* const SteadyingText;
extern const char* const ControllingText;

// Introductory labels of the input window.
extern const char* const InputIntroduction;
extern const char* const InputMethodText;

} // namespace ninestarki::texts
