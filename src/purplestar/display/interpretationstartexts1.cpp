// Star texts: Zi Wei, Tian Ji, Tai Yang, Wu Qu and Tian Tong, and the texts
// that Tian Ji shares with Tian Xing.

#include "purplestar/display/interpretationtextdata.h"

namespace modPurpleStarAstrology::textdata {

// Shared Friends text, used at the Friends position (index 7) of both TianJi and TianXing. It says
// "This star" instead of a star name so that it reads correctly under either star, and any new
// wording must stay star-neutral in the same way. It is a const char* const set from a literal, so
// it is constant-initialised. The TianXing table in another file can therefore use it in its own
// static initialiser without any ordering risk between files.
const char* const SharedFriends =
    "This star in the Friends palace brings many acquaintances but few lasting friends. Helpers come and "
    "go, so trust is best built slowly.";
// Shared Career text at index 8 of TianJi and TianXing. Editing this literal changes the Career
// reading of both stars at once. To give one star its own wording, replace that star's reference
// with a new literal rather than editing this one.
const char* const SharedCareer =
    "This star in the Career palace favours work as an adviser, planner, analyst or specialist. A post in "
    "which the mind is used suits the person better than one of command.";
// Shared Property text at index 9 of both TianJi and TianXing, and bound by the same star-neutral
// wording rule as SharedFriends.
const char* const SharedProperty =
    "This star in the Property palace shows several changes of home. Houses may be bought and sold rather "
    "than kept for long.";
// Shared text for the Fortune palace, which the star texts call the karma palace, at index 10 of
// both stars. Indices 7 to 10 are the only shared slots. The Parents entry at index 11 is written
// out separately in each star, even where the wording matches.
const char* const SharedFortune =
    "This star in the karma palace gives an active mind that rarely rests. The person enjoys study and "
    "reflection but must learn to relax.";

// Each StarLines value is a general description followed by a braced list of twelve palace texts
// in the Palaces order: Life, Siblings, Marriage, Children, money, Health, Travel, Friends,
// Career, Property, karma, Parents. For example, the fifth entry (index 4) is the money palace
// text and matches Palaces index 4, the Wealth palace. Every entry in this table is its own
// literal, so edits here affect only Zi Wei.
const StarLines ZiWei = {
    "Zi Wei is the Emperor Star, the leader of all the stars of the chart. It brings dignity, self "
    "respect, a wish to command and the ability to organise others. People under its influence are "
    "generous and steady, but they can also be proud and dislike taking advice. Zi Wei shines best when "
    "supported by helpful stars, as an emperor needs good ministers, and alone it may feel isolated at "
    "the top.",
    {
        "Zi Wei in the Life palace gives a noble bearing, leadership and a strong will. The person is "
        "respected and usually rises to a position of authority, though pride must be watched.",
        "Zi Wei in the Siblings palace suggests brothers and sisters of good standing who may help the "
        "person, though each of them may wish to lead the family.",
        "Zi Wei in the Marriage palace points to a capable and dignified partner. The spouse may be strong "
        "willed, and mutual respect is the key to harmony.",
        "Zi Wei in the Children palace promises gifted and ambitious children who may reach high positions, "
        "but who will want to follow their own path.",
        "Zi Wei in the money palace brings steady income and the ability to manage large sums. Wealth grows "
        "through position and reputation rather than by chance.",
        "Zi Wei in the Health palace shows a sound constitution. Watch the stomach, the spleen and the "
        "stress that heavy responsibility brings.",
        "Zi Wei in the Travel palace favours success away from home. The person is well received by "
        "strangers and often finds influential patrons abroad.",
        "Zi Wei in the Friends palace attracts friends of rank and capable helpers, though the person may "
        "feel overshadowed by them.",
        "Zi Wei in the Career palace is excellent for management, government and any post of command. "
        "Promotion comes readily and the person is trusted with authority.",
        "Zi Wei in the Property palace suggests a fine home and the chance to own valuable property, often "
        "through a family inheritance.",
        "Zi Wei in the karma palace gives a dignified and contented spirit, refined tastes and a peaceful "
        "old age.",
        "Zi Wei in the Parents palace points to respected and caring parents and to good relations with "
        "superiors and elders.",
    },
};

// Indices 0 to 6 and 11 hold Tian Ji's own texts, while 7 to 10 take the shared constants above,
// which is why those four never name the star. Its Parents text at index 11 has the same wording
// as Tian Xing's apart from the star name, but it is a separate literal, so changing one leaves
// the other as it is.
const StarLines TianJi = {
    "Tian Ji is one of the most active of all the other stars. It is the star of wisdom and planning, "
    "giving a quick mind, a talent for strategy and a restless urge to improve things. Its people are "
    "clever advisers with an eye for detail, but they may think too much and worry over small matters.",
    {
        "Tian Ji in the Life palace gives a sharp, flexible mind and skill in planning. The person is kind "
        "and helpful but often changes direction.",
        "Tian Ji in the Siblings palace shows clever brothers and sisters, although the family may be "
        "scattered or change over the years.",
        "Tian Ji in the Marriage palace suggests an intelligent, lively partner, perhaps younger. The "
        "relationship needs patience, as moods change easily.",
        "Tian Ji in the Children palace brings bright children who are quick to learn, though perhaps "
        "fewer of them and later in life.",
        "Tian Ji in the money palace shows income from ideas, planning and skill. Money comes and goes "
        "quickly, so careful budgeting is needed.",
        "Tian Ji in the Health palace warns of nervous strain, liver trouble and problems of the limbs. "
        "Rest and calm are the best remedies.",
        "Tian Ji in the Travel palace brings frequent journeys and many changes of place. Moving about "
        "often opens new opportunities.",
        SharedFriends,
        SharedCareer,
        SharedProperty,
        SharedFortune,
        "Tian Ji in the Parents palace suggests thoughtful parents and a good upbringing, though the "
        "person may part from them early in life.",
    },
};

// The general text says the Sun's effect depends on whether it stands in a daytime or a night
// square. This table offers no second set of texts for a weak Sun, though. Instead, the Parents
// entry at index 11 carries the weak-Sun case inside its own wording.
const StarLines TaiYang = {
    "Tai Yang is the Sun star, the star of brightness, generosity and public life. Like the sun it gives "
    "warmth and light to others without asking anything back. Its people are open, energetic and "
    "outspoken, and they like to be seen and to help. The Sun is strongest in the squares of daytime and "
    "weaker in those of night, so its good effect depends very much on where it stands in the chart.",
    {
        "Tai Yang in the Life palace gives an open, generous and active nature. The person is frank, eager "
        "to help and likely to become well known, but may spend too much energy on others.",
        "Tai Yang in the Siblings palace shows warm relations with brothers and sisters. The person may "
        "become the one who supports the family.",
        "Tai Yang in the Marriage palace points to a lively and outgoing partner. For a woman it suggests a "
        "husband of standing; the marriage is better when both keep some independence.",
        "Tai Yang in the Children palace brings energetic and successful children, sons being especially "
        "fortunate. A child may become well known or hold public office.",
        "Tai Yang in the money palace shows money earned in the open through reputation and hard work. The "
        "person is generous and should keep some savings for later years.",
        "Tai Yang in the Health palace warns of trouble with the eyes, the head, the heart and blood "
        "pressure. Too much work and too little rest should be avoided.",
        "Tai Yang in the Travel palace is very favourable for journeys and for a career far from home. The "
        "person is liked everywhere and shines in public.",
        "Tai Yang in the Friends palace brings many friends from all walks of life. The person gives more "
        "help than is received, but is widely respected for it.",
        "Tai Yang in the Career palace is good for politics, public service, law, teaching and any work in "
        "the public eye. Fame comes more easily than riches.",
        "Tai Yang in the Property palace suggests a bright, spacious home and property gained by one's own "
        "effort. The father may leave some inheritance.",
        "Tai Yang in the karma palace gives a cheerful, busy spirit. The person finds happiness in helping "
        "others but seldom has quiet moments.",
        "Tai Yang in the Parents palace points to a strong bond with the father and help from superiors. "
        "When the Sun is weak the father may be often away.",
    },
};

// Wu Qu's twelve texts are all its own literals in Palaces order, so the Health warning at index 5
// and the Career text at index 8 sit where the Health and Career palaces sit. Swapping two lines
// would attach each reading to the wrong palace with no compile error, since every slot has the
// same type.
const StarLines WuQu = {
    "Wu Qu is the Army General, the star of wealth and resolute action. It gives courage, determination "
    "and a practical head for money. Its people are decisive and hard working but can be stubborn, blunt "
    "and lonely, because they would rather act than talk. It is one of the main wealth stars of the "
    "chart.",
    {
        "Wu Qu in the Life palace gives a firm will, self reliance and a talent for finance. The person is "
        "straightforward and brave but should soften a blunt manner.",
        "Wu Qu in the Siblings palace suggests few brothers and sisters, or strong willed ones with whom "
        "there may be quarrels over money.",
        "Wu Qu in the Marriage palace warns of a strong willed partner and clashes of temper. A later "
        "marriage is usually the happier one.",
        "Wu Qu in the Children palace shows few children, but they are capable and independent and may "
        "leave home early to make their own way.",
        "Wu Qu in the money palace is one of the best positions for wealth. Money comes from finance, trade "
        "or hard work, and the person knows how to keep it.",
        "Wu Qu in the Health palace warns of trouble with the lungs and the breathing, and of injuries from "
        "metal or sharp tools.",
        "Wu Qu in the Travel palace favours business away from home. The person works hard abroad and gains "
        "wealth there, though travel may be tiring.",
        "Wu Qu in the Friends palace brings friends who are practical but demanding. Money lent to friends "
        "may not come back.",
        "Wu Qu in the Career palace is good for banking, finance, engineering, the armed forces and a "
        "business of one's own. Success comes through effort and discipline.",
        "Wu Qu in the Property palace shows property earned by one's own work. Buying land or houses later "
        "in life is favoured.",
        "Wu Qu in the karma palace gives a busy, restless spirit that finds satisfaction in work rather "
        "than in leisure.",
        "Wu Qu in the Parents palace suggests strict parents or some distance from them. The person learns "
        "independence early.",
    },
};

// Entries may be one sentence or two, such as the single-sentence Children text at index 3. Only
// their order and the count of twelve carry the palace mapping.
const StarLines TianTong = {
    "Tian Tong is the star of the relaxed lovers of life. It brings good humour, kindness and a gift for "
    "enjoying simple pleasures. Its people are easy going and popular but may lack drive, and they often "
    "find their luck after some early hardship.",
    {
        "Tian Tong in the Life palace gives a gentle, sociable and contented nature. Life grows easier with "
        "age, but laziness must be guarded against.",
        "Tian Tong in the Siblings palace shows harmonious relations with brothers and sisters, who are "
        "kind and helpful.",
        "Tian Tong in the Marriage palace brings a gentle and affectionate partner. The marriage is "
        "pleasant, though one partner may be much younger.",
        "Tian Tong in the Children palace promises gentle, well behaved children who bring happiness.",
        "Tian Tong in the money palace shows wealth that builds slowly after an uncertain start. Money is "
        "found without great struggle.",
        "Tian Tong in the Health palace gives good health on the whole, with some risk to the kidneys, the "
        "bladder and the ears.",
        "Tian Tong in the Travel palace makes travel pleasant and brings help from strangers wherever the "
        "person goes.",
        "Tian Tong in the Friends palace brings many cheerful friends and good company, though few of them "
        "will share hardship.",
        "Tian Tong in the Career palace suits work in services, food, the arts or entertainment. A "
        "comfortable post matters more than high rank.",
        "Tian Tong in the Property palace suggests a pleasant, well kept home bought after some effort.",
        "Tian Tong in the karma palace is a very fortunate position, giving a happy spirit and a love of "
        "comfort.",
        "Tian Tong in the Parents palace shows kind parents and a warm childhood.",
    },
};

} // namespace modPurpleStarAstrology::textdata
