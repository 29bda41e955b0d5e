// Where a shape feature goes when it is inserted into a body, and how it is plugged there: a body of a part
// document holding the shape features P1 and P2, chained by ResultIN and ResultOUT.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisuRecorder.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORMfShape/QORMfInOutAccessImpl.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"
#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"
#include "Workbench/Features/WbNames.h"

/// The chain of the test's shape features: ResultIN and ResultOUT, with the feature's "Solid" as result.
class PvShapeChain : public QORMfShapeBodyImpl, public QORMfInOutPlugsImpl, public QORMfInOutAccessImpl {
  QOR_CLASS(PvShapeChain);

 public:
  // Reads "Solid" afresh on each call. The fixture's Shape() stores one object under both "Solid"
  // and ResultOUT, so this answer and the published output agree.
  QORISpecObject_var GetResultOUT() override {
    return As<QORISpecAttrAccess>(Identity())->GetSpecObject(Keys()->GetAttrKey("Solid"));
  }
  QORISpecAttrKey_var GetResultInKey() override { return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(Keys()); }
  QORISpecAttrKey_var GetResultOutKey() override {
    return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(Keys());
  }

 private:
  // Asks the extended feature, reached through Identity(), for its attribute access; the two key
  // getters above look their keys up on it.
  QORISpecAttrAccess_var Keys() { return As<QORISpecAttrAccess>(Identity()); }
};

/// A solid shape feature's procedural view, answered through the adapter's own operations.
class PvShapeView : public QORMfProcViewImpl, public QORIPrtProceduralView, public QORIMf3DBehavior {
  QOR_CLASS(PvShapeView);

 public:
  // A feature marked "PvSurface" stands for a surface shape: its body shows its input.
  HRESULT IsASolid() override { return IsAShape() == S_OK ? E_FAIL : S_OK; }
  // The mark counts by its presence alone, whatever value it holds. IsASolid is the exact
  // opposite, so one of the two answers S_OK and the other E_FAIL; without the mark a feature is a
  // solid.
  HRESULT IsAShape() override { return As<QORIProperty>(Identity())->HasProperty("PvSurface") ? S_OK : E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }
  // The class name in front of the call is needed here and in the three forwards below: an
  // unqualified call would find this override again and recurse without end.
  void Reorder(const QORISpecObject_var& destination) override { QORMfProcViewImpl::Reorder(destination); }
  void GetLimitPositionsForReorder(QORListValQORISpecObject_var& limits) override {
    QORMfProcViewImpl::GetLimitPositionsForReorder(limits);
  }
  void ExtractFromProceduralView() override { QORMfProcViewImpl::ExtractFromProceduralView(); }
  void InsertInProceduralView(const QORISpecObject_var& destination) override {
    QORMfProcViewImpl::InsertInProceduralView(destination);
  }
};

