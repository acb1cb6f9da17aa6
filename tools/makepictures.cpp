// makepictures: draws the background pictures that Mavu embeds.
//
// Every picture is computed from noise and shapes with fixed seeds, so running the
// tool again gives byte-identical JPEG files. Only QImage and QPainter are used,
// which need no window system.
//
// Each picture is drawn at the size of the control that shows it, so that the program
// decodes it straight into the control's pixels, and again at twice that size for
// screens with more pixels per control pixel: name.jpg and name@2x.jpg. A picture is
// composed in pixels of its own (its design), which are laid over the file's pixels,
// so both files show the same picture.
//
//     makepictures [output-folder]        (default: resources/pictures)

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// ---------------------------------------------------------------------------------------------
// Colours and a floating-point canvas

struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(double s) const { return {r * s, g * s, b * s}; }
    Rgb operator*(const Rgb& o) const { return {r * o.r, g * o.g, b * o.b}; }
    Rgb& operator+=(const Rgb& o) {
        r += o.r;
        g += o.g;
        b += o.b;
        return *this;
    }
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return a + (b - a) * t;
}
Rgb rgb8(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}
QColor qcolor(const Rgb& c, double alpha = 1.0) {
    return QColor::fromRgbF(float(clamp01(c.r)), float(clamp01(c.g)), float(clamp01(c.b)),
                            float(clamp01(alpha)));
}

// An integer hash, for per-pixel decisions that must not depend on drawing order.
std::uint32_t hash3(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// How a picture's design is laid over the pixels of a file: the file's size and how
// many file pixels one design pixel spans each way. Design pixel x covers x … x + 1.
struct Layout {
    int width = 0, height = 0;
    double sx = 1, sy = 1;

    // The file's pixels one to one with the design's.
    static Layout pixels(int width, int height) { return {width, height, 1.0, 1.0}; }
    // A design of the given size stretched over a file of the given size.
    static Layout stretched(QSize design, QSize file) {
        return {file.width(), file.height(), double(file.width()) / design.width(),
                double(file.height()) / design.height()};
    }
    // The design's top-left part at `scale` file pixels a design pixel.
    static Layout cut(QSize file, int scale) {
        return {file.width(), file.height(), double(scale), double(scale)};
    }

    // Where a file pixel lies in the design, counted as the design counts its pixels:
    // one to one, file pixel x is design pixel x, its centre at x + 0.5.
    double x(int column) const { return (column + 0.5) / sx - 0.5; }
    double y(int row) const { return (row + 0.5) / sy - 0.5; }
};

class Canvas {
public:
    explicit Canvas(const Layout& layout)
        : m_layout(layout), w(layout.width), h(layout.height), px(std::size_t(w) * h) {}

    int width() const { return w; }
    int height() const { return h; }
    Rgb& at(int x, int y) { return px[std::size_t(y) * w + x]; }
    const Rgb& at(int x, int y) const { return px[std::size_t(y) * w + x]; }

    void add(int x, int y, const Rgb& c) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            at(x, y) += c;
    }

    // A soft round spot of light, brightest (= colour) in its centre; in design pixels.
    void glow(double cx, double cy, double sigma, const Rgb& colour) {
        const double fx = cx * m_layout.sx, fy = cy * m_layout.sy;
        const double sigmaX = sigma * m_layout.sx, sigmaY = sigma * m_layout.sy;
        const int reachX = int(std::ceil(sigmaX * 3.2)), reachY = int(std::ceil(sigmaY * 3.2));
        const double kx = 1.0 / (2.0 * sigmaX * sigmaX), ky = 1.0 / (2.0 * sigmaY * sigmaY);
        for (int y = int(fy) - reachY; y <= int(fy) + reachY + 1; ++y)
            for (int x = int(fx) - reachX; x <= int(fx) + reachX + 1; ++x) {
                const double dx = x + 0.5 - fx, dy = y + 0.5 - fy;
                const double f = std::exp(-dx * dx * kx - dy * dy * ky);
                if (f > 0.002)
                    add(x, y, colour * f);
            }
    }

    // Every pixel anew, from where it lies in the design and its colour so far.
    void forEach(const std::function<Rgb(double, double, const Rgb&)>& shade) {
        for (int y = 0; y < h; ++y) {
            const double dy = m_layout.y(y);
            for (int x = 0; x < w; ++x)
                at(x, y) = shade(m_layout.x(x), dy, at(x, y));
        }
    }

    // Every pixel anew, by its place in the file.
    void forEachPixel(const std::function<Rgb(int, int, const Rgb&)>& shade) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = shade(x, y, at(x, y));
    }

    // Eight bits per channel with a touch of dither, so that smooth gradients show no bands.
    QImage toImage(std::uint32_t seed) const {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const Rgb& c = at(x, y);
                auto channel = [&](double v, std::uint32_t salt) {
                    const double d = (hash3(x, y, seed + salt) & 0xFFFF) / 65535.0 - 0.5;
                    return std::clamp(int(std::floor(clamp01(v) * 255.0 + 0.5 + d * 0.9)), 0, 255);
                };
                line[x] = qRgb(channel(c.r, 1), channel(c.g, 2), channel(c.b, 3));
            }
        }
        return img;
    }

    static Canvas fromImage(const QImage& source, const Layout& layout) {
        const QImage img = source.convertToFormat(QImage::Format_RGB32);
        Canvas c(layout);
        for (int y = 0; y < c.h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < c.w; ++x)
                c.at(x, y) = rgb8(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
        }
        return c;
    }
    static Canvas fromImage(const QImage& source) {
        return fromImage(source, Layout::pixels(source.width(), source.height()));
    }

private:
    Layout m_layout;
    int w, h;
    std::vector<Rgb> px;
};

// ---------------------------------------------------------------------------------------------
// Randomness

// splitmix64: gives the same numbers with every compiler and library, unlike the standard
// distributions, whose results differ between library implementations.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return std::min(n - 1, int(uniform() * n)); }
    bool chance(double p) { return uniform() < p; }
    // A bell curve with deviation 1 (sum of four uniforms).
    double bell() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508; }

private:
    std::uint64_t state;
};

// Gradient noise after Ken Perlin, with a seeded permutation.
class Noise {
public:
    explicit Noise(std::uint64_t seed) {
        std::array<int, 256> p{};
        std::iota(p.begin(), p.end(), 0);
        Random rng(seed);
        for (int i = 255; i > 0; --i)
            std::swap(p[i], p[rng.below(i + 1)]);
        for (int i = 0; i < 512; ++i)
            perm[i] = p[i & 255];
    }

