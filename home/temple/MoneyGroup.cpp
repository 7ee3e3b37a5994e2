#include "home/temple/MoneyGroup.h"

#include "core/data/NewPlayerData.h"
#include "platform/host/StateDump.h"
#include "platform/ui/Text.h"

using namespace platform;

void MoneyGroup::Start() {
    moneyChange = NewPlayerData::OnMoneyChange.Subscribe([this](int m) { OnMoneyChange(m); });
    if (NewPlayerData::HasInstance()) {
        OnMoneyChange(NewPlayerData::Money());
    }
    StateDump::AddSection(DumpSection, [self = Ref<MoneyGroup>(this)] {
        return self ? StateDump::Json{{"shown", self->Shown()}} : StateDump::Json();
    });
}

void MoneyGroup::OnDestroy() {
    moneyChange.Disconnect();
    // The money section leaves with the counter, as the HUD's does.
    if (StateDump::HasSection(DumpSection)) {
        StateDump::RemoveSection(DumpSection);
    }
}

void MoneyGroup::OnMoneyChange(int m) {
    if (money) {
        money->text = std::to_string(m);
    }
}

std::string MoneyGroup::Shown() const {
    return money ? money->text : std::string();
}
