#include "purplestar/chart/frmpurplestarastrologymain.h"
#include "purplestar/chart/modpurplestarastrology.h"
#include "purplestar/display/chartpicture.h"
#include "purplestar/display/fittedlabel.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"

#include "support/ink.h"
#include "support/scripted_services.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>

using namespace purplestar;
namespace pic = modPurpleStarAstrologySaveForm;

namespace {

const QChar Ellipsis(0x2026);

// The rightmost column of box that holds ink, counted from box's left; -1 for none.
int inkRight(const QImage& image, const QRect& box) {
    for (int x = box.right(); x >= box.left(); --x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (inked(image, x, y))
                return x - box.left();
    return -1;
}

// Whether a line of text in box ends in an ellipsis: dots (marks no bigger than
// dot) side by side on the same rows and evenly spaced, the last two alone and the
// first maybe touching the letter before it; no ink under or over the last two
// (as there is under the dots of an i or a diaeresis, and over a dot below), and
// none after them on their line.
bool endsInDots(const QImage& image, const QRect& box, int dot) {
    // The marks of ink (8-connected), as their bounding boxes.
    QList<QRect> marks;
    std::vector<char> seen(size_t(box.width()) * size_t(box.height()), 0);
    auto visit = [&](QPoint p) {
        char& was = seen[size_t(p.y() - box.top()) * size_t(box.width()) + size_t(p.x() - box.left())];
        const bool first = !was;
        was = 1;
        return first;
    };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!inked(image, x, y) || !visit(QPoint(x, y)))
                continue;
            QRect mark(x, y, 1, 1);
            QList<QPoint> todo{QPoint(x, y)};
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                mark |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (box.contains(q) && inked(image, q.x(), q.y()) && visit(q))
                            todo << q;
                    }
            }
            marks << mark;
        }
    QList<QRect> dots;
    for (const QRect& m : marks)
        if (m.width() <= dot && m.height() <= dot)
            dots << m;
    std::sort(dots.begin(), dots.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    auto clear = [&](const QRect& area) {
        const QRect a = area & box;
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x)
                if (inked(image, x, y))
                    return false;
        return true;
    };
    for (const QRect& start : dots) {
        QList<QRect> row{start};
        for (const QRect& d : dots)
            if (d.left() > row.last().right() && std::abs(d.top() - start.top()) <= 1 &&
                std::abs(d.bottom() - start.bottom()) <= 1 && d.left() - row.last().right() <= 2 * dot + 1)
                row << d;
        if (row.size() < 2)
            continue;
        const QRect last = row.last(), before = row[row.size() - 2];
        const int gap = last.left() - before.left();
        const QRect first(before.left() - gap - 1, before.top(), before.width() + 2, before.height());
        if (clear(first))
            continue;
        const QRect two = before | last;
        const QRect under(two.left(), two.bottom() + 1, two.width(), 2 * dot);
        const QRect over(two.left(), two.top() - dot - 1, two.width(), dot + 1);
        const QRect after(two.right() + 1, two.top() - dot, box.right() - two.right(), two.height() + dot);
        if (clear(under) && clear(over) && clear(after))
            return true;
    }
    return false;
}