    // About -1 … 1.
    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int X = int(fx) & 255, Y = int(fy) & 255;
        const double xf = x - fx, yf = y - fy;
        const double u = fade(xf), v = fade(yf);
        const int aa = perm[perm[X] + Y], ab = perm[perm[X] + Y + 1];
        const int ba = perm[perm[X + 1] + Y], bb = perm[perm[X + 1] + Y + 1];
        const double x1 = mix(grad(aa, xf, yf), grad(ba, xf - 1, yf), u);
        const double x2 = mix(grad(ab, xf, yf - 1), grad(bb, xf - 1, yf - 1), u);
        return mix(x1, x2, v) * 1.4;
    }

    // Octaves of noise; each is turned a little to hide the lattice.
    double fbm(double x, double y, int octaves, double gain = 0.5) const {
        double sum = 0, amp = 1, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x, y);
            norm += amp;
            amp *= gain;
            const double nx = x * 1.6 - y * 1.2 + 19.1;
            const double ny = x * 1.2 + y * 1.6 + 7.3;
            x = nx;
            y = ny;
        }
        return sum / norm;
    }

private:
    static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double grad(int hash, double x, double y) {
        switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return x - y;
        case 2:
            return -x + y;
        case 3:
            return -x - y;
        case 4:
            return x * 1.41421;
        case 5:
            return -x * 1.41421;
        case 6:
            return y * 1.41421;
        default:
            return -y * 1.41421;
        }
    }
    std::array<int, 512> perm{};
};

// ---------------------------------------------------------------------------------------------
// Galaxy: a spiral galaxy on a star field, behind the numbered places of the board.

Rgb starColour(Random& rng) {
    const double t = rng.uniform();
    if (t < 0.30)
        return rgb8(190, 210, 255);
    if (t < 0.70)
        return rgb8(245, 245, 255);
    if (t < 0.90)
        return rgb8(255, 240, 210);
    return rgb8(255, 205, 160);
}

// Where the Greek board writes the position of each place, "(1)" … "(27)", on this
// picture: the labels' left edges and tops on the board (a pixel below the rows'
// numbers), less the picture's own place there (3, 12). Their dark red letters
// need a light ground and the light place numbers just beside them a dark one,
// so each position gets a small pale tag of its own.
constexpr double kPositionLefts[] = {84 - 3, 212 - 3, 348 - 3};
constexpr double kPositionTops[] = {21 - 12,  57 - 12,  97 - 12,  137 - 12, 177 - 12,
                                    213 - 12, 253 - 12, 293 - 12, 329 - 12};

// A tag: from just left of the label to past its end, a pixel above and below its
// letters. "(1)" … "(9)" in the first three rows are narrower than the rest.
QRectF positionTag(int row, int column) {
    return {kPositionLefts[column] - 2, kPositionTops[row] - 1, row < 3 ? 24.0 : 32.0, 21.0};
}

// How far a point lies outside a rounded rectangle (negative inside).
double outsideRoundedRect(double x, double y, const QRectF& r, double radius) {
    const double hx = r.width() / 2 - radius, hy = r.height() / 2 - radius;
    const double qx = std::abs(x - r.center().x()) - hx;
    const double qy = std::abs(y - r.center().y()) - hy;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
           radius;
}

