// The live modeler's set services on a small tree: a part with a solid body, a hybrid body holding an
// ordered geometrical set, and a private geometrical set.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Runtime/QORMetaClass.h"

// Part, bodies and sets are the host catalog's types.
QOR_DECLARE_LATE_TYPES(SetTest, {"SetTestPad", "QORSpecObject"});

namespace {
struct Tree {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORBaseUnknown_var Make(const char* type, const QORBaseUnknown_var& father = {}) {
    QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern(type));
    QORBaseUnknown_var object(feature);
    if (father) As<QORIDescendants>(father)->Append(As<QORISpecObject>(object));
    return object;
  }
  QORBaseUnknown_var Set(int type, int privacy, const QORBaseUnknown_var& father) {
    QORBaseUnknown_var set = Make("WFSTool", father);
    auto spec = As<QORISpecObject>(set);
    spec->AddAttribute("_Type", QORAttr::Integer, QORAttr::Neutral);
    spec->AddAttribute("_PrivateTool", QORAttr::Integer, QORAttr::Neutral);
    auto access = As<QORISpecAttrAccess>(set);
    access->SetInteger(access->GetAttrKey("_Type"), type);
    access->SetInteger(access->GetAttrKey("_PrivateTool"), privacy);
    return set;
  }
  ~Tree() { container->Close(); }
  QORBaseUnknown_var part = Make("MechanicalPart");
  QORBaseUnknown_var body = Make("MechanicalTool", part);
  QORBaseUnknown_var pad = Make("SetTestPad", body);
  QORBaseUnknown_var hybrid = Make("HybridBody", part);
  QORBaseUnknown_var ordered = Set(1, 0, hybrid);
  QORBaseUnknown_var point = Make("SetTestPad", ordered);
  QORBaseUnknown_var hidden = Set(0, 1, part);
  QORBaseUnknown_var line = Make("SetTestPad", hidden);
  QORBaseUnknown_var secondBody = Make("MechanicalTool", part);
  QORBaseUnknown_var loose = Make("SetTestPad");
};
}  // namespace

TEST(LiveSetServices, TellsBodiesAndSetsApartWithSOkAndSFalse) {
  Tree tree;
  struct Case {
    const char* what;
    HRESULT answer;
    HRESULT expected;
  };
  const Case cases[] = {
      {"a hybrid body is a body", QORZvlSetServices::IsABody(tree.hybrid), S_OK},
      {"a solid body is no hybrid body", QORZvlSetServices::IsABody(tree.body), S_FALSE},
      {"a solid body is a solid body", QORZvlSetServices::IsASolidBody(tree.body), S_OK},
      {"a hybrid body is no solid body", QORZvlSetServices::IsASolidBody(tree.hybrid), S_FALSE},
      {"a solid body is a solid set", QORZvlSetServices::IsASolidSet(tree.body), S_OK},
      {"a hybrid body holds solids: a solid set", QORZvlSetServices::IsASolidSet(tree.hybrid), S_OK},
      {"and surfaces: a surface set", QORZvlSetServices::IsASurfaceSet(tree.hybrid, 0), S_OK},
      {"a solid body is no surface set", QORZvlSetServices::IsASurfaceSet(tree.body, 0), S_FALSE},
      {"an ordered set is no solid set", QORZvlSetServices::IsASolidSet(tree.ordered), S_FALSE},
      {"an ordered set is an ordered set", QORZvlSetServices::IsAnOGS(tree.ordered, 0), S_OK},
      {"an ordered set is no plain set", QORZvlSetServices::IsAGS(tree.ordered, 0), S_FALSE},
      {"a hybrid body counts as ordered", QORZvlSetServices::IsAnOrderedSet(tree.hybrid, 0), S_OK},
      {"a private set is no public set", QORZvlSetServices::IsAGS(tree.hidden, 1), S_FALSE},
      {"a private set is a private set", QORZvlSetServices::IsAGS(tree.hidden, 2), S_OK},
      {"a private set", QORZvlSetServices::IsAPrivateSet(tree.hidden), S_OK},
      {"a feature is no set", QORZvlSetServices::IsASet(tree.pad), S_FALSE},
      {"a body under the part is a root set", QORZvlSetServices::IsARootSet(tree.body), S_OK},
      {"a set in a body is no root set", QORZvlSetServices::IsARootSet(tree.ordered), S_FALSE},
      {"the first solid body is the part body", QORZvlSetServices::IsThePartBody(tree.body), S_OK},
      {"the second is not", QORZvlSetServices::IsThePartBody(tree.secondBody), S_FALSE},
      {"a point of an ordered set is inside an ordered root", QORZvlSetServices::IsInsideOrderedRoot(tree.point), S_OK},
      {"a pad of a solid body is not", QORZvlSetServices::IsInsideOrderedRoot(tree.pad), S_FALSE},
      {"a feature no father holds lies in no tree yet", QORZvlSetServices::IsInsideOrderedRoot(tree.loose), E_FAIL},
      {"a line of a private set is inside it", QORZvlSetServices::IsInsideAPrivateSet(tree.line), S_OK},
      {"a point lies under its hybrid body", QORZvlSetServices::IsUnderSet(tree.point, tree.hybrid), S_OK},
      {"but not under the solid body", QORZvlSetServices::IsUnderSet(tree.point, tree.body), S_FALSE},
      {"a body is aggregated under the part", QORZvlSetServices::IsAggregatedUnderMechanicalPart(tree.body), S_OK},
      {"so is a point deep in its sets", QORZvlSetServices::IsAggregatedUnderMechanicalPart(tree.point), S_OK},
      {"the part itself is not", QORZvlSetServices::IsAggregatedUnderMechanicalPart(tree.part), S_FALSE},
  };
  for (const Case& test : cases) EXPECT_EQ(test.answer, test.expected) << test.what;
}

