#include "platform/richtextbox.h"
#include "shell/modrtb.h"
#include "support/scripted_services.h"
#include "support/shownformats.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

namespace {

class Links : public FormsTest {
protected:
    void TearDown() override {
        modRTB::DisableUrlDetect();
        FormsTest::TearDown();
    }
    // A shown box holding text as one run, its links marked.
    void fill(const QString& text) {
        box.resize(900, 300);
        box.setSelColor(QColor(128, 0, 0));
        box.setSelText(text);
        modRTB::EnableUrlDetect(&box, &box);
        box.show();
        QCoreApplication::processEvents();
    }
    bool underlined(int position) { return shownFormat(*box.document(), position).fontUnderline(); }
    QColor colourAt(int position) { return shownFormat(*box.document(), position).foreground().color(); }
    // The middle of the character at position, or nothing for one that takes no room.
    std::optional<QPoint> centreOf(int position) {
        QTextCursor c(box.document());
        c.setPosition(position);
        const QRect before = box.cursorRect(c);
        c.setPosition(position + 1);
        const QRect after = box.cursorRect(c);
        if (after.top() != before.top() || after.left() - before.left() < 2)
            return std::nullopt;
        return QPoint((before.left() + after.left()) / 2, before.center().y());
    }
    // What a left press on the character at position opens; empty for nothing.
    QString pressAt(QPoint point) {
        sv.openedUrls.clear();
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, point);
        EXPECT_LE(sv.openedUrls.size(), 1u);
        return sv.openedUrls.empty() ? QString() : sv.openedUrls.front();
    }
    // The links as the user meets them: the format each character is shown in and
    // what a press on it opens ("-" where it takes no room to press).
    struct Marking {
        std::vector<QMap<int, QVariant>> formats;
        std::vector<QString> opened;
        bool operator==(const Marking&) const = default;
    };
    Marking marking() {
        Marking m;
        m.formats = formats();
        const QString text = box.document()->toRawText();
        for (int p = 0; p < text.size(); ++p) {
            const std::optional<QPoint> point =
                text[p] == QChar::ParagraphSeparator ? std::nullopt : centreOf(p);
            m.opened.push_back(point ? pressAt(*point) : QStringLiteral("-"));
        }
        return m;
    }
    // The format each character is shown in, paragraph ends as empty.
    std::vector<QMap<int, QVariant>> formats() {
        std::vector<QMap<int, QVariant>> f;
        for (int p = 0; p + 1 < box.document()->characterCount(); ++p)
            f.push_back(shownFormat(*box.document(), p).properties());
        return f;
    }
    // A key as the user presses it; the box settles before the next.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(&box, key, modifiers);
        QCoreApplication::processEvents();
    }
    // Types text at the insertion point: in one go, or a key at a time with the
    // event loop run after each, as a user types.
    void type(const QString& text, bool keyByKey) {
        if (keyByKey) {
            for (QChar c : text) {
                QTest::keyClicks(&box, QString(c));
                QCoreApplication::processEvents();
            }
        } else {
            QTest::keyClicks(&box, text);
            QCoreApplication::processEvents();
        }
    }
    vb::RichTextBox box;
};

struct LinkCase {
    const char* name;
    QString text;
    QString shown;   // the one underlined address, or empty for none
    QString opened;  // what a press on it opens
};