// PvShape derives from PvChained and so has its three attributes: the chain code attaches to
// PvChained, the view to PvShape. PvSolid and PvNote declare no attributes of their own, which
// makes them plain features for the tests to use as results, inputs or list entries.
QOR_DECLARE_STARTUPS(ProcViewTests,
                     {"PvChained",
                      "",
                      "",
                      MfShapeFeature,
                      {{"ResultIN", QORAttr::Specobject, 0, QORAttr::In},
                       {"ResultOUT", QORAttr::Specobject, 0, QORAttr::Out},
                       {"Solid", QORAttr::Component, 0, QORAttr::Neutral}}},
                     {"PvShape", "", "", "PvChained", {}}, {"PvSolid", "", "", MfMechanicalFeature, {}},
                     {"PvNote", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(PvShapeChain)
    .Kind(2)
    .Extends("PvChained")
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIShapeInOutAccess>();
QOR_REGISTER(PvShapeView).Kind(2).Extends("PvShape").Answers<QORIPrtProceduralView, QORIMf3DBehavior>();

namespace {
// Each test starts with the list "P1 P2 ", P2 taking its input from P1, and a third feature N that
// has a result but is neither in the list nor linked. Most tests then act on the view of N and
// read the outcome back twice, from the feature list and from the links, because the two can
// change separately.
class ProcView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    body = Make(MfTool, L"Body");
    p1 = Shape(L"P1");
    Children()->Append(p1);
    p2 = Shape(L"P2");
    Children()->Append(p2);
    // This sets the only link of the fixture. P1 keeps an empty ResultIN, so InputOf(p1) gives "-"
    // until a test fills it.
    As<QORIShapeFeatureBody>(p2)->SetBodyIN(p1);
    // Made but not appended, unlike P1 and P2, so that a test decides itself where it enters the
    // body.
    n = Shape(L"N");
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const QORISpecObject_var found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    EXPECT_TRUE(found) << startUp;
    return found->Instanciate(name, container, 0);
  }
  // Gives the feature a solid of its own and publishes it as ResultOUT, the attribute that a
  // following feature's ResultIN connects to. The caller must append the feature to the body if it
  // is to be in the list.
  QORISpecObject_var Shape(const wchar_t* name) {
    auto feature = Make("PvShape", name);
    auto access = As<QORISpecAttrAccess>(feature);
    const auto solid = Make("PvSolid", L"Solid");
    access->SetSpecObject(access->GetAttrKey("Solid"), solid.Get());
    access->SetSpecObject(access->GetAttrKey(MaResultOUT), solid.Get());
    return feature;
  }
  QORIDescendants_var Children() { return As<QORIDescendants>(body); }
  // Casts from the interface across to the adapter, which works because PvShapeView derives from
  // both. The tests need it for adapter operations such as PlugIns and GetInsertionParameters; a
  // view of another class would give null.
  static QORMfProcViewImpl* View(const QORISpecObject_var& feature) {
    return dynamic_cast<QORMfProcViewImpl*>(As<QORIPrtProceduralView>(feature).Get());
  }
  /// The feature whose OUT attribute the feature's ResultIN references, or the one it references directly.
  static std::wstring InputOf(const QORISpecObject_var& feature) {
    const auto in = feature->GetAttribute("ResultIN");
    // An attribute that is missing and one without a value read the same, "-".
    if (!in || !in->IsValuated()) return L"-";
    // A link from attribute to attribute names the owner of the far end: P2's ResultIN is
    // connected to P1's ResultOUT, which gives "P1" and not the name of P1's solid.
    if (const auto out = in->GetConnectedAttribute()) return out->GetOwner()->GetName().Str();
    // Without a connected attribute the value itself is the input, as with the plain feature
    // "Start" in the test of extracting the first feature.
    return As<QORISpecObject>(in->GetObject())->GetName().Str();
  }
  static std::wstring Named(const QORISpecObject_var& feature) { return feature ? feature->GetName().Str() : L"-"; }
  // Positions count from 1, and a space follows each name, so the fixture's list reads "P1 P2 "
  // with the space at the end.
  std::wstring Order() {
    std::wstring names;
    for (int i = 1; i <= Children()->GetNumberOfChildren(); ++i)
      names += Named(Children()->GetChildAtPosition(i)) + L" ";
    return names;
  }

  struct Place {
    QORISpecObject_var father, previous, next, spare;
    // Starts at a value that is no list position, so an output that was never written shows up in
    // the comparison.
    int position = -1;
  };
  // Asks where N would go, without inserting it. A refusal is thrown straight through this helper,
  // which lets RefusalOf wrap the call.
  Place ParametersFor(const QORISpecObject_var& destination) {
    Place place;
    EXPECT_EQ(View(n)->GetInsertionParameters(destination, place.father, place.previous, place.next, place.spare,
                                              place.position),
              S_OK);
    return place;
  }
  // Gives the text of an invalid-destination error, "other" for a thrown error of another class
  // and "none" when the call returns normally. An unexpected outcome thus fails the text
  // comparison instead of ending the test with an exception.
  static std::wstring RefusalOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const QORThrown& thrown) {
      auto* refusal = dynamic_cast<QORMfErrInvalidDestination*>(thrown.Get());
      // The text is copied into a string of its own before Flush is called, so the result does not
      // depend on the error object.
      const std::wstring text = refusal ? std::wstring(refusal->GetErrorString().Str()) : L"other";
      thrown.Flush();
      return text;
    }
    return L"none";
  }

  QORDocument_var document_;
  QORISpecObject_var body, p1, p2, n;
};
}  // namespace

