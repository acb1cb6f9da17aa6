/*
 * Makes one shared pool on first call, its limit of one thread set just once.
 */
#include "platform/view/aside.h"

namespace mavu::ui {

QThreadPool& asidePool() {
    static QThreadPool pool;
    static const bool oneThread = (pool.setMaxThreadCount(1), true);
    (void)oneThread;
    return pool;
}

} // namespace mavu::ui
