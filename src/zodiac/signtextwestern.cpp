// Long texts of the Western sign table.

namespace modChineseStar::signtext {

// Aries to Pisces: positive traits, negative traits, famous persons.
extern const char* const StarSignTexts[12][3] = {
    // Aries
    {"You are a pioneer who likes to lead the way, self-reliant and courageous. You have a quick, analytical mind "
     "and boundless energy, and you enjoy competition. You are inventive and assertive, a natural leader whose "
     "enthusiasm carries others along. You are open-minded and dynamic, always eager to start new ventures, and "
     "you speak frankly.",
     "You can be arrogant and domineering, and your temper is short and sometimes violent. You tend to be "
     "self-centred and cannot tolerate even the smallest error in others. You are often impulsive, reckless and "
     "impatient. Your ego is large, yet you are afraid of rejection. You can be headstrong and touchy, and you "
     "hold grudges for a long time.",
     "Charlie Chaplin, Vincent van Gogh, Marlon Brando, Maya Angelou, Aretha Franklin, Elton John, Jackie Chan"},
    // Taurus
    {"You are patient, practical and reliable, a loyal and loving friend. You are shrewd with money and tend to "
     "prosper. You are conservative, yet this makes you stable and dependable. You are determined, efficient and "
     "cautious, industrious and methodical in your work. You are honest and warm-hearted; once you have made a "
     "decision you keep to it, and you prefer to avoid risks.",
     "You can be stubborn and possessive, and at times lazy. You are inclined to be materialistic. You are "
     "something of an introvert and may seem dull in company. You can be jealous, you are slow to accept change, "
     "and you may become greedy.",
     "Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dalí, Audrey Hepburn, Stevie Wonder, George Clooney"},
    // Gemini
    {"You are adaptable and patient, versatile in what you take on, and your vitality inspires others. You are "
     "intelligent and quick to learn, open to change, and you know a little about almost everything. You are "
     "lively, a great talker and a born entertainer. You are logical and witty, optimistic by nature and always "
     "inquisitive.",
     "You can be inconsistent, restless and nervous, and fickle in your affections. You have a mischievous streak "
     "and a short attention span, and you are easily distracted. At times you are cynical and superficial. You "
     "can be moody and cunning, and you are sometimes too inquisitive for other people's comfort.",
     "Arthur Conan Doyle, John F. Kennedy, Judy Garland, Marilyn Monroe, Bob Dylan, Paul McCartney, "
     "Angelina Jolie"},
    // Cancer
    {"You are sensitive and soft-spoken, kind and sympathetic to others. You are imaginative and creative, "
     "something of an introvert, and you are quickly moved. You have a dry sense of humour. You are caring and "
     "prudent, and you need security. You are traditional and protective of those you love. You are calm and "
     "avoid confrontation, though you have a dramatic side. You are intuitive and purposeful.",
     "You can be moody and indecisive, and weak-willed at times. You may be shrewd and selfish. You are "
     "oversensitive and can be manipulative, and you are inclined to self-pity and sulking. You are often "
     "insecure, you can be lazy, and you cling to the past.",
     "Helen Keller, Frida Kahlo, Nelson Mandela, Meryl Streep, Tom Hanks, Princess Diana, Tom Cruise"},
    // Leo: the leader first, then the performer.
    {"You are a leader with a magnetic personality. You are assertive, you love the limelight, and you are "
     "generous and charitable. "
     "You are fond of drama and like to play the main role. You are broad-minded and love authority, yet you are "
     "responsible and helpful. You are loyal, extrovert and ambitious, and you take risks. You have a sunny, "
     "optimistic nature; you are proud and dignified, and you keep your promises. You are a good organiser with a "
     "flamboyant style.",
     "You can have a violent temper, and you may be arrogant and stubborn. You can be conceited and snobbish, "
     "dogmatic and overbearing, and you feel you must always be the boss. You are easily swayed by flattery. At "
     "times you are haughty and boastful, and hungry for power.",
     "Napoleon Bonaparte, Coco Chanel, Alfred Hitchcock, Neil Armstrong, Mick Jagger, Madonna, Barack Obama"},
    // Virgo
    {"You are modest and a perfectionist, and your judgement is good. You value cleanliness. You are a careful "
     "organiser and planner. You are humane and practical, dedicated to your work, health-conscious and punctual.",
     "You can be fussy, and you worry over small things. You are something of an introvert and very "
     "self-critical. Some of you can be untidy, while others are over-particular. You are easily irritated.",
     "Leo Tolstoy, Agatha Christie, Greta Garbo, Mother Teresa, Ingrid Bergman, Freddie Mercury, "
     "Michael Jackson"},
    // Libra
    {"You are diplomatic and charming, romantic at heart, elegant and blessed with good taste. You are optimistic "
     "and artistic, and you can look at things objectively. You are a refined peacemaker and a sociable "
     "companion. You are impartial and moderate, creative and cooperative, and considerate of others.",
     "You can be indecisive and gullible. You are inclined to flirt, and you can be self-indulgent and fickle. "
     "You tend to depend on others, and you will buy peace at any cost.",
     "Oscar Wilde, Mahatma Gandhi, Eleanor Roosevelt, F. Scott Fitzgerald, Margaret Thatcher, John Lennon, "
     "Will Smith"},
    // Scorpio
    {"You are intense and strong-willed, determined and powerful. You are calm on the outside while your "
     "aggression stays hidden within. You are thoughtful and watchful, sensitive yet short-tempered. You are "
     "highly motivated and resourceful, passionate in all you do, and your powers of reasoning are strong.",
     "You can be blunt and prying, and temperamental. You may talk with great confidence and then fail to act. "
     "You can be arrogant and jealous, suspicious and secretive, and you are quick to turn to violence.",
     "Marie Curie, Pablo Picasso, Jawaharlal Nehru, Indira Gandhi, Grace Kelly, Bill Gates, Julia Roberts, "
     "Leonardo DiCaprio"},
    // Sagittarius
    {"You are happy-go-lucky and adventurous, enterprising and versatile, and you are ready to take risks. You are "
     "optimistic, generous and charitable. You are straightforward, honest and modest, and people can rely on "
     "you. You are religious, far-sighted and impartial. You are organised and idealistic.",
     "You can be too outspoken, restless and impatient, and your temper is explosive. At times you are vulgar and "
     "boastful, blunt and tactless. You tend to exaggerate, and you can be irresponsible.",
     "Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra, Bruce Lee, Steven Spielberg, "
     "Brad Pitt"},
    // Capricorn
    {"You are traditional, and yours is the most stable of all the signs. You are hard-working and prudent, "
     "serious but with a dry sense of humour. You are self-critical and disciplined, and you set yourself high "
     "standards. You are precise and logical, ambitious and shrewd, and a good manager who is methodical in "
     "business. You are driven by your goals. You may be drawn to the occult. You have few friends, but those you "
     "have are loyal.",
     "You can be rigid and over-ambitious, and domineering towards others. You are prone to mood swings, and you "
     "make a bad enemy. You can be miserly and always complaining. You may become obsessed with work, and you "
     "tend to be pessimistic.",
     "Louis Pasteur, Rudyard Kipling, Humphrey Bogart, Martin Luther King Jr., Elvis Presley, Muhammad Ali, "
     "Stephen Hawking, David Bowie"},
    // Aquarius
    {"You have a magnetic personality and a humanitarian outlook, and you weigh both sides of every question. You "
     "are unconventional and individual, philanthropic and innovative, and a quick thinker. You are refined yet "
     "practical, trustworthy and logical. You are a visionary with progressive ideas.",
     "You make few friends and are something of a loner. You may break your promises, and your temper can be "
     "violent. You can be eccentric, with fixed ideas, and you often seem detached. You can be rude and tactless, "
     "stubborn, whimsical and unpredictable.",
     "Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Charles Dickens, Thomas Edison, Virginia Woolf, "
     "Oprah Winfrey, Bob Marley"},
    // Pisces
    {"You are adaptable and friendly, sensitive and kind, and you are popular with others. You love peace and are "
     "a homebody at heart. You are intuitive and creative, self-sacrificing and charitable. You are a dreamer who "
     "loves luxury, and at times you may be reclusive. You are emotional but not egoistic, and you are always "
     "there for your friends.",
     "You want sympathy from others. You can be dreamy and impractical, and you may refuse to face the real "
     "world. You can be unreliable and gullible, and you are inclined to gossip. At times you are hypocritical, "
     "and without sympathy you become melancholy.",
     "Victor Hugo, Auguste Renoir, Alexander Graham Bell, Albert Einstein, Elizabeth Taylor, Johnny Cash, "
     "Steve Jobs, Kurt Cobain"},
};

} // namespace modChineseStar::signtext