// A shape feature as destination means "right after it": P1 stands at 1, so N would get 2. The
// body as destination means "at the front": no previous feature, P1 as next, position 1. The spare
// output stays null after a shape feature.
TEST_F(ProcView, AShapeFeatureOrTheGivenBodyPlacesTheFeatureBetweenChainNeighbours) {
  auto after = ParametersFor(p1);
  EXPECT_EQ(Named(after.father), L"Body");
  EXPECT_EQ(Named(after.previous), L"P1");
  EXPECT_EQ(Named(after.next), L"P2");
  EXPECT_EQ(after.position, 2);
  EXPECT_FALSE(after.spare);

  auto first = ParametersFor(body);
  EXPECT_EQ(Named(first.father), L"Body");
  EXPECT_FALSE(first.previous);
  EXPECT_EQ(Named(first.next), L"P1");
  EXPECT_EQ(first.position, 1);
}

TEST_F(ProcView, AnElementInTheBodyPlacesAfterItBetweenTheSolidsAround) {
  const auto note = Make("PvNote", L"Note");
  // The list is now P1, Note, P2. The note has no link of its own, so the neighbours are the
  // shapes on either side of it, while the position follows the note itself: 2 + 1 = 3. The note
  // comes back in the spare output.
  Children()->AddChild(note, 2);
  auto place = ParametersFor(note);
  EXPECT_EQ(Named(place.father), L"Body");
  EXPECT_EQ(Named(place.previous), L"P1");
  EXPECT_EQ(Named(place.next), L"P2");
  EXPECT_EQ(Named(place.spare), L"Note");
  EXPECT_EQ(place.position, 3);
}

TEST_F(ProcView, ASketchInTheBodyPlacesTheFeatureBetweenTheShapesAroundIt) {
  // Without hybrid bodies a sketch is no element to insert after: the feature takes the sketch's place in
  // the chain.
  const QORScopedLevel noHybrid("IRD_HYBRIDBODY", 0);
  const auto sketch = Make(Workbench::kSketchType, L"Sketch");
  struct Row {
    int at;
    const wchar_t* previous;
    const wchar_t* next;
  };
  // The rows put the sketch between, after and before the shapes. At 3 the list is P1, P2, Sketch:
  // P2 is previous, nothing is next and the position is 4. At 1 nothing is previous and P1 is
  // next, at position 2.
  for (const Row& row : {Row{2, L"P1", L"P2"}, Row{3, L"P2", L"-"}, Row{1, L"-", L"P1"}}) {
    Children()->AddChild(sketch, row.at);
    const auto place = ParametersFor(sketch);
    EXPECT_EQ(Named(place.father), L"Body") << row.at;
    EXPECT_EQ(Named(place.previous), row.previous) << row.at;
    EXPECT_EQ(Named(place.next), row.next) << row.at;
    EXPECT_EQ(place.position, row.at + 1) << row.at;
    EXPECT_FALSE(place.spare) << row.at;
    // Takes the sketch out again so that the next row starts from the list P1, P2; otherwise its
    // position would be counted in a list that already holds the sketch.
    Children()->RemoveChild(sketch);
  }
}

TEST_F(ProcView, DestinationsOfNoAcceptedKindAreRefusedAndErrorsEmptyTheOutputs) {
  // A null destination is refused by throwing, not by a return code, so the S_OK check inside
  // ParametersFor is never reached here.
  EXPECT_EQ(RefusalOf([&] { ParametersFor(QORISpecObject_var()); }), L"Insert ShapeFeature is not allowed ");
  // Filled beforehand to show that the call, though it answers S_OK, leaves the output alone when
  // it finds no destination. A caller cannot tell from the return code that nothing was found.
  QORISpecObject_var effective = p1;
  EXPECT_EQ(View(n)->GetEffectiveDestination(QORISpecObject_var(), effective), S_OK) << "no part answers here";
  EXPECT_EQ(Named(effective), L"P1");

  // A feature whose father is no tool: every output stays as the caller passed it.
  const auto solid = As<QORISpecAttrAccess>(p1)->GetSpecObject(As<QORISpecAttrAccess>(p1)->GetAttrKey("Solid"));
  // All outputs start with recognisable values, P2 four times and 7, none of which would be a
  // natural answer for P1's solid. S_OK together with unchanged values shows that success does not
  // promise filled outputs.
  Place place{p2, p2, p2, p2, 7};
  EXPECT_EQ(
      View(n)->GetInsertionParameters(solid, place.father, place.previous, place.next, place.spare, place.position),
      S_OK);
  EXPECT_EQ(Named(place.father) + Named(place.previous) + Named(place.next) + Named(place.spare), L"P2P2P2P2");
  EXPECT_EQ(place.position, 7);
}

