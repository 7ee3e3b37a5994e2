#pragma once
// TaskState: where a quest stands. Stored as a number in the quest page files.

enum class TaskState : int {
    // Still counting.
    Uncompleted = 0,
    // The goal is reached; the target screen still owes the "done" animation.
    ChangeToCompleted = 1,
    // The animation was shown; the award waits for its claim.
    Completed = 2,
    // The award was claimed.
    Received = 3,
};
