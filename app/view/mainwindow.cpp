#include "app/view/mainwindow.h"

#include "app/model/program.h"
#include "app/model/programcontrols.h"
#include "board/model/boardcontrols.h"
#include "board/view/boardview.h"
#include "exercise/model/exercisecontrols.h"
#include "exercise/view/exerciseview.h"
#include "platform/view/accessibility.h"
#include "platform/view/widgets.h"
#include "reference/model/referencecontrols.h"
#include "reference/view/informationpage.h"
#include "sound/model/soundcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace mavu::ui {
namespace {

// Colours of the layout.
const QColor kCheckLampIdle = toQColor(board::control::kCheckLampIdle);

// The "click" label's place in the layout: beyond the window's normal size, so that
// it shows only in a larger window; there it stays above the status bar.
constexpr QPoint kClickLabelPlace(888, 712);

Panel* numberDisplay(QWidget* parent, ControlId name, QRect geometry, const QFont& font,
                     const QColor& digits) {
    auto* p = add<Panel>(parent, name, geometry);
    p->setBevels(Bevel::None, Bevel::Lowered);
    p->setColour(kSkyBlue);
    p->setTextColour(digits);
    p->setFont(font);
    p->setCaption(QStringLiteral("00"));
    return p;
}

// Whether a control lies wholly under something opaque in front of it that is no
// control itself: a panel stacked above it or above one of its parents, as a
// footer lies over the bottom strip and a reading text over the three others.
bool hiddenBehind(const QWidget* control) {
    QRect part = control->rect();
    for (const QWidget* w = control; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        part.translate(w->pos());
        const QObjectList& stack = parent->children(); // later lies further in front
        for (qsizetype i = stack.indexOf(const_cast<QWidget*>(w)) + 1; i < stack.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(stack[i]);
            if (above && !above->isWindow() && above->isVisible() &&
                !(above->focusPolicy() & Qt::TabFocus) &&
                (above->autoFillBackground() || above->testAttribute(Qt::WA_OpaquePaintEvent)) &&
                above->geometry().contains(part))
                return true;
        }
        part &= parent->rect();
        if (part.isEmpty())
            return true;
    }
    return false;
}

// Of each group of radio buttons, the chosen one takes the group's Tab stop, as on
// any desktop; Qt leaves it on the one that last had the focus, which the model's
// choices (the board's own options put back) do not move.
void stopOnChosenRadioButtons(QWidget* window) {
    for (QRadioButton* chosen : window->findChildren<QRadioButton*>()) {
        if (!chosen->isChecked() || !chosen->autoExclusive())
            continue;
        for (QRadioButton* r :
             chosen->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive())
                r->setFocusPolicy(Qt::FocusPolicy(r == chosen ? r->focusPolicy() | Qt::TabFocus
                                                              : r->focusPolicy() & ~Qt::TabFocus));
    }
}

// Enter presses the focused button, as Space does, for every push button within.
void pressedByEnter(QWidget* within) {
    for (QPushButton* button : within->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

// The main tab strip. It tells of a change of page before it shows the new page,
// so that the page can be built first: its own link to the tab row comes after
// this one.
class PageStrip : public QTabWidget {
public:
    PageStrip(std::function<void(int)> beforeShowing, QWidget* parent) : QTabWidget(parent) {
        // The tab row as the strip makes its own.
        auto* row = new QTabBar(this);
        row->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        row->setDrawBase(false);
        connect(row, &QTabBar::currentChanged, this, std::move(beforeShowing));
        setTabBar(row);
    }
};

} // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClientArea"));
    // Not filled: the window beneath it already is, in the same colour, and the
    // background picture covers it all but while it is switched off.
    connect(new Clicks(this), &Clicks::clicked, this, &ClientArea::clicked);
}

void ClientArea::paintEvent(QPaintEvent*) {
    emit painted();
}

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromUtf8(kMainCaption.data(), qsizetype(kMainCaption.size())));
    setFont(times(16));

    m_client = new ClientArea(this);
    setCentralWidget(m_client);

    m_background = add<Picture>(m_client, program::control::kBackground, m_client->rect());
    // Behind everything: the pale background picture, filling the client area. At
    // the normal size it shows practically nowhere, so it is kept at half detail.
    m_background->setPicture(QStringLiteral("sunflowers.jpg"), true, 0.5);
    m_background->setMostlyCovered(true);

    buildMenu();
    buildKeys();
    buildPages();
    buildBottomStrip();
    buildFooters();
    buildStatusBar();

    auto* notice = add<Panel>(m_client, board::control::kStopFirstNotice, QRect(8, 24, 425, 33));
    notice->setCaption(QStringLiteral("zuerst \"Stop\" drücken!"));
    notice->setTextColour(kReadableRed);
    notice->setFont(times(16));
    setScreenReaderRole(notice, QAccessible::AlertMessage);
    notice->hide();

    auto* click = add<ClickLabel>(m_client, "Label3", QRect(kClickLabelPlace, QSize(30, 17)),
                                  QStringLiteral("click"));
    click->setFont(times(15));
    setTextColour(click, kGrey);

    pressedByEnter(this);

    keepBackgroundBehind();
}

