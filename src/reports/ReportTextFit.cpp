#include "ReportTextFit.h"

#include <QFont>
#include <QtMath>
#include <algorithm>

namespace orv::reports {

namespace {

constexpr double kStep = 0.25;      // points
constexpr double kTextShrink = 0.8; // text is elided below this share of its size
constexpr double kSmallest = 4.0;   // points: a figure never prints smaller
constexpr int kGap = 40;            // twips kept free at a box's edge

} // namespace

const QFontMetricsF& ReportTextFit::metrics(const TextFace& face) {
    auto it = m_metrics.find(face.key());
    if (it == m_metrics.end())
        it = m_metrics.emplace(face.key(), QFontMetricsF(face.font(m_family))).first;
    return it->second;
}

double ReportTextFit::advance(const TextFace& face, const QString& text) {
    QHash<QString, double>& widths = m_advances[face.key()];
    auto it = widths.constFind(text);
    if (it != widths.constEnd())
        return *it;
    const double width = metrics(face).horizontalAdvance(text);
    if (m_remembered >= kRemembered) {
        m_advances.clear();
        m_remembered = 0;
        m_advances[face.key()].insert(text, width);
    } else {
        widths.insert(text, width);
    }
    ++m_remembered;
    return width;
}

bool ReportTextFit::fits(const DisplayItem& item) {
    return advance(item.face(), item.text) <= std::max(1, item.rect.width() - kGap);
}

QSizeF ReportTextFit::wrapped(const TextFace& face, const QString& text, double width, bool anywhere) {
    const int flags = Qt::AlignTop | (anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
    return metrics(face).boundingRect(QRectF(0, 0, width, 1e9), flags, text).size();
}

double ReportTextFit::twoLines(const TextFace& face) {
    auto it = m_twoLines.find(face.key());
    if (it == m_twoLines.end())
        it = m_twoLines.emplace(face.key(), wrapped(face, QStringLiteral("x\nx"), 1e9, false).height()).first;
    return it->second;
}

// The largest size, in steps down from `from` to the smallest, at which the
// text is held (the smallest when none is). A smaller size never holds fewer
// lines, so the sizes are not tried one by one (a long report wraps thousands
// of texts): after the smallest, the steps down from the top double until one
// holds, as the size that holds is most often a step or two down, and the
// sizes between it and the last that did not are halved.
double ReportTextFit::largestHeld(double from, const std::function<bool(double)>& held) {
    const int top = qFloor(from / kStep);
    const int bottom = qCeil(kSmallest / kStep);
    if (top <= bottom || held(top * kStep))
        return std::max(top * kStep, kSmallest);
    if (!held(bottom * kStep))
        return kSmallest;
    int no = top; // does not hold
    int yes = bottom;
    for (int step = 1; top - step > bottom; step *= 2) {
        if (held((top - step) * kStep)) {
            yes = top - step;
            break;
        }
        no = top - step;
    }
    while (no - yes > 1) {
        const int mid = (no + yes) / 2;
        (held(mid * kStep) ? yes : no) = mid;
    }
    return yes * kStep;
}

void ReportTextFit::fit(DisplayItem& item, bool whole, int room) {
    if (item.text.isEmpty() || fits(item))
        return;
    const double width = std::max(1, item.rect.width() - kGap);
    const double smallest = whole ? kSmallest : std::max(kSmallest, item.pointSize * kTextShrink);
    // Widths grow with the size: start from the size that should fit and step down.
    const double wanted = item.pointSize * width / advance(item.face(), item.text);
    double size = std::max(smallest, qFloor(wanted / kStep) * kStep);
    while (size > smallest && advance(item.face().sized(size), item.text) > width)
        size -= kStep;
    const double original = item.pointSize;
    item.pointSize = size;
    if (whole || fits(item))
        return;
    // Wrapped within the section at the largest size whose lines it holds,
    // between words, or within a word too long for the box; at the smallest
    // size the box grows to hold every line.
    const double height = std::max(room, item.rect.height());
    item.wrap = true;
    // Each size is measured once, though the search and the box read it again.
    std::map<std::pair<int, bool>, QSizeF> measured;
    const auto linesAt = [&](double at, bool anywhere) {
        const TextFace face = item.face().sized(at);
        auto it = measured.find({face.key(), anywhere});
        if (it == measured.end())
            it = measured.emplace(std::pair{face.key(), anywhere}, wrapped(face, item.text, width, anywhere))
                     .first;
        return it->second;
    };
    const auto holds = [&](double at, bool anywhere) {
        const QSizeF lines = linesAt(at, anywhere);
        return lines.width() <= width && lines.height() <= height;
    };
    // From the size it was shrunk to up, the text takes two lines at least
    // (its widths grow with the size), so the sizes at which two lines are
    // taller than the room are passed over without laying the text out. Its
    // lines are as tall as the face's where every character is the face's
    // own (Latin-1), and a trailing blank, not measured at a line's end,
    // might let it fit one line after all.
    const bool plain = !item.text.back().isSpace() &&
                       std::all_of(item.text.cbegin(), item.text.cend(),
                                   [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x100; });
    double from = qFloor(original / kStep) * kStep;
    while (plain && from > std::max(size, kSmallest) && twoLines(item.face().sized(from)) > height)
        from -= kStep;
    for (const bool anywhere : {false, true}) {
        item.breakWords = anywhere;
        item.pointSize = largestHeld(from, [&](double at) { return holds(at, anywhere); });
        if (holds(item.pointSize, anywhere))
            break;
    }
    const QSizeF lines = linesAt(item.pointSize, item.breakWords);
    item.rect.setWidth(qCeil(width));
    item.rect.setHeight(std::max(item.rect.height(), qCeil(lines.height())));
    item.held = lines.width() <= width;
}

} // namespace orv::reports
