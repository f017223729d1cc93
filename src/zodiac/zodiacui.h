#pragma once
// Pieces the windows of the Chinese Zodiac and Star Signs readings share: their
// look, labelled read-only boxes, the two stacked offer labels, the report box
// and the record file of a report's Save.

#include <QString>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QMainWindow;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;
namespace vb { class ClickLabel; class Form; class RichTextBox; }

namespace zodiac {

// The caption of every window of the two readings.
inline const QString WindowCaption = QStringLiteral("Skyloom Chinese Zodiac And Star Signs Software");

// A central widget in the readings' colours, set on the window.
QWidget* makeClient(QWidget* window);

// A read-only plain-text box with its caption label in the next free row of grid.
QPlainTextEdit* addField(QGridLayout* grid, QWidget* parent, const QString& boxName,
                         const QString& caption, bool tall);

// The co-brand and fully-branded labels lying on one another, the fully-branded one
// in front; returns their holder.
QWidget* makeOfferLabels(QWidget* parent, vb::ClickLabel** coBrand, vb::ClickLabel** fullBrand);

// The menus of a result window: File with "&Print", "&Back", a separator and
// "E&xit"; the standard Help menu; the hidden "Make Money &Online".
void addResultMenus(QMenuBar* bar, std::function<void()> print, std::function<void()> back,
                    std::function<void()> exit);

// The foot of a result window, added to column: the "&Back", "&Print" and "E&xit"
// buttons, then the offer labels; and the window's menus (addResultMenus), all
// wired to the three handlers.
struct ResultFoot {
    QPushButton* back = nullptr;
    QPushButton* print = nullptr;
    QPushButton* exit = nullptr;
    vb::ClickLabel* coBrand = nullptr;
    vb::ClickLabel* fullBrand = nullptr;
};
ResultFoot addResultFoot(QMainWindow* window, QWidget* client, QBoxLayout* column, std::function<void()> print,
                         std::function<void()> back, std::function<void()> exit);

// The controls of a report window, laid out in it: two home-page labels (the
// first named firstHomeLabel, the second Label14), the report box (read as
// reportName), Save and Print, and the offer labels. Escape closes the window.
struct ReportControls {
    vb::RichTextBox* box = nullptr;
    QPushButton* save = nullptr;
    QPushButton* print = nullptr;
    vb::ClickLabel* home = nullptr;
    vb::ClickLabel* label14 = nullptr;
    vb::ClickLabel* coBrand = nullptr;
    vb::ClickLabel* fullBrand = nullptr;
};
ReportControls buildReportWindow(vb::Form* window, const QString& firstHomeLabel, const QString& reportName);

// The report box: Verdana 8.25 points (DejaVu Sans where Verdana is missing),
// read only, copy-guarded.
vb::RichTextBox* makeReportBox(QWidget* parent);

// One bold run of a report, its palette colour and the line ends after it.
struct ReportRun {
    QString text;
    int colour;
    int lineEnds;
};
// Writes the runs into the report box (one change) and opens it at the top.
void writeReport(vb::RichTextBox* box, std::initializer_list<ReportRun> runs);
// Prints the whole report on the default printer.
void printReport(vb::RichTextBox* box);

// Save of a report window: asks for a file with the given dialog settings and
// writes the five record lines of the reading. Cancel ends silently; a failed
// write is reported and leaves any old file as it was.
void saveRecord(const QString& filter, const QString& defaultExt, const QString& title);

} // namespace zodiac
