// Work done on another thread while the program goes on: what the first frame will
// draw (pictures decoded, card faces painted) is made while the window is still
// being laid out and shown, on a processor that work leaves idle.
#pragma once

#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace mavu::ui {

// The one thread the work goes to: with the window's own thread it keeps both
// processors of a two-processor machine busy, and asks for no more.
QThreadPool& asidePool();

// Something made on that thread, or here if that thread has not begun it by the
// time it is wanted: it is never waited for longer than it takes to make it.
template <class T> class Aside {
public:
    Aside() = default;
    // `make` must touch nothing but what it holds itself: it runs beside the event loop.
    explicit Aside(std::function<T()> make) : m_job(std::make_shared<Job>(std::move(make))) {
        asidePool().start([job = m_job] { job->run(); });
    }
    Aside(Aside&&) noexcept = default;
    Aside& operator=(Aside&& other) noexcept {
        drop();
        m_job = std::move(other.m_job);
        return *this;
    }
    // What is not begun yet is not made; what is being made is waited for, so that
    // nothing made aside outlives its owner.
    ~Aside() { drop(); }

    bool pending() const { return m_job != nullptr; }

    // What was made, made here if the other thread has not begun it yet; only while
    // it is pending, and once.
    T take() {
        const std::shared_ptr<Job> job = std::move(m_job);
        job->run();
        return job->made.get();
    }

    // What was made if it is pending and still `fits` what is wanted; else it is
    // dropped, and `make` makes what is wanted here.
    template <class Make> T takeOr(bool fits, Make&& make) {
        if (pending() && fits)
            return take();
        drop();
        return make();
    }

private:
    struct Job {
        explicit Job(std::function<T()> make) : make(std::move(make)), made(promise.get_future()) {}
        void run() {
            if (begun.exchange(true))
                return;
            try {
                promise.set_value(make());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
        std::function<T()> make;
        std::promise<T> promise;
        std::future<T> made;
        std::atomic<bool> begun{false};
    };

    void drop() {
        if (!m_job)
            return;
        if (m_job->begun.exchange(true))
            m_job->made.wait();
        m_job.reset();
    }

    std::shared_ptr<Job> m_job;
};

} // namespace mavu::ui