class LongNamesInPixels : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        auto& input = vb::Forms::get<frmPurpleStarAstrologyMain>();
        input.txtName->setText(QStringLiteral("ANNA"));
        input.cmbDate->setCurrentIndex(14);
        input.cmbMonth->setCurrentIndex(2);
        input.cmbYear->setCurrentIndex(1975 - FirstListYear);
        input.cmbHour->setCurrentIndex(10);
        input.cmbMinute->setCurrentIndex(30);
        input.cmdGenerateChart->click();
        display = vb::Forms::find<frmPurpleStarAstrologyDisplay>();
        ASSERT_NE(display, nullptr);
        label = dynamic_cast<FittedLabel*>(display->lblName);
        ASSERT_NE(label, nullptr);
        folder = sv.tempPath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // The name drawn as the window's label draws it, on a canvas twice the box's
    // width: its ink where the box would cut it off.
    QImage unclipped(const QString& name) const {
        FittedLabel wide(nullptr, QRect(QPoint(0, 0), label->size()), 6);
        wide.setFont(label->font());
        wide.setText(name);
        wide.resize(2 * label->width(), label->height());
        return wide.grab().toImage();
    }

    // The picture saved as the chart picture is, read back.
    QImage savedAndRead(const QImage& picture) {
        const pic::SaveOutcome saved = pic::SaveChartPicture(picture, folder + QStringLiteral("/Name.jpg"));
        EXPECT_FALSE(saved.path.isEmpty());
        const QImage read(saved.path);
        QFile::remove(saved.path);
        EXPECT_EQ(read.size(), picture.size());
        return read;
    }

    // What the label draws of a name: how far right its ink reaches (uncut by
    // the box), whether the name is cut, and how big a dot of its font is.
    struct Drawn {
        int right = -1;
        bool cut = false;
        int dot = 2;
    };

    // The name in the window's label: the lines it reports are the name, or its
    // start cut between whole letters and ending in "…"; nothing is drawn past the
    // box, where it would be cut off without a sign; a cut shows as an ellipsis.
    Drawn checkShown(const QString& name) {
        label->setText(name);
        Drawn drawn;
        drawn.cut = !label->textFits();
        const QFont font = label->fittedFont();
        drawn.dot = std::max(2, int(std::ceil(QFontMetricsF(font).ascent() / 3)));
        const QStringList lines = label->shownLines();
        EXPECT_FALSE(lines.isEmpty());
        const QString shown = lines.join(QString());
        if (!drawn.cut) {
            EXPECT_EQ(shown, name);
        } else {
            EXPECT_EQ(font.pointSizeF(), 6.0);
            EXPECT_TRUE(shown.endsWith(Ellipsis));
            const QString kept = shown.chopped(1);
            EXPECT_TRUE(name.startsWith(kept));
            EXPECT_LT(kept.size(), name.size());
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
            letters.setPosition(int(kept.size()));
            EXPECT_TRUE(letters.isAtBoundary()) << "cut inside a letter at " << kept.size();
        }
        const QImage wide = unclipped(name);
        drawn.right = inkRight(wide, wide.rect());
        EXPECT_GE(drawn.right, 0);
        EXPECT_LT(drawn.right, label->width()) << "drawn past the box";
        EXPECT_EQ(endsInDots(wide, wide.rect(), drawn.dot), drawn.cut);
        return drawn;
    }

    // The label as the window or the saved picture shows it in box: its ink
    // reaches as far right as the label draws it, and a cut shows its ellipsis.
    void checkPicture(const QImage& picture, const QRect& box, const Drawn& drawn, const char* where) {
        SCOPED_TRACE(where);
        const int right = inkRight(picture, box);
        EXPECT_LE(right, drawn.right + 1);
        EXPECT_GE(right, drawn.right - 1);
        EXPECT_EQ(endsInDots(picture, box, drawn.dot), drawn.cut);
    }

    frmPurpleStarAstrologyDisplay* display = nullptr;
    FittedLabel* label = nullptr;
    QString folder;
};

QString marked(const QString& letters, const QString& marks) {
    QString out;
    for (int i = 0; i < letters.size(); ++i)
        out += letters[i] + marks.mid(0, 1 + i % marks.size());
    return out;
}

// Names whose shaping depends on their context: runs of marks, marks on blanks,
// right-to-left and mixed scripts (all in the installed fallback font).
QList<std::pair<const char*, QString>> worstCases() {
    const QString acute(QChar(0x301)), diaeresis(QChar(0x308)), cedilla(QChar(0x327));
    const QString marks = acute + diaeresis + cedilla + QString(QChar(0x300)) + QString(QChar(0x303));
    const QString arabic = QStringLiteral("\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F");
    const QString hebrew = QStringLiteral("\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD");
    return {
        {"Latin letters each with a run of marks",
         marked(QStringLiteral("ANNAMARIAWILHELMINE").repeated(4), marks).left(255)},
        {"marks on blanks at the ends of lines",
         (QStringLiteral("WWWWW ") + cedilla + acute + QLatin1Char(' ')).repeated(30).left(255)},
        {"one long run of marks",
         QStringLiteral("WANDA") + (acute + diaeresis + cedilla).repeated(60) + QStringLiteral(" WANDA")},
        {"decomposed Vietnamese",
         QStringLiteral("Nguye\u0302\u0303n Thi\u0323 Minh Khai\u0301 Tra\u0300n Hu\u031Bng \u0110a\u0323o ")
             .repeated(6)},
        {"Arabic with its vowel marks",
         (arabic + QStringLiteral(" \u0639\u064E\u0628\u0652\u062F\u064F \u0627\u0644\u0644\u0651\u064E\u0670\u0647 "))
             .repeated(10)
             .left(250)},
        {"Hebrew with its points",
         (hebrew + QStringLiteral(" \u05D1\u05BC\u05B0\u05E8\u05B8\u05DB\u05B8\u05D4 ")).repeated(15)},
        {"Latin, Arabic, Hebrew, Cyrillic and Greek mixed",
         (QStringLiteral("Anna\u0301 ") + arabic + QStringLiteral(" \u0416\u0430\u0301\u043D\u043D\u0430 ") + hebrew +
          QStringLiteral(" \u1F08\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2 "))
             .repeated(5)},
        {"five scripts, runs of blanks and a mark on a blank",
         QStringLiteral("\u03C9\u0416\u0436\u03B1\u0576  \u05DD\u0531\u0436\u0643  \u0391\u0639\u0391    \u030A")},
        {"Armenian and Georgian",
         QStringLiteral("\u0531\u0576\u0561\u0570\u056B\u057F \u10D7\u10D0\u10DB\u10D0\u10E0 ").repeated(18)},
        {"255 W", QString(255, QLatin1Char('W'))},
    };
}

