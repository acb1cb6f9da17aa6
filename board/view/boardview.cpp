#include "board/view/boardview.h"

#include "board/model/boardcontrols.h"
#include "board/model/geometry.h"
#include "board/view/cardwidget.h"
#include "catalogue/model/catalogue.h"
#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"
#include "platform/view/widgetscreen.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace mavu::ui {
namespace {

const QColor kHebrewBoard(209, 170, 78);

// Everything on a board takes its own clicks, even where it has nothing to do with
// them: a click that lands on a line, a label or a panel is no click on the board
// frame or on the window behind it.
template <class W> W* keepClicks(W* w) {
    w->setAttribute(Qt::WA_NoMousePropagation);
    return w;
}

// A label as wide and high as its text, on a transparent background; in the face
// of what it lies on unless told otherwise.
QLabel* label(QWidget* parent, const QString& name, QPoint at, const QString& text,
              const QColor& colour, const QFont& font) {
    return keepClicks(fittedLabel(parent, name, at, text, font, colour));
}
QLabel* label(QWidget* parent, const QString& name, QPoint at, const QString& text,
              const QColor& colour) {
    return label(parent, name, at, text, colour, parent->font());
}

Panel* line(QWidget* parent, const char* name, QRect geometry) {
    // A 2-pixel raised panel: light on its upper or left side, dark on the other,
    // so that it reads as a fine ridge between the places.
    return keepClicks(add<Panel>(parent, name, geometry));
}

// Where the places lie, in board pixels. Both boards share them; the Greek board
// uses the first nine rows.
constexpr std::array kRowLineTops = {45, 84, 123, 162, 201, 240, 279, 318, 357, 396, 435, 474};
constexpr std::array kColumnLineLefts = {132, 264};
constexpr int kRightEdgeLeft = 397;
constexpr int kPlaceHalfLeft = 3;
constexpr int kLineWidth = 2;

// The number of a place is centred over the middle of its place, so two-digit
// numbers start further left.
constexpr std::array kOneDigitLefts = {64, 192, 328};
constexpr std::array kTwoDigitLefts = {60, 188, 324};
constexpr std::array kLabelTops = {20, 56, 96, 136, 176, 212, 252, 292, 331, 368, 408, 448, 487};
// The Greek board's "(1)" … "(27)" follow the numbers, a pixel lower.
constexpr std::array kPositionLefts = {84, 212, 348};

// The small 12 × 10 panels above the three columns, centred over them, in the
// strip between the frame's top edge and the picture behind the places.
constexpr std::array kLedLefts = {62, 193, 325};
constexpr int kLedTop = 1;

struct HelpLine {
    QPoint at;
    const char* text;
};
const HelpLine kHelpLines[] = {
    {{102, 16}, "Betätige die Taste: "},
    {{49, 40}, "\"Start Bücher\" oder \"Start Schreiber \""},
    {{53, 64}, "Bewege die Bücher oder Namen mit "},
    {{72, 80}, "gedrückter Maustaste an das Ziel"},
    {{44, 102}, "oder klicke auf \"Hilfe\" in der Menüleiste"},
};

struct Board {
    int page;
    const char* surround;
    QColor colour;
    const char* frame;
    ControlId places; // the galaxy behind the places
    QRect placesRect;
    const char* galaxy; // the Greek one carries light tags for the positions
    ControlId deal;     // the wood behind the deal area
    QRect dealRect;
    const char* wood;
    std::array<const char*, 2> columnLines;
    std::array<int, 2> columnLineBottoms; // the last pixel row they cover
    const char* rightEdge;
    std::span<const char* const> rowLines;
    const char* bevel;
    std::array<const char*, 3> leds;
    ControlId help;
    std::array<std::string_view, 5> helpLabels;
    ControlId rating;
    QRect ratingRect;
    int firstBook;
    int lastBook;
    QColor numberColour;
};

// The "click" on the Greek board's deal area, which shows or hides its picture.
constexpr const char* kGreekClickLabel = "Label2";

const char* const kHebrewRowLines[] = {"PaG_Zl1", "PaG_Zl2",  "PaG_Zl3",  "PaG_Zl4",
                                       "PaG_Zl5", "PaG_Zl6",  "PaG_Zl7",  "PaG_Zl8",
                                       "PaG_Zl9", "PaG_Zl10", "PaG_Zl11", "PaG_Zl12"};
const char* const kGreekRowLines[] = {"Panel5",  "Panel6",  "Panel7",  "Panel8", "Panel9",
                                      "Panel10", "Panel11", "Panel12", "Panel13"};

const Board kHebrew{0,
                    "Panel15",
                    kHebrewBoard,
                    "GrB1",
                    board::control::kHebrewPlacesPicture,
                    {3, 11, 394, 501},
                    "galaxy.jpg",
                    board::control::kHebrewDealPicture,
                    {412, 12, 402, 501},
                    "wood_green.jpg",
                    {"PaG_Sp1", "PaG_Sp2"},
                    {511, 511},
                    "PaG_Sp3",
                    kHebrewRowLines,
                    "Bevel2",
                    {"Panel14", "Panel16", "Panel17"},
                    board::control::kHebrewHelpNote,
                    {board::control::kHebrewHelpNoteFirstLine.objectName(), "Label9", "Label10",
                     "Label11", "Label7"},
                    board::control::kHebrewRating,
                    {428, 264, 365, 65},
                    1,
                    39,
                    kAqua};

const Board kGreek{1,
                   "Panel1",
                   kSkyBlue,
                   "GrB2",
                   board::control::kGreekPlacesPicture,
                   {3, 12, 394, 500},
                   "galaxy_greek.jpg",
                   board::control::kGreekDealPicture,
                   {410, 12, 404, 500},
                   "wood_blue.jpg",
                   {"Panel3", "Panel4"},
                   {359, 358},
                   "Panel2",
                   kGreekRowLines,
                   "Bevel1",
                   {"Panel_gr_led1", "Panel_gr_led2", "Panel_gr_led3"},
                   board::control::kGreekHelpNote,
                   {"Label14", "Label13", "Label12", "Label8", "Label6"},
                   board::control::kGreekRating,
                   {440, 224, 361, 65},
                   40,
                   66,
                   kSilver};

int placeLabelTop(int place, int row) {
    // Three Hebrew numbers and the Greek board's last row sit a little higher
    // than the rest of their rows.
    switch (place) {
    case 13:
        return 175;
    case 22:
        return 291;
    case 25:
        return 328;
    default:
        return place > 39 && row == 9 ? 328 : kLabelTops[row - 1];
    }
}

void buildPlaceLabels(QWidget* frame, const Board& b) {
    for (int place = b.firstBook; place <= b.lastBook; ++place) {
        const int index = place - b.firstBook; // 0-based within the section
        const int row = index / 3 + 1;
        const int column = index % 3;
        const int left = place < 10 ? kOneDigitLefts[column] : kTwoDigitLefts[column];
        const int top = placeLabelTop(place, row);
        auto* number = keepClicks(add<PlaceLabel>(frame, board::control::placeLabel(place),
                                                  QRect(left, top, 0, 0), place));
        number->setFont(times(19, true));
        setTextColour(number, place == b.lastBook ? kWhite : b.numberColour);
        number->adjustSize();
        const std::string_view hint = placeHint(place);
        number->setToolTip(QString::fromUtf8(hint.data(), qsizetype(hint.size())));
        // The hints follow the pointer across the places.
        number->setMouseTracking(true);

        if (place > 39)
            label(frame, QStringLiteral("Label%1").arg(66 + index + 1),
                  {kPositionLefts[column], top + 1}, QStringLiteral("(%1)").arg(index + 1),
                  kMaroon);
    }
}

// "Die ganze Schrift ist von Gott inspiriert …" under the Greek places, centred
// line by line on the place half, the reference at the right.
void buildQuotation(QWidget* frame) {
    const QString gap(12, QLatin1Char(' '));
    QLabel* first = label(
        frame, controlName(board::control::kGreekQuotationLines[0]), {65, 392},
        QStringLiteral("Die") + gap + QStringLiteral("Schrift ist von Gott inspiriert"), kCream);
    label(frame, controlName(board::control::kGreekQuotationLines[1]), {113, 415},
          QStringLiteral("und nützlich zum Lehren"), kCream);
    label(frame, controlName(board::control::kGreekQuotationLines[2]), {30, 438},
          QStringLiteral("zum Zurechtweisen, zum Richtigstellen der Dinge"), kCream);
    label(frame, controlName(board::control::kGreekQuotationLines[3]), {94, 461},
          QStringLiteral("zur Erziehung in Gerechtigkeit"), kCream);
    label(frame, controlName(board::control::kGreekQuotationLines[4]), {304, 488},
          QStringLiteral("2.Tim 3:16"), kCream);

    // "ganze" fills the run of blanks after "Die", centred in it whatever face
    // stands in for Times New Roman here.
    const QFontMetrics metrics(first->font());
    const int gapStart = metrics.horizontalAdvance(QStringLiteral("Die"));
    const int gapEnd = metrics.horizontalAdvance(QStringLiteral("Die") + gap);
    QFont italic = first->font();
    italic.setItalic(true);
    QLabel* ganze = label(frame, controlName(board::control::kGreekQuotationLastLine), {},
                          QStringLiteral("ganze"), kWhite, italic);
    ganze->move(first->x() + (gapStart + gapEnd - ganze->width()) / 2, first->y());
}

void buildHelpPanel(QWidget* frame, const Board& b) {
    auto* help = keepClicks(add<Panel>(frame, b.help, QRect(440, 48, 353, 137)));
    help->setColour(kSilver);
    for (int i = 0; i < 5; ++i)
        label(help, QString::fromLatin1(b.helpLabels[i].data(), qsizetype(b.helpLabels[i].size())),
              kHelpLines[i].at, QString::fromUtf8(kHelpLines[i].text), Qt::black);
}

void buildRatingPanel(QWidget* frame, const Board& b) {
    auto* rating = keepClicks(add<Panel>(frame, b.rating, b.ratingRect));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(19);
    verdana.setBold(true);
    rating->setFont(verdana);
    rating->setTextColour(kNavy);
    nameForScreenReaders(rating, QStringLiteral("Bewertung"));
    rating->hide();
}

void buildBoard(QWidget* page, const Board& b) {
    auto* surround = keepClicks(add<Panel>(page, b.surround, {10, 8, 837, 533}));
    surround->setBevels(Bevel::Raised, Bevel::Lowered);
    surround->setColour(b.colour);

    // The frame is see-through: the surrounding panel's colour shows as its own.
    auto* frame = add<BoardFrame>(surround, b.frame, {7, 8, 818, 515});
    frame->setFont(times(16, true));

    // At the back: the pictures behind the places and the deal area.
    add<Picture>(frame, b.places, b.placesRect)->setPicture(QString::fromLatin1(b.galaxy), false);
    add<Picture>(frame, b.deal, b.dealRect)->setPicture(QString::fromLatin1(b.wood), true);

    // The lines between the places and the edge of the place half.
    const int top = b.placesRect.top();
    for (int i = 0; i < 2; ++i)
        line(frame, b.columnLines[i],
             {kColumnLineLefts[i], top, kLineWidth, b.columnLineBottoms[i] - top + 1});
    line(frame, b.rightEdge, {kRightEdgeLeft, top, kLineWidth, b.placesRect.height()});
    for (std::size_t i = 0; i < b.rowLines.size(); ++i)
        line(frame, b.rowLines[i],
             {kPlaceHalfLeft, kRowLineTops[i], kRightEdgeLeft - kPlaceHalfLeft, kLineWidth});

    // The groove between the place half and the deal area.
    auto* bevel = keepClicks(add<Panel>(frame, b.bevel, {401, top, 8, b.placesRect.height()}));
    bevel->setBevels(Bevel::Lowered, Bevel::None);
    bevel->setAutoFillBackground(false);

    for (int i = 0; i < 3; ++i)
        keepClicks(add<Panel>(frame, b.leds[i], {kLedLefts[i], kLedTop, 12, 10}));

    buildPlaceLabels(frame, b);
    if (b.page == kGreek.page) {
        buildQuotation(frame);
        auto* click = add<ClickLabel>(frame, kGreekClickLabel, QRect(416, 490, 0, 0),
                                      QStringLiteral("click"));
        click->setFont(times(15));
        QPalette pal = click->palette();
        pal.setColor(QPalette::WindowText, kSilver);
        click->setPalette(pal);
        click->adjustSize();
    }
    buildHelpPanel(frame, b);
    buildRatingPanel(frame, b);

    // On top of everything: the cards, book cards first.
    for (CardKind kind : {CardKind::Book, CardKind::Writer})
        for (int book = b.firstBook; book <= b.lastBook; ++book)
            new CardWidget(book, kind, frame);
}

} // namespace

