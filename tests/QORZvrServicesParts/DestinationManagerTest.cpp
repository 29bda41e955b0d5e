// Where inserted features go: destinations completed from the part's current feature, the checks of a
// father's rules and of the first solid of a body, the search that climbs through the sets, and the set or
// body made when nothing accepts the features.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/TreeEditing/QORIZviDestinationServicesPriv.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

// Diagnoses name features by their alias, so the expected texts are built from the alias as well.
std::wstring Alias(const QORISpecObject_var& feature) { return As<QORIAlias>(feature)->GetAlias().Str(); }

// Builds the expected diagnosis from the message catalog, so the tests depend on the key and the
// order of the names and not on the wording. A missing key is reported here, where it would
// otherwise show up as a puzzling text mismatch.
std::wstring Message(const char* key, std::initializer_list<std::wstring> names) {
  QORUnicodeString text;
  EXPECT_EQ(QORMsgCatalog::Lookup("QORZvrInsertError", key, text), 1) << key;
  std::vector<QORUnicodeString> parameters(names.begin(), names.end());
  return QORMsgCatalog::Substitute(text, parameters.data(), static_cast<int>(parameters.size())).Str();
}

struct Placed {
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
};
// GetDestination hands back its two parts through output parameters; this gathers them so that a
// test can check either one in a single expression.
Placed Read(const QORZviDestination& destination) {
  Placed placed;
  destination.GetDestination(placed.object, placed.positioning);
  return placed;
}

/// A pad in the main body, and a pocket taken out of it again.
struct Block {
  // The members build on one another in this order. The body ends up holding the pad's sketch, the
  // pad and the pocket's sketch, which the position cases below count on.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  QORListValQORBaseUnknown_var pockets{pocket.Spec()};
  // The pocket must be a feature still waiting for a father, since the tests ask where it may go.
  // Its sketch stays in the body and serves as the feature that follows the first solid.
  Block() { As<QORIDescendants>(part.MainBody())->RemoveChild(pocket.Spec()); }
};

}  // namespace

TEST(DestinationManager, ADestinationIsCompletedFromThePartsCurrentFeatureAndTheKindOfItsObject) {
  Block block;
  const auto set = block.part.NewGeometricalSet();
  const auto part = block.part.PartFeature();
  QORZvrDestinationManager manager;
  QORZviDestination out;

  // The current feature is set by hand after the geometrical set is made, so the expected
  // destination does not depend on what making the set left current.
  As<QORIPrtPart>(part)->SetCurrentFeature(block.pad.Spec());
  ASSERT_EQ(manager.InitializeDestination(part, QORZviDestination(), out), S_OK);
  EXPECT_EQ(Read(out).object, block.pad.Spec());
  EXPECT_EQ(Read(out).positioning, QORZviAfter);

  // Without a positioning the kind of object decides: the pad, an ordinary feature, gave "after",
  // and a set gives "inside".
  ASSERT_EQ(manager.InitializeDestination(part, QORZviDestination(set.Spec(), QORZviNoPositioning), out), S_OK);
  EXPECT_EQ(Read(out).positioning, QORZviInside) << "a set takes its features inside";
  ASSERT_EQ(manager.InitializeDestination(part, QORZviDestination(set.Spec(), QORZviBefore), out), S_OK);
  EXPECT_EQ(Read(out).positioning, QORZviBefore) << "a positioning given stays";

  // The output is filled beforehand with a positioning of its own, so finding it again shows that
  // a failed call leaves the output alone.
  QORZviDestination untouched(block.pad.Spec(), QORZviBefore);
  EXPECT_EQ(manager.InitializeDestination(QORISpecObject_var(), QORZviDestination(), untouched), E_FAIL);
  EXPECT_EQ(Read(untouched).positioning, QORZviBefore);

  const auto services = QORCreateInstance<QORIZviDestinationServicesPriv>("QOREZviDestinationServicesPriv");
  ASSERT_TRUE(services);
  QORZviDestination byDefault;
  // The default destination is asked of the part's feature container, and the part feature itself
  // is turned down. Given the container, the service finds the same current feature as the manager
  // did.
  EXPECT_EQ(services->GetDefaultDestination(part, byDefault), E_INVALIDARG) << "a part is no container";
  EXPECT_EQ(services->GetDefaultDestination(part->GetFeatContainer(), byDefault), S_OK);
  EXPECT_EQ(Read(byDefault).object, block.pad.Spec());
}

