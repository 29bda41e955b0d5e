// The graphic-property data of reports on real parts: colours written on the nodes of a pad's faces in the
// legacy form and through the computer of a scope, the pad's nodes listed with their accesses, imports
// told apart from copies within a part, and the synchronisation stamp of an import against the clock of
// its source part.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;

// Snapshot of what a node shows. S_FALSE with zero values means nothing was found, and the
// defaulted comparison covers values, return codes and both owners, so one expectation can check
// them together.
struct Shown {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  HRESULT colour = S_FALSE, alpha = S_FALSE;
  PAO colourOwner, opacityOwner;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  Shown shown;
  // A node without an attribute yields the defaults, which read the same as an attribute whose
  // colour and opacity are both unset.
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return shown;
  shown.colour = attribute->GetColor(shown.red, shown.green, shown.blue);
  shown.alpha = attribute->GetOpacity(shown.opacity);
  shown.colourOwner = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color);
  shown.opacityOwner = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Opacity);
  return shown;
}

// The feature may be null; tests use that to check that the data object refuses to work without
// one.
QORHandle<QORMfGeomGPReportData> DataFor(const QORISpecObject_var& feature) {
  return QORHandle<QORMfGeomGPReportData>(new QORMfGeomGPReportData(feature));
}

class GeomGPReportData : public ::testing::Test {
 protected:
  // The pad spans 0 to 100 in x, 0 to 50 in y and 0 to 20 in z. Face points in the tests follow
  // from this: {50, 25, 20} is the middle of the top, {0, 25, 10} the middle of a side.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    // Tests and NodeAt dereference the scope without checking, so a missing one has to stop the
    // test here.
    ASSERT_NE(scope, nullptr);
  }
  // Finds the face under the point and then the node naming it. Exactly one node is expected per
  // face; the list counts from 1, and null comes back if it is empty.
  QORBrpObject* NodeAt(const QORMathPoint& point) const {
    QORListPtrQORBrpObject nodes;
    EXPECT_EQ(scope->FindNodesAssociatedToObject(pad.FaceAt(point).cell, nodes), 1);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }

  Workbench::Part part;
  Workbench::Feature pad;
  // Obtained in SetUp and never deleted by the fixture.
  QORBrpScope* scope = nullptr;
};

}  // namespace

TEST_F(GeomGPReportData, ALegacyColourBecomesTheNodesOwnWithPriority60AndTheNodeAsOwner) {
  QORBrpObject* node = NodeAt({50, 25, 20});
  const auto data = DataFor(pad.Spec());
  ASSERT_EQ(data->WriteGPLumoOnNode(node, QORZvrPackedColor(10, 20, 30, 40).Packed()), S_OK);
  const std::uint32_t key = node->GetKey();
  // The node's own key is the owner and 60 the priority, for colour and opacity separately. The
  // kinds are Color and Opacity here, whereas the scope-based write below leaves BufferedColor.
  EXPECT_EQ(ShownBy(node), (Shown{10, 20, 30, 40, S_OK, S_OK, PAO(key, 60, PAO::Color), PAO(key, 60, PAO::Opacity)}));
  EXPECT_EQ(data->WriteGPLumoOnNode(nullptr, 0), E_FAIL);
}

