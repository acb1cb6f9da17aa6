#include "exercise/view/exerciseview.h"

#include "exercise/model/exercisecontrols.h"
#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace mavu::ui {
namespace {

const QColor kBlue = toQColor(colour::kBlue);
const QColor kYellow(255, 255, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kLilac(0xD1, 0xC2, 0xFC);     // the frames of the run row and the offers
const QColor kOfferBlue(0x44, 0x8E, 0xFD); // the offers
const QColor kRust(0xA9, 0x4F, 0x34);      // the instructions
const QColor kShadow(0x46, 0x2C, 0x28);    // their shadow

// The instructions as they stand, blanks at the line ends included. Lines 4 to 7
// tell what the time limit does, at the 20 seconds the exercise starts with.
const char* const kInstructions[] = {
    "",
    "Du musst aus den 7 Bibelbüchern, die senkrecht ",
    "untereinander stehen, dasjenige auswählen, das in das ",
    "frei gelassene Feld hinein gehört. Dazu stehen dir 20 ",
    "Sekunden zur Verfügung. Am Ende von je 20 Sekunden ",
    "wird das richtige Bibelbuch automatische eingesetzt und ",
    "es wird die nächste Aufgabe angezeigt. ",
    "Die Aufgaben sind unterschiedlich schwer. Es gibt ",
    "Aufgaben, bei denen entweder das direkt ",
    "vorausgehende oder das direkt folgende Bibelbuch ",
    "nicht angezeigt werden und es gibt auch Aufgaben, bei ",
    "denen diese beiden Buchnamen nicht angezeigt werden.",
    "Das Ziel besteht darin, die 20 Aufgaben möglichst ",
    "fehlerfrei zu lösen. Ein weiteres Ziel kann man sich ",
    "stellen, wenn man die benötigte Zeit kontrolliert. Auf der ",
    "Anzeige oben rechts wird die Zeit angezeigt, die man ",
    "durchschnittlich benötigt, um ein richtiges Bibelbuch zu ",
    "erkennen. Der Durchschnittswert wird am Ende einer ",
    "Übung auf der unteren Anzeige festgehalten. Ein Ziel für ",
    "Könner sollte es sein, etwa 4 Sekunden zu erreichen. ",
    "",
    "",
};

// A label that takes the size of its text, as the labels without a size do.
QLabel* title(QWidget* parent, const QString& name, QPoint at, const QString& text,
              const QColor& colour) {
    return fittedLabel(parent, name, at, text, times(16, true), colour);
}

// A display's switch after its title: where the layout puts it, or further right
// where the title's text reaches that far, so that the box leaves its last letter
// whole.
QCheckBox* checkBoxAfter(QLabel* title, const QString& name, QRect designed) {
    constexpr int kGap = 4;
    designed.moveLeft(std::max(designed.left(), title->geometry().right() + 1 + kGap));
    auto* box = add<QCheckBox>(title->parentWidget(), name, designed);
    // The box has no text of its own: a screen reader names it by the title.
    box->setAccessibleName(title->text());
    return box;
}

// The text of a small display, written by the model; the display's picture shows
// through it. A screen reader reads it as the value of what the display shows.
QLabel* displayText(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                    int pixels, const QColor& colour, const QString& shows) {
    auto* label = add<QLabel>(parent, name, geometry);
    nameForScreenReaders(label, shows);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(times(pixels, true));
    setTextColour(label, colour);
    return label;
}

// A framed blue display with a time in it: the stop-watch, the average and the result.
Panel* timeDisplay(QWidget* parent, const char* name, QPoint at, const char* picture,
                   ControlId label, QRect labelGeometry, const QString& shows) {
    auto* display = add<Panel>(parent, name, QRect(at, QSize(116, 41)));
    display->setBevels(Bevel::None, Bevel::Lowered, 2);
    add<Picture>(display, picture, display->rect())
        ->setPicture(QStringLiteral("display.jpg"), true);
    displayText(display, controlName(label), labelGeometry, QStringLiteral("0,0 sec"), 21, kNavy,
                shows);
    return display;
}

// A counter of the block: the task number and the errors.
Panel* counterDisplay(QWidget* parent, const char* name, int top, const char* picture,
                      ControlId label, const QColor& digits, const QString& shows) {
    auto* display = add<Panel>(parent, name, QRect(200, top, 69, 41));
    display->setBevels(Bevel::None, Bevel::Lowered);
    add<Picture>(display, picture, display->rect().adjusted(1, 1, -1, -1))
        ->setPicture(QStringLiteral("gradient.jpg"), false);
    displayText(display, controlName(label), QRect(4, 7, 61, 22), QStringLiteral("000"), 24, digits,
                shows);
    return display;
}

// An offer, which shows in its top left corner the key that chooses it (1 to 7)
// while it can be chosen, where the corner is free of its caption. It takes the
// focus from the keyboard, so that a screen reader reads each offered book as the
// focus comes to it, and Space or Enter chooses it.
class OfferPanel : public Panel {
public:
    OfferPanel(int key, QWidget* parent) : Panel(parent), m_key(QString::number(key)) {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool choose =
            e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!choose || e->isAutoRepeat()) {
            Panel::keyPressEvent(e);
            return;
        }
        emit clicked();
    }
    void paintEvent(QPaintEvent* event) override {
        Panel::paintEvent(event);
        if (!isEnabled() || caption().isEmpty())
            return;
        const QFont keyFont = times(12, true);
        const QFontMetrics keyMetrics(keyFont);
        const QRect keyRect =
            keyMetrics.tightBoundingRect(m_key).translated(kKeyLeft, kKeyTop + keyMetrics.ascent());
        // Where the caption's ink lies, centred as Panel draws it.
        const QFontMetrics metrics(font());
        const QRect ink = metrics.tightBoundingRect(caption()).translated(
            (width() - metrics.horizontalAdvance(caption())) / 2,
            (height() - metrics.height()) / 2 + metrics.ascent());
        if (keyRect.adjusted(-1, -1, 1, 1).intersects(ink))
            return;
        QPainter p(this);
        p.setFont(keyFont);
        p.setPen(kNavy); // 5 : 1 on the offers' blue, as small text needs
        p.drawText(QPoint(kKeyLeft, kKeyTop + keyMetrics.ascent()), m_key);
    }

private:
    static constexpr int kKeyLeft = 4;
    static constexpr int kKeyTop = 1;
    QString m_key;
};

Panel* bookPanel(QWidget* parent, const QString& name, QRect geometry, const QColor& colour,
                 const QColor& text, int key = 0) {
    Panel* panel =
        key ? add<OfferPanel>(parent, name, geometry, key) : add<Panel>(parent, name, geometry);
    panel->setColour(colour);
    panel->setTextColour(text);
    panel->setFont(times(21, true));
    return panel;
}

} // namespace

