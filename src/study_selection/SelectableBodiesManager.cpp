/*
 * Turns a body table into check-list rows and carries checks between those rows and a study's body
 * list. Rows and bodies are matched by number throughout, so a check survives a rebuild that
 * replaces every row object.
 */
#include "study_selection/SelectableBodiesManager.h"

#include <algorithm>
#include <memory>

namespace Ulzo::StudySelection {

using EphemerisEngine::Body;

namespace {

constexpr std::int32_t SunNbr = 0;
constexpr std::int32_t EarthNbr = 14;

bool HoldsBody(const std::vector<std::shared_ptr<SelectableBody>>& rows, std::int32_t nbr) {
    return std::any_of(rows.begin(), rows.end(), [nbr](const auto& row) { return row->Body().Nbr() == nbr; });
}

// A number that no row has is passed over silently.
void SelectFirst(const ISelectableBodiesManager::Rows& rows, std::int32_t nbr) {
    for (const auto& row : rows) {
        if (row->Body().Nbr() != nbr) continue;
        row->SetIsSelected(true);
        return;
    }
}

}  // namespace

void SelectableBodiesManager::PopulateSelectableBodies(Rows& rows, const std::vector<Body>& bodies) {
    // Holds the checked rows alive past the clear below, since their numbers decide which new rows
    // start checked. With 0 checked before and a new table offering 14 instead, row 14 ends up
    // checked.
    std::vector<std::shared_ptr<SelectableBody>> previous;
    for (const auto& row : rows)
        if (row->IsSelected()) previous.push_back(row);

    rows.clear();
    for (const auto& body : bodies)
        rows.push_back(std::make_shared<SelectableBody>(body, HoldsBody(previous, body.Nbr())));

    // The geocentric table has the Sun where the heliocentric one has the Earth.
    if (HoldsBody(previous, SunNbr)) SelectFirst(rows, EarthNbr);
    else if (HoldsBody(previous, EarthNbr)) SelectFirst(rows, SunNbr);
}

// Only adds checks; rows already checked stay so.
void SelectableBodiesManager::AssignBodySelections(const std::vector<Body>& bodies, const Rows& rows) {
    for (const auto& body : bodies) SelectFirst(rows, body.Nbr());
}

// The study's list takes the order of the rows, whatever order it had before.
void SelectableBodiesManager::UpdateSelectedBodies(const Rows& rows, std::vector<Body>& studyBodies) {
    studyBodies.clear();
    for (const auto& row : rows)
        if (row->IsSelected()) studyBodies.push_back(row->Body());
}

}  // namespace Ulzo::StudySelection