TEST_F(GeomGPReportData, ANodeBasedColourWritesWhatIsNotSkippedAndYieldsToAStrongerOwner) {
  const auto data = DataFor(pad.Spec());
  const std::uint32_t packed = QORZvrPackedColor(200, 100, 50, 25).Packed();
  struct Case {
    QORMathPoint face;
    unsigned char skipColour, skipOpacity;
    HRESULT colour, alpha;
  };
  // Every row has a face of its own, so nothing written by one row can be seen by the next. In the
  // second row skipOpacity is 1, so the colour reads S_OK while the opacity stays S_FALSE.
  const Case cases[] = {
      {{50, 25, 20}, 0, 0, S_OK, S_OK},
      {{50, 25, 0}, 0, 1, S_OK, S_FALSE},
      {{50, 0, 10}, 1, 0, S_FALSE, S_OK},
      {{0, 25, 10}, 1, 1, S_FALSE, S_FALSE},
  };
  for (const Case& step : cases) {
    QORBrpObject* node = NodeAt(step.face);
    // Succeeds even when both parts are skipped, so the return code does not tell whether anything
    // was written.
    ASSERT_EQ(data->WriteTekaGPOnNode(node, scope, packed, nullptr, step.skipColour, step.skipOpacity, 0), S_OK);
    const Shown shown = ShownBy(node);
    EXPECT_EQ(shown.colour, step.colour);
    EXPECT_EQ(shown.alpha, step.alpha);
    if (step.colour == S_OK) {
      EXPECT_EQ(shown.red, 200u);
      EXPECT_EQ(shown.colourOwner, PAO(node->GetKey(), 60, PAO::BufferedColor));
    }
    if (step.alpha == S_OK) {
      EXPECT_EQ(shown.opacity, 25u);
    }
  }

  // A colour B-rep feature's colour (priority 80, another owner) stays.
  QORBrpObject* coloured = NodeAt({100, 25, 10});
  std::unique_ptr<QORBrpVisuAttributeOnNodeComputer> computer;
  ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(scope, computer), S_OK);
  const QORBrpVisuAttributeOnNode_var blue(new QORBrpVisuAttributeOnNode);
  blue->SetColorBufferizedValue(0, 0, 255);
  // Only a colour is put on the node, with owner 4242 and priority 80; the opacity is left free
  // for the next write.
  ASSERT_EQ(computer->PutVisuAttributeOnNode(coloured, blue.Get(), PAO(4242, 80, PAO::None), PAO::BufferedColor), S_OK);
  // Colour and opacity are decided separately: 60 loses to 80, so blue and owner 4242 stay, while
  // the unowned opacity takes 25. Losing the colour is not reported as an error.
  ASSERT_EQ(data->WriteTekaGPOnNode(coloured, scope, packed, nullptr, 0, 0, 0), S_OK);
  const Shown kept = ShownBy(coloured);
  EXPECT_EQ(kept.blue, 255u);
  EXPECT_EQ(kept.colourOwner.GetOwner(), 4242u);
  EXPECT_EQ(kept.opacity, 25u);

  // This form needs the scope as well as the node, unlike the legacy write, which takes a node
  // alone.
  EXPECT_EQ(data->WriteTekaGPOnNode(coloured, nullptr, packed, nullptr, 0, 0, 0), E_FAIL);
  EXPECT_EQ(data->WriteTekaGPOnNode(nullptr, scope, packed, nullptr, 0, 0, 0), E_FAIL);
}

TEST_F(GeomGPReportData, ListsTheNodesOfAFeatureResultWithTheirAccesses) {
  const auto data = DataFor(pad.Spec());
  QORListPtrQORBrpObject nodes;
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(data->GetBRepListFromFeature(pad.Spec(), nodes, accesses), S_OK);
  // One entry is expected for every cell node of the scope, and the two lists run in parallel: the
  // access at a position belongs to the node at that position.
  ASSERT_EQ(nodes.Size(), scope->GetNbNodes(QORBrpScope::Cells));
  ASSERT_EQ(accesses.Size(), nodes.Size());
  // A box has six faces, so fewer nodes would mean some are missing.
  EXPECT_GE(nodes.Size(), 6);
  for (int position = 1; position <= nodes.Size(); ++position) {
    const auto access = As<QORIBRepAccess>(accesses[position]);
    ASSERT_TRUE(access);
    // The access must lead to the same cell as the node's first associated object, which proves
    // the pairing and not just equal lengths.
    EXPECT_EQ(access->GetCell(), nodes[position]->GetAssociatedObject(1)) << position;
  }
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(data->GetBRepListFromFeature(QORBaseUnknown_var(), nodes, accesses), E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, "QORMfGeomGPReportData::GetBRepListFromFeature"));
}

