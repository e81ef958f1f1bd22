/*
 * Keeps a list of bindings and makes objects from them on request. Resolving scans the list for a
 * contract and id, passes the match to Instantiate, and casts the result to the requested
 * contract. Making an object usually resolves its dependencies through the same container, so
 * these calls nest, and a stack of bindings in progress serves cycle detection and error messages.
 * Starting closes the bindings, creates the root objects and sorts those with lifecycle contracts
 * into lists. Initialize, Tick and Dispose then walk these lists, and disposal finally releases
 * what the container owns.
 */
#include "platform/di/Container.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace Di {

namespace detail {

namespace {

// Walks interfaces and base classes recursively, carrying in toType the conversion from the
// concrete object to the current type. Each link wraps it in one more upcast, so for Car ->
// Vehicle -> ITickable the stored cast goes Car to Vehicle, then Vehicle to ITickable. The steps
// can't be skipped, because an upcast may change the address.
void AddLinked(Binding& binding, const Reflect::TypeDescription& type, const std::function<void*(void*)>& toType,
               int depth)
{
    // Descriptions form a tree; the bound is only a guard against a broken registration.
    if (depth > 64) return;
    for (const auto& link : type.interfaces) {
        const Reflect::TypeDescription* target = link.type.Get();
        auto up = link.upcast;
        std::function<void*(void*)> cast = [toType, up](void* p) { return up ? up(toType(p)) : toType(p); };
        // An interface reached by several paths is added once, with the cast of the first path
        // found.
        if (binding.Find(link.type.cppType) == nullptr)
            binding.contracts.push_back(
                Contract{link.type.cppType, target ? target->fullName : std::string(link.type.cppType.name()), cast});
        if (target) AddLinked(binding, *target, cast, depth + 1);
    }
    // A base contributes its interfaces but does not become a contract itself.
    if (type.base) {
        if (const Reflect::TypeDescription* base = type.base->type.Get()) {
            auto up = type.base->upcast;
            AddLinked(binding, *base, [toType, up](void* p) { return up ? up(toType(p)) : toType(p); }, depth + 1);
        }
    }
}

} // namespace

void AddDescribedContracts(Binding& binding, const Reflect::TypeDescription& type)
{
    // The walk starts from a pointer to the concrete type itself, so the first conversion changes
    // nothing.
    AddLinked(binding, type, [](void* p) { return p; }, 0);
}

} // namespace detail

Container::Container(const Reflect::Registry& registry) : registry_(&registry) {}

Container::~Container()
{
    Dispose();
}

void Container::CheckOpen() const
{
    if (disposed_) throw DiError("the container has been disposed");
    if (started_) throw DiError("bindings are closed once the container has started");
}

// Each binding is allocated separately, so the returned reference and the pointers in makingStack_
// stay valid when the vector grows.
detail::Binding& Container::NewBinding()
{
    CheckOpen();
    bindings_.push_back(std::make_unique<detail::Binding>());
    bindings_.back()->index = bindings_.size() - 1;
    return *bindings_.back();
}

// Resolution

namespace {

bool IdMatches(const detail::Binding& binding, const Id* id)
{
    return id == nullptr ? !binding.id.has_value() : binding.id.has_value() && *binding.id == *id;
}

std::string Describe(const std::string& type, const Id* id)
{
    return id ? type + " with id \"" + id->ToString() + "\"" : type;
}

} // namespace

std::size_t Container::CountBindings(std::type_index type, const Id* id) const
{
    std::size_t count = 0;
    for (const auto& b : bindings_)
        if (b->Find(type) && IdMatches(*b, id)) ++count;
    return count;
}

// Lists the innermost object first: with A being made and B being made for it, the text is "
// (while making B for A)".
std::string Container::MakingChain() const
{
    if (makingStack_.empty()) return {};
    std::string out = " (while making ";
    for (std::size_t i = makingStack_.size(); i-- > 0;) {
        out += makingStack_[i]->concreteName;
        if (i > 0) out += " for ";
    }
    return out + ")";
}

