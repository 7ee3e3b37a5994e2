/*
 * Adds the type command, which enters text into the input field of an object given by its path.
 * CheckPath refuses a malformed path while the script is parsed, whereas the object is looked up
 * only when the line runs, since the scene may change until then.
 */
#include "app/TextCommands.h"

#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "app/UiCommands.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

#include <stdexcept>

namespace runner {

namespace {
void Type(const std::vector<std::string>& args, ScriptContext& context) {
    platform::GameObject* target = nullptr;
    try {
        target = &UiCommands::Find(args[0]);
    } catch (const platform::KeyNotFoundError& e) {
        // Fail does not return, so target is set whenever the code below is reached.
        context.Fail(e.what());
    }
    auto* field = target->GetComponent<platform::InputField>();
    if (field == nullptr) {
        context.Fail("'" + args[0] + "' has no text field");
    }
    if (!field->isActiveAndEnabled()) {
        context.Fail("the text field at '" + args[0] + "' is not active");
    }
    if (!field->SetTextAsTyped(args[1])) {
        context.Fail("the text field at '" + args[0] + "' takes no input now");
    }
}

void CheckPath(const std::vector<std::string>& args) {
    const std::string problem = UiCommands::PathProblem(args[0]);
    if (!problem.empty()) {
        throw std::invalid_argument("bad object path '" + args[0] + "': " + problem);
    }
}
} // namespace

void TextCommands::Register() {
    // TEXT is a single Word, so text with spaces has to be quoted in the script.
    ScriptCommands::Register("type", {{{"PATH", ArgKind::Word}, {"TEXT", ArgKind::Word}}, Type, CheckPath});
}

} // namespace runner
