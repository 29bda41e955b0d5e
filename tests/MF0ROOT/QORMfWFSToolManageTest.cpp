// The type and privacy of geometrical sets, the father's say in a change of type, the markers of their kind
// and the listings of their 3D elements.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviNonOrderedGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviOrderedGeometricalSet.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "tests/Support/QORTestNotifier.h"
#include "tests/Support/QORTestPartDocument.h"

namespace {

/// The structure of a test element: its parent is what its "Input" refers to, its children the elements
/// of its set whose "Input" refers to it.
class ListTestAnalysis : public QORIStructureAnalyse {
  QOR_CLASS(ListTestAnalysis);

 public:
  void AnalyseParents(const char* name, QORListValQORBaseUnknown_var& parents) override {
    AnalyseDirectParents(name, parents);
  }
  // An element has at most one parent here, so the direct parents are also all the parents and
  // AnalyseParents can pass its call on. The name is not read.
  void AnalyseDirectParents(const char*, QORListValQORBaseUnknown_var& parents) override {
    if (const auto input = InputOf(Self())) parents.Append(input);
  }
  void AnalyseChildren(const char* name, QORListValQORBaseUnknown_var& children) override {
    AnalyseDirectChildren(name, children);
  }
  // Finds the children by a search the other way round: nothing on an element lists what refers to
  // it, so each feature of the same father is asked for its "Input". An element without a father
  // has no siblings to search and leaves the list as it was.
  void AnalyseDirectChildren(const char*, QORListValQORBaseUnknown_var& children) override {
    const auto self = Self();
    const auto father = As<QORIDescendants>(self->GetFather());
    if (!father) return;
    for (const auto& other : father->GetDirectChildren(QORISpecObject::InterfaceName()))
      if (InputOf(other) == self) children.Append(other);
  }

 private:
  QORISpecObject_var Self() { return As<QORISpecObject>(Identity()); }
  // Gives null for a null element, for a feature without an "Input" attribute, such as a
  // "ListNote", and for an "Input" that is not filled. The callers can therefore compare or test
  // the result directly.
  static QORISpecObject_var InputOf(const QORISpecObject_var& element) {
    const auto input = element ? element->GetAttribute("Input") : QORISpecAttribute_var();
    return input && input->IsValuated(0) ? As<QORISpecObject>(input->GetObject(0)) : QORISpecObject_var();
  }
};

/// Records the body statuses that a set is told of.
class StatusTestNotifier : public QORTestSupport::SilentNotifier {
  QOR_CLASS(StatusTestNotifier);

 public:
  // Static, so a test can read the record without holding the notifier that was called. It
  // outlives each set and each test, and must be cleared before it is used.
  static inline std::vector<int> statuses;
  HRESULT IChangeBodyStatus(int status) override {
    statuses.push_back(status);
    return S_OK;
  }
};

}  // namespace

// A start-up of its own, based on "WFSTool", so that the recording notifier is attached to these
// sets and not to the plain ones of the other tests.
QOR_DECLARE_STARTUPS(WFSToolNotifiedSets,
                     {"NotifiedSet", "", "", "WFSTool", {{"_Type", QORAttr::Integer, 0, QORAttr::Neutral}}});
QOR_REGISTER(StatusTestNotifier).Kind(2).Extends("NotifiedSet").Answers<QORIZVNotifier>();