PlaceLabel::PlaceLabel(int place, QWidget* parent) : QLabel(parent), m_place(place) {
    // The number is set here, not by QLabel's constructor: Qt makes a label's
    // accessible interface as soon as it has a text, and only from here on is this
    // label known as a place's.
    setText(QString::number(place));
}

bool PlaceLabel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        emit hovered(m_place);
        break;
    case QEvent::Leave:
        emit left();
        break;
    case QEvent::ToolTip:
        if (!m_toolTipOn)
            return true; // switched off: no tooltip
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

BoardFrame::BoardFrame(QWidget* parent) : QGroupBox(parent) {
    connect(new Clicks(this), &Clicks::clicked, this, &BoardFrame::clicked);
}

void buildBoard(QWidget* page, int index) {
    buildBoard(page, index == kHebrew.page ? kHebrew : kGreek);
}

void bindBoard(QWidget* page, int index, BoardGame& game, LearningAids& aids) {
    for (CardWidget* card : page->findChildren<CardWidget*>()) {
        QObject::connect(card, &CardWidget::pressed, page,
                         [&game](int book, CardKind kind) { game.cardPressed(book, kind); });
        QObject::connect(card, &CardWidget::dropped, page,
                         [&game](int book, CardKind kind, QPoint at) {
                             game.drop(book, kind, {at.x(), at.y()});
                         });
        QObject::connect(card, &CardWidget::putBack, page, [&game] { game.putBack(); });
    }
    // A click on a bare part of the board, on its pictures or its surround.
    auto onClick = [page](const QString& name, auto handler) {
        QWidget* control = page->findChild<QWidget*>(name);
        QObject::connect(control->findChild<Clicks*>(QString(), Qt::FindDirectChildrenOnly),
                         &Clicks::clicked, page, handler);
    };
    if (index == kHebrew.page) {
        onClick(controlName(board::control::kHebrewPlacesPicture),
                [&aids] { aids.hebrewPlacesPictureClicked(); });
        onClick(controlName(board::control::kHebrewDealPicture),
                [&aids] { aids.hebrewDealPictureClicked(); });
        onClick(kHebrew.surround, [&aids] { aids.hebrewSurroundClicked(); });
        onClick(kHebrew.frame, [&aids] { aids.hebrewFrameClicked(); });
    } else {
        onClick(controlName(board::control::kGreekPlacesPicture),
                [&aids] { aids.greekPlacesPictureClicked(); });
        onClick(controlName(board::control::kGreekDealPicture),
                [&aids] { aids.greekDealPictureClicked(); });
        // The Greek board's surround is taken by its "click" label.
        onClick(kGreekClickLabel, [&aids] { aids.greekSurroundClicked(); });
        onClick(kGreek.frame, [&aids] { aids.greekFrameClicked(); });
    }
    // The place labels tell the learning aids where the pointer rests.
    for (PlaceLabel* label : page->findChildren<PlaceLabel*>()) {
        QObject::connect(label, &PlaceLabel::hovered, page,
                         [&aids](int place) { aids.placeHovered(place); });
        QObject::connect(label, &PlaceLabel::left, page, [&aids] { aids.placeLeft(); });
    }
}