// Two checks are at work: whether the father named by the destination takes the feature, and
// whether the body's first solid remains a valid one. For "after the pad" the father is the main
// body, and for "inside" it is the object itself.
TEST(DestinationManager, AFathersRulesAndTheFirstSolidOfABodyDecide) {
  Block block;
  const auto set = block.part.NewGeometricalSet();
  QORZvrDestinationManager manager;
  QORUnicodeString diagnosis = L"untouched";

  EXPECT_EQ(manager.CanBeAggregated(block.pockets, QORZviDestination(block.pad.Spec(), QORZviAfter), diagnosis), S_OK);
  EXPECT_EQ(manager.CanBeAggregated(block.pockets, QORZviDestination(block.part.MainBody(), QORZviInside), diagnosis),
            S_OK)
      << "the main body has a first solid to cut";

  EXPECT_EQ(manager.CanBeAggregated(block.pockets, QORZviDestination(set.Spec(), QORZviInside), diagnosis), E_FAIL);
  // The father that refuses is named first and the feature it refuses second.
  EXPECT_EQ(diagnosis.Str(), Message("ACanNotAggregateB", {Alias(set.Spec()), Alias(block.pocket.Spec())}));

  // The refusal above wrote its text, so the marker is put back. The refusals that follow give no
  // reason, and the marker must survive them.
  diagnosis = L"untouched";
  const auto planes = As<QORIPrtPart>(block.part.PartFeature())->GetReferencePlanes();
  ASSERT_FALSE(planes.IsEmpty());
  const struct {
    QORZviDestination destination;
    const char* what;
  } refusals[] = {
      {QORZviDestination(planes[1], QORZviAfter), "a reference plane of the part"},
      {QORZviDestination(block.part.PartFeature(), QORZviAfter), "after the part: no father"},
      {QORZviDestination(block.pad.Spec(), QORZviNoPositioning), "no positioning: no father"},
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(manager.CanBeAggregated(block.pockets, refusal.destination, diagnosis), E_FAIL) << refusal.what;
    EXPECT_EQ(diagnosis.Str(), L"untouched") << refusal.what;
  }
  // An empty list is a plain failure here, while the two searches below call it an invalid
  // argument.
  EXPECT_EQ(manager.CanBeAggregated({}, QORZviDestination(block.pad.Spec(), QORZviAfter), diagnosis), E_FAIL);
}

// The destination is both input and output. The search tries inside the set, is refused, climbs to
// the set's father, the part, and is refused again with nothing above to try. The caller's
// variable then holds the part and no longer the set.
TEST(DestinationManager, TheSearchClimbsOutOfASetThatRefuses) {
  Block block;
  const auto set = block.part.NewGeometricalSet();
  QORZvrDestinationManager manager;
  QORZviDestination destination(set.Spec(), QORZviInside);
  EXPECT_EQ(manager.FindDestination(block.pockets, destination), E_FAIL)
      << "above the set there is only the part, which takes no pocket";
  EXPECT_EQ(Read(destination).object, block.part.PartFeature()) << "the last destination tried stays";

  // The earlier search overwrote the destination, so it is given afresh. This one is accepted at
  // the first try and comes back unchanged.
  destination = QORZviDestination(block.pad.Spec(), QORZviAfter);
  EXPECT_EQ(manager.FindDestination(block.pockets, destination), S_OK);
  EXPECT_EQ(Read(destination).object, block.pad.Spec());
  EXPECT_EQ(manager.FindDestination({}, destination), E_INVALIDARG);
}

