#pragma once

#include <QFont>
#include <QString>

namespace Ulzo::DialogServices {

// The width, in the font, of the widest piece of the text that wrapping cannot
// break: a word, or one segment of a path with its separator. Text wrapped to
// at least this width breaks only between words and after a path separator,
// never inside a word.
int WidestUnbreakableWidth(const QString& text, const QFont& font);

}  // namespace Ulzo::DialogServices