namespace {

// The main menu, with its mnemonics: Alt+D and Alt+H open the menus.
void fillMenuBar(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("Datei1"));
    QAction* quit = file->addAction(QStringLiteral("&Beenden"));
    quit->setObjectName(QStringLiteral("Beenden1"));
    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->setObjectName(QStringLiteral("Hilfe2"));
    QAction* notes = help->addAction(QStringLiteral("H&inweise"));
    notes->setObjectName(QStringLiteral("Hinweise1"));
}

} // namespace

void MainWindow::buildMenu() {
    fillMenuBar(menuBar());
}

QSize MainWindow::sizeFor(QSize clientSize) {
    // The menu bar as the window makes it, measured alone.
    QMenuBar bar;
    bar.setFont(times(16));
    fillMenuBar(&bar);
    return clientSize + QSize(0, bar.sizeHint().height());
}

void MainWindow::buildKeys() {
    // Ctrl+Tab and Ctrl+Shift+Tab step through the main tabs from anywhere in the
    // window, as a click on the tab would: a running game takes the step back.
    auto step = [this](const QKeySequence& keys, int by) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            const int count = m_pages->count();
            m_pages->setCurrentIndex((m_pages->currentIndex() + by + count) % count);
        });
    };
    step(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    step(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    step(QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1);
}

void MainWindow::buildPages() {
    m_pages = add<PageStrip>(m_client, program::control::kMainTabs, QRect(0, 0, 868, 571),
                             [this](int index) {
                                 if (isVisible())
                                     showingPage(index);
                             });
    m_pages->setFont(times(16, true));
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    struct Page {
        const char* name;
        const char* caption;
    };
    const Page pages[] = {
        {"TabSheet1", "             Hebräische Schriften        "},
        {"TabSheet2", "     Griechische Schriften    "},
        {"TabSheet4", "         Informationen            "},
        {"TabSheet8", "                 Übungen               "},
    };
    for (const Page& p : pages) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(p.name));
        page->setFont(times(16));
        m_pages->addTab(page, QString::fromUtf8(p.caption));
    }
}

void MainWindow::showingPage(int index) {
    emit pageWanted(index);
    // Whoever took the signal has built it; built here when nobody did.
    buildPage(index);
}

void MainWindow::setVisible(bool visible) {
    if (visible && !isVisible())
        showingPage(m_pages->currentIndex());
    QMainWindow::setVisible(visible);
}

bool MainWindow::pageBuilt(int index) const {
    return index >= 0 && index < int(m_pageBuilt.size()) && m_pageBuilt[std::size_t(index)];
}

void MainWindow::buildPage(int index) {
    if (index < 0 || index >= int(m_pageBuilt.size()) || pageBuilt(index))
        return;
    m_pageBuilt[std::size_t(index)] = true;
    QWidget* page = m_pages->widget(index);
    QWidget* footer = nullptr;
    switch (index) {
    case kHebrewPage:
    case kGreekPage:
        buildBoard(page, index);
        break;
    case kInformationPage: {
        buildInformationPage(page);
        footer = m_client->findChild<Panel*>(controlName(program::control::kInformationStrip));
        auto* author = add<QLabel>(footer, program::control::kAuthorCredit, QRect(556, 71, 88, 15));
        author->setFont(times(12));
        setTextColour(author, kQuietGrey);
        break;
    }
    case kExercisePage:
        buildExercisePage(page);
        footer = m_client->findChild<Panel*>(controlName(program::control::kExerciseStrip));
        setCaptionFont(add<QPushButton>(footer, sound::control::kExerciseSoundSwitch,
                                        QRect(776, 35, 81, 22), QStringLiteral("Sound")),
                       systemFont(16));
        buildExerciseStrip(static_cast<Panel*>(footer));
        break;
    default:
        break;
    }
    for (QWidget* part : {page, footer})
        if (part)
            pressedByEnter(part);
    if (m_program)
        bindPage(index);
}

