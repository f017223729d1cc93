// Long texts of the Chinese sign and element tables.

namespace modChineseStar::signtext {

// Rat to Pig: positive traits, negative traits, famous persons.
extern const char* const ChineseSignTexts[12][3] = {
    // Rat
    {"You are witty, charming and funny. You are thrifty, yet generous to your friends. You are persuasive, and "
     "you love challenges and the pursuit of knowledge. You are loyal, well organised and devoted to those you "
     "love. You are imaginative.",
     "You may turn greedy and self-promoting, interested only in what pays. You are short-tempered, "
     "sharp-tongued and secretive. You can be critical of others, and you hold grudges. You will lend money, but "
     "at a high rate of interest.",
     "Leo Tolstoy, Jimmy Carter, Lauren Bacall, Marlon Brando, King Charles III, Cameron Diaz, Katy Perry"},
    // Ox
    {"You are a born leader, steadfast and reliable. You are a perfectionist who takes the time needed to get "
     "things right. You are impartial and honest, and a protective companion. You are hard-working and "
     "determined, conservative and independent. You are observant.",
     "You are an introvert, stubborn and inflexible. You are quick to judge and too conventional. You are a bad "
     "loser, and you can be bad-tempered. You are often misunderstood.",
     "Napoleon Bonaparte, Vincent van Gogh, Charlie Chaplin, Walt Disney, Margaret Thatcher, Jack Nicholson, "
     "Meryl Streep, Barack Obama"},
    // Tiger
    {"You are a born leader with a zeal for life. You are magnetic and sensitive, yet easily bored. You are "
     "powerful and passionate, an adventurous risk-taker. You are hard-working and authoritative, courageous and "
     "outspoken.",
     "You have a short temper and a rebellious streak. You are stubborn and moody, and you must always be in "
     "control. You do not cope well under pressure. You can be selfish and aggressive, your ego is big, and you "
     "question every rule.",
     "Karl Marx, Oscar Wilde, Agatha Christie, Dwight D. Eisenhower, Queen Elizabeth II, Marilyn Monroe, "
     "Tom Cruise, Leonardo DiCaprio"},
    // Rabbit
    {"You are soft-hearted, affectionate and compassionate. You are self-sacrificing, and you are well liked by "
     "others. You move at your own pace. You are hospitable, your judgement is good, and you are discreet. You "
     "are prosperous.",
     "You are dependent on others, and you are too soft. You avoid arguments. You are emotionally weak and "
     "insecure, and you tend to be pessimistic. You are conservative, and you lack ambition and organisation.",
     "Marie Curie, Albert Einstein, Orson Welles, Frank Sinatra, Brad Pitt, Whitney Houston, Angelina Jolie, "
     "David Beckham"},
    // Dragon
    {"You are powerful and determined, and you are lucky. You are socially prominent and charismatic. You are "
     "intelligent and gifted, and a perfectionist. You are a leader who inspires others.",
     "You talk too much, and you are a bad loser. You are demanding and power-hungry, and you lack compassion. "
     "You are an opportunist and materialistic. You can be arrogant and snobbish, volatile and biased.",
     "Sigmund Freud, Helen Keller, Salvador Dalí, Maya Angelou, John Lennon, Bruce Lee, Keanu Reeves, Adele"},
    // Snake
    {"You are popular and charming. You are philosophical and diplomatic, intuitive and dependable. You are good "
     "in business and careful with money. You are elegant and adaptable, and romantic at heart.",
     "You can be lazy, distrustful and jealous. You are unsociable, and you feel insecure in relationships. You "
     "are stingy, and you tend to exaggerate. You are possessive, and you may lie. You are egoistic and slow to "
     "accept change, and you cannot take criticism.",
     "Mahatma Gandhi, Pablo Picasso, Greta Garbo, John F. Kennedy, Indira Gandhi, Audrey Hepburn, Grace Kelly, "
     "Bob Dylan"},
    // Horse
    {"You have a commanding presence. You are a good speaker and a motivator of others, and you are always on the "
     "move. You are materialistic and independent, and you are popular. You are hard-working, loyal and "
     "energetic. You are good with money, and you will make sacrifices for the ones you love.",
     "You often feel inferior to others. You think only of short-term goals, and you can be inconsiderate. You "
     "have a short attention span, and you are moody and disorganised. You lack ambition. You are an introvert, "
     "and you can be arrogant and envious.",
     "Theodore Roosevelt, Nelson Mandela, Neil Armstrong, Sean Connery, Aretha Franklin, Paul McCartney, "
     "Jimi Hendrix, Jackie Chan"},
    // Goat
    {"You are charming, artistic and elegant. You are lucky and prosperous, and faithful to those you love. You "
     "are a perfectionist, and you protect the weak. You are kind and methodical, and your family comes first. "
     "You have a good sense of humour.",
     "You are always complaining and worrying, and you tend to be pessimistic. You need comfort, and you are "
     "oversensitive and over-demanding. Your ideas are fixed, and you can be suspicious of others. You cannot "
     "stand criticism, and you can be lazy.",
     "Mark Twain, Coco Chanel, Frida Kahlo, Katharine Hepburn, Mick Jagger, Robert De Niro, Bill Gates, "
     "Julia Roberts"},
    // Monkey: the fun-lover first, then the show-off.
    {"You are fun-loving and vivacious, and your friends are ever-changing. You are always in need of "
     "stimulation, and you are curious. "
     "You are a show-off with an analytical mind. You are witty, happy and adaptable, practical and creative. You "
     "are sociable and fond of flattery, and you are ready to take risks.",
     "You are never serious, and you are accident-prone. You are self-indulgent, distrustful and opportunistic. "
     "You are self-centred and obstinate, and you can be aggressive and impulsive.",
     "Harry S. Truman, Eleanor Roosevelt, F. Scott Fitzgerald, Johnny Cash, Elizabeth Taylor, Diana Ross, "
     "Tom Hanks, Will Smith"},
    // Rooster
    {"You are decisive and hard-working, and shrewd in business. You avoid risks, and you are resourceful. You "
     "are a smooth talker, straightforward and warm. You are observant and a neat perfectionist. You are a good "
     "communicator, and you are adventurous.",
     "You can be impractical and proud, and extravagant. You are boastful and critical, and obsessive about "
     "neatness. You like to control others, and you can be nagging. You are conservative and unambitious, and "
     "you love to stay at home.",
     "Errol Flynn, Michael Caine, Quincy Jones, Eric Clapton, Goldie Hawn, Jennifer Lopez, Beyoncé, "
     "Serena Williams"},
    // Dog
    {"You are a trustworthy and faithful friend, and you listen to others. You fight injustice wherever you find "
     "it. You are discerning in business. You are honest and intuitive, independent and generous. You are loyal, "
     "frank and patient.",
     "You trust nobody, and you are undiplomatic. You are stubborn and judgemental, moody and sharp-tongued. You "
     "are fault-finding and worried, and you can be cynical. You are always complaining, and you are fussy.",
     "Winston Churchill, Mother Teresa, Judy Garland, Brigitte Bardot, Freddie Mercury, Steven Spielberg, "
     "Madonna, Michael Jackson"},
    // Pig
    {"You are intelligent, honest and tolerant. You are sincere to the point of naivety, and you are generous. "
     "You have good taste, and you are a perfectionist. You are devoted to your family and friends. You are "
     "hard-working, sensitive and caring.",
     "You are materialistic, and you are a bad enemy who holds grudges. You are over-accommodating, yet "
     "short-tempered and uncompromising. You trust the wrong people. You are over-ambitious, snobbish and "
     "jealous.",
     "Henry Ford, Alfred Hitchcock, Ernest Hemingway, Lucille Ball, Julie Andrews, Luciano Pavarotti, "
     "Elton John, Arnold Schwarzenegger"},
};

// Metal, Water, Wood, Fire, Earth.
extern const char* const ChineseElementTexts[5] = {
    "You are focused and confident, and you fear nothing. You are independent, but you can be stubborn and "
    "impulsive. You are strong inside, and you enjoy the good things of life. You are demanding, of others and "
    "of yourself.",
    "You are fluid and flexible, and you persuade others with quiet charm. You are diplomatic, and people trust "
    "you. You are intuitive and a good communicator. You are a good organiser, but you can be inconsistent.",
    "You are self-confident and dignified, and you are organised. You work well as part of a team, and you share "
    "your success with others. You are unselfish, and your interests are varied. You may lean on others at "
    "times. Your knowledge grows with time.",
    "You are impulsive, a charming leader and a motivator of others. You are attractive, and you are firm in your "
    "ideals and decisions. You are an aggressive explorer, made for challenges. You are dominating and "
    "ambitious.",
    "You are logical rather than emotional, and quietly dignified. You are prudent and always in control, yet you "
    "are afraid of what you do not know. You are detailed and serious, an organiser and a planner. You are "
    "disciplined and conservative.",
};

} // namespace modChineseStar::signtext