// Insertion changes two links and the list: N takes P1 as input, P2 changes its input from P1 to
// N, and N goes to position 2. If P2 were not replugged, the list would look right while the chain
// still passed N by.
TEST_F(ProcView, InsertingAfterAShapeFeaturePlugsAndPlacesItBetweenItsNeighbours) {
  View(n)->InsertInProceduralView(p1);
  EXPECT_EQ(Order(), L"P1 N P2 ");
  EXPECT_EQ(InputOf(n), L"P1");
  EXPECT_EQ(InputOf(p2), L"N");
  EXPECT_EQ(Named(As<QORISpecObject>(As<QORIShapeFeatureBody>(p2)->GetPreviousShape())), L"N");
}

TEST_F(ProcView, InsertingIntoTheGivenBodyPutsTheFeatureFirst) {
  View(n)->InsertInProceduralView(body);
  EXPECT_EQ(Order(), L"N P1 P2 ");
  EXPECT_EQ(InputOf(p1), L"N");
  EXPECT_EQ(InputOf(n), L"-") << "nothing comes before it";
}

// N is first made a regular member after P2, so the refusal comes from the destination being the
// feature itself and not from N standing outside the body.
TEST_F(ProcView, AFeatureIsNeverPluggedOnItself) {
  View(n)->InsertInProceduralView(p2);
  EXPECT_EQ(RefusalOf([&] { View(n)->InsertInProceduralView(n); }), L"Destination is not valid ");
}

// Runs the steps of an insertion one at a time. PlugIns sets only N's input, Aggregate puts N into
// the body's list after P2, and PlugOuts makes N the input of the feature passed to it. That last
// feature is not in the body, so plugging needs no place in the list.
TEST_F(ProcView, ThePlugBuildingBlocksWorkAlone) {
  View(n)->PlugIns(p2);
  EXPECT_EQ(InputOf(n), L"P2");
  int position = 0;
  View(n)->Aggregate(body, p2, QORISpecObject_var(), QORISpecObject_var(), position);
  EXPECT_EQ(Order(), L"P1 P2 N ");
  const auto last = Shape(L"L");
  View(n)->PlugOuts(last);
  EXPECT_EQ(InputOf(last), L"N");
}

namespace {
/// The chain as the shape features tell it, from the body's first shape feature on.
std::wstring ChainFrom(const QORISpecObject_var& first) {
  std::wstring names;
  int guard = 0;
  // Follows GetNextShape and stops after nine names at the latest, so that links that form a loop
  // give a wrong string and not an endless test.
  for (auto shape = As<QORIShapeFeatureBody>(first); shape && ++guard < 10; shape = shape->GetNextShape())
    names += As<QORISpecObject>(shape)->GetName().Str() + L" ";
  return names;
}
}  // namespace

// Extraction is a matter of links only: P2 gets back the input N had, P1, and N's own input is
// emptied. The list still reads "P1 N P2 ", so it must not be taken as proof that a feature is in
// the chain.
TEST_F(ProcView, ExtractingTheMiddleFeatureJoinsItsNeighboursAndKeepsItInTheList) {
  View(n)->InsertInProceduralView(p1);
  ASSERT_EQ(ChainFrom(p1), L"P1 N P2 ");
  View(n)->ExtractFromProceduralView();
  EXPECT_EQ(InputOf(p2), L"P1");
  EXPECT_EQ(InputOf(n), L"-");
  EXPECT_EQ(Order(), L"P1 N P2 ") << "the feature keeps its place in the feature list";
  EXPECT_EQ(ChainFrom(p1), L"P1 P2 ");
}

