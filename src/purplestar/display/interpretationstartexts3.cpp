// Star texts: Ju Men, Tian Xing, Tian Liang and Qi Sha.

#include "purplestar/display/interpretationtextdata.h"

namespace modPurpleStarAstrology::textdata {

// Ju Men's twelve texts are all separate literals in the Palaces order, from Life at index 0 to
// Parents at index 11. Several are one sentence long, such as the Friends text at index 7. Length
// may vary freely, but each slot must stay exactly one string. Its karma text at index 10 echoes
// the restless-mind theme of SharedFortune but is written out in full, so editing that shared text
// leaves this one unchanged.
const StarLines JuMen = {
    "Ju Men is the Big Door or Big Mouth, the star of speech, argument and hidden things. It gives a "
    "sharp tongue, a searching mind and a talent for debate. Its people make good speakers and critics, "
    "but careless words may bring gossip and disputes.",
    {
        "Ju Men in the Life palace gives eloquence and a questioning mind, but also a tendency to doubt and "
        "to argue.",
        "Ju Men in the Siblings palace warns of misunderstandings and quarrels with brothers and sisters.",
        "Ju Men in the Marriage palace suggests arguments with the partner; open talk prevents lasting "
        "rifts.",
        "Ju Men in the Children palace shows clever but outspoken children who may challenge their parents.",
        "Ju Men in the money palace shows money earned through speaking, teaching or selling, with some "
        "disputes over money.",
        "Ju Men in the Health palace warns of trouble with the mouth, the throat and the digestion.",
        "Ju Men in the Travel palace brings gossip and friction away from home; words should be chosen "
        "carefully among strangers.",
        "Ju Men in the Friends palace warns of friends who talk behind one's back.",
        "Ju Men in the Career palace suits law, teaching, sales, broadcasting and any work that lives by the "
        "spoken word.",
        "Ju Men in the Property palace suggests disputes over land or a home, and frequent moves.",
        "Ju Men in the karma palace gives a restless, questioning mind that finds it hard to be content.",
        "Ju Men in the Parents palace suggests differences of opinion with the parents or with superiors.",
    },
};

// Indices 7 to 10 take SharedFriends, SharedCareer, SharedProperty and SharedFortune from the Tian
// Ji file. Changing those strings therefore also changes Tian Xing's readings for Friends, Career,
// Property and the karma palace. The Parents text at index 11 is a separate literal whose wording
// matches Tian Ji's Parents text apart from the star name, so the two must be edited one by one to
// stay alike.
const StarLines TianXing = {
    "Tian Xing is the Emperor's Minister, the star of law, discipline and punishment. It gives a strict "
    "sense of right and wrong, self control and courage in facing trouble. Its people keep the rules and "
    "make good judges, officers and doctors, but they can be hard on themselves and on others and may "
    "live a rather lonely life.",
    {
        "Tian Xing in the Life palace gives a stern, upright nature and strong self discipline. The person "
        "respects the law but may seem cold.",
        "Tian Xing in the Siblings palace suggests distance or disputes among brothers and sisters.",
        "Tian Xing in the Marriage palace warns of a strict partner and a marriage that may meet "
        "difficulties or come late.",
        "Tian Xing in the Children palace shows few children, raised with firm discipline.",
        "Tian Xing in the money palace shows money earned through hard, disciplined work, with care needed "
        "over legal matters.",
        "Tian Xing in the Health palace warns of injuries and surgery. Care is needed with sharp tools and "
        "on the road.",
        "Tian Xing in the Travel palace warns of legal trouble or accidents away from home; the rules of "
        "other places should be kept.",
        SharedFriends,
        SharedCareer,
        SharedProperty,
        SharedFortune,
        "Tian Xing in the Parents palace suggests thoughtful parents and a good upbringing, though the "
        "person may part from them early in life.",
    },
};

// Tian Liang's texts are all its own literals, mostly single sentences, in Palaces order. The
// Health text at index 5 uses a semicolon to keep two clauses in one string. Turning that into a
// comma between two literals would add a list entry, push the Travel text onto the Friends slot,
// and leave the Parents text with no slot.
const StarLines TianLiang = {
    "Tian Liang is the Longevity star, the star of protection, old age and wise counsel. It shields the "
    "person from danger and helps them recover from trouble. Its people are mature, upright and caring "
    "and like to look after others, although they can be set in their ways.",
    {
        "Tian Liang in the Life palace gives a mature, honest and protective nature. The person escapes "
        "many dangers and lives long.",
        "Tian Liang in the Siblings palace shows brothers and sisters who look after one another.",
        "Tian Liang in the Marriage palace points to an older or more mature partner who is caring and "
        "reliable.",
        "Tian Liang in the Children palace brings few children, but they are sensible and dutiful.",
        "Tian Liang in the money palace gives a steady income and help from elders in money matters.",
        "Tian Liang in the Health palace gives good recovery from illness; the stomach needs care.",
        "Tian Liang in the Travel palace protects the person on journeys and brings help from elders.",
        "Tian Liang in the Friends palace brings older friends and loyal helpers.",
        "Tian Liang in the Career palace suits medicine, insurance, teaching and public service.",
        "Tian Liang in the Property palace suggests inherited property and a long settled home.",
        "Tian Liang in the karma palace gives peace of mind, a love of learning and a long life.",
        "Tian Liang in the Parents palace shows long lived parents who protect and guide the person.",
    },
};

// Qi Sha keeps the same layout as the other star tables: a general description first, then twelve
// one-sentence texts from Life at index 0 to Parents at index 11. Because every entry here is a
// single line, the order of the lines is the palace order. Moving the Career line above the
// Friends line would swap those two readings with no sign at compile time.
const StarLines QiSha = {
    "Qi Sha is the Seven Killings, the star of power, courage and sudden change. It gives boldness, "
    "independence and the will to fight for success. Its people are pioneers who act quickly, but they "
    "must avoid rashness.",
    {
        "Qi Sha in the Life palace gives courage, decision and a restless, independent spirit.",
        "Qi Sha in the Siblings palace warns of few brothers and sisters, or of distance from them.",
        "Qi Sha in the Marriage palace points to a strong willed partner; a late marriage is better.",
        "Qi Sha in the Children palace shows few children, but independent ones.",
        "Qi Sha in the money palace shows money won through bold ventures, with sudden rises and falls.",
        "Qi Sha in the Health palace warns of injuries, surgery and trouble with the lungs.",
        "Qi Sha in the Travel palace brings restless travel and success far from home.",
        "Qi Sha in the Friends palace brings strong friends who may become rivals.",
        "Qi Sha in the Career palace suits the army, the police, surgery and a business of one's own.",
        "Qi Sha in the Property palace suggests property gained and lost again through change.",
        "Qi Sha in the karma palace gives a restless mind that seldom finds peace.",
        "Qi Sha in the Parents palace suggests distance from the parents or early independence.",
    },
};

} // namespace modPurpleStarAstrology::textdata