// The top-left `size` pixels of a larger sky, at `zoom` pixels a design pixel.
QImage makeGalaxy(bool positionTags, QSize size, int zoom) {
    const int W = 437, H = 575; // where the stars are strewn
    const Layout layout = Layout::cut(size, zoom);
    Canvas sky(layout);
    Noise nebula(11), warp(12), dust(13), clumps(14), mottle(15);
    Random rng(1001);

    // Deep space with a faint haze of violet and teal nebulosity.
    sky.forEach([&](double x, double y, const Rgb&) {
        const double n1 = nebula.fbm(x / 170.0, y / 170.0, 5);
        const double n2 = nebula.fbm(x / 95.0 + 40.0, y / 95.0 - 13.0, 5);
        Rgb c = rgb8(3, 3, 9);
        c += rgb8(9, 3, 13) * smoothstep(-0.05, 0.65, n1);
        c += rgb8(0, 5, 10) * smoothstep(0.05, 0.7, n2);
        return c;
    });

    // The galaxy is a flat disc, turned by `angle` and tilted so that it looks squashed.
    // Its bright core lies between the second and the third column of places, away
    // from the light place numbers, which need the dark sky behind them.
    const double cx = 281.0, cy = 280.0, scale = 215.0;
    const double angle = -52.0 * Pi / 180.0, tilt = 0.58;
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double pitch = std::tan(21.0 * Pi / 180.0);
    const int arms = 2;

    // Brightness of the spiral arms at a point of the disc (in disc pixels).
    auto armPhase = [&](double u, double v) {
        const double r = std::max(std::hypot(u, v) / scale, 0.015);
        const double theta = std::atan2(v, u);
        return theta - std::log(r) / pitch + 0.45 * warp.fbm(u / 70.0, v / 70.0, 4);
    };
    auto armAt = [&](double u, double v) {
        const double a = 0.5 + 0.5 * std::cos(arms * armPhase(u, v));
        return std::pow(a, 3.5);
    };

    Canvas light(layout);
    const Rgb bulgeColour = rgb8(255, 232, 196);
    const Rgb discColour = rgb8(200, 200, 230);
    const Rgb armColour = rgb8(150, 180, 255);
    const Rgb haloColour = rgb8(90, 110, 170);
    light.forEach([&](double x, double y, const Rgb&) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double u = dx * ca + dy * sa;
        const double v = (-dx * sa + dy * ca) / tilt;
        const double r = std::hypot(u, v) / scale;
        const double rb = std::hypot(u, v * tilt / 0.82) / scale; // the bulge is rounder

        const double psi = armPhase(u, v);
        const double wave = 0.5 + 0.5 * std::cos(arms * psi);
        const double arm = std::pow(wave, 3.5);
        const double armGlow = std::pow(wave, 1.3); // the soft light around each arm
        const double knots =
            0.45 + 0.75 * smoothstep(-0.35, 0.55, clumps.fbm(u / 22.0, v / 22.0, 4));
        const double armEnvelope =
            smoothstep(0.03, 0.2, r) * std::exp(-r / 0.5) * (1.0 - smoothstep(0.75, 1.25, r));

        // Dust lanes trail on the inner edge of each arm and darken what lies behind.
        const double lane = std::pow(0.5 + 0.5 * std::cos(arms * (psi - 0.55)), 7.0);
        const double lumps = smoothstep(-0.25, 0.45, dust.fbm(u / 16.0, v / 16.0, 5));
        const double dusty = lane * (0.35 + 0.65 * lumps) * smoothstep(0.05, 0.18, r) *
                             (1.0 - smoothstep(0.65, 1.0, r));
        const double pass = 1.0 - 0.75 * dusty;

        const double grain = 0.8 + 0.2 * mottle.fbm(u / 6.0, v / 6.0, 3);
        const double disc = 0.32 * std::exp(-r / 0.2) * grain;
        const double bulge = 2.2 * std::exp(-std::pow(rb / 0.035, 0.85)) +
                             0.35 * std::exp(-(rb / 0.13) * (rb / 0.13));
        const double halo = 0.05 * std::exp(-r / 0.5);

        Rgb c = bulgeColour * bulge * (0.55 + 0.45 * pass);
        c += discColour * disc * pass;
        c += armColour * ((0.6 * arm * knots + 0.14 * armGlow) * armEnvelope * pass);
        c += haloColour * halo;
        return c;
    });

    auto toScreen = [&](double u, double v, double& sx, double& sy) {
        const double vt = v * tilt;
        sx = cx + u * ca - vt * sa;
        sy = cy + u * sa + vt * ca;
    };

    // Young star clusters strung along the arms, mostly blue-white, a few glowing pink.
    for (int i = 0; i < 1400; ++i) {
        const double r = scale * std::sqrt(rng.range(0.01, 0.9));
        const double theta = rng.range(0, 2 * Pi);
        const double u = r * std::cos(theta), v = r * std::sin(theta);
        const double want = armAt(u, v) * (1.0 - smoothstep(0.6, 0.95, r / scale));
        if (rng.uniform() > want * want || r / scale < 0.12) {
            rng.next();
            rng.next();
            continue;
        }
        double sx = 0, sy = 0;
        toScreen(u, v, sx, sy);
        const bool pink = rng.chance(0.1);
        const double strength = rng.range(0.08, 0.32);
        light.glow(sx, sy, rng.range(0.55, 1.0),
                   (pink ? rgb8(255, 120, 170) : rgb8(190, 215, 255)) * strength);
    }

    // Foreground stars: many faint, a few bright ones with a halo and a cross of rays.
    for (int i = 0; i < 2600; ++i) {
        const double x = rng.range(0, W), y = rng.range(0, H);
        const double b = 0.05 + 0.55 * std::pow(rng.uniform(), 5.0);
        light.glow(x, y, rng.range(0.42, 0.62), starColour(rng) * b);
    }
    for (int i = 0; i < 45; ++i) {
        const double x = rng.range(0, W), y = rng.range(0, H);
        const Rgb c = starColour(rng);
        light.glow(x, y, rng.range(0.7, 1.0), c * rng.range(0.6, 1.1));
        light.glow(x, y, 3.0, c * 0.035);
    }
    for (int i = 0; i < 7; ++i) {
        const double x = rng.range(10, W - 10), y = rng.range(10, H - 10);
        const Rgb c = starColour(rng);
        const double len = rng.range(7, 13);
        light.glow(x, y, 1.1, c * 1.6);
        light.glow(x, y, 4.0, c * 0.06);
        for (double t = -len; t <= len; t += 0.5) {
            const double f = 0.22 * std::exp(-std::abs(t) / len * 3.5);
            light.glow(x + t, y, 0.45, c * f);
            light.glow(x, y + t, 0.45, c * f);
        }
    }

    // Add the light to the sky and roll the highlights off softly.
    sky.forEachPixel([&](int x, int y, const Rgb& c) {
        const Rgb l = c + light.at(x, y);
        auto tone = [](double v) { return 1.0 - std::exp(-v * 1.15); };
        return Rgb{tone(l.r), tone(l.g), tone(l.b)};
    });
    if (positionTags) {
        // Frosted tags, lit from above, a faint glow around them; the sky shows
        // through a little.
        sky.forEach([&](double x, double y, const Rgb& c) {
            const double px = x + 0.5, py = y + 0.5;
            double out = 1e9; // from the nearest tag
            QRectF nearest;
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 3; ++column) {
                    const QRectF tag = positionTag(row, column);
                    const double d = outsideRoundedRect(px, py, tag, 4.5);
                    if (d < out) {
                        out = d;
                        nearest = tag;
                    }
                }
            const double cover = clamp01(0.5 - out * layout.sx); // edges smooth over a pixel
            const double glow = out > 0 ? 0.12 * std::exp(-out / 2.0) : 0.0;
            const double down = clamp01((py - nearest.top()) / nearest.height());
            const Rgb face = mix(rgb8(244, 242, 252), rgb8(208, 208, 230), down);
            return mix(c + rgb8(200, 200, 235) * glow, face, cover * 0.9);
        });
    }
    return sky.toImage(1);
}

// ---------------------------------------------------------------------------------------------
// Wood: a board of planks with a coloured frame.

// The knot of the wood, centre and half axes in pixels.
const QPointF kKnot(21, 487);
const QSizeF kKnotRadii(27, 17);

