#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace Ulzo::StudyViews {

// A strip under the grid with a caption and the study's record count; the
// two fade in once a run is complete and keep their room while faded out.
class RecordStatsView : public QWidget {
    Q_OBJECT
public:
    explicit RecordStatsView(QWidget* parent = nullptr);

    bool IsRunComplete() const { return isRunComplete_; }
    void SetIsRunComplete(bool value);
    const QString& RecordCount() const { return recordCount_; }
    void SetRecordCount(const QString& value);
    const QString& CountLabel() const { return countLabel_; }
    void SetCountLabel(const QString& value);

    QLabel* CountLabelElement() const { return label_; }
    QLabel* RecordCountTextBlock() const { return countText_; }
    // The opacity the stack is heading for.
    double TargetOpacity() const;

private:
    bool isRunComplete_ = false;
    QString recordCount_;
    QString countLabel_ = QStringLiteral("Record Count:");
    QWidget* stack_;
    QLabel* label_;
    QLabel* countText_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
};

}  // namespace Ulzo::StudyViews
