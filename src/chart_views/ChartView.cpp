/*
 * Runs the chart tab: its controls set the metric, modulus and reference lines, and the records
 * become series on the canvas. Rebuild copies the records in slices over turns of the event loop,
 * BuildFrom turns the copy into series on the executor, and TakeData hands them to the canvas,
 * then refreshes the legend and the event markers. The cancellation source ties these stages
 * together: a change of records cancels it, and results that arrive late are dropped. Widgets and
 * members are touched on the UI thread, while the executor's work gets its own copies or shared
 * references.
 */
#include "chart_views/ChartView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "chart_series/ChartChoices.h"
#include "chart_series/EventPlacement.h"
#include "chart_series/MetricNames.h"
#include "controls/WidgetMarkers.h"
#include "core/Exceptions.h"
#include "library/SlicedWork.h"
#include "services/BackgroundExecutor.h"

namespace Ulzo::ChartViews {

namespace {

using ChartSeries::ChartMetric;
using ChartSeries::MetricCaption;
using ChartSeries::MetricName;

// The row of ModulusBox at which the harmonic's number is shown; it has to follow the order of
// ModulusChoices().
constexpr int HarmonicChoice = 9;
constexpr std::array<QSize, 4> ExportSizes = {QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440),
                                              QSize(3840, 2160)};

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    Controls::SetStyleClasses(label, QStringLiteral("regularLabel"));
    return label;
}

QIcon LineSample(const BodyLook& look) {
    QPixmap sample(24, 12);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.Color, 2, look.Style));
    painter.drawLine(QPointF(1, 6), QPointF(23, 6));
    return QIcon(sample);
}

}  // namespace

// BuildBar comes first for the layout's order, but the two Apply calls must wait until Canvas
// exists, since both write to it.
ChartView::ChartView(std::shared_ptr<Services::BackgroundExecutor> executor, QWidget* parent)
    : QWidget(parent), executor_(std::move(executor)) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 6, 0, 0);
    rows->setSpacing(6);
    rows->addWidget(BuildBar());
    Legend = new QWidget(this);
    legendRow_ = new QHBoxLayout(Legend);
    legendRow_->setContentsMargins(0, 0, 0, 0);
    legendRow_->setSpacing(2);
    rows->addWidget(Legend);
    Canvas = new ChartCanvas(this);
    Canvas->SetExecutor(executor_);
    rows->addWidget(Canvas, 1);
    ApplyMetricNames();
    ApplyModulus();
}

// Cancelling first tells a build under way to stop; the records then go to the executor, so
// closing the tab does not wait for them to be freed.
ChartView::~ChartView() {
    cancel_.Cancel();
    LetGoOfRecords();
}