void buildExercisePage(QWidget* page) {
    // The backdrop: a click on the picture hides it, one on its panel shows it again.
    auto* backdrop = add<Panel>(page, "Panel23", QRect(4, 8, 853, 525));
    backdrop->setBevels(Bevel::Lowered, Bevel::None);
    add<Picture>(backdrop, exercise::control::kCoverPicture, QRect(0, 0, 853, 525))
        ->setPicture(QStringLiteral("landscape.jpg"), true);
    // The time a task may take, left of the displays that count it; first of the
    // page's controls from the keyboard, as it is first from the left.
    QLabel* limitTitle = title(backdrop, "Label_Zeitlimit", QPoint(16, 10),
                               QStringLiteral("Zeit pro Aufgabe"), kCream);
    auto* limits = add<QComboBox>(backdrop, "ComboBox_Zeitlimit", QRect(16, 39, 150, 30));
    limits->setFont(times(16, true));
    for (TimeLimit limit : kTimeLimits)
        limits->addItem(timeLimitCaption(limit));
    // Screen readers name the choice by its title, and read the chosen time.
    limitTitle->setBuddy(limits);

    checkBoxAfter(title(backdrop, "Label107", QPoint(578, 10), QStringLiteral("Stop-Uhr"), kCream),
                  controlName(exercise::control::kStopWatchShown), QRect(649, 14, 14, 11));
    checkBoxAfter(
        title(backdrop, "Label108", QPoint(688, 10), QStringLiteral("Durchschnitts-Zeit"), kCream),
        "CheckBox2", QRect(816, 14, 13, 11))
        ->setChecked(true);

    // The instructions' shadow: under the displays and the offers, which the
    // instructions themselves cover.
    auto* shadow =
        add<Panel>(page, exercise::control::kInstructionsShadow, QRect(530, 168, 309, 329));
    shadow->setBevels(Bevel::None, Bevel::None);
    shadow->setColour(kShadow);
    shadow->hide();

    // The seven offers, one of which fills the gap; no block runs yet.
    auto* offers = add<Panel>(page, exercise::control::kOffers, QRect(343, 151, 170, 327));
    offers->setBevels(Bevel::None, Bevel::Lowered);
    offers->setColour(kLilac);
    const int offerTops[] = {5, 50, 95, 141, 187, 233, 279};
    for (int slot = 1; slot <= exercise::control::kOfferCount; ++slot) {
        Panel* offer = bookPanel(offers, controlName(exercise::control::offerPanel(slot)),
                                 QRect(5, offerTops[slot - 1], 160, 41), kOfferBlue, kYellow, slot);
        offer->setCaption(QStringLiteral("B%1").arg(slot));
        setScreenReaderRole(offer, QAccessible::Button);
        nameWhenBlank(offer, QStringLiteral("Angebot %1").arg(slot));
    }
    offers->setEnabled(false);

    // The run row across the page; its stubs reach past both ends, for the run
    // goes on beyond the five books shown.
    auto* run = add<Panel>(page, "Panel_Uebung_Oben1", QRect(-7, 104, 867, 49));
    run->setBevels(Bevel::None, Bevel::Lowered);
    run->setColour(kLilac);
    bookPanel(run, controlName(exercise::control::kRunLeftEnd), QRect(-18, 4, 36, 41), kBlue,
              kAqua);
    const int runLefts[] = {22, 188, 354, 519, 685};
    for (int i = 1; i <= exercise::control::kRunLength; ++i)
        nameForScreenReaders(bookPanel(run, controlName(exercise::control::runPanel(i)),
                                       QRect(runLefts[i - 1], 4, 162, 41), kBlue,
                                       i == 3 ? kFuchsia : kAqua),
                             i == 3 ? QStringLiteral("Lücke") : QStringLiteral("Reihe %1").arg(i));
    bookPanel(run, controlName(exercise::control::kRunRightEnd), QRect(850, 4, 160, 41), kBlue,
              kAqua);

    timeDisplay(page, "Panel_D_Uebungszeit", QPoint(705, 42), "Image3",
                exercise::control::kAverageTime, QRect(8, 8, 109, 29),
                QStringLiteral("Durchschnittszeit"));
    timeDisplay(page, "Panel_UebungsUhr", QPoint(557, 42), "Image2", exercise::control::kStopWatch,
                QRect(4, 8, 109, 26), QStringLiteral("Stop-Uhr"));
    counterDisplay(page, "Panel_Cnt_Ueb", 184, "Image5", exercise::control::kTaskCount, Qt::black,
                   QStringLiteral("Aufgabe"));
    counterDisplay(page, "Panel_Cnt_Fehler", 240, "Image6", exercise::control::kErrorCount, kRed,
                   QStringLiteral("Fehler"));

    auto* warning = add<Panel>(page, exercise::control::kWrongNotice, QRect(340, 44, 177, 41));
    warning->setColour(kRed);
    // Navy: blue on red reaches 2.2 : 1, navy 4 : 1.
    warning->setTextColour(kNavy);
    warning->setFont(times(19, true));
    warning->setCaption(QStringLiteral("Bitte nicht raten!"));
    setScreenReaderRole(warning, QAccessible::AlertMessage);
    warning->hide();

    auto* instructions =
        add<QPlainTextEdit>(page, exercise::control::kInstructions, QRect(524, 160, 309, 329));
    instructions->setReadOnly(true);
    instructions->setFrameStyle(QFrame::NoFrame);
    instructions->setFont(times(13));
    // The whole text fits: no scroll bars, and only the narrow margin of a memo, so
    // that the lines break where they were written to.
    instructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    instructions->document()->setDocumentMargin(2);
    QPalette pal = instructions->palette();
    pal.setColor(QPalette::Base, kRust);
    pal.setColor(QPalette::Text, kWhite);
    instructions->setPalette(pal);
    writeInstructions(page, kDefaultTimeLimit);
    instructions->hide();
}