TEST(LiveSetServices, ThePartBodyIsTheBodyThePartDesignatesSolidOrHybrid) {
  Tree tree;
  As<QORISpecObject>(tree.part)->AddAttribute("MainTool", QORAttr::Specobject, QORAttr::Neutral);
  auto access = As<QORISpecAttrAccess>(tree.part);
  access->SetSpecObject(access->GetAttrKey("MainTool"), As<QORISpecObject>(tree.hybrid).Get(), 0);
  EXPECT_EQ(QORZvlSetServices::IsThePartBody(tree.hybrid), S_OK);
  EXPECT_EQ(QORZvlSetServices::IsThePartBody(tree.body), S_FALSE) << "the first solid body is not the main one";
  EXPECT_EQ(QORZvlSetServices::IsThePartBody(tree.ordered), S_FALSE);
}

TEST(LiveSetServices, FindsTheSetsAboveAndBelow) {
  Tree tree;
  QORBaseUnknown_var set;
  ASSERT_EQ(QORZvlSetServices::GetDirectSet(tree.point, set), S_OK);
  EXPECT_TRUE(set == tree.ordered);
  ASSERT_EQ(QORZvlSetServices::GetRootSet(tree.point, set, {}), S_OK);
  EXPECT_TRUE(set == tree.hybrid);
  ASSERT_EQ(QORZvlSetServices::GetRootSet(tree.point, set, tree.ordered), S_OK);
  EXPECT_TRUE(set == tree.ordered) << "relative to a reference nothing above it counts";
  EXPECT_EQ(QORZvlSetServices::GetDirectSet(tree.part, set), S_FALSE);
  EXPECT_TRUE(QORZvlSetServices::GetSolidRoot(tree.pad) == tree.body);
  EXPECT_TRUE(QORZvlSetServices::GetSolidRoot(tree.point) == tree.hybrid) << "through its ordered set";
  EXPECT_TRUE(QORZvlSetServices::GetSolidRoot(tree.hybrid) == tree.hybrid);
  EXPECT_FALSE(QORZvlSetServices::GetSolidRoot(tree.line)) << "no body holds a set under the part";

  QORListValQORBaseUnknown_var components;
  ASSERT_EQ(QORZvlSetServices::GetComponents(tree.hybrid, components, 1), S_OK);
  EXPECT_EQ(components.Size(), 2);  // the ordered set and its point
  QORListValQORBaseUnknown_var direct;
  EXPECT_EQ(QORZvlSetServices::GetComponents(tree.pad, direct, 0), E_INVALIDARG);
}
