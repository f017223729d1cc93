// What a screen reader is given of every window (the QAccessible tree, which Qt hands to
// AT-SPI as it is), and what the keyboard reaches: names of controls, pictures and empty
// labels left out, the chart's palaces, and the keys of the report windows.
#include "onscreen/onscreen.h"
#include "platform/controls.h"
#include "platform/richtextbox.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"
#include "purplestar/display/frmpurplestarastrologymdi.h"
#include "purplestar/display/frmpurplestarastrologypalaceanalysis.h"
#include "shell/frmabout.h"
#include "shell/modhelp.h"
#include "support/heldkey.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace onscreen;

// A control the user works with, as opposed to the parts Qt builds into one (a
// calendar's buttons, a scroll area's bars) and the controls a window keeps hidden.
bool isControl(const QWidget* w) {
    if (w->isHidden() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QComboBox*>(p))
            return false;
    // Whatever Tab stops at (a scroll area too) is read when it stops there; a widget
    // that hands its focus on (a tab widget to its tabs) is not a stop of its own.
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
        return true;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QCalendarWidget*>(w);
}

// A label that shows a picture, or no text: nothing for a screen reader to say.
bool isPictureOrEmptyLabel(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->accessibleName().isEmpty() || (label->focusPolicy() & Qt::TabFocus) ||
        label->findChild<QWidget*>())
        return false;
    return !label->pixmap().isNull() || label->text().trimmed().isEmpty();
}

std::string describe(const QWidget* w) {
    return (w->window()->objectName() + QLatin1Char('.') + w->objectName() + QLatin1String(" (") +
            QLatin1String(w->metaObject()->className()) + QLatin1Char(')'))
        .toStdString();
}

// Every interface of the tree under iface, depth first, each once.
void walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit,
          std::set<QAccessibleInterface*>& seen) {
    if (!iface || !seen.insert(iface).second)
        return;
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), visit, seen);
}

// What the tree of one window gives a screen reader.
struct TreeReading {
    std::map<const QWidget*, QString> controls;  // each control in the tree and its name
    int controlsInWindow = 0;                    // the controls among the window's widgets
    int picturesAndEmptyLabels = 0;              // among the window's widgets
};

// Reads window's tree and checks: every control of the window is in it, with a name that
// is neither blank nor its value, read without stray blanks, and no other control of the
// window has it; no picture or empty label is in it; every link label is read with single
// blanks.
TreeReading expectReadable(QWidget& window) {
    TreeReading r;
    SCOPED_TRACE(window.objectName().toStdString());
    std::set<QAccessibleInterface*> seen;
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* iface) {
        auto* w = qobject_cast<QWidget*>(iface->object());
        if (!w || w == &window)
            return;
        EXPECT_FALSE(isPictureOrEmptyLabel(w)) << describe(w) << " is given to screen readers";
        const QString name = iface->text(QAccessible::Name);
        if (qobject_cast<vb::ClickLabel*>(w) && iface->role() == QAccessible::StaticText) {
            EXPECT_EQ(name, name.simplified()) << describe(w) << " is read with stray blanks";
        }
        if (!isControl(w))
            return;
        r.controls[w] = name;
        const QString value = iface->text(QAccessible::Value);
        EXPECT_FALSE(name.trimmed().isEmpty()) << describe(w) << " has no name";
        EXPECT_EQ(name, name.simplified()) << describe(w) << " is read as \"" << name.toStdString() << '"';
        EXPECT_TRUE(value.trimmed().isEmpty() || name.trimmed().compare(value.trimmed(), Qt::CaseInsensitive) != 0)
            << describe(w) << " is named by its value " << value.toStdString();
    }, seen);
    std::map<QString, const QWidget*> byName;
    for (const auto& [w, name] : r.controls) {
        const auto [it, fresh] = byName.emplace(name.toCaseFolded(), w);
        EXPECT_TRUE(fresh) << describe(w) << " and " << describe(it->second) << " are both read as "
                           << name.toStdString();
    }
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window && w->window() != window.window())
            continue;
        if (isControl(w)) {
            ++r.controlsInWindow;
            EXPECT_TRUE(r.controls.count(w)) << describe(w) << " is not in the tree screen readers get";
        }
        if (isPictureOrEmptyLabel(w))
            ++r.picturesAndEmptyLabels;
    }
    return r;
}

