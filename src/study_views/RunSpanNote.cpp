/*
 * Keeps one word-wrapped label in step with the planned record count of the bound settings.
 * Construction, binding and each CountChanged signal all end in ReadCount, which rebuilds the
 * whole sentence from the current state.
 */
#include "study_views/RunSpanNote.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/WidgetMarkers.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

namespace {

const QString EndExcluded = QStringLiteral("up to, not including, the end date");

}  // namespace

RunSpanNote::RunSpanNote(QWidget* parent) : QWidget(parent) {
    auto* grid = SettingsPanelLayout::Create(this);
    note_ = new QLabel(this);
    Controls::SetAutomationId(note_, QStringLiteral("RunSpanNoteTextBlock"));
    Controls::SetStyleClasses(note_, QStringLiteral("regularLabel"));
    note_->setContentsMargins(0, SettingsPanelLayout::TopMargin, 0, 0);
    note_->setWordWrap(true);
    grid->addWidget(note_, 0, 0, 1, 2);
    ReadCount();
}

RunSpanNote::~RunSpanNote() { setViewModel(nullptr); }

void RunSpanNote::setViewModel(ISettings* settings) {
    if (settings == settings_) return;
    // The scope is the context object of the old connection, so deleting it ends the updates from
    // the settings being replaced. The QPointer then reads null, so a later delete with no new
    // scope does nothing.
    delete bindingScope_;
    settings_ = settings;
    if (settings_) {
        bindingScope_ = new QObject(this);
        connect(&settings_->PlannedRecords(), &Ulzo::StudyViewModels::PlannedRecordCount::CountChanged, bindingScope_,
                [this] { ReadCount(); });
    }
    ReadCount();
}

void RunSpanNote::ReadCount() {
    // A count text of "10 records" gives "10 records, up to, not including, the end date."
    const std::string count = settings_ ? settings_->PlannedRecords().Text() : std::string();
    // Without a count (the dates or interval say why) the span alone.
    note_->setText(count.empty()
                       ? QStringLiteral("Runs ") + EndExcluded + QStringLiteral(".")
                       : QString::fromStdString(count) + QStringLiteral(", ") + EndExcluded + QStringLiteral("."));
}

}  // namespace Ulzo::StudyViews
