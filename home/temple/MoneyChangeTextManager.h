#pragma once
// MoneyChangeTextManager: the pool of floating amounts. Every amount earned or spent shows one at a
// random point of its area; it must only be used while a home scene is loaded.

#include "home/temple/IdlePool.h"
#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace Zentrok {
class RandomPosInBox;
}
class MoneyChangeText;

class MoneyChangeTextManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "MoneyChangeTextManager";
    static constexpr double FirstTrim = 10;
    static constexpr double TrimEvery = 5;

    static inline platform::Ref<MoneyChangeTextManager> instance;
    IdlePool<MoneyChangeText> texts;
    platform::Ref<Zentrok::RandomPosInBox> genArea;
    std::shared_ptr<platform::Prefab> textTemplate;
    int maxCount = 30;

    static void ShowMoneyChangeText(int amount);
    void Recycle(MoneyChangeText& text);
    void ResetItemCount();

    void Awake() override;
    // Hears the record's money made and spent, and starts the trims.
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine TrimRoutine();

    platform::ScopedConnection made;
    platform::ScopedConnection spent;
};
