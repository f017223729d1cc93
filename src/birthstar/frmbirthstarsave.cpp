/*
 * Shows the reading of the last calculation as a coloured rich-text report, with Save and Print
 * buttons and two links to the home page. Form_Load clears the box, then buildReport appends runs
 * read from the module-level strings of the degree and information modules. Those strings must be
 * filled before the window loads; otherwise the report shows whatever they last held. Save writes
 * the 15 entered fields of BirthStarRecord, not the report text. Print sends the box to the
 * default printer.
 */
#include "birthstar/frmbirthstarsave.h"
#include "birthstar/birthstartexts.h"
#include "birthstar/modbirthstarnakshatradegree.h"
#include "birthstar/nakshatrainformation.h"
#include "common/palette.h"
#include "common/recordfile.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "platform/services.h"
#include "shell/modhelp.h"
#include "shell/modrtb.h"
#include "shell/shellui.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace info = modBirthStarNakshatraInformation;

namespace birthstar {

namespace {

// Run colours are purple for bold section headings, teal for item labels, and black for values and
// blank lines.
const QColor Heading(128, 0, 128);
const QColor ItemLabel(0, 128, 128);
const QColor ItemValue(0, 0, 0);
const QString CrLf = QStringLiteral("\r\n");

// One label and value pair. The value points at a module-level string and is read only when its
// run is appended, so the report shows each string as it stands at that moment.
struct Item {
    QString label;
    const QString* value;
};
struct Section {
    QString heading;
    std::vector<Item> items;
};

} // namespace

// Appends the six sections in the listed order, each as a bold heading line, then its label and
// value runs, then two more line breaks. For example, the first item adds the teal run "Nakshatra:
// " followed by NakshatraName and CrLf in black. Three sections repeat their heading as the label
// of their only item, so that text appears twice.
void buildReport(vb::RichTextBox& box) {
    const std::vector<Section> sections = {
        {QStringLiteral("Common: "),
         {{QStringLiteral("Nakshatra: "), &modBirthStarNakshatraDegree::NakshatraName},
          {QStringLiteral("Ruling Planet: "), &info::RullingPlanet},
          {QStringLiteral("Animal Symbol: "), &info::AnimalSymbol},
          {QStringLiteral("Symbol: "), &info::Symbol},
          {QStringLiteral("Astronomical Name: "), &info::AstronomicalName}}},
        {QStringLiteral("More about Nakshatra Name: "),
         {{QStringLiteral("Nature of Nakshatra: "), &info::Nature},
          {QStringLiteral("Name of Ruling Deva /Demi God: "), &info::RullingDeva},
          {QStringLiteral("Purpose of the Deva: "), &info::PurposeOfTheDeva},
          {QStringLiteral("Element / Tatthwa: "), &info::Element},
          {QStringLiteral("Part of Body: "), &info::PartOfBody},
          {QStringLiteral("Dosha: "), &info::Dosha},
          {QStringLiteral("Gender: "), &info::Gender},
          {QStringLiteral("Purpose in Life: "), &info::PurposeInLife},
          {QStringLiteral("Temperaments: "), &info::Temperaments},
          {QStringLiteral("Best Direction: "), &info::BestDirection},
          {QStringLiteral("Lucky Gemstone: "), &info::LuckyGemstone}}},
        {QStringLiteral("General & Physical Features: "),
         {{QStringLiteral("General & Physical Features: "), &info::GeneralAndPhysicalFeatures}}},
        {QStringLiteral("Positive Human Traits: "),
         {{QStringLiteral("Positive Human Traits: "), &info::PositiveHumanTraits}}},
        {QStringLiteral("Negative Human Traits: "),
         {{QStringLiteral("Negative Human Traits: "), &info::NegativeHumanTraits}}},
        {QStringLiteral("Career And Health And Domestic: "),
         {{QStringLiteral("Best Career Options: "), &info::BestCareerOptions},
          {QStringLiteral("Domestic Life: "), &info::DomesticLife},
          {QStringLiteral("Health: "), &info::Health}}},
    };
    for (const Section& s : sections) {
        report::addRun(box, s.heading + CrLf, true, Heading);
        for (const Item& item : s.items) {
            report::addRun(box, item.label, false, ItemLabel);
            report::addRun(box, *item.value + CrLf, false, ItemValue);
        }
        // The value's own CrLf has already ended its line, so these two breaks leave two empty
        // lines before the next heading.
        report::addRun(box, CrLf + CrLf, false, ItemValue);
    }
}

} // namespace birthstar

frmBirthStarSave::frmBirthStarSave() {
    setObjectName(QStringLiteral("frmBirthStarSave"));
    setWindowTitle(birthstar::texts::mainWindowTitle());
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    RTB = new vb::RichTextBox(central);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setReadOnly(true);
    // Verdana is tried first, with DejaVu Sans as the fallback family. The font is also set as the
    // document default so the appended runs start from it.
    QFont font(QStringLiteral("Verdana"));
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(9.75);
    RTB->setFont(font);
    RTB->document()->setDefaultFont(font);
    RTB->setCopyGuard(true);
    RTB->setAccessibleName(QStringLiteral("Birth Star report"));
    column->addWidget(RTB, 1);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    cmdSave = new QPushButton(QStringLiteral("&Save"), central);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), central);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addStretch(1);

    // Each link label opens the home page when clicked, whatever its caption says.
    auto link = [&](const QString& name, const QString& text) {
        auto* l = new vb::ClickLabel(QString(), central);
        shell::setSiteCaption(l, text);
        l->setObjectName(name);
        l->setLinkStyle(true);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        connect(l, &vb::ClickLabel::clicked, this, [] { modHelp::GoToHomePage(); });
        column->addWidget(l);
    };
    link(QStringLiteral("Label3"),
         QStringLiteral("Click Here To Visit ") + shell::shownSiteAddress() + QStringLiteral(" Now"));
    link(QStringLiteral("Label14"), birthstar::texts::reportSlogan());

    column->addWidget(shell::makeOfferFrame(central, true, false, QStringLiteral("color: blue;")).frame);
    setDialogKeys();
    resize(640, 560);
}

// URL detection is turned on before the text is built. The Fill guard covers only the clearing and
// rebuilding, and the cursor moves to the start after it ends so the report opens at its top.
void frmBirthStarSave::Form_Load() {
    modRTB::EnableUrlDetect(RTB, this);
    {
        const vb::RichTextBox::Fill fill(*RTB);
        RTB->clearAll();
        birthstar::buildReport(*RTB);
    }
    RTB->moveCursor(QTextCursor::Start);
}

void frmBirthStarSave::cmdPrint_Click() {
    // Drops any selection but keeps the cursor position before the box is printed.
    QTextCursor c = RTB->textCursor();
    c.clearSelection();
    RTB->setTextCursor(c);
    vb::printToDefaultPrinter(*RTB);
}

// A cancelled dialog returns without writing anything. The data written is
// BirthStarRecord.fields(), the 15 entered values in record order. A failed write shows the
// writer's error text in a critical message.
void frmBirthStarSave::cmdSave_Click() {
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save Your Birth Star Details");
    request.filter = QStringLiteral("Rich Text Format | *.bir");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("bir");
    request.flags = 0x8806;
    const std::optional<QString> path = vb::services().saveFileDialog(request);
    if (!path)
        return;
    QString error;
    if (!record::write(*path, modBirthStarNakshatraDegree::BirthStarRecord.fields(), &error))
        vb::MsgBox(QStringLiteral("The reading could not be saved.\r") + error, vb::MsgIcon::Critical);
}