void bindBoardStrip(QWidget* strip, BoardGame& game, LearningAids& aids) {
    namespace control = board::control;
    auto onClick = [strip](ControlId name, auto handler) {
        QObject::connect(strip->findChild<QAbstractButton*>(controlName(name)),
                         &QAbstractButton::clicked, strip, handler);
    };
    onClick(control::kStartBooks, [&game] { game.startBooksPressed(); });
    onClick(control::kStartWriters, [&game] { game.startWritersPressed(); });
    onClick(control::kMixStacked,
            [&game](bool on) { game.setMixing(on ? Mixing::Stacked : Mixing::SideBySide); });
    onClick(control::kMixSideBySide,
            [&game](bool on) { game.setMixing(on ? Mixing::SideBySide : Mixing::Stacked); });
    onClick(control::kStopTime, [&game](bool on) { game.setStopTime(on); });
    onClick(control::kRating, [&game](bool on) { game.setRating(on); });
    onClick(control::kCheckImmediately, [&game](bool on) {
        game.setCheckMode(on ? CheckMode::Immediately : CheckMode::AtEnd);
    });
    onClick(control::kCheckAtEnd, [&game](bool on) {
        game.setCheckMode(on ? CheckMode::AtEnd : CheckMode::Immediately);
    });
    QObject::connect(strip->findChild<QAbstractButton*>(QStringLiteral("CheckBox_Hint_Allow")),
                     &QAbstractButton::clicked, strip,
                     [&aids](bool on) { aids.setHintsAllowed(on); });
}

} // namespace mavu::ui
