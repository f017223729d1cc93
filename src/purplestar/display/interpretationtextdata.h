#pragma once
// The interpretation texts as constant tables; interpretationtexts.cpp copies
// them into the module's text variables.

#include <array>

namespace modPurpleStarAstrology::textdata {

using PalaceLines = std::array<const char*, 12>;

struct StarLines {
    const char* general;
    PalaceLines palaces;
};

extern const char* const Introduction;
extern const PalaceLines Palaces;
extern const char* const BodyPalace;

// Friends, Career, Property and Fortune texts that Tian Ji and Tian Xing share.
extern const char* const SharedFriends;
extern const char* const SharedCareer;
extern const char* const SharedProperty;
extern const char* const SharedFortune;

extern const StarLines ZiWei, TianJi, TaiYang, WuQu, TianTong, LianZhen, TianFu, TaiYin, TanLang,
    JuMen, TianXing, TianLiang, QiSha;

} // namespace modPurpleStarAstrology::textdata
