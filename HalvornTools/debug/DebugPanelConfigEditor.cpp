/*
 * Builds the editor rows for one balance-settings object by walking its reflected members, and
 * lets them read and write that object live. UpdateView clears the old rows and starts at the
 * object itself. CreateParamEditorsForClassMembers hands each member to CreateParamEditor, which
 * makes a row or a label and, for lists and nested records, calls back into either of them at a
 * deeper indent. Rows hold no raw address: a Source carries a function that finds the object anew
 * at each access, so a destroyed object or a shortened list is noticed in time.
 */
#include "HalvornTools/debug/DebugPanelConfigEditor.h"

#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Attribute.h"
#include "platform/reflect/Registry.h"

#include <cstdint>
#include <exception>

namespace HalvornTools::DebugTools {

namespace {

using Reflect::FieldDescription;
using Reflect::MemberDescription;
using Reflect::PropertyDescription;
using Reflect::TypeDescription;
using Reflect::Value;

// The kind is tested first because static_cast checks nothing itself; null tells the caller that
// the member is of another kind.
const FieldDescription* AsField(const MemberDescription* member)
{
    return member->kind == Reflect::MemberKind::Field ? static_cast<const FieldDescription*>(member) : nullptr;
}

const PropertyDescription* AsProperty(const MemberDescription* member)
{
    return member->kind == Reflect::MemberKind::Property ? static_cast<const PropertyDescription*>(member) : nullptr;
}

bool Is(const TypeDescription* type, const std::type_info& cpp)
{
    return type && type->cppType == std::type_index(cpp);
}

// The address of a field of the located object; none when the object is gone.
std::function<void*()> FieldLocator(const DebugPanelConfigEditor::Source& source, const FieldDescription* field)
{
    // Locators chain: a nested record's locator calls the one of the object around it, and a null
    // from the outer one is passed on instead of being offset into a bad address.
    return [locate = source.locate, field]() -> void* {
        void* object = locate ? locate() : nullptr;
        return object ? field->Address(object) : nullptr;
    };
}

std::size_t ListCount(const TypeDescription* listType, const void* list)
{
    // Zero for a missing list or a type without a count operation, so every index test against it
    // fails and nothing is touched.
    return list && listType->listOps.count ? listType->listOps.count(list) : 0;
}

} // namespace

const TypeDescription* DebugPanelConfigEditor::GetType(const MemberDescription* member)
{
    if (auto* field = AsField(member)) return field->DeclaredType();
    if (auto* property = AsProperty(member)) return property->DeclaredType();
    return nullptr;
}

void DebugPanelConfigEditor::UpdateView()
{
    // Without a usable parent the rows go under this object itself, and then all of its children
    // are destroyed below.
    if (parent.IsEmpty() || !parent.IsAlive()) parent = transform();
    Utils::DestroyChildren(parent.Get());
    editors.clear();
    BalanceSettingsBase* config = configInstance();
    if (!config) return;
    Engine::Ref<BalanceSettingsBase> owner(config);
    // The lambda keeps a handle to the settings object, as rows can outlive it.
    Source source{[owner]() -> void* {
                      BalanceSettingsBase* alive = owner.Get();
                      return alive ? alive->DescribedAddress() : nullptr;
                  },
                  &config->Description()};
    CreateParamEditorsForClassMembers(source, 0);
    Show();
}

// Only rows made by CreateRow are in the list. Labels are not, so list counts and enum texts stay
// as built until UpdateView runs again.
void DebugPanelConfigEditor::Show()
{
    for (const auto& editor : editors)
        if (auto* row = dynamic_cast<IDebugPanelParamEditor*>(editor.Get())) row->Show();
}

void DebugPanelConfigEditor::CreateParamEditorsForClassMembers(const Source& source, int indent)
{
    const TypeDescription* type = source.type;
    if (!type) return;
    const TypeDescription* balanceBase = Reflect::Registry::Global().Find<BalanceSettingsBase>();
    // Stays null for a type that does not derive from BalanceSettingsBase, such as a nested
    // record; its whole base chain is then used.
    const TypeDescription* stop = nullptr;
    for (const TypeDescription* base = type->BaseType(); base; base = base->BaseType())
        if (base == balanceBase) stop = base;

    // The class itself first, then its bases, up to the stop class.
    std::vector<const TypeDescription*> chain;
    // For B deriving from A deriving from BalanceSettingsBase the chain is B, A, so the settings
    // base's own members get no rows.
    for (const TypeDescription* t = type; t && t != stop; t = t->BaseType()) chain.push_back(t);

    for (const TypeDescription* t : chain)
        for (const auto& property : t->properties) {
            // A row needs both to read and to write, and has no index to pass, so get-only,
            // set-only and indexed properties are left out.
            if (property->isStatic || property->indexType || !property->hasGetter || !property->hasSetter) continue;
            if (stop) {
                // A property that redeclares a public one of the stop class, such as an override,
                // counts as the base's own and is skipped too.
                const PropertyDescription* same = stop->FindInstanceProperty(property->name);
                if (same && same->IsPublic()) continue;
            }
            CreateParamEditor(source, property.get(), -1, indent);
        }
    for (const TypeDescription* t : chain)
        for (const auto& field : t->fields) {
            if (field->isStatic) continue;
            if (stop) {
                const FieldDescription* same = stop->FindInstanceField(field->name);
                if (same && same->IsPublic()) continue;
            }
            CreateParamEditor(source, field.get(), -1, indent);
        }
}

// Copies a row template and wraps the untyped accessors in ones of type T. T has to be the type
// the member's value holds, which the callers ensure by testing the type first.
template <class TRow, class T>
void DebugPanelConfigEditor::CreateRow(const Engine::Ref<TRow>& rowTemplate, const std::string& name, int indent,
                                       std::function<Value()> get, std::function<void(const Value&)> set)
{
    TRow* source = rowTemplate.Get();
    if (!source) {
        Engine::Debug::LogError("Config editor: no row template for " + name);
        return;
    }
    TRow* row = Engine::Object::Instantiate(source, parent.Get());
    if (!row) return;
    // A copy takes over the template's active state, and a template may be kept switched off.
    row->gameObject()->SetActive(true);
    row->Init(
        name, indent,
        [get]() -> T {
            // If the value cannot be read as T, the row shows T{} and the exception goes no
            // further, so the remaining rows are still refreshed.
            try {
                return get().template As<T>();
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e, "Config editor");
                return T{};
            }
        },
        [set](T value) { set(Value(value)); });
    editors.emplace_back(row);
}

