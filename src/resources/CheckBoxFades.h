#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "dialog_services/ResourceDictionary.h"

class QAbstractItemView;

namespace Ulzo::Resources {

// The colours a check box's square and mark are painted in.
struct CheckBoxColors {
    QColor Stroke;
    QColor Fill;
    QColor Glyph;

    bool operator==(const CheckBoxColors&) const = default;
};

// The mark inside a check box's square.
enum class CheckMark { None, Check, Dash };

// What a check box's square and mark show at one moment. A mark on its way
// out is still named, with its fading opacity.
struct CheckBoxLook {
    CheckBoxColors Colors;
    CheckMark Mark = CheckMark::None;
    double MarkOpacity = 1.0;

    bool operator==(const CheckBoxLook&) const = default;
};

// Moves each check box's colours from what it showed to its new state's over
// FadeMilliseconds and fades its mark in and out over MarkFadeMilliseconds,
// both linearly. A style keeps no state per widget, so the style asks here
// at each paint; a fade under way asks for the next frame. A check box is a
// widget of its own or a row's box in a list, told apart by view and row.
// A change of theme recolours at once.
class CheckBoxFades {
public:
    static constexpr int FadeMilliseconds = 150;
    static constexpr int MarkFadeMilliseconds = 100;

    // What the check box shows now on its way to the target look.
    CheckBoxLook Shown(const QWidget& box, const CheckBoxLook& target, Ulzo::DialogServices::ThemeVariant variant);

    // The same for the box of the view's item; the item is repainted while
    // it fades.
    CheckBoxLook Shown(const QAbstractItemView& view, const QModelIndex& item, const CheckBoxLook& target,
                       Ulzo::DialogServices::ThemeVariant variant);

private:
    // A box's place: its widget, and for a list row the row's position. The
    // fade keeps the row itself too, to tell whether another row has taken
    // the place since (a removal, a reset).
    struct Key {
        const QWidget* Widget;
        const QAbstractItemModel* Model;
        int Row;
        int Column;
        quintptr Parent;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // A linear move from one value to another, at rest while its clock is
    // not running.
    template <typename Value>
    struct Transition {
        Value From{};
        Value To{};
        QElapsedTimer Clock;

        // Where a move lasting the milliseconds stands now.
        Value Now(int milliseconds) const;
        // Heads for the value from wherever the move stands, and says whether
        // it is still under way.
        bool Steer(const Value& to, int milliseconds);
    };
    struct Fade {
        QPointer<const QWidget> Widget;
        QPersistentModelIndex Item;
        Ulzo::DialogServices::ThemeVariant Variant{};
        Transition<CheckBoxColors> Colors;
        Transition<double> MarkOpacity;
        CheckMark LastMark = CheckMark::None;
    };

    // What one paint shows, and whether another frame is needed.
    struct Step {
        CheckBoxLook Look;
        bool Moving;
    };

    Fade& FadeOf(const QWidget& widget, const QModelIndex& item, const CheckBoxLook& target,
                 Ulzo::DialogServices::ThemeVariant variant);
    static Step Advance(Fade& fade, const CheckBoxLook& target);
    void ForgetWhatIsGone();

    std::unordered_map<Key, Fade, KeyHash> fades_;
    size_t tidyAbove_ = 64;
};

}  // namespace Ulzo::Resources
