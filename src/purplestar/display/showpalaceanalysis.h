#pragma once
// The palace analysis of the chart on screen: the chart window's palace
// captions and the chart state, written into the report window.

#include "purplestar/display/palaceanalysis.h"

class frmPurpleStarAstrologyPalaceAnalysis;

namespace purplestar {

// What the analysis reads of the chart on screen: the lblPalace captions of the
// chart window (empty when none is loaded) and the chart state.
AnalysisChart currentAnalysisChart();

// The report window, loaded afresh: an empty RTB and all buttons shown.
frmPurpleStarAstrologyPalaceAnalysis& freshReportWindow();

// The report of one square (introduction, then its analysis) and Show All's
// report (introduction, then every square), appended to rtb.
void WriteSquare(vb::RichTextBox& rtb, int index);
void WriteShowAll(vb::RichTextBox& rtb);

// The description writers by their names: each appends to the report window's
// RTB. A palace writer reads the caption of its own square, whatever it is
// passed; a star writer reads the caption of the square it is passed.
void Desc_For_Index_Zero_Palace(short& IndexOfPalace);
void Desc_For_Index_One_Palace(short& IndexOfPalace);
void Desc_For_Index_Two_Palace(short& IndexOfPalace);
void Desc_For_Index_Three_Palace(short& IndexOfPalace);
void Desc_For_Index_Four_Palace(short& IndexOfPalace);
void Desc_For_Index_Five_Palace(short& IndexOfPalace);
void Desc_For_Index_Six_Palace(short& IndexOfPalace);
void Desc_For_Index_Seven_Palace(short& IndexOfPalace);
void Desc_For_Index_Eight_Palace(short& IndexOfPalace);
void Desc_For_Index_Nine_Palace(short& IndexOfPalace);
void Desc_For_Index_Ten_Palace(short& IndexOfPalace);
void Desc_For_Index_Eleven_Palace(short& IndexOfPalace);
void Desc_For_Zi_Wei_Star(short& indexOfZiWeiStar);
void Desc_For_Tian_Ji_Star(short& indexOfTianjiStar);
void Desc_For_Tai_Yang_Star(short& indexOfTaiYangStar);
void Desc_For_Wu_Qu_Star(short& indexOfWuQuStar);
void Desc_For_Tian_Tong_Star(short& indexOfTianTongStar);
void Desc_For_Lian_Zhen_Star(short& indexOfLianZhenStar);
void Desc_For_Tian_Fu_Star(short& indexOfTianFuStar);
void Desc_For_Tai_Yin_Star(short& indexOfTaiYinStar);
void Desc_For_Tan_Lang_Star(short& indexOfTanLangStar);
void Desc_For_Ju_Men_Star(short& indexOfJuMenStar);
void Desc_For_Tian_Xing_Star(short& indexOfTianXingStar);
void Desc_For_Tian_Liang_Star(short& indexOfTianLiangStar);
void Desc_For_Qi_Sha_Star(short& indexOfQiShaStar);

} // namespace purplestar

namespace modPurpleStarAstrology {

// Appends the analysis of chart square index to the report window's RTB (loading
// the report window hidden when needed); never shows it.
void ShowPalaceAnalysis(short& index);

} // namespace modPurpleStarAstrology

namespace purplestar {

// The chart window's Square_Click: the introduction and the analysis of square
// index appended to the report window's RTB, which is not shown.
void Square_Click(short& index);
// A click on a chart square: a fresh report of that square, offering "&OK" only,
// shown modally.
void ShowSquareReport(int index);

} // namespace purplestar