class Accessibility : public AllReadingsTest {
public:
    // The Purple Star chart of the test reading, in its frame window.
    frmPurpleStarAstrologyMdi& purpleStarChart() {
        mainWindow().cmdSelectOption[4]->click();
        typeInto("frmPurpleStarAstrologyMain", "txtName", "ANNA");
        clickOn("frmPurpleStarAstrologyMain", "cmdGenerateChart");
        QCoreApplication::processEvents();
        auto* frame = vb::Forms::find<frmPurpleStarAstrologyMdi>();
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
};

// Every window of the program as forEveryWindow opens them: the start, main, About and
// closing windows, each reading's windows, and the palace analysis of one palace and of
// all of them.
TEST_F(Accessibility, EveryControlIsNamedOnceAndNotByItsValue) {
    std::set<QString> read, scrolled;
    forEveryWindow([&](QWidget& w) {
        const TreeReading r = expectReadable(w);
        EXPECT_GT(r.controlsInWindow, 0) << w.objectName().toStdString();
        read.insert(w.objectName());
        if (w.findChild<QScrollArea*>(QStringLiteral("FormScrollArea")))
            scrolled.insert(w.objectName());
    });
    for (const char* name : {"frmMain", "frmAbout", "frmNagScreen2", "frmPurpleStarAstrologyMdi",
                             "frmPurpleStarAstrologyPalaceAnalysis", "frm9StarKiAstrologySave", "frmBirthStarMain"})
        EXPECT_TRUE(read.count(QLatin1String(name))) << name;
    // The test screen (800 by 600) is smaller than the larger windows: their contents
    // scroll, and the scroll area, a stop of Tab's, was read among the controls.
    EXPECT_TRUE(scrolled.count(QStringLiteral("frmBirthStarDisplay")));
    EXPECT_EQ(sv.modalRuns, 1 + int(readings().size()) + 1);
}

// A caption as it is shown: without its mnemonic marks, "&&" shown as one ampersand, and
// without stray blanks.
QString shownCaption(const QString& caption) {
    return QString(caption)
        .replace(QLatin1String("&&"), QChar(1))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'))
        .simplified();
}

// The shown label whose buddy control is.
const QLabel* labelOf(const QWidget* control) {
    for (const QLabel* l : control->window()->findChildren<QLabel*>())
        if (l->buddy() == control && l->isVisible())
            return l;
    return nullptr;
}

// The label the user reads at the start of control's row: the nearest shown label on its
// left whose middle lies within the control's height.
const QLabel* rowLabelOf(const QWidget* control) {
    QWidget* window = control->window();
    const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
    const QLabel* nearest = nullptr;
    int nearestRight = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const QRect r(l->mapTo(window, QPoint(0, 0)), l->size());
        if (!l->isVisible() || r.right() >= at.left() || r.center().y() < at.top() || r.center().y() > at.bottom())
            continue;
        if (!nearest || r.right() > nearestRight) {
            nearest = l;
            nearestRight = r.right();
        }
    }
    return nearest;
}

