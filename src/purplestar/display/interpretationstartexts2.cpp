// Star texts: Lian Zhen, Tian Fu, Tai Yin and Tan Lang.

#include "purplestar/display/interpretationtextdata.h"

namespace modPurpleStarAstrology::textdata {

// Like every star table, Lian Zhen pairs a general description with twelve palace texts in the
// Palaces order. Its general text says the star can be virtuous or scheming depending on the stars
// around it, but the palace entries are fixed strings with no variant for either case, so that
// dependence lives only in the prose. The Siblings text at index 1 and the Children text at index
// 3 are single sentences, yet each still fills one slot. Dropping one would shift every later
// palace by one place, and the money text would then land on the Health slot.
const StarLines LianZhen = {
    "Lian Zhen is the Politician, the star of ambition, passion and skill with people. It can be "
    "virtuous or scheming depending on the stars around it. Its people are clever, charming and "
    "competitive and do well in public affairs, but they must master strong emotions and avoid disputes.",
    {
        "Lian Zhen in the Life palace gives ambition, charm and a sharp tongue. The person is good at "
        "dealing with people but can be moody and proud.",
        "Lian Zhen in the Siblings palace warns of rivalry or coolness between brothers and sisters.",
        "Lian Zhen in the Marriage palace brings passion but also jealousy and quarrels. Patience and trust "
        "keep the marriage together.",
        "Lian Zhen in the Children palace suggests few children, who are spirited and may be hard to guide.",
        "Lian Zhen in the money palace shows money earned through connections and negotiation, which may be "
        "lost again in rash ventures.",
        "Lian Zhen in the Health palace warns of problems of the blood, the heart and infections. Emotional "
        "strain may affect the body.",
        "Lian Zhen in the Travel palace brings a busy life away from home with many contacts, but also the "
        "risk of disputes and accidents.",
        "Lian Zhen in the Friends palace attracts influential friends, though some may act from self "
        "interest.",
        "Lian Zhen in the Career palace is good for politics, law, the police and administration. Rank is "
        "won through competition.",
        "Lian Zhen in the Property palace suggests few family assets at first; property is gained later "
        "through one's own effort.",
        "Lian Zhen in the karma palace gives a restless and passionate spirit that must learn to find calm.",
        "Lian Zhen in the Parents palace suggests a distant or strained relationship with the parents or "
        "with superiors.",
    },
};

// Tian Fu's general text calls it the partner of Zi Wei, but that link is in the wording only: the
// two tables share no strings, so Zi Wei's texts can change without touching these. The Health
// entry at index 5 uses a semicolon to keep two clauses in one string. Splitting it into two
// literals with a comma between them would create two list entries instead of one and push the
// Travel text into the Friends slot.
const StarLines TianFu = {
    "Tian Fu is the Emperor's Treasury, the star that stores and protects wealth. It is the partner of Zi "
    "Wei and brings stability, caution and good management. Its people are reliable, conservative and "
    "generous to those close to them. Tian Fu softens the harm of unlucky stars and is one of the most "
    "fortunate stars of the chart.",
    {
        "Tian Fu in the Life palace gives a steady, careful and kindly nature. The person enjoys comfort "
        "and security and builds wealth little by little.",
        "Tian Fu in the Siblings palace shows several brothers and sisters who support one another and get "
        "along well.",
        "Tian Fu in the Marriage palace promises a capable, home loving partner and a stable, comfortable "
        "marriage.",
        "Tian Fu in the Children palace brings several children who are well behaved, successful and a "
        "support in later years.",
        "Tian Fu in the money palace is an excellent position. Income is steady, savings grow and the "
        "person rarely lacks money.",
        "Tian Fu in the Health palace gives a robust body; watch the stomach and avoid overeating.",
        "Tian Fu in the Travel palace brings safe journeys and success in business away from home.",
        "Tian Fu in the Friends palace brings loyal friends and dependable staff who help the person "
        "prosper.",
        "Tian Fu in the Career palace suits finance, accounting, administration and large organisations. "
        "Progress is steady rather than sudden.",
        "Tian Fu in the Property palace is very good for owning land and houses and for receiving an "
        "inheritance.",
        "Tian Fu in the karma palace gives peace of mind, good taste and a comfortable, contented life.",
        "Tian Fu in the Parents palace shows caring, well off parents who give much support.",
    },
};

// Tai Yin's general text mirrors Tai Yang's, saying the Moon is strongest in night squares and
// weaker in day ones. As with the Sun, the table holds one text per palace, and nothing here
// offers a different string for a weak Moon. The Marriage entry at index 2 speaks to a man's chart
// and the Children entry at index 3 singles out daughters. Tai Yang's matching slots speak of a
// woman's husband and of sons. These paired wordings are plain text only, so they must be kept in
// step by hand if either star is reworded.
const StarLines TaiYin = {
    "Tai Yin is the Moon, the star of gentleness, beauty and quiet wealth. It brings sensitivity, "
    "imagination and a love of home and family. Like the Moon it is strongest in the squares of night and "
    "weaker in those of day. Its people are refined and thoughtful but can be moody and shy.",
    {
        "Tai Yin in the Life palace gives a gentle, refined and imaginative nature with a talent for the "
        "arts and for saving money.",
        "Tai Yin in the Siblings palace suggests close ties with sisters and a kind family circle.",
        "Tai Yin in the Marriage palace points to a gentle, attractive partner. For a man it promises a "
        "caring wife.",
        "Tai Yin in the Children palace brings sensitive, gifted children, daughters being especially "
        "fortunate.",
        "Tai Yin in the money palace shows wealth that grows quietly through saving, property and careful "
        "investment.",
        "Tai Yin in the Health palace warns of trouble with the kidneys, the eyes and the hormones. Rest "
        "and regular habits help.",
        "Tai Yin in the Travel palace favours moving away from home and quiet success in distant places.",
        "Tai Yin in the Friends palace brings gentle and helpful friends, many of them women.",
        "Tai Yin in the Career palace suits the arts, design, property, finance and work done behind the "
        "scenes.",
        "Tai Yin in the Property palace is very good for owning property; the home is comfortable and well "
        "furnished.",
        "Tai Yin in the karma palace gives a calm, dreamy spirit that enjoys beauty, music and reflection.",
        "Tai Yin in the Parents palace shows a close bond with the mother and gentle care in childhood.",
    },
};

// Tan Lang's twelve texts are all its own literals in Palaces order, and the Property and karma
// texts at indices 9 and 10 return to the pleasure theme of the general description. A comma ends
// each list entry, while literals with no comma between them are joined. A missing comma after the
// Friends text at index 7 would therefore merge it with the Career text into one string and shift
// every later palace down one slot.
const StarLines TanLang = {
    "Tan Lang is the greedy wolf, the star of desire, pleasure and many talents. It brings charm, "
    "curiosity and a hunger for new experiences, whether in love, wealth, art or learning. Its people are "
    "sociable and versatile, but they must guard against excess, gambling and scattered effort.",
    {
        "Tan Lang in the Life palace gives charm, many talents and strong desires. The person is lively and "
        "popular but easily tempted.",
        "Tan Lang in the Siblings palace warns of rivalry and differing interests among brothers and "
        "sisters.",
        "Tan Lang in the Marriage palace points to a passionate but changeable love life. Loyalty must be "
        "guarded on both sides.",
        "Tan Lang in the Children palace brings lively, talented children, though they may be hard to keep "
        "in order.",
        "Tan Lang in the money palace shows money from many sources and sudden gains, but also the urge to "
        "spend on pleasure.",
        "Tan Lang in the Health palace warns of problems of the liver and kidneys caused by excess. "
        "Moderation protects health.",
        "Tan Lang in the Travel palace brings a busy social life away from home and chances found through "
        "entertaining.",
        "Tan Lang in the Friends palace brings many pleasure loving friends, who should be chosen with care.",
        "Tan Lang in the Career palace suits sales, entertainment, the arts, trade and any work that needs "
        "charm.",
        "Tan Lang in the Property palace suggests property gained late in life and perhaps spent again on "
        "pleasure.",
        "Tan Lang in the karma palace gives a love of pleasure, food and amusement, and a mind that seeks "
        "variety.",
        "Tan Lang in the Parents palace suggests little closeness with the parents, or an early parting "
        "from them.",
    },
};

} // namespace modPurpleStarAstrology::textdata