TEST_F(GeomGPReportData, AFeatureOfTheSamePartIsACopyWithinThePart) {
  // Placed at x 200 to 210, well away from the first pad that ends at 100, so the two share the
  // part but no geometry.
  const auto other = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
  Workbench::Part elsewhere;
  const auto foreign = elsewhere.Pad(Workbench::Rectangle(10, 10), 5);
  const auto data = DataFor(pad.Spec());
  // The caller has to zero this flag: the call raises it to 1 for a feature of the same part but
  // does not lower it for a foreign one.
  unsigned char intra = 0;
  ASSERT_EQ(data->IsIntraPartCCP(foreign.Spec(), intra), S_OK);
  EXPECT_EQ(intra, 0);
  ASSERT_EQ(data->IsIntraPartCCP(other.Spec(), intra), S_OK);
  EXPECT_EQ(intra, 1);
  // The answer is not cleared by a foreign feature afterwards.
  ASSERT_EQ(data->IsIntraPartCCP(foreign.Spec(), intra), S_OK);
  EXPECT_EQ(intra, 1);
  EXPECT_EQ(data->IsIntraPartCCP(QORBaseUnknown_var(), intra), E_FAIL);
  // The data object's own feature is needed too, as the comparison is between its part and the
  // other feature's part.
  EXPECT_EQ(DataFor(QORISpecObject_var())->IsIntraPartCCP(other.Spec(), intra), E_FAIL);
}

