/*
 * Fits a window of fixed layout to a screen by arithmetic alone, keeping no state. fitWindow gets
 * the largest fitting device pixel ratio from fittingRatio; when that is below the present one, it
 * trims the bottom if this is enough, and otherwise turns the ratio into a scale factor.
 * placeOnScreen works on its own.
 */
#include "app/view/screenfit.h"

#include <algorithm>
#include <cmath>

namespace mavu::ui {

QPoint placeOnScreen(QSize frame, const QRect& available) {
    QRect placed(QPoint(), frame);
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

double fittingRatio(QSize client, const QMargins& frame, QSize availableDevice, double current,
                    double step) {
    const double width = availableDevice.width() - frame.left() - frame.right();
    const double height = availableDevice.height() - frame.top() - frame.bottom();
    if (client.isEmpty() ||
        (client.width() * current <= width && client.height() * current <= height))
        return current;
    // The tighter direction decides: 874 by 744 in 1366 by 720, less margins of 12 and 38, gives
    // 682 / 744 = 0.917, rounded down to 0.90.
    const double ratio = std::min(width / client.width(), height / client.height());
    // A small tolerance keeps 0.85 from becoming 0.80 through rounding.
    const double rounded = std::floor(ratio / step + 1e-9) * step;
    return std::max(rounded, step);
}

WindowFit fitWindow(QSize window, const QMargins& frame, QSize availableDevice, double ratio,
                    double askedFactor, int spare) {
    const double fitting = fittingRatio(window, frame, availableDevice, ratio);
    if (fitting >= ratio)
        return {};
    const double width = availableDevice.width() - frame.left() - frame.right();
    const double height = availableDevice.height() - frame.top() - frame.bottom();
    // With those numbers at ratio 1, 744 - 682 = 62 pixels must go; the 1e-9 keeps rounding noise
    // from adding another.
    const int tooTall = static_cast<int>(std::ceil(window.height() - height / ratio - 1e-9));
    if (window.width() * ratio <= width && tooTall <= spare)
        return {0, tooTall};
    // The factor already asked for takes part in the ratio; the new one replaces it.
    const double factor = std::floor(askedFactor * fitting / ratio * 20 + 1e-6) / 20;
    // Kept above 0, which would mean "as it is".
    return {std::max(factor, 0.05), 0};
}

} // namespace mavu::ui
