// `ulzo chart` draws a study's Chart tab to files without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include "ChartWorkspace.h"

namespace {

using UlzoProcess::Path;

TEST(ChartCommand, WritesEachFormatAtTheSizeAsked) {
    TempFolder scratch;
    const auto workspace = ChartWorkspace(scratch, "charted.ulzo");
    const auto png = scratch.Path() / "chart.png";
    const auto svg = scratch.Path() / "chart.svg";
    const auto pdf = scratch.Path() / "chart.pdf";
    // One run writes all three files, so the size and the modulus are given once for them all.
    const auto ended = UlzoProcess::Run({"chart", Path(workspace), "--png", Path(png), "--svg", Path(svg), "--pdf",
                                         Path(pdf), "--size", "640x360", "--modulus", "360/4"});
    ASSERT_EQ(ended.Status, 0) << ended.Err;
    EXPECT_EQ(ended.Err, "");
    EXPECT_EQ(ended.Out, "");

    // Naming the format makes the load depend on PNG content, not on the file's extension.
    const QImage image(Path(png), "PNG");
    EXPECT_EQ(image.size(), QSize(640, 360));

    QXmlStreamReader reader(QByteArray::fromStdString(TempFolder::Read(svg)));
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("svg"));
    EXPECT_EQ(reader.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 640 360"));
    while (!reader.atEnd()) reader.readNext();
    // Meaningful only after the loop has read to the end, since a fault late in the document shows
    // up only there. The loop also ends on an error.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    const std::string document = TempFolder::Read(pdf);
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(document.rfind("%PDF-", 0), 0u);
    EXPECT_NE(document.find("%%EOF"), std::string::npos);
}

// What the tab shows: the study's saved reference lines and events are drawn,
// and the records saved with it chart as a run of it does.
TEST(ChartCommand, DrawsTheSavedLinesAndEventsOnTheSavedOrARunsRecords) {
    TempFolder scratch;
    const auto chart = [&](const std::filesystem::path& workspace) {
        // Named after the workspace, so the four charts do not overwrite one another.
        const auto png = scratch.Path() / (workspace.stem().string() + ".png");
        const auto ended = UlzoProcess::Run({"chart", Path(workspace), "--png", Path(png), "--size", "400x300"});
        // A fatal assertion cannot be used in a lambda that returns a value.
        EXPECT_EQ(ended.Status, 0) << ended.Err;
        return QImage(Path(png), "PNG");
    };
    const QImage saved = chart(ChartWorkspace(scratch, "saved.ulzo"));
    // Two images that failed to load compare equal, so this has to hold before the equality below
    // means anything.
    ASSERT_EQ(saved.size(), QSize(400, 300));
    // Saved without records, so the command has to compute them, and the picture must still match
    // pixel for pixel.
    EXPECT_EQ(chart(ChartWorkspace(scratch, "unrun.ulzo", false)), saved);
    EXPECT_NE(chart(ChartWorkspace(scratch, "no-lines.ulzo", true, {})), saved);
    // The lines repeat the default only to reach the last argument; the events alone differ.
    EXPECT_NE(chart(ChartWorkspace(scratch, "no-events.ulzo", true, {15.5, 200}, false)), saved);
}

}  // namespace
