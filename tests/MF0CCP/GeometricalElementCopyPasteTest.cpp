// Copy, cut and paste of a part's 3D geometrical elements: points, planes and surfaces copied with or
// without their inputs, pasted into their own part or another one, where they update, find their father
// and keep nothing of the paste.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestPaste.h"

namespace {

// Properties that a finished paste must have removed from the copy. A mark that is not listed
// here, such as FromFennToKQ, has to be checked by the test that sets it.
const char* const kPasteMarks[] = {
    "mechanical_tool_aggregated", "wfs_tool_aggregated",         "ogs_aggregated", "volume",
    "external_reference",         "datum_property_to_be_deleted"};

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

// The order of the features matters, because the tests find each copy by the place its source had
// in the selection.
QORListValQORBaseUnknown_var Selection(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORBaseUnknown_var selection;
  for (const QORISpecObject_var& feature : features) selection.Append(feature);
  return selection;
}

/// The framework's road from the selection through a clipboard into the target container, pasted onto the
/// targets. The features pasted, in the order of the clipboard.
QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source, const QORListValQORBaseUnknown_var& selection,
                                       const QORIContainer_var& target, const QORListValQORBaseUnknown_var& targets) {
  return QORTestSupport::CopyPaste(source, selection, target, QORFormat::GetRegisteredFormat("QORPrtCont"), targets);
}

// Reads the feature that an attribute points to, with the key looked up by name on the same
// feature. The tests use it to see which sketch a surface is built on.
QORISpecObject_var Held(const QORISpecObject_var& feature, const char* attribute) {
  const auto access = As<QORISpecAttrAccess>(feature);
  return access->GetSpecObject(access->GetAttrKey(attribute));
}

// Checks both kinds of leftovers: the properties that steer the placement, and the two temporary
// link attributes that lead back to the source.
void ExpectNothingOfThePaste(const QORISpecObject_var& copy) {
  const auto properties = As<QORIProperty>(copy);
  for (const char* mark : kPasteMarks) EXPECT_FALSE(properties->HasProperty(mark)) << mark;
  EXPECT_FALSE(copy->GetAttribute("TemporaryExternalLink"));
  EXPECT_FALSE(copy->GetAttribute("TemporaryFeatureLink"));
}

// Goes through the cut and paste interface to the class behind it, so that the tests can call
// Update and the handling of spare links directly.
QORHandle<QORMf3DGeometricalElementCCP> PasteObjectOf(const QORISpecObject_var& feature) {
  return As<QORMf3DGeometricalElementCCP>(As<QORICutAndPastable>(feature));
}

/// A part with a geometrical set holding a point, a plane and a surface extruded from a sketch.
class GeometricalElementCopyPaste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set comes first, so that the elements built next go into it. The point is followed
    // directly by the plane, an order that the test of pasting onto the point relies on.
    set = part.NewGeometricalSet().Spec();
    point = part.Point({10, 20, 30}).Spec();
    plane = part.Plane({0, 0, 5}, {0, 0, 1}).Spec();
    sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
    surface = part.ExtrudedSurface(sketch, 5).Spec();
    // The sources need their results before anything is copied.
    part.Update();
  }
  // The clipboard is closed through a static call and so does not belong to the fixture. TearDown
  // also runs after a failed assertion, which keeps one test's content out of the next.
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  Workbench::Part part;
  QORISpecObject_var set;
  QORISpecObject_var point;
  QORISpecObject_var plane;
  Workbench::Sketch sketch;
  QORISpecObject_var surface;
};

TEST_F(GeometricalElementCopyPaste, ElementsPastedOntoTheirSetGoIntoItUpdatedAndUnmarked) {
  const auto pasted =
      CopyPaste(ContainerOf(part), Selection({point, plane, sketch.Spec(), surface}), ContainerOf(part), {PathOf(set)});

  // The lists count from 1: with this selection pasted[1] is the point, pasted[2] the plane,
  // pasted[3] the sketch and pasted[4] the surface.
  ASSERT_EQ(pasted.Size(), 4);
  for (const QORISpecObject_var& copy : pasted) {
    EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(part));
    EXPECT_EQ(copy->GetFather(), set) << copy->GetName().ConvertToChar();
    ExpectNothingOfThePaste(copy);
  }
  EXPECT_NE(pasted[1], point);
  // The surface copied with its sketch builds on the sketch's copy.
  EXPECT_EQ(Held(pasted[4], Workbench::kProfile), pasted[3]);
  // The copies must also be able to compute in their new place, so the part is updated before they
  // are asked.
  part.Update();
  EXPECT_TRUE(pasted[1]->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_TRUE(pasted[4]->IsUpToDate(QORBaseUnknown_var()));
}