// The name each kind of control is read by, compared with what the user sees of it: a
// label that names the wrong thing, or sits beside another control, fails its row.
TEST_F(Accessibility, ListsAndBoxesAreNamedForWhatTheyHold) {
    // What the name is made of.
    enum class Seen {
        Caption,        // its own caption
        Label,          // its label (whose buddy it is)
        GroupAndLabel,  // its group's title and the word its label begins: "Longitude", "Deg": "Longitude degrees"
        RowLabel,       // the label at the start of its row, with the list's own word in place of the
                        // label's word for the whole row: "Birth Day" for the month list: "Birth Month"
    };
    struct Row {
        const char* window;
        const char* control;
        Seen seen;
        const char* word = nullptr;    // the word the user reads from the entries, not from a label
        const char* stands = nullptr;  // RowLabel: the row label's word that word takes the place of
    };
    const Row rows[] = {
        {"frmBirthStarMain", "cboDate", Seen::RowLabel, "Day", "Date"},  // "Date of Birth"
        {"frmBirthStarMain", "cboMonth", Seen::RowLabel, "Month", "Date"},
        {"frmBirthStarMain", "cboYear", Seen::RowLabel, "Year", "Date"},
        {"frmBirthStarMain", "cboHH", Seen::RowLabel, "Hour", "Time"},  // "Time of Birth"
        {"frmBirthStarMain", "cboMM", Seen::RowLabel, "Minute", "Time"},
        {"frmBirthStarMain", "txtLonD", Seen::GroupAndLabel, "degrees"},
        {"frmBirthStarMain", "txtLonS", Seen::GroupAndLabel, "seconds"},
        {"frmBirthStarMain", "txtLatM", Seen::GroupAndLabel, "minutes"},
        {"frm9StarKiAstrologyMain", "cboDate", Seen::Label},
        {"frm9StarKiAstrologyMain", "cboMonth", Seen::RowLabel, "Month", "Day"},  // "Birth Day"
        {"frm9StarKiAstrologyMain", "cboYear", Seen::RowLabel, "Year", "Day"},
        {"frmChineseZodiacAndStarSignsMain", "cboDate", Seen::Label},
        {"frmChineseZodiacAndStarSignsMain", "cboYear", Seen::RowLabel, "Year", "Day"},
        {"frmPurpleStarAstrologyMain", "cmbDate", Seen::Label},
        {"frmPurpleStarAstrologyMain", "cmbMinute", Seen::Label},
        {"frmFlyingStaMain", "cmdNext", Seen::Caption},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + "." + row.control);
        startAfresh();
        const auto all = readings();
        const auto reading = std::find_if(all.begin(), all.end(), [&](const Reading& r) {
            return QLatin1String(r.input) == QLatin1String(row.window);
        });
        ASSERT_NE(reading, all.end());
        mainWindow().cmdSelectOption[reading->button]->click();
        QWidget* control = controlOf<QWidget>(row.window, row.control);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        // The name as the user would put it from what the window shows.
        QString seen;
        const QLabel* label = row.seen == Seen::RowLabel ? rowLabelOf(control) : labelOf(control);
        ASSERT_TRUE(row.seen == Seen::Caption || label) << "no label shown for it";
        switch (row.seen) {
        case Seen::Caption:
            seen = shownCaption(static_cast<QAbstractButton*>(control)->text());
            break;
        case Seen::Label:
            seen = shownCaption(label->text());
            break;
        case Seen::GroupAndLabel: {
            const auto* group = qobject_cast<const QGroupBox*>(control->parentWidget());
            ASSERT_NE(group, nullptr);
            const QString word = QLatin1String(row.word);
            EXPECT_TRUE(word.startsWith(shownCaption(label->text()), Qt::CaseInsensitive))
                << "its label shows " << label->text().toStdString();
            seen = shownCaption(group->title()) + QLatin1Char(' ') + word;
            break;
        }
        case Seen::RowLabel: {
            // The list's own word takes the place of the label's word for the whole row.
            QStringList words = shownCaption(label->text()).split(QLatin1Char(' '));
            const qsizetype at = words.indexOf(QLatin1String(row.stands));
            ASSERT_GE(at, 0) << "its row's label shows " << label->text().toStdString();
            words[at] = QLatin1String(row.word);
            seen = words.join(QLatin1Char(' '));
            break;
        }
        }
        EXPECT_EQ(iface->text(QAccessible::Name).toCaseFolded().toStdString(), seen.toCaseFolded().toStdString());
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            const QString name = iface->text(QAccessible::Name);
            list->setCurrentIndex(list->count() - 1);
            EXPECT_EQ(iface->text(QAccessible::Value), list->currentText());
            EXPECT_EQ(iface->text(QAccessible::Name), name) << "after a pick";
            ASSERT_EQ(iface->childCount(), 1);  // its list of entries
            EXPECT_EQ(iface->child(0)->object(), qobject_cast<QObject*>(list->view()));
        }
    }
    // The refer-a-friend boxes show their placeholders as their text.
    startAfresh();
    mainWindow().close();
    QWidget* closing = shownWindow("frmNagScreen2");
    ASSERT_NE(closing, nullptr);
    std::set<QString> names;
    for (const char* box : {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"})
        names.insert(QAccessible::queryAccessibleInterface(closing->findChild<QWidget*>(QLatin1String(box)))
                         ->text(QAccessible::Name));
    EXPECT_EQ(names.size(), 5u);
    EXPECT_TRUE(names.count(QStringLiteral("Refer a friend: your friend's e-mail address")));
}

// The report boxes say which report they hold; the palace analysis says which palace.
TEST_F(Accessibility, EachReportBoxSaysWhichReportItHolds) {
    std::map<QString, QString> boxes;  // window: its report box's name
    for (const onscreen::Reading& r : readings()) {
        startAfresh();
        mainWindow().cmdSelectOption[r.button]->click();
        r.enter();
        sv.modalScripts.push_back([&](QWidget& report) {
            boxes[report.objectName()] = QAccessible::queryAccessibleInterface(report.findChild<QWidget*>(
                                                                                   QStringLiteral("RTB")))
                                             ->text(QAccessible::Name);
            static_cast<vb::Form&>(report).Unload();
        });
        clickOn(r.result, r.reportButton);
    }
    const std::map<QString, QString> expected = {
        {QStringLiteral("frm9StarKiAstrologySave"), QStringLiteral("Nine Star Ki report")},
        {QStringLiteral("frmBirthStarSave"), QStringLiteral("Birth Star report")},
        {QStringLiteral("frmChineseSignSave"), QStringLiteral("Chinese sign report")},
        {QStringLiteral("frmStarSignSave"), QStringLiteral("Star sign report")},
        {QStringLiteral("frmFlyingStaSave"), QStringLiteral("Flying Star report")},
        {QStringLiteral("frmPurpleStarAstrologyPalaceAnalysis"), QStringLiteral("Palace analysis: all twelve palaces")},
    };
    EXPECT_EQ(boxes, expected);

    startAfresh();
    frmPurpleStarAstrologyMdi& frame = purpleStarChart();
    auto* chart = static_cast<frmPurpleStarAstrologyDisplay*>(frame.chartWindow());
    const QString palace = chart->label(purplestar::CaptionArray::Palace, 5)->text();
    ASSERT_FALSE(palace.isEmpty());
    QString name;
    sv.modalScripts.push_back([&](QWidget& report) {
        name = QAccessible::queryAccessibleInterface(static_cast<frmPurpleStarAstrologyPalaceAnalysis&>(report).RTB)
                   ->text(QAccessible::Name);
        static_cast<vb::Form&>(report).Unload();
    });
    chart->lblCover[5]->clicked();
    EXPECT_EQ(name, QStringLiteral("Palace analysis: ") + palace);
}

// Pictures and empty labels are not in the tree at all (not merely unnamed), while the
// windows have them; the chart's frames of lines neither.
TEST_F(Accessibility, PicturesAndEmptyLabelsAreLeftOutOfTheTree) {
    frmPurpleStarAstrologyMdi& frame = purpleStarChart();
    QCoreApplication::processEvents();
    const TreeReading chart = expectReadable(frame);
    EXPECT_GT(chart.picturesAndEmptyLabels, 100);  // the logo and the empty caption labels
    QWidget* gfg = frame.chartWindow()->findChild<QWidget*>(QStringLiteral("gfg"));
    QAccessibleInterface* ring = QAccessible::queryAccessibleInterface(gfg);
    ASSERT_NE(ring, nullptr);
    for (int i = 0; i < ring->childCount(); ++i) {
        QAccessibleInterface* child = ring->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(ring->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), gfg);
        EXPECT_FALSE(child->object()->objectName().startsWith(QLatin1String("Square(")))
            << child->object()->objectName().toStdString();
    }
    startAfresh();
    mainWindow().close();
    QCoreApplication::processEvents();
    const TreeReading closing = expectReadable(*shownWindow("frmNagScreen2"));
    EXPECT_GT(closing.picturesAndEmptyLabels, 0);  // the program's picture
}

