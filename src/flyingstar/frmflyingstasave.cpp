/*
 * Builds the Flying Star report window and fills its rich-text box with eight heading-and-body
 * blocks of runs. writeReport reads the period, the mountain and facing palaces and their star
 * numbers from the labels of an open frmFlyingStarDisplay. When no such window is open, those
 * parts stay empty. Form_Load turns URL detection on, writes the report and moves the cursor to
 * the top, and Form_Unload turns detection off again. Save writes the box's content as RTF through
 * rtf::save, and Print goes through the print dialog.
 */
#include "flyingstar/frmflyingstasave.h"
#include "flyingstar/flyingstartexts.h"
#include "flyingstar/flyingstarui.h"
#include "flyingstar/frmflyingstardisplay.h"
#include "flyingstar/rtfwriter.h"
#include "common/palette.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "shell/modrtb.h"
#include "shell/shellui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QColor HeadingColor(0, 128, 0);
const QColor BodyColor(128, 0, 0);
const QString CRLF = QStringLiteral("\r\n");

// Common-dialog flags of the Save dialog.
constexpr int OverwritePrompt = 0x2;
constexpr int HideReadOnly = 0x4;
constexpr int PathMustExist = 0x800;
constexpr int NoReadOnlyReturn = 0x8000;

// Gives an empty string for a null label, so a missing label yields an empty part of a heading
// rather than a crash.
QString labelText(const QLabel* label) {
    return label ? label->text() : QString();
}

} // namespace

frmFlyingStaSave::frmFlyingStaSave() {
    using namespace flyingstar;
    setObjectName(QStringLiteral("frmFlyingStaSave"));
    setWindowTitle(texts::WindowCaption);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    column->addWidget(shell::makeHomePageLabel(central, QStringLiteral("Label1")));
    // The report box takes the layout's spare height (stretch 1), between the top home-page label
    // and the button row.
    RTB = new vb::RichTextBox(central);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setFont(ui::verdana(9.75));
    RTB->setCopyGuard(true);
    RTB->setAccessibleName(QStringLiteral("Flying Star report"));
    column->addWidget(RTB, 1);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), central);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), central);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    // The brand label gets stretch 1, so the Save and Print buttons keep their natural width at
    // the left.
    buttons->addWidget(shell::makeFullBrandLabel(central, QStringLiteral("Label7")), 1);
    column->addLayout(buttons);
    column->addWidget(shell::makeHomePageLabel(central, QStringLiteral("Label14")));
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    setDialogKeys();
    resize(620, 520);
}

void frmFlyingStaSave::Form_Load() {
    // URL detection is enabled before the text is written; Form_Unload disables it, so the two
    // calls pair across the window's life.
    modRTB::EnableUrlDetect(RTB, this);
    writeReport();
    // The reader starts at the top of the report.
    QTextCursor top = RTB->textCursor();
    top.movePosition(QTextCursor::Start);
    RTB->setTextCursor(top);
}

void frmFlyingStaSave::Form_Unload(int& cancel) {
    (void)cancel;
    modRTB::DisableUrlDetect();
}

void frmFlyingStaSave::writeReport() {
    using namespace flyingstar::texts;
    const vb::RichTextBox::Fill fill(*RTB);
    // find may give no window; then every read below is empty and the blocks carry only their
    // fixed texts.
    const frmFlyingStarDisplay* display = vb::Forms::find<frmFlyingStarDisplay>();
    // Reads one label of the display window through a member pointer, so each block names the
    // label it needs; e.g. &frmFlyingStarDisplay::lblFacingNumber gives that label's text.
    auto read = [display](QLabel* frmFlyingStarDisplay::*label) {
        return display ? labelText(display->*label) : QString();
    };
    // The period comes from the first of the two period-analysis labels and is used in the first
    // two headings.
    const QString period = display ? labelText(display->lblPeriodAnalysis[0]) : QString();

    // Each block is a bold heading run in HeadingColor followed by a plain body run in BodyColor;
    // the body's two line ends leave a blank line before the next heading.
    auto block = [this](const QString& heading, const QString& body) {
        report::addRun(*RTB, heading, true, HeadingColor);
        report::addRun(*RTB, body, false, BodyColor);
    };
    // The order of these eight calls is the order of the report.
    block(ReportPeriodHeading + period + CRLF, ReportPeriodBody + CRLF + CRLF);
    // This heading places the period between its start and end texts and adds no line end of its
    // own.
    block(ReportPeriodStarHeadingStart + period + ReportPeriodStarHeadingEnd, ReportPeriodStarBody + CRLF + CRLF);
    block(ReportMountainPalaceHeading + read(&frmFlyingStarDisplay::lblMountainDirectionAnalysis) + CRLF,
          ReportMountainPalaceBody + CRLF + CRLF);
    block(ReportMountainStarHeading + read(&frmFlyingStarDisplay::lblMountainNumber) + CRLF,
          ReportMountainStarBody + CRLF + CRLF);
    block(ReportFacingPalaceHeading + read(&frmFlyingStarDisplay::lblFacingDirectionAnalysis) + CRLF,
          ReportFacingPalaceBody + CRLF + CRLF);
    block(ReportFacingStarHeading + read(&frmFlyingStarDisplay::lblFacingNumber) + CRLF,
          ReportFacingStarBody + CRLF + CRLF);
    block(ReportStarsHeading + CRLF, ReportStarsBody + CRLF + CRLF);
    block(ReportPalaceHeading + CRLF, ReportPalaceBody + CRLF + CRLF);
}

void frmFlyingStaSave::cmdPrint_Click() {
    vb::printWithDialog(*RTB);
}

void frmFlyingStaSave::cmdSave_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Rich Text Format | *.rtf ");
    request.defaultExt = QStringLiteral("rtf");
    // Asks before overwriting, hides the read-only option, requires an existing path and refuses
    // read-only targets.
    request.flags = OverwritePrompt | HideReadOnly | PathMustExist | NoReadOnlyReturn;
    request.title = vb::AppTitle;
    const std::optional<QString> path = vb::services().saveFileDialog(request);
    // A cancelled dialog gives no path, and nothing is saved.
    if (!path)
        return;
    // The default extension is applied to the chosen path before saving, and that full name is
    // what the error message shows.
    const QString file = vb::withDefaultExtension(*path, request.defaultExt);
    QString error;
    // On failure the message names the file and the reason rtf::save gave; nothing else is done.
    if (!rtf::save(*RTB, file, &error))
        vb::MsgBox(QStringLiteral("The report could not be saved to %1.\r%2").arg(file, error),
                   vb::MsgIcon::Critical);
}
