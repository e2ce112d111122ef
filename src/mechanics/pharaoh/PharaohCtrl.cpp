/*
 * Shows a treasure when its cell is opened and merges pairs that a path joins. Opening a cell and
 * finishing a merge both lead to StartCheck, which takes chosen pairs out of idle_ and sends one
 * treasure to the other. Merge then puts one of the next level in their place, and that one can
 * pair again. Delayed calls go through overlay_, so Ready and UpdateSkin can cancel them.
 */
#include "mechanics/pharaoh/PharaohCtrl.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "mechanics/shared/AStarManager.h"
#include "mechanics/shared/PathWalk.h"
#include "round/GameManager.h"
#include "round/card/Block.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 3;
constexpr int kTopLevelBingos = 2;
constexpr float kStepSeconds = 0.5f;
constexpr float kShineSeconds = 3;
constexpr float kRecheckSeconds = 2;

} // namespace

void PharaohCtrl::Init(const Node& parent, int x, int y) {
    overlay_.SetParent(parent);
    cellSize_ = {x, y};
}

void PharaohCtrl::UpdateSkin(bool enable) {
    // These entries refer to nodes of the copy that is about to be replaced.
    idle_.clear();
    const Node root = overlay_.Replace(enable ? BingoSkinManager::Instance().GetPharaohGo() : Node());
    if (root) showParent_ = root.Require("Parent");
}

void PharaohCtrl::Ready() {
    overlay_.DropWork();
    AStarManager::Instance().MapReset(true);
    isRoundOver_ = false;
    mapTreasurePos_.clear();
    idle_.clear();
    for (const Node& shown : showParent_.Children()) shown.Destroy(); // merging treasures and shines too
}

void PharaohCtrl::UnlockBlock(const Block& target) {
    const Cell cell = target.GetMapPos();
    AStarManager::Instance().RemoveObstacle(cell);
    if (std::ranges::count(mapTreasurePos_, cell) > 0) Create(kMinLevel, cell, target.GetLocalPos());
    // Needed even where no treasure was hidden, since the new cell may complete a path between two
    // older ones.
    StartCheck();
}

void PharaohCtrl::RoundOver() {
    isRoundOver_ = true;
    // Those already merging have left idle_; what they turn into gets no trail, because Create
    // checks isRoundOver_.
    for (const TreasureItem& treasure : idle_) treasure.node.Require("Trail").Hide();
}

void PharaohCtrl::Create(int level, Cell cell, Vec2 position) {
    const Node& root = overlay_.Root();
    const Node node = root.Require("Template").Clone(showParent_);
    const Ref<Image> image = node.Require<Image>();
    image->SetSprite(root.Require<Image>("Sprites/" + std::to_string(level))->GetSprite());
    image->SetNativeSize();
    node.SetPosition(position);
    node.Require("Trail").SetActive(!isRoundOver_);
    node.Show();
    idle_.push_back({node, cell, level});
}

void PharaohCtrl::StartCheck() {
    // Stops below the top level, so only levels 1 and 2 pair up. The runs hold copies of the
    // items, which lets StartRun erase from idle_ inside the loop.
    for (int level = kMinLevel; level < kMaxLevel; ++level)
        for (const TreasureRunConfig& run : PairTreasures(idle_, level)) StartRun(run);
}

void PharaohCtrl::StartRun(const TreasureRunConfig& run) {
    // Both leave before the walk starts, so a check during the walk cannot choose them again.
    std::erase_if(idle_,
                  [&](const TreasureItem& item) { return item.node == run.run0.node || item.node == run.run1.node; });
    StartWalk(overlay_, {.figure = run.run0.node,
                         .from = run.run0.mapPos,
                         .path = run.runPaths,
                         .cellSize = cellSize_,
                         .secondsPerStep = kStepSeconds,
                         .arrive = [this, run] { Merge(run); }});
}

void PharaohCtrl::Merge(const TreasureRunConfig& run) {
    // Read while the node still exists.
    const Vec2 position = run.run1.node.Position();
    run.run0.node.Destroy();
    run.run1.node.Destroy();
    SoundManager::Instance().PlayMerge();

    const int level = run.run1.level + 1;
    // The result takes the cell of the one that waited: two of level 2 become a level 3 there,
    // which scores 2 bingos.
    Create(level, run.run1.mapPos, position);
    ShowShine(position);
    if (level == kMaxLevel) GameManager::Instance().AddMultipleBingoScore(kTopLevelBingos);
    // The new treasure is already in idle_, so a cell opened sooner can pair it before this check
    // does.
    overlay_.Delay(kRecheckSeconds, [this] { StartCheck(); });
}

void PharaohCtrl::ShowShine(Vec2 position) {
    const Node shine = overlay_.Root().Require("Effect").Clone(showParent_);
    shine.SetPosition(position);
    shine.Show();
    overlay_.Delay(kShineSeconds, [shine] { shine.Destroy(); });
}

} // namespace game
