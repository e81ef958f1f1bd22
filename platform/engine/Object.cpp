/*
 * Gives engine objects their identity and lets handles notice when an object is gone. Each Object
 * makes one LifeToken that its handles share; clearing the token's pointer turns all of them dead
 * at once, and the token outlives the object as long as a handle holds it. While a
 * CloneRefRecorder exists, copied or moved handles enter its set so that cloning can retarget
 * them.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneGraph.h"

namespace Engine {

namespace {

int NextInstanceId()
{
    static int next = 0;
    return ++next;
}

// Null for anything that is neither a GameObject nor a component attached to one; the destroy
// calls then do nothing.
SceneGraph* GraphOf(Object* object)
{
    auto* component = dynamic_cast<Component*>(object);
    if (dynamic_cast<GameObject*>(object) || (component && component->gameObject())) return &SceneGraph::Current();
    return nullptr;
}

} // namespace

RefBase::RefBase(const Object* object) : life_(object ? object->lifeToken() : nullptr) {}
RefBase::RefBase(const RefBase& other) : life_(other.life_) { Record(); }
RefBase::RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)) { Record(); }
RefBase& RefBase::operator=(const RefBase& other)
{
    life_ = other.life_;
    Record();
    return *this;
}
RefBase& RefBase::operator=(RefBase&& other) noexcept
{
    life_ = std::move(other.life_);
    Record();
    return *this;
}
RefBase::~RefBase()
{
    // Takes the handle out of the set, or a later Retarget would write through a pointer to a dead
    // handle.
    if (recording_) recording_->erase(this);
}
void RefBase::Record()
{
    if (recording_) recording_->insert(this);
}

CloneRefRecorder::CloneRefRecorder() : previous_(RefBase::recording_) { RefBase::recording_ = &recorded_; }
// Puts back the recorder that was active before, so nested recorders must end in reverse order of
// creation.
CloneRefRecorder::~CloneRefRecorder() { RefBase::recording_ = previous_; }
std::shared_ptr<LifeToken> CloneRefRecorder::TokenOf(Object* object) { return object->lifeToken(); }

Object::Object() : life_(std::make_shared<LifeToken>(LifeToken{this})), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other)
    : life_(std::make_shared<LifeToken>(LifeToken{this})), instanceId_(NextInstanceId()), name_(other.name_)
{
}

Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (SceneGraph* graph = GraphOf(object)) graph->QueueDestroy(object);
}

void Object::Destroy(const RefBase& object) { Destroy(object.GetObject()); }

void Object::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive()) return;
    if (SceneGraph* graph = GraphOf(object)) graph->DestroyNow(object);
}

void Object::DestroyImmediate(const RefBase& object) { DestroyImmediate(object.GetObject()); }

} // namespace Engine