TEST_F(GeometricalElementCopyPaste, ASurfacePastedWithoutItsSketchKeepsTheSourceSketch) {
  // Only the surface is selected. Its sketch lies in the same part, so the copy can go on using it
  // as its profile.
  const auto pasted = CopyPaste(ContainerOf(part), Selection({surface}), ContainerOf(part), {PathOf(set)});

  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(pasted[1]->GetFather(), set);
  EXPECT_EQ(Held(pasted[1], Workbench::kProfile), sketch.Spec());
  part.Update();
  EXPECT_TRUE(pasted[1]->IsUpToDate(QORBaseUnknown_var()));
}

TEST_F(GeometricalElementCopyPaste, ElementsPastedIntoAnotherPartComeBackFromItsFile) {
  Workbench::Part other;
  const QORISpecObject_var otherSet = other.NewGeometricalSet().Spec();
  const auto pasted = CopyPaste(ContainerOf(part), Selection({point, plane, sketch.Spec(), surface}),
                                ContainerOf(other), {PathOf(otherSet)});

  ASSERT_EQ(pasted.Size(), 4);
  for (const QORISpecObject_var& copy : pasted) {
    EXPECT_EQ(copy->GetFeatContainer(), ContainerOf(other));
    EXPECT_EQ(copy->GetFather(), otherSet);
    ExpectNothingOfThePaste(copy);
  }
  // Across parts the surface must build on the pasted sketch, as the source sketch lives in the
  // other container.
  EXPECT_EQ(Held(pasted[4], Workbench::kProfile), pasted[3]);
  other.Update();

  const auto file = QORTestSupport::TempDir("GeometricalElementCopyPaste") / "other.kiva";
  // The names are kept as text before the part is reopened, because the features are looked up
  // anew afterwards.
  const std::string pointName = pasted[1]->GetName().ConvertToChar();
  const std::string surfaceName = pasted[4]->GetName().ConvertToChar();
  other.Reopen(file.string());
  const auto reopenedPoint = other.Find(pointName);
  const auto reopenedSurface = other.Find(surfaceName);
  ASSERT_TRUE(reopenedPoint);
  ASSERT_TRUE(reopenedSurface);
  // The set is compared by name, since otherSet was taken before the reopening.
  EXPECT_EQ(reopenedPoint.Spec()->GetFather()->GetName(), otherSet->GetName());
  // The profile read back from the file must lie in this part, which shows that the surface kept
  // no link to the sketch of the source part.
  EXPECT_EQ(Held(reopenedSurface.Spec(), Workbench::kProfile)->GetFeatContainer(), ContainerOf(other));
  other.Update();
  EXPECT_TRUE(reopenedSurface.Spec()->IsUpToDate(QORBaseUnknown_var()));
}

TEST_F(GeometricalElementCopyPaste, TheBoundaryRefusesWhatNoFormatOrAReferencePlaneAllows) {
  const auto ccp = As<QORICutAndPastable>(point);
  const QORFormat* own = QORFormat::GetRegisteredFormat("QORPrtCont");
  QORListValQORBaseUnknown_var objects = Selection({point});
  // Without a format the answer is 0, and the point already in the list is taken out as well.
  EXPECT_EQ(ccp->BoundaryExtract(objects, {}, nullptr), 0);
  EXPECT_EQ(objects.Size(), 0);

  // A format that the part offers for a copy but that a geometrical element does not copy in.
  const QORFormat* flat = QORTestSupport::ExtractFormat(ContainerOf(part), "QORPrtResultFlat");
  ASSERT_TRUE(flat);
  // The call before emptied the list, so it is filled again for each case.
  objects = Selection({point});
  EXPECT_EQ(ccp->BoundaryExtract(objects, {}, flat), 0);
  EXPECT_EQ(objects.Size(), 0);

  const QORISpecObject_var referencePlane = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes()[1];
  const auto planeCcp = As<QORICutAndPastable>(referencePlane);
  ASSERT_TRUE(planeCcp);
  objects = Selection({referencePlane});
  // Extracting a reference plane answers 1 and still empties the list, while removing it answers
  // 0. A caller therefore has to look at the list and not only at the answer.
  EXPECT_EQ(planeCcp->BoundaryExtract(objects, {}, own), 1);
  EXPECT_EQ(objects.Size(), 0);
  objects = Selection({referencePlane});
  EXPECT_EQ(planeCcp->BoundaryRemove(objects, {}, own), 0);
  EXPECT_EQ(objects.Size(), 0);

  // Starting from an empty list shows that the element adds itself when the format is its own.
  objects = {};
  EXPECT_EQ(ccp->BoundaryExtract(objects, {}, own), 1);
  ASSERT_EQ(objects.Size(), 1);
  EXPECT_EQ(As<QORISpecObject>(objects[1]), point);
}

