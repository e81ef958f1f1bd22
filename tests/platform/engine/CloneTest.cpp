/*
 * Checks what Object::Instantiate and Templates produce: a separate hierarchy in which references
 * to cloned objects point at the copies, while references to anything outside stay as they were.
 * RowView carries both kinds of reference and records in Awake what its label read, which shows
 * whether Awake ran before or after the references were set. EngineFixture supplies the runtime
 * and the captured logs that the failure cases count.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class CloneTest : public Tests::EngineFixture {};

class Label : public Behaviour {
public:
    std::string text;
};

// A row view: fields point into its own hierarchy and outside it.
class RowView : public Behaviour {
public:
    Ref<Label> label;
    Ref<GameObject> outside;
    std::vector<Ref<Transform>> parts;
    int value = 0;
    // Stays empty until Awake runs, so "" means never awoken, while "none" means awoken without a
    // live label.
    std::string labelSeenInAwake;
    void Awake() override { labelSeenInAwake = label ? label->text : "none"; }
};

class Unique : public Behaviour {
public:
    // Declaring a copy constructor, even a deleted one, suppresses the implicit default
    // constructor, and AddComponent<Unique>() passes no arguments.
    Unique() = default;
    Unique(const Unique&) = delete;
};

// Compares local values only, because under differently placed parents equal local values give
// different world ones.
void ExpectSamePlacement(const Transform* a, const Transform* b)
{
    EXPECT_TRUE(a->localPosition() == b->localPosition());
    EXPECT_TRUE(a->localRotation() == b->localRotation());
    EXPECT_TRUE(a->localScale() == b->localScale());
}

TEST_F(CloneTest, ACloneUnderAParentKeepsTheLocalPlacementAndStructure)
{
    GameObject* listA = GameObject::Create("listA");
    listA->transform()->SetLocalPosition({100, 0, 0});
    GameObject* listB = GameObject::Create("listB");
    // The new parent is rotated and scaled, so a clone that kept its world placement instead would
    // end up with other local values and fail the comparison.
    listB->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    listB->transform()->SetLocalScale({3, 3, 3});

    GameObject* row = GameObject::Create("row", listA->transform());
    row->transform()->SetLocalPosition({1, 2, 3});
    row->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    row->transform()->SetLocalScale({0.5f, 1, 2});
    row->layer = 5;
    row->tag = "Row";
    GameObject* text = GameObject::Create("text", row->transform());
    text->transform()->SetLocalPosition({0, -1, 0});
    GameObject* icon = GameObject::Create("icon", row->transform());
    // Set to the non-default state, so the check on the copied icon can tell a carried-over flag
    // from a fresh object's.
    icon->SetActive(false);
    text->AddComponent<Label>()->text = "hello";
    auto* view = row->AddComponent<RowView>();
    view->label = text->GetComponent<Label>();
    view->outside = listB;
    // Both targets lie inside row, so the copy must redirect each element of the vector, including
    // the one that points at the inactive icon.
    view->parts = {text->transform(), icon->transform()};
    view->value = 7;

    GameObject* copy = Object::Instantiate(row, listB->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), listB->transform());
    EXPECT_EQ(copy->name(), "row");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->tag, "Row");
    ExpectSamePlacement(copy->transform(), row->transform());
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* copiedText = copy->transform()->GetChild(0);
    Transform* copiedIcon = copy->transform()->GetChild(1);
    EXPECT_EQ(copiedText->name(), "text");
    ExpectSamePlacement(copiedText, text->transform());
    EXPECT_FALSE(copiedIcon->gameObject()->activeSelf());

    auto* copiedView = copy->GetComponent<RowView>();
    ASSERT_NE(copiedView, nullptr);
    EXPECT_NE(copiedView, view);
    EXPECT_EQ(copiedView->value, 7);
    // Compares identity, not content: the original label holds the same text, so only the pointers
    // show that the reference was redirected.
    EXPECT_EQ(copiedView->label.Get(), copiedText->GetComponent<Label>());
    EXPECT_EQ(copiedView->label->text, "hello");
    EXPECT_EQ(copiedView->outside.Get(), listB);
    ASSERT_EQ(copiedView->parts.size(), 2u);
    EXPECT_EQ(copiedView->parts[0].Get(), copiedText);
    EXPECT_EQ(copiedView->parts[1].Get(), copiedIcon);
    // Awake waits until the whole copy exists, so the view sees its copied label.
    EXPECT_EQ(copiedView->labelSeenInAwake, "hello");
    // The original is untouched.
    EXPECT_EQ(view->label.Get(), text->GetComponent<Label>());
    EXPECT_EQ(row->transform()->parent(), listA->transform());
}

TEST_F(CloneTest, CloningAComponentAnswersTheCopysComponent)
{
    GameObject* original = GameObject::Create("original");
    original->AddComponent<Label>()->text = "first";
    original->AddComponent<Label>()->text = "second";
    // Picks the second of two components of the same type. An answer looked up by type alone could
    // give the first one's text.
    Label* second = original->GetComponents<Label>()[1];
    Label* copy = Object::Instantiate(second, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), original);
    EXPECT_EQ(copy->text, "second");
}

TEST_F(CloneTest, AClonedRootTakesTheWorldPlacementAndAnInactiveOriginalStaysAsleep)
{
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({5, 0, 0});
    GameObject* original = GameObject::Create("original", parent->transform());
    original->transform()->SetLocalPosition({1, 0, 0});
    original->SetActive(false);
    // Added while the object is inactive, so Awake does not run and labelSeenInAwake stays empty,
    // on the original to the end of the test.
    auto* view = original->AddComponent<RowView>();

    GameObject* copy = Object::Instantiate(original);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // Without a parent the copy keeps the original's world position: 5 from the parent plus 1
    // local gives 6.
    EXPECT_TRUE(copy->transform()->position() == Vector3(6, 0, 0));
    auto* copiedView = copy->GetComponent<RowView>();
    EXPECT_EQ(copiedView->labelSeenInAwake, "");
    copy->SetActive(true);
    // Activation brings the delayed Awake. It records "none" because label was never assigned.
    EXPECT_EQ(copiedView->labelSeenInAwake, "none");
    EXPECT_EQ(view->labelSeenInAwake, "");
}

TEST_F(CloneTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError)
{
    GameObject* original = GameObject::Create("original");
    original->AddComponent<Unique>();
    original->AddComponent<Label>();
    GameObject* copy = Object::Instantiate(original);
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
    // The component that cannot be copied costs one logged error that names its type; the rest of
    // the object is still cloned.
    EXPECT_EQ(logs.CountContaining(LogType::Error, "Unique"), 1);
    // The cast gives the null pointer its type. A null original answers null.
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(CloneTest, TemplatesBuildUnderTheParentWithTheirLocalPlacement)
{
    Templates::Register("Row", [](GameObject& root) {
        root.transform()->SetLocalPosition({0, 2, 0});
        GameObject* text = GameObject::Create("text", root.transform());
        text->AddComponent<Label>()->text = "built";
        // The label is assigned only after AddComponent has returned, so Awake has to wait until
        // the builder is done; run inside AddComponent, it would record "none" instead of "built".
        root.AddComponent<RowView>()->label = text->GetComponent<Label>();
    });
    GameObject* list = GameObject::Create("list");
    list->transform()->SetLocalPosition({0, 10, 0});

    GameObject* first = Templates::Instantiate("Row", list->transform());
    // Cloning the template that Find returns must give the same result as instantiating by name,
    // so one loop checks both rows.
    GameObject* second = Object::Instantiate(*Templates::Find("Row"), list->transform());
    for (GameObject* row : {first, second}) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name(), "Row");
        EXPECT_EQ(row->transform()->parent(), list->transform());
        EXPECT_TRUE(row->transform()->localPosition() == Vector3(0, 2, 0));
        // The list's 10 plus the builder's local 2 gives 12.
        EXPECT_TRUE(row->transform()->position() == Vector3(0, 12, 0));
        EXPECT_EQ(row->GetComponent<RowView>()->labelSeenInAwake, "built");
    }
    EXPECT_EQ(list->transform()->childCount(), 2);
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    // The one error comes from the missing name; both successful builds log none.
    EXPECT_EQ(logs.Count(LogType::Error), 1);
    Templates::Unregister("Row");
}

TEST_F(CloneTest, AFailingTemplateBuilderLeavesNothingBehind)
{
    Templates::Register("Broken", [](GameObject& root) {
        // Created before the throw, so an object count of 0 shows that partial work was removed,
        // not merely that nothing had been built.
        GameObject::Create("part", root.transform());
        throw std::runtime_error("no art");
    });
    EXPECT_EQ(Templates::Instantiate("Broken"), nullptr);
    EXPECT_EQ(runtime().graph().objectCount(), 0u);
    EXPECT_EQ(logs.CountContaining(LogType::Exception, "no art"), 1);
    Templates::Unregister("Broken");
}

} // namespace
