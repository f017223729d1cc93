/*
 * Holds the fixed texts of the Birth Star windows: the table of description fields, the About
 * paragraph, the report slogan, the window title and the message shown when the Moon can't be
 * computed. The result window reads the table twice. Its constructor reads it to build one heading
 * and one box per entry, and its Fill method reads it to put each nakshatra value into the box of
 * the same name. Every function returns a value that doesn't change, so callers may use them in
 * any order.
 */
#include "birthstar/birthstartexts.h"

namespace birthstar::texts {

// The vector is a function-local static, so it is built on the first call and every later call
// returns the same object. Entry order is screen order. tab picks the place: BesideTabs means
// beside the picture, 0 means the form on the first tab, and 1 to 4 mean the stacked tabs. column
// is 1-based, so "Ruling Planet" with column 3 reads value index 2. Only the five entries on tabs
// 1 to 4 are multi-line, and tab 4 holds three of them. The first heading ends in a blank, which
// the result window trims for the accessible name.
const std::vector<FieldView>& fieldViews() {
    // Column numbers follow the description table: 1 RullingDeva .. 21 Health.
    static const std::vector<FieldView> views = {
        {QStringLiteral("txtRullingPlanet"), QStringLiteral("Label1"), QStringLiteral("Ruling Planet "),
         QStringLiteral("This signifies the planet that has a powerful effect on this nakshatra."), BesideTabs, 3, false},
        {QStringLiteral("txtAstronomicalName"), QStringLiteral("Label2"), QStringLiteral("Astronomical Name"),
         QStringLiteral("This is the equivalent English constellation name."), BesideTabs, 6, false},
        {QStringLiteral("txtAnimalSymbol"), QStringLiteral("Label4"), QStringLiteral("Animal Symbol"),
         QStringLiteral("This signifies the animal that the nakshatra is associated with."), BesideTabs, 4, false},
        {QStringLiteral("txtSymbol"), QStringLiteral("Label5"), QStringLiteral("Symbol"),
         QStringLiteral("This defines the symbol of the nakshatra."), BesideTabs, 5, false},
        {QStringLiteral("txtNature"), QStringLiteral("Label7"), QStringLiteral("Nature of Nakshatra"),
         QStringLiteral("Each Nakshatra is also governed by a nature, which essentially describes temperament."), 0, 9, false},
        {QStringLiteral("txtRullingDeva"), QStringLiteral("Label8"), QStringLiteral("Name of Ruling Deva /Demi God"),
         QStringLiteral("This signifies the demigods who bless or curse the native born under this nakshatra."), 0, 1, false},
        {QStringLiteral("txtPurposeOfTheDeva"), QStringLiteral("Label9"), QStringLiteral("Purpose of the Deva"),
         QStringLiteral("This signifies the importance of the demigod ruling this nakshatra."), 0, 2, false},
        {QStringLiteral("txtElement"), QStringLiteral("Label10"), QStringLiteral("Element / Tatthwa"),
         QStringLiteral("Tatthwa means 'things': the element describes the essential constitution of all things."), 0, 7, false},
        {QStringLiteral("txtPartOfBody"), QStringLiteral("Label11"), QStringLiteral("Part of Body"),
         QStringLiteral("This shows the part of the body that a particular nakshatra governs."), 0, 8, false},
        {QStringLiteral("txtDosha"), QStringLiteral("Label12"), QStringLiteral("Dosha"),
         QStringLiteral("This decribes the three doshas that explain our physical reality: Vata (Air and Space); "
                        "Pita (Fire and Water); Kapha (Water and Earth)."), 0, 12, false},
        {QStringLiteral("txtLuckyGemstone"), QStringLiteral("Label13"), QStringLiteral("Lucky Gemstone"),
         QStringLiteral("This signifies the lucky gemstones for people born under this nakshatra."), 0, 15, false},
        {QStringLiteral("txtGender"), QStringLiteral("Label3"), QStringLiteral("Gender"),
         QStringLiteral("The male nakshatra is more dynamic while the female nakshatra is a passive one."), 0, 10, false},
        {QStringLiteral("txtPurposeInLife"), QStringLiteral("Label6"), QStringLiteral("Purpose in Life"),
         QStringLiteral("Every nakshatra serves one of the four motivations of life: Kama (desire), Artha (wealth), "
                        "Dharma (duty) and Moksha (liberation)."), 0, 11, false},
        {QStringLiteral("txtTemperaments"), QStringLiteral("Label28"), QStringLiteral("Temperaments"),
         QStringLiteral("The Gana - The species that determines that Nakshatra's nature: Deva (Godly); Manushya "
                        "(Manlike) and Rakshasa (Demonlike)."), 0, 13, false},
        {QStringLiteral("txtBestDirection"), QStringLiteral("Label29"), QStringLiteral("Best Direction"),
         QStringLiteral("This signifies the lucky directions for people born under this nakshatra."), 0, 14, false},
        {QStringLiteral("txtGeneralAndPhysicalFeatures"), QStringLiteral("Label15"),
         QStringLiteral("General And Physical Features"),
         QStringLiteral("This describes the physical stature of a person born under this nakshatra."), 1, 16, true},
        {QStringLiteral("txtPositiveHumanTraits"), QStringLiteral("Label16"), QStringLiteral("Positive Human Traits"),
         QStringLiteral("This signifies the good qualities of human nature."), 2, 17, true},
        {QStringLiteral("txtNegativeHumanTraits"), QStringLiteral("Label21"), QStringLiteral("Negative Human Traits"),
         QStringLiteral("This signifies the bad qualities of human nature."), 3, 18, true},
        {QStringLiteral("txtBestCareerOptions"), QStringLiteral("Label18"), QStringLiteral("Best Career Options"),
         QStringLiteral("This shows the best-suited careers."), 4, 19, true},
        {QStringLiteral("txtDomesticLife"), QStringLiteral("Label14"), QStringLiteral("Domestic Life"),
         QStringLiteral("This signifies the kind of domestic life a person will lead. "), 4, 20, true},
        {QStringLiteral("txtHealth"), QStringLiteral("Label19"), QStringLiteral("Health"),
         QStringLiteral("This includes all health concerns for a born under this Nakshatra."), 4, 21, true},
    };
    // The reference stays valid for the whole run because it points at the static.
    return views;
}

// The result window's About tab shows this as one word-wrapped plain-text label.
QString aboutParagraph() {
    return QStringLiteral(
        "Skyloom Birth Star finds your birth star: the nakshatra, or lunar constellation, in which the Moon "
        "stood at the moment you were born, as Vedic astrology reckons it. Your birth star describes your "
        "mental attitude and the planetary periods (dashas) of your life, and the character of people born "
        "under your moon sign, which often differs from the sun sign of Western astrology. Knowing it helps "
        "you understand your positive traits and your negative ones, so that you can build on the first "
        "and guard against the second.");
}

// Each call returns the same fixed sentence.
QString reportSlogan() {
    return QStringLiteral("Join the liveliest astrology discussion board on the web and share your stars.");
}

// Both Birth Star windows use this as their title, and the About tab uses it as its heading.
QString mainWindowTitle() {
    return QStringLiteral("Skyloom Birth Star");
}

// The caller adds the library's own error text after a carriage return when there is one.
QString moonNotComputed() {
    return QStringLiteral("The Moon's position could not be computed for this date and time.");
}

} // namespace birthstar::texts