TEST_F(ProcView, ExtractingAShapeShowsItsHiddenInputAgainAndSaysSo) {
  // Makes P2 answer as a surface shape, for which extraction has to bring the input back into
  // view.
  ASSERT_EQ(As<QORIProperty>(p2)->SetProperty("PvSurface", {}), S_OK);
  // Fetched before the extraction, which empties P2's ResultIN; afterwards the input could no
  // longer be reached from P2.
  const QORBaseUnknown_var input = p2->GetAttribute(MaResultIN)->GetObject();
  const auto properties = As<QORIVisProperties>(input);
  ASSERT_TRUE(properties);
  QORVisPropertiesValues values;
  values.SetShow(QORNoShowAttr);
  ASSERT_EQ(properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType), S_OK);

  // Created after the input was hidden, so that hiding it is not among the redraws counted below.
  const QORVisuRecorder recorder;
  View(p2)->ExtractFromProceduralView();
  // Starts as hidden, so the expected value can only come from the properties read back after the
  // extraction.
  QORShowAttribut show = QORNoShowAttr;
  ASSERT_EQ(properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType), S_OK);
  values.GetShow(show);
  EXPECT_EQ(show, QORShowAttr);
  EXPECT_EQ(recorder.CountRedraws(input.Get()), 1) << "the input's notifier was told it is shown";
}

TEST_F(ProcView, ExtractingTheFirstFeatureGivesItsInputToTheNextOne) {
  const auto start = Make("PvSolid", L"Start");
  // Start has no ResultOUT to connect to, so P1 references the object itself. When P1 leaves, P2
  // takes over that same direct reference, and InputOf(p2) finds it through its last branch.
  As<QORISpecAttrAccess>(p1)->SetSpecObject(As<QORISpecAttrAccess>(p1)->GetAttrKey("ResultIN"), start.Get());
  View(p1)->ExtractFromProceduralView();
  EXPECT_EQ(InputOf(p2), L"Start") << "the next feature references the former input directly";
  EXPECT_EQ(InputOf(p1), L"-");
}

// N has neither an input nor a follower, so there is nothing to join. The call must still succeed
// and leave the link from P2 to P1 as it was.
TEST_F(ProcView, ExtractingAFeatureOutsideTheChainChangesNoNeighbour) {
  View(n)->ExtractFromProceduralView();
  EXPECT_EQ(InputOf(p2), L"P1");
  EXPECT_EQ(ChainFrom(p1), L"P1 P2 ");
}

// Moving N from the end to behind P1 needs both halves of the work: N is unplugged from P2 and
// plugged between P1 and P2, and its list position changes from 3 to 2. The "ReorderInProgress"
// property must be gone at the end.
TEST_F(ProcView, ReorderingTheLastFeatureAfterTheFirstChangesListAndChainAndLeavesNoMark) {
  View(n)->InsertInProceduralView(p2);
  ASSERT_EQ(Order(), L"P1 P2 N ");
  View(n)->Reorder(p1);
  EXPECT_EQ(Order(), L"P1 N P2 ");
  EXPECT_EQ(ChainFrom(p1), L"P1 N P2 ");
  EXPECT_EQ(InputOf(n), L"P1");
  EXPECT_EQ(InputOf(p2), L"N");
  EXPECT_FALSE(As<QORIProperty>(n)->HasProperty("ReorderInProgress"));
}

// The destination is the feature itself, which insertion refuses. The error reaches the caller,
// but list, chain, N's input P2 and the missing mark are all as before the call, so a failed
// reorder leaves no half-moved feature.
TEST_F(ProcView, ARefusedReorderPutsTheFeatureBackUnmarkedAndThrowsOn) {
  View(n)->InsertInProceduralView(p2);
  EXPECT_EQ(RefusalOf([&] { View(n)->Reorder(n); }), L"Destination is not valid ");
  EXPECT_EQ(Order(), L"P1 P2 N ");
  EXPECT_EQ(ChainFrom(p1), L"P1 P2 N ");
  EXPECT_EQ(InputOf(n), L"P2");
  EXPECT_FALSE(As<QORIProperty>(n)->HasProperty("ReorderInProgress"));
}

TEST_F(ProcView, ReorderLimitsAreTheImpactedShapeOrNoneWithoutInputs) {
  QORListValQORISpecObject_var limits;
  View(p2)->GetLimitPositionsForReorder(limits);
  // P1 stands before P2 in the chain and is still not given as a limit: a previous shape alone
  // sets none.
  EXPECT_EQ(limits.Size(), 0) << "no impacted specification and no starting solid";
}