QWidget* ChartView::BuildBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    MetricBox = new QComboBox(bar);
    for (const ChartMetric metric : {ChartMetric::Longitude, ChartMetric::Latitude, ChartMetric::Distance, ChartMetric::Speed})
        MetricBox->addItem(MetricName(metric, false), static_cast<int>(metric));
    row->addWidget(Caption(QStringLiteral("Metric"), bar));
    row->addWidget(MetricBox);

    ModulusBox = new QComboBox(bar);
    for (const auto& choice : ChartSeries::ModulusChoices()) ModulusBox->addItem(QString::fromUtf8(choice.Name.data(), static_cast<qsizetype>(choice.Name.size())));
    HarmonicBox = new QSpinBox(bar);
    HarmonicBox->setRange(1, ChartSeries::LargestHarmonic);
    HarmonicBox->setValue(2);
    HarmonicBox->setPrefix(QStringLiteral("N = "));
    HarmonicBox->setToolTip(QStringLiteral("The harmonic: 360\u00B0 divided by N."));
    row->addSpacing(8);
    row->addWidget(Caption(QStringLiteral("Modulus"), bar));
    row->addWidget(ModulusBox);
    row->addWidget(HarmonicBox);

    ReferenceLinesBox = new QLineEdit(bar);
    ReferenceLinesBox->setPlaceholderText(QStringLiteral("e.g. 15.5; 123\u00B027\u203200\u2033"));
    ReferenceLinesBox->setToolTip(
        QStringLiteral("Degrees drawn across the chart, such as natal positions, parted by semicolons."));
    ReferenceLinesBox->setMinimumWidth(160);
    row->addSpacing(8);
    row->addWidget(Caption(QStringLiteral("Reference Lines"), bar));
    row->addWidget(ReferenceLinesBox, 1);

    WholeRangeButton = new QPushButton(QStringLiteral("Whole Range"), bar);
    WholeRangeButton->setToolTip(QStringLiteral("Shows every record again (Home, or a double click on the chart)."));
    row->addWidget(WholeRangeButton);

    // The first entry carries no size, which Export reads as the canvas's own size.
    ExportSizeBox = new QComboBox(bar);
    ExportSizeBox->addItem(QStringLiteral("Size on Screen"));
    for (const QSize size : ExportSizes)
        ExportSizeBox->addItem(QStringLiteral("%1 \u00D7 %2").arg(size.width()).arg(size.height()), size);
    ExportButton = new QToolButton(bar);
    ExportButton->setText(QStringLiteral("Export Chart"));
    ExportButton->setPopupMode(QToolButton::InstantPopup);
    // The style draws the menu's arrow inside the button's padding, but sizes
    // the button for its text alone: room is made for the arrow, or it covers
    // the text's end.
    ExportButton->setStyleSheet(QStringLiteral("QToolButton { padding-right: 16px; }"));
    auto* menu = new QMenu(ExportButton);
    for (const auto& [name, format] : {std::pair{"PNG Image...", ChartFileFormat::Png},
                                       std::pair{"SVG Drawing...", ChartFileFormat::Svg},
                                       std::pair{"PDF Document...", ChartFileFormat::Pdf}})
        menu->addAction(QString::fromLatin1(name), this, [this, format = format] { ChooseExportFile(format); });
    ExportButton->setMenu(menu);
    row->addSpacing(8);
    row->addWidget(ExportSizeBox);
    row->addWidget(ExportButton);

    StatusLabel = new QLabel(this);
    StatusLabel->setVisible(false);
    StatusLabel->setWordWrap(true);

    // The signals are connected only after the boxes are filled: filling them changes the current
    // index, and these handlers use Canvas, which is still null while the bar is built.
    connect(MetricBox, &QComboBox::currentIndexChanged, this, [this] {
        ApplyModulus();
        Canvas->SetData(nullptr);
        built_ = false;
        // A hidden chart only drops its series here; showEvent builds them for the new metric
        // later.
        if (isVisible()) Rebuild();
    });
    connect(ModulusBox, &QComboBox::currentIndexChanged, this, &ChartView::ApplyModulus);
    connect(HarmonicBox, &QSpinBox::valueChanged, this, &ChartView::ApplyModulus);
    connect(ReferenceLinesBox, &QLineEdit::editingFinished, this, &ChartView::ReadReferenceLines);
    connect(WholeRangeButton, &QPushButton::clicked, this, [this] { Canvas->ShowWholeRange(); });
    return bar;
}

void ChartView::SetStudy(std::shared_ptr<const ChartStudy> study) {
    study_ = std::move(study);
    ApplyMetricNames();
    RecordsChanged();
    if (isVisible()) Rebuild();
}

// Renames the entries in place, so the selection and each entry's metric stay as they are and no
// index change is signalled.
void ChartView::ApplyMetricNames() {
    const bool equatorial = study_ && study_->Equatorial;
    for (int i = 0; i < MetricBox->count(); ++i)
        MetricBox->setItemText(i, MetricName(static_cast<ChartMetric>(MetricBox->itemData(i).toInt()), equatorial));
    Canvas->SetValueCaption(MetricCaption(Metric(), equatorial));
}

ChartSeries::ChartMetric ChartView::Metric() const { return static_cast<ChartMetric>(MetricBox->currentData().toInt()); }

void ChartView::SetMetric(ChartMetric metric) { MetricBox->setCurrentIndex(MetricBox->findData(static_cast<int>(metric))); }

// The number is set before the row, so that switching to the harmonic applies the new number at
// once rather than the previous one first.
void ChartView::SetModulusChoice(int index, int harmonic) {
    HarmonicBox->setValue(harmonic);
    ModulusBox->setCurrentIndex(index);
}

// Brings the controls and the canvas in line with the metric and the modulus chosen. A metric that
// takes no modulus gets 0 and no reference lines, but referenceLines_ keeps them, so they come
// back with a metric that wraps.
void ChartView::ApplyModulus() {
    const bool wraps = ChartSeries::TakesModulus(Metric());
    ModulusBox->setEnabled(wraps);
    ReferenceLinesBox->setEnabled(wraps);
    HarmonicBox->setVisible(ModulusBox->currentIndex() == HarmonicChoice);
    HarmonicBox->setEnabled(wraps);
    const auto choices = ChartSeries::ModulusChoices();
    // The box's index is -1 when nothing is selected; the first choice stands in for it.
    const auto index = static_cast<std::size_t>(std::max(0, ModulusBox->currentIndex()));
    Canvas->SetModulus(wraps ? ChartSeries::ModulusOf(choices[index], HarmonicBox->value()) : 0);
    Canvas->SetReferenceLines(wraps ? referenceLines_ : std::vector<double>());
    Canvas->SetValueCaption(MetricCaption(Metric(), study_ && study_->Equatorial));
}

// A tab shown again while its series are in place or on their way starts nothing new.
void ChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!built_ && !building_) Rebuild();
}