// One start-up is a 3D element with an "Input" and the other a plain mechanical feature without
// one, so the listings have something to leave out.
QOR_DECLARE_STARTUPS(WFSToolListingTests,
                     {"ListElement", "", "", "GeometricalElement3D", {{"Input", QORAttr::Specobject, 0, QORAttr::In}}},
                     {"ListNote", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(ListTestAnalysis).Kind(2).Extends("ListElement").Answers<QORIStructureAnalyse>();

namespace {

class WFSToolManage : public QORTestSupport::PartDocumentTest {
 protected:
  /// A new feature of the start-up in the catalog.
  QORISpecObject_var Make(const char* startUp, const char* catalog, const wchar_t* name = L"Set") {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, catalog, container);
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  QORISpecObject_var GeometricalSet() { return Make("Open_body", "WFSTool"); }
  // Reads the attribute itself and not the tool's answer, because the tool caches its type and the
  // two can differ.
  static long Stored(const QORISpecObject_var& set, const char* name) {
    const auto access = As<QORISpecAttrAccess>(set);
    return access->GetInteger(access->GetAttrKey(name));
  }
};

TEST_F(WFSToolManage, PrivacyIsStoredAsOneOfThreeModes) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  ASSERT_TRUE(tool);
  // The mode starts at a value that is none of the three, which shows that GetPrivate writes it
  // even when it returns E_FAIL for a public set.
  int mode = -1;
  EXPECT_EQ(tool->GetPrivate(mode), E_FAIL) << "public";
  EXPECT_EQ(mode, 0);
  // Pairs of the mode asked for and the mode stored: 0, 1 and 2 are kept, and 7 becomes 1. The
  // pair {1, 1} comes last because the GetPrivate below expects mode 1.
  const std::pair<int, long> cases[] = {{7, 1}, {2, 2}, {0, 0}, {1, 1}};
  for (const auto& [requested, stored] : cases) {
    EXPECT_EQ(tool->SetPrivate(requested), S_OK);
    EXPECT_EQ(Stored(set, "_PrivateTool"), stored) << requested;
  }
  EXPECT_EQ(tool->GetPrivate(mode), S_OK);
  EXPECT_EQ(mode, 1);
}

TEST_F(WFSToolManage, AHybridBodyIsOrderedWhateverItHolds) {
  const auto tool = As<QORIWFSTool>(Make("HybridBody", "HybridBody"));
  ASSERT_TRUE(tool);
  int type = 0;
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 1);
}

TEST_F(WFSToolManage, ATypeChangeIsStoredUnlessTheFatherRefusesIt) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  int type = -1;
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 0);
  // Any type other than 0 that is asked for here ends as 1: the request 5 is stored as 1, so the
  // SetType(1) that follows finds nothing to change.
  EXPECT_EQ(tool->SetType(5), S_OK) << "no father to ask";
  EXPECT_EQ(Stored(set, "_Type"), 1);
  EXPECT_EQ(tool->SetType(1), S_OK) << "already so";

  const auto body = Make(MfTool, MfTool);
  const auto inner = GeometricalSet();
  ASSERT_EQ(As<QORIDescendants>(body)->Append(inner), S_OK);
  // Captured just before the refused change, so that the report holds the output of that call and
  // not that of the insertion above.
  testing::internal::CaptureStderr();
  EXPECT_EQ(As<QORIWFSTool>(inner)->SetType(1), E_FAIL) << "a body holds no ordered set";
  const std::string report = testing::internal::GetCapturedStderr();
  // The text is matched as the message spells it, so a change of its spelling must be made here
  // too.
  EXPECT_NE(report.find("is not authorized to be aggreagated under its father"), std::string::npos) << report;
  EXPECT_EQ(Stored(inner, "_Type"), 0);
  EXPECT_EQ(As<QORIWFSTool>(inner)->GetType(type), S_OK);
  EXPECT_EQ(type, 0) << "the cache keeps the stored type";
}

TEST_F(WFSToolManage, ARefreshReadsTheStoredTypeAgain) {
  const auto set = GeometricalSet();
  const auto tool = As<QORIWFSTool>(set);
  int type = -1;
  // This first reading fills the cache with type 0. Without it the direct write below would be
  // read at once and the test would show nothing.
  tool->GetType(type);
  const auto access = As<QORISpecAttrAccess>(set);
  // Writes behind the tool's back: the attribute now says 1 while the cache still says 0.
  access->SetInteger(access->GetAttrKey("_Type"), 1);
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 0) << "cached";
  // The argument -1 asks for a new reading and is not stored as a type: the next GetType gives the
  // 1 that was written on the attribute.
  EXPECT_EQ(tool->SetType(-1), S_OK);
  EXPECT_EQ(tool->GetType(type), S_OK);
  EXPECT_EQ(type, 1);
}

}  // namespace