void writeInstructions(QWidget* page, TimeLimit limit) {
    QStringList lines;
    for (const char* line : kInstructions)
        lines << QString::fromUtf8(line);
    // Lines 4 to 6 (from 0: 3 to 5) anew for another limit, in the same measure as
    // the rest.
    if (limit == TimeLimit::None) {
        lines[3] = QStringLiteral("frei gelassene Feld hinein gehört. Dazu hast du so viel ");
        lines[4] = QStringLiteral("Zeit, wie du brauchst. Wenn du das richtige Bibelbuch ");
        lines[5] = QStringLiteral("gewählt hast, wird es eingesetzt und ");
    } else if (limit != kDefaultTimeLimit) {
        const QString seconds = QString::number(limitSeconds(limit));
        for (int line : {3, 4})
            lines[line].replace(QStringLiteral(" 20 "),
                                QLatin1Char(' ') + seconds + QLatin1Char(' '));
    }
    page->findChild<QPlainTextEdit*>(controlName(exercise::control::kInstructions))
        ->setPlainText(lines.join(QLatin1Char('\n')));
}

// Lets the time limit's choice on the page set the exercise's limit, starting from
// the one the exercise has.
void bindTimeLimitChoice(QWidget* page, ExerciseRun& exercise);

void bindExercise(QWidget* page, Panel* strip, ExerciseRun& exercise) {
    namespace control = exercise::control;
    auto onClick = [&](QWidget* in, const QString& name, auto handler) {
        QObject::connect(in->findChild<QAbstractButton*>(name), &QAbstractButton::clicked, in,
                         handler);
    };
    onClick(strip, controlName(control::kStartButton), [&exercise] { exercise.startPressed(); });
    onClick(strip, QStringLiteral("RadioButton1"), [&exercise] { exercise.tenTasksChosen(); });
    onClick(strip, QStringLiteral("RadioButton2"), [&exercise] { exercise.twentyTasksChosen(); });
    onClick(strip, QStringLiteral("RadioButton3"), [&exercise] { exercise.normalChosen(); });
    onClick(strip, QStringLiteral("RadioButton4"), [&exercise] { exercise.harderChosen(); });
    onClick(page, controlName(control::kStopWatchShown),
            [&exercise](bool on) { exercise.setStopWatchShown(on); });
    onClick(page, QStringLiteral("CheckBox2"),
            [&exercise](bool on) { exercise.setAverageShown(on); });
    onClick(strip, controlName(control::kInstructionsButton),
            [&exercise] { exercise.instructionsPressed(); });
    bindTimeLimitChoice(page, exercise);
    for (int slot = 1; slot <= control::kOfferCount; ++slot) {
        auto* offer = page->findChild<Panel*>(controlName(control::offerPanel(slot)));
        QObject::connect(offer, &Panel::clicked, offer,
                         [&exercise, slot] { exercise.offerChosen(slot); });
        // The keys 1 to 7 choose the offers from the top, as a click on the offer
        // does, while the exercise tab is shown and the offer can be clicked. They
        // are the window's keys, so that no control with the focus takes them.
        auto* key = new QShortcut(QKeySequence(Qt::Key_0 + slot), page->window());
        QObject::connect(key, &QShortcut::activated, offer, [offer] {
            if (offer->isVisible() && offer->isEnabled())
                emit offer->clicked();
        });
    }
}

