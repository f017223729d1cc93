#pragma once
// Interpretation texts of the Purple Star report: the introduction, the twelve
// palaces, the Body palace and the thirteen major stars with texts. Every
// array is indexed by palace kind 0..11 ("Life Palace" .. "Parents").

#include <QString>
#include <array>

namespace modPurpleStarAstrology {

using PalaceTextArray = std::array<QString, 12>;

// Heads every report. Holds its text from start-up, so it can be written
// before the first call of LoadInterpretationTexts.
extern QString IntroductionText;

extern PalaceTextArray PalaceTexts;
extern QString BodyPalaceText;

extern QString ZiWeiGeneralText;
extern PalaceTextArray ZiWeiPalaceTexts;
extern QString TianJiGeneralText;
extern PalaceTextArray TianJiPalaceTexts;
extern QString TaiYangGeneralText;
extern PalaceTextArray TaiYangPalaceTexts;
extern QString WuQuGeneralText;
extern PalaceTextArray WuQuPalaceTexts;
extern QString TianTongGeneralText;
extern PalaceTextArray TianTongPalaceTexts;
extern QString LianZhenGeneralText;
extern PalaceTextArray LianZhenPalaceTexts;
extern QString TianFuGeneralText;
extern PalaceTextArray TianFuPalaceTexts;
extern QString TaiYinGeneralText;
extern PalaceTextArray TaiYinPalaceTexts;
extern QString TanLangGeneralText;
extern PalaceTextArray TanLangPalaceTexts;
extern QString JuMenGeneralText;
extern PalaceTextArray JuMenPalaceTexts;
extern QString TianXingGeneralText;
extern PalaceTextArray TianXingPalaceTexts;
extern QString TianLiangGeneralText;
extern PalaceTextArray TianLiangPalaceTexts;
extern QString QiShaGeneralText;
extern PalaceTextArray QiShaPalaceTexts;

// Assigns all 183 texts; calling it again assigns the same texts.
void LoadInterpretationTexts();

} // namespace modPurpleStarAstrology