// What the user sees underlined is exactly what a press opens; the text around it
// opens nothing, however it is joined to the address.
TEST_F(Links, APressOpensExactlyTheUnderlinedAddress) {
    const QString bank = QStringLiteral("http://bank.example");
    const QString evil = QStringLiteral("@evil.example/login");
    const std::vector<LinkCase> cases = {
        {"no-break space", "Pay at " + bank + QChar(0x00A0) + evil + " today", bank, bank},
        {"line separator", "Pay at " + bank + QChar(0x2028) + evil, bank, bank},
        {"paragraph separator", "Pay at " + bank + QChar(0x2029) + evil, bank, bank},
        {"ideographic space", "Pay at " + bank + QChar(0x3000) + evil, bank, bank},
        {"zero-width space", "Pay at " + bank + QChar(0x200B) + evil, bank, bank},
        {"byte-order mark", "Pay at " + bank + QChar(0xFEFF) + evil, bank, bank},
        {"right-to-left override", "Pay at " + bank + QChar(0x202E) + evil, bank, bank},
        {"tab", "Pay at " + bank + QChar('\t') + evil, bank, bank},
        {"control character", "Pay at " + bank + QChar(0x01) + evil, bank, bank},
        {"next line control", "Pay at " + bank + QChar(0x85) + evil, bank, bank},
        {"angle bracket", "Pay at <" + bank + ">" + evil, bank, bank},
        {"address at the very end", "Pay at " + bank, bank, bank},
        {"trailing punctuation", "Pay at (" + bank + ").", bank, bank},
        {"www address", "Pay at www.bank.example, please", "www.bank.example", "https://www.bank.example"},
        {"www then a bracket", "See www.) here", "", ""},
        {"www and a dot at the end", "See www.", "", ""},
        {"scheme alone", "See http:// here", "", ""},
        {"scheme and punctuation", "See https://). here", "", ""},
        {"other scheme", "See ftp://files.example here", "", ""},
        {"file address", "See file:///etc/passwd here", "", ""},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        box.clearAll();
        fill(c.text);
        const QString text = box.toPlainText();
        const int start = c.shown.isEmpty() ? -1 : int(text.indexOf(c.shown));
        const int end = start < 0 ? -1 : start + int(c.shown.size());
        int pressed = 0;
        for (int p = 0; p < text.size(); ++p) {
            const bool inside = p >= start && p < end;
            EXPECT_EQ(underlined(p), inside) << "character " << p;
            const std::optional<QPoint> point = centreOf(p);
            if (!point)
                continue;
            EXPECT_EQ(pressAt(*point), inside ? c.opened : QString()) << "character " << p;
            pressed += inside;
        }
        if (start >= 0) {
            EXPECT_GT(pressed, 0);
        }
        modRTB::DisableUrlDetect();
    }
}

TEST_F(Links, FoundInTheLineAsShown) {
    struct Case {
        const char* line;
        std::vector<std::pair<int, int>> spans;  // start, length
    };
    const std::vector<Case> cases = {
        {"http://a.example and https://b.example/x?y=1", {{0, 16}, {21, 23}}},
        {"HTTPS://A.EXAMPLE/Path.", {{0, 22}}},
        {"(www.a.example)", {{1, 13}}},
        {"www.)", {}},
        {"www.a", {{0, 5}}},
        {"https://", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<modRTB::Link> links = modRTB::findLinks(QString::fromUtf8(c.line));
        std::vector<std::pair<int, int>> spans;
        for (const modRTB::Link& l : links)
            spans.emplace_back(l.start, l.length);
        EXPECT_EQ(spans, c.spans) << c.line;
    }
    // Longer than the link buffer holds: no link, rather than one cut short.
    const QString longest = QStringLiteral("http://a.example/") + QString(1023 - 17, QLatin1Char('x'));
    EXPECT_EQ(modRTB::findLinks(longest).size(), 1u);
    EXPECT_TRUE(modRTB::findLinks(longest + QLatin1Char('x')).empty());
}

// Edits rescan what changed: text that is no longer an address loses its link
// and gets its own colour back, and a new address becomes a link.
TEST_F(Links, EditsKeepTheLinksTrue) {
    fill(QStringLiteral("see http://a.example/page now"));
    const QColor own(128, 0, 0);
    const int slash = int(box.toPlainText().indexOf(QLatin1String("/page")));
    ASSERT_TRUE(underlined(slash));
    EXPECT_EQ(colourAt(slash), QColor(0, 0, 255));

    QTextCursor c(box.document());
    c.setPosition(slash);
    c.insertText(QStringLiteral(" "));  // "http://a.example /page"
    QCoreApplication::processEvents();
    EXPECT_TRUE(underlined(slash - 1));
    for (int p = slash; p < slash + 6; ++p) {
        EXPECT_FALSE(underlined(p)) << p;
        EXPECT_EQ(colourAt(p), own) << p;
    }
    ASSERT_TRUE(centreOf(slash + 2));
    EXPECT_EQ(pressAt(*centreOf(slash + 2)), QString());
    ASSERT_TRUE(centreOf(slash - 3));
    EXPECT_EQ(pressAt(*centreOf(slash - 3)), QStringLiteral("http://a.example"));

    // Typed just after a link, a letter becomes part of it.
    c.setPosition(slash);
    c.deleteChar();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressAt(*centreOf(slash + 2)), QStringLiteral("http://a.example/page"));

    // Unhooked, the box shows plain text again.
    modRTB::DisableUrlDetect();
    EXPECT_FALSE(underlined(slash));
    EXPECT_EQ(colourAt(slash), own);
    EXPECT_EQ(pressAt(*centreOf(slash + 2)), QString());
}