TEST_F(GeomGPReportData, RefusesMissingFeaturesScopesAndFaces) {
  const auto data = DataFor(pad.Spec());
  const QORBaseUnknown_var feature = pad.Spec();
  // A scope created straight on the graph under an arbitrary key, not obtained from a feature's
  // result. It is not null, so it gets past the first check and is refused by a later one.
  QORBrpScope* bodiless = scope->GetGraph()->CreateScope(987654u);
  QORListValQORBaseUnknown_var faces, found;
  QORZvrGPValuesByTag values;
  faces.Append(pad.FaceAt({50, 25, 20}).cell);
  QORZvrGPValuesByTag filled;
  // One entry is enough to make the map unacceptable: GetColorOnFacesFromSpec wants an empty
  // output map.
  filled.emplace(1u, std::make_unique<QORVisPropertiesValues>());

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(data->StoreGPInReportLumo(QORBaseUnknown_var(), scope, 0, 1), E_FAIL);
  EXPECT_EQ(data->StoreGPInReportLumo(feature, nullptr, 0, 1), E_FAIL);
  EXPECT_EQ(data->StoreGPInReportLumo(feature, bodiless, 0, 1), E_FAIL);
  EXPECT_EQ(data->GetColorOnFacesFromSpec(QORBaseUnknown_var(), faces, found, values), E_FAIL);
  EXPECT_EQ(data->GetColorOnFacesFromSpec(feature, QORListValQORBaseUnknown_var(), found, values), E_FAIL);
  EXPECT_EQ(data->GetColorOnFacesFromSpec(feature, faces, found, filled), E_FAIL);
  // One crumb per refusal, in call order. For the reports, a null feature or scope gives 100 and
  // the bodiless scope 200; for the face colours, a null feature gives 100, an empty face list 200
  // and a filled map 300.
  EXPECT_EQ(crumbs.Codes(), (std::vector<int>{100, 100, 200, 100, 200, 300}));
  EXPECT_EQ(data->SetFeatureReferenceForConfig(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(data->SetFeatureReferenceForConfig(feature), S_OK);
}

namespace {

/// Stops the modeler's clock for as long as it lives.
struct StoppedClock {
  explicit StoppedClock(std::int64_t seconds) { QORSpecClock::Set(seconds); }
  // The clock is shared by the whole program, so it must run again when the test ends, also when a
  // failed assertion leaves the test early.
  ~StoppedClock() { QORSpecClock::Set(-1); }
  void Set(std::int64_t seconds) { QORSpecClock::Set(seconds); }
};

/// Modifies the part of the feature at the clock's time.
void ModifyPartOf(const QORISpecObject_var& feature) {
  QORIZviMechanicalFeature_var part;
  ASSERT_EQ(As<QORIZviMechanicalFeature>(feature)->GetMechanicalPart(part), S_OK);
  const auto spec = As<QORISpecObject>(part);
  const auto access = As<QORISpecAttrAccess>(part);
  // The attribute is added on the first call only; later calls find it and just change its value.
  if (!access->GetAttrKey("Revision")) {
    ASSERT_EQ(spec->AddAttribute("Revision", QORAttr::Integer, QORAttr::Neutral), S_OK);
  }
  const auto key = access->GetAttrKey("Revision");
  // Adding 1 gives a value that differs from the stored one each time, so every call is a real
  // change to the part.
  ASSERT_EQ(access->SetInteger(key, access->GetInteger(key) + 1), S_OK);
}

}  // namespace

TEST(GeomGPReportDataStamp, AnImportStaysInStepWithItsSourceUntilTheSourcePartIsModified) {
  // Declared before the parts so that both are built with the clock at 1000 and destroyed while it
  // is still stopped.
  StoppedClock clock(1000);
  Workbench::Part source;
  Workbench::Part target;
  const auto sourcePad = source.Pad(Workbench::Rectangle(10, 10), 5);
  const auto imported = target.Pad(Workbench::Rectangle(10, 10), 5);
  const QORBaseUnknown_var from = sourcePad.Spec();
  // The stamp is kept for the imported feature; the source is handed in with each call that needs
  // it.
  const auto data = DataFor(imported.Spec());
  using StampAndStep = std::pair<std::int64_t, int>;
  // Reads the stored stamp and the in-step flag together. The start values 0 and 9 are never
  // expected, so a call that leaves its output untouched shows up.
  const auto stampAndStep = [&] {
    std::int64_t stamp = 0;
    unsigned char inStep = 9;
    EXPECT_EQ(data->GetStoredSynchroStamp(stamp), S_OK);
    EXPECT_EQ(data->IsSynchroAttributesUpToDate(from, inStep), S_OK);
    return StampAndStep(stamp, inStep);
  };

  EXPECT_EQ(stampAndStep(), StampAndStep(-1, 0));  // never synchronised
  clock.Set(2000);
  ModifyPartOf(sourcePad.Spec());
  // Records the source's state on the import: the stamp goes from -1 to 2000 and the flag from 0
  // to 1.
  ASSERT_EQ(data->UpdateSynchroAttributesStatus(from), S_OK);
  EXPECT_EQ(stampAndStep(), StampAndStep(2000, 1));
  clock.Set(3000);
  ModifyPartOf(sourcePad.Spec());
  // Modifying the source does not touch the stamp. It stays at 2000 while the source part has
  // moved on to 3000, and that difference is what puts the import out of step.
  EXPECT_EQ(stampAndStep(), StampAndStep(2000, 0));
  ASSERT_EQ(data->UpdateSynchroAttributesStatus(from), S_OK);
  EXPECT_EQ(stampAndStep(), StampAndStep(3000, 1));
  // Puts the stamp back to -1, so the import counts as never synchronised although the source has
  // not changed since the last update.
  ASSERT_EQ(data->ResetSynchroAttributesStatusAtImportUpdate(), S_OK);
  EXPECT_EQ(stampAndStep(), StampAndStep(-1, 0));

  // A time after 2038 is stamped whole: its low 32 bits would read as a negative stamp, never in step.
  constexpr std::int64_t kIn2100 = 4102444800;
  // Cut to 32 bits, 4102444800 would become 4102444800 - 4294967296 = -192522496.
  clock.Set(kIn2100);
  ModifyPartOf(sourcePad.Spec());
  ASSERT_EQ(data->UpdateSynchroAttributesStatus(from), S_OK);
  EXPECT_EQ(stampAndStep(), StampAndStep(kIn2100, 1));
  // Ten seconds more must still be noticed, so the comparison has to keep full precision at this
  // size as well.
  clock.Set(kIn2100 + 10);
  ModifyPartOf(sourcePad.Spec());
  EXPECT_EQ(stampAndStep(), StampAndStep(kIn2100, 0));

  // Without an imported feature or a source, nothing is read or written.
  const auto orphan = DataFor(QORISpecObject_var());
  std::int64_t stamp = 0;
  unsigned char inStep = 0;
  // Reading and resetting both work on the imported feature, so without one they fail whatever the
  // source is.
  EXPECT_EQ(orphan->GetStoredSynchroStamp(stamp), E_FAIL);
  EXPECT_EQ(orphan->ResetSynchroAttributesStatusAtImportUpdate(), E_FAIL);
  // Here the import exists and the source is missing; updating and comparing both need the
  // source's part.
  EXPECT_EQ(data->UpdateSynchroAttributesStatus(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(data->IsSynchroAttributesUpToDate(QORBaseUnknown_var(), inStep), E_FAIL);
}
