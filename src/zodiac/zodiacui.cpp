/*
 * Builds the parts the zodiac windows share and carries out their report actions. makeClient gives
 * a window its coloured client widget, and addField stacks captioned read-only boxes in a grid.
 * addResultFoot lays the button row and offer labels under a result window's column and wires one
 * set of three handlers to both the buttons and the File menu. buildReportWindow lays out a report
 * window around makeReportBox; writeReport fills that box, printReport prints it, and saveRecord
 * writes the five birth fields of modChineseStar to a file the user picks.
 */
#include "zodiac/zodiacui.h"
#include "common/palette.h"
#include "zodiac/zodiacreading.h"

#include "common/recordfile.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zodiac {

QWidget* makeClient(QWidget* window) {
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    // Dark purple background with white text; the autoFillBackground set above is what makes the
    // Window colour get painted.
    pal.setColor(QPalette::Window, QColor(40, 24, 96));
    pal.setColor(QPalette::WindowText, Qt::white);
    client->setPalette(pal);
    // Only a QMainWindow takes the client as its central widget; for any other window the client
    // is just parented to it.
    if (auto* main = qobject_cast<QMainWindow*>(window))
        main->setCentralWidget(client);
    window->setWindowTitle(WindowCaption);
    return client;
}

QPlainTextEdit* addField(QGridLayout* grid, QWidget* parent, const QString& boxName,
                         const QString& caption, bool tall) {
    // The new pair goes below the rows the grid already has, so fields appear in the order they
    // are added.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(120);
    label->setMaximumWidth(170);
    auto* box = new QPlainTextEdit(parent);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setObjectName(boxName);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    // Tall boxes (72 pixels) scroll vertically for long texts; short ones (28 pixels) show one
    // line with no scroll bar.
    box->setFixedHeight(tall ? 72 : 28);
    if (!tall)
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label becomes the box's buddy; the accessibility tests take a box's expected name from
    // the shown label whose buddy it is.
    label->setBuddy(box);
    grid->addWidget(label, row, 0, Qt::AlignTop);
    grid->addWidget(box, row, 1);
    return box;
}

QWidget* makeOfferLabels(QWidget* parent, vb::ClickLabel** coBrand, vb::ClickLabel** fullBrand) {
    const shell::OfferFrame offers = shell::makeOfferFrame(parent, true, false, QStringLiteral("color: white;"));
    *coBrand = offers.lblCobrand;
    *fullBrand = offers.lblFullBrand;
    return offers.frame;
}

ResultFoot addResultFoot(QMainWindow* window, QWidget* client, QBoxLayout* column, std::function<void()> print,
                         std::function<void()> back, std::function<void()> exit) {
    ResultFoot f;
    // Each clicked signal calls its handler with client as context, so the connection ends when
    // client is destroyed.
    auto button = [client](const char* name, const char* caption, const std::function<void()>& handler) {
        auto* b = new QPushButton(QString::fromLatin1(caption), client);
        b->setObjectName(QString::fromLatin1(name));
        QObject::connect(b, &QPushButton::clicked, client, handler);
        return b;
    };
    // Made in the order they stand, which Tab follows.
    f.back = button("cmdBack", "&Back", back);
    f.print = button("cmdPrint", "&Print", print);
    f.exit = button("cmdExit", "E&xit", exit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {f.back, f.print, f.exit})
        buttons->addWidget(b);
    column->addLayout(buttons);
    column->addWidget(makeOfferLabels(client, &f.coBrand, &f.fullBrand));
    // The handlers move into the menus only after each button's connection has stored its own
    // copy; moved any earlier, the buttons would be wired to empty functions.
    addResultMenus(window->menuBar(), std::move(print), std::move(back), std::move(exit));
    return f;
}

