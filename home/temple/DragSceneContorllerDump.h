#pragma once
// DragSceneContorllerDump: the "camera" section of the runner's state dump: where the dragged camera stands and its
// size.

class DragSceneContorller;

class DragSceneContorllerDump {
public:
    static constexpr const char* Section = "camera";

    // Shows `drag` in every capture while it lives.
    static void Add(const DragSceneContorller& drag);
    static void Remove();
};