void DebugPanelConfigEditor::CreateParamEditor(const Source& source, const MemberDescription* member, int ind, int indent)
{
    if (member->HasAttribute<Reflect::NonSerializedAttribute>()) return;
    const FieldDescription* field = AsField(member);
    const PropertyDescription* property = AsProperty(member);
    std::string name = member->name;
    const TypeDescription* memberType = GetType(member);
    const TypeDescription* type = memberType;
    if (!type) return;
    // An index of -1 means the whole member. With index 2, a list member "gears" gives the name
    // "gears[2]", and the type becomes that of the element.
    if (ind != -1) {
        name = name + "[" + std::to_string(ind) + "]";
        type = memberType->ElementType();
        if (!type) return;
    }

    // How the row reads and writes: the whole member, or one element of the list it holds.
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    if (ind == -1 && field) {
        auto address = FieldLocator(source, field);
        get = [address, field]() -> Value {
            void* at = address();
            return at ? field->boxFn(field->DeclaredType(), at) : Value();
        };
        set = [address, field](const Value& value) {
            if (void* at = address()) field->unboxFn(field->DeclaredType(), value, at);
        };
    } else if (ind == -1 && property) {
        auto locate = source.locate;
        get = [locate, property]() -> Value {
            void* object = locate ? locate() : nullptr;
            return object ? property->Get(object) : Value();
        };
        set = [locate, property](const Value& value) {
            if (void* object = locate ? locate() : nullptr) property->Set(object, value);
        };
    } else if (field) {
        auto address = FieldLocator(source, field);
        const std::size_t index = static_cast<std::size_t>(ind);
        get = [address, memberType, type, index]() -> Value {
            void* list = address();
            // The index is checked at each access because the list can shrink after the row was
            // made: if three elements become two, row 2 reads an empty value and its writes are
            // dropped.
            if (index >= ListCount(memberType, list)) return Value();
            return memberType->listOps.get(type, list, index);
        };
        set = [address, memberType, type, index](const Value& value) {
            void* list = address();
            if (index < ListCount(memberType, list)) memberType->listOps.set(type, list, index, value);
        };
    } else {
        return; // elements of a list property have no place to be written back
    }

    // When the templates object is gone, an empty reference is passed on, and CreateRow logs the
    // error and skips the row.
    if (Is(type, typeid(float))) {
        CreateRow<DebugPanelFloatEditor, float>(templates.IsAlive() ? templates->floatTemplate : Engine::Ref<DebugPanelFloatEditor>(),
                                                name, indent, get, set);
    } else if (Is(type, typeid(double))) {
        CreateRow<DebugPanelDoubleEditor, double>(
            templates.IsAlive() ? templates->doubleTemplate : Engine::Ref<DebugPanelDoubleEditor>(), name, indent, get, set);
    } else if (Is(type, typeid(std::int32_t))) {
        CreateRow<DebugPanelIntEditor, std::int32_t>(
            templates.IsAlive() ? templates->intTemplate : Engine::Ref<DebugPanelIntEditor>(), name, indent, get, set);
    } else if (Is(type, typeid(bool))) {
        CreateRow<DebugPanelBoolEditor, bool>(templates.IsAlive() ? templates->boolTemplate : Engine::Ref<DebugPanelBoolEditor>(),
                                              name, indent, get, set);
    } else if (type->IsEnum()) {
        // Read once: the label is not refreshed by Show.
        CreateLabel(name + " = " + get().ToString(), indent);
    } else if (ind == -1 && type->IsList()) {
        void* list = field ? FieldLocator(source, field)() : nullptr;
        // The count is taken once, so elements added later get rows only when the view is rebuilt.
        const std::size_t count = ListCount(type, list);
        CreateLabel(name + "(" + std::to_string(count) + ")", indent);
        if (!field) return;
        const TypeDescription* element = type->ElementType();
        if (!element) return;
        for (std::size_t i = 0; i < count; ++i) {
            // A list "wheels" of two records at indent 0 gives the label "wheels(2)" at 0, the
            // labels "0" and "1" at 1, and the members of each record at 2.
            if (element->kind == Reflect::Kind::Class || element->IsStruct()) {
                CreateLabel(std::to_string(i), indent + 1);
                auto address = FieldLocator(source, field);
                // The element is looked up through the list each time, because a list that grows
                // may move its elements.
                Source item{[address, type, i]() -> void* {
                                void* at = address();
                                if (i >= ListCount(type, at) || !type->listOps.at) return nullptr;
                                return type->listOps.at(at, i);
                            },
                            element};
                CreateParamEditorsForClassMembers(item, indent + 2);
            } else if (element->IsPrimitive() || element->IsEnum()) {
                // The same member is passed again with an index, which selects the element
                // accessors above. The list branch requires -1, so this goes no deeper.
                CreateParamEditor(source, member, static_cast<int>(i), indent + 1);
            }
            // Texts, decimals and nested lists have no rows of their own.
        }
    } else if (ind == -1 && type->kind == Reflect::Kind::String) {
        // Texts are named but cannot be edited here.
        CreateLabel(name, indent);
    } else if (ind == -1 && field && type->IsSerializable()) {
        // Only fields are opened up, because the nested rows need an address inside the owner to
        // write to, and FieldLocator provides one for fields alone.
        CreateLabel(name, indent);
        CreateParamEditorsForClassMembers(Source{FieldLocator(source, field), type}, indent + 1);
    }
    // Anything else (engine references, 64-bit and small integers, other records) has no row.
}

void DebugPanelConfigEditor::CreateLabel(const std::string& text, int indent)
{
    DebugPanelParamEditorLabel* source = templates.IsAlive() ? templates->labelTemplate.Get() : nullptr;
    if (!source) {
        Engine::Debug::LogError("Config editor: no label template for " + text);
        return;
    }
    if (DebugPanelParamEditorLabel* label = Engine::Object::Instantiate(source, parent.Get())) {
        label->gameObject()->SetActive(true);
        label->Show(text, indent);
    }
}

} // namespace HalvornTools::DebugTools