void MainWindow::buildBottomStrip() {
    auto* strip = add<Panel>(m_client, "Panel22", QRect(0, 572, 872, 121));
    strip->setBevels(Bevel::Raised, Bevel::None);

    // Check mode, rating and the counters.
    auto* check = add<QGroupBox>(m_client, "GroupBox3", QRect(4, 580, 305, 89));
    check->setFont(times(13));
    auto* sofort = add<QRadioButton>(check, board::control::kCheckImmediately,
                                     QRect(12, 17, 137, 17), QStringLiteral("Sofort prüfen"));
    sofort->setChecked(true);
    add<QRadioButton>(check, board::control::kCheckAtEnd, QRect(12, 38, 133, 17),
                      QStringLiteral("Am Ende Prüfen"));
    add<QCheckBox>(check, board::control::kRating, QRect(13, 62, 127, 17),
                   QStringLiteral("mit Bewertung"))
        ->setChecked(true);
    auto* lamp = add<Panel>(check, board::control::kCheckLamp, QRect(161, 17, 85, 58));
    lamp->setBevels(Bevel::None, Bevel::Lowered, 3);
    lamp->setColour(kCheckLampIdle);
    nameForScreenReaders(lamp, QStringLiteral("Prüfung"));
    nameForScreenReaders(numberDisplay(check, board::control::kErrorCount, QRect(254, 16, 43, 25),
                                       times(16, true), kReadableRed),
                         QStringLiteral("Fehler"));
    nameForScreenReaders(numberDisplay(check, board::control::kLaidCount, QRect(254, 48, 43, 25),
                                       times(16, true), Qt::black),
                         QStringLiteral("Gelegte Karten"));
    for (auto* b : check->findChildren<QAbstractButton*>())
        b->setFont(times(16));

    // Help, help counter and the start bonus.
    auto* help = add<QGroupBox>(m_client, "GroupBox4", QRect(312, 580, 161, 89));
    help->setFont(times(13));
    setCaptionFont(add<QPushButton>(help, program::control::kHelpButton, QRect(10, 16, 87, 37),
                                    QStringLiteral("Hilfe")),
                   systemFont(13));
    nameForScreenReaders(numberDisplay(help, board::control::kHelpCount, QRect(107, 21, 43, 25),
                                       times(16, true), Qt::black),
                         QStringLiteral("Hilfen"));
    auto* bonus = numberDisplay(help, board::control::kBonusPoints, QRect(107, 52, 43, 19),
                                times(12, true), kQuietGrey);
    bonus->setToolTip(QStringLiteral("Deine Bonuspunkte"));
    nameForScreenReaders(bonus, QStringLiteral("Bonuspunkte"));
    auto* bonusLabel =
        add<QLabel>(help, "Label109", QRect(104, 70, 48, 14), QStringLiteral("Startbonus"));
    bonusLabel->setFont(times(11));
    setTextColour(bonusLabel, kQuietGrey);
    auto* hint = add<QCheckBox>(help, "CheckBox_Hint_Allow", QRect(12, 60, 89, 17),
                                QStringLiteral("Hint on"));
    hint->setFont(times(16));
    hint->setChecked(true);

    // Mixing and the clock option.
    auto* mixing = add<QGroupBox>(m_client, "GroupBox1", QRect(476, 580, 173, 89));
    mixing->setTitle(QStringLiteral("Mischen"));
    mixing->setFont(times(13));
    add<QRadioButton>(mixing, board::control::kMixStacked, QRect(16, 20, 145, 17),
                      QStringLiteral("Übereinander legen"));
    add<QRadioButton>(mixing, board::control::kMixSideBySide, QRect(16, 39, 153, 17),
                      QStringLiteral("Nebeneinander legen"))
        ->setChecked(true);
    add<QCheckBox>(mixing, board::control::kStopTime, QRect(17, 61, 97, 17),
                   QStringLiteral("Zeit stoppen"));
    for (auto* b : mixing->findChildren<QAbstractButton*>())
        b->setFont(times(16));

    setCaptionFont(add<QPushButton>(m_client, board::control::kStartBooks, QRect(657, 598, 108, 32),
                                    QStringLiteral("Start Bücher")),
                   systemFont(16));
    setCaptionFont(add<QPushButton>(m_client, board::control::kStartWriters,
                                    QRect(658, 633, 107, 32), QStringLiteral("Start Schreiber")),
                   systemFont(16));

    // The game clock: minutes and seconds over a light blue gradient.
    auto* clock = add<Panel>(m_client, board::control::kClock, QRect(773, 585, 82, 36));
    clock->setBevels(Bevel::None, Bevel::Lowered);
    clock->setColour(kNavy);
    nameForScreenReaders(clock, QStringLiteral("Spielzeit"));
    add<Picture>(clock, "Image7", QRect(2, 2, 78, 32))
        ->setPicture(QStringLiteral("gradient.jpg"), false);
    for (auto [name, x] : {std::pair{board::control::kClockMinutes, 9},
                           std::pair{board::control::kClockSeconds, 43}}) {
        auto* digits = add<QLabel>(clock, name, QRect(x, 6, 29, 19), QStringLiteral("00"));
        digits->setAlignment(Qt::AlignCenter);
        digits->setFont(times(19, true));
        setTextColour(digits, kNavy);
    }
    auto* colon =
        add<QLabel>(clock, "Label_UhrDoppelpunkt", QRect(36, 1, 8, 27), QStringLiteral(":"));
    colon->setFont(times(24, true));
    setTextColour(colon, kNavy);
    clock->hide();

    setCaptionFont(add<QPushButton>(m_client, sound::control::kBoardSoundSwitch,
                                    QRect(776, 632, 81, 22), QStringLiteral("Sound")),
                   systemFont(16));
}