void bindTimeLimitChoice(QWidget* page, ExerciseRun& exercise) {
    // The choice the program started with is shown, and the player's is taken.
    auto* limits = page->findChild<QComboBox*>(QStringLiteral("ComboBox_Zeitlimit"));
    const auto chosen = std::find(kTimeLimits.begin(), kTimeLimits.end(), exercise.timeLimit());
    limits->setCurrentIndex(static_cast<int>(chosen - kTimeLimits.begin()));
    writeInstructions(page, exercise.timeLimit());
    QObject::connect(limits, &QComboBox::currentIndexChanged, limits, [page, &exercise](int index) {
        if (index < 0)
            return;
        exercise.setTimeLimit(kTimeLimits[static_cast<std::size_t>(index)]);
        writeInstructions(page, exercise.timeLimit());
    });
}

QString timeLimitCaption(TimeLimit limit) {
    return limit == TimeLimit::None ? QStringLiteral("unbegrenzt")
                                    : QStringLiteral("%1 Sekunden").arg(limitSeconds(limit));
}

void buildExerciseStrip(Panel* strip) {
    auto* length = add<QGroupBox>(strip, "GroupBox2", QRect(11, 0, 186, 76));
    length->setTitle(QStringLiteral("Anzahl Übungen pro Block"));
    add<QRadioButton>(length, "RadioButton1", QRect(8, 24, 113, 17), QStringLiteral("10 Übungen"));
    add<QRadioButton>(length, "RadioButton2", QRect(8, 48, 113, 17), QStringLiteral("20 Übungen"))
        ->setChecked(true);

    auto* difficulty = add<QGroupBox>(strip, "GroupBox5", QRect(203, 0, 134, 76));
    difficulty->setTitle(QStringLiteral("Schwierigkeit"));
    add<QRadioButton>(difficulty, "RadioButton3", QRect(8, 24, 113, 17), QStringLiteral("normal"))
        ->setChecked(true);
    add<QRadioButton>(difficulty, "RadioButton4", QRect(8, 48, 113, 17),
                      QStringLiteral("schwieriger"));
    for (QGroupBox* group : {length, difficulty}) {
        group->setFont(times(13));
        for (auto* b : group->findChildren<QRadioButton*>())
            b->setFont(times(16));
    }

    auto* start = add<QPushButton>(strip, exercise::control::kStartButton, QRect(360, 2, 145, 48),
                                   QStringLiteral("Start Übung "));
    start->setFont(times(16, true));
    setTextColour(start, kMaroon);
    title(strip, controlName(exercise::control::kBlockTitle), QPoint(364, 58),
          QStringLiteral("20 Übungsaufgaben"), Qt::black);

    // The result display keeps the average of the last block.
    auto* result = timeDisplay(strip, "Panel_Uebung_Ergebniszeit", QPoint(630, 16), "Image4",
                               exercise::control::kLastResult, QRect(4, 8, 109, 26),
                               QStringLiteral("Letzte Durchschnittszeit"));
    result->findChild<QLabel*>(controlName(exercise::control::kLastResult))
        ->setToolTip(QStringLiteral("Dein Ziel ist 4 sec oder weniger"));
    title(strip, "Label102", QPoint(533, 66),
          QStringLiteral("Letzte durchschnitteliche Bedenkzeit pro Buch"), Qt::black);

    add<QPushButton>(strip, exercise::control::kInstructionsButton, QRect(776, 8, 81, 23),
                     QStringLiteral("Anleitung"))
        ->setFont(times(13));
}

} // namespace mavu::ui
