/*
 * Turns path text into a QPainterPath in a single pass from left to right. Read takes a command
 * letter, or repeats the last one, and Apply reads that command's operands and appends to the
 * path. The current point, the start of the figure and the last control point carry over between
 * commands, because relative coordinates, closes and smooth curves depend on them. Whatever cannot
 * be read ends in Fail, which reports the position reached, so code that has read ahead moves back
 * before calling it.
 */
#include "dialog_services/PathData.h"

#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "core/Exceptions.h"

namespace Ulzo::DialogServices {

namespace {

class PathDataReader {
public:
    explicit PathDataReader(std::string_view text) : text_(text) {}

    QPainterPath Read() {
        SkipSeparators();
        ReadFillRule();
        char command = 0;
        while (true) {
            SkipSeparators();
            if (AtEnd()) break;
            if (std::isalpha(static_cast<unsigned char>(Peek()))) {
                command = text_[position_++];
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // A close takes no operands, so repeating it on a number would consume nothing and
                // the loop would never advance.
                Fail("a command letter");
            }
            // A move followed by further coordinates continues as lines.
            Apply(command);
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        return path_;
    }

private:
    bool AtEnd() const { return position_ >= text_.size(); }
    char Peek() const { return text_[position_]; }
    char Peek(std::size_t at) const { return text_[at]; }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw Core::FormatException("Path data expects " + std::string(expected) + " at position " +
                                    std::to_string(position_) + ".");
    }

    void SkipSeparators() {
        while (!AtEnd() && (std::isspace(static_cast<unsigned char>(Peek())) || Peek() == ',')) ++position_;
    }

    void ReadFillRule() {
        // The rule needs two characters. A lone F is left in place and then fails in Apply as an
        // unknown command.
        if (position_ + 1 < text_.size() && (Peek() == 'F' || Peek() == 'f')) {
            const char rule = text_[position_ + 1];
            if (rule != '0' && rule != '1') Fail("fill rule 0 or 1");
            path_.setFillRule(rule == '1' ? Qt::WindingFill : Qt::OddEvenFill);
            position_ += 2;
        }
    }

    // Takes the longest run that still forms one number, so separators are optional: "10-5" reads
    // as 10 and -5, and "1.5.5" as 1.5 and .5.
    double Number() {
        SkipSeparators();
        const std::size_t start = position_;
        auto digits = [&] {
            const std::size_t from = position_;
            while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) ++position_;
            return position_ > from;
        };
        if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++position_;
        bool any = digits();
        if (!AtEnd() && Peek() == '.') {
            ++position_;
            // Digits on either side of the point are enough, so "5." and ".5" pass but a lone "."
            // does not.
            any = digits() || any;
        }
        if (!any) {
            position_ = start;
            Fail("a number");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            const std::size_t exponentStart = position_++;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++position_;
            // An e without digits after it is no exponent. It is given back and the main loop
            // meets it as a command letter.
            if (!digits()) position_ = exponentStart;
        }
        // from_chars, not strtod: the user's locale must not change the decimal point.
        double value = 0;
        // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
        const char* first = text_.data() + start + (Peek(start) == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, text_.data() + position_, value);
        // Values outside the range of double, such as 1e999, come back as an error here. The
        // position returns to the start of the number for the message.
        if (error != std::errc() || end != text_.data() + position_ || !std::isfinite(value)) {
            position_ = start;
            Fail("a finite number");
        }
        return value;
    }

    // Takes exactly one character, not a number, because flags may be written without separators:
    // in "0110,10" the flags are 0 and 1 and the end point is 10,10.
    bool Flag() {
        SkipSeparators();
        if (AtEnd() || (Peek() != '0' && Peek() != '1')) Fail("an arc flag 0 or 1");
        return text_[position_++] == '1';
    }

    // Relative points are offsets from current_, which moves only once a whole segment is
    // appended. All points of a relative curve are therefore measured from its start.
    QPointF Point(bool relative) {
        const double x = Number();
        const double y = Number();
        return relative ? current_ + QPointF(x, y) : QPointF(x, y);
    }

    void Apply(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
            current_ = Point(relative);
            figureStart_ = current_;
            path_.moveTo(current_);
            // The curve flags may still be set from before the move. With the control point on the
            // current point, Reflected gives the current point either way.
            lastControl_ = current_;
            break;
        case 'L':
            LineTo(Point(relative));
            break;
        case 'H': {
            const double x = Number();
            LineTo({relative ? current_.x() + x : x, current_.y()});
            break;
        }
        case 'V': {
            const double y = Number();
            LineTo({current_.x(), relative ? current_.y() + y : y});
            break;
        }
        case 'C': {
            // The points are read into locals because C++ does not fix the order in which
            // arguments are evaluated, and each read advances the position.
            const QPointF first = Point(relative);
            const QPointF second = Point(relative);
            CubicTo(first, second, Point(relative));
            break;
        }
        case 'S': {
            const QPointF first = Reflected(lastWasCubic_);
            const QPointF second = Point(relative);
            CubicTo(first, second, Point(relative));
            break;
        }
        case 'Q': {
            const QPointF control = Point(relative);
            QuadTo(control, Point(relative));
            break;
        }
        case 'T':
            // The argument order does not matter here: Point changes only the read position, which
            // Reflected does not use.
            QuadTo(Reflected(lastWasQuad_), Point(relative));
            break;
        case 'A': {
            const double rx = Number();
            const double ry = Number();
            const double rotation = Number();
            const bool largeArc = Flag();
            const bool sweep = Flag();
            ArcTo(rx, ry, rotation, largeArc, sweep, Point(relative));
            break;
        }
        case 'Z':
            path_.closeSubpath();
            // Later relative commands count from the start of the closed figure: after "M10,10
            // l5,0 z", "l0,5" ends at 10,15.
            current_ = figureStart_;
            Reset();
            break;
        default:
            // Read has already stepped past the letter; going back makes the message point at it.
            --position_;
            Fail("a path command");
        }
    }