// Tab goes round the twelve palaces in chart-cell order, the palace with the focus is
// framed, and Return or Space opens the analysis that a click opens; a screen reader's
// press does the same.
TEST_F(Accessibility, TabReachesEveryPalaceAndReturnOrSpaceOpensItsAnalysis) {
    frmPurpleStarAstrologyMdi& frame = purpleStarChart();
    auto* chart = static_cast<frmPurpleStarAstrologyDisplay*>(frame.chartWindow());
    frame.activateWindow();
    QCoreApplication::processEvents();

    // What opening a palace shows: the report's text and which buttons it has.
    struct Opened {
        QString text;
        QString name;
        bool save = true;
        bool operator==(const Opened&) const = default;
    };
    auto opening = [&](const std::function<void()>& open) {
        Opened o;
        sv.modalScripts.push_back([&](QWidget& w) {
            auto& report = static_cast<frmPurpleStarAstrologyPalaceAnalysis&>(w);
            o.text = report.RTB->toPlainText();
            o.name = report.RTB->accessibleName();
            o.save = report.cmdSave->isVisible() || report.cmdPrint->isVisible();
            report.Unload();
        });
        const int before = sv.modalRuns;
        open();
        QCoreApplication::processEvents();
        EXPECT_EQ(sv.modalRuns, before + 1);
        frame.activateWindow();  // as the window manager does when a modal window closes
        QCoreApplication::processEvents();
        return o;
    };

    std::vector<int> order;
    for (int press = 0; press < 80 && order.size() < 12; ++press) {
        QTest::keyClick(frame.focusWidget() ? frame.focusWidget() : &frame, Qt::Key_Tab);
        const auto cover = std::find(chart->lblCover.begin(), chart->lblCover.end(), frame.focusWidget());
        if (cover == chart->lblCover.end())
            continue;
        const int cell = int(cover - chart->lblCover.begin());
        order.push_back(cell);
        vb::ClickLabel* palace = chart->lblCover[cell];
        // Framed while it has the focus.
        const QImage focused = palace->grab().toImage();
        palace->clearFocus();
        const QImage unfocused = palace->grab().toImage();
        EXPECT_NE(focused, unfocused) << "no focus frame on palace " << cell;
        palace->setFocus(Qt::TabFocusReason);
        if (cell == 2 || cell == 9) {
            SCOPED_TRACE(cell);
            const Opened clicked = opening([&] { QTest::mouseClick(palace, Qt::LeftButton); });
            EXPECT_FALSE(clicked.save);
            EXPECT_EQ(clicked.name, QStringLiteral("Palace analysis: ") +
                                        chart->label(purplestar::CaptionArray::Palace, cell)->text());
            EXPECT_TRUE(clicked.text.startsWith(QLatin1String("Zi Wei Dou Shu")));
            palace->setFocus(Qt::TabFocusReason);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                EXPECT_EQ(opening([&] { QTest::keyClick(palace, key); }), clicked) << key;
            QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(palace)->actionInterface();
            ASSERT_NE(actions, nullptr);
            EXPECT_EQ(opening([&] { actions->doAction(QAccessibleActionInterface::pressAction()); }), clicked);
            palace->setFocus(Qt::TabFocusReason);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// Escape does what a report window's close box does, and Return what its "&OK" does where
// it has one (and else nothing); Return on a button presses that button.
TEST_F(Accessibility, EscapeAndReturnInEachReportWindow) {
    struct Row {
        const char* window;
        std::function<void(Accessibility&)> open;  // shows it, modally
        bool hasOk;
    };
    std::vector<Row> rows;
    for (const onscreen::Reading& r : readings())
        rows.push_back({r.reportWindow,
                        [r](Accessibility& t) {
                            t.mainWindow().cmdSelectOption[r.button]->click();
                            r.enter();
                            clickOn(r.result, r.reportButton);
                        },
                        QLatin1String(r.reportWindow) == QLatin1String("frmPurpleStarAstrologyPalaceAnalysis")});
    rows.push_back({"frmPurpleStarAstrologyPalaceAnalysis",
                    [](Accessibility& t) {
                        auto* chart = static_cast<frmPurpleStarAstrologyDisplay*>(t.purpleStarChart().chartWindow());
                        chart->lblCover[0]->clicked();
                    },
                    true});
    rows.push_back({"frmAbout",
                    [](Accessibility& t) { t.mainWindow().findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger(); },
                    true});
    struct Key {
        Qt::Key key;
        const char* focus;  // the control the key is pressed in: the report box, or a button
    };
    const Key keys[] = {{Qt::Key_Escape, "RTB"}, {Qt::Key_Return, "RTB"}, {Qt::Key_Enter, "RTB"},
                        {Qt::Key_Return, "cmdSave"}};
    for (const Row& row : rows) {
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(row.window) + " " + QKeySequence(k.key).toString().toStdString() + " in " +
                         k.focus);
            startAfresh();
            sv.saveRequests.clear();
            const int printsBefore = sv.printDialogs;
            bool shown = false, stillLoaded = false, hadFocus = false;
            sv.modalScripts.push_back([&](QWidget& w) {
                shown = true;
                QWidget* target = w.findChild<QWidget*>(QLatin1String(k.focus));
                if (!target || !target->isVisibleTo(&w))
                    target = w.findChild<QWidget*>(QStringLiteral("cmdOk"));  // About: its only control
                ASSERT_NE(target, nullptr);
                target->setFocus(Qt::OtherFocusReason);
                hadFocus = w.focusWidget() == target;
                QTest::keyClick(target, k.key);
                QCoreApplication::processEvents();
                stillLoaded = isLoaded(&w);
                if (stillLoaded)
                    static_cast<vb::Form&>(w).Unload();
            });
            row.open(*this);
            ASSERT_TRUE(shown);
            EXPECT_TRUE(hadFocus);
            const bool onSave = QLatin1String(k.focus) == QLatin1String("cmdSave") &&
                                QLatin1String(row.window) != QLatin1String("frmAbout");
            if (k.key == Qt::Key_Escape) {
                EXPECT_FALSE(stillLoaded) << "Escape leaves it open";
            } else if (onSave && !sv.saveRequests.empty()) {
                EXPECT_TRUE(stillLoaded) << "Return on Save closed it";
            } else if (onSave) {
                // A single palace has no Save: Return on its OK button closes it.
                EXPECT_TRUE(row.hasOk);
                EXPECT_FALSE(stillLoaded);
            } else {
                EXPECT_EQ(stillLoaded, !row.hasOk);
                EXPECT_TRUE(sv.saveRequests.empty());
            }
            EXPECT_EQ(sv.printDialogs, printsBefore);
        }
    }
}

// Return and keypad Enter press the button that has the focus, once, as Space does, in every
// window, however long the key is held: the table is every push or tool button Tab reaches in
// every window. The button's signals are held while its presses are counted, so that nothing it
// does runs; they are counted by a button group of the test's own, whose signals are not held.
TEST_F(Accessibility, ReturnAndEnterPressTheFocusedButtonInEveryWindow) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                        {Qt::Key_Space, Qt::NoModifier, "Space"}};
    std::map<std::string, std::set<std::string>> pressedBy;  // "window.button": the keys that pressed it once
    forEveryWindow([&](QWidget& window) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) || !isControl(button) ||
                !(button->focusPolicy() & Qt::TabFocus) || !button->isVisible() || !button->isEnabled())
                continue;
            const std::string name = window.objectName().toStdString() + "." + button->objectName().toStdString();
            std::set<std::string>& by = pressedBy[name];
            EXPECT_EQ(button->group(), nullptr) << name;
            for (const Key& k : keys) {
                int presses = 0;
                QButtonGroup counter;
                counter.setExclusive(false);
                counter.addButton(button);
                QObject::connect(&counter, &QButtonGroup::buttonClicked, [&] { ++presses; });
                button->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(button->window()->focusWidget(), button) << name;
                {
                    const QSignalBlocker held(button);
                    HeldKey key(k.key, k.modifiers, Repeats::AsX11Sends);
                    key.press(button);
                    key.repeat(button);
                    key.repeat(button);
                    key.release(button);
                }
                counter.removeButton(button);
                EXPECT_EQ(presses, 1) << name << " " << k.name;
                if (presses == 1)
                    by.insert(k.name);
            }
        }
    });
    int pressedByEach = 0;
    for (const auto& [name, by] : pressedBy)
        pressedByEach += by.size() == std::size(keys);
    std::cout << pressedByEach << " of " << pressedBy.size() << " buttons pressed by Return, Enter and Space\n";
    // The walk reached the buttons that showed the fault and those that did not.
    for (const char* name : {"frmMain.cmdSelectOption(0)", "frmMain.cmdSelectOption(4)", "frmFlyingStaMain.cmdNext",
                             "frmPurpleStarAstrologyMain.cmdGenerateChart", "frm9StarKiAstrologyMain.cmdProceed",
                             "frmBirthStarMain.cmdRashi", "frmChineseZodiacAndStarSignsMain.cmdProceed",
                             "frmAbout.cmdOk", "frmPurpleStarAstrologyMdi.cmdShowAll", "frmNagScreen2.cmdSubmit"})
        EXPECT_TRUE(pressedBy.count(name)) << name << " was not reached";
}

