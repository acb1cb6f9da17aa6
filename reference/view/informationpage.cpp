#include "reference/view/informationpage.h"

#include "platform/view/widgets.h"
#include "reference/model/referencecontrols.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <array>

namespace mavu::ui {
namespace {

// The reading texts' tab stops lie every so many characters, as in a classic memo,
// so that the genealogy's columns meet the heading above them.
constexpr int kReadingTabStopCharacters = 8;

// A page strip whose tabs are all of one width, whatever their captions.
class ReadingTabBar : public QTabBar {
public:
    explicit ReadingTabBar(QWidget* parent) : QTabBar(parent) {}

protected:
    QSize tabSizeHint(int index) const override {
        return {kTabWidth, QTabBar::tabSizeHint(index).height()};
    }

private:
    static constexpr int kTabWidth = 200;
};

// Only a subclass may give a tab widget its own tab bar.
class ReadingStrip : public QTabWidget {
public:
    explicit ReadingStrip(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new ReadingTabBar(this));
    }
};

QString readingText(const QString& file) {
    QFile f(QStringLiteral(":/texts/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("mavu: the reading text %s is missing", qPrintable(file));
    QString text = QString::fromUtf8(f.readAll());
    // The field shows the lines as they stand; the file's last line feed ends the
    // last line rather than starting another.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// A reading text, read from its file when it is first shown: the program starts
// without reading or laying out texts that may never be opened.
class ReadingField : public QPlainTextEdit {
public:
    ReadingField(const QString& file, QWidget* parent) : QPlainTextEdit(parent), m_file(file) {
        setReadOnly(true);
        // A caret that the arrow keys move line by line, as a screen reader follows
        // it; the text still cannot be changed.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont font(QStringLiteral("Courier New"));
        font.setPixelSize(15);
        font.setBold(true);
        font.setStyleHint(QFont::TypeWriter);
        setFont(font);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QPalette pal = palette();
        pal.setColor(QPalette::Base, kCream);
        pal.setColor(QPalette::Text, Qt::black);
        setPalette(pal);
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!m_file.isEmpty()) {
            setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) *
                               kReadingTabStopCharacters);
            setPlainText(readingText(m_file));
            m_file.clear();
        }
        QPlainTextEdit::showEvent(event);
    }

private:
    QString m_file; // until it is read
};

} // namespace

void buildInformationPage(QWidget* page) {
    auto* strip = add<ReadingStrip>(page, reference::control::kReadingTabs, QRect(-4, -3, 865, 77));
    strip->setTabPosition(QTabWidget::South);
    strip->setUsesScrollButtons(false);
    strip->setElideMode(Qt::ElideNone);
    struct Title {
        const char* page;
        const char* caption;
        const char* label;
        QPoint at;
        const char* text;
    };
    const Title titles[] = {
        {"TabSheet3", "Bibel", "Label103", {268, 6}, "Die Bibel und ihre Übersetzungen"},
        {"TabSheet5",
         "Schreiber",
         "Label101",
         {180, 6},
         "40 inspieriten Schreiber der Bibel und ihre Schriften in zeitlicher Reihenfolge"},
        {"TabSheet6",
         "Inspiration",
         "Label104",
         {224, 6},
         "Die Inspiration der Bibel - was versteht man darunter?"},
        {"TabSheet7", "Genealogie Jesu", nullptr, {}, nullptr},
    };
    QFont titleFont = times(16, true);
    titleFont.setUnderline(true);
    for (const Title& t : titles) {
        auto* tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(t.page));
        strip->addTab(tab, QString::fromUtf8(t.caption));
        if (t.label)
            fittedLabel(tab, t.label, t.at, QString::fromUtf8(t.text), titleFont, kNavy);
    }

    // The reading texts, each in a panel of its own; the first in front. Their
    // panels and fields are the program's, in the order of the strip.
    struct Reading {
        QSize size;
        const char* file;
    };
    const Reading readings[] = {
        {{857, 495}, "bibel.txt"},
        {{857, 503}, "schreiber.txt"},
        {{857, 495}, "inspiration.txt"},
        {{857, 471}, "genealogie.txt"},
    };
    static_assert(std::size(readings) == reference::control::kReadingPages.size());
    std::array<Panel*, std::size(readings)> panels{};
    for (std::size_t i = 0; i < std::size(readings); ++i) {
        const auto& [panelId, fieldId] = reference::control::kReadingPages[i];
        auto* panel = add<Panel>(page, panelId, QRect(QPoint(), readings[i].size));
        panel->setBevels(Bevel::None, Bevel::None);
        // Placed and sized by the program's start-up; named as the page it is on.
        add<ReadingField>(panel, fieldId, QRect(), QString::fromLatin1(readings[i].file))
            ->setAccessibleName(QString::fromUtf8(titles[i].caption));
        panels[i] = panel;
    }

    // The column headings of the two tables, above their texts: the writers and
    // the genealogy.
    const QFont headingFont = times(16, true);
    fittedLabel(panels[1], "Label105", {28, 11},
                QString::fromUtf8(" Schreiber            Tätigkeiten                          "
                                  "Vollend. der Schriften                 Schriften"),
                headingFont, kQuietGrey);
    fittedLabel(panels[3], "Label1", {76, 8},
                QString::fromUtf8("Genesis / Ruth              1.Chronika                         "
                                  "Lukas                              Matthäus   "),
                headingFont, kQuietGrey);
    panels[0]->raise();
}

} // namespace mavu::ui