TEST(DestinationManager, FindOrCreateFallsBackOnTheMainBodyForASolidThatTheCurrentSetRefuses) {
  Block block;
  const auto set = block.part.NewGeometricalSet();
  // With the set as current feature, an empty destination is completed to the set, which takes no
  // pocket.
  As<QORIPrtPart>(block.part.PartFeature())->SetCurrentFeature(set.Spec());
  const auto partChildren = As<QORIDescendants>(block.part.PartFeature());
  // Counted after the set is made, so that a later difference can come only from a body or set
  // made by the search.
  const int before = partChildren->GetNumberOfChildren();
  QORZvrDestinationManager manager;

  QORZviDestination destination;
  EXPECT_EQ(manager.FindDestination(block.pockets, destination), E_FAIL);
  // The failed search left its last attempt in the variable. Emptying it makes the next call start
  // from the current feature again.
  destination = QORZviDestination();
  // S_OK means that an existing place was found. A destination made for the features is reported
  // as S_FALSE, as a later test shows.
  EXPECT_EQ(manager.FindOrCreateDestination(block.pockets, destination), S_OK);
  EXPECT_EQ(Read(destination).object, block.part.MainBody());
  EXPECT_EQ(Read(destination).positioning, QORZviInside);
  EXPECT_EQ(partChildren->GetNumberOfChildren(), before) << "nothing made";
  EXPECT_EQ(manager.FindOrCreateDestination({}, destination), E_INVALIDARG);
}

TEST(DestinationManager, APublicSolidDatumMayOnlyBeTheFirstSolidOfItsBody) {
  Block block;
  const auto container = block.part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "Solid", "Solid", container);
  ASSERT_TRUE(startUp);
  // The datum is instantiated straight from its start-up under a fixed name, so it is in no body
  // yet and the expected message can quote that name.
  const QORISpecObject_var datum = startUp->Instanciate(L"Datum", container, 0);
  ASSERT_TRUE(QORMfGraphServices::IsAPublicSolidDatum(datum));
  const auto body = block.part.NewBody();
  const QORListValQORBaseUnknown_var alone{datum};
  // The order in this list matters: the pocket goes in ahead of the datum and takes the place of
  // the first solid, even in an empty body.
  const QORListValQORBaseUnknown_var second{block.pocket.Spec(), datum};
  const std::wstring refused = Message("FirstSolidDatum", {L"Datum"});
  // A null diagnosis stands for an accepted destination, a text for a refusal with exactly that
  // text. The lists are held by reference, so they must outlive the table. "Before the pocket's
  // sketch" is refused because it is the same spot as "after the pad".
  const struct {
    const QORListValQORBaseUnknown_var& objects;
    QORZviDestination destination;
    const wchar_t* diagnosis;
    const char* what;
  } cases[] = {
      {alone, QORZviDestination(block.pad.Spec(), QORZviBefore), nullptr, "before the first solid"},
      {alone, QORZviDestination(body.Spec(), QORZviInside), nullptr, "into a body without solid"},
      {alone, QORZviDestination(block.pad.Spec(), QORZviAfter), refused.c_str(), "after the first solid"},
      {alone, QORZviDestination(block.pocketSketch.Spec(), QORZviBefore), refused.c_str(),
       "before the feature that follows the first solid"},
      {alone, QORZviDestination(block.part.MainBody(), QORZviInside), refused.c_str(),
       "at the end of a body that has a first solid"},
      {second, QORZviDestination(body.Spec(), QORZviInside), refused.c_str(), "the second solid of the list"},
  };
  QORZvrDestinationManager manager;
  for (const auto& each : cases) {
    QORUnicodeString diagnosis = L"untouched";
    EXPECT_EQ(manager.CanBeAggregated(each.objects, each.destination, diagnosis), each.diagnosis ? E_FAIL : S_OK)
        << each.what;
    EXPECT_EQ(diagnosis.Str(), each.diagnosis ? std::wstring(each.diagnosis) : L"untouched") << each.what;
  }
}

namespace {
/// A solid of the workbench that says it is contextual: it cannot start a body.
class DmContextualProperties : public QORZvrShapeFeaturePropertiesAdapter {
  QOR_CLASS(DmContextualProperties);

 public:
  // This one answer is what makes CanBeFirstSolidOfASet say S_FALSE for the chamfer below.
  int IsAContextualFeature() override { return 1; }
};
}  // namespace