// The rows of push and tool buttons a window shows: the buttons of one container whose middles
// lie within one another's height, each row from left to right.
std::vector<std::vector<QAbstractButton*>> buttonRowsOf(QWidget& window) {
    std::map<QWidget*, std::vector<QAbstractButton*>> byContainer;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->window() == &window &&
            isControl(b) && (b->focusPolicy() & Qt::TabFocus) && b->isVisible() && b->isEnabled())
            byContainer[b->parentWidget()].push_back(b);
    std::vector<std::vector<QAbstractButton*>> rows;
    for (auto& [container, buttons] : byContainer) {
        std::sort(buttons.begin(), buttons.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->y() < b->y(); });
        std::vector<QAbstractButton*> row;
        for (QAbstractButton* b : buttons) {
            const int middle = b->geometry().center().y();
            if (!row.empty() && (middle > row.front()->geometry().bottom() ||
                                 row.front()->geometry().center().y() < b->y())) {
                rows.push_back(row);
                row.clear();
            }
            row.push_back(b);
        }
        rows.push_back(row);
    }
    for (auto& row : rows)
        std::sort(row.begin(), row.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    return rows;
}

std::string namesOf(const std::vector<QAbstractButton*>& buttons) {
    std::string out;
    for (const QAbstractButton* b : buttons)
        out += (out.empty() ? "" : " ") + b->objectName().toStdString();
    return out;
}