// Every change shows its links as soon as it is made, with no pass of the event
// loop: a report written run by run or in one fill is scanned once per change,
// over the paragraphs written and not again; nothing changed, nothing scanned.
TEST_F(Links, EachChangeShowsItsLinksAtOnceScanningWhatItWrote) {
    modRTB::EnableUrlDetect(&box, &box);
    box.show();
    QCoreApplication::processEvents();
    constexpr int Runs = 400;
    for (bool oneFill : {false, true}) {
        SCOPED_TRACE(oneFill ? "in one fill" : "run by run");
        box.clearAll();
        const modRTB::ScanStats before = modRTB::scanStats();
        {
            std::optional<vb::RichTextBox::Fill> fill;
            if (oneFill)
                fill.emplace(box);
            for (int i = 0; i < Runs; ++i)
                box.setSelText(QStringLiteral("Line %1 with http://www.example.org/%1 in it\r\n").arg(i));
        }
        const QStringList links = underlinedRuns(*box.document());
        ASSERT_EQ(links.size(), Runs);
        EXPECT_EQ(links.back(), QStringLiteral("http://www.example.org/%1").arg(Runs - 1));
        const modRTB::ScanStats after = modRTB::scanStats();
        EXPECT_EQ(after.scans - before.scans, oneFill ? 1 : Runs);
        EXPECT_LE(after.characters - before.characters, box.document()->characterCount());
    }

    // One paragraph changed, at the end or at the start: that paragraph is scanned.
    for (int at : {-1, 0}) {
        const modRTB::ScanStats was = modRTB::scanStats();
        QTextCursor c(box.document());
        if (at < 0)
            c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" https://more.example "));
        EXPECT_EQ(modRTB::scanStats().scans, was.scans + 1) << at;
        EXPECT_EQ(modRTB::scanStats().blocks, was.blocks + 1) << at;
        EXPECT_TRUE(underlined(c.position() - 2)) << at;
    }

    // Nothing changed: no scan.
    const int scans = modRTB::scanStats().scans;
    QCoreApplication::processEvents();
    EXPECT_EQ(modRTB::scanStats().scans, scans);
}

// Where text is in the box's text, counted from the start of marker.
int at(const QTextDocument* doc, const char* marker, int offset = 0) {
    const int found = int(doc->toRawText().indexOf(QLatin1String(marker)));
    EXPECT_GE(found, 0) << marker;
    return found + offset;
}