void addResultMenus(QMenuBar* bar, std::function<void()> print, std::function<void()> back,
                    std::function<void()> exit) {
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    vb::addMenuItem(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print"), std::move(print));
    vb::addMenuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"), std::move(back));
    file->addSeparator();
    vb::addMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), std::move(exit));
    shell::addStandardHelpMenu(bar, shell::UpdateItem::SoftwareUpdate);
    shell::addMakeMoneyMenu(bar, QStringLiteral("mnuMakeMoney"));
}

vb::RichTextBox* makeReportBox(QWidget* parent) {
    auto* box = new vb::RichTextBox(parent);
    box->setObjectName(QStringLiteral("RTB"));
    // DejaVu Sans follows Verdana for systems without Verdana. The font is set on both the widget
    // and its document so that text inserted later uses it too.
    QFont font(QStringLiteral("Verdana"));
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    box->setFont(font);
    box->document()->setDefaultFont(font);
    box->setReadOnly(true);
    box->setCopyGuard(true);
    return box;
}

ReportControls buildReportWindow(vb::Form* window, const QString& firstHomeLabel, const QString& reportName) {
    ReportControls c;
    QWidget* client = makeClient(window);
    auto* column = new QVBoxLayout(client);
    c.home = shell::makeHomePageLabel(client, firstHomeLabel);
    c.home->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    column->addWidget(c.home);
    c.box = makeReportBox(client);
    c.box->setAccessibleName(reportName);
    // Stretch factor 1 gives the report box all the height the other rows leave.
    column->addWidget(c.box, 1);
    auto* buttons = new QHBoxLayout;
    c.save = new QPushButton(QStringLiteral("&Save"), client);
    c.save->setObjectName(QStringLiteral("cmdSave"));
    c.print = new QPushButton(QStringLiteral("&Print"), client);
    c.print->setObjectName(QStringLiteral("cmdPrint"));
    buttons->addStretch();
    buttons->addWidget(c.save);
    buttons->addWidget(c.print);
    column->addLayout(buttons);
    c.label14 = shell::makeHomePageLabel(client, QStringLiteral("Label14"));
    c.label14->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(c.label14);
    column->addWidget(makeOfferLabels(client, &c.coBrand, &c.fullBrand));
    window->setDialogKeys();
    window->resize(640, 600);
    return c;
}

void saveRecord(const QString& filter, const QString& defaultExt, const QString& title) {
    vb::FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 2;
    request.defaultExt = defaultExt;
    request.flags = 0x8806;  // overwrite prompt, hide read-only, path must exist, no read-only return
    request.title = title;
    const std::optional<QString> path = vb::services().saveFileDialog(request);
    // A cancelled dialog or an empty path ends here with no file written and no message.
    if (!path || path->isEmpty())
        return;
    using namespace modChineseStar;
    QString error;
    // Writes name, sex, day, month name and year as the record's five lines, in that order; on
    // failure error holds the reason shown in the message.
    if (!record::write(*path, {BirthName, Sex, BirthDay, BirthMonthName, BirthYear}, &error))
        vb::MsgBox(QStringLiteral("Your record could not be saved.\r%1").arg(error), vb::MsgIcon::Critical);
}

void writeReport(vb::RichTextBox* box, std::initializer_list<ReportRun> runs) {
    // Each run is followed by lineEnds copies of CR LF: lineEnds 2 appends "\r\n\r\n", and 0
    // appends nothing.
    const QString end = QStringLiteral("\r\n");
    {
        // The Fill guard lives only in this block, so it has ended before the cursor is moved to
        // the start.
        const vb::RichTextBox::Fill fill(*box);
        for (const ReportRun& run : runs) {
            report::addRun(*box, run.text + end.repeated(run.lineEnds), true, run.colour);
            box->setSelBold(false);
        }
    }
    box->moveCursor(QTextCursor::Start);
}

void printReport(vb::RichTextBox* box) {
    // The selection is cleared on a copy of the cursor, and setting that copy back is what changes
    // the box, so printing starts with nothing selected.
    QTextCursor cursor = box->textCursor();
    cursor.clearSelection();
    box->setTextCursor(cursor);
    vb::printToDefaultPrinter(*box);
}

} // namespace zodiac