// A name of 20 to 255 characters: letters of one or several scripts, some with
// one or more combining marks, and blanks.
QString randomName(QRandomGenerator& random) {
    static const QList<QList<char16_t>> scripts = {
        {u'A', u'N', u'W', u'M', u'I', u'a', u'e', u'o', u'i', u'w', u'm'},   // Latin
        {0x416, 0x430, 0x434, 0x436, 0x44B, 0x429, 0x44E},                // Cyrillic
        {0x391, 0x3A9, 0x3B1, 0x3BB, 0x3C9, 0x3BE},                       // Greek
        {0x627, 0x644, 0x645, 0x628, 0x647, 0x64A, 0x639, 0x643},         // Arabic
        {0x5D0, 0x5D1, 0x5E9, 0x5DC, 0x5DD, 0x5DE},                       // Hebrew
        {0x531, 0x576, 0x561, 0x10D0, 0x10D7, 0x10DB},                    // Armenian, Georgian
    };
    static const QList<char16_t> marks = {0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0x323, 0x327, 0x328, 0x331};
    static const QList<char16_t> arabicMarks = {0x64B, 0x64E, 0x64F, 0x650, 0x651, 0x652};
    static const QList<char16_t> hebrewMarks = {0x5B0, 0x5B4, 0x5B8, 0x5B9, 0x5BC, 0x5C1};
    const int length = 20 + int(random.bounded(236));
    const bool mixed = random.bounded(2) == 0;
    const int script = int(random.bounded(int(scripts.size())));
    const int markChance = int(random.bounded(60));   // percent
    QString name;
    while (name.size() < length) {
        if (random.bounded(100) < 12) {
            name += QLatin1Char(' ');
        } else {
            const int s = mixed ? int(random.bounded(int(scripts.size()))) : script;
            name += QChar(scripts[s][random.bounded(int(scripts[s].size()))]);
        }
        const char16_t last = name.back().unicode();
        const QList<char16_t>& pool = last >= 0x600 && last < 0x700 ? arabicMarks
                                      : last >= 0x5D0 && last < 0x600 ? hebrewMarks
                                                                      : marks;
        // Now and then a long run of marks on one letter (or blank).
        const int run = random.bounded(100) < 3 ? 3 + int(random.bounded(12)) : 1;
        if (int(random.bounded(100)) < markChance)
            for (int i = 0; i < run; ++i)
                name += QChar(pool[random.bounded(int(pool.size()))]);
    }
    return name.left(length);
}

} // namespace

// Each worst case in the window's label, in the window and in the saved picture.
TEST_F(LongNamesInPixels, WorstCasesStayInTheBoxAndShowTheirCut) {
    for (const auto& [what, name] : worstCases()) {
        SCOPED_TRACE(what);
        const Drawn drawn = checkShown(name);
        const QImage window = pic::GrabFormClientArea(*display);
        const QRect box(label->mapTo(display, QPoint(0, 0)), label->size());
        checkPicture(window, box, drawn, "window");
        checkPicture(savedAndRead(window), box, drawn, "picture");
    }
}

// Names from a fixed seed; the saved picture holds all their labels side by side.
TEST_F(LongNamesInPixels, RandomNamesStayInTheBoxAndShowTheirCut) {
    QRandomGenerator random(20261214);
    const int count = 200, across = 8;
    // Cells on whole JPEG blocks, with a margin, so that no label bleeds into the next.
    const QSize cell((label->width() + 8 + 7) / 8 * 8, (label->height() + 8 + 7) / 8 * 8);
    auto at = [&](int i) { return QPoint(i % across * cell.width(), i / across * cell.height()); };
    QImage sheet(cell.width() * across, cell.height() * ((count + across - 1) / across), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QList<Drawn> drawn;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        drawn << checkShown(randomName(random));
        const QImage window = label->grab().toImage();
        checkPicture(window, window.rect(), drawn.last(), "window");
        QPainter(&sheet).drawImage(at(i), window);
    }
    const QImage read = savedAndRead(sheet);
    ASSERT_EQ(read.size(), sheet.size());
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        checkPicture(read, QRect(at(i), label->size()), drawn[i], "picture");
    }
}