// The token is cancelled before anything else, so a pending slice or a finished build cannot bring
// back series of the old records. The study itself is kept, and clearing built_ and building_ lets
// the next showing read it again.
void ChartView::RecordsChanged() {
    cancel_.Cancel();
    built_ = false;
    building_ = false;
    LetGoOfRecords();
    Canvas->SetData(nullptr);
    FillLegend();
}

void ChartView::LetGoOfRecords() {
    if (!records_) return;
    if (!executor_) return records_.reset();
    // The move leaves records_ null and hands this reference to the task. If an event placement
    // still holds another, the list is freed when the last of them goes.
    executor_->Run([records = std::move(records_)]() mutable { records.reset(); });
}

void ChartView::Rebuild() {
    cancel_.Cancel();
    // A cancelled source stays cancelled, so each build needs a fresh one; tokens of earlier
    // builds keep reporting their cancellation.
    cancel_ = Core::CancellationSource();
    built_ = false;
    LetGoOfRecords();
    // No study, no way to count or no records still counts as a finished build: built_ becomes
    // true, Built is emitted and showing the tab again does not retry.
    if (!study_ || !study_->Records.Count) return TakeData(nullptr);
    const std::size_t count = study_->Records.Count();
    if (count == 0) return TakeData(nullptr);
    building_ = true;
    // Taking a reference touches the record's block, so a million are taken
    // over several turns, each short enough not to hold the window up; a
    // change of the records cancels the token before it can reach them.
    auto records = std::make_shared<std::vector<Records::Record>>();
    // Room for all records is made up front, so no later turn has to pay for moving the list as it
    // grows.
    records->reserve(count);
    const Core::CancellationToken token = cancel_.Token();
    // The widget may be destroyed between two turns. The guarded pointer then posts nothing, and a
    // timer already set is dropped with its context object, so no turn runs on a dead view.
    const auto post = [self = QPointer<ChartView>(this)](std::function<void()> turn) {
        if (self) QTimer::singleShot(0, self.data(), std::move(turn));
    };
    const auto take = [this, records](std::size_t first, std::size_t end) {
        study_->Records.AppendSlice(first, end, *records);
    };
    // The count is fixed at the start. Records appended meanwhile leave the slices in range, but a
    // list grown shorter than count would not, so the copying stops.
    const auto proceed = [this, token, count] {
        return !token.IsCancellationRequested() && study_ && study_->Records.Count && study_->Records.Count() >= count;
    };
    Library::SlicedWork::Start(count, post, take, proceed, [this, token, records](bool complete) mutable {
        if (complete && !token.IsCancellationRequested()) return BuildFrom(std::move(records));
        // An abandoned copy may already hold many references, so it too is let go of on the
        // executor.
        if (executor_) executor_->Run([records = std::move(records)]() mutable { records.reset(); });
    });
}

void ChartView::BuildFrom(std::shared_ptr<std::vector<Records::Record>> records) {
    // This second reference outlives the build, because PlaceEvents needs the same records the
    // series came from.
    records_ = records;
    auto result = std::make_shared<std::shared_ptr<ChartSeries::ChartData>>();
    const Core::CancellationToken token = cancel_.Token();
    // Metric and source are read here, on the UI thread, and captured by value, so the work never
    // touches the widget. It writes through result, which the completion shares.
    auto work = [records = std::move(records), source = study_->Source, metric = Metric(), token, result]() mutable {
        *result =
            std::make_shared<ChartSeries::ChartData>(ChartSeries::BuildChartData(*records, source, metric, token));
        records.reset();
    };
    if (!executor_) {
        work();
        return TakeData(*result);
    }
    executor_->Run(std::move(work), this, [this, token, result](std::exception_ptr error) {
        // After a cancellation building_ may already belong to a newer build, so it is left alone.
        if (token.IsCancellationRequested()) return;
        if (error) {
            // built_ stays false, so the next showing tries again.
            building_ = false;
            ShowStatus(QStringLiteral("The chart could not be read from the study's records."), true);
            return;
        }
        TakeData(*result);
    });
}

void ChartView::TakeData(std::shared_ptr<ChartSeries::ChartData> data) {
    building_ = false;
    built_ = true;
    // The canvas gets its data first, since the legend and the events are both worked out from the
    // scene's data.
    Canvas->SetData(std::move(data));
    FillLegend();
    PlaceEvents();
    emit Built();
}

void ChartView::SetEvents(std::vector<Events::Event> events) {
    events_ = std::move(events);
    PlaceEvents();
}