namespace {

TEST_F(WFSToolManage, ASetAnswersTheMarkerOfItsType) {
  const auto set = GeometricalSet();
  EXPECT_TRUE(As<QORIZviGeometricalSet>(set));
  // The marker follows the current type, so the same set gives up one interface and gains the
  // other after SetType, while the general marker stays.
  EXPECT_TRUE(As<QORIZviNonOrderedGeometricalSet>(set));
  EXPECT_FALSE(As<QORIZviOrderedGeometricalSet>(set));
  ASSERT_EQ(As<QORIWFSTool>(set)->SetType(1), S_OK);
  EXPECT_TRUE(As<QORIZviGeometricalSet>(set));
  EXPECT_FALSE(As<QORIZviNonOrderedGeometricalSet>(set));
  EXPECT_TRUE(As<QORIZviOrderedGeometricalSet>(set));
  EXPECT_FALSE(As<QORIZviGeometricalSet>(Make("HybridBody", "HybridBody"))) << "a hybrid body is no geometrical set";
}

TEST_F(WFSToolManage, TheListingsGiveTheElementsWithoutParentsOrWithoutChildren) {
  const auto set = GeometricalSet();
  const auto first = Make("ListElement", "ListElement", L"First");
  const auto second = Make("ListElement", "ListElement", L"Second");
  const auto third = Make("ListElement", "ListElement", L"Third");
  const auto note = Make("ListNote", "ListNote", L"Note");
  // The one link among the elements: Second refers to First. First therefore has a child and no
  // parent, Second a parent and no child, and Third neither, which puts Third in both listings.
  ASSERT_EQ(second->GetAttribute("Input")->SetObject(first.Get(), 0), S_OK);
  // The note goes between the elements, so the expected lists also show that leaving it out does
  // not disturb the order.
  for (const auto& child : {first, second, note, third}) ASSERT_EQ(As<QORIDescendants>(set)->Append(child), S_OK);
  const auto tool = As<QORIWFSTool>(set);
  QORListValQORISpecObject_var roots, leaves;
  EXPECT_EQ(tool->ListElementsWithoutParents(roots), S_OK);
  EXPECT_EQ(tool->ListElementsWithoutChildren(leaves), S_OK);
  EXPECT_EQ(roots, (QORListValQORISpecObject_var{first, third})) << "3D elements only, in the set's order";
  EXPECT_EQ(leaves, (QORListValQORISpecObject_var{second, third}));
  // Starts with one entry; the roots First and Third are added behind it, which makes 3.
  QORListValQORISpecObject_var appended{note};
  tool->ListElementsWithoutParents(appended);
  EXPECT_EQ(appended.Size(), 3) << "the list is appended to";
}

}  // namespace

namespace {

TEST_F(WFSToolManage, AChangeOfTypeTellsTheNotifierWhetherTheSetIsNowUnordered) {
  const auto tool = As<QORIWFSTool>(Make("NotifiedSet", "NotifiedSet"));
  ASSERT_TRUE(tool);
  StatusTestNotifier::statuses.clear();
  EXPECT_EQ(tool->SetType(1), S_OK);
  EXPECT_EQ(tool->SetType(1), S_OK) << "the cached type: nothing to tell";
  EXPECT_EQ(tool->SetType(0), S_OK);
  // The status is the reverse of the type: SetType(1) tells 0, the repeated call tells nothing,
  // and SetType(0) tells 1.
  EXPECT_EQ(StatusTestNotifier::statuses, (std::vector<int>{0, 1}));
}

}  // namespace