TEST_F(GeometricalElementCopyPaste, AnElementAnswersTheFixedPlacementQuestions) {
  const auto mechanical = As<QORIMechanicalCCP>(point);
  ASSERT_TRUE(mechanical);
  EXPECT_EQ(mechanical->GiveMeYourFavoriteSpecifications().Size(), 0);
  EXPECT_EQ(mechanical->CanBeCopied(), 1);
  EXPECT_EQ(mechanical->CanBeDeleted({}), 1);
  const QORMathPoint anchor = mechanical->GetAnchorPoint();
  // The anchor does not follow the element: the fixture's point lies at (10, 20, 30), whose
  // coordinates would add up to 60.
  EXPECT_EQ(anchor.GetX() + anchor.GetY() + anchor.GetZ(), 0.0);
  const QORMathDirection normal = mechanical->GetReferenceNormal();
  EXPECT_EQ(normal.GetX(), 1.0);
  // Even a null path is accepted as a place to paste.
  EXPECT_EQ(mechanical->IsElementValidForPaste(QORPathElement_var()), 1);
}

TEST_F(GeometricalElementCopyPaste, SpareLinksOfAnElementOfAPartAreItsOwnAndGoWhenCleaned) {
  const auto ccp = PasteObjectOf(plane);
  ASSERT_TRUE(ccp);
  // Of an element of a part, the spare feature is the element itself, whatever it carries.
  QORISpecObject_var reference;
  ccp->GetSpareFeatureReference(plane, reference);
  EXPECT_EQ(reference, plane);

  // The source comes first and the feature that receives the link second, so the plane now points
  // at the point.
  ccp->KeepLinkWithSpareResultOf(point, plane);
  const auto access = As<QORISpecAttrAccess>(plane);
  EXPECT_EQ(As<QORISpecObject>(access->GetExternalObject(access->GetAttrKey("TemporaryFeatureLink"))), point);
  // A copy of a copy still points at the first source.
  ccp->KeepLinkWithSpareResultOf(plane, surface);
  // The plane was given as the source, but it already carries a link to the point. The surface
  // must take over that link and not point at the plane.
  const auto surfaceAccess = As<QORISpecAttrAccess>(surface);
  EXPECT_EQ(As<QORISpecObject>(surfaceAccess->GetExternalObject(surfaceAccess->GetAttrKey("TemporaryFeatureLink"))),
            point);

  ccp->CleanSpareData(plane);
  EXPECT_FALSE(plane->GetAttribute("TemporaryExternalLink"));
  EXPECT_FALSE(plane->GetAttribute("TemporaryFeatureLink"));
  // The second cleaning finds neither attribute and must still pass without an error.
  ccp->CleanSpareData(plane);
  EXPECT_FALSE(plane->GetAttribute("TemporaryFeatureLink"));
}

/// A copy of the point without a father, in the part, with paste marks, as the framework leaves it before
/// its update.
QORISpecObject_var LooseCopyOf(const QORISpecObject_var& feature, std::initializer_list<const char*> marks) {
  // The copy is made in the container of its source and is put under no father, so any father seen
  // later comes from Update.
  const QORISpecObject_var copy = feature->Instanciate(L"Loose", feature->GetFeatContainer(), 1);
  for (const char* mark : marks) As<QORIProperty>(copy)->SetProperty(mark, std::int64_t{1});
  return copy;
}

// Runs the update of a single copy without a clipboard. The associations are empty, so the result
// depends only on the marks of the copy and on the target.
int UpdateOnto(const QORISpecObject_var& copy, const QORBaseUnknown_var& target) {
  QORBaseUnknown_Associations associations;
  return PasteObjectOf(copy)->Update(associations, QORFormat::GetRegisteredFormat("QORPrtCont"), {target});
}

