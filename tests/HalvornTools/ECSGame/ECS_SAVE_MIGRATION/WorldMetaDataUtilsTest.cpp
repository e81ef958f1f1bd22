/*
 * Checks how WorldMetaDataUtils sorts the types of a registry into components, buffer elements,
 * serialized structs and enums, and what WorldMetaData, the validation and the primitive codec
 * make of them. The made-up records are each shaped to hit one rule, such as a struct nobody uses
 * or an enum that is private. The first three tests share the registry that Types() builds once,
 * and the order of registration there decides the order of the expected names. A record added or
 * moved in it therefore changes the expectations of several tests.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/MigrationTypes.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <string>

using namespace HalvornTools::ECSGame::DataMigration;

namespace {

enum class Used : int { A = 0 };
// Registered under a name nested in Ns.Root, yet no field has this type. The nested name alone
// does not get an enum into enumTypes.
enum class Unused : int { A = 0 };
enum class OnlyNested : int { X = 0 };
enum class Hidden : int { H = 0 };
// Declared and registered with B before A, while the metadata test expects {"A", "B"}, so the
// listed values do not simply follow registration order.
enum class Backwards : int { B = 2, A = 1 };
// Declared before the record that uses it: found in a later pass.
struct Inner {
    OnlyNested kind = OnlyNested::X;
};
struct Middle {
    Inner inner;
};
// Registered as a SerializableRecord, but no saved record has a field of it, so it must stay out
// of serializedStructs.
struct Orphan {
    std::int32_t x = 0;
};
struct Root {
    Middle middle;
    Used used = Used::A;
};
// The 16-bit field is not one of the allowed primitives, so this component is collected like the
// others but produces the Int16 line in validation.
struct Texted {
    std::int32_t n = 0;
    std::int16_t small = 0;
};
// Its enum is registered as private and with a nested "+" name. It is still collected into
// enumTypes, and only validation complains about it.
struct WithHidden {
    Hidden hidden = Hidden::H;
};
// Registered without a Reflect::Kind, so it is not collected although UsesPlain has a field of it.
// That one field gives two validation lines, one for the struct not being found and one for the
// missing kind.
struct Plain {
    std::int32_t x = 0;
};
struct UsesPlain {
    Plain plain;
};
struct Element {
    std::int32_t v = 0;
};

// Builds the registry on the first call and keeps it for the whole process, so the type pointers
// that the tests hold stay valid.
Reflect::Registry& Types()
{
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("Registry");
        r->Enum<Used>("Ns.Used").Value("A", Used::A);
        r->Enum<Unused>("Ns.Root+Unused").Value("A", Unused::A);
        r->Enum<OnlyNested>("Ns.OnlyNested").Value("X", OnlyNested::X);
        r->Enum<Hidden>("Ns.WithHidden+Hidden").Value("H", Hidden::H).SetAccess(Reflect::Access::Private);
        r->Enum<Backwards>("Ns.Backwards").Value("B", Backwards::B).Value("A", Backwards::A);
        r->Record<Inner>("Ns.Inner", Reflect::Kind::SerializableRecord).Field("kind", &Inner::kind);
        // Stands between Inner and Middle, so a collector that took every SerializableRecord in
        // order would show it in the expected list.
        r->Record<Orphan>("Ns.Orphan", Reflect::Kind::SerializableRecord).Field("x", &Orphan::x);
        r->Record<Middle>("Ns.Middle", Reflect::Kind::SerializableRecord).Field("inner", &Middle::inner);
        r->Record<Root>("Ns.Root", Reflect::Kind::ComponentRecord).Field("middle", &Root::middle).Field("used", &Root::used);
        r->Record<Texted>("Ns.Texted", Reflect::Kind::ComponentRecord).Field("n", &Texted::n).Field("small", &Texted::small);
        r->Record<WithHidden>("Ns.WithHidden", Reflect::Kind::ComponentRecord).Field("hidden", &WithHidden::hidden);
        r->Record<Plain>("Ns.Plain").Field("x", &Plain::x);
        r->Record<UsesPlain>("Ns.UsesPlain", Reflect::Kind::BufferElement).Field("plain", &UsesPlain::plain);
        r->Record<Element>("Ns.Element", Reflect::Kind::BufferElement).Field("v", &Element::v);
        return r;
    }();
    return *registry;
}

// Turns type pointers into full names in the same order, so the expectations compare order as well
// as content and a mismatch prints readable text.
std::vector<std::string> Names(const std::vector<const Reflect::TypeDescription*>& types)
{
    std::vector<std::string> names;
    for (const auto* type : types) names.push_back(type->fullName);
    return names;
}

} // namespace

TEST(WorldMetaDataUtils, RegistersSavedTypesAndWhatTheyUse)
{
    const WorldMetaDataUtils saved(Types());
    EXPECT_EQ(Names(saved.componentTypes), (std::vector<std::string>{"Ns.Root", "Ns.Texted", "Ns.WithHidden"}));
    EXPECT_EQ(Names(saved.bufferItemTypes), (std::vector<std::string>{"Ns.UsesPlain", "Ns.Element"}));
    // Middle is found first (used by Root), Inner in the next pass; Orphan is used by nothing.
    EXPECT_EQ(Names(saved.serializedStructs), (std::vector<std::string>{"Ns.Middle", "Ns.Inner"}));
    // The 3 components, 2 buffer elements and 2 serialized structs make 7. Plain and Orphan are
    // not counted.
    EXPECT_EQ(saved.allStructTypes.size(), 7u);
    // Enums in declaration order, only those a registered record's field uses (also nested-only).
    EXPECT_EQ(Names(saved.enumTypes), (std::vector<std::string>{"Ns.Used", "Ns.OnlyNested", "Ns.WithHidden+Hidden"}));

    // The version passed in ends up unchanged in the metadata, and the lists keep the order of the
    // collected types, which the indexes below rely on.
    const WorldMetaData meta = WorldMetaData::CreateCurrent(saved, 4);
    EXPECT_EQ(meta.version, 4);
    ASSERT_EQ(meta.components.size(), 3u);
    EXPECT_EQ(meta.components[0].ToString(), "Ns.Root (fields:Ns.Middle middle, Ns.Used used)");
    EXPECT_EQ(meta.serializedStructs[1].ToString(), "Ns.Inner (fields:Ns.OnlyNested kind)");
    // The field is described by its type name even though Plain itself was not collected.
    // Describing the types does not depend on their being valid.
    EXPECT_EQ(meta.buffers[0].ToString(), "Ns.UsesPlain (fields:Ns.Plain plain)");
    EXPECT_EQ(meta.enums[0].ToString(), "Ns.Used (values:A)");
    EXPECT_EQ(EnumMetaData::CreateFromType(*Types().Find<Backwards>()).values, (std::vector<std::string>{"A", "B"}));
}

TEST(WorldMetaDataUtils, ValidationNamesEveryProblem)
{
    const WorldMetaDataUtils saved(Types());
    std::string lines;
    // Validation does not stop at the first problem: the lines found below come from three
    // different records in a single call.
    EXPECT_FALSE(saved.IsCurrentMetaValid(&lines));
    EXPECT_NE(lines.find("type Int16 is not serialized struct, enum or one of Boolean, Byte, Char, Decimal, Double, "
                         "Single, Int32, Int64\n"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("type Ns.WithHidden+Hidden is not public and nested, migration cant access it\n"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("struct Plain not found in executing assembly\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("struct Plain should be ComponentRecord or BufferElement or [Serializable]\n"), std::string::npos)
        << lines;
    // The report is optional. With a null pointer the result is the same and no text is written.
    EXPECT_FALSE(saved.IsCurrentMetaValid(nullptr));

    std::string none;
    // An allowed type leaves the report untouched, which the empty string below confirms for both
    // a component record and a primitive.
    EXPECT_TRUE(saved.TypeAllowed(Types().Find<Root>(), &none));
    EXPECT_TRUE(saved.TypeAllowed(Types().FindByFullName("System.Decimal"), &none));
    EXPECT_EQ(none, "");
    EXPECT_FALSE(saved.TypeAllowed(Types().FindByFullName("System.String"), nullptr));

    // The two migration builds are valid.
    EXPECT_TRUE(WorldMetaDataUtils(MigrationOld::Types()).IsCurrentMetaValid(nullptr));
    EXPECT_TRUE(WorldMetaDataUtils(MigrationNew::Types()).IsCurrentMetaValid(nullptr));
}

TEST(WorldMetaDataUtils, PrimitiveCodec)
{
    // The comparison includes the order, which is also the order in which the Int16 message lists
    // the allowed types, there without the "System." prefix.
    EXPECT_EQ(WorldMetaDataUtils::AllowedPrimitiveTypeNames(),
              (std::vector<std::string>{"System.Boolean", "System.Byte", "System.Char", "System.Decimal", "System.Double",
                                        "System.Single", "System.Int32", "System.Int64"}));
    EXPECT_TRUE(WorldMetaDataUtils::PrimitiveTypeIsAllowed("System.Char"));
    EXPECT_FALSE(WorldMetaDataUtils::PrimitiveTypeIsAllowed("System.Int16"));
    // Names are matched with their case, so a lower-case spelling of an allowed type is refused.
    EXPECT_FALSE(WorldMetaDataUtils::PrimitiveTypeIsAllowed("system.int32"));
    EXPECT_EQ(WorldMetaDataUtils::GetPrimitiveType("System.Int32", Types()), Types().Find<std::int32_t>());
    // A name outside the allowed list gives null here, whereas ReadPrimitive throws for the same
    // name.
    EXPECT_EQ(WorldMetaDataUtils::GetPrimitiveType("System.String", Types()), nullptr);

    Reflect::BinaryWriter bw;
    // The reader is told each type by name, so the values have to be read back in the order they
    // were written: the integer, then the double.
    WorldMetaDataUtils::WritePrimitive(bw, UnversionedValue(std::int32_t{-2}));
    WorldMetaDataUtils::WritePrimitive(bw, UnversionedValue(2.5));
    // The refused value must leave nothing behind in the stream, or the two reads below would no
    // longer match what was written before it.
    EXPECT_THROW(WorldMetaDataUtils::WritePrimitive(bw, UnversionedValue("text")), Reflect::InvalidCastError);
    Reflect::BinaryReader br(bw.Bytes());
    EXPECT_EQ(WorldMetaDataUtils::ReadPrimitive(br, "System.Int32"), UnversionedValue(std::int32_t{-2}));
    EXPECT_EQ(WorldMetaDataUtils::ReadPrimitive(br, "System.Double"), UnversionedValue(2.5));
    // Reading a type that is not allowed is a FormatError, while writing one is an
    // InvalidCastError. Callers that catch one do not catch the other.
    EXPECT_THROW(WorldMetaDataUtils::ReadPrimitive(br, "System.String"), Reflect::FormatError);
}

TEST(WorldMetaDataUtils, CurrentMetadataOfTheGameStartsAtVersionOne)
{
    EXPECT_EQ(WorldMetaData::CreateCurrent().version, 1);
}
