/*
 * Brings the game from a fresh engine to its boot scene: it registers the component types, tells
 * the bundle store where its files lie, opens the boot bundle and loads the scene from it. The
 * order matters, since a scene's layout can name only registered components and a bundle can be
 * opened only once its folder is known.
 */
#include "app/Start.h"

#include "app/AssetNames.h"
#include "app/FrameScheduler.h"
#include "app/boot/DontDestroyMe.h"
#include "app/boot/Launcher.h"
#include "app/boot/PreLoading.h"
#include "app/language/LanguageText.h"
#include "app/widgets/AnimationCountCall.h"
#include "app/widgets/MyButton.h"
#include "app/widgets/SetFlowTexMaterial.h"
#include "engine/assets/Bundles.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/outside/Settings.h"
#include "engine/scene/Scenes.h"
#include "homeland/HomelandInit.h"
#include "homeland/map/CameraEageScroll.h"
#include "lobby/account/NativeMessage.h"
#include "round/GameManager.h"

namespace game {

using namespace engine;

namespace {
/// Every component that a layout may name.
void RegisterComponents(ComponentTypes& types) {
    // The strings are the names written in layouts, so they must stay the same even if a class is
    // renamed.
    types.Register<Launcher>("Launcher");
    types.Register<PreLoading>("PreLoading");
    types.Register<FrameScheduler>("FrameScheduler");
    types.Register<DontDestroyMe>("DontDestroyMe");
    types.Register<NativeMessage>("NativeMessage");
    types.Register<GameManager>("GameManager");

    types.Register<MyButton>("MyButton");
    types.Register<LanguageText>("LanguageText");
    types.Register<AnimationCountCall>("AnimationCountCall");
    types.Register<SetFlowTexMaterial>("SetFlowTexMaterial");

    types.Register<HomelandInit>("HomelandInit");
    types.Register<CameraEageScroll>("CameraEageScroll");
}
} // namespace

bool Start() {
    RegisterComponents(ComponentTypes::Get());
    Bundles::Get().Locate(Settings::Get().rawFilesDir / AssetNames::ABPath, AssetNames::ABOffest);
    // The scene comes out of this bundle, so a failure ends the start before any load is asked
    // for.
    if (!Bundles::Get().Open(AssetNames::AB_Boot)) return false;
    Scenes::Get().Load(AssetNames::AB_Boot, "Boot");
    return true;
}

} // namespace game
