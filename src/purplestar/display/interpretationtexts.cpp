/*
 * Defines the module's interpretation text variables and fills them from the constant tables,
 * converting each C string to a QString as Latin-1. IntroductionText is set at start-up. Every
 * other variable stays empty until LoadInterpretationTexts runs, and that function rebuilds all of
 * them in one pass, so callers can reload before each report.
 */
#include "purplestar/display/interpretationtexts.h"

#include "purplestar/display/interpretationtextdata.h"

namespace modPurpleStarAstrology {

// Set here as well as in LoadInterpretationTexts, so an introduction written before the first load
// is not empty.
QString IntroductionText = QString::fromLatin1(textdata::Introduction);
PalaceTextArray PalaceTexts;
QString BodyPalaceText;

QString ZiWeiGeneralText;
PalaceTextArray ZiWeiPalaceTexts;
QString TianJiGeneralText;
PalaceTextArray TianJiPalaceTexts;
QString TaiYangGeneralText;
PalaceTextArray TaiYangPalaceTexts;
QString WuQuGeneralText;
PalaceTextArray WuQuPalaceTexts;
QString TianTongGeneralText;
PalaceTextArray TianTongPalaceTexts;
QString LianZhenGeneralText;
PalaceTextArray LianZhenPalaceTexts;
QString TianFuGeneralText;
PalaceTextArray TianFuPalaceTexts;
QString TaiYinGeneralText;
PalaceTextArray TaiYinPalaceTexts;
QString TanLangGeneralText;
PalaceTextArray TanLangPalaceTexts;
QString JuMenGeneralText;
PalaceTextArray JuMenPalaceTexts;
QString TianXingGeneralText;
PalaceTextArray TianXingPalaceTexts;
QString TianLiangGeneralText;
PalaceTextArray TianLiangPalaceTexts;
QString QiShaGeneralText;
PalaceTextArray QiShaPalaceTexts;

namespace {

void assign(PalaceTextArray& target, const textdata::PalaceLines& lines) {
    // Both arrays have 12 entries by type, so k covers palace kinds 0..11 and lines[k] never reads
    // past its table; bytes above 127 become the matching Latin-1 characters.
    for (std::size_t k = 0; k < target.size(); ++k) target[k] = QString::fromLatin1(lines[k]);
}

void assign(QString& general, PalaceTextArray& palaces, const textdata::StarLines& star) {
    general = QString::fromLatin1(star.general);
    assign(palaces, star.palaces);
}

} // namespace

// Assigns 1 introduction, 12 palace texts, 13 stars of 1 general plus 12 palace texts each, and
// the Body palace text: 1 + 12 + 169 + 1 = 183.
void LoadInterpretationTexts() {
    // Reassigned from the same table, so the introduction matches the others after every reload.
    IntroductionText = QString::fromLatin1(textdata::Introduction);
    assign(PalaceTexts, textdata::Palaces);
    assign(ZiWeiGeneralText, ZiWeiPalaceTexts, textdata::ZiWei);
    assign(TianJiGeneralText, TianJiPalaceTexts, textdata::TianJi);
    assign(TaiYangGeneralText, TaiYangPalaceTexts, textdata::TaiYang);
    assign(WuQuGeneralText, WuQuPalaceTexts, textdata::WuQu);
    assign(TianTongGeneralText, TianTongPalaceTexts, textdata::TianTong);
    assign(LianZhenGeneralText, LianZhenPalaceTexts, textdata::LianZhen);
    assign(TianFuGeneralText, TianFuPalaceTexts, textdata::TianFu);
    assign(TaiYinGeneralText, TaiYinPalaceTexts, textdata::TaiYin);
    assign(TanLangGeneralText, TanLangPalaceTexts, textdata::TanLang);
    assign(JuMenGeneralText, JuMenPalaceTexts, textdata::JuMen);
    assign(TianXingGeneralText, TianXingPalaceTexts, textdata::TianXing);
    assign(TianLiangGeneralText, TianLiangPalaceTexts, textdata::TianLiang);
    assign(QiShaGeneralText, QiShaPalaceTexts, textdata::QiSha);
    BodyPalaceText = QString::fromLatin1(textdata::BodyPalace);
}

} // namespace modPurpleStarAstrology