void MainWindow::buildFooters() {
    // The information tab's footer and the exercise tab's control strip; their
    // controls come with their pages.
    auto* information =
        add<Panel>(m_client, program::control::kInformationStrip, QRect(0, 578, 865, 93));
    information->setBevels(Bevel::None, Bevel::None);
    information->hide();
    auto* exercise = add<Panel>(m_client, program::control::kExerciseStrip, QRect(2, 682, 865, 93));
    exercise->setBevels(Bevel::None, Bevel::None);
    exercise->hide();
}

void MainWindow::buildStatusBar() {
    m_statusBar = add<QWidget>(m_client, "StatusBar1", QRect(0, 0, 0, 19));
    m_statusBar->setAutoFillBackground(true);
    const int widths[] = {90, 140, 0}; // the last panel takes the rest
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        auto* panel = add<QLabel>(m_statusBar, program::control::kStatusSections[std::size_t(i)],
                                  QRect(x, 0, widths[i], 19));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFont(times(13));
        x += widths[i] + 2;
    }
}

void MainWindow::setClientSize(int width, int height) {
    // The normal size: the client area with the menu bar above it. The window is
    // never smaller and in its normal state keeps to exactly this size, whatever
    // the frame's edges are dragged to; only maximised does it grow, and then the
    // controls keep their places while the status bar and the background follow.
    // (A maximum size as well would leave the desktop nothing to maximise.)
    m_client->setMinimumSize(width, height - m_bottomTrim);
    adjustSize();
    m_normalSize = sizeHint();
    setMinimumSize(m_normalSize);
    resize(m_normalSize);
}

bool MainWindow::inNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void MainWindow::keepNormalSize() {
    if (m_normalSize.isValid() && inNormalState() && size() != m_normalSize)
        resize(m_normalSize);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Restored from maximised: back to the normal size, once the desktop is done.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MainWindow::keepNormalSize);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The status bar keeps to the bottom edge of the client area; the controls keep their places.
    const QSize area = m_client->size();
    m_statusBar->setGeometry(0, area.height() - 19, area.width(), 19);
    auto* last = m_statusBar->findChild<QLabel*>(controlName(program::control::kStatusContact));
    last->setGeometry(last->x(), 0, qMax(0, area.width() - last->x()), 19);
    m_statusBar->raise();
    auto* click = m_client->findChild<ClickLabel*>(QStringLiteral("Label3"));
    click->move(
        kClickLabelPlace.x(),
        qMin(kClickLabelPlace.y(), area.height() - m_statusBar->height() - click->height()));
    if (m_background->property("mavuFillsClientArea").toBool())
        m_background->setGeometry(m_client->rect());
    // A normal window dragged to another size goes back to its own. Checked after
    // the event, as a desktop may report the new size before the new state.
    if (inNormalState() && size() != m_normalSize)
        QTimer::singleShot(0, this, &MainWindow::keepNormalSize);
}

void MainWindow::stretchOverClientArea(QWidget* picture) {
    picture->setProperty("mavuFillsClientArea", true);
    picture->setGeometry(m_client->rect());
}

void MainWindow::keepBackgroundBehind() {
    m_background->lower();
}

