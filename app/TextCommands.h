#pragma once
// TextCommands: the runner's keyboard command.
//   type PATH TEXT   types TEXT into the text field at PATH, character by character, as a player would
//                    (quote TEXT to keep spaces or "#"; "" types nothing), then ends the edit

namespace runner {

class TextCommands {
public:
    // Adds the commands to the runner's registry; the runner calls it before reading a script.
    static void Register();
};

} // namespace runner
