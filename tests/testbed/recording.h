// A screen, the book list's own screen, a sound output, a random source and a
// calendar that record what the model asks of them, for tests to read back.
#pragma once

#include "board/model/cardscreen.h"
#include "platform/model/platform.h"
#include "reference/model/booklistscreen.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mavu::test {

struct WidgetState {
    bool visible = true;
    bool enabled = true;
    std::optional<std::pair<int, int>> position;
    std::optional<std::pair<int, int>> size;
    std::string caption;
    std::optional<Rgb> colour;
    std::optional<Rgb> textColour;
    Mark mark = Mark::None;
    bool checked = false;
    bool toolTip = true;
    std::string toolTipText;
    int page = 0;
    bool fillsClientArea = false;
    std::string accessibleValue; // dropped by a new caption, as on the screen
};

struct CardState {
    bool visible = true;
    bool movable = false;
    bool inPlay = false;
    int left = 0;
    int top = 0;
};

// The windows' controls and the boards' cards.
class RecordingScreen : public Screen, public CardScreen {
public:
    void setVisible(ControlId w, bool v) override { widget(w).visible = v; }
    void setEnabled(ControlId w, bool e) override { widget(w).enabled = e; }
    void move(ControlId w, int left, int top) override {
        widget(w).position = std::make_pair(left, top);
    }
    void resize(ControlId w, int width, int height) override {
        widget(w).size = std::make_pair(width, height);
    }
    void raise(ControlId w) override { toFront(std::string(w.objectName())); }
    void lower(ControlId w) override { toBack(std::string(w.objectName())); }
    void setFocus(ControlId w) override { focused = std::string(w.objectName()); }
    void setCaption(ControlId w, std::string_view text) override {
        widget(w).caption = std::string(text);
        widget(w).accessibleValue.clear();
    }
    void setColour(ControlId w, Rgb c) override { widget(w).colour = c; }
    void setTextColour(ControlId w, Rgb c) override { widget(w).textColour = c; }
    void setMark(ControlId w, Mark m) override { widget(w).mark = m; }
    void setChecked(ControlId w, bool c) override { widget(w).checked = c; }
    void setToolTipEnabled(ControlId w, bool e) override { widget(w).toolTip = e; }
    void setToolTip(ControlId w, std::string_view text) override {
        widget(w).toolTipText = std::string(text);
    }
    void setCurrentPage(ControlId w, int index) override { widget(w).page = index; }
    void fillClientArea(ControlId w) override { widget(w).fillsClientArea = true; }
    void setAccessibleValue(ControlId w, std::string_view text) override {
        widget(w).accessibleValue = std::string(text);
    }
    void announce(ControlId w) override { announced.emplace_back(w.objectName()); }
    void say(std::string_view text) override { said.emplace_back(text); }

    void setCardVisible(int book, CardKind k, bool v) override { card(book, k).visible = v; }
    void setCardMovable(int book, CardKind k, bool m) override { card(book, k).movable = m; }
    void setCardsInPlay(int first, int last, CardKind k, bool inPlay) override {
        for (int book = first; book <= last; ++book)
            card(book, k).inPlay = inPlay;
    }
    void moveCard(int book, CardKind k, int left, int top) override {
        cardsMoved.push_back(book);
        card(book, k).left = left;
        card(book, k).top = top;
    }
    void raiseCard(int book, CardKind k) override { toFront(cardName(book, k)); }
    // Keeps what the model offered the held card; the test lets go of it by the
    // model's drop or put back.
    void holdCard(int book, CardKind k, const HoldTargets& targets) override {
        offered = targets;
        held = {book, k};
    }
    void letGoCard(int book, CardKind k) override {
        if (held && held->first == book && held->second == k)
            held.reset();
    }

    // A modal window runs the script a test gave for it, then is closed.
    void showModal(ControlId w) override {
        ++modalOpenings[std::string(w.objectName())];
        widget(w).visible = true;
        if (auto it = modalScripts.find(std::string(w.objectName()));
            it != modalScripts.end() && it->second)
            it->second();
        widget(w).visible = false;
    }
    void closeWindow(ControlId w) override { widget(w).visible = false; }
    void placeWindow(ControlId w, int dx, int dy) override {
        widget(w).position = std::make_pair(dx, dy);
    }

