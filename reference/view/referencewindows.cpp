#include "reference/view/referencewindows.h"

#include "catalogue/model/notestext.h"
#include "platform/view/widgets.h"
#include "reference/model/booklist.h"
#include "reference/model/referencecontrols.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace mavu::ui {
namespace {

void setColours(QWidget* w, const QColor& text, const QColor& base) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, base);
    w->setPalette(pal);
}

// The entries drawn as a classic list box draws them: all of one height, the text
// two pixels in from the left and never shortened; the longest book names need all
// of the room there is.
class ListEntryDelegate : public QStyledItemDelegate {
public:
    ListEntryDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : opt.state & QStyle::State_Active   ? QPalette::Active
                                                                              : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        if (selected)
            p->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
        p->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(opt.font);
        p->drawText(opt.rect.adjusted(2, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.text);
    }

private:
    int m_height;
};

// The list of books. An entry chosen by the user, by mouse or keys, is reported
// once; a click on the entry that is already chosen counts as well, as it does on
// a classic list box. The model's own selections change the current row with the
// signals blocked and so report nothing.
class BookListBox : public QListWidget {
    Q_OBJECT
public:
    explicit BookListBox(QWidget* parent) : QListWidget(parent) {
        connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0)
                emit chosen(row);
        });
    }

signals:
    void chosen(int row);

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const int before = currentRow();
        QListWidget::mousePressEvent(e);
        const QModelIndex at = indexAt(e->position().toPoint());
        if (e->button() == Qt::LeftButton && at.isValid() && at.row() == before &&
            currentRow() == before)
            emit chosen(before);
    }
};

// Makes Enter press the button it is installed on while that button has the focus.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton* button) : QObject(button), m_button(button) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (!key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QAbstractButton* m_button;
};

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    for (QToolButton* arrow : {m_up, m_down}) {
        // A press on an arrow leaves the focus where it was, on the list.
        arrow->setFocusPolicy(Qt::NoFocus);
        // Held down, an arrow steps on, as a classic up-down does.
        arrow->setAutoRepeat(true);
        arrow->setAutoRepeatDelay(400);
        arrow->setAutoRepeatInterval(100);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { emit arrowPressed(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit arrowPressed(false); });
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

BookListWindow::BookListWindow(QWidget* owner)
    // A tool window without any title-bar buttons: it is left by "zurück" only. It
    // is a window of its own rather than a child of the main window, so that its
    // controls' names stay its own: the main window has a Bevel1 and a Label1 too,
    // and a search among the main window's controls must not find these. It keeps
    // above the main window as its transient (see showEvent).
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_owner(owner) {
    setObjectName(controlName(reference::control::kBookListWindow));
    setWindowTitle(QStringLiteral("       Liste der Bibelbücher"));
    setModal(true);
    setFixedSize(289, 422);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSkyBlue);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(systemFont(13));

    // The frame first, so that the list lies on it.
    auto* bevel = add<Panel>(this, "Bevel1", QRect(6, 43, 250, 327));
    bevel->setBevels(Bevel::Lowered, Bevel::None);
    bevel->setColour(kSkyBlue);

    m_line = add<QLineEdit>(this, reference::control::kBookLine, QRect(5, 8, 275, 25));
    m_line->setAccessibleName(QStringLiteral("Buch und Schreiber"));
    m_line->setReadOnly(true);
    m_line->setFont(times(15));
    setColours(m_line, kMaroon, kWhite);

    m_list = add<BookListBox>(this, reference::control::kBookList, QRect(12, 49, 238, 315));
    m_list->setAccessibleName(QStringLiteral("Bibelbücher"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFont(times(24, true));
    m_list->setItemDelegate(new ListEntryDelegate(26, m_list));
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColours(m_list, kMaroon, kCream);
    // The chosen entry in the classic colours, whether the list has the focus or not.
    QPalette listPal = m_list->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        listPal.setColor(g, QPalette::Highlight, kNavy);
        listPal.setColor(g, QPalette::HighlightedText, kWhite);
    }
    m_list->setPalette(listPal);

    m_upDown = add<UpDown>(this, reference::control::kUpDown, QRect(260, 172, 24, 65));

    m_return = add<QPushButton>(this, "return", QRect(20, 382, 65, 25), QStringLiteral("zurück"));
    m_ticker = add<QPushButton>(this, reference::control::kTickerButton, QRect(96, 382, 151, 25),
                                QStringLiteral("Reihenfolge ablaufen"));
    // Enter presses the focused button, as Space does; in the list it presses
    // none (no button is the window's default).
    for (QPushButton* b : {m_return, m_ticker}) {
        b->setAutoDefault(false);
        b->installEventFilter(new EnterPresses(b));
        setCaptionFont(b, font());
    }

    auto* mark = add<QLabel>(this, "Label1", QRect(253, 402, 33, 15), QStringLiteral("MavuII"));
    mark->setFont(times(12, true));
    QPalette markPal = mark->palette();
    markPal.setColor(QPalette::WindowText, kQuietGrey);
    mark->setPalette(markPal);
    // The label takes the width of its text, as a classic label does. At this size
    // the text runs past the window's right edge from where the layout puts it, so
    // it moves left just enough to show whole.
    const int markWidth = std::max(mark->width(), mark->sizeHint().width());
    mark->setGeometry(std::min(mark->x(), width() - 1 - markWidth), mark->y(), markWidth,
                      mark->height());

    setTabOrder(m_list, m_return);
    setTabOrder(m_return, m_ticker);
    setTabOrder(m_ticker, m_line);
}

void BookListWindow::bind(mavu::BookList& model) {
    m_model = &model;
    mavu::BookList* m = &model;
    connect(m_return, &QPushButton::clicked, this, [m] { m->returnPressed(); });
    connect(m_ticker, &QPushButton::clicked, this, [m] { m->tickerPressed(); });
    connect(static_cast<BookListBox*>(m_list), &BookListBox::chosen, this,
            [m](int row) { m->entryChosen(row + 1); });
    connect(m_upDown, &UpDown::arrowPressed, this, [m](bool up) { m->upDownStepped(up); });
}

void BookListWindow::reject() {
    if (!m_model) {
        QDialog::reject();
        return;
    }
    // "zurück" closes the window through the model; should it stay open for any
    // reason, the user's close still goes through.
    m_model->returnPressed();
    if (isVisible())
        done(QDialog::Accepted);
}

void BookListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the window is mapped: the desktop keeps it above the main window.
    if (QWindow* window = windowHandle(); window && m_owner)
        window->setTransientParent(m_owner->windowHandle());
    // Every opening starts in the list, wherever the focus was when it was left.
    m_list->setFocus(Qt::OtherFocusReason);
}

void BookListWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The main window takes input again at its next paint; where the desktop does
    // not repaint what the window covered, that paint is asked for here.
    if (m_owner)
        m_owner->update();
}

NotesWindow::NotesWindow(QWidget* owner)
    // A dialog frame with only the close box. A window of its own, like the book
    // list, so that its Memo2 and Button1 are not taken for the exercise page's.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_owner(owner) {
    setObjectName(controlName(reference::control::kNotesWindow));
    setWindowTitle(QStringLiteral("                                   Hinweise"));
    // Not modal: the main window takes input while the notes are read.
    setModal(false);
    setFixedSize(399, 599);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    m_text = add<QPlainTextEdit>(this, "Memo2", QRect(7, 7, 385, 542));
    m_text->setAccessibleName(QStringLiteral("Hinweise"));
    m_text->setReadOnly(true);
    // A caret that the arrow keys move line by line, as a screen reader follows it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFont(times(15));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A line too wide for the field goes on in the next row rather than out of sight.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::Base, kSkyBlue);
    pal.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(pal);
    QStringList lines;
    for (const std::string& line : notesWindowLines())
        lines.append(QString::fromStdString(line));
    m_text->setPlainText(lines.join(QLatin1Char('\n')));

    auto* back =
        add<QPushButton>(this, "Button1", QRect(164, 564, 75, 25), QStringLiteral("zurück"));
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

void NotesWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the main window, and kept above it.
    if (m_owner) {
        QRect frame = frameGeometry();
        frame.moveCenter(m_owner->frameGeometry().center());
        move(frame.topLeft());
        if (QWindow* window = windowHandle())
            window->setTransientParent(m_owner->windowHandle());
    }
    m_text->moveCursor(QTextCursor::Start);
    m_text->setFocus(Qt::OtherFocusReason); // the text takes the keys
}

} // namespace mavu::ui

#include "referencewindows.moc"
