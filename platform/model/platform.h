// The model's view of the world. The game logic talks to the toolkit, the sound
// device, the random generator and the calendar only through these interfaces;
// the Qt layer implements them for the program, the test bed for the tests.
#pragma once

#include "platform/model/controlid.h"
#include "platform/model/timername.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavu {

// A timer that the event loop made for the one who owns it. While it is enabled the
// loop calls its tick once an interval; timers due at the same moment tick in the
// order their countdowns started.
class Timer {
public:
    virtual ~Timer() = default;

    // Setting the interval the timer already has changes nothing; another interval
    // restarts a running countdown. A timer with interval 0 never ticks.
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    // Enabling a running timer changes nothing; enabling a stopped one starts its countdown.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// The event loop of the GUI thread, and the timers on it.
class EventLoop {
public:
    virtual ~EventLoop() = default;

    // A new timer, stopped, with interval 0, that calls `tick` at every tick. Its name,
    // from its owner's table, is its own in the whole program: the tests find the
    // timer by it, and a second timer of that name is refused. The timer goes before
    // the loop does.
    virtual std::unique_ptr<Timer> makeTimer(TimerName name, std::function<void()> tick) = 0;

    // Handles events, waiting for them while none is pending, until done() holds.
    // done() is tested before the first event and after every event.
    virtual void processEventsUntil(const std::function<bool()>& done) = 0;

    // Asks the program to end once no handler is running any more.
    virtual void requestEnd() = 0;
};

// The program's sounds, by what each tells the player. Each has a sound file of its
// own, numbered 1 to 8 in this order.
enum class Sound {
    Done = 1, // a deal is done, an exercise task solved
    NewTask,  // an exercise task is shown
    Warning,  // after repeated wrong moves
    Fanfare,  // the end of a game or a block, played twice in a row
    Wrong,    // a wrong move or offer
    Praise,   // after a run of right moves
    Tick,     // the game clock, once a second
    StartUp,  // the program is on the screen
};
inline constexpr int kSoundCount = 8;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Asks for the number of output devices. The answer comes once: at once, inside
    // this call, or later from the event loop (the program asks the sound server
    // only after its first frame is on the screen).
    virtual void askDeviceCount(std::function<void(int)> answer) = 0;
    // Plays a sound without waiting for it; a new sound stops the one playing.
    virtual void play(Sound sound) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer 0 .. n-1; n is at least 1.
    virtual int r(int n) = 0;
    // Seeds the generator afresh (from the clock in the program).
    virtual void reseed() = 0;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual int dayOfMonth() const = 0;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A sign drawn on a control beside its colour, so that what the colour says does
// not rest on telling colours apart: a verdict's tick or cross.
enum class Mark { None, Tick, Cross };

enum class WindowState { Normal, Minimised, Maximised };

// The controls of the windows, each named by its id in its subsystem's table.
// Texts are UTF-8.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void setVisible(ControlId control, bool visible) = 0;
    virtual void setEnabled(ControlId control, bool enabled) = 0;
    virtual void move(ControlId control, int left, int top) = 0;
    virtual void resize(ControlId control, int width, int height) = 0;
    virtual void raise(ControlId control) = 0;
    virtual void lower(ControlId control) = 0;
    // Gives a control of the main window the keyboard focus.
    virtual void setFocus(ControlId control) = 0;
    virtual void setCaption(ControlId control, std::string_view text) = 0;
    virtual void setColour(ControlId control, Rgb colour) = 0;
    virtual void setTextColour(ControlId control, Rgb colour) = 0;
    virtual void setMark(ControlId control, Mark mark) = 0;
    // Radio buttons and check boxes. Setting the state from here runs no handler;
    // where a programmatic change must act like a click the model calls the handler itself.
    virtual void setChecked(ControlId control, bool checked) = 0;
    virtual void setToolTipEnabled(ControlId control, bool enabled) = 0;
    // The tooltip's text; an empty text leaves the control without one.
    virtual void setToolTip(ControlId control, std::string_view text) = 0;
    // Selects a page of a tab strip without running its change handler.
    virtual void setCurrentPage(ControlId tabStrip, int index) = 0;
    // Keeps a picture stretched over the whole client area of its window.
    virtual void fillClientArea(ControlId control) = 0;
    // What a screen reader reads as a control's value where the meaning is the
    // model's and not the control's caption: the card on a place, the verdict the
    // check shows in a colour. A new caption drops it; an empty text leaves the
    // caption to be read.
    virtual void setAccessibleValue(ControlId control, std::string_view text) = 0;
    // Tells assistive technology at once of a notice that a control shows: its name
    // and value are read out, whatever has the focus.
    virtual void announce(ControlId control) = 0;
    // Says at once, in words, what a sighted player notices at a glance: a verdict,
    // the end of a game with its rating, a task. A screen reader reads it out after
    // what it is reading, whatever has the focus.
    virtual void say(std::string_view text) = 0;

    // Another window of the program (the book list "TForm2", the notes "TForm3"):
    // shown, and the call returns when the window has closed, by any means. The book
    // list keeps every other window from input meanwhile; the notes window leaves
    // them usable, and handlers run inside the call while it waits.
    virtual void showModal(ControlId window) = 0;
    virtual void closeWindow(ControlId window) = 0;
    // Puts a window's outer frame at an offset from the main window's outer frame;
    // a window not shown yet shows there.
    virtual void placeWindow(ControlId window, int dx, int dy) = 0;

    // The main window's client area below its menu bar; controls keep their places.
    virtual void setClientSize(int width, int height) = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual WindowState mainWindowState() const = 0;
};

// Everything the model is handed at construction.
struct Platform {
    EventLoop& loop;
    Screen& screen;
    SoundOutput& sound;
    Random& random;
    Calendar& calendar;
};

} // namespace mavu
