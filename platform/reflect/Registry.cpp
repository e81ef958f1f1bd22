/*
 * Creates, owns and looks up type descriptions. The constructor fills the system module with the
 * built-in types and then points registration at the own module. From then on builder calls go
 * through NewType, which files a description by C++ type, by full name and, when listed, in the
 * current target module. Lists are named separately by NameListsOf, because their element type may
 * be described later than they are.
 */
#include "platform/reflect/Registry.h"

#include <algorithm>

namespace Reflect {

namespace {

// Cuts generic arguments off first, since they contain dots of their own. "Game.Chest+State" gives
// outermost "Game.Chest", so the namespace is "Game" and the name is "State". A name without a dot
// gets an empty namespace.
void SplitName(const std::string& fullName, std::string& name, std::string& namespaceName)
{
    std::string head = fullName.substr(0, fullName.find('['));
    std::string outermost = head.substr(0, head.find('+'));
    std::size_t dot = outermost.rfind('.');
    namespaceName = dot == std::string::npos ? "" : outermost.substr(0, dot);
    std::size_t plus = head.rfind('+');
    if (plus != std::string::npos) name = head.substr(plus + 1);
    else name = dot == std::string::npos ? outermost : outermost.substr(dot + 1);
}

// Put into descriptions that stand for no C++ value, so that boxing through them throws instead of
// calling a null function pointer.
Value CannotBox(const TypeDescription* self, const void*)
{
    throw InvalidOperationError("a value of " + self->fullName + " cannot be boxed");
}

void CannotUnbox(const TypeDescription* self, const Value&, void*)
{
    throw InvalidOperationError("a value of " + self->fullName + " cannot be stored");
}

template <class T>
void AddPrimitive(Registry& registry, const char* fullName, Kind kind = Kind::Primitive)
{
    TypeDescription& d = registry.NewType(fullName, kind, typeid(T), true);
    d.size = sizeof(T);
    d.alignment = alignof(T);
    // The base is linked without an upcast function, because the tag type is no C++ base of T.
    d.base = TypeDescription::Link{{typeid(detail::ValueTypeTag), &registry}, nullptr};
    detail::SetValueOps<T>(d);
}

} // namespace

Registry::Registry(std::string ownModuleName)
{
    // The system module has to come first, as Modules() reports this order. The modules live
    // behind unique_ptr, so system_, own_ and target_ stay valid when the vector grows.
    modules_.push_back(std::make_unique<Module>(kSystemModule));
    system_ = modules_.back().get();
    modules_.push_back(std::make_unique<Module>(std::move(ownModuleName)));
    own_ = modules_.back().get();
    // NewType files into target_, so it points at the system module while the built-ins are
    // registered.
    target_ = system_;
    RegisterBuiltins();
    target_ = own_;
}

Registry::~Registry() = default;

Registry& Registry::Global()
{
    static Registry global;
    return global;
}

void Registry::RegisterBuiltins()
{
    TypeDescription& object = NewType("System.Object", Kind::Class, typeid(detail::ObjectTag), true);
    object.size = sizeof(detail::ObjectTag);
    object.boxFn = object.boxCopyFn = &CannotBox;
    object.unboxFn = &CannotUnbox;

    TypeDescription& valueType = NewType("System.ValueType", Kind::Class, typeid(detail::ValueTypeTag), true);
    valueType.isAbstract = true;
    valueType.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    valueType.boxFn = valueType.boxCopyFn = &CannotBox;
    valueType.unboxFn = &CannotUnbox;

    TypeDescription& enumBase = NewType("System.Enum", Kind::Class, typeid(detail::EnumTag), true);
    enumBase.isAbstract = true;
    enumBase.base = TypeDescription::Link{{typeid(detail::ValueTypeTag), this}, nullptr};
    enumBase.boxFn = enumBase.boxCopyFn = &CannotBox;
    enumBase.unboxFn = &CannotUnbox;

    TypeDescription& voidType = NewType("System.Void", Kind::Void, typeid(void), true);
    voidType.base = TypeDescription::Link{{typeid(detail::ValueTypeTag), this}, nullptr};
    voidType.boxFn = voidType.boxCopyFn = &CannotBox;
    voidType.unboxFn = &CannotUnbox;

    AddPrimitive<bool>(*this, "System.Boolean");
    AddPrimitive<std::uint8_t>(*this, "System.Byte");
    AddPrimitive<std::int8_t>(*this, "System.SByte");
    AddPrimitive<char16_t>(*this, "System.Char");
    AddPrimitive<std::int16_t>(*this, "System.Int16");
    AddPrimitive<std::uint16_t>(*this, "System.UInt16");
    AddPrimitive<std::int32_t>(*this, "System.Int32");
    AddPrimitive<std::uint32_t>(*this, "System.UInt32");
    AddPrimitive<std::int64_t>(*this, "System.Int64");
    AddPrimitive<std::uint64_t>(*this, "System.UInt64");
    AddPrimitive<float>(*this, "System.Single");
    AddPrimitive<double>(*this, "System.Double");
    AddPrimitive<Decimal>(*this, "System.Decimal", Kind::Decimal);
    // long and long long are distinct C++ types even where both have 64 bits, and std::int64_t is
    // at most one of them. The aliases let a member declared with the other one find the same
    // description. They dereference the result of Find, so they must follow the AddPrimitive
    // calls.
    if constexpr (!std::is_same_v<long long, std::int64_t>) AddAlias(typeid(long long), *Find<std::int64_t>());
    if constexpr (!std::is_same_v<unsigned long long, std::uint64_t>)
        AddAlias(typeid(unsigned long long), *Find<std::uint64_t>());
    if constexpr (!std::is_same_v<long, std::int64_t> && sizeof(long) == 8) AddAlias(typeid(long), *Find<std::int64_t>());

    TypeDescription& text = NewType("System.String", Kind::String, typeid(std::string), true);
    text.size = sizeof(std::string);
    text.alignment = alignof(std::string);
    text.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    detail::SetValueOps<std::string>(text);
}

std::vector<const Module*> Registry::Modules() const
{
    std::vector<const Module*> out;
    for (const auto& m : modules_) out.push_back(m.get());
    return out;
}

void Registry::BeginModule(std::string name)
{
    modules_.push_back(std::make_unique<Module>(std::move(name)));
    target_ = modules_.back().get();
}

// Goes back to the own module, not to the one that was active before, so modules do not nest.
void Registry::EndModule() { target_ = own_; }

TypeDescription& Registry::NewType(std::string fullName, Kind kind, std::type_index cppType, bool listed)
{
    // One C++ type can have one description. A repeated full name, by contrast, is accepted
    // further down.
    if (auto it = byCppType_.find(cppType); it != byCppType_.end())
        throw InvalidOperationError("type " + detail::CppTypeName(cppType) +
                                    " is described twice (" + it->second->fullName + ", " + fullName + ")");
    // Allocated separately so that references and pointers given out stay valid as more types are
    // added.
    auto owned = std::make_unique<TypeDescription>();
    TypeDescription& d = *owned;
    d.fullName = std::move(fullName);
    SplitName(d.fullName, d.name, d.namespaceName);
    d.kind = kind;
    d.cppType = cppType;
    d.registry = this;
    if (listed) {
        d.module = target_;
        target_->types_.push_back(&d);
    }
    types_.push_back(std::move(owned));
    byCppType_.emplace(cppType, &d);
    if (!d.fullName.empty()) {
        // Plain assignment lets a later type take over a name already in use. An empty name marks
        // a list that NameListsOf will name.
        byFullName_[d.fullName] = &d;
        NameListsOf(d);
    }
    return d;
}

// emplace keeps an entry that already exists, so an alias never replaces a type's own description.
void Registry::AddAlias(std::type_index alias, const TypeDescription& type)
{
    byCppType_.emplace(alias, const_cast<TypeDescription*>(&type));
}

// Called when a type is described after a list of it, and when a list is made after its element.
// An unnamed list, or one still carrying its provisional name, gets its final name here and
// becomes findable by it.
void Registry::NameListsOf(const TypeDescription& element)
{
    for (const auto& t : types_) {
        if (t->kind != Kind::List || !t->element || t->element->cppType != element.cppType) continue;
        std::string name = "System.Collections.Generic.List`1[" + element.fullName + "]";
        // Skipping lists that already have the right name avoids repeating the work for their own
        // lists.
        if (t->fullName == name) continue;
        t->fullName = name;
        t->name = "List`1";
        t->namespaceName = "System.Collections.Generic";
        byFullName_[name] = t.get();
        NameListsOf(*t); // lists of this list
    }
}

const TypeDescription* Registry::Find(std::type_index type) const
{
    auto it = byCppType_.find(type);
    return it == byCppType_.end() ? nullptr : it->second;
}

const TypeDescription* Registry::FindByFullName(std::string_view fullName) const
{
    auto it = byFullName_.find(std::string(fullName));
    return it == byFullName_.end() ? nullptr : it->second;
}

// Values that carry their description answer directly; the others are found through the name of
// their type.
const TypeDescription* Registry::DescriptionOf(const Value& value) const
{
    if (value.IsNull()) return nullptr;
    if (const TypeDescription* d = value.Description()) return d;
    return FindByFullName(value.TypeName());
}

} // namespace Reflect
