#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/core/OneShot.h"

/// Plays a skeleton's clips looped, once, or a number of times in a row.
namespace game::SkeletonAnimHelper {

using Target = engine::Ref<engine::Skeleton>;

void DoAnimationLooper(const Target& target, const std::string& name, float timeScale = 1);
void DoAnimation(const Target& target, const std::string& name, float timeScale = 1);
void DoAnimation(const Target& target, const std::string& name, engine::Action call, float timeScale = 1);
/// With a count of 0 or less it calls back at once. The end of any other clip started meanwhile counts too.
void DoAnimation(const Target& target, const std::string& name, int count, engine::Action call, float timeScale = 1);

} // namespace game::SkeletonAnimHelper