// An edit marks exactly what a scan of the whole text after it marks: the same
// formats everywhere and the same address opened by a press on each character,
// however the edit meets the addresses around it.
TEST_F(Links, EditsMarkWhatAScanOfTheWholeTextMarks) {
    const QString text = QStringLiteral("Go to http://a.example/page, www.b.example and http:// c.example/x now");
    const QString longest = QStringLiteral("See http://a.example/") + QString(1023 - 17, QLatin1Char('y')) + " z";
    using Edit = std::function<void(QTextDocument*)>;
    auto insert = [](const char* marker, int offset, QString s) -> Edit {
        return [=](QTextDocument* doc) {
            QTextCursor c(doc);
            c.setPosition(at(doc, marker, offset));
            c.insertText(s);
        };
    };
    auto remove = [](const char* marker, int offset, int count) -> Edit {
        return [=](QTextDocument* doc) {
            QTextCursor c(doc);
            c.setPosition(at(doc, marker, offset));
            c.setPosition(c.position() + count, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        };
    };
    struct Case {
        const char* name;
        QString text;
        std::vector<Edit> edits;  // all made before the event loop runs
    };
    const std::vector<Case> cases = {
        {"letter inside an address", text, {insert("/page", 2, "x")}},
        {"letter just before an address", text, {insert("http://a", 0, "x")}},
        {"letter just after an address", text, {insert(", www", 0, "s")}},
        {"punctuation after an address", text, {insert(" and", 0, ")")}},
        {"space splits an address", text, {insert("/page", 0, " ")}},
        {"zero-width space splits an address", text, {insert(".example/page", 0, QString(QChar(0x200B)))}},
        {"paragraph break splits an address", text, {insert("a.example", 0, "\n")}},
        {"addresses pasted inside an address", text,
         {insert("/page", 1, " https://e.example x www.f.example, ")}},
        {"deleted space joins a scheme and a host", text, {remove("// c", 2, 1)}},
        {"deleted space joins an address and a word", text, {remove(" and", 0, 1)}},
        {"backspace inside an address", text, {remove("a.example", 1, 1)}},
        {"deleted first letter of the scheme", text, {remove("http://a", 0, 1)}},
        {"fourth w before www.", text, {insert("www.b", 0, "w")}},
        {"deleted w of www.", text, {remove("www.b", 0, 1)}},
        {"deletion across words joins two addresses", text, {remove("example/page", 0, 22)}},
        {"whole address deleted", text, {remove("www.b", 0, 13)}},
        {"two edits in one pass", text, {insert("/page", 3, "q"), remove("c.example", 0, 1)}},
        {"edit in one place, split in another", text, {insert("b.ex", 0, " "), insert("Go", 0, "www.g.example ")}},
        {"address grows past the longest", longest, {insert("yyy", 1, "y")}},
        {"address shrinks to the longest", longest + QStringLiteral("y"), {remove("yyy", 1, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.clearAll();
        fill(c.text);
        for (const Edit& edit : c.edits)
            edit(box.document());
        QCoreApplication::processEvents();
        const Marking edited = marking();

        QString after = box.document()->toRawText();
        after.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        modRTB::DisableUrlDetect();
        box.clearAll();
        fill(after);
        const Marking scanned = marking();
        ASSERT_EQ(edited.formats.size(), scanned.formats.size());
        for (size_t p = 0; p < scanned.formats.size(); ++p) {
            EXPECT_EQ(edited.formats[p], scanned.formats[p]) << "character " << p;
            EXPECT_EQ(edited.opened[p], scanned.opened[p]) << "character " << p;
        }
        modRTB::DisableUrlDetect();
    }
}

// A link is shown over its text's own format, laid out unshaped on top of the
// text's own font strategy; the text keeps its own format in the document, so
// that what is saved of it is the text as written, and shows it again, property
// for property, when it is no longer a link.
TEST_F(Links, ALinkIsShownOverItsTextsOwnFormat) {
    QTextCharFormat coloured;
    coloured.setForeground(QColor(128, 0, 0));
    QTextCharFormat ownStrategy = coloured;
    ownStrategy.setFontStyleStrategy(QFont::PreferAntialias);
    QTextCharFormat ownUnderline;
    ownUnderline.setUnderlineStyle(QTextCharFormat::DotLine);
    const std::vector<std::pair<const char*, QTextCharFormat>> cases = {
        {"colour", coloured}, {"own font strategy", ownStrategy}, {"own underline", ownUnderline}};
    const QString text = QStringLiteral("see http://a.example/page now");
    const int slash = int(text.indexOf(QLatin1String("/page")));
    for (const auto& [name, own] : cases) {
        SCOPED_TRACE(name);
        box.clearAll();
        QTextCursor(box.document()).insertText(text, own);
        modRTB::EnableUrlDetect(&box, &box);
        const QTextCharFormat link = shownFormat(*box.document(), slash);
        EXPECT_EQ(link.underlineStyle(), QTextCharFormat::SingleUnderline);
        EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));
        EXPECT_TRUE(link.fontStyleStrategy() & QFont::PreferNoShaping);
        EXPECT_EQ(link.fontStyleStrategy() & QFont::PreferAntialias, own.fontStyleStrategy() & QFont::PreferAntialias);
        QTextCursor c(box.document());
        for (int p = 0; p < int(text.size()); ++p) {
            c.setPosition(p + 1);
            EXPECT_EQ(c.charFormat().properties(), own.properties()) << p;
        }

        modRTB::DisableUrlDetect();
        for (int p = 0; p < int(text.size()); ++p)
            EXPECT_EQ(shownFormat(*box.document(), p).properties(), own.properties()) << p;
    }
}

// Undo takes back what the user typed together with its link, redo brings both
// back, and undo and redo leave the links as a scan of the text would: the marking
// is no undo step of its own, typed in one go or a key at a time.
TEST_F(Links, UndoAndRedoTakeTypedTextWithItsLink) {
    struct Case {
        const char* name;
        QString typed;
        QString link;          // the address typed, or empty
        const char* at;        // typed just before this text of the report, or at its end
        int backspaces = 0;    // then pressed
    };
    const std::vector<Case> cases = {
        {"www address", " www.a.example", "www.a.example", nullptr},
        {"address with a path and punctuation", " see http://b.example/x, ok", "http://b.example/x", nullptr},
        {"address typed into a word", "www.c.example", "www.c.examplereport", "report\n"},
        {"plain word", " hello", "", nullptr},
        {"address backspaced away", "", "", "\nreport", 13},
    };
    const QString report = QStringLiteral("Report of www.r.example\r\nreport\r\n");
    for (const Case& c : cases) {
        for (bool keyByKey : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keyByKey ? ", key by key" : ", in one go"));
            // The Ctrl+Z presses that take back all that was typed, with and
            // without detection.
            std::vector<int> stepsToTheReport;
            for (bool detect : {false, true}) {
                box.clearAll();
                if (detect) {
                    fill(report);
                } else {
                    box.setSelText(report);
                    box.show();
                }
                const QString before = box.toPlainText();
                QTextCursor at = box.textCursor();
                at.setPosition(c.at ? int(before.indexOf(QLatin1String(c.at))) : int(before.size()));
                box.setTextCursor(at);
                const auto formatsBefore = formats();
                type(c.typed, keyByKey);
                for (int i = 0; i < c.backspaces; ++i) {
                    QTest::keyClick(&box, Qt::Key_Backspace);
                    if (keyByKey)
                        QCoreApplication::processEvents();
                }
                QCoreApplication::processEvents();
                const QString typed = box.toPlainText();
                const auto formatsTyped = formats();
                ASSERT_NE(typed, before);
                if (detect && !c.link.isEmpty()) {
                    ASSERT_TRUE(underlined(int(typed.indexOf(c.link))));
                }

                press(Qt::Key_Z);
                EXPECT_EQ(box.toPlainText(), before);
                if (detect) {
                    EXPECT_EQ(formats(), formatsBefore);
                }
                for (Qt::KeyboardModifiers redo : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                   Qt::ControlModifier | Qt::ShiftModifier}) {
                    press(redo & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y, redo);
                    EXPECT_EQ(box.toPlainText(), typed);
                    EXPECT_EQ(formats(), formatsTyped);
                    EXPECT_FALSE(box.document()->isRedoAvailable());
                    press(Qt::Key_Z);
                    EXPECT_EQ(box.toPlainText(), before);
                }

                // Thirty Ctrl+Z take back everything typed, and the edit stays
                // taken back; the report, which the program wrote, stays with its
                // links. Thirty Ctrl+Y bring all back, links too.
                int steps = 1;
                for (int i = 0; i < 30; ++i) {
                    press(Qt::Key_Z);
                    steps += box.document()->isUndoAvailable();
                    EXPECT_NE(box.toPlainText(), typed);
                }
                EXPECT_EQ(box.toPlainText(), before);
                if (detect) {
                    EXPECT_EQ(formats(), formatsBefore);
                }
                stepsToTheReport.push_back(steps);
                for (int i = 0; i < 30; ++i)
                    press(Qt::Key_Y);
                EXPECT_EQ(box.toPlainText(), typed);
                EXPECT_EQ(formats(), formatsTyped);
                modRTB::DisableUrlDetect();
            }
            EXPECT_EQ(stepsToTheReport[0], stepsToTheReport[1]);
        }
    }
}

