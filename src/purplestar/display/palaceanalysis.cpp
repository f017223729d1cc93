/*
 * Builds the palace analysis report as formatted runs in a rich text box. writeSquareAnalysis
 * reloads the interpretation texts, then writes the square's palace block, the Body palace block
 * when the square is the Body cell, and one block per star standing there. writeAllSquares writes
 * one introduction and then repeats that for cells 0..11. A caption is mapped to a palace kind
 * through chart::palaceKind, and that kind indexes both the headings and every text array, so a
 * caption that matches no palace drops its heading, palace text and star blocks.
 */
#include "purplestar/display/palaceanalysis.h"

#include "common/chart.h"
#include "common/palette.h"
#include "platform/richtextbox.h"

namespace purplestar {

namespace mp = modPurpleStarAstrology;

const StarTexts& starTexts(TextStar star) {
    // Built once on first use. Its rows must stay in TextStar order because the enum value indexes
    // them. It holds pointers to the module's text variables, so each block reads whatever the
    // last LoadInterpretationTexts assigned.
    static const std::array<StarTexts, TextStarCount> table = {{
        {QStringLiteral("Zi Wei Star :- "), &mp::ZiWeiGeneralText, &mp::ZiWeiPalaceTexts},
        {QStringLiteral("Tian Ji Star :- "), &mp::TianJiGeneralText, &mp::TianJiPalaceTexts},
        {QStringLiteral("Tai Yang Star :- "), &mp::TaiYangGeneralText, &mp::TaiYangPalaceTexts},
        {QStringLiteral("Wu Qu Star :- "), &mp::WuQuGeneralText, &mp::WuQuPalaceTexts},
        {QStringLiteral("Tian Tong Star :- "), &mp::TianTongGeneralText, &mp::TianTongPalaceTexts},
        {QStringLiteral("Lian Zhen Star :- "), &mp::LianZhenGeneralText, &mp::LianZhenPalaceTexts},
        {QStringLiteral("Tian Fu Star :- "), &mp::TianFuGeneralText, &mp::TianFuPalaceTexts},
        {QStringLiteral("Tai Yin Star :- "), &mp::TaiYinGeneralText, &mp::TaiYinPalaceTexts},
        {QStringLiteral("Tan Lang Star :- "), &mp::TanLangGeneralText, &mp::TanLangPalaceTexts},
        {QStringLiteral("Ju Men Star :- "), &mp::JuMenGeneralText, &mp::JuMenPalaceTexts},
        {QStringLiteral("Tian Xing Star :- "), &mp::TianXingGeneralText, &mp::TianXingPalaceTexts},
        {QStringLiteral("Tian Liang Star :- "), &mp::TianLiangGeneralText, &mp::TianLiangPalaceTexts},
        {QStringLiteral("Qi Sha Star :- "), &mp::QiShaGeneralText, &mp::QiShaPalaceTexts},
    }};
    return table[size_t(star)];
}

QString palaceHeading(int kind) {
    static const std::array<QString, 12> headings = {
        QStringLiteral("Life Palace :- "),     QStringLiteral("Sibling Palace :- "),
        QStringLiteral("Marriage Palace :- "), QStringLiteral("Children Palace :- "),
        QStringLiteral("Wealth Palace :- "),   QStringLiteral("Health Palace :- "),
        QStringLiteral("Travel Palace :- "),   QStringLiteral("Friends Palace :- "),
        QStringLiteral("Carrer Palace :- "),   QStringLiteral("Property Palace :- "),
        QStringLiteral("Fortune Palace :- "),  QStringLiteral("Parents Palace :- "),
    };
    // An out-of-range kind, such as the -1 of an unknown caption, gives an empty heading.
    return kind >= 0 && kind < 12 ? headings[size_t(kind)] : QString();
}

int palaceKindOfCaption(const QString& caption) {
    return chart::palaceKind(caption);
}

void writeIntroduction(vb::RichTextBox& rtb) {
    report::addRun(rtb, mp::IntroductionText + ReportLineEnds, true, GeneralColour, TextSize);
}

void writePalaceBlock(vb::RichTextBox& rtb, const QString& palaceCaption) {
    const vb::RichTextBox::Fill fill(rtb);
    const int kind = palaceKindOfCaption(palaceCaption);
    // The star-details line below is written even when the caption is unknown, so such a square
    // still shows that line with no palace heading above it.
    if (kind >= 0) {
        report::addRun(rtb, palaceHeading(kind), true, HeadingColour, HeadingSize);
        report::addRun(rtb, mp::PalaceTexts[size_t(kind)] + ReportLineEnds, true, DescriptionColour, TextSize);
    }
    // The size is left as the run before set it.
    report::addRun(rtb, StarDetailsLine + ReportLineEnds, true, StarDetailsColour);
}

void writeBodyPalaceBlock(vb::RichTextBox& rtb) {
    const vb::RichTextBox::Fill fill(rtb);
    report::addRun(rtb, BodyPalaceHeading, true, HeadingColour, HeadingSize);
    report::addRun(rtb, mp::BodyPalaceText + ReportLineEnds, true, DescriptionColour, TextSize);
}

void writeStarBlock(vb::RichTextBox& rtb, TextStar star, const QString& palaceCaption) {
    const vb::RichTextBox::Fill fill(rtb);
    const int kind = palaceKindOfCaption(palaceCaption);
    // Returning here keeps kind -1 from indexing the 12-entry palace text array.
    if (kind < 0)
        return;
    const StarTexts& s = starTexts(star);
    report::addRun(rtb, s.heading, true, HeadingColour, HeadingSize);
    report::addRun(rtb, *s.general + ReportLineEnds, true, GeneralColour, TextSize);
    report::addRun(rtb, (*s.palaceTexts)[size_t(kind)] + ReportLineEnds, true, DescriptionColour, TextSize);
}

void writeSquareAnalysis(vb::RichTextBox& rtb, int index, const AnalysisChart& chart) {
    const vb::RichTextBox::Fill fill(rtb);
    // Loaded before the range check, so every call, even one with a bad index, reassigns all
    // texts; in writeAllSquares this runs once per cell.
    mp::LoadInterpretationTexts();
    if (index < 0 || index >= chart::CellCount)
        return;
    const QString& caption = chart.palaceCaptions[size_t(index)];
    writePalaceBlock(rtb, caption);
    if (index == chart.bodyCell)
        writeBodyPalaceBlock(rtb);
    // Several stars in one cell are written in TextStar order, and a star whose cell differs, or
    // is -1, gets no block. With a default AnalysisChart every starCells entry is 0, so all
    // thirteen stars land in cell 0.
    for (int s = 0; s < TextStarCount; ++s)
        if (chart.starCells[size_t(s)] == index)
            writeStarBlock(rtb, TextStar(s), caption);
}

void writeAllSquares(vb::RichTextBox& rtb, const AnalysisChart& chart) {
    const vb::RichTextBox::Fill fill(rtb);
    // Written before any load, relying on IntroductionText holding its text from start-up.
    writeIntroduction(rtb);
    for (int cell = 0; cell < chart::CellCount; ++cell) {
        writeSquareAnalysis(rtb, cell, chart);
        rtb.setSelText(ReportLineEnds);
    }
}

} // namespace purplestar