// Called both when events arrive and when series are ready, so the later of the two places the
// markers; until then the canvas has none.
void ChartView::PlaceEvents() {
    if (events_.empty() || !records_ || !study_ || !Canvas->Scene().Data) return Canvas->SetMarkers({});
    auto placed = std::make_shared<std::vector<ChartSeries::PlacedEvent>>();
    // The events are copied because SetEvents may replace them while the work runs.
    auto work = [records = records_, events = events_, numbers = study_->BodyNumbers, placed]() mutable {
        *placed = ChartSeries::PlaceEvents(*records, events, numbers);
        records.reset();
    };
    if (!executor_) {
        work();
        return Canvas->SetMarkers(std::move(*placed));
    }
    // Holding the series here also keeps their address from being reused, so equal pointers below
    // do mean the same series.
    const auto data = Canvas->Scene().Data;
    executor_->Run(std::move(work), this, [this, data, placed](std::exception_ptr error) {
        // Markers belong to the series they were placed for.
        if (!error && Canvas->Scene().Data == data) Canvas->SetMarkers(std::move(*placed));
    });
}

void ChartView::FillLegend() {
    // Taking an item out of the layout leaves both it and its button to be deleted here; the
    // closing stretch has no widget, and deleting null does nothing.
    while (QLayoutItem* item = legendRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& data = Canvas->Scene().Data;
    if (!data) return;
    for (std::size_t b = 0; b < data->Bodies.size(); ++b) {
        auto* button = new QToolButton(Legend);
        button->setText(QString::fromStdString(data->Bodies[b].Name));
        button->setIcon(LineSample(Canvas->Scene().Colors.Body(static_cast<int>(b))));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        // Set before the signal is connected, so restoring a body's state does not call SetHidden.
        button->setChecked(!Canvas->Scene().IsHidden(b));
        button->setAutoRaise(true);
        button->setToolTip(QStringLiteral("Hides or shows %1's line.").arg(button->text()));
        connect(button, &QToolButton::toggled, this, [this, b](bool shown) { Canvas->SetHidden(b, !shown); });
        legendRow_->addWidget(button);
    }
    legendRow_->addStretch(1);
}

// Setting the text from code does not fire editingFinished, so ReferenceLinesEdited is left to the
// user's own edits.
void ChartView::SetReferenceLines(const std::vector<double>& lines) {
    referenceLines_ = lines;
    ReferenceLinesBox->setText(QString::fromStdString(ChartSeries::FormatReferenceLines(lines)));
    ApplyModulus();
}

void ChartView::ReadReferenceLines() {
    std::string refused;
    const auto lines = ChartSeries::ParseReferenceLines(ReferenceLinesBox->text().toStdString(), refused);
    // Refused text stays in the box for correction, while the chart keeps its previous lines.
    if (!lines) {
        ShowStatus(QString::fromStdString(refused), true);
        ReferenceLinesBox->setToolTip(QString::fromStdString(refused));
        return;
    }
    ShowStatus({}, false);
    ReferenceLinesBox->setToolTip(
        QStringLiteral("Degrees drawn across the chart, such as natal positions, parted by semicolons."));
    // editingFinished also fires when the box loses focus, so unchanged lines must not be
    // announced as an edit.
    if (*lines == referenceLines_) return;
    referenceLines_ = *lines;
    ApplyModulus();
    emit ReferenceLinesEdited(referenceLines_);
}

// The size argument wins over the box, and the box over the canvas: without an argument, the entry
// 1920 × 1080 exports at that size and "Size on Screen" at the canvas's. Exceptions from the
// writing reach the caller.
void ChartView::Export(ChartFileFormat format, const QString& path, std::optional<QSize> size) {
    const QVariant chosen = ExportSizeBox->currentData();
    ExportChart(Canvas->Scene(), size.value_or(chosen.isValid() ? chosen.toSize() : Canvas->size()), format, path);
}

// The dialog opens without blocking and deletes itself when closed. Errors are caught inside the
// slot, since exceptions must not travel through Qt's event handling, and are shown in the status
// line.
void ChartView::ChooseExportFile(ChartFileFormat format) {
    auto* dialog = new QFileDialog(this, QStringLiteral("Export Chart"), QString(), FileFilterOf(format));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(SuffixOf(format));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this, format](const QString& path) {
        try {
            Export(format, path);
            ShowStatus({}, false);
        } catch (const std::exception& error) {
            ShowStatus(QString::fromStdString(error.what()), true);
        }
    });
    dialog->open();
}

void ChartView::ShowStatus(const QString& text, bool problem) {
    StatusLabel->setText(text);
    StatusLabel->setStyleSheet(problem ? QStringLiteral("color: %1;").arg(Canvas->Scene().Colors.Reference.name())
                                       : QString());
    StatusLabel->setVisible(!text.isEmpty());
    // The label joins the layout on the first call, at position 1, between the bar and the legend;
    // later calls find it there and only change its text and visibility.
    if (auto* rows = qobject_cast<QVBoxLayout*>(layout()); rows && rows->indexOf(StatusLabel) < 0)
        rows->insertWidget(1, StatusLabel);
}

}  // namespace Ulzo::ChartViews