TEST_F(GeometricalElementCopyPaste, ACopyOntoASetIsAppendedToItAndLosesItsMarks) {
  const QORISpecObject_var copy = LooseCopyOf(point, {"wfs_tool_aggregated", "volume", "FromFennToKQ"});
  // Without this the father found after the update could have been there from the start.
  ASSERT_FALSE(copy->GetFather());
  EXPECT_EQ(UpdateOnto(copy, PathOf(set)), 1);
  EXPECT_EQ(copy->GetFather(), set);
  ExpectNothingOfThePaste(copy);
  // This mark is not in kPasteMarks, so the helper above does not cover it.
  EXPECT_FALSE(As<QORIProperty>(copy)->HasProperty("FromFennToKQ"));
}

TEST_F(GeometricalElementCopyPaste, ATargetThatIsNoPathStopsTheUpdateBeforeTheCleanUp) {
  const QORISpecObject_var copy = LooseCopyOf(point, {"wfs_tool_aggregated"});
  // The set is passed as the feature itself and not as a path to it. Update answers 0 and returns
  // before placing the copy, so the mark is still there.
  EXPECT_EQ(UpdateOnto(copy, set), 0);
  EXPECT_FALSE(copy->GetFather());
  EXPECT_TRUE(As<QORIProperty>(copy)->HasProperty("wfs_tool_aggregated"));
}

TEST_F(GeometricalElementCopyPaste, ACopyFromABodyIsRefusedByAGeometricalSet) {
  // The mark mechanical_tool_aggregated makes the difference: with wfs_tool_aggregated alone, or
  // together with volume, the set takes the copy.
  const QORISpecObject_var copy = LooseCopyOf(point, {"wfs_tool_aggregated", "mechanical_tool_aggregated"});
  try {
    UpdateOnto(copy, PathOf(set));
    // FAIL returns from the test and does not throw, so the handler below sees only errors of the
    // update.
    FAIL() << "the set took an element from a body";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetErrorString(),
              QORUnicodeString("An element from a body cannot be pasted into a geometrical set."));
  }
  // The refusal comes before the placement, so the copy is not left half inserted in the set.
  EXPECT_FALSE(copy->GetFather());
}

TEST_F(GeometricalElementCopyPaste, AReferencePlaneOfTheTargetPartIsLeftAlone) {
  const QORISpecObject_var referencePlane = As<QORIPrtPart>(part.PartFeature())->GetReferencePlanes()[1];
  const QORISpecObject_var father = referencePlane->GetFather();
  // The update answers 1, as for a finished paste, but the plane keeps its father and is not moved
  // into the set.
  EXPECT_EQ(UpdateOnto(referencePlane, PathOf(set)), 1);
  EXPECT_EQ(referencePlane->GetFather(), father);
}

TEST_F(GeometricalElementCopyPaste, ADatumPastedIntoAnotherPartIsRebuiltThereAndKeepsNoSpareLinks) {
  // The property is set on the source before the copy, so that the clipboard copy carries it too.
  As<QORIProperty>(point)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
  Workbench::Part other;
  const QORISpecObject_var otherSet = other.NewGeometricalSet().Spec();
  // The clipboard copy stands for a datum: its copy in the part is given a result from the spare links.
  const auto pasted = CopyPaste(ContainerOf(part), Selection({point}), ContainerOf(other), {PathOf(otherSet)});

  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(pasted[1]->GetFather(), otherSet);
  ExpectNothingOfThePaste(pasted[1]);
  const auto element = As<QORIGeometricalElement>(pasted[1]);
  ASSERT_TRUE(element);
  // The same check runs twice, and the text tells which moment failed. The expected centre is the
  // place of the source point, (10, 20, 30).
  const auto expectAtSource = [&](const char* when) {
    QORMathPoint centre, low, high;
    element->GetCharacteristicPoints(centre, low, high);
    EXPECT_NEAR(centre.GetX(), 10, 1e-9) << when;
    EXPECT_NEAR(centre.GetY(), 20, 1e-9) << when;
    EXPECT_NEAR(centre.GetZ(), 30, 1e-9) << when;
  };
  // The paste itself gives the copy the source's result, with a naming scope of its own.
  EXPECT_TRUE(QORMfGNServices::GetScope(pasted[1], nullptr, 0));
  // Checked before any update of the target part, so the geometry can only come from the paste.
  expectAtSource("as pasted");
  other.Update();
  // The update must neither lose nor move the result that the paste gave.
  expectAtSource("updated");
}

