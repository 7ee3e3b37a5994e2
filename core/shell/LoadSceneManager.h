#pragma once
// LoadSceneManager: the "LoadData" scene. Creates the scene's own preload objects, brings the save up to
// date (the progress save, its backup, the older save and its backup, in that order), starts the
// periodic save, makes sure the bunny owns its default cloth "00", and routes: no player yet to
// "CreatePlayer", level 0 to "Story", any other level to "Home". The curtain stays black: the next
// scene clears it.

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <string>
#include <vector>

class LoadSceneManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "LoadSceneManager";
    static constexpr const char* DefaultPimoCloth = "00";

    // Set per scene; null entries are skipped. Emptied once created.
    std::vector<std::shared_ptr<platform::Prefab>> preload;
    // The older save record, created only when the import decision needs it.
    std::shared_ptr<platform::Prefab> playerDataTemplate;

    void Awake() override;
    void Start() override;

    // Where a record with this player goes.
    static std::string RouteFor(bool isCreatePlayer, int level);

private:
    void BringSaveUpToDate();
    // Creates the older record; imports and saves when it holds a player or its backup exists.
    void ImportOlderSave();
    static void GiveDefaultPimoCloth();
};