QImage makeWood(QSize size) {
    const int W = 405, H = 500;
    const Layout layout = Layout::stretched(QSize(W, H), size);
    Noise bend(21), fibre(22), figure(23), pores(24);
    Random rng(2002);

    // Three columns of planks; two have a butt joint, the ends staggered.
    struct Board {
        double x0, x1, y0, y1;
        double pith, depth, slope, spacing, phase;
        Rgb tint;
    };
    std::vector<Board> boards;
    const double cols[4] = {0, W / 3.0, 2 * W / 3.0, double(W)};
    const std::vector<std::vector<double>> joints = {{}, {H * 0.62}, {H * 0.23}};
    for (int c = 0; c < 3; ++c) {
        std::vector<double> ys = {0};
        for (double j : joints[c])
            ys.push_back(j);
        ys.push_back(H);
        for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
            Board b{};
            b.x0 = cols[c];
            b.x1 = cols[c + 1];
            b.y0 = ys[k];
            b.y1 = ys[k + 1];
            // Most boards are cut across the rings (arches); some beside the heart of
            // the log, where the rings run nearly straight.
            const bool straight = rng.chance(0.3);
            b.pith = straight ? -rng.range(1.5, 3.0) * (b.x1 - b.x0)
                              : rng.range(0.25, 0.75) * (b.x1 - b.x0);
            b.depth = straight ? rng.range(0, 40) : rng.range(45, 120);
            b.slope = rng.range(0.1, 0.22) * (rng.chance(0.5) ? 1 : -1);
            b.spacing = rng.range(6.5, 9.5);
            b.phase = rng.range(0, 1);
            const double shade = rng.range(0.92, 1.06);
            b.tint = {shade * rng.range(0.98, 1.03), shade, shade * rng.range(0.95, 1.02)};
            boards.push_back(b);
        }
    }

    const Rgb early = rgb8(200, 140, 84);
    const Rgb late = rgb8(112, 60, 28);
    Canvas wood(layout);
    wood.forEach([&](double x, double y, const Rgb&) {
        const double px = x + 0.5, py = y + 0.5;
        const Board* b = &boards.front();
        for (const Board& cand : boards)
            if (px >= cand.x0 && px < cand.x1 && py >= cand.y0 && py < cand.y1)
                b = &cand;
        const double id = double(b - &boards.front()) * 37.0;

        // Growth rings of a log cut lengthways: the cut leans through the rings, which
        // draws the arches of flat-sawn grain.
        const double lx = px - b->x0 - b->pith + 9.0 * bend.fbm(px / 110.0 + id, py / 380.0, 4) +
                          2.0 * bend.fbm(px / 24.0 - id, py / 80.0, 3);
        const double ly = py - b->y0;
        const double dz = b->depth + (ly - (b->y1 - b->y0) * 0.5) * b->slope;
        const double radius = std::sqrt(lx * lx + dz * dz);
        // Years grow unevenly: wide rings and narrow ones, some darker than others.
        const double uneven =
            radius + 0.9 * b->spacing * bend.fbm(radius / (2.5 * b->spacing), id + 3.7, 3);
        const double ring =
            uneven / b->spacing + b->phase + 0.12 * bend.fbm(px / 35.0, py / 140.0 + id, 3);
        const double year = std::floor(ring);
        const double strength =
            0.5 +
            0.5 * (hash3(std::uint32_t(int(year) + 4096), std::uint32_t(id), 77) & 255) / 255.0;
        const double t = ring - year;
        const double latewood =
            strength * smoothstep(0.68, 0.92, t) * (1.0 - smoothstep(0.94, 1.0, t));

        const double streak = fibre.fbm(px / 2.2 + id, py / 70.0, 3);
        const double broad = figure.fbm(px / 160.0 + id, py / 260.0, 3);
        const double pore = smoothstep(0.45, 0.8, pores.fbm(px / 1.3, py / 9.0, 2));

        double darkness = 0.7 * latewood + 0.24 * streak + 0.14 * broad + 0.14 * pore;
        darkness = std::clamp(darkness + 0.1, 0.0, 1.0);
        Rgb c = mix(early, late, darkness) * b->tint;

        // A dark knot in the bottom left corner, half under the frame, ringed by
        // the grain that grew around it. The Greek board's silver "click" lies on it.
        const double kx = (px - kKnot.x()) / kKnotRadii.width();
        const double ky = (py - kKnot.y()) / kKnotRadii.height();
        const double k = std::hypot(kx, ky) * (1.0 + 0.05 * bend.fbm(kx * 0.8 + 5.0, ky * 0.8, 3));
        const double heart = 1.0 - smoothstep(0.88, 1.0, k);
        const double rings = std::pow(0.5 + 0.5 * std::cos((k - 1.0) * 2.0 * Pi * 2.4), 2.0);
        const double around = (1.0 - smoothstep(1.0, 1.9, k)) * (1.0 - heart);
        const double inner = 0.5 + 0.5 * std::cos(k * 2.0 * Pi * 3.2);
        const Rgb knot = mix(rgb8(50, 26, 11), rgb8(82, 44, 19), 0.6 * inner * k + 0.2 * streak);
        c = mix(c, late * b->tint, around * rings * 0.6);
        c = mix(c, knot, heart);

        // Joints between boards: a dark gap with a slightly rounded edge either side.
        const double dxl = px - b->x0, dxr = b->x1 - px;
        const double dyt = py - b->y0, dyb = b->y1 - py;
        auto edge = [](double d, bool outer) {
            if (outer)
                return 1.0;
            if (d < 1.0)
                return 0.42;
            return 1.0 - 0.16 * std::exp(-(d - 1.0) / 1.6);
        };
        c = c * edge(dxl, b->x0 <= 0) * edge(dxr, b->x1 >= W) * edge(dyt, b->y0 <= 0) *
            edge(dyb, b->y1 >= H);

        // A soft sheen of varnish from the upper left, and darker corners.
        const double nx = px / W - 0.5, ny = py / H - 0.5;
        const double sheen =
            1.0 +
            0.07 * std::exp(-((nx + 0.2) * (nx + 0.2) * 3.0 + (ny + 0.25) * (ny + 0.25) * 2.0));
        const double vignette = 1.0 - 0.18 * (nx * nx + ny * ny);
        return c * (sheen * vignette);
    });
    return wood.toImage(2);
}

// A raised frame of `width` control pixels around the board, lit from the upper left,
// on a picture of `scale` pixels a control pixel.
QImage framed(const QImage& board, const Rgb& colour, int width, int scale) {
    Canvas c = Canvas::fromImage(board);
    const int W = c.width(), H = c.height();
    const double profile[] = {0.55, 1.18, 1.3, 1.08, 0.9, 0.68};
    c.forEachPixel([&](int x, int y, const Rgb& px) {
        const int left = x, top = y, right = W - 1 - x, bottom = H - 1 - y;
        const int d = std::min({left, top, right, bottom});
        const int band = d / scale; // control pixels in from the edge
        if (band >= width)
            return band == width ? px * 0.62 : band == width + 1 ? px * 0.82 : px;
        const bool lit = (d == left || d == top) && !(d == right || d == bottom);
        const int step = std::min(band * 6 / width, 5);
        double f = profile[step];
        f *= (lit == (step < 3)) ? 1.1 : 0.86; // outer slope faces the light, inner slope away
        return colour * f;
    });
    return c.toImage(3);
}

// ---------------------------------------------------------------------------------------------
// Sunflowers: a field under a summer sky, washed out to a faint background.

struct Plant {
    double x, z, height, tilt, squash, turn;
    std::uint64_t seed;
};

