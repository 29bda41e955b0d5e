// Easy creation of face and edge features on a real pad (a box of 100 x 50 x 20): the face named by a
// keyword follows the pad's top when the pad grows, the edge between two such faces is the rim between
// them, the refusals of each form, and the three ways a new feature is filed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORFCreateEasyFsur.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

namespace {

// Each test starts from a fresh part with one updated pad, files B-rep features on it, and
// compares them by the cells they resolve to, so pointer identity decides and not similar
// geometry. Cells resolves the feature anew on every call, so a changed pad must be followed by
// part.Update() before it is compared. LinkCount reads the link list on the part feature and
// FatherOf reads the mechanical father; read together they tell how a new feature was filed. Tests
// of refusals run the call through RaisedBy and compare the error's class or text.
class EasyCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }

  /// The cells a B-rep feature resolves to in its own resolution scope.
  std::vector<QORBaseUnknown*> Cells(const QORIMfBRep_var& brep) const {
    std::vector<QORBaseUnknown*> cells;
    // An error raised while resolving passes through to the caller; the test of two faces that do
    // not meet relies on that.
    for (const QORBaseUnknown_var& access : brep->GetBRep(QORBaseUnknown_var()))
      cells.push_back(As<QORIBRepAccess>(access)->GetCell().Get());
    return cells;
  }
  // The one-item vector makes the comparison check the count as well: a feature that resolves to
  // two cells does not equal it.
  std::vector<QORBaseUnknown*> Cell(const Workbench::Element& element) const { return {element.cell.Get()}; }

  QORISpecAttrKey_var LinkKey() const {
    return As<QORISpecAttrAccess>(part.PartFeature())->GetAttrKey(kQORFCreateEasyLinkList);
  }
  // A missing key counts as 0, so the count can be asked before the first link has made the list.
  int LinkCount() const {
    const QORISpecAttrKey_var key = LinkKey();
    return key ? As<QORISpecAttrAccess>(part.PartFeature())->GetListSize(key) : 0;
  }
  QORISpecObject_var FatherOf(const QORIMfBRep_var& brep) const {
    return As<QORISpecObject>(As<QORIMechanicalFeature>(brep)->GetMechanicalFather());
  }

  // Members are destroyed in reverse order, so the pad's handle goes before the part it belongs
  // to.
  Workbench::Part part;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(EasyCreation, AFaceOfAPadsTopFollowsTheTopWhenThePadGrows) {
  const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->GetSupport(), pad.Spec());
  // The box spans 0 to 100, 0 to 50 and 0 to 20, so {50, 25, 20} is the middle of its top.
  EXPECT_EQ(Cells(top), Cell(pad.FaceAt({50, 25, 20})));

  // Nothing is created again here: the same feature object must find the new top, now at z = 35,
  // because it holds the keyword's meaning and not a cell.
  pad.SetLength(35);
  part.Update();
  EXPECT_EQ(Cells(top), Cell(pad.FaceAt({50, 25, 35})));
}

TEST_F(EasyCreation, AnEdgeBetweenFacesThatDoNotMeetIsMadeButResolvesToNoEdge) {
  const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
  const QORIMfFsur_var bottom = QORFCreateEasyFsur(pad.Spec(), MfKeyBottom);
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(Cells(bottom), Cell(pad.FaceAt({50, 25, 0})));
  // The top and the bottom of a box do not meet: the edge feature resolves to nothing.
  const QORIMfFedge_var edge = QORFCreateEasyFedge(top, bottom);
  ASSERT_TRUE(edge);
  // The failure comes as a raised error when the edge is resolved, not as an empty list, so a
  // successful creation does not prove that an edge exists.
  EXPECT_EQ(RaisedBy([&] { Cells(edge); }).errorClass, "QORReportConnexityError");
}

TEST_F(EasyCreation, EachFormRefusesWhatItCannotUse) {
  const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
  const QORIMfFsur_var none;
  const struct {
    const char* what;
    std::function<void()> call;
    std::wstring text;
  } cases[] = {
      {"keyword alone ExtrudedFrom", [&] { QORFCreateEasyFsur(pad.Spec(), MfKeyExtrudedFrom); }, L"Invalid keyword"},
      {"two keywords", [&] { QORFCreateEasyFsur(pad.Spec(), MfKeyTop, MfKeyBottom); }, L"Not Available"},
      {"B-rep feature without feature", [&] { QORFCreateEasyFsur(QORISpecObject_var(), QORIMfBRep_var(top)); },
       L"Container not found"},
  };
  // The row's name is printed with each failure, because all rows share the same two checks.
  for (const auto& c : cases) {
    const auto raised = RaisedBy(c.call);
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError") << c.what;
    EXPECT_EQ(raised.text, c.text) << c.what;
  }
  // A keyword of another kind is the label services' refusal, passed on.
  EXPECT_EQ(RaisedBy([&] { QORFCreateEasyFsur(pad.Spec(), MfKeyStart); }).text,
            std::wstring(L"Keyword 'Start' is valid for revolute surface only"));
  // ExtrudedFrom with a second feature goes to the factory.
  EXPECT_TRUE(QORFCreateEasyFsur(pad.Spec(), MfKeyExtrudedFrom, QORISpecObject_var()));
}

