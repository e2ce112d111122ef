/*
 * Rebuilds a list of matches from pooled rows and sets the red dot and the collect-all button from
 * their states. Heights are summed before anything is placed, because positions count down from
 * half the content's height. `Init` has to come first; `Build` does nothing until then.
 */
#include "round/records/RecordList.h"

#include "app/widgets/PointTipItem.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWidth = 1242;
constexpr float kEmptyHeight = 30;
// Steps down the list.
constexpr float TitleToTop = -310;
constexpr float ItemToTitle = -320;
constexpr float TitleToItem = -190;
constexpr float ItemToItem = -310;

float SectionStep(const std::vector<RecordRow>& rows) {
    // The size is unsigned, so an empty list has to be answered before the subtraction.
    return rows.empty() ? 0 : ItemToTitle + ItemToItem * float(rows.size() - 1);
}

} // namespace

void RecordList::Init(const Node& root, PointTipItem& rootTip, Action collectAll) {
    root_ = root;
    pointRootTip_ = &rootTip;
    viewParent_ = root.Require("View/Viewport/Content/Parent");
    rows_.Bind(root.Require("Template"), root.Require("Pool"));
    collectAll_ = root.Require("Bottom/CollectAll");
    OnClick(collectAll_, "CollectBtn", [group = collectAll_, collectAll = std::move(collectAll)] {
        group.Hide();
        collectAll();
    });
    Start();
}

void RecordList::Build(const std::vector<RecordRow>& ongoing, const std::vector<RecordRow>& completed) {
    if (!root_) return;
    rows_.ReturnAll();
    pointRootTip_->Clear();

    const bool empty = ongoing.empty() && completed.empty();
    const float gap = ongoing.empty() ? 0 : TitleToItem;
    // Two ongoing and one completed give 310 + 630 + 190 + 320 = 1450. The first title then stands
    // at 725 - 310 = 415 and the last row at -725.
    const float height = empty ? kEmptyHeight : -(TitleToTop + SectionStep(ongoing) + gap + SectionStep(completed));
    root_.Require("Empty").SetActive(empty);
    viewParent_.SetSize({kWidth, height});
    // The inner call runs first, and the completed section goes on from the height it returns.
    // With no ongoing matches that is its own start, so the completed title takes the upper place.
    AddSection("ComTitle", completed, AddSection("CurTitle", ongoing, height / 2 + TitleToTop) + gap);

    if (std::ranges::count(ongoing, RecordRow::State::Claimable, &RecordRow::state) > 0)
        ShowCollectAll();
    else
        collectAll_.Hide();
}

float RecordList::AddSection(const char* title, const std::vector<RecordRow>& rows, float y) {
    viewParent_.Require(title).SetActive(!rows.empty());
    viewParent_.Require(title).SetPosition({0, y});
    for (const RecordRow& data : rows) {
        y += &data == &rows.front() ? ItemToTitle : ItemToItem;
        HallRecordUIItem& row = rows_.Take(viewParent_);
        row.SetLocalPos({0, y});
        row.SetData(data);
        pointRootTip_->AddChildId(row.GetPointId());
        pointRootTip_->PointTipChange(row.GetPointId(), data.state == RecordRow::State::Claimable);
    }
    return y;
}

void RecordList::ShowCollectAll() const {
    if (collectAll_.IsActive()) return;
    // Comes up from 300 below its resting place. `Start` reads the current position, so calling it
    // during this slide would store a wrong resting place.
    collectAll_.SetPosition(collectBasePos_ - Vec2(0, 300));
    Tween::Move(collectAll_, collectBasePos_, 0.2f);
    collectAll_.Show();
}

} // namespace game