void drawLeaf(QPainter& p, QPointF base, double length, double angle, const Rgb& colour,
              double haze, const Rgb& hazeColour) {
    QPainterPath leaf;
    const double w = length * 0.42;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.15, -w * 1.1, length * 0.7, -w * 0.9, length, 0);
    leaf.cubicTo(length * 0.7, w * 0.9, length * 0.15, w * 1.1, 0, 0);
    p.save();
    p.translate(base);
    p.rotate(angle);
    QLinearGradient g(0, -w, 0, w);
    g.setColorAt(0, qcolor(mix(colour * 1.2, hazeColour, haze)));
    g.setColorAt(1, qcolor(mix(colour * 0.75, hazeColour, haze)));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(leaf);
    if (length > 18) {
        p.setPen(QPen(qcolor(mix(colour * 1.35, hazeColour, haze), 0.8), length * 0.025));
        QPainterPath rib;
        rib.moveTo(0, 0);
        rib.quadTo(length * 0.5, -w * 0.08, length * 0.92, 0);
        p.setBrush(Qt::NoBrush);
        p.drawPath(rib);
    }
    p.restore();
}

void drawHead(QPainter& p, double radius, Random& rng, double haze, const Rgb& hazeColour) {
    auto tinted = [&](const Rgb& c, double a = 1.0) { return qcolor(mix(c, hazeColour, haze), a); };
    p.setPen(Qt::NoPen);

    // Two rings of petals, the back ring darker and set between the front ones.
    const int count = 21 + rng.below(14);
    for (int layer = 0; layer < 2; ++layer) {
        const double len = radius * (layer == 0 ? 0.62 : 0.58);
        const double wid = radius * (layer == 0 ? 0.2 : 0.22);
        for (int i = 0; i < count; ++i) {
            const double a = (i + (layer == 0 ? 0.5 : 0.0)) * 360.0 / count + rng.range(-5, 5);
            const Rgb base = layer == 0 ? rgb8(226, 150, 10) : rgb8(250, 196, 24);
            const Rgb c = base * rng.range(0.92, 1.06);
            p.save();
            p.rotate(a);
            QPainterPath petal;
            const double r0 = radius * 0.36, l = len * rng.range(0.85, 1.1);
            petal.moveTo(r0, 0);
            petal.cubicTo(r0 + l * 0.3, -wid, r0 + l * 0.8, -wid * 0.8, r0 + l, 0);
            petal.cubicTo(r0 + l * 0.8, wid * 0.8, r0 + l * 0.3, wid, r0, 0);
            p.setBrush(tinted(c));
            p.drawPath(petal);
            p.restore();
        }
    }

    // The disc of florets: a ring of yellow-green pollen, then brown seeds.
    const double disc = radius * 0.42;
    QRadialGradient g(QPointF(-disc * 0.15, -disc * 0.2), disc * 1.1);
    g.setColorAt(0.0, tinted(rgb8(128, 66, 14)));
    g.setColorAt(0.55, tinted(rgb8(96, 46, 10)));
    g.setColorAt(0.85, tinted(rgb8(136, 80, 14)));
    g.setColorAt(1.0, tinted(rgb8(176, 132, 24)));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), disc, disc);
    if (disc > 10) {
        const double golden = 137.50776 * Pi / 180.0;
        const int seeds = int(disc * disc / 2.8);
        const double spread = disc * 0.94 / std::sqrt(double(seeds));
        for (int i = 1; i < seeds; ++i) {
            const double r = spread * std::sqrt(double(i));
            const double a = i * golden;
            const double s = spread * 0.42;
            const bool pale = r > disc * 0.78;
            p.setBrush(tinted(pale ? rgb8(196, 150, 30) : rgb8(64, 30, 6), 0.7));
            p.drawEllipse(QPointF(r * std::cos(a), r * std::sin(a)), s, s);
        }
    }
}

