/*
 * Exercises the helpers that keep a set of view components in step with a set of data, and the
 * small scene queries beside them. The list tests call one Update wrapper repeatedly on the same
 * views vector, so each call starts from what the previous one left: views are reused, hidden,
 * shown again or copied from a template. The dictionary tests match views to data by key and
 * record the order of the callbacks. Engine::Ref is what lets a test hold a view and still ask,
 * after its destruction, whether it is alive.
 */
#include "HalvornTools/Utils/UtilsTemplates.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace HalvornTools;
using Engine::GameObject;
using Engine::Ref;

// Minimal view: it stores the last model text it was given and how often it was updated, so a test
// can tell a refreshed view from one that was merely left in place.
class Row : public Engine::Behaviour {
public:
    std::string shown;
    int updates = 0;
};

// Not an engine component itself, so a query for it must look through components for those that
// also implement it.
struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public Engine::Behaviour, public IMarker {};

class UpdateTemplatesListTest : public Tests::EngineFixture {
protected:
    void Update(const std::vector<std::string>& data)
    {
        // Both effects of the callback are visible afterwards: the text shows which model reached
        // the view, and the counter shows whether it was called at all.
        Utils::UpdateTemplatesList<Row>(views, data, rowTemplate, parent->transform(),
                                        [](const std::string& model, Row* row) {
                                            row->shown = model;
                                            ++row->updates;
                                        });
    }
    // Reads each view's own active flag in list order. It dereferences every entry, so call it
    // only while all views are alive.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const auto& view : views) shown.push_back(view->gameObject()->activeSelf());
        return shown;
    }
    int ObjectsUnderParent() const { return parent->transform()->childCount(); }

    GameObject* parent = GameObject::Create("list");
    // Members are initialized in declaration order, so parent must stay declared above this line.
    // The template starts as a child of parent, which the first test relies on.
    Row* rowTemplate = GameObject::Create("row", parent->transform())->AddComponent<Row>();
    std::vector<Ref<Row>> views;
};

TEST_F(UpdateTemplatesListTest, TemplateUnderParentServesAsFirstViewThenGrowsAndHides)
{
    Update({"a", "b", "c"});
    ASSERT_EQ(views.size(), 3u);
    // The template already sits under the parent, so it becomes view 0 and three models need just
    // two copies; that is why the parent has 3 children and not 4.
    EXPECT_EQ(views[0].Get(), rowTemplate);
    EXPECT_EQ(ObjectsUnderParent(), 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(views[i]->shown, std::string(1, char('a' + i)));
        EXPECT_EQ(views[i]->updates, 1);
    }

    Update({"x"});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(views[0]->shown, "x");
    EXPECT_EQ(views[1]->updates, 1); // hidden views are not updated
    EXPECT_TRUE(views[2]->IsAlive()); // and never destroyed

    // Growing again reuses the two hidden views and adds one copy: 3 existing views plus 1 make 4
    // children.
    Update({"1", "2", "3", "4"});
    EXPECT_EQ(views.size(), 4u);
    EXPECT_EQ(ObjectsUnderParent(), 4);
    EXPECT_EQ(Shown(), (std::vector<bool>(4, true)));
    EXPECT_EQ(views[3]->shown, "4");

    Update({});
    EXPECT_EQ(Shown(), (std::vector<bool>(4, false)));
    // View 0 was updated by the lists starting with "a", "x" and "1"; the empty list hid it
    // without a fourth update.
    EXPECT_EQ(views[0]->updates, 3);
}

TEST_F(UpdateTemplatesListTest, TemplateOutsideTheParentIsNeverAView)
{
    auto* other = GameObject::Create("templates");
    rowTemplate->transform()->SetParent(other->transform());
    // The template is inactive, yet its copies must be shown, so the helper has to activate views
    // itself instead of relying on the copied state.
    rowTemplate->gameObject()->SetActive(false);

    Update({"a", "b"});
    ASSERT_EQ(views.size(), 2u);
    for (const auto& view : views) {
        EXPECT_NE(view.Get(), rowTemplate);
        EXPECT_EQ(view->transform()->parent(), parent->transform());
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(rowTemplate->gameObject()->activeSelf());
}

TEST_F(UpdateTemplatesListTest, NoParentUsesTheTemplatesParent)
{
    // Without a parent argument the copies go under the template's own parent. The template
    // therefore lies inside the target and serves as the first view: 2 models, 1 copy, 2 children.
    Utils::UpdateTemplatesList<Row>(views, std::vector<int>{1, 2}, rowTemplate, [](const int&, Row*) {});
    EXPECT_EQ(views[0].Get(), rowTemplate);
    EXPECT_EQ(ObjectsUnderParent(), 2);
}

TEST_F(UpdateTemplatesListTest, AViewDestroyedElsewhereIsReplaced)
{
    Update({"a", "b", "c"});
    // Immediate destruction leaves a dead reference in the middle of the list before the next
    // Update runs. The slot has to be refilled rather than dereferenced, and the child count of 3
    // shows that just one replacement was made.
    Engine::Object::DestroyImmediate(views[1]->gameObject());
    EXPECT_NO_THROW(Update({"a", "b", "c"}));
    ASSERT_EQ(views.size(), 3u);
    for (const auto& view : views) EXPECT_TRUE(view.IsAlive());
    EXPECT_EQ(ObjectsUnderParent(), 3);
}

class UpdateTemplatesDictionaryTest : public Tests::EngineFixture {
protected:
    Ref<Row> MakeRow(const std::string& name) { return GameObject::Create(name)->AddComponent<Row>(); }
    // One log shared by all three callbacks, so their relative order can be compared, not just the
    // number of calls.
    std::vector<std::string> calls;
};

TEST_F(UpdateTemplatesDictionaryTest, SurvivorsUpdatedVanishedDestroyedNewCreatedThenUpdated)
{
    OrderedDictionary<std::int64_t, Ref<Row>> views{{1, MakeRow("v1")}, {2, MakeRow("v2")}};
    OrderedDictionary<std::int64_t, std::string> data{{2, "two"}, {3, "three"}};

    Utils::UpdateTemplatesDictionary(
        views, data,
        [&](const std::string& model) {
            calls.push_back("create " + model);
            return MakeRow(model);
        },
        [&](const Ref<Row>& view) { calls.push_back("destroy " + view->name()); },
        [&](const std::string& model, const Ref<Row>& view) {
            calls.push_back("update " + model);
            view->shown = model;
        });

    // Key 1 has no data, so its view goes first; key 2 is in both and is updated; key 3 is new.
    // Creation is followed by an update, so the create callback need not fill the view.
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy v1", "update two", "create three", "update three"}));
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views.contains(1));
    EXPECT_EQ(views.at(3)->shown, "three");
}

