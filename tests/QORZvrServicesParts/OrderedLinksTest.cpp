// The ordered-link and reorderable-child answers on features of the types they extend. Patterns are given
// a 3D behaviour of their own here, solid or not, as the applications that define them would.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Modeler/TreeEditing/QORIZviReorderableChild.h"
#include "Host/Runtime/QORMetaClass.h"

// These tests make features of late types by name and check which links and children the
// tree-editing interfaces call ordered or reorderable. Each pair names a type and the type it
// derives from, so both Zvr patterns are kinds of RectPattern. The pattern test also depends on
// the behaviour registered below, which gives the solid and the surface pattern different answers
// to the same question.
QOR_DECLARE_LATE_TYPES(ZvrOrderedLinksTest, {"ConstraintPRT", "QORSpecObject"}, {"RectPattern", "QORSpecObject"},
                       {"ZvrSolidPattern", "RectPattern"}, {"ZvrSurfacePattern", "RectPattern"},
                       {"Mirror", "QORSpecObject"}, {"QORTwa_FlangeSurf_Fillet", "QORSpecObject"},
                       {"QORTWB_Mirror", "QORSpecObject"}, {"QORTwd_Bend", "QORSpecObject"},
                       {"QORTw_CornerRelief", "QORSpecObject"}, {"TWB_NewRoot", "QORSpecObject"},
                       {"ZvrPlainFeature", "QORSpecObject"});

namespace {

// One class serves both pattern types and decides per call from the type it stands on. On a
// ZvrSolidPattern, IsASolid gives S_OK and IsAShape gives E_FAIL; on a ZvrSurfacePattern the two
// are swapped.
class ZvrPatternBehaviour : public QORIMf3DBehavior {
  QOR_CLASS(ZvrPatternBehaviour);

 public:
  HRESULT IsASolid() override { return IsAKindOf("ZvrSolidPattern") ? S_OK : E_FAIL; }
  HRESULT IsAShape() override { return IsAKindOf("ZvrSurfacePattern") ? S_OK : E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
};

}  // namespace

// RectPattern itself is left out on purpose of the test: a plain RectPattern then has no 3D
// behaviour, which is the third case the pattern test needs.
QOR_REGISTER(ZvrPatternBehaviour).Kind(4).Extends("ZvrSolidPattern", "ZvrSurfacePattern").Answers<QORIMf3DBehavior>();

namespace {

struct Features {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORBaseUnknown_var Make(const char* type) { return container->CreateFeature(QORLateType::Intern(type)); }
  // The tests declare their feature handles after this struct, so those handles are released
  // before the container is closed.
  ~Features() { container->Close(); }
};

// Gives -1 when the feature lacks the interface. That equals neither 0 nor 1, so the caller's
// comparison fails too. EXPECT_TRUE is used because an ASSERT cannot stand in a function that
// returns a value.
int Answer(const QORBaseUnknown_var& feature, const char* attribute) {
  const auto link = As<QORIZviOrderedLink>(feature);
  EXPECT_TRUE(link) << feature->IsA();
  return link ? link->ReferencesSpecification(attribute) : -1;
}

}  // namespace

TEST(OrderedLinks, EachTypeAnswersZeroForItsUnorderedLinksOnlyByExactName) {
  Features features;
  struct Case {
    const char* type;
    const char* attribute;
    int ordered;
  };
  // The first element spells out Case so that the list's element type can be deduced; the later
  // ones may then be bare braces. Near misses are included: "Blocs" differs from "blocs" only in
  // case, and "Support" is a prefix of "Supports", yet both must give 1.
  for (const Case& each : {Case{"ConstraintPRT", "blocs", 0},
                           {"ConstraintPRT", "Blocs", 1},
                           {"ConstraintPRT", "Support", 1},
                           {"QORTwa_FlangeSurf_Fillet", "SD_BaseFeat", 0},
                           {"QORTwa_FlangeSurf_Fillet", "Profile", 1},
                           {"QORTWB_Mirror", "ObjectToMirror", 0},
                           {"QORTWB_Mirror", "MirrorPlane", 1},
                           {"QORTwd_Bend", "Bend_FirstSupport", 0},
                           {"QORTwd_Bend", "Bend_SecondSupport", 0},
                           {"QORTwd_Bend", "Radius", 1},
                           {"QORTw_CornerRelief", "Supports", 0},
                           {"QORTw_CornerRelief", "Support", 1}})
    EXPECT_EQ(Answer(features.Make(each.type), each.attribute), each.ordered) << each.type << " " << each.attribute;
  // Here the missing interface is itself the expected result, so Answer is not used: it would
  // report the null as a failure.
  EXPECT_FALSE(As<QORIZviOrderedLink>(features.Make("ZvrPlainFeature"))) << "other types have all links ordered";
}

TEST(OrderedLinks, TheItemsOfASolidPatternAreNotOrderedAndThoseOfASurfacePatternAre) {
  Features features;
  const auto solid = features.Make("ZvrSolidPattern");
  const auto surface = features.Make("ZvrSurfacePattern");
  const auto plain = features.Make("RectPattern");
  for (const char* item : {"Item", "ListSpec", "ListSpecItem"}) {
    EXPECT_EQ(Answer(solid, item), 0) << item;
    EXPECT_EQ(Answer(surface, item), 1) << item;
    EXPECT_EQ(Answer(plain, item), 1) << "no 3D behaviour: " << item;
  }
  // The pattern's solidity changes the answer for the item names only; another link of the same
  // solid pattern stays ordered.
  EXPECT_EQ(Answer(solid, "Direction"), 1);
  // The name alone is not enough either: "Item" on a type that is no pattern remains ordered.
  EXPECT_EQ(Answer(features.Make("Mirror"), "Item"), 1);
}

TEST(ReorderableChild, SheetMetalFathersLetEveryChildMoveButASheetMetalRoot) {
  Features features;
  const auto sheetRoot = features.Make("TWB_NewRoot");
  const auto other = features.Make("ZvrPlainFeature");
  for (const char* father : {"TWB_NewRoot", "TWB_NewGenTool"}) {
    const auto answer = As<QORIZviReorderableChild>(features.Make(father));
    ASSERT_TRUE(answer) << father;
    // 7 is neither of the two answers, so the 0 expected below must have been written by the call.
    int reorderable = 7;
    QORUnicodeString message;
    // The sheet metal root is refused under both fathers, including the one that has the same type
    // as the child.
    EXPECT_EQ(answer->IsReorderableChild(sheetRoot, {}, reorderable, message), S_OK);
    EXPECT_EQ(reorderable, 0) << father;
    EXPECT_EQ(answer->IsReorderableChild(other, {}, reorderable, message), S_OK);
    EXPECT_EQ(reorderable, 1) << father;
    // The call before left 1 here. Setting 7 again lets the test see that a null child gives
    // E_INVALIDARG without writing the output.
    reorderable = 7;
    EXPECT_EQ(answer->IsReorderableChild({}, {}, reorderable, message), E_INVALIDARG);
    EXPECT_EQ(reorderable, 7) << "left as it was";
  }
}