    // Mirrors the last control point through the current point, so the curves join smoothly:
    // current 10,0 and control 8,3 give 12,-3. After a different kind of command the current point
    // itself serves as the control.
    QPointF Reflected(bool previousMatches) const { return previousMatches ? current_ * 2 - lastControl_ : current_; }

    void Reset() {
        lastControl_ = current_;
        lastWasCubic_ = lastWasQuad_ = false;
    }

    void LineTo(QPointF point) {
        path_.lineTo(point);
        current_ = point;
        Reset();
    }

    void CubicTo(QPointF first, QPointF second, QPointF end) {
        path_.cubicTo(first, second, end);
        current_ = end;
        lastControl_ = second;
        lastWasCubic_ = true;
        lastWasQuad_ = false;
    }

    void QuadTo(QPointF control, QPointF end) {
        path_.quadTo(control, end);
        current_ = end;
        lastControl_ = control;
        lastWasQuad_ = true;
        lastWasCubic_ = false;
    }

    // The endpoint arc of the path language, converted to its centre form and
    // drawn as cubic segments of at most a quarter turn.
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, QPointF end) {
        const QPointF start = current_;
        rx = std::abs(rx);
        ry = std::abs(ry);
        // No arc is drawn between equal points. Leaving here also keeps the denominator below from
        // being zero.
        if (start == end) return Reset();
        if (rx == 0 || ry == 0) return LineTo(end);

        const double phi = rotationDegrees * std::numbers::pi / 180.0;
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const double dx = (start.x() - end.x()) / 2, dy = (start.y() - end.y()) / 2;
        const double x1 = cosPhi * dx + sinPhi * dy;
        const double y1 = -sinPhi * dx + cosPhi * dy;

        const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Radii too short to span the two points grow by the same factor until they just reach.
        // From 0,0 to 20,0 with radii of 5, lambda is 4, so both become 10 and the centre falls
        // midway at 10,0.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After such scaling the numerator should be zero, but rounding can leave it slightly
        // negative, and the root would then be NaN.
        double factor = std::sqrt(std::max(0.0, numerator / denominator));
        // Two ellipses of these radii pass through both points; the sign picks the centre that
        // suits the two flags.
        if (largeArc == sweep) factor = -factor;
        const double cx1 = factor * rx * y1 / ry;
        const double cy1 = -factor * ry * x1 / rx;
        const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2;
        const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2;

        // The signed angle from the first vector to the second, between -pi and pi.
        auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // The turn must have the sign that sweep asks for, so it goes the other way round if
        // needed: +90 degrees without sweep becomes -270.
        if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
        if (sweep && delta < 0) delta += 2 * std::numbers::pi;

        // The small subtraction keeps rounding from splitting an exact quarter turn in two. At
        // least one segment remains, so the division below is defined.
        const int segments =
            std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
        const double step = delta / segments;
        // The handle length that makes a cubic follow a circular arc, about 0.5523 of the radius
        // for a quarter turn. It takes the sign of the step, so it suits both directions.
        const double handle = 4.0 / 3.0 * std::tan(step / 4);
        // The point at angle t, shifted along the tangent by the handle: forwards for along = 1,
        // backwards for -1, not at all when scale is 0.
        auto onEllipse = [&](double t, double scale, double along) {
            const double ex = rx * (std::cos(t) - scale * along * std::sin(t));
            const double ey = ry * (std::sin(t) + scale * along * std::cos(t));
            return QPointF(cx + cosPhi * ex - sinPhi * ey, cy + sinPhi * ex + cosPhi * ey);
        };
        double t = theta;
        for (int i = 0; i < segments; ++i) {
            const double next = t + step;
            const QPointF first = onEllipse(t, handle, 1);
            const QPointF second = onEllipse(next, handle, -1);
            // The last segment uses the given end point itself, so rounding leaves no gap before
            // the next command.
            const QPointF segmentEnd = (i == segments - 1) ? end : onEllipse(next, 0, 0);
            path_.cubicTo(first, second, segmentEnd);
            t = next;
        }
        current_ = end;
        Reset();
    }

    std::string_view text_;
    std::size_t position_ = 0;
    QPainterPath path_;
    QPointF current_;
    QPointF figureStart_;
    QPointF lastControl_;
    bool lastWasCubic_ = false;
    bool lastWasQuad_ = false;
};

}  // namespace

// The reader holds only a view of the text, which has to stay alive until Read returns.
QPainterPath ParsePathData(std::string_view pathData) { return PathDataReader(pathData).Read(); }

}  // namespace Ulzo::DialogServices
