/*
 * Stores six prose texts for each of the 27 nakshatras in a compile-time table and hands them out
 * as QStrings. The table is ordered by zodiac, from Ashwini to Revati, and each row is a LongTexts
 * record of six UTF-8 string literals. NakshatraLongText picks the row, maps a field number onto
 * one of the six members, and decodes that text. An out-of-range row or field gives an empty
 * string, so callers can tell a bad index from a real text; every stored text is non-empty.
 */
#include "birthstar/nakshatratexts.h"

#include "birthstar/nakshatrainformation.h"

// The long descriptions of the 27 nakshatras, in zodiac order (UTF-8).
// Each text is one paragraph; only Vishakha's positive traits hold two.

namespace modBirthStarNakshatraInformation {

namespace {

// One nakshatra's six texts, held as pointers to string literals in static storage, so the table
// needs no allocation and can be constexpr. The member order matters only through the array built
// in NakshatraLongText. That array fixes field 0 as general, 1 positive, 2 negative, 3 career, 4
// domestic and 5 health.
struct LongTexts {
    // The opening description: the stretch of the zodiac it spans in degrees and minutes of a
    // sign, its ruler or deities, its symbol where one is given, and the look of people born under
    // it.
    const char* general;
    // Good traits, usually in three or four sentences. Vishakha's text splits into two paragraphs
    // with a CRLF blank line inside the literal. fromUtf8 keeps those bytes, so a display that
    // honours line breaks shows the gap.
    const char* positive;
    // Weaknesses, in the same third-person manner as the positive text.
    const char* negative;
    // Suitable careers, in one or two sentences.
    const char* career;
    // Family and marriage. Some rows address the reader as "you" and others describe natives in
    // the third person, so a caller should not assume one voice when building text around it.
    const char* domestic;
    // Ailments the natives are said to be prone to, in a single sentence.
    const char* health;
};

// Each row is marked by a comment with its nakshatra's name, and a row's position is the row
// number NakshatraLongText takes, with Ashwini at 0 and Revati at 26. The compiler joins adjacent
// string literals into one text, so a paragraph can be split across source lines. Where a split
// falls between words, the space is kept at the end of the earlier piece; dropping it would run
// the two words together. Non-ASCII characters such as the degree sign are stored as UTF-8 bytes.
constexpr LongTexts kTexts[NakshatraCount] = {
    // Ashwini
    {"Ashwini is the first nakshatra of the zodiac and spans 0°00' to 13°20' of Aries. It is ruled by Ketu, and its "
     "deities are the Ashwini Kumaras, the twin horsemen who heal the gods. The Sun is exalted in this part of the "
     "sky, and the horse is its symbol, standing for speed and vitality. People born under Ashwini have a magnetic "
     "look, a broad forehead and sharp, bright eyes.",
     "Ashwini natives make skilled riders, brave soldiers and gifted physicians. They are loyal to those they love "
     "and stand by their word. Calm on the outside, they are dynamic and full of energy within. Others often look on "
     "them as a father figure, for they are practical, honest and ready to help.",
     "Ashwini natives can be impatient and often leave projects unfinished once their interest fades. They may feel "
     "superior to those around them and become stubborn once they have made up their minds. They tend to decide "
     "important matters without consulting others, which can cost them goodwill and support.",
     "Architecture, business, interior design and stock broking suit them well. Their love of speed also draws them "
     "to riding, flying and sport.",
     "Ashwini natives enjoy a blissful family life with few problems.",
     "Their active life keeps them fit, but they are prone to accidents and injuries."},
    // Bharani
    {"Bharani is the second nakshatra and spans 13°20' to 26°40' of Aries. It is ruled by Yama, the lord of death "
     "and of justice, and the elephant is its animal symbol. People born under Bharani are of medium height, with a "
     "ruddy complexion and beautiful eyes.",
     "Bharani natives are stable and truthful, with a strong sense of justice. They are frank and optimistic, and "
     "usually enjoy a long life. Determined and business-minded, they carry their plans through, and their creative "
     "talent helps them find new ways to succeed.",
     "Bharani natives can be envious of the success of others and are easily drawn into quarrels. Disappointment can "
     "leave them bitter and selfish. In positions of authority they may be cruel to their subordinates, which turns "
     "people against them.",
     "They do well in the military, in medicine and agriculture, and in the chemical industry.",
     "Bharani natives enjoy a blissful marriage, and the spouse usually manages the family's money.",
     "They may have a fear of water, and they are prone to heart disease, obesity and skin disease."},
    // Krittika
    {"Krittika is the third nakshatra and spans 26°40' of Aries to 10°00' of Taurus. It is ruled by Agni, the god of "
     "fire, and is known as the star that gives birth to power. People born under Krittika have a commanding "
     "presence, a powerful build and a magnetic personality.",
     "Krittika natives move with a feline grace and are popular with those around them. They are determined and "
     "meticulous at work, and make innovative leaders who solve problems quickly. They enjoy good food and are "
     "particularly fond of spicy dishes.",
     "Krittika natives can be aggressive and tend to put pressure on others to get their way. They are dangerous when "
     "provoked and can be harsh critics of those who fail them. As a result they are often feared rather than liked.",
     "Engineering, law, medicine and the army are the best careers for them.",
     "They are lucky in marriage, even if it comes late in life.",
     "They may suffer from dental problems, weak eyesight and tuberculosis."},
    // Rohini
    {"Rohini is the fourth nakshatra and spans 10°00' to 23°20' of Taurus. It is ruled by Prajapati, the creator, and "
     "its name means to evolve or to grow. People born under Rohini have very attractive eyes, above all the men, and "
     "a pleasing appearance.",
     "Rohini natives are gentle, soft-spoken and witty. Others trust them readily, and they often become experts in "
     "their field. They are religious by nature and fond of fine clothes and beautiful things.",
     "Rohini natives make poor leaders and become nervous under pressure. They sometimes toy with the feelings of "
     "others and look down on their subordinates. They like to show off their wealth and can be short-tempered.",
     "They succeed in motivational speaking and management, in finance and business, in chemical engineering and in "
     "architecture.",
     "You will have a good family life, though you are more attached to your mother than to your father.",
     "They are prone to blood, urinary and respiratory disorders, and to tuberculosis."},
    // Mrigasira
    {"Mrigasira is the fifth nakshatra and spans 23°20' of Taurus to 6°40' of Gemini. It is ruled by Soma, the Moon "
     "god, and its name means a hunt or a search. Mars is its ruling planet and the head of a deer its symbol. People "
     "born under Mrigasira are well built, with a moderate complexion.",
     "Mrigasira natives learn quickly and are sharp shooters, in sport as in argument. They are sincere and well "
     "read, with an elegant manner. Their youthful humour makes them pleasant company, and they are respected by "
     "those who know them.",
     "Mrigasira natives tend to overdo things and can exhaust themselves. They are prone to nervous depression and "
     "are often too critical of themselves. Their wit can turn sarcastic and hurt those around them.",
     "Creative work suits them best: advertising, communications, public relations and travel.",
     "Marriage can be strained if the wife dominates, though the wife is usually deeply attached to her husband.",
     "They are prone to body aches and minor ailments."},
    // Ardra
    {"Ardra is the sixth nakshatra and spans 6°40' to 20°00' of Gemini. It is ruled by the planet Rahu and by Rudra, "
     "the storm form of Shiva. People born under Ardra have a healthy build, good looks and sharp features.",
     "Ardra natives are vigorous and love the outdoors. They are intelligent and gentle, yet firm when they need to "
     "be. They show great compassion towards the needy and go out of their way to help them.",
     "Ardra natives can be insensitive to the feelings of others and domineering in their dealings. At times they "
     "become ruthless and stubborn, and some are inclined to grave misdeeds. They are also impulsive spenders who "
     "find it hard to save.",
     "They make good judges and fire fighters.",
     "Your marriage may come late, but it will be a happy one.",
     "They are prone to heart trouble, stress ailments, acidity and paralysis."},
    // Punarvasu
    {"Punarvasu is the seventh nakshatra and spans 20°00' of Gemini to 3°20' of Cancer. It is the birth star of Lord "
     "Rama, and its name means return or regeneration. It is ruled by Jupiter, and the bow is one of its symbols. "
     "People born under Punarvasu are handsome, bright and enthusiastic.",
     "Punarvasu natives are simple, honest and spiritual. They are generous with their time and money, and gently "
     "motivate those around them. They usually live long and are loved by all who know them.",
     "Punarvasu natives have few faults. The women may argue simply to show their intelligence. Some natives are "
     "given to vanity and enjoy admiration more than they admit.",
     "They do well in religious and spiritual work, acting, writing and journalism.",
     "You will enjoy a very happy marriage, and you will raise your children to be moral and spiritual.",
     "They may suffer from anaemia and under-nourishment."},
    // Pushya
    {"Pushya is the eighth nakshatra and spans 3°20' to 16°40' of Cancer. Its name means nourishment, and it is ruled "
     "by Brihaspati, the teacher of the gods. It is considered the best of all the nakshatras. People born under "
     "Pushya often have a scar or a mole on the face and a well-proportioned body.",
     "Pushya natives are wealthy, happy and healthy. They respect their parents and are self-reliant in everything "
     "they do. They are good at planning events, help the needy and are law-abiding citizens.",
     "Pushya natives are easily manipulated by people who flatter them. Their kindness can be taken advantage of. "
     "They may also put their social work above the needs of their own family.",
     "Social work and medicine are the best careers for them.",
     "There is peace at home through the understanding between husband and wife.",
     "They are prone to gallstones, gastric ulcers, skin disease and asthma."},
    // Ashlesha
    {"Ashlesha is the ninth nakshatra and spans 16°40' to 30°00' of Cancer. It is ruled by the serpent god, and its "
     "symbol is a coiled snake. People born under Ashlesha are usually stout and not very attractive in appearance.",
     "Ashlesha natives are adaptable and persistent. They are clever and make fine orators who can hold an audience. "
     "They are ambitious and usually enjoy a peaceful family life.",
     "Ashlesha natives can be devious and cruel. Some are malicious sweet talkers who use their charm to deceive. They "
     "tend to be unstable and short-tempered, which makes them unpopular.",
     "Politics and statesmanship are the best careers for them.",
     "You will carry heavy responsibilities within your family.",
     "They are prone to body aches and joint pain."},
    // Magha
    {"Magha is the tenth nakshatra and spans 0°00' to 13°20' of Leo. It is ruled by Ketu, and its name means "
     "brightness. Its deities are the ancestors, so it is linked with inheritance and family tradition. People born "
     "under Magha are reserved and attractive to the opposite sex.",
     "Magha natives are knowledgeable and often become wealthy through inheritance. They are devoted to their father "
     "and proud of their family. They are truthful, and natural leaders whom others follow.",
     "Magha natives can be cruel in order to keep their command over others. At home they may be domineering. Their "
     "harsh voice can hurt those who are close to them.",
     "Social work, business and politics suit them well.",
     "The men are happily married, while the women may bring friction into the home.",
     "They are prone to epilepsy and asthma, and the women to uterine problems."},
    // Poorva Phalguni
    {"Poorva Phalguni is the eleventh nakshatra and spans 13°20' to 26°40' of Leo. It is ruled by Venus and is "
     "linked with the six pillars of life. People born under Poorva Phalguni are socially attractive and gather many "
     "followers.",
     "Poorva Phalguni natives are determined and strong. They are handsome, helpful and usually long-lived. Honest "
     "and independent, they stand on their own feet and earn the trust of others.",
     "Poorva Phalguni natives can be impulsive, and they may overspend until they fall into debt. They can be "
     "lustful. Their stubbornness brings them trouble in their relationships.",
     "Law and politics are the best careers for them.",
     "You will have a happy marriage with an understanding spouse.",
     "They are prone to sinus trouble, dental problems, high blood pressure and migraine."},
    // Uttara Phalguni
    {"Uttara Phalguni is the twelfth nakshatra and spans 26°40' of Leo to 10°00' of Virgo. It is ruled by Ravi, the "
     "Sun, which is exalted in this part of the sky, and its symbol is the marital bed. It forms a pair with Poorva "
     "Phalguni, the nakshatra before it. People born under Uttara Phalguni have a dignified, pleasing appearance.",
     "Uttara Phalguni natives have a scientific turn of mind and are skilled with weapons. They are generous and "
     "honest, and become experts in their chosen field. Their calm charm wins them friends wherever they go.",
     "Uttara Phalguni natives can be vain and arrogant. They may feel superior to others. They are often "
     "short-tempered and quick to take offence.",
     "Public relations, event management, hospitality and construction suit them well.",
     "They enjoy a contented family life with moderate wealth.",
     "They are prone to muscle pain, gastric ulcers and dental problems."},
    // Hasta
    {"Hasta is the thirteenth nakshatra and spans 10°00' to 23°20' of Virgo. It is ruled by the Moon and by Savitar, "
     "the Sun god, and its symbol is the closed hand, a sign of intelligence. People born under Hasta are well built, "
     "belong to the warrior class and often resemble their father.",
     "Hasta natives are creative and clever with their hands. They are helpful to others and often become famous. "
     "Many have musical talent, and they are determined and dominant in pursuing their goals.",
     "Hasta natives can be quarrelsome and contradictory. Some may cheat others of money. They also tend to "
     "overindulge in the pleasures of life.",
     "Jobs with much travel suit them best, such as sales and tour guiding.",
     "You will have a happy, peaceful marriage and be admired by your spouse. You are also good at managing family "
     "events.",
     "They are prone to stress, high blood pressure and heart attacks, asthma and colds."},
    // Chitra
    {"Chitra is the fourteenth nakshatra and spans 23°20' of Virgo to 6°40' of Libra. It is ruled by Mars, and its "
     "symbol is the jewel on a serpent's head. It is known as the star of prospects. People born under Chitra are "
     "handsome and look younger than their age.",
     "Chitra natives are bright and often wealthy. They are learned and graceful, and always well dressed. Their "
     "strong intuition guides them to the right choices.",
     "Chitra natives can be fearful and mean. They are argumentative, which may lead to strife in their marriage. "
     "They are often superstitious.",
     "Teaching, research, design, landscaping and the visual arts suit them well.",
     "You have a spiritual energy and seek a companion for intellectual and spiritual talk. Your dreams may be "
     "prophetic.",
     "They are prone to kidney ailments."},
    // Swati
    {"Swati is the fifteenth nakshatra and spans 6°40' to 20°00' of Libra. It is ruled by Rahu, and it is the star "
     "of the air, the realm of its deity Vayu, the wind. People born under Swati are handsome, and the men are jolly "
     "and flirtatious.",
     "Swati natives are independent and make good traders. They are learned and spiritual, and gifted in "
     "architecture and sculpture. They are just in their dealings and adapt easily to new situations.",
     "Swati natives can be restless and impatient. They may make a noise over trifles. Their many interests leave "
     "them little time for their family.",
     "Religious and social work, stock broking, trade in chemicals and precious metals, and travel agencies suit them "
     "well.",
     "You will enjoy a blissful marriage with a loving spouse. You are helpful and long-lived, but may be drawn into "
     "the family troubles of others.",
     "They are prone to joint pain and to abdominal and heart problems."},
    // Vishakha
    {"Vishakha is the sixteenth nakshatra and spans 20°00' of Libra to 3°20' of Scorpio. It is ruled by Indra and "
     "Agni together, and is known as the star of intention. People born under Vishakha are strong and handsome, and "
     "are inclined to put on weight.",
     "Vishakha natives can carry out many tasks at once. They are driven by success and work hard to reach their "
     "goals.\r\n\r\nThey are also intelligent and communicate well. They are attractive to others and just in their "
     "dealings.",
     "Vishakha natives may become isolated by their race for success, and the strain can lead to nervous breakdowns. "
     "They may be given to lust. They can be quarrelsome and critical of others.",
     "Public speaking, politics, public relations, law and writing are the best careers for them.",
     "Both men and women enjoy a long, happy marriage. They love their children and their friends.",
     "They are prone to paralysis, hormonal deficiency and kidney trouble."},
    // Anuradha
    {"Anuradha is the seventeenth nakshatra and spans 3°20' to 16°40' of Scorpio. It is ruled by Mitra, the god of "
     "friendship, and its symbol is the lotus. It is known as the star of success and promises fame. People born "
     "under Anuradha have bright eyes.",
     "Anuradha natives are reliable and tender, and make loyal friends. They are usually healthy and are devoted to "
     "their mother. They are fun-loving and are drawn to the occult.",
     "Anuradha natives can be defeatist when things go wrong. They must learn to assert themselves. They often "
     "succeed only far from their birthplace.",
     "Business management, dentistry, acting and music, and event management suit them well.",
     "Your marriage will be satisfying if you attend to your partner's needs.",
     "They are prone to asthma, coughs and colds, and gum problems."},
    // Jyeshtha
    {"Jyeshtha is the eighteenth nakshatra and spans 16°40' to 30°00' of Scorpio. It is ruled by Indra, the king of "
     "the gods, and its name means the eldest. People born under Jyeshtha have a dark complexion and are tall, "
     "attractive, jolly and energetic.",
     "Jyeshtha natives are well spoken and gentle. They find success early in life and are skilled with their hands. "
     "Many are poetic and religious, and they are good talkers. The women love fine clothes and ornaments.",
     "Jyeshtha natives may be drawn to forbidden work. They can be suspicious, untrustworthy and resentful. Some are "
     "idle and change jobs often.",
     "Entrepreneurship, the military and police, management and engineering suit them well.",
     "Their marriage is harmonious, though some health problems may trouble the family.",
     "They are prone to joint pain, insomnia, coughs and colds, and the women to uterine problems."},
    // Moola
    {"Moola is the nineteenth nakshatra and spans 0°00' to 13°20' of Sagittarius. It is ruled by Nirriti, the "
     "goddess of dissolution, and its name means the root. People born under Moola are handsome and strongly built, "
     "and they walk fast.",
     "Moola natives are soft-hearted and often wealthy. They are determined and competitive, and their inquisitive "
     "mind leads them to explore. They are charming and love talk and travel.",
     "Moola natives can be destructive and are often at odds with their parents. Some are spendthrifts who fall into "
     "debt. They can also be resentful.",
     "Marketing, finance and stock broking, engineering and sales suit them well.",
     "They are financially successful and have a contented marriage, and they are helpful to all.",
     "They are prone to rheumatic joints, backache, muscle pulls, nerve ailments and obesity."},
    // Purva Ashadha
    {"Purva Ashadha is the twentieth nakshatra and spans 13°20' to 26°40' of Sagittarius. It is linked with the Lord "
     "of Wisdom and is a water sign, ruled by Varuna, with the hand fan as one of its symbols. People born under "
     "Purva Ashadha are tall, athletic and sophisticated.",
     "Purva Ashadha natives are proud and make good leaders and orators. They are strong-willed and caring, and many "
     "become famous and wealthy. They are hard to beat in debate.",
     "Purva Ashadha natives may lie and conceal the truth, and some drink too much. They can be fickle and arrogant. "
     "They are impulsive and argumentative.",
     "Writing, teaching, politics, law and film suit them well.",
     "You will have a satisfying marriage with perfect compatibility.",
     "They are prone to kidney and bladder ailments, sexually transmitted disease, colds and lung problems."},
    // Uttara Ashadha
    {"Uttara Ashadha is the twenty-first nakshatra and spans 26°40' of Sagittarius to 10°00' of Capricorn. It is "
     "known as the universal star, and its deities are the Vishwa Devas, the universal gods. People born under "
     "Uttara Ashadha are tall and well proportioned, with a long nose, and they enjoy fame and prosperity.",
     "Uttara Ashadha natives are popular and active. They are quick-witted and generous, and make expert consultants "
     "and mediators. They are also lucky in love.",
     "Uttara Ashadha natives can be workaholics who are insensitive to others. When bored they become lazy. They may "
     "sow discord and are often suspicious.",
     "Banking, teaching, research, counselling and publishing suit them well.",
     "You will have a good family life with an understanding spouse, though your children may cause problems.",
     "They are prone to eye and stomach problems."},
    // Shravana
    {"Shravana is the twenty-second nakshatra and spans 10°00' to 23°20' of Capricorn. It is linked with Saturn and "
     "with Lord Vishnu, and its name means hearing. Its symbol is three footprints, and it is the birth star of "
     "Saraswati. People born under Shravana are slender, with fine features and a scholarly air.",
     "Shravana natives are religious and honest. They are generous and often wealthy. They lead peaceful lives and "
     "seek harmony with others.",
     "Shravana natives tend to overspend and trust others too easily. They may fall into bad company. They are also "
     "slow to act when action is needed.",
     "The arts and team leadership suit them, as do management, engineering and social work.",
     "You will have a very happy, contented marriage.",
     "They are prone to skin disease, tuberculosis and rheumatic pain, and the women to urinary-tract disease."},
    // Dhanistha
    {"Dhanistha is the twenty-third nakshatra and spans 23°20' of Capricorn to 6°40' of Aquarius. It is ruled by "
     "Mars, and its symbol is the drum. Its name speaks of riches and of sound. People born under Dhanistha are tall "
     "and slender.",
     "Dhanistha natives are kind and talkative. They are religious and generous, and practical in business. They "
     "have many interests and enjoy a wide range of activities.",
     "Dhanistha natives may be weak in sex and unhappy in marriage. They can be hostile and cruel. They are stubborn "
     "and bear grudges for a long time.",
     "History, archaeology and research suit them well.",
     "Marriage comes late and may be unhappy, though not to extremes.",
     "They are immune to contagion but prone to anaemia, colds, tuberculosis and uterine problems, and they tend to "
     "neglect their health."},
    // Shatabhisha
    {"Shatabhisha is the twenty-fourth nakshatra and spans 6°40' to 20°00' of Aquarius. It is ruled by Rahu and by "
     "Varuna, and it is linked with healing. Its symbol is the circle. People born under Shatabhisha have an "
     "aristocratic look and are noble-minded.",
     "Shatabhisha natives are religious and attached to their mothers. They are very clean and principled. They are "
     "knowledgeable, truthful and cultured.",
     "Shatabhisha natives can be selfish and drawn to forbidden pleasures and gambling. They may be stingy and yet "
     "fall into debt. They are quarrelsome and dangerous when provoked.",
     "Engineering, mathematics, academic work and scientific research suit them well.",
     "The men are submissive to women, and there may be some friction in marriage. Their likes change often.",
     "They are prone to rheumatism and heart disease."},
    // Poorva Bhadrapada
    {"Poorva Bhadrapada is the twenty-fifth nakshatra and spans 20°00' of Aquarius to 3°20' of Pisces. Its symbol is "
     "the double-faced man, and it stands for spiritual ambition. People born under Poorva Bhadrapada have a broad "
     "chest and are tall. They are masters of their senses and highly intuitive.",
     "Poorva Bhadrapada natives are intelligent and brave. They are good speakers and willing to take risks. They are "
     "respected by others and are good judges of character.",
     "Poorva Bhadrapada natives may speak harsh words and be drawn into evil work. They can be cruel, and frustrated "
     "ambition makes them greedy and impatient. They are given to outbursts of anger.",
     "Banking, business and entrepreneurship, and finance suit them well.",
     "Your mother may suffer, but you are proud of your father and get on well with your spouse.",
     "They are prone to paralysis, gastric problems and diabetes, and the women to uterine problems."},
    // Uttara Bhadrapada
    {"Uttara Bhadrapada is the twenty-sixth nakshatra and spans 3°20' to 16°40' of Pisces. It is known as the warrior "
     "star and brings wealth, fame and honour. People born under Uttara Bhadrapada are good looking, with a winning "
     "smile.",
     "Uttara Bhadrapada natives are content and determined. They are courteous hosts and wealthy donors. They enjoy a "
     "happy married life.",
     "Uttara Bhadrapada natives may be short of funds at times and go through idle spells. They can be fickle. They "
     "change professions often.",
     "Law, counselling and consulting suit them well.",
     "You will have a satisfying family life, and the woman of the house is the true goddess of wealth.",
     "They are prone to rheumatism and body aches."},
    // Revati
    {"Revati is the twenty-seventh and last nakshatra and spans 16°40' to 30°00' of Pisces. It is ruled by Mercury "
     "and by Pushan, the nourisher, and is considered the most religious of all the nakshatras. People born under "
     "Revati are athletic and of large stature.",
     "Revati natives are ambitious and often prosper far from home. They are brave and sociable, and just in their "
     "dealings. They are self-made and drawn to old cultures and to science.",
     "Revati natives can be short-tempered and stubborn. They become overburdened by the problems of others and may "
     "fall into debt and stress. Their one-track mind can make them inflexible.",
     "Social work, counselling and astrology suit them well.",
     "You will find marital bliss through compatibility with your spouse.",
     "They are prone to gastric ulcers and to abdominal and dental problems."},
};

} // namespace

// Returns one text for one nakshatra as a freshly built QString. For example, row 0 with field 5
// gives Ashwini's health sentence, and row 15 with field 1 gives Vishakha's two-paragraph positive
// text. The static table itself is never changed.
QString NakshatraLongText(int row, int field)
{
    // Both indices are checked before any array access. A negative value, or a value at or past
    // NakshatraCount or LongTextCount, returns an empty QString instead of reading outside the
    // table.
    if (row < 0 || row >= NakshatraCount || field < 0 || field >= LongTextCount)
        return {};
    // A reference into the static table, so no record is copied.
    const LongTexts& t = kTexts[row];
    // Lays the six members out in field order so a single index selects one of them. This list,
    // not the struct's declaration order, decides which field number means which text, so
    // reordering it changes what every field number returns.
    const char* const texts[LongTextCount] = {t.general, t.positive, t.negative, t.career, t.domestic, t.health};
    // fromUtf8 turns each multi-byte sequence, such as the degree sign in every general text, into
    // a single character. Decoding the bytes as Latin-1 instead would show each such sequence as
    // two wrong characters.
    return QString::fromUtf8(texts[field]);
}

} // namespace modBirthStarNakshatraInformation
