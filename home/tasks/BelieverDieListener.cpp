/*
 * Compares the key of every death event with the target and adds one on a match; CountTo completes
 * the quest at the goal.
 */
#include "home/tasks/BelieverDieListener.h"

#include "core/data/QuestTypes.h"
#include "home/temple/Believer.h"

BelieverDieListener::BelieverDieListener(const std::string& target, int goal)
    : TaskListener(QuestTypes::Believer + target, goal), believerID(target) {
    Listen(Believer::OnBelieverDie.Subscribe([this](const std::string& believerKey) {
        if (believerKey == believerID) {
            CountTo(value + 1);
        }
    }));
}