void MainWindow::setInputEnabled(bool enabled) {
    if (enabled == m_inputEnabled)
        return;
    m_inputEnabled = enabled;
    if (QWindow* w = windowHandle()) {
        if (enabled)
            w->removeEventFilter(this);
        else
            w->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!m_inputEnabled && watched == static_cast<QObject*>(windowHandle())) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::focusNextPrevChild(bool next) {
    // Qt's own order, over the controls a player can see: those under a panel in
    // front are passed over for this step.
    struct Passed {
        QPointer<QWidget> control;
        Qt::FocusPolicy policy;
    };
    stopOnChosenRadioButtons(this);
    std::vector<Passed> passed;
    for (QWidget* w : findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == this &&
            w->isVisible() && hiddenBehind(w)) {
            passed.push_back({w, w->focusPolicy()});
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
        }
    }
    const bool moved = QMainWindow::focusNextPrevChild(next);
    for (const Passed& p : passed)
        if (p.control)
            p.control->setFocusPolicy(p.policy);
    return moved;
}

void MainWindow::keepFocusInSight() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return;
    if (!(focus->focusPolicy() & Qt::TabFocus) || !focus->isVisible() || hiddenBehind(focus))
        m_pages->tabBar()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Esc closes the notice to press "Stop", as a click on it does.
    auto* notice = m_client->findChild<Panel*>(controlName(board::control::kStopFirstNotice));
    if (event->key() == Qt::Key_Escape && notice && notice->isVisible()) {
        emit notice->clicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program like "Beenden": after any running pause.
    event->ignore();
    if (m_program)
        m_program->endChosen();
}

void MainWindow::bind(Program& program) {
    m_program = &program;
    Program* p = &program;
    connect(m_client, &ClientArea::painted, this, [p] { p->windowPainted(); });
    connect(m_client, &ClientArea::clicked, this, [p] { p->clientAreaClicked(); });
    connect(m_background, &Picture::clicked, this, [p] { p->backgroundClicked(); });
    connect(findChild<ClickLabel*>(QStringLiteral("Label3")), &ClickLabel::clicked, this,
            [p] { p->clickLabelClicked(); });
    connect(findChild<Panel*>(controlName(board::control::kStopFirstNotice)), &Panel::clicked, this,
            [p] { p->stopNoticeClicked(); });
    connect(findChild<QAction*>(QStringLiteral("Beenden1")), &QAction::triggered, this,
            [p] { p->endChosen(); });
    connect(findChild<QAction*>(QStringLiteral("Hinweise1")), &QAction::triggered, this,
            [p] { p->notesChosen(); });
    connect(findChild<QPushButton*>(controlName(sound::control::kBoardSoundSwitch)),
            &QPushButton::clicked, this, [p] { p->sound().boardSwitchPressed(); });
    // The main tab strip: the user's choice; the model may take it back.
    connect(m_pages, &QTabWidget::currentChanged, this, [p](int index) { p->pageChosen(index); });
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::keepFocusInSight);

    // The ordering game's controls below the tab strip, with the learning aids'.
    bindBoardStrip(m_client, program.board(), program.aids());
    connect(m_client->findChild<QAbstractButton*>(controlName(program::control::kHelpButton)),
            &QAbstractButton::clicked, this, [p] { p->helpPressed(); });

    for (int index = 0; index < int(m_pageBuilt.size()); ++index)
        if (pageBuilt(index))
            bindPage(index);
}

void MainWindow::bindPage(int index) {
    Program* p = m_program;
    QWidget* page = m_pages->widget(index);
    // Each control is looked up on its own page or footer only: the notes window,
    // a child of this one, has a Button1 and a Memo2 of its own.
    auto on = [this]<class Control, class... Args>(QWidget* in, const QString& name,
                                                   void (Control::*signal)(Args...), auto handler) {
        connect(in->findChild<Control*>(name), signal, this, handler);
    };

    switch (index) {
    case kHebrewPage:
    case kGreekPage:
        bindBoard(page, index, p->board(), p->aids());
        break;
    case kInformationPage:
        on(page, controlName(reference::control::kReadingTabs), &QTabWidget::currentChanged,
           [p](int selected) { p->readingPageChosen(selected); });
        break;
    case kExercisePage: {
        on(page, controlName(exercise::control::kCoverPicture), &Picture::clicked,
           [p] { p->coverPictureClicked(); });
        on(page, "Panel23", &Panel::clicked, [p] { p->coverPanelClicked(); });
        auto* strip = m_client->findChild<Panel*>(controlName(program::control::kExerciseStrip));
        on(strip, controlName(sound::control::kExerciseSoundSwitch), &QAbstractButton::clicked,
           [p] { p->sound().exerciseSwitchPressed(); });
        bindExercise(page, strip, p->exercise());
        break;
    }
    default:
        break;
    }
}

} // namespace mavu::ui
