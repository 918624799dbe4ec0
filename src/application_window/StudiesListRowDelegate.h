#pragma once

#include <QIcon>
#include <QStyledItemDelegate>
#include <functional>

namespace Ulzo::ApplicationWindow {

// A studies-list row: the study's icon, then its name 8 pixels after it. The
// icon comes from the window, which draws it in the theme's colours; the
// list's rows hold only the study. The style's own gap between an item's icon
// and its text is narrower; the icon's box is widened by the difference and
// the icon painted at its left, on the row's padding.
class StudiesListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int IconToNameGap = 8;

    using IconProvider = std::function<QIcon(const QModelIndex& row)>;

    explicit StudiesListRowDelegate(IconProvider iconProvider, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), iconProvider_(std::move(iconProvider)) {}

    // The icon a row shows; none for a row of no study of the application.
    QIcon Icon(const QModelIndex& row) const { return iconProvider_ ? iconProvider_(row) : QIcon(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void AddIcon(QStyleOptionViewItem& option, const QModelIndex& index) const;

    IconProvider iconProvider_;
};

}  // namespace Ulzo::ApplicationWindow
