#pragma once

#include <string>

#include "engine/core/relay.h"
#include "game/data/game_data.h"
#include "studio/mv_game_setting.h"
#include "studio/singleton.h"

namespace fenwold {

class EventGlobalManager;
struct ChallengeLevelConfig;

/// The application's shell: it starts everything else, moves between the scenes, keeps the coins and saves
/// when the player leaves.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kFrameRate = 60;

    static bool EnableAds();
    static bool NetworkAvailable();

    GameData& Data() const;
    std::string GameVersion() const;

    // While a load is under way these do nothing: see `LoadingManager::IsLoading`.
    /// Ends the stored game at once.
    void LoadHome(Action onLoaded = nullptr);
    void LoadGameplay(bool isNewGame, Action onLoaded = nullptr);
    /// `levelConfig` is one of the configuration's own, which last for the run.
    void LoadChallenge(const ChallengeLevelConfig& levelConfig);

    /// `position` tells analytics where the coins were earned or spent. Neither saves.
    void AddMoney(int value, const std::string& position);
    /// False, and nothing spent, if the player has too few.
    bool SpendMoney(int value, const std::string& position);

    /// Applies the resolution and haptics settings.
    void UpdateSetting();

    /// Re-arms the come-back reminder, or asks for permission the first time.
    void SetupPushNotification();
    void SetupRemindOfflinePushNotification();

    /// Writes the save document, as every save point does. The game may never run on after a save, so what
    /// only waits for an animation to end is first ended and paid (`OnSaving`): the stored document holds no
    /// spin or climb half done, whose cost a restart would keep without its prize.
    void SaveData();
    /// Raised at the start of each `SaveData`.
    Relay<> OnSaving;

    bool gameInited = false;
    MVGameSetting gameSetting;
    /// In game time; it starts again with every run.
    float lastClaimOnlineGiftTime = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void LoadGameData();
    void LoadFirstScene();
    void OnGameplayLoaded(bool isNewGame);
    void OnChallengeLoaded(const ChallengeLevelConfig& levelConfig);
    void Logout();
    void RequestTrackingForiOs() {}

    int _secondToRemindComeback = 0;
    Ref<EventGlobalManager> _hub;
};

}  // namespace fenwold