// In every window, Tab from the first button of a row of buttons reaches the others in the
// order the row shows them, from left to right (other controls may come between).
TEST_F(Accessibility, TabVisitsTheButtonsOfEachRowFromLeftToRight) {
    std::set<std::string> rows;  // "window: buttons", left to right
    forEveryWindow([&](QWidget& window) {
        for (const std::vector<QAbstractButton*>& row : buttonRowsOf(window)) {
            if (row.size() < 2)
                continue;
            const std::string shown = namesOf(row);
            rows.insert(window.objectName().toStdString() + ": " + shown);
            row.front()->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(window.focusWidget(), row.front()) << shown;
            std::vector<QAbstractButton*> reached = {row.front()};
            for (int press = 0; press < 200 && reached.size() < row.size(); ++press) {
                QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
                QWidget* now = window.focusWidget();
                if (now == row.front())
                    break;  // round the whole window
                const auto at = std::find(row.begin(), row.end(), now);
                if (at != row.end() && std::find(reached.begin(), reached.end(), now) == reached.end())
                    reached.push_back(*at);
            }
            EXPECT_EQ(namesOf(reached), shown) << window.objectName().toStdString();
        }
    });
    for (const char* row : {"frmChineseSignDisplay: cmdBack cmdPrint cmdExit",
                            "frmStarSignDisplay: cmdBack cmdPrint cmdExit",
                            "frmChineseZodiacAndStarSignsMain: cmdProceed cmdOpen"})
        EXPECT_TRUE(rows.count(row)) << row << " was not seen";
    std::cout << rows.size() << " rows of buttons\n";
    for (const std::string& row : rows)
        std::cout << "  " << row << "\n";
}

} // namespace
