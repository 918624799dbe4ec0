/*
 * Checks the question asked before a run whose records might not fit in memory: when it is asked,
 * what it says and what each answer leads to. The first tests press Run on a view model whose
 * study spans a century, with the available memory supplied by the test. The later ones call the
 * estimate and the formatting of sizes directly, which allows extreme values no study has to be
 * set up for.
 */
#include "study_viewmodels/RunMemoryCheck.h"

#include <gtest/gtest.h>

#include <regex>

#include "StudyViewModelTestSupport.h"
#include "core/Culture.h"

using namespace StudyTest;
using VM::RunMemoryCheck;

namespace {

// Decimal units, as in the texts: 800 * MB has to read "800 MB".
constexpr double MB = 1e6;
constexpr double GB = 1e9;

// A century of hourly steps of ten bodies: 876,600 records, about half a
// gigabyte; the memory the machine has available is the test's to say.
struct CenturyRun {
    // The view model is declared last and so goes first, while the harness and the memory figure
    // it draws on still exist.
    Harness h;
    std::optional<std::uint64_t> available;
    std::unique_ptr<TestStudyViewModel> vm;

    CenturyRun() {
        auto& study = *h.study;
        study.Bodies.clear();
        for (int nbr = 0; nbr < 10; ++nbr) study.Bodies.push_back(study.EphemerisBodies().GetBody(nbr));
        // These hundred years hold 25 leap days, so 36,525 days of 24 hours make the 876,600
        // records.
        study.StartDateTime = SE::MakeLocalDateTime(2000, 1, 1);
        study.EndDateTime = SE::MakeLocalDateTime(2100, 1, 1);
        study.TimeUnit = SE::TimeUnit::Hours;
        // The source reads the member at each call, so a test can change the figure between two
        // runs. It captures this, so the object must stay where it was built.
        h.services->SetAvailableMemorySource([this] { return available; });
        vm = h.Make();
    }

    // Presses Run and lets whatever it started finish.
    void Run(std::optional<Response> answer) {
        if (answer) h.dialogs->Answers = {*answer};
        vm->GenerateCmd().Execute();
        // A failed ASSERT leaves only this function, and the calling test goes on to its own
        // checks.
        ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
    }
};

}  // namespace

// The run needs some 456 MB. Half of 8 GB is far above that and half of 800 MB, 400 MB, is below
// it, so only the tight cases ask. Memory that is not known counts as no reason to ask.
TEST(RunMemoryCheck, ARunThatMightNotFitIsAskedForAndRunsOnlyOnYes) {
    const struct {
        const char* name;
        std::optional<double> available;
        std::optional<Response> answer;
        bool asked, ran;
    } cases[] = {
        {"plenty", 8 * GB, std::nullopt, false, true},
        {"unknown memory", std::nullopt, std::nullopt, false, true},
        {"tight, yes", 800 * MB, Response::Yes, true, true},
        {"tight, no", 800 * MB, Response::No, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CenturyRun run;
        if (c.available) run.available = static_cast<std::uint64_t>(*c.available);
        run.Run(c.answer);

        EXPECT_EQ(run.h.dialogs->Dialogs.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(run.h.study->Runs.load(), c.ran ? 1 : 0);
        EXPECT_EQ(run.vm->IsLocked(), c.ran);
        EXPECT_EQ(run.vm->IsDirty(), c.ran);
        EXPECT_EQ(run.h.activity->Calls.empty(), !c.ran) << "a declined run announces nothing";
        EXPECT_FALSE(run.vm->IsRunning());
    }
}

TEST(RunMemoryCheck, TheQuestionGivesTheFiguresAndWhatToChange) {
    CenturyRun run;
    run.available = static_cast<std::uint64_t>(800 * MB);
    run.Run(Response::No);

    ASSERT_EQ(run.h.dialogs->Dialogs.size(), 1u);
    const auto& asked = run.h.dialogs->Dialogs[0];
    EXPECT_EQ(asked.Kind, "YesNo");
    EXPECT_EQ(asked.Title, "Confirmation Request");
    const std::string& text = asked.Message;
    EXPECT_NE(text.find("about " + VM::EphemeridesStudyViewModel::FormatRecordCount(876'600) + " records"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("more than half of the 800 MB this computer has available."), std::string::npos) << text;
    EXPECT_NE(text.find("Choose a longer interval, a shorter date range or fewer bodies."), std::string::npos) << text;
    // Some 520 bytes a record of ten bodies, with the references to it.
    std::smatch figure;
    ASSERT_TRUE(std::regex_search(text, figure, std::regex("need about ([0-9]+) MB of memory"))) << text;
    // 876,600 records of 520 bytes come to about 456 MB; the range leaves room for small changes
    // in the size of a record.
    const int megabytes = std::stoi(figure[1]);
    EXPECT_GE(megabytes, 420);
    EXPECT_LE(megabytes, 520);

    // Declined, the study can be run as soon as it fits.
    run.available = static_cast<std::uint64_t>(4 * GB);
    run.Run(std::nullopt);
    EXPECT_EQ(run.h.study->Runs.load(), 1);
    // The one dialog is still that of the declined run: half of 4 GB is well above the need, so
    // the second press asks nothing.
    EXPECT_EQ(run.h.dialogs->Dialogs.size(), 1u);
}

TEST(RunMemoryCheck, AsksOnlyAboveHalfOfWhatIsAvailableAndBelowTheCap) {
    // A million records of fifty cells take some 600 MB.
    const struct {
        const char* name;
        double records;
        std::size_t released;
        std::optional<double> available;
        bool asks;
    } cases[] = {
        {"well within", 1e6, 0, 4 * GB, false},
        {"over half", 1e6, 0, 1 * GB, true},
        {"the records a rerun clears make room", 1e6, 1'000'000, 1 * GB, false},
        {"over the cap, which refuses it by itself", 13e6, 0, 1 * GB, false},
        {"nothing known of the memory", 1e6, 0, std::nullopt, false},
        {"no step (interval 0)", std::numeric_limits<double>::infinity(), 0, 1 * GB, false},
        {"nothing to make", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto available =
            c.available ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*c.available)) : std::nullopt;
        EXPECT_EQ(RunMemoryCheck::Question(c.records, 50, c.released, available).has_value(), c.asks) << c.name;
    }
}

TEST(RunMemoryCheck, SizesAreGivenInGigabytesOrMegabytesWithTheCulturesDecimalMark) {
    const auto saved = *Ulzo::Core::Culture::Current();
    const struct {
        double bytes;
        char decimal;
        const char* text;
    } cases[] = {
        {6.44 * GB, '.', "6.4 GB"}, {6.46 * GB, ',', "6,5 GB"}, {1 * GB, '.', "1.0 GB"},
        {950 * MB, '.', "950 MB"},  {999.4 * MB, ',', "999 MB"},
    };
    for (const auto& c : cases) {
        Ulzo::Core::Culture culture = saved;
        culture.DecimalSeparator = c.decimal;
        Ulzo::Core::Culture::SetCurrent(culture);
        EXPECT_EQ(RunMemoryCheck::FormatBytes(c.bytes), c.text);
    }
    Ulzo::Core::Culture::SetCurrent(saved);
}
