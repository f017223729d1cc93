// The introduction, the twelve palace texts and the Body palace text.

#include "purplestar/display/interpretationtextdata.h"

namespace modPurpleStarAstrology::textdata {

// Kept on its own rather than in Palaces, so it never shifts a palace index. Adjacent string
// literals are joined by the compiler with nothing between them, so every piece except the last
// must end with a space. Removing one fuses the last word of one line with the first word of the
// next, giving "Calendar.Its" instead of "Calendar. Its". The same rule holds for every multi-line
// string in these tables.
const char* const Introduction =
    "Zi Wei Dou Shu is a branch of traditional Chinese Astrology based on the Chinese Lunar Calendar. "
    "Its name means Purple Star Astrology, after Zi Wei, the Purple Star that leads all the other stars. "
    "The chart is a ring of twelve palaces, each governing one area of life such as career, wealth or "
    "marriage, and the stars that fall into a palace colour that area for better or worse. The reading "
    "below explains each palace together with the major stars found in it.";

// Twelve entries in fixed ring order, from Life at index 0 to Parents at index 11, as the index
// comments show. Every StarLines table in the star files lists its twelve palace texts in this
// same order. Inserting, removing or reordering an entry here therefore changes the meaning of
// every later index, and each star's Career text, for example, would then line up with a different
// palace. The Wealth entry calls itself the money palace and the Fortune entry the karma palace,
// and the star texts use those names, so renaming either here should be matched there.
const PalaceLines Palaces = {
    // 0 Life Palace
    "Also known as the Ming Gong. Ming means life or destiny and Gong means palace, so this is the "
    "Palace of Life. It is the most important palace of the chart and describes the person as a whole: "
    "character, talents, outlook and the general course of life. The stars found here show the nature "
    "the person is born with, and the other eleven palaces are always read in the light of this one.",
    // 1 Siblings
    "Also known as the Xiong Di Gong. Xiong means elder brother and Di younger brother, so this is the "
    "Palace of Brothers and Sisters. It shows how the person gets on with siblings, how many there may "
    "be and how much help or trouble they bring, and also relations with close colleagues.",
    // 2 Marriage
    "Also known as the Fu Qi Gong. Fu means husband and Qi means wife, so this is the Palace of Husband "
    "and Wife. It describes the kind of partner the person is drawn to, the character of the spouse, "
    "the timing of marriage and the harmony or strain within it. It also hints at the quality of other "
    "close romantic relationships throughout life.",
    // 3 Children
    "Also known as the Zi Nu Gong. Zi means son and Nu means daughter, so this is the Palace of Sons and "
    "Daughters. It shows the relationship with one's children, their number and character, and how much "
    "joy or worry they bring. Because children are the fruit of a union, this palace also speaks of the "
    "person's love life and fertility, and of relations with younger people in general, such as "
    "students, juniors at work and those the person teaches or cares for.",
    // 4 Wealth
    "Also known as the Cai Ang Gong. Cai means wealth or riches, and this money palace describes how the "
    "person earns, handles and keeps money. It shows whether income comes steadily from a salary or in "
    "sudden gains, whether the person is thrifty or free spending, and how easily money slips away. "
    "Good stars here point to financial comfort, while difficult stars warn of losses through rash "
    "investment or carelessness.",
    // 5 Health
    "Also known as the Ji E Gong. Ji means illness and E means misfortune, so this is the Palace of "
    "Sickness and Health. It describes the person's constitution, the parts of the body that are "
    "weakest, and the kinds of illness or accident to guard against. Read with the Life palace it shows "
    "overall vitality and advises where care, rest and moderation will help most.",
    // 6 Travel
    "Also known as the Qian Yi Gong. Qian Yi means to move or change one's place, so this is the Palace "
    "of Travel and Moving. It shows how the person fares away from home: journeys, living abroad, "
    "changes of residence and dealings with strangers. It also shows how the person appears to the "
    "outside world and how well they cope with new surroundings. Lucky stars here favour travel, "
    "emigration and success far from the birthplace, while difficult stars advise caution on the road.",
    // 7 Friends
    "Also known as the Pu Yi Gong. Pu Yi was the old name for servants and attendants, so this palace "
    "once described the household staff. Today it is read as the Palace of Friends, Subordinates and "
    "Helpers. It shows the kind of people the person attracts as friends, how loyal they are, and "
    "whether the person is more likely to be helped or let down by them. It also describes relations "
    "with employees, assistants and followers, and the ability to lead a team. Good stars here bring "
    "reliable friends and capable staff who support the person's plans, while harsh stars warn of false "
    "friends, gossip and people who take more than they give.",
    // 8 Career
    "Also known as the Shi Ye Gong. Shi Ye means undertaking or enterprise, so this is the Palace of "
    "Career. It describes the kind of work that suits the person, the field in which they are most "
    "likely to succeed, and their attitude to ambition, authority and responsibility. It shows whether "
    "the person does better as an employee or in a business of their own, and how much recognition and "
    "rank they can expect. Together with the Life palace and the Wealth palace it forms the main "
    "triangle of the chart, and its stars say much about achievement and status.",
    // 9 Property
    "Also known as the Tian Zhai Gong. Tian means fields and Zhai means house, so this is the Palace of "
    "Fields and Houses. It describes land, homes and other property, whether the person inherits or "
    "buys them, and the atmosphere of the family home. It also shows the ability to save and keep "
    "assets, and how settled the home life is likely to be.",
    // 10 Fortune
    "Also known as the Fu De Gong. Fu means blessing and De means virtue, so this is the Palace of "
    "Fortune and Virtue, often called the karma palace. It describes the person's inner life: peace of "
    "mind, happiness, tastes, hobbies and the way they enjoy themselves. It shows the blessings carried "
    "over from ancestors and from past good deeds, and whether the person can truly be content. Good "
    "stars here bring a calm spirit and a comfortable old age, while troubled stars point to worry and "
    "a mind that seldom finds rest even when life goes well.",
    // 11 Parents
    "Also known as the Fu Mu Gong. Fu means father and Mu means mother, so this is the Palace of "
    "Parents. It describes the person's relationship with the parents, the support and upbringing "
    "received in childhood, and the parents' health and fortune. It also covers relations with elders, "
    "teachers, superiors and authorities in general, and so shows how readily the person gains the "
    "backing of those above them.",
};

// Kept apart from the twelve-entry Palaces table because, as its own text says, the Body palace
// shares a square with one of the other palaces rather than being a thirteenth. Adding it to
// Palaces would break the twelve-slot order that the star tables follow. No star table has a Body
// entry, so this text has no per-star counterpart and is read on its own.
const char* const BodyPalace =
    "Also known as the Shen Gong. Shen means body, so this is the Body palace. It shares a square with "
    "one of the other palaces and shows where the person's efforts turn in later life, usually after the "
    "age of thirty five. The palace it falls on becomes a lasting focus of life.";

} // namespace modPurpleStarAstrology::textdata