/// Runs the step and expects it to fail with the paste error "MfErrCutPaste".
template <typename Step>
void ExpectCutPasteError(Step step, const char* otherwise) {
  // The step is a callable so that it runs inside this try. ADD_FAILURE reports a missing
  // exception and lets the test go on.
  try {
    step();
    ADD_FAILURE() << otherwise;
  } catch (const QORThrown& thrown) {
    ASSERT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    // The expected text is built from the message catalog by its key, so the check does not depend
    // on the wording.
    EXPECT_EQ(error->GetErrorString(), QORMsgCatalog::BuildMessage("KivoError", "MfErrCutPaste", nullptr, 0, {}));
  }
}

/// The clipboard content of a copy of the datum that no longer knows the feature it was taken from.
QORListValQORBaseUnknown_var ClipboardCopyWithoutItsSource(const QORIContainer_var& source,
                                                           const QORISpecObject_var& datum) {
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  const auto from = As<QORICutAndPastable>(source);
  QORListValQORBaseUnknown_var boundary;
  // The container is asked with the datum as the selection and fills the empty list with what has
  // to be copied.
  from->BoundaryExtract(boundary, Selection({datum}), format);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
  QORListValQORBaseUnknown_var content;
  // An empty list is returned when nothing was extracted. The callers assert a size of 1 and stop
  // there.
  if (!clipboard) return content;
  // Asked without a selection, the clipboard container gives out the copies it holds.
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  for (const QORBaseUnknown_var& copy : content) {
    const auto access = As<QORISpecAttrAccess>(As<QORISpecObject>(copy));
    // Clearing this link cuts the way back to the source feature, so a rebuild has to do with what
    // the copy itself carries.
    access->SetExternalObject(access->GetAttrKey("TemporaryFeatureLink"), nullptr);
  }
  return content;
}

TEST_F(GeometricalElementCopyPaste, ADatumWhoseSourceIsLostIsRebuiltFromItsGeometryOnlyWhenItsNamingAllowsIt) {
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtCont");
  // The two datums end differently: the point is rebuilt from its spare geometry, while the
  // surface raises the paste error.
  for (const QORISpecObject_var& datum : {point, surface}) {
    SCOPED_TRACE(datum->GetName().ConvertToChar());
    As<QORIProperty>(datum)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
    // Each pass pastes into a new part, so the failed paste of the surface meets nothing left by
    // the point.
    Workbench::Part other;
    const QORISpecObject_var otherSet = other.NewGeometricalSet().Spec();
    QORListValQORBaseUnknown_var content = ClipboardCopyWithoutItsSource(ContainerOf(part), datum);
    ASSERT_EQ(content.Size(), 1);
    // The paste is wrapped in a lambda because the surface's has to run inside
    // ExpectCutPasteError, while the point's result is used further on.
    const auto paste = [&] {
      return As<QORICutAndPastable>(ContainerOf(other))->Paste(content, {PathOf(otherSet)}, format);
    };
    if (datum == surface) {
      ExpectCutPasteError([&] { paste(); }, "a surface was rebuilt without its source");
      continue;
    }
    const auto pasted = paste();
    ASSERT_EQ(pasted.Size(), 1);
    // The paste may answer a path or the feature itself. From a path the feature is searched, and
    // anything else is taken as it is.
    const auto copy = As<QORISpecObject>(
        As<QORPathElement>(pasted[1]) ? As<QORPathElement>(pasted[1])->Search(QORISpecObject::IID()) : pasted[1]);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(QORMfGNServices::GetScope(copy, nullptr, 0)) << "built from the spare geometry";
    QORMathPoint centre, low, high;
    As<QORIGeometricalElement>(copy)->GetCharacteristicPoints(centre, low, high);
    EXPECT_NEAR(centre.GetX(), 10, 1e-9);
    EXPECT_NEAR(centre.GetY(), 20, 1e-9);
    EXPECT_NEAR(centre.GetZ(), 30, 1e-9);
  }
}

