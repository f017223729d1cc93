/*
 * The report window stacks two read-only rich text boxes: the visible report RTB and the hidden
 * print buffer RTB1. Form_Load builds the report from the shared name and date text and from the
 * text already written into the result window's chart and relationship boxes, so that window must
 * be filled first. Print wraps the current report in a header line and sends it to the default
 * printer. Save writes the four birth fields as a record that the input window's Open can read
 * back.
 */
#include "ninestarki/frm9starkiastrologysave.h"
#include "ninestarki/frm9starkiastrologydisplay.h"
#include "ninestarki/mod9starkiastrology.h"
#include "ninestarki/ninestarki.h"
#include "common/palette.h"
#include "common/recordfile.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Save-dialog flags in the common dialog's values.
constexpr int OverwritePrompt = 0x2, HideReadOnly = 0x4, PathMustExist = 0x800, NoReadOnlyReturn = 0x8000;

// Both boxes are read-only; the report is produced only by code.
vb::RichTextBox* reportBox(QWidget* parent, const QString& name) {
    auto* box = new vb::RichTextBox(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

} // namespace

frm9StarKiAstrologySave::frm9StarKiAstrologySave() {
    setObjectName(QStringLiteral("frm9StarKiAstrologySave"));
    setWindowTitle(QStringLiteral("Skyloom 9 Star Ki Astrology"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    // The print buffer lies hidden at the report's place.
    auto* boxes = new QWidget(central);
    // A stacked layout shows only its current widget, so RTB1 can hold the printout while staying
    // out of view.
    auto* stack = new QStackedLayout(boxes);
    RTB = reportBox(boxes, QStringLiteral("RTB"));
    // The copy guard is set on the visible report only, not on the print buffer.
    RTB->setCopyGuard(true);
    RTB->setAccessibleName(QStringLiteral("Nine Star Ki report"));
    RTB1 = reportBox(boxes, QStringLiteral("RTB1"));
    stack->addWidget(RTB);
    stack->addWidget(RTB1);
    stack->setCurrentWidget(RTB);
    column->addWidget(boxes, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = new QPushButton(QStringLiteral("&Save"), central);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), central);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    column->addWidget(shell::makeOfferFrame(central, true, false, QStringLiteral("color: navy;")).frame);
    vb::ClickLabel* label1 = shell::makeHomePageLabel(central, QStringLiteral("Label1"));
    shell::setSiteCaption(label1, QStringLiteral("Visit us at %1 for more free astrology software.").arg(shell::shownSiteAddress()));
    vb::ClickLabel* label14 = shell::makeHomePageLabel(central, QStringLiteral("Label14"));
    for (vb::ClickLabel* l : {label1, label14}) {
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("color: maroon;"));
        column->addWidget(l);
    }
    setDialogKeys();
    resize(640, 560);
}

void frm9StarKiAstrologySave::Form_Load() {
    namespace m = mod9StarKiAstrology;
    const frm9StarKiAstrologyDisplay& display = vb::Forms::get<frm9StarKiAstrologyDisplay>();
    {
        // The braces limit the Fill guard to the clear and refill; the cursor is moved only after
        // the guard has ended. The report begins "Name: " and then the date line, each followed by
        // a blank line.
        const vb::RichTextBox::Fill fill(*RTB);
        RTB->clearAll();
        report::addRun(*RTB,
                       ninestarki::reportText(m::BirthName, m::BirthDateText, display.RTBLoshu->Text(),
                                              display.RTB->Text()),
                       false, QColor(Qt::black));
    }
    QTextCursor top = RTB->textCursor();
    top.movePosition(QTextCursor::Start);
    RTB->setTextCursor(top);
}

void frm9StarKiAstrologySave::cmdPrint_Click() {
    // The buffer is rebuilt from RTB on every click, so the printout always matches the current
    // report. The header line appears both above and below it.
    RTB1->clearAll();
    report::addRun(*RTB1, ninestarki::printoutText(modHelp::SiteBaseUrl(), RTB->Text()), false,
                   QColor(Qt::black));
    QTextCursor c = RTB1->textCursor();
    // The selection is cleared before printing.
    c.clearSelection();
    RTB1->setTextCursor(c);
    vb::printToDefaultPrinter(*RTB1);
}

void frm9StarKiAstrologySave::cmdSave_Click() {
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("Skyloom Free 9 Star Ki Astrology | *.nsk");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("nsk");
    request.flags = OverwritePrompt | HideReadOnly | PathMustExist | NoReadOnlyReturn;
    request.title = QStringLiteral("Skyloom Free 9 Star Ki Astrology");
    const std::optional<QString> chosen = vb::services().saveFileDialog(request);
    if (!chosen || chosen->isEmpty())
        return;
    namespace m = mod9StarKiAstrology;
    // The chosen path is passed through vb::withDefaultExtension with "nsk". The record holds
    // name, day, month name and year, which cmdOpen_Click reads back as fields 0 to 3. A failed
    // write shows the reason in a critical box.
    const QString path = vb::withDefaultExtension(*chosen, request.defaultExt);
    QString error;
    if (!record::write(path, ninestarki::recordFields(m::BirthName, m::BirthDay, m::BirthMonthName, m::BirthYear),
                       &error))
        vb::MsgBox(QStringLiteral("The reading could not be saved.\r%1").arg(error), vb::MsgIcon::Critical);
}