// At its design size: its many small plants are drawn at full detail and averaged
// down to the size shown (see main).
QImage makeSunflowers() {
    const int W = 1788, H = 1038;
    const double horizon = 330.0, focal = 900.0, eye = 2.15;
    Noise clouds(31), trees(32), ground(33), fieldNoise(34);
    const Rgb haze = rgb8(200, 214, 226);

    // The far edge of the field is lined with trees: the outline of many round crowns.
    std::vector<double> treeTop(W, horizon);
    {
        Random crowns(3001);
        for (double x = -20; x < W + 20; x += crowns.range(4, 10)) {
            const double tall = 6 + 22 * smoothstep(-0.3, 0.6, trees.fbm(x / 140.0, 0.5, 4));
            const double r = crowns.range(4, 11);
            const double cy = horizon - tall + r;
            for (int px = int(x - r); px <= int(x + r); ++px)
                if (px >= 0 && px < W) {
                    const double dx = px + 0.5 - x;
                    if (dx * dx < r * r)
                        treeTop[px] = std::min(treeTop[px], cy - std::sqrt(r * r - dx * dx));
                }
        }
    }

    // Sky with soft clouds, the trees, and the field's foliage beneath.
    Canvas base(Layout::pixels(W, H));
    base.forEachPixel([&](int x, int y, const Rgb&) {
        if (y < horizon + 2) {
            const double t = y / horizon;
            Rgb c = mix(rgb8(86, 150, 222), rgb8(196, 222, 244), std::pow(t, 1.3));
            const double n = clouds.fbm(x / 330.0, y / 110.0, 6);
            const double cover = smoothstep(0.05, 0.55, n) * (1.0 - smoothstep(0.6, 1.0, t));
            const double shade =
                0.86 + 0.14 * smoothstep(-0.2, 0.4, clouds.fbm(x / 90.0, y / 40.0 - 4, 3));
            c = mix(c, rgb8(250, 250, 252) * shade, cover * 0.9);
            const double edge = clamp01(y + 0.5 - treeTop[x] + 0.5);
            if (edge > 0) {
                const double leafy = 0.85 + 0.15 * trees.fbm(x / 6.0, y / 6.0, 2);
                const double low = smoothstep(horizon - 30, horizon, y);
                c = mix(c, mix(rgb8(92, 124, 96) * leafy * (1.0 - 0.12 * low), haze, 0.42), edge);
            }
            return c;
        }
        // Depth of the ground seen at this row; far away it fades into the haze.
        const double z = focal * eye / (y + 0.5 - horizon);
        const double wx = (x + 0.5 - W * 0.5) * z / focal;
        const double n = ground.fbm(wx / 0.35, z / 0.35, z < 30 ? 4 : 2);
        const Rgb leaf = mix(rgb8(40, 78, 22), rgb8(78, 118, 36), smoothstep(-0.5, 0.6, n));
        const double far = 1.0 - std::exp(-z / 70.0);
        Rgb c = mix(leaf * (0.75 + 0.25 * std::min(1.0, z / 20.0)), rgb8(150, 160, 70), far * 0.5);
        return mix(c, haze, far * 0.55);
    });
    QImage img = base.toImage(4).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Plants on a jittered grid of rows, drawn from the back to the front.
    Random rng(3003);
    std::vector<Plant> plants;
    for (double row = 1.05; row < 220.0; row += 0.62) {
        const double halfWidth = row * (W * 0.5 + 80.0) / focal;
        for (double x = -halfWidth; x < halfWidth; x += 0.36) {
            Plant pl{};
            pl.x = x + rng.range(-0.14, 0.14);
            pl.z = row + rng.range(-0.25, 0.25);
            pl.height = 1.78 + 0.14 * rng.bell();
            pl.tilt = rng.range(-14, 14);
            pl.squash = rng.range(0.72, 1.0);
            pl.turn = rng.range(-20, 20);
            pl.seed = rng.next();
            if (pl.z > 0.9)
                plants.push_back(pl);
        }
    }
    std::stable_sort(plants.begin(), plants.end(),
                     [](const Plant& a, const Plant& b) { return a.z > b.z; });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Plant& pl : plants) {
        Random r(pl.seed);
        const double sx = W * 0.5 + focal * pl.x / pl.z;
        const double sy = horizon + focal * (eye - pl.height) / pl.z;
        const double radius = focal * 0.15 / pl.z * r.range(0.85, 1.15);
        if (sx < -radius * 3 || sx > W + radius * 3)
            continue;
        const double fade = 0.62 * (1.0 - std::exp(-pl.z / 60.0));
        const Rgb stemColour = rgb8(58, 96, 26);

        if (radius < 2.6) {
            p.setPen(Qt::NoPen);
            p.setBrush(qcolor(mix(rgb8(240, 180, 20), haze, fade), 0.9));
            p.drawEllipse(QPointF(sx, sy), radius, radius * 0.8);
            continue;
        }

        // The stem runs down to the ground, bowing a little; leaves hang off it.
        const double groundY = horizon + focal * eye / pl.z;
        const double stemWidth = std::max(1.0, radius * 0.13);
        const double lean = r.range(-0.04, 0.04) * (groundY - sy);
        QPainterPath stem;
        stem.moveTo(sx, sy);
        stem.quadTo(sx + lean, (sy + groundY) * 0.5, sx + lean * 0.4, groundY);
        p.setPen(QPen(qcolor(mix(stemColour, haze, fade)), stemWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);

        if (radius >= 4.0) {
            const int leaves = 4 + r.below(4);
            for (int i = 0; i < leaves; ++i) {
                const double h = pl.height * r.range(0.15, 0.85);
                const double ly = horizon + focal * (eye - h) / pl.z;
                if (ly > H + 40)
                    continue;
                const double t = (ly - sy) / std::max(1.0, groundY - sy);
                const double lx = sx + lean * (2 * t * (1 - t)) + lean * 0.4 * t * t;
                const double length = focal * 0.26 / pl.z * r.range(0.7, 1.15);
                const bool right = (i % 2 == 0) != (pl.seed & 1);
                const double angle = right ? r.range(-10, 55) : 180.0 - r.range(-10, 55);
                const Rgb c = rgb8(52, 104, 30) * r.range(0.8, 1.2);
                drawLeaf(p, QPointF(lx, ly), length, angle, c, fade, haze);
            }
        }

        p.save();
        p.translate(sx, sy);
        p.rotate(pl.tilt);
        p.scale(pl.squash, 1.0);
        if (radius < 7.0) {
            p.setPen(Qt::NoPen);
            p.setBrush(qcolor(mix(rgb8(246, 186, 20), haze, fade)));
            p.drawEllipse(QPointF(0, 0), radius * 0.95, radius * 0.95);
            p.setBrush(qcolor(mix(rgb8(80, 48, 16), haze, fade)));
            p.drawEllipse(QPointF(0, 0), radius * 0.42, radius * 0.42);
        } else {
            drawHead(p, radius, r, fade, haze);
        }
        p.restore();
    }

    // Young plants right in front, of which only the leaves reach into the picture.
    for (int i = 0; i < 16; ++i) {
        const double x = (i + rng.range(0.1, 0.9)) * W / 16.0;
        const double y = H + rng.range(-30, 40);
        const double length = rng.range(150, 230);
        const double angle = rng.range(-150, -30);
        drawLeaf(p, QPointF(x, y), length, angle, rgb8(56, 108, 32) * rng.range(0.85, 1.15), 0.0,
                 haze);
    }
    p.end();

    // Wash it out: less colour, then laid at a third of its strength over white.
    Canvas c = Canvas::fromImage(img);
    c.forEachPixel([](int, int, const Rgb& px) {
        const double grey = px.luma();
        const Rgb muted = mix(Rgb{grey, grey, grey}, px, 0.8);
        return mix(Rgb{1, 1, 1}, muted, 0.3);
    });
    return c.toImage(5);
}

// ---------------------------------------------------------------------------------------------
// Landscape: a painted sunset with a bare tree.

