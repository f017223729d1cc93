/*
 * Connects the palace analysis to the chart and report windows. currentAnalysisChart takes a
 * snapshot of the chart window's palace captions and the module's Body and star cells. The writers
 * pass that snapshot to the palace analysis, whose output goes to the report window's RTB, reached
 * through vb::Forms. ShowSquareReport reloads the report window, fills it through Square_Click and
 * shows it modally; the Desc_For_ functions each write a single block into the same box.
 */
#include "purplestar/display/showpalaceanalysis.h"

#include "platform/richtextbox.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"

#include <QLabel>
#include <QPushButton>

namespace purplestar {

namespace mp = modPurpleStarAstrology;

namespace {

QString palaceCaption(int cell) {
    if (cell < 0 || cell >= 12)
        return QString();
    // With no chart window loaded the caption is empty, just as for an out-of-range cell.
    auto* chart = vb::Forms::find<frmPurpleStarAstrologyDisplay>();
    return chart ? chart->label(CaptionArray::Palace, cell)->text() : QString();
}

vb::RichTextBox& reportBox() {
    // get loads the report window when needed without showing it, so writers can fill it before it
    // appears.
    return *vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>().RTB;
}

void palaceWriter(int square) {
    writePalaceBlock(reportBox(), palaceCaption(square));
}

void starWriter(TextStar star, int cell) {
    writeStarBlock(reportBox(), star, palaceCaption(cell));
}

} // namespace

AnalysisChart currentAnalysisChart() {
    AnalysisChart c;
    for (int cell = 0; cell < 12; ++cell)
        c.palaceCaptions[size_t(cell)] = palaceCaption(cell);
    c.bodyCell = mp::BodyCell;
    // Listed in TextStar order because starCells is indexed by that enum; reordering either list
    // breaks the match between stars and cells.
    c.starCells = {mp::ZiWeiCell,   mp::TianJiCell,  mp::TaiYangCell, mp::WuQuCell,      mp::TianTongCell,
                   mp::LianZhenCell, mp::TianFuCell, mp::TaiYinCell,  mp::TanLangCell,   mp::JuMenCell,
                   mp::TianXingCell, mp::TianLiangCell, mp::QiShaCell};
    return c;
}

frmPurpleStarAstrologyPalaceAnalysis& freshReportWindow() {
    // Unloading first discards the old window and its RTB text, so the following get builds a new
    // one.
    vb::Forms::unload<frmPurpleStarAstrologyPalaceAnalysis>();
    return vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>();
}

void WriteSquare(vb::RichTextBox& rtb, int index) {
    const vb::RichTextBox::Fill fill(rtb);
    // One fill guard spans both writers, making the introduction and the analysis a single change
    // of the box.
    writeIntroduction(rtb);
    writeSquareAnalysis(rtb, index, currentAnalysisChart());
}

void WriteShowAll(vb::RichTextBox& rtb) {
    writeAllSquares(rtb, currentAnalysisChart());
}

void Desc_For_Index_Zero_Palace(short&) { palaceWriter(0); }
void Desc_For_Index_One_Palace(short&) { palaceWriter(1); }
void Desc_For_Index_Two_Palace(short&) { palaceWriter(2); }
void Desc_For_Index_Three_Palace(short&) { palaceWriter(3); }
void Desc_For_Index_Four_Palace(short&) { palaceWriter(4); }
void Desc_For_Index_Five_Palace(short&) { palaceWriter(5); }
void Desc_For_Index_Six_Palace(short&) { palaceWriter(6); }
void Desc_For_Index_Seven_Palace(short&) { palaceWriter(7); }
void Desc_For_Index_Eight_Palace(short&) { palaceWriter(8); }
void Desc_For_Index_Nine_Palace(short&) { palaceWriter(9); }
void Desc_For_Index_Ten_Palace(short&) { palaceWriter(10); }
void Desc_For_Index_Eleven_Palace(short&) { palaceWriter(11); }
void Desc_For_Zi_Wei_Star(short& i) { starWriter(TextStar::ZiWei, i); }
void Desc_For_Tian_Ji_Star(short& i) { starWriter(TextStar::TianJi, i); }
void Desc_For_Tai_Yang_Star(short& i) { starWriter(TextStar::TaiYang, i); }
void Desc_For_Wu_Qu_Star(short& i) { starWriter(TextStar::WuQu, i); }
void Desc_For_Tian_Tong_Star(short& i) { starWriter(TextStar::TianTong, i); }
void Desc_For_Lian_Zhen_Star(short& i) { starWriter(TextStar::LianZhen, i); }
void Desc_For_Tian_Fu_Star(short& i) { starWriter(TextStar::TianFu, i); }
void Desc_For_Tai_Yin_Star(short& i) { starWriter(TextStar::TaiYin, i); }
void Desc_For_Tan_Lang_Star(short& i) { starWriter(TextStar::TanLang, i); }
void Desc_For_Ju_Men_Star(short& i) { starWriter(TextStar::JuMen, i); }
void Desc_For_Tian_Xing_Star(short& i) { starWriter(TextStar::TianXing, i); }
void Desc_For_Tian_Liang_Star(short& i) { starWriter(TextStar::TianLiang, i); }
void Desc_For_Qi_Sha_Star(short& i) { starWriter(TextStar::QiSha, i); }

void Square_Click(short& index) {
    WriteSquare(reportBox(), index);
}

void ShowSquareReport(int index) {
    frmPurpleStarAstrologyPalaceAnalysis& report = freshReportWindow();
    // Square_Click takes a short by reference, so the int is first narrowed into a local.
    short cell = short(index);
    Square_Click(cell);
    report.RTB->setAccessibleName(QStringLiteral("Palace analysis: ") + palaceCaption(index));
    // Hiding Print and Save leaves OK as the only button of this report.
    report.cmdPrint->setVisible(false);
    report.cmdSave->setVisible(false);
    report.ShowModal();
}


} // namespace purplestar

namespace modPurpleStarAstrology {

void ShowPalaceAnalysis(short& index) {
    // Unlike Square_Click, no introduction is written before the square's analysis.
    purplestar::writeSquareAnalysis(*vb::Forms::get<frmPurpleStarAstrologyPalaceAnalysis>().RTB, index,
                                    purplestar::currentAnalysisChart());
}

} // namespace modPurpleStarAstrology
