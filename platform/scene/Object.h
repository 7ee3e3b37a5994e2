#pragma once
// Object: the base of everything that can be destroyed (game objects, components, assets).
// A life token outlives the object so weak references can tell it is gone.

#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

class Object;
class GameObject;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    Object* target = nullptr;
    bool alive = true;
    std::string name;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    // Readable type name for messages and state dumps: the class name without namespaces (a demangled
    // name, cached per type), unless a class overrides it.
    virtual const char* TypeName() const;
    // The simple name of a C++ type ("Mover" for game::Mover), as TypeName gives it by default.
    static const char* TypeNameOf(const std::type_info& type);

    // Deferred to the end of the frame, or `delay` seconds of game time later.
    static void Destroy(Object* object, double delay = 0);
    static void DestroyImmediate(Object* object);
    // Moves a root game object (or the root of the given object) to the persistent scene.
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class World;
    // Marks the object dead for every Ref (called once destruction callbacks have run).
    void Invalidate();

private:
    std::shared_ptr<LifeToken> token_;
    int instanceId_;
};

} // namespace platform