// The start-up and the registration meet through the name DmContextualPad: the first lets
// FindStartUp find the type, the second attaches the answers of the class above to its instances.
// The two names have to stay the same.
QOR_DECLARE_STARTUPS(DestinationManagerTests, {"DmContextualPad", "", "", Workbench::kPadType, {}});
QOR_REGISTER(DmContextualProperties).Kind(2).Extends("DmContextualPad").Answers<QORIShapeFeatureProperties>();

TEST(DestinationManager, ASolidThatCannotStartABodyMayNotComeBeforeItsFirstSolid) {
  Block block;
  const auto container = block.part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var chamfer = FindStartUp("QORISpecObject", "DmContextualPad", "DmContextualPad", container)
                                         ->Instanciate(L"Chamfer", container, 0);
  // The cases below mean nothing unless the feature really cannot start a body, so the test stops
  // here if it can.
  ASSERT_EQ(QORZvrAggregationServices::CanBeFirstSolidOfASet(chamfer, QORBaseUnknown_var()), S_FALSE)
      << "a contextual solid starts no body";
  const auto body = As<QORIDescendants>(block.part.MainBody());
  // The pad's sketch comes first in the body and the pad second. "After the sketch" and "before
  // the pad" are therefore the same spot, and both would put the chamfer ahead of the first solid.
  const QORISpecObject_var profile = body->GetChildAtPosition(1);
  ASSERT_EQ(body->GetChildAtPosition(2), block.pad.Spec()) << "the first solid is not the body's first child";
  const QORListValQORBaseUnknown_var chamfers{chamfer};
  const std::wstring refused = Message("FirstSolidContextual", {Alias(chamfer)});
  const struct {
    QORZviDestination destination;
    const wchar_t* diagnosis;
    const char* what;
  } cases[] = {
      {QORZviDestination(profile, QORZviAfter), refused.c_str(), "after the feature before the first solid"},
      {QORZviDestination(block.pad.Spec(), QORZviBefore), refused.c_str(), "before the first solid"},
      {QORZviDestination(block.pad.Spec(), QORZviAfter), nullptr, "after the first solid"},
  };
  QORZvrDestinationManager manager;
  for (const auto& each : cases) {
    QORUnicodeString diagnosis = L"untouched";
    EXPECT_EQ(manager.CanBeAggregated(chamfers, each.destination, diagnosis), each.diagnosis ? E_FAIL : S_OK)
        << each.what;
    EXPECT_EQ(diagnosis.Str(), each.diagnosis ? std::wstring(each.diagnosis) : L"untouched") << each.what;
  }
}

// An existing body is tried first, and a new one is made when it refuses. If the new body refuses
// as well, it must be taken away again, or a failed call would leave an empty body in the part.
TEST(DestinationManager, FindOrCreateMakesABodyWhenNoneTakesASolidAndDeletesItWhenItRefusesToo) {
  Block block;
  const auto container = block.part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var datum =
      FindStartUp("QORISpecObject", "Solid", "Solid", container)->Instanciate(L"Datum", container, 0);
  As<QORIPrtPart>(block.part.PartFeature())->SetCurrentFeature(block.pad.Spec());
  const auto partChildren = As<QORIDescendants>(block.part.PartFeature());
  const int before = partChildren->GetNumberOfChildren();
  QORZvrDestinationManager manager;

  QORZviDestination destination;
  // The main body refuses the datum because the pad is already its first solid. In the new body
  // the pocket comes first, so the datum is second there too.
  EXPECT_EQ(manager.FindOrCreateDestination({block.pocket.Spec(), datum}, destination), E_FAIL)
      << "a datum as second solid is refused even by a new body";
  EXPECT_EQ(partChildren->GetNumberOfChildren(), before) << "the body made for it is deleted again";

  destination = QORZviDestination();
  // S_FALSE is a success that tells the caller a body was made. Alone in the list, the datum can
  // be the first solid of that new body.
  EXPECT_EQ(manager.FindOrCreateDestination({datum}, destination), S_FALSE)
      << "the main body has a first solid already";
  EXPECT_EQ(partChildren->GetNumberOfChildren(), before + 1);
  const auto made = As<QORISpecObject>(Read(destination).object);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetFather(), block.part.PartFeature());
  EXPECT_TRUE(made->IsSubTypeOf("HybridBody"));
  EXPECT_EQ(Read(destination).positioning, QORZviInside);
}