void drawBranch(QPainter& p, Random& rng, QPointF base, double angle, double length, double width,
                int depth, const QColor& colour) {
    const double bend = rng.range(-0.18, 0.18) * length;
    const QPointF dir(std::cos(angle), -std::sin(angle));
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = base + dir * length;
    const QPointF ctrl = base + dir * (length * 0.5) + side * bend;
    const double endWidth = width * 0.7;

    // The limb as a tapering chain of round-capped pieces along a gentle curve.
    const int pieces = std::max(2, int(length / 4.0));
    QPointF prev = base;
    for (int i = 1; i <= pieces; ++i) {
        const double t = double(i) / pieces;
        const QPointF pt = base * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + tip * (t * t);
        p.setPen(
            QPen(colour, std::max(0.45, mix(width, endWidth, t)), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(prev, pt);
        prev = pt;
    }
    if (depth == 0 || endWidth < 0.45)
        return;

    // Two or three limbs grow on; the end direction follows the curve.
    const QPointF endDir = tip - ctrl;
    const double endAngle = std::atan2(-endDir.y(), endDir.x());
    const int children = rng.chance(0.28) ? 3 : 2;
    for (int i = 0; i < children; ++i) {
        double spread = rng.range(0.32, 0.62);
        double a = endAngle;
        if (children == 2)
            a += (i == 0 ? spread : -spread) + rng.range(-0.08, 0.08);
        else
            a += (i - 1) * spread + rng.range(-0.1, 0.1);
        // Outer limbs droop a little and reach sideways.
        a += (std::cos(a) > 0 ? -0.06 : 0.06) * (10 - depth) * 0.3;
        const double len = length * rng.range(0.64, 0.8);
        const double w = endWidth * (children == 2 ? rng.range(0.68, 0.8) : 0.62);
        drawBranch(p, rng, tip, a, len, w, depth - 1, colour);
    }
}

QImage makeLandscape(QSize size) {
    const int W = 512, H = 384;
    const Layout layout = Layout::stretched(QSize(W, H), size);
    Noise cloudNoise(41), hills(42), canvasNoise(43), brush(44);
    const double sunX = 372, sunY = 266, sunR = 19;
    const double horizon = 278;

    // Sky from violet overhead through rose to orange and gold at the horizon, with streaks
    // of cloud lit from below.
    Canvas sky(layout);
    const std::vector<std::pair<double, Rgb>> stops = {
        {0.00, rgb8(52, 28, 88)},   {0.30, rgb8(116, 52, 118)}, {0.55, rgb8(196, 84, 102)},
        {0.78, rgb8(240, 138, 64)}, {0.92, rgb8(252, 190, 90)}, {1.00, rgb8(255, 222, 140)}};
    sky.forEach([&](double x, double y, const Rgb&) {
        const double t = std::min(1.0, (y + 0.5) / horizon);
        Rgb c = stops.back().second;
        for (std::size_t i = 0; i + 1 < stops.size(); ++i)
            if (t <= stops[i + 1].first) {
                const double k = (t - stops[i].first) / (stops[i + 1].first - stops[i].first);
                c = mix(stops[i].second, stops[i + 1].second, smoothstep(0, 1, k));
                break;
            }
        // Warm glow around the sun.
        const double dx = (x - sunX) / 1.6, dy = y - sunY;
        const double d = std::sqrt(dx * dx + dy * dy);
        c += rgb8(255, 170, 80) * (0.35 * std::exp(-d / 70.0));
        c += rgb8(255, 230, 170) * (0.5 * std::exp(-d / 18.0));

        // Long thin clouds; the lower ones catch more light.
        const double n = cloudNoise.fbm(x / 150.0, y / 14.0, 5);
        const double cover = smoothstep(0.15, 0.6, n) * smoothstep(20, 80, y) *
                             (1.0 - smoothstep(horizon - 50, horizon - 10, y));
        const double under = smoothstep(0.0, 1.0, (y - 40) / (horizon - 40));
        const Rgb cloud =
            mix(rgb8(88, 44, 96), rgb8(255, 150, 110),
                under * 0.85 + 0.15 * smoothstep(-0.3, 0.3, cloudNoise.fbm(x / 30.0, y / 8.0, 2)));
        c = mix(c, cloud, cover * 0.75);
        return c;
    });
    // The sun's disc, already touching the hills.
    sky.forEach([&](double x, double y, const Rgb& c) {
        const double d = std::hypot(x + 0.5 - sunX, y + 0.5 - sunY);
        const double inside = 1.0 - smoothstep(sunR - 1.0, sunR + 0.8, d);
        return mix(c, rgb8(255, 246, 214), inside);
    });
    QImage img = sky.toImage(6).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(layout.sx, layout.sy); // from here on in the design's pixels
    p.setPen(Qt::NoPen);

    // Three ranges of hills, hazy and purple far off, nearly black close by.
    auto ridge = [&](double base, double amplitude, double scale, double offset) {
        QPainterPath path;
        path.moveTo(-2, H + 2);
        for (int x = -2; x <= W + 2; x += 2)
            path.lineTo(x,
                        base - amplitude * (0.5 + 0.5 * hills.fbm(x / scale + offset, offset, 4)));
        path.lineTo(W + 2, H + 2);
        path.closeSubpath();
        return path;
    };
    {
        QLinearGradient g(0, 230, 0, 300);
        g.setColorAt(0, qcolor(rgb8(150, 74, 112)));
        g.setColorAt(1, qcolor(rgb8(118, 58, 96)));
        p.setBrush(g);
        p.drawPath(ridge(horizon - 2, 40, 110, 3.3));
    }
    {
        QLinearGradient g(0, 250, 0, 320);
        g.setColorAt(0, qcolor(rgb8(78, 36, 70)));
        g.setColorAt(1, qcolor(rgb8(54, 24, 52)));
        p.setBrush(g);
        p.drawPath(ridge(horizon + 16, 34, 80, 8.1));
    }

    // The near ground: a rise on the left where the tree stands.
    const double treeX = 142;
    QPainterPath near;
    near.moveTo(-2, H + 2);
    auto nearY = [&](double x) {
        const double hump = 30 * std::exp(-std::pow((x - treeX) / 150.0, 2));
        return 336 - hump + 4 * hills.fbm(x / 40.0, 21.0, 3) + 0.03 * x;
    };
    for (int x = -2; x <= W + 2; x += 2)
        near.lineTo(x, nearY(x));
    near.lineTo(W + 2, H + 2);
    near.closeSubpath();
    {
        QLinearGradient g(0, 300, 0, H);
        g.setColorAt(0, qcolor(rgb8(34, 16, 34)));
        g.setColorAt(1, qcolor(rgb8(14, 7, 16)));
        p.setBrush(g);
        p.drawPath(near);
    }

    const QColor dark = qcolor(rgb8(18, 8, 20));
    // Grass along the edge of the rise.
    Random grass(4004);
    p.setBrush(Qt::NoBrush);
    for (double x = 0; x < W; x += grass.range(1.2, 3.0)) {
        const double y = nearY(x) + 1.5;
        const double h = grass.range(2, 7) * (grass.chance(0.08) ? 2.0 : 1.0);
        p.setPen(
            QPen(qcolor(rgb8(26, 12, 28)), grass.range(0.6, 1.2), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + grass.range(-2.5, 2.5), y - h));
    }

    // The tree: a short, stout trunk with roots, then the limbs.
    Random tree(4242);
    const double groundY = nearY(treeX) + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    QPainterPath roots;
    roots.moveTo(treeX - 24, groundY + 2);
    roots.quadTo(treeX - 9, groundY - 3, treeX - 7, groundY - 24);
    roots.lineTo(treeX + 7, groundY - 24);
    roots.quadTo(treeX + 10, groundY - 3, treeX + 26, groundY + 3);
    roots.closeSubpath();
    p.drawPath(roots);
    drawBranch(p, tree, QPointF(treeX, groundY - 4), Pi / 2 + 0.05, 70, 15, 10, dark);

    // A few birds heading home.
    p.setPen(QPen(qcolor(rgb8(40, 18, 44)), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double birds[][3] = {{408, 118, 5}, {424, 128, 4}, {396, 134, 3.5}, {440, 112, 3}};
    for (const auto& b : birds) {
        QPainterPath v;
        v.moveTo(b[0] - b[2], b[1] - b[2] * 0.35);
        v.quadTo(b[0] - b[2] * 0.45, b[1] - b[2] * 0.5, b[0], b[1]);
        v.quadTo(b[0] + b[2] * 0.45, b[1] - b[2] * 0.5, b[0] + b[2], b[1] - b[2] * 0.35);
        p.drawPath(v);
    }
    p.end();

    // A painted surface: faint canvas weave and brush strokes.
    Canvas c = Canvas::fromImage(img, layout);
    c.forEach([&](double x, double y, const Rgb& px) {
        const double weave = 0.022 * canvasNoise.fbm(x / 1.7, y / 1.7, 2);
        const double stroke = 0.035 * brush.fbm(x / 26.0, y / 4.0, 3);
        return px * (1.0 + weave + stroke);
    });
    return c.toImage(7);
}

// ---------------------------------------------------------------------------------------------
// The two small backdrops of the counters.

// A display of `shown` control pixels at `scale` pixels a control pixel; its frame
// keeps to whole control pixels.
QImage makeDisplay(QSize shown, int scale) {
    const int W = shown.width() * scale, H = shown.height() * scale;
    const int frame = 5; // control pixels
    Canvas c(Layout::pixels(W, H));
    const Rgb navy = rgb8(22, 44, 110);
    c.forEachPixel([&](int x, int y, const Rgb&) {
        const int left = x, top = y, right = W - 1 - x, bottom = H - 1 - y;
        const int d = std::min({left, top, right, bottom});
        const int band = d / scale; // control pixels in from the edge
        if (band < frame) {
            // A bevelled frame: the outer slope catches the light on top and left, the inner
            // slope falls into the screen.
            const bool lit = (d == left || d == top) && !(d == right || d == bottom);
            const double litSide[] = {1.25, 1.9, 1.35, 0.8, 0.55};
            const double shadeSide[] = {0.45, 0.55, 0.75, 1.25, 1.6};
            return navy * (lit ? litSide[band] : shadeSide[band]);
        }
        // The screen glows, brightest in the middle, a little shaded under the frame.
        const double nx = (x + 0.5 - W * 0.5) / (W * 0.5 - frame * scale);
        const double ny = (y + 0.5 - H * 0.5) / (H * 0.5 - frame * scale);
        const double r = std::sqrt(nx * nx * 0.8 + ny * ny);
        Rgb s = mix(rgb8(255, 255, 255), rgb8(150, 214, 236), smoothstep(0.0, 1.15, r));
        const double inner = double(d - frame * scale) / scale;
        s = s * (1.0 - 0.16 * std::exp(-inner / 1.5));
        return s;
    });
    return c.toImage(8);
}

// White at the top, where the counters and the clock show their digits (the red
// error count needs all the light it can get), to light blue at the bottom.
// The top-left `size` pixels of it, at `scale` pixels a design pixel.
QImage makeGradient(QSize size, int scale) {
    const int W = 123, H = 50;
    Canvas c(Layout::cut(size, scale));
    c.forEach([&](double x, double y, const Rgb&) {
        const double t = 0.85 * smoothstep(0.42, 1.0, (y + 0.5) / H) + 0.15 * (x + 0.5) / W;
        return mix(rgb8(252, 253, 255), rgb8(166, 206, 240), t);
    });
    return c.toImage(9);
}

// ---------------------------------------------------------------------------------------------

bool save(const QImage& img, const QString& folder, const QString& name, int quality) {
    const QString path = QDir(folder).filePath(name);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(img.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "makepictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), img.width(), img.height());
    return true;
}

// The sizes the pictures are shown at, in control pixels.
constexpr QSize kHebrewPlaces(394, 501); // Image_94
constexpr QSize kGreekPlaces(394, 500);  // Image_95
constexpr QSize kHebrewDeal(402, 501);   // Image_BG91
constexpr QSize kGreekDeal(404, 500);    // Image_BG92
// Image8 covers the client area, 868 x 700, and is kept at half detail there.
constexpr QSize kBackground(434, 350);
constexpr QSize kExerciseBackdrop(853, 525); // Image1
constexpr QSize kTimeDisplay(116, 41);       // Image2, Image3, Image4
// Cut for the clock's digits, Image7 (78 x 32), and the exercise's counters, Image5
// and Image6 (67 x 39): as large as both.
constexpr QSize kCounters(78, 39);

} // namespace

int main(int argc, char** argv) {
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const QImage sunflowers = makeSunflowers();
    bool ok = true;
    for (int scale : {1, 2}) {
        auto write = [&](const QImage& img, const char* name, int quality) {
            const QString file = QString::fromLatin1(name) +
                                 (scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@2x.jpg"));
            ok = save(img, folder, file, quality) && ok;
        };
        write(makeGalaxy(false, kHebrewPlaces * scale, scale), "galaxy", 85);
        write(makeGalaxy(true, kGreekPlaces * scale, scale), "galaxy_greek", 85);
        write(framed(makeWood(kHebrewDeal * scale), rgb8(40, 140, 62), 5, scale), "wood_green", 85);
        write(framed(makeWood(kGreekDeal * scale), rgb8(40, 86, 190), 5, scale), "wood_blue", 85);
        write(
            sunflowers.scaled(kBackground * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            "sunflowers", 82);
        write(makeLandscape(kExerciseBackdrop * scale), "landscape", 85);
        write(makeDisplay(kTimeDisplay, scale), "display", 90);
        write(makeGradient(kCounters * scale, scale), "gradient", 90);
    }
    return ok ? 0 : 1;
}
