#include "platform/richtextbox.h"
#include "shell/modrtb.h"
#include "support/scripted_services.h"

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
    bool underlined(int position) {
        QTextCursor c(box.document());
        c.setPosition(position + 1);  // the format of the character before
        return c.charFormat().fontUnderline();
    }
    QColor colourAt(int position) {
        QTextCursor c(box.document());
        c.setPosition(position + 1);
        return c.charFormat().foreground().color();
    }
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
    // The links as the user meets them: the format of each character and what a
    // press on it opens ("-" where it takes no room to press).
    struct Marking {
        std::vector<QMap<int, QVariant>> formats;
        std::vector<QString> opened;
        bool operator==(const Marking&) const = default;
    };
    Marking marking() {
        Marking m;
        const QString text = box.document()->toRawText();
        for (int p = 0; p < text.size(); ++p) {
            const bool paragraphEnd = text[p] == QChar::ParagraphSeparator;
            QTextCursor c(box.document());
            c.setPosition(p + 1);
            m.formats.push_back(paragraphEnd ? QMap<int, QVariant>() : c.charFormat().properties());
            const std::optional<QPoint> point = paragraphEnd ? std::nullopt : centreOf(p);
            m.opened.push_back(point ? pressAt(*point) : QStringLiteral("-"));
        }
        return m;
    }
    // The format of each character, paragraph ends as empty.
    std::vector<QMap<int, QVariant>> formats() {
        std::vector<QMap<int, QVariant>> f;
        const QString text = box.document()->toRawText();
        for (int p = 0; p < text.size(); ++p) {
            QTextCursor c(box.document());
            c.setPosition(p + 1);
            f.push_back(text[p] == QChar::ParagraphSeparator ? QMap<int, QVariant>() : c.charFormat().properties());
        }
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

// However many runs one pass of the event loop writes, the links are found by one
// scan, and a later run is scanned alone.
TEST_F(Links, OneScanPerPassOverWhatChanged) {
    modRTB::EnableUrlDetect(&box, &box);
    box.show();
    QCoreApplication::processEvents();
    const int scansBefore = modRTB::scanStats().scans;
    constexpr int Runs = 400;
    for (int i = 0; i < Runs; ++i)
        box.setSelText(QStringLiteral("Line %1 with http://www.example.org/%1 in it\r\n").arg(i));
    EXPECT_EQ(modRTB::scanStats().scans, scansBefore);  // nothing before the event loop runs
    QCoreApplication::processEvents();
    EXPECT_EQ(modRTB::scanStats().scans, scansBefore + 1);

    int links = 0;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            links += it.fragment().charFormat().isAnchor();
    EXPECT_EQ(links, Runs);

    const modRTB::ScanStats before = modRTB::scanStats();
    box.setSelText(QStringLiteral("and https://last.example"));
    QTextCursor first(box.document());
    first.insertText(QStringLiteral("www.first.example "));
    QCoreApplication::processEvents();
    EXPECT_EQ(modRTB::scanStats().scans, before.scans + 1);
    EXPECT_TRUE(underlined(0));
    EXPECT_TRUE(underlined(box.document()->characterCount() - 2));

    // One paragraph changed, at the end or at the start: that paragraph is scanned.
    for (int at : {-1, 0}) {
        const modRTB::ScanStats was = modRTB::scanStats();
        QTextCursor c(box.document());
        if (at < 0)
            c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" https://more.example "));
        QCoreApplication::processEvents();
        EXPECT_EQ(modRTB::scanStats().scans, was.scans + 1) << at;
        EXPECT_EQ(modRTB::scanStats().blocks, was.blocks + 1) << at;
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

// A link's text is laid out unshaped, on top of its own font strategy, and gets
// its own format back, property for property, when it is no longer a link.
TEST_F(Links, ALinkGivesItsTextsOwnFormatBack) {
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
        QCoreApplication::processEvents();
        QTextCursor c(box.document());
        c.setPosition(slash + 1);
        const QTextCharFormat link = c.charFormat();
        EXPECT_TRUE(link.fontUnderline());
        EXPECT_TRUE(link.fontStyleStrategy() & QFont::PreferNoShaping);
        EXPECT_EQ(link.fontStyleStrategy() & QFont::PreferAntialias, own.fontStyleStrategy() & QFont::PreferAntialias);

        modRTB::DisableUrlDetect();
        for (int p : {0, slash, int(text.size()) - 1}) {
            c.setPosition(p + 1);
            EXPECT_EQ(c.charFormat().properties(), own.properties()) << p;
        }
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
            // The Ctrl+Z presses that empty the box, with and without detection.
            std::vector<int> stepsToEmpty;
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

                // Thirty Ctrl+Z take everything back, the report too, and the
                // edit stays taken back; thirty Ctrl+Y bring all back, links too.
                int steps = 1;
                for (int i = 0; i < 30; ++i) {
                    press(Qt::Key_Z);
                    steps += box.document()->isUndoAvailable();
                    EXPECT_NE(box.toPlainText(), typed);
                }
                EXPECT_TRUE(box.toPlainText().isEmpty());
                stepsToEmpty.push_back(steps);
                for (int i = 0; i < 30; ++i)
                    press(Qt::Key_Y);
                EXPECT_EQ(box.toPlainText(), typed);
                EXPECT_EQ(formats(), formatsTyped);
                modRTB::DisableUrlDetect();
            }
            EXPECT_EQ(stepsToEmpty[0], stepsToEmpty[1]);
        }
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