// Two undo or redo keys that reach the box in one pass of the event loop (a busy
// window) are each done whole: the box is back where the keys lead, its text, its
// links and its undo history as they were there, and nothing is left to finish
// in a later pass.
TEST_F(Links, UndoAndRedoKeysHandledInOnePassAreEachWhole) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key undo{Qt::Key_Z, Qt::ControlModifier}, redo{Qt::Key_Y, Qt::ControlModifier},
        shiftRedo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int state;  // the state the keys lead back to: 0 the report, 1 the first edit, 2 both
    };
    const std::vector<Case> cases = {
        {"Ctrl+Z Ctrl+Z", {undo, undo}, 0},
        {"Ctrl+Z Ctrl+Y", {undo, redo}, 2},
        {"Ctrl+Z Ctrl+Shift+Z", {undo, shiftRedo}, 2},
        {"Ctrl+Z Ctrl+Z Ctrl+Y", {undo, undo, redo}, 1},
    };
    struct State {
        QString text;
        std::vector<QMap<int, QVariant>> formats;
        int undoSteps;
        bool operator==(const State&) const = default;
    };
    auto state = [this] { return State{box.toPlainText(), formats(), box.document()->availableUndoSteps()}; };
    for (const Case& c : cases) {
        for (bool keyByKey : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keyByKey ? ", typed a key at a time" : ", typed in one go"));
            box.clearAll();
            fill(QStringLiteral("Report of www.r.example\r\nreport"));
            std::vector<State> states{state()};
            // Two edits, each an undo step of its own: an address typed into the
            // word that starts the second paragraph, and one typed at the end.
            QTextCursor at = box.textCursor();
            at.setPosition(int(box.toPlainText().indexOf(QLatin1String("report"))));
            box.setTextCursor(at);
            type(QStringLiteral("www.b.example/"), keyByKey);
            states.push_back(state());
            box.moveToEnd();
            type(QStringLiteral(" www.a.example"), keyByKey);
            states.push_back(state());
            EXPECT_EQ(states[2].undoSteps, states[0].undoSteps + 2);  // the links add none
            ASSERT_EQ(underlinedRuns(*box.document()),
                      QStringList({"www.r.example", "www.b.example/report", "www.a.example"}));

            for (const Key& k : c.keys) {
                QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers));
                QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers));
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(box.toPlainText().toStdString(), states[c.state].text.toStdString());
            EXPECT_TRUE(state() == states[c.state]);
            QCoreApplication::processEvents();
            EXPECT_TRUE(state() == states[c.state]);
            modRTB::DisableUrlDetect();
        }
    }
}