TEST_F(GeometricalElementCopyPaste, AFailedRebuildIsReportedEvenWhenTheTargetIsNoPath) {
  As<QORIProperty>(surface)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
  Workbench::Part other;
  const QORISpecObject_var otherSet = other.NewGeometricalSet().Spec();
  const QORListValQORBaseUnknown_var content = ClipboardCopyWithoutItsSource(ContainerOf(part), surface);
  ASSERT_EQ(content.Size(), 1);
  // The copy is instantiated by hand from the clipboard copy, so that Update can be called on it
  // with a target of the test's choice.
  const QORISpecObject_var clipboardCopy = As<QORISpecObject>(content[1]);
  const QORISpecObject_var copy = clipboardCopy->Instanciate(L"Loose", ContainerOf(other), 1);
  QORBaseUnknown_Associations associations;
  // The association tells Update which clipboard feature this copy was made from.
  associations.AddAssociation(clipboardCopy, copy);
  // The surface cannot be rebuilt without its source; a target that stops the placement must not hide that.
  ExpectCutPasteError(
      [&] { PasteObjectOf(copy)->Update(associations, QORFormat::GetRegisteredFormat("QORPrtCont"), {otherSet}); },
      "the failed rebuild was answered as done");
  // The error leaves the copy without a father, so no surface without a result ends up in the set.
  EXPECT_FALSE(copy->GetFather());
}

TEST_F(GeometricalElementCopyPaste, APointPastedOntoAnElementOfASetGoesRightAfterIt) {
  // The path ends at the point and not at the set, so the copy goes to the father of the target
  // element.
  const auto pasted = CopyPaste(ContainerOf(part), Selection({point}), ContainerOf(part), {PathOf(point)});

  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(pasted[1]->GetFather(), set);
  const auto children = As<QORIDescendants>(set);
  // The copy is inserted, not appended. With the point at position 1, the copy takes 2 and the
  // plane moves from 2 to 3.
  EXPECT_EQ(children->GetPosition(pasted[1]), children->GetPosition(point) + 1);
  EXPECT_EQ(children->GetPosition(plane), children->GetPosition(point) + 2);
  ExpectNothingOfThePaste(pasted[1]);
}

}  // namespace

TEST_F(GeometricalElementCopyPaste, EachPartWithoutItsThreeReferencePlanesIsRaisedFromTheLineThatFindsIt) {
  // Takes the third plane out of the children of the part feature, so that the part no longer
  // finds all three. A failed assertion in here leaves only the lambda, not the test.
  const auto withoutAPlane = [](const Workbench::Part& of) {
    const QORListValQORISpecObject_var planes = As<QORIPrtPart>(of.PartFeature())->GetReferencePlanes();
    ASSERT_EQ(planes.Size(), 3);
    As<QORIDescendants>(of.PartFeature())->RemoveChild(planes[3]);
  };
  Workbench::Part target;
  Workbench::Part otherTarget;
  // First the target part misses a plane, then the source part does.
  const struct {
    // The part that loses a plane and the part pasted into. The source of the copy is the
    // fixture's part in both cases, so it must be damaged last, or the first case would miss a
    // plane on both sides.
    const Workbench::Part& missing;
    const Workbench::Part& into;
  } cases[] = {{target, target}, {part, otherTarget}};
  std::vector<int> lines;
  for (const auto& each : cases) {
    withoutAPlane(each.missing);
    // The error is kept beyond the handler, so that the clipboard is closed before an assertion
    // can end the test. It stays null when nothing was thrown.
    QORError_var error;
    try {
      CopyPaste(ContainerOf(part), Selection({point}), ContainerOf(each.into), {});
    } catch (const QORThrown& thrown) {
      error = thrown.Error();
      thrown.Flush();
    }
    // TearDown runs only after both cases, so each pass closes the clipboard itself.
    ImplementationCCP_SPEC::CloseClipboard();
    ASSERT_TRUE(error);
    ASSERT_TRUE(error->IsAKindOf("QORMfErrCCP"));
    EXPECT_EQ(static_cast<QORMfError&>(*error).GetErrorString(),
              QORMsgCatalog::BuildMessage("KivoError", "MfErrMissingRefPlane", nullptr, 0, {}));
    EXPECT_STREQ(error->GetSourceFileName(), "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCP");
    // Both cases raise the same message from the same source file, so the line number is what
    // tells a missing plane of the target from one of the source.
    lines.push_back(error->GetSourceLineNumber());
  }
  EXPECT_NE(lines[0], lines[1]) << "both missing planes are reported from one line";
}