void* Container::ResolveOne(std::type_index type, const std::string& name, const Id* id, bool optional)
{
    if (disposed_) throw DiError("cannot resolve " + name + ": the container has been disposed");
    // The container answers for itself without a binding, but only when no id is given.
    if (type == std::type_index(typeid(Container)) && id == nullptr) return this;
    detail::Binding* found = nullptr;
    std::size_t count = 0;
    // The scan goes on after the first match to count them all, so an ambiguous request fails
    // before any object is made. The optional flag excuses only a count of zero.
    for (const auto& b : bindings_) {
        if (b->Find(type) && IdMatches(*b, id)) {
            if (!found) found = b.get();
            ++count;
        }
    }
    if (count == 0) {
        if (optional) return nullptr;
        throw DiError("no binding for " + Describe(name, id) + MakingChain());
    }
    if (count > 1)
        throw DiError(std::to_string(count) + " bindings for " + Describe(name, id) +
                      ": resolve them with ResolveAll, or tell them apart by ids" + MakingChain());
    detail::Instance instance = Instantiate(*found);
    // The instance holds a pointer to the concrete object. The upcast makes it a pointer to the
    // requested contract, which the static_cast in Resolve relies on.
    return found->Find(type)->upcast(instance.object);
}

std::vector<void*> Container::ResolveEvery(std::type_index type)
{
    if (disposed_) throw DiError("cannot resolve: the container has been disposed");
    std::vector<void*> out;
    // By index: making an object may not add bindings, but keep the walk safe regardless.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        detail::Binding& b = *bindings_[i];
        if (!b.Find(type) || b.id) continue;
        detail::Instance instance = Instantiate(b);
        out.push_back(b.Find(type)->upcast(instance.object));
    }
    return out;
}

// Returns the kept object of a single, or else makes one, records it and injects it. A transient
// binding comes through here to a new object on every call.
detail::Instance Container::Instantiate(detail::Binding& binding)
{
    if (binding.scope == Scope::Single && binding.single) {
        if (!binding.single->IsAlive())
            throw DiError("the " + binding.concreteName + " bound as " + binding.ContractNames() + " has been destroyed" +
                          MakingChain());
        return *binding.single;
    }
    if (!binding.make)
        throw DiError("the binding of " + binding.ContractNames() +
                      " says nothing about how to make it: use To<>(), FromInstance() or FromNewComponentOnNewGameObject()" +
                      MakingChain());
    // A binding requested again while its own make is running is a cycle. Walking the stack back
    // to its earlier entry builds the path: if A needs B and B needs A, the message reads "A -> B
    // -> A", and whatever had asked for A is left out.
    if (binding.making) {
        std::string cycle = binding.concreteName;
        for (std::size_t i = makingStack_.size(); i-- > 0;) {
            cycle = makingStack_[i]->concreteName + " -> " + cycle;
            if (makingStack_[i] == &binding) break;
        }
        throw DiError("circular dependency: " + cycle);
    }
    binding.making = true;
    makingStack_.push_back(&binding);
    detail::Instance instance;
    try {
        instance = binding.make(*this);
    } catch (...) {
        // Undone on failure too; otherwise a later attempt would be reported as a cycle and
        // messages would name objects no longer being made.
        binding.making = false;
        makingStack_.pop_back();
        throw;
    }
    binding.making = false;
    makingStack_.pop_back();
    if (instance.object == nullptr) throw DiError("making " + binding.concreteName + " gave nothing");
    if (binding.scope == Scope::Single) binding.single = instance;
    if (instance.owner) owned_.push_back(instance.owner);
    // After it is kept, so an Inject that reaches back to this single finds it.
    if (binding.inject) binding.inject(instance.object, *this);
    return instance;
}

// Injection and scene objects

void Container::Inject(IInjectable& object)
{
    // The serial is recorded before the object's Inject runs, so a nested call for the same object
    // returns at once.
    auto& by = object.injectedBy_;
    if (std::find(by.begin(), by.end(), serial_) != by.end()) return;
    by.push_back(serial_);
    object.Inject(*this);
}

void Container::InjectGameObject(Engine::GameObject& root)
{
    // Collected first and injected afterwards, so whatever an Inject does to the hierarchy cannot
    // disturb the walk.
    std::vector<IInjectable*> found;
    root.VisitHierarchy(true, [&](Engine::GameObject& object) {
        for (Engine::Component* c : object.GetComponents<Engine::Component>())
            if (auto* injectable = dynamic_cast<IInjectable*>(c)) found.push_back(injectable);
    });
    for (IInjectable* injectable : found) Inject(*injectable);
}

Engine::GameObject* Container::InstantiateTemplate(const Engine::Template& source, Engine::Transform* parent)
{
    // Must open before the template is instantiated and stay open through injection, since Awake
    // waits for its end.
    Engine::SceneGraph::ConstructionScope scope(Engine::SceneGraph::Current());
    Engine::GameObject* root = source.Instantiate(parent);
    if (root == nullptr) throw DiError("the template '" + source.name() + "' could not be instantiated");
    InjectGameObject(*root);
    return root;
}