// The mouse pointer shows where a press opens a link: the pointing hand over a
// link, the box's own pointer elsewhere, while a button is held and once
// detection ends.
TEST_F(Links, ThePointerTurnsToAHandOverALink) {
    fill(QStringLiteral("see http://a.example/page now"));
    QWidget* viewport = box.viewport();
    const Qt::CursorShape own = viewport->cursor().shape();
    ASSERT_NE(own, Qt::PointingHandCursor);
    const QPoint onLink = *centreOf(10), off = *centreOf(1);
    QTest::mouseMove(viewport, onLink);
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, off);
    EXPECT_EQ(viewport->cursor().shape(), own);
    QTest::mouseMove(viewport, onLink);
    ASSERT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent selecting(QEvent::MouseMove, QPointF(onLink), viewport->mapToGlobal(QPointF(onLink)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &selecting);
    EXPECT_EQ(viewport->cursor().shape(), own);
    QTest::mouseMove(viewport, onLink);
    modRTB::DisableUrlDetect();
    EXPECT_EQ(viewport->cursor().shape(), own);
    QTest::mouseMove(viewport, onLink);
    EXPECT_EQ(viewport->cursor().shape(), own);
}

// While an input method composes text in a paragraph, the paragraph's links stay
// shown over their own text, after the text being composed; what it commits is
// scanned as typed text is.
TEST_F(Links, LinksStayShownWhileAnInputMethodComposes) {
    const QString text = QStringLiteral("see http://a.example/page now");
    const QString link = QStringLiteral("http://a.example/page");
    struct Case {
        const char* name;
        int at;            // where the text is composed
        QString shown;     // the link in the layout's text while composing
        QString linkAfter; // the link once the text is committed
    };
    const std::vector<Case> cases = {
        {"before the link", 1, link, link},
        {"inside the link", 12, "http://axy.example/page", "http://axy.example/page"},
        {"just after the link", 25, link, link + "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.clearAll();
        fill(text);
        QTextCursor at = box.textCursor();
        at.setPosition(c.at);
        box.setTextCursor(at);
        QInputMethodEvent composing(QStringLiteral("xy"), {});
        QCoreApplication::sendEvent(&box, &composing);
        const QTextLayout* layout = box.document()->begin().layout();
        ASSERT_EQ(layout->preeditAreaText(), QStringLiteral("xy"));
        const QString laidOut = text.left(c.at) + QStringLiteral("xy") + text.mid(c.at);
        QStringList shown;
        for (const QTextLayout::FormatRange& r : layout->formats())
            if (r.format.fontUnderline())
                shown.append(laidOut.mid(r.start, r.length));
        EXPECT_EQ(shown, QStringList{c.shown});

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("xy"));
        QCoreApplication::sendEvent(&box, &commit);
        EXPECT_EQ(box.toPlainText(), laidOut);
        EXPECT_EQ(underlinedRuns(*box.document()), QStringList{c.linkAfter});
        modRTB::DisableUrlDetect();
    }
}

// An edit in a long paragraph of addresses rescans the words it touches, not the
// paragraph.
TEST_F(Links, AnEditScansTheWordsItTouches) {
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("http://www.example.org/page/%1 ").arg(i);
    fill(text);
    const int middle = int(text.indexOf(QLatin1String("/page/1000 ")));
    const int word = int(QStringLiteral("http://www.example.org/page/1000").size());

    modRTB::ScanStats was = modRTB::scanStats();
    QTextCursor c(box.document());
    c.setPosition(middle + 3);
    c.insertText(QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modRTB::scanStats().scans, was.scans + 1);
    EXPECT_EQ(modRTB::scanStats().characters - was.characters, word + 1);

    // A deleted space joins two addresses into one word.
    was = modRTB::scanStats();
    c.setPosition(middle + 11);  // after "/paxge/1000"
    ASSERT_EQ(box.document()->characterAt(c.position()), QLatin1Char(' '));
    c.deleteChar();
    QCoreApplication::processEvents();
    EXPECT_EQ(modRTB::scanStats().characters - was.characters, 2 * word + 1);
    EXPECT_TRUE(underlined(middle + 11));
}

} // namespace
