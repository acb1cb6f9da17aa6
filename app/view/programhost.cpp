#include "app/view/programhost.h"
#include "app/view/screenfit.h"

#include "app/model/programcontrols.h"

#include "board/view/boardaccessibility.h"
#include "board/view/boardview.h"
#include "board/view/cardwidget.h"
#include "platform/model/timings.h"
#include "platform/view/accessibility.h"
#include "platform/view/focusframe.h"
#include "platform/view/smallscale.h"
#include "platform/view/style.h"
#include "platform/view/widgets.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace mavu::ui {

namespace {

// The late part that builds the book list and the notes window.
const QString kSecondWindows = QStringLiteral("TForm2 TForm3");

} // namespace

ProgramHost::ProgramHost() {
    m_program = std::make_unique<Program>(Platform{m_loop, m_screen, m_sound, m_random, m_calendar},
                                          ProgramScreens{m_cards, m_bookListScreen});
    m_main.bind(*m_program);
    // The pages' contents, each built before it is first shown: the page in view
    // before the first frame, the others after it.
    QTabWidget* pages = m_main.pages();
    for (int index = 0; index < pages->count(); ++index) {
        QWidget* page = pages->widget(index);
        m_screen.addLatePart(page->objectName(), [this, index] { m_main.buildPage(index); });
    }
    QObject::connect(&m_main, &MainWindow::pageWanted, &m_main, [this, pages](int index) {
        m_screen.buildLatePart(pages->widget(index)->objectName());
    });
    m_screen.addLatePart(kSecondWindows, [this] { buildWindows(); });
}

ProgramHost::~ProgramHost() = default;

void ProgramHost::prepareApplication() {
    QApplication::setStyle(new Style);
    installSmallScalePainting();
    installFocusFrame();
    // What screen readers read of the controls that paint their own text.
    installControlAccessibility();
    installBoardAccessibility();
    // Times New Roman, Arial and Courier New come metric-compatible with the
    // Liberation fonts. Nothing matches Verdana by its metrics; DejaVu Sans, its
    // near relative, is as wide and as open. The bold "System" face of the buttons
    // is narrow, and so is DejaVu Sans Condensed.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("System"), {QStringLiteral("DejaVu Sans Condensed"),
                                                          QStringLiteral("Liberation Sans")});
}

void ProgramHost::create() {
    if (m_created)
        return;
    m_created = true;
    m_program->startUp();
    // The background takes its final size now, as the first paint would give it:
    // stretched during that paint, it would mark the whole window dirty again and
    // every widget would be painted twice before the first frame is complete.
    m_screen.fillClientArea(program::control::kBackground);
    // The page in view is built now, and the pictures and cards the first frame
    // shows are made on another thread while the window is laid out and shown;
    // the first paint takes them, or makes those that thread has not begun.
    QWidget* page = m_main.pages()->currentWidget();
    m_screen.buildLatePart(page->objectName());
    for (Picture* picture : m_main.findChildren<Picture*>())
        if (picture->isVisibleTo(&m_main))
            picture->prepare();
    for (CardWidget* card : page->findChildren<CardWidget*>())
        if (card->isVisibleTo(&m_main))
            card->prepare();
    // Centred on the desktop when first shown, with the caption on the screen even
    // where the window is larger. The frame is not known before the window is
    // shown; the usual one is assumed.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double ratio = screen->devicePixelRatio();
        const QSize frame =
            m_main.size() +
            QSize(std::ceil((kAssumedFrame.left() + kAssumedFrame.right()) / ratio),
                  std::ceil((kAssumedFrame.top() + kAssumedFrame.bottom()) / ratio));
        m_main.move(placeOnScreen(frame, screen->availableGeometry()));
    }
}

WindowFit ProgramHost::fitToScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double ratio = screen->devicePixelRatio();
    QSize available = screen->availableGeometry().size() * ratio;
    // Where the platform tells only the whole screen, the desktop's panels take part.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        screen->availableGeometry() == screen->geometry())
        available.rheight() -= kAssumedPanels;
    bool ok = false;
    double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || asked <= 0)
        asked = 1;
    const auto fit = [&](QSize window) {
        return fitWindow(window, kAssumedFrame, available, ratio, asked,
                         MainWindow::kSpareAtBottom);
    };
    // Most screens take the window with any menu bar: then nothing is measured.
    constexpr int kTallestMenuBar = 40;
    if (fit({kClientWidth, kClientHeight + kTallestMenuBar}) == WindowFit{})
        return {};
    return fit(MainWindow::sizeFor({kClientWidth, kClientHeight}));
}

void ProgramHost::start() {
    create();
    // The work queued from the first paint follows once that frame is on the screen,
    // when the sync that paints it has ended, and a moment later: what the frame
    // itself left to do comes first, and the work's own change to the window (the
    // sound buttons, once the device is known) is a frame of its own.
    QObject::connect(
        m_main.clientArea(), &ClientArea::painted, &m_main,
        [this] {
            QTimer::singleShot(0, &m_main, [this] {
                QTimer::singleShot(timings::kAfterFirstFrameMs, Qt::PreciseTimer, &m_main,
                                   [this] { afterFirstFrame(); });
            });
        },
        Qt::SingleShotConnection);
    m_main.show();
}

void ProgramHost::buildWindows() {
    if (m_bookList)
        return;
    // The book list and the notes window, both hidden.
    m_bookList = std::make_unique<BookListWindow>(&m_main);
    m_bookList->bind(m_program->bookList());
    m_notes = std::make_unique<NotesWindow>(&m_main);
    m_screen.addWindow(m_bookList.get());
    m_screen.addWindow(m_notes.get());
}

BookListWindow* ProgramHost::bookList() {
    m_screen.buildLatePart(kSecondWindows);
    return m_bookList.get();
}

NotesWindow* ProgramHost::notes() {
    m_screen.buildLatePart(kSecondWindows);
    return m_notes.get();
}

void ProgramHost::afterFirstFrame() {
    // Qt Multimedia is loaded and the sound server asked only now. The answer reaches
    // the model at once, which plays "Sound8", held since the first paint, before
    // the other sounds are loaded.
    m_sound.open();
    m_sound.preload();
    // The icon's pictures are all decoded when it is set, and the window shows
    // none of them itself: the window manager takes them up as they come.
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/de.lorvek.Mavu.png").arg(size));
    QApplication::setWindowIcon(icon);
    m_afterFirstFrameDone = true;
    buildLateInTurns();
}

void ProgramHost::buildLateInTurns() {
    // One part a turn of the event loop: input that comes meanwhile waits for one
    // part at most, and builds at once whatever it needs.
    if (m_screen.buildNextLatePart())
        QTimer::singleShot(0, &m_main, [this] { buildLateInTurns(); });
}

} // namespace mavu::ui