Engine::Transform* Container::GroupTransform(const std::string& group)
{
    auto it = groups_.find(group);
    // A remembered group counts only while its object still exists; otherwise the scene roots are
    // searched again and the entry is replaced.
    if (it != groups_.end() && it->second) return it->second->transform();
    Engine::GameObject* object = nullptr;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() == group) {
            object = root;
            break;
        }
    }
    if (object == nullptr) object = Engine::GameObject::Create(group);
    groups_[group] = Engine::Ref<Engine::GameObject>(object);
    return object->transform();
}

// Life

template <class I>
void Container::Gather(std::vector<Live<I>>& list, const detail::Binding& binding, const detail::Instance& instance)
{
    const detail::Contract* contract = binding.Find(typeid(I));
    if (contract == nullptr) return;
    I* object = static_cast<I*>(contract->upcast(instance.object));
    int order = 0;
    // With orders 10 for a base and then -5 for its derived class, a derived object gets 10,
    // because the first match ends the search.
    for (const Order& o : orders_) {
        bool matches;
        if constexpr (std::is_same_v<I, ITickable>) matches = o.matchesTickable(object);
        else if constexpr (std::is_same_v<I, IInitializable>) matches = o.matchesInitializable(object);
        else matches = o.matchesDisposable(object);
        if (matches) {
            order = o.order;
            break;
        }
    }
    list.push_back(Live<I>{object, instance, binding.concreteName, order});
}

void Container::ResolveRoots()
{
    if (disposed_) throw DiError("the container has been disposed");
    if (started_) return;
    started_ = true;
    // Bindings are closed from here on, so indexes into bindings_ stay valid.
    for (auto& b : bindings_)
        if (b->nonLazy) Instantiate(*b);
    // Given instances pass through Instantiate as well, since that is where injection happens.
    for (auto& b : bindings_)
        if (b->fromInstance) Instantiate(*b);
    for (auto& b : bindings_) {
        const bool lifecycle = b->Find(typeid(IInitializable)) || b->Find(typeid(ITickable)) || b->Find(typeid(IDisposable));
        if (!lifecycle) continue;
        const detail::Instance instance = Instantiate(*b);
        Gather(initializables_, *b, instance);
        Gather(tickables_, *b, instance);
        Gather(disposables_, *b, instance);
    }
    // The sorts are stable, so equal orders keep binding order: 0, -5, 0 becomes -5, then the two
    // zeros as they were bound. Disposables use the same ascending order, not the reverse.
    auto byOrder = [](const auto& a, const auto& b) { return a.order < b.order; };
    std::stable_sort(initializables_.begin(), initializables_.end(), byOrder);
    std::stable_sort(tickables_.begin(), tickables_.end(), byOrder);
    std::stable_sort(disposables_.begin(), disposables_.end(), byOrder);
}

template <class I, class Call>
void Container::RunEach(std::vector<Live<I>>& list, const char* hook, Call call)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        Live<I>& live = list[i];
        // Checked just before each call, because an earlier hook in the same pass may have
        // destroyed this object.
        if (!live.instance.IsAlive()) continue;
        try {
            call(*live.object);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, std::string("in ") + hook + " of " + live.name);
        } catch (...) {
            Engine::Debug::LogCurrentException(std::string("in ") + hook + " of " + live.name);
        }
    }
}

void Container::Initialize()
{
    if (initialized_ || disposed_) return;
    ResolveRoots();
    // Set before the hooks run, so a hook that calls Initialize again does not start a second
    // pass.
    initialized_ = true;
    RunEach(initializables_, "Initialize", [](IInitializable& i) { i.Initialize(); });
}

void Container::Tick()
{
    if (disposed_) return;
    RunEach(tickables_, "Tick", [](ITickable& t) { t.Tick(); });
}

void Container::Dispose()
{
    if (disposed_) return;
    // Set before the hooks run, so a nested Dispose returns at once and a Dispose hook can no
    // longer resolve anything.
    disposed_ = true;
    RunEach(disposables_, "Dispose", [](IDisposable& d) { d.Dispose(); });
    // The lists and the singles hold copies of the instances. Dropping them first leaves owned_ to
    // decide the order of release: a dependency resolved during construction was added before its
    // user, so popping from the back lets go of the user first.
    initializables_.clear();
    tickables_.clear();
    disposables_.clear();
    for (auto& b : bindings_) b->single.reset();
    while (!owned_.empty()) owned_.pop_back();
}

} // namespace Di

namespace Di {

std::uint64_t Container::NextSerial()
{
    // One counter for all containers, atomic so that containers created on different threads still
    // get distinct serials.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace Di
