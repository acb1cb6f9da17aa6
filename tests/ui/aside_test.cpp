// Work made on the other thread: taken from there when that thread has made it,
// made here when it has not begun, and never left running past its owner.
#include "platform/view/aside.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using mavu::ui::Aside;
using mavu::ui::asidePool;

namespace {

// Holds the other thread until it is let go, so that the work queued behind it
// has not begun.
class Hold {
public:
    Hold() {
        asidePool().start([this] {
            std::unique_lock lock(m_mutex);
            m_held = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_free; });
        });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_held; });
    }
    ~Hold() { letGo(); }
    void letGo() {
        {
            std::lock_guard lock(m_mutex);
            m_free = true;
        }
        m_changed.notify_all();
        asidePool().waitForDone();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_free = false;
};

} // namespace

class AsideTest : public QObject {
    Q_OBJECT
private slots:
    void takenFromTheOtherThread() {
        std::thread::id madeOn;
        Aside<int> answer([&madeOn] {
            madeOn = std::this_thread::get_id();
            return 42;
        });
        asidePool().waitForDone();
        QCOMPARE(answer.take(), 42);
        QVERIFY(madeOn != std::this_thread::get_id());
        QVERIFY(!answer.pending());
    }

    // The first paint does not wait for work still queued: it makes it itself, once.
    void madeHereWhenNotBegun() {
        std::atomic<int> made = 0;
        std::thread::id madeOn;
        Hold hold;
        Aside<int> answer([&] {
            ++made;
            madeOn = std::this_thread::get_id();
            return 7;
        });
        QCOMPARE(answer.take(), 7);
        QCOMPARE(madeOn, std::this_thread::get_id());
        hold.letGo();
        QCOMPARE(made.load(), 1);
    }

    void droppedBeforeItBeginsIsNeverMade() {
        std::atomic<int> made = 0;
        {
            Hold hold;
            Aside<int> answer([&made] { return ++made; });
        }
        asidePool().waitForDone();
        QCOMPARE(made.load(), 0);
    }

    // What is being made when its owner goes is finished first: it may use what
    // the owner leaves behind, the fonts of the application among them.
    void droppedWhileMadeWaitsForIt() {
        std::atomic<bool> begun = false, finished = false;
        {
            Aside<int> answer([&] {
                begun = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                finished = true;
                return 1;
            });
            QTRY_VERIFY(begun.load());
        }
        QVERIFY(finished.load());
    }

    // Made for something no longer wanted (another size, another ratio): dropped,
    // and what is wanted made here instead.
    void takenOnlyWhileItFits_data() {
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("expected");
        QTest::newRow("fits") << true << 1;
        QTest::newRow("no longer fits") << false << 2;
    }
    void takenOnlyWhileItFits() {
        QFETCH(bool, fits);
        QFETCH(int, expected);
        std::atomic<int> madeAside = 0;
        Aside<int> answer([&madeAside] {
            ++madeAside;
            return 1;
        });
        asidePool().waitForDone();
        QCOMPARE(answer.takeOr(fits, [] { return 2; }), expected);
        QVERIFY(!answer.pending());
        QCOMPARE(madeAside.load(), 1);
    }

    void failureReachesTheTaker() {
        Aside<int> broken([]() -> int { throw std::runtime_error("no picture"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, broken.take());
    }
};

QTEST_MAIN(AsideTest)
#include "aside_test.moc"