    void setClientSize(int w, int h) override { clientSize = {w, h}; }
    void setMainWindowEnabled(bool e) override { mainWindowEnabled = e; }
    WindowState mainWindowState() const override { return windowState; }

    // What the model asked so far; widgets it never touched read as laid out.
    const WidgetState& operator[](const std::string& name) { return widget(name); }
    const WidgetState& operator[](ControlId id) { return widget(id); }
    CardState& card(int book, CardKind kind) { return m_cards[{book, kind}]; }
    // Later in the list lies further in front.
    const std::vector<std::string>& stacking() const { return m_stacking; }
    // How many of the texts said so far begin so.
    int saidStartingWith(std::string_view start) const;

    // What the model offered the held card at the last pick-up.
    HoldTargets offered;
    // The card the screen was told to hold and not yet to let go of.
    std::optional<std::pair<int, CardKind>> held;
    std::map<std::string, std::function<void()>> modalScripts;
    std::map<std::string, int> modalOpenings;
    std::vector<int> cardsMoved; // books whose card was moved, in that order
    std::string focused;         // the control that was last given the focus
    std::pair<int, int> clientSize{0, 0};
    bool mainWindowEnabled = true;
    WindowState windowState = WindowState::Normal;
    // The controls announced, in that order.
    std::vector<std::string> announced;
    // What was said to a screen reader, in that order.
    std::vector<std::string> said;

private:
    WidgetState& widget(std::string_view name) { return m_widgets[std::string(name)]; }
    WidgetState& widget(ControlId id) { return widget(id.objectName()); }
    static std::string cardName(int book, CardKind kind);
    void toFront(std::string name);
    void toBack(std::string name);

    std::map<std::string, WidgetState> m_widgets;
    std::map<std::pair<int, CardKind>, CardState> m_cards;
    std::vector<std::string> m_stacking;
};

// The book list's list and up-down, by their names: what was asked last of each.
class RecordingBookListScreen : public BookListScreen {
public:
    void setListEntries(ControlId w, const std::vector<std::string>& entries) override {
        lists[std::string(w.objectName())] = entries;
    }
    void selectListEntry(ControlId w, int entry) override {
        selected[std::string(w.objectName())] = entry;
    }
    void setUpDownPosition(ControlId w, int position) override {
        upDowns[std::string(w.objectName())] = position;
    }

    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, int> selected;
    std::map<std::string, int> upDowns;
};

// Answers the question for the device count at once, as the program's output did
// before it asked after the first frame; with `answerLater` set it keeps the
// question until answer().
class RecordingSound : public SoundOutput {
public:
    explicit RecordingSound(int devices = 1) : devices(devices) {}
    void askDeviceCount(std::function<void(int)> answerWith) override {
        ++asked;
        m_answer = std::move(answerWith);
        if (!answerLater)
            answer();
    }
    void play(Sound sound) override { played.push_back(sound); }
    // Gives the device count to the question asked, once.
    void answer() {
        if (m_answer)
            std::exchange(m_answer, nullptr)(devices);
    }

    int devices;
    bool answerLater = false;
    int asked = 0;
    std::vector<Sound> played;

private:
    std::function<void(int)> m_answer;
};

// A seeded generator: the same seed replays the same game. A reseed starts the
// sequence again from the next seed, so reseeding stays deterministic too.
class SeededRandom : public Random {
public:
    explicit SeededRandom(unsigned seed = 1) : m_seed(seed), m_engine(seed) {}
    int r(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void reseed() override {
        ++reseeds;
        m_engine.seed(++m_seed);
    }
    int reseeds = 0;

private:
    unsigned m_seed;
    std::mt19937 m_engine;
};

class FixedCalendar : public Calendar {
public:
    explicit FixedCalendar(int day = 2) : day(day) {}
    int dayOfMonth() const override { return day; }
    int day;
};

} // namespace mavu::test
