// The visualization entry points: forwarding to the services, and the completion of a path with the
// bodies that are not represented between an ordered geometrical set and a body inside it.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

namespace {

// "MechanicalPart", "HybridBody", "WFSTool" and "ZvrTestFeature" are declared by the set services tests.
struct Bodies {
  // The container comes first because members are initialized in declaration order, and each
  // feature below is created through it.
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORBaseUnknown_var Make(const char* type, const QORBaseUnknown_var& father = {}) {
    QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern(type));
    QORBaseUnknown_var object(feature);
    // Without a father the feature belongs to the container but hangs under no parent, which is
    // how the part becomes the root of the tree.
    if (father) As<QORIDescendants>(father)->Append(As<QORISpecObject>(object));
    return object;
  }
  // In these tests type 1 makes an ordered set and type 0 a plain one; the value lands in the
  // attribute "_Type" that the loop adds.
  QORBaseUnknown_var Set(int type, const QORBaseUnknown_var& father) {
    QORBaseUnknown_var set = Make("WFSTool", father);
    for (auto [name, value] : {std::pair{"_Type", type}, std::pair{"_PrivateTool", 0}}) {
      // The attribute has to exist before its key is looked up by name, so each pass adds it first
      // and only then writes the value.
      As<QORISpecObject>(set)->AddAttribute(name, QORAttr::Integer, QORAttr::Neutral);
      auto access = As<QORISpecAttrAccess>(set);
      access->SetInteger(access->GetAttrKey(name), value);
    }
    return set;
  }
  // A destructor body runs before the members are destroyed, so the container is closed while the
  // handles to its features still exist.
  ~Bodies() { container->Close(); }

  // Each father has to be declared above its children, since its handle is passed to their
  // initializers. The tree is part > ordered > outer > inner > innermost, with point also under
  // ordered, and part > plain, which holds plainBody and plainPoint.
  QORBaseUnknown_var part = Make("MechanicalPart");
  QORBaseUnknown_var ordered = Set(1, part);
  QORBaseUnknown_var plain = Set(0, part);
  QORBaseUnknown_var outer = Make("HybridBody", ordered);
  QORBaseUnknown_var inner = Make("HybridBody", outer);
  QORBaseUnknown_var innermost = Make("HybridBody", inner);
  QORBaseUnknown_var point = Make("ZvrTestFeature", ordered);
  QORBaseUnknown_var plainBody = Make("HybridBody", plain);
  QORBaseUnknown_var plainPoint = Make("ZvrTestFeature", plain);
};

QORPathElement_var PathOf(const std::vector<QORBaseUnknown_var>& elements) {
  auto path = QORMake<QORPathElement>();
  for (const auto& element : elements) path->AddChildElement(element.Get());
  return path;
}

// Path positions run from 1 to GetSize() inclusive. The result holds raw pointers without
// references, so it is only good for comparing while the path and its features are alive.
std::vector<QORBaseUnknown*> ElementsOf(const QORPathElement& path) {
  std::vector<QORBaseUnknown*> elements;
  for (int position = 1; position <= path.GetSize(); ++position) elements.push_back(path.GetElement(position).Get());
  return elements;
}

}  // namespace

TEST(ToolForVisu, ForwardersAnswerWhatTheLibrarysServicesAnswer) {
  Bodies bodies;
  QORISpecObject_var parent;
  EXPECT_EQ(QORZvrToolForVisu::GetVisuParent(nullptr, parent, MfDefault3DView, nullptr), E_FAIL);
  EXPECT_EQ(QORZvrToolForVisu::GetGraphicPropertiesParent(nullptr, parent, MfDefault3DView, nullptr), E_FAIL);
  QORListValQORBaseUnknown_var children;
  EXPECT_EQ(QORZvrToolForVisu::GetVisuChildren(bodies.point, children, MfDefault3DView, 0), E_FAIL)
      << "a feature that is no body lists no visible children";
  EXPECT_EQ(QORZvrToolForVisu::FindInputsToRemoveFromVisualization(QORBaseUnknown_var(), children, 0), E_FAIL);
  std::unique_ptr<QORListValQORBaseUnknown_var> absorbed;
  // S_OK does not promise a list: for an object that absorbs nothing the pointer stays null, so a
  // caller has to test it before use.
  EXPECT_EQ(QORZvrToolForVisu::GetVisuAbsorption(bodies.point, absorbed), S_OK);
  EXPECT_EQ(absorbed, nullptr) << "what is no boolean operation absorbs nothing";
  unsigned char selected = 0;
  EXPECT_EQ(
      QORZvrToolForVisu::SelectCurrentBodyChildren(bodies.outer, bodies.point, nullptr, 0, MfDefault3DView, selected),
      E_INVALIDARG);
}

TEST(ToolForVisu, FillsThePathWithTheBodiesBetweenTheOrderedSetAndTheTool) {
  Bodies bodies;
  struct Case {
    const char* what;
    QORBaseUnknown_var tool;
    std::vector<QORBaseUnknown_var> path;
    // What is expected behind the given path, in order; an empty list means that the path must
    // come back unchanged.
    std::vector<QORBaseUnknown_var> added;
  };
  // The set is added again although the path already holds it, and the tool itself is never added.
  // For innermost, the three elements part, ordered, point grow to six: part, ordered, point,
  // ordered, outer, inner.
  const std::vector<Case> cases = {
      {"a body right under the ordered set adds the set once",
       bodies.outer,
       {bodies.part, bodies.ordered, bodies.point},
       {bodies.ordered}},
      {"nested bodies add the set, then the outer body, then the inner one",
       bodies.innermost,
       {bodies.part, bodies.ordered, bodies.point},
       {bodies.ordered, bodies.outer, bodies.inner}},
      {"a tool that is no hybrid body changes nothing", bodies.point, {bodies.part, bodies.ordered, bodies.point}, {}},
      {"a leaf whose father is no ordered set changes nothing",
       bodies.plainBody,
       {bodies.part, bodies.plain, bodies.plainPoint},
       {}},
  };
  for (const Case& test : cases) {
    QORPathElement_var path = PathOf(test.path);
    // The result is S_OK whether or not anything was added, so only the comparison of the elements
    // below tells the cases apart.
    EXPECT_EQ(QORZvrToolForVisu::FillPathElementWithNonRepresentedTool(test.tool, *path), S_OK) << test.what;
    std::vector<QORBaseUnknown*> expected;
    // The original elements have to stay in front and untouched, with the additions only at the
    // end.
    for (const auto& element : test.path) expected.push_back(element.Get());
    for (const auto& element : test.added) expected.push_back(element.Get());
    EXPECT_EQ(ElementsOf(*path), expected) << test.what;
  }
  QORPathElement_var path = PathOf({bodies.part, bodies.ordered, bodies.point});
  // An empty tool is a failure, unlike a tool of the wrong kind, and the three elements of the
  // path are left as they were.
  EXPECT_EQ(QORZvrToolForVisu::FillPathElementWithNonRepresentedTool(QORBaseUnknown_var(), *path), E_FAIL);
  EXPECT_EQ(path->GetSize(), 3);
}