TEST_F(UpdateTemplatesDictionaryTest, NullDestroyOnlyForgetsAndAViewDestroyedElsewhereIsMadeAnew)
{
    auto v1 = MakeRow("v1");
    // std::map works here as well as OrderedDictionary. v1 is also held outside the map, since its
    // entry is about to be removed.
    std::map<std::int64_t, Ref<Row>> views{{1, v1}, {2, MakeRow("v2")}};
    std::map<std::int64_t, std::string> data{{2, "two"}};
    Engine::Object::DestroyImmediate(views.at(2)->gameObject());

    int created = 0;
    Utils::UpdateTemplatesDictionary(
        views, data,
        [&](const std::string& model) {
            ++created;
            return MakeRow(model);
        },
        nullptr, [](const std::string&, const Ref<Row>&) {});

    EXPECT_TRUE(v1.IsAlive()); // only removed from the dictionary
    EXPECT_EQ(views.size(), 1u);
    // Key 2 still has data but its view is dead, so it counts as new and is created once, under
    // the same key.
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(views.at(2).IsAlive());
}

TEST_F(UpdateTemplatesDictionaryTest, TemplateOverloadCopiesUnderParentAndDestroysAtFrameEnd)
{
    auto* parent = GameObject::Create("parent");
    Row* rowTemplate = GameObject::Create("template")->AddComponent<Row>();
    OrderedDictionary<std::int64_t, Ref<Row>> views;
    OrderedDictionary<std::int64_t, int> data{{7, 70}, {8, 80}};
    auto update = [](const int& model, const Ref<Row>& view) { view->shown = std::to_string(model); };
    auto getTemplate = [&](const int&) { return rowTemplate; };

    Utils::UpdateTemplatesDictionary(views, data, std::function<Row*(const int&)>(getTemplate), parent->transform(),
                                     std::function<void(const int&, const Ref<Row>&)>(update));
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(views.at(8)->shown, "80");

    // Take the reference before the update, because the dictionary drops the entry for key 7
    // during the call.
    Ref<Row> gone = views.at(7);
    data.erase(7);
    Utils::UpdateTemplatesDictionary(views, data, std::function<Row*(const int&)>(getTemplate), parent->transform(),
                                     std::function<void(const int&, const Ref<Row>&)>(update));
    // The view is out of the dictionary but lives until the frame ends, so code holding it may
    // still use it in this frame; Step() completes the destruction.
    EXPECT_TRUE(gone.IsAlive());
    Step();
    EXPECT_FALSE(gone.IsAlive());
    EXPECT_TRUE(rowTemplate->IsAlive());
    EXPECT_EQ(views.size(), 1u);
}

class SceneQueriesTest : public Tests::EngineFixture {};

TEST_F(SceneQueriesTest, SafeSkipsDestroyedComponents)
{
    Ref<Row> row(GameObject::Create("r")->AddComponent<Row>());
    int calls = 0;
    Utils::Safe(row, [&](Row*) { ++calls; });
    Engine::Object::DestroyImmediate(row->gameObject());
    Utils::Safe(row, [&](Row*) { ++calls; });
    // An empty std::function throws when called, so this also shows that nothing is invoked for a
    // destroyed component.
    Utils::Safe(row, std::function<void(Row*)>());
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneQueriesTest, FindsComponentsOnInactiveObjectsAndInterfacesInChildren)
{
    auto* root = GameObject::Create("root");
    root->AddComponent<Marked>();
    auto* hidden = GameObject::Create("hidden", root->transform());
    hidden->AddComponent<Marked>();
    hidden->AddComponent<Row>();
    hidden->SetActive(false);

    // This count has to come before GetOrAddComponent below, which puts a second Row into the
    // scene.
    EXPECT_EQ(Utils::FindSceneObjectsWithInactive<Row>().size(), 1u);
    // The search includes the starting object: without the flag it finds the Marked on root alone,
    // and with it also the one on the inactive child. Both GameObject and Transform are accepted
    // as the start.
    EXPECT_EQ(Utils::GetInterfacesInChildren<IMarker>(root).size(), 1u);
    EXPECT_EQ(Utils::GetInterfacesInChildren<IMarker>(root->transform(), true).size(), 2u);

    Row* added = Utils::GetOrAddComponent<Row>(root);
    EXPECT_EQ(Utils::GetOrAddComponent<Row>(root), added);
    EXPECT_THROW(Utils::GetOrAddComponent<Row>(nullptr), Engine::MissingReferenceError);
}

} // namespace