TEST_F(EasyCreation, AnEdgeNeedsTwoSupportsInOneContainerAndANameableEdge) {
  const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
  ASSERT_TRUE(top);
  // A face feature whose support was taken away.
  const QORIMfFsur_var loose = QORFCreateEasyFsur(pad.Spec(), MfKeyBottom);
  const auto access = As<QORISpecAttrAccess>(loose);
  // The two refusals below need a face feature that exists but has no support, so the test stops
  // here if the attribute cannot be unset.
  ASSERT_EQ(access->UnsetAttributeValue(access->GetAttrKey(MaSupport)), S_OK);
  ASSERT_FALSE(loose->GetSupport());
  EXPECT_EQ(RaisedBy([&] { QORFCreateEasyFedge(loose, top); }).text, std::wstring(L"First support not found"));
  // The same two faces in the other order: the text names the position of the face without
  // support.
  EXPECT_EQ(RaisedBy([&] { QORFCreateEasyFedge(top, loose); }).text, std::wstring(L"Second support not found"));

  // A second part brings a second container, so each face is sound alone and only the pair is
  // refused.
  Workbench::Part other;
  const Workbench::Feature otherPad = other.Pad(Workbench::Rectangle(10, 10), 5);
  other.Update();
  const QORIMfFsur_var elsewhere = QORFCreateEasyFsur(otherPad.Spec(), MfKeyTop);
  // Counted before the refused call, to show that the refusal leaves no half-made child under the
  // part.
  const std::size_t before = As<QORIDescendants>(part.PartFeature())->GetNumberOfChildren();
  EXPECT_EQ(RaisedBy([&] { QORFCreateEasyFedge(top, elsewhere); }).text, std::wstring(L"Ambiguous container"));
  EXPECT_EQ(std::size_t(As<QORIDescendants>(part.PartFeature())->GetNumberOfChildren()), before);

  // A face feature that holds an edge's label gives the host's edge builder no face to name.
  const QORIMfFsur_var unnamed = QORFCreateEasyFsur(pad.Spec(), MfKeyBottom);
  const QORIMfFedge_var rim = QORFCreateEasyFedge(top, unnamed);
  // The label of the edge overwrites the face's own. The support stays, so the call gets past the
  // support checks and fails on the naming.
  unnamed->SetEtiquette(rim->GetEtiquette());
  EXPECT_EQ(RaisedBy([&] { QORFCreateEasyFedge(top, unnamed); }).text,
            std::wstring(L"No label names the edge between these faces"));
}

TEST_F(EasyCreation, UnderTheSpecialRuleANewFaceIsOnlyLinkedFromThePart) {
  ASSERT_EQ(LinkCount(), 0);
  ASSERT_FALSE(LinkKey()) << "the link list is made with its first link";
  QORIMfFsur_var top;
  {
    // The recorder lives only in this block, so that the first link is checked apart from the
    // repeated one below.
    QORBreadcrumbRecorder appended;
    top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
    EXPECT_FALSE(appended.Has(0, "QORFAppendInPart internal of QORFCreateEasyFsur"));
  }
  EXPECT_EQ(LinkCount(), 1);
  EXPECT_FALSE(FatherOf(top));
  QORBreadcrumbRecorder recorder;
  // Linking the same face again is answered by a status and adds nothing: the count stays at 1.
  EXPECT_EQ(QORFCreateEasyLinkToPartAsAttribute(As<QORISpecObject>(top)), QORFLinkAlreadyThere);
  EXPECT_TRUE(recorder.Has(2, "QORFAppendInPart internal of QORFCreateEasyFsur"));
  EXPECT_EQ(LinkCount(), 1);
  EXPECT_EQ(QORFCreateEasyLinkToPartAsAttribute(part.MainBody()), QORFLinkAppended)
      << "a body is a mechanical feature of the part: it is linked";
  // A null object is answered by a status too, and does not raise.
  EXPECT_EQ(QORFCreateEasyLinkToPartAsAttribute(QORISpecObject_var()), QORFLinkImpossible);
  EXPECT_TRUE(recorder.Has(1, "QORFAppendInPart internal of QORFCreateEasyFsur"));
}

TEST_F(EasyCreation, WithoutTheSpecialRuleANewFeatureBecomesAChildOfItsOwnerOrOfThePart) {
  {
    // The level is held by a local object, so the setting is meant for this block alone and the
    // second block starts without it.
    QORScopedLevel special("ZVR_AggRules_Special_QORFCreateEasyFsur", 0);
    const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
    EXPECT_EQ(FatherOf(top), pad.Spec());
    const QORIMfFsur_var bottom = QORFCreateEasyFsur(pad.Spec(), MfKeyBottom);
    const QORIMfFedge_var edge = QORFCreateEasyFedge(top, bottom);
    EXPECT_EQ(FatherOf(edge), pad.Spec()) << "the initial feature of the two supports";
  }
  {
    // With this level at 1 the part becomes the father, although the pad is still the support that
    // was passed in.
    QORScopedLevel behaviour("ZVR_AggRules_BEHAVIOUR", 1);
    const QORIMfFsur_var top = QORFCreateEasyFsur(pad.Spec(), MfKeyTop);
    EXPECT_EQ(FatherOf(top), part.PartFeature());
  }
  // Neither block may leave a link: a feature that became a child is not listed on the part as
  // well.
  EXPECT_EQ(LinkCount(), 0);
}
