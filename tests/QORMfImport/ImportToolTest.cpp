// The import of a whole body on workbench parts in two documents: a new body of the target part holds one
// import per solid the source body publishes, with the source's volume, made again after the source changed.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIZviImportCustomization.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// A feature that is no geometrical element gives -1, which can't be mistaken for the volume of a
// solid, so a failed cast shows up as a wrong number in the comparison instead of ending the run.
double VolumeOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element ? Workbench::WbFeatureServices::Volume(element->GetBodyResult()) : -1;
}

// Each test gets its own pair of parts. The members are built in the order they are declared, so
// source has to stand before pad, whose initialiser calls it. The pad of 100 x 50 x 20 goes into
// the source alone.
struct BodyImport : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);

  // The pad needs its solid before an import reads the body, so the source is updated ahead of
  // each test.
  void SetUp() override { source.Update(); }
  // The factory comes from the container of the target's document, while the path handed to it
  // leads into the source.
  QORIMfInternalImportFactory_var Factory() const {
    return As<QORIMfInternalImportFactory>(target.Document()->Container("QORPrtCont"));
  }
  // The path runs from the outside in: first the part, then the body to import.
  QORPathElement_var BodyPath() const { return PathOf({source.PartFeature().Get(), source.MainBody().Get()}); }
  QORPathElement_var TargetPath() const { return PathOf({target.PartFeature().Get()}); }
  /// The imports a new body holds.
  static QORListValQORISpecObject_var ImportsIn(const QORISpecObject_var& body) {
    // Asking with the general interface QORISpecObject keeps the list from being narrowed to
    // imports, so a size of 1 also shows that no other feature was made directly under the body.
    return As<QORIDescendants>(body)->GetDirectChildren(QORISpecObject::InterfaceName());
  }
};

TEST_F(BodyImport, ANewBodyHoldsACopyOfTheSolidWithAndWithoutLink) {
  // Both passes work on the same target, so the second body is made beside the first. The count
  // stays 1 because it is taken on the new body and not on the part.
  for (const int link : {0, 1}) {
    const QORISpecObject_var body = Factory()->CreateImportFromTool(BodyPath().Get(), link, 1, TargetPath().Get());
    ASSERT_TRUE(body) << link;
    EXPECT_TRUE(As<QORIMechanicalTool>(body)) << "a body for a body";
    const QORListValQORISpecObject_var imports = ImportsIn(body);
    ASSERT_EQ(imports.Size(), 1) << link;
    // These lists count from 1, so imports[1] is the first entry. The expected volume is 100 * 50
    // * 20 = 100000.
    EXPECT_NEAR(VolumeOf(imports[1]), 100 * 50 * 20, 1e-6) << link;
    const auto access = As<QORISpecAttrAccess>(body);
    // The key itself is the test for the attribute: it comes back null for the body made with link
    // 0, so the entry behind it may be read only inside the check below.
    const QORISpecAttrKey_var listed = access->GetAttrKey("ListOfImports");
    EXPECT_EQ(static_cast<bool>(listed), link == 1) << "only imports with link are listed";
    if (listed) {
      EXPECT_EQ(access->GetSpecObject(listed, 1), imports[1]);
    }
  }
}

TEST_F(BodyImport, ThePartsCurrentFeatureIsTheSameAfterwards) {
  const auto part = As<QORIPrtPart>(target.PartFeature());
  // The import adds a body and its features to the target, which could move the part's current
  // feature. It is noted first because later features would be inserted relative to it.
  const QORISpecObject_var before = part->GetCurrentFeature();
  Factory()->CreateImportFromTool(BodyPath().Get(), 1, 1, TargetPath().Get());
  EXPECT_EQ(part->GetCurrentFeature(), before);
}

TEST_F(BodyImport, ABodyImportedAgainAfterTheSourceChangedHasTheNewVolume) {
  // The edit and the update both precede the import, so the copy must have 100 * 50 * 30 = 150000
  // and not the 100000 of the solid that SetUp built.
  pad.SetLength(30);
  source.Update();
  const QORISpecObject_var body = Factory()->CreateImportFromTool(BodyPath().Get(), 1, 1, TargetPath().Get());
  ASSERT_TRUE(body);
  ASSERT_EQ(ImportsIn(body).Size(), 1);
  EXPECT_NEAR(VolumeOf(ImportsIn(body)[1]), 100 * 50 * 30, 1e-6);
}

TEST_F(BodyImport, WithoutAToolOnThePathNothingIsMade) {
  // The path ends at the part here and is empty in the next call. In both cases the factory
  // answers with a null object and does not raise, so callers have to check what they get.
  EXPECT_FALSE(Factory()->CreateImportFromTool(PathOf({source.PartFeature().Get()}).Get(), 1, 1, TargetPath().Get()));
  EXPECT_FALSE(Factory()->CreateImportFromTool(PathOf({}).Get(), 1, 1, TargetPath().Get()));
}

TEST_F(BodyImport, ASynchronisationThatCannotCopyBothViewsKeepsTheInputsFormerStamp) {
  const QORISpecObject_var body = Factory()->CreateImportFromTool(BodyPath().Get(), 1, 1, TargetPath().Get());
  ASSERT_TRUE(body);
  ASSERT_EQ(ImportsIn(body).Size(), 1);
  const QORISpecObject_var import = ImportsIn(body)[1];
  const auto access = As<QORISpecAttrAccess>(import);
  // The import doesn't hold the view and the stamp itself. They sit on the input object its
  // external specification attribute points to, so the test goes through that object for both.
  const QORISpecObject_var input =
      access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  ASSERT_TRUE(input);
  // The source body offers no per-view features, so both views cannot be copied.
  input->AddAttribute("_View", QORAttr::String, QORAttr::Neutral);
  const auto inputAccess = As<QORISpecAttrAccess>(input);
  // The attribute has to be added before its key can be asked for. From here on the input asks for
  // both views.
  inputAccess->SetString(inputAccess->GetAttrKey("_View"), QORUnicodeString(L"BothViews"));
  // The stamp is read before the source changes, so an equal value at the end means that the
  // failed synchronisation did not record the newer state of the source.
  const long before = inputAccess->GetInteger(inputAccess->GetAttrKey("_RefUpdateStamp"));
  pad.SetLength(30);
  source.Update();
  const auto link = As<QORIMechanicalImport>(import);
  ASSERT_TRUE(link);
  // This has to hold before the call below: the edit must already have put the import behind its
  // source, or the stamp would have had no reason to move.
  ASSERT_EQ(link->IsResultSynchronized(), 0);

  link->SynchronizeResult(0);
  EXPECT_EQ(inputAccess->GetInteger(inputAccess->GetAttrKey("_RefUpdateStamp")), before);
  EXPECT_EQ(link->IsResultSynchronized(), 0) << "nothing was copied, so the import is still behind its source";
}

/// What a body with a folded and an unfolded view offers, and what an import of it lists for both views: the
/// elements each side gives are set by the test.
QORListValQORBaseUnknown_var perViewSources, perViewTargets;

// Stands in for the source side. It denies the combined view and grants any other, and hands out
// perViewSources whatever view is asked for, so the test decides what there is to copy.
class PerViewSourceTool : public QORIZviImportCustomization {
  QOR_CLASS(PerViewSourceTool);

 public:
  // "BothViews" gives 0 and any other name gives 1, so a caller can't take the combined view in
  // one piece.
  int IsViewAvailable(const QORUnicodeString& view) override { return view == QORUnicodeString(L"BothViews") ? 0 : 1; }
  QORISpecObject_var CreateViewFeature(const QORUnicodeString&, const QORIContainer_var&) override { return {}; }
  // The elements are appended, so whatever the caller's list already holds stays in front of them.
  HRESULT ListViewElements(const QORUnicodeString&, QORListValQORBaseUnknown_var& elements) override {
    for (const auto& element : perViewSources) elements.Append(element);
    return S_OK;
  }
};

// The import's side of the pair. It takes the answers on availability and view features from the
// base class and differs just in the list it hands out, perViewTargets.
class PerViewImport : public PerViewSourceTool {
  QOR_CLASS(PerViewImport);

 public:
  HRESULT ListViewElements(const QORUnicodeString&, QORListValQORBaseUnknown_var& elements) override {
    for (const auto& element : perViewTargets) elements.Append(element);
    return S_OK;
  }
};

// Having the property is enough; its value is not read. Objects without it, or without
// QORIProperty, answer 0, which keeps the fakes away from the tests that use plain BodyImport.
int OffersBothViews(QORBaseUnknown* object, const QORIID&) {
  const auto properties = As<QORIProperty>(QORBaseUnknown_var(object));
  return properties && properties->HasProperty("OffersBothViews") ? 1 : 0;
}

}  // namespace

// The registration holds for the whole process and for the type, not for one object. The condition
// is what limits the fake to the objects a test has marked.
QOR_REGISTER(PerViewSourceTool).Kind(2).Extends("HybridBody").AnswersWhen<QORIZviImportCustomization>(OffersBothViews);
QOR_REGISTER(PerViewImport)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIZviImportCustomization>(OffersBothViews);

namespace {

/// A body imported in both views, whose source offers its views through the fakes above.
struct BothViewsImport : BodyImport {
  // The one import under the body that SetUp creates; the tests synchronise it and also list it as
  // the target of both views.
  QORISpecObject_var import;
  // Attribute access to the input that the import points to, where the view and the stamp are
  // kept.
  QORISpecAttrAccess_var input;

  void SetUp() override {
    // The base class updates the source, which has to happen before the import is made from it. If
    // an assertion below fails, GoogleTest skips the test body but still runs TearDown.
    BodyImport::SetUp();
    const QORISpecObject_var body = Factory()->CreateImportFromTool(BodyPath().Get(), 1, 1, TargetPath().Get());
    ASSERT_TRUE(body);
    ASSERT_EQ(ImportsIn(body).Size(), 1);
    import = ImportsIn(body)[1];
    const auto access = As<QORISpecAttrAccess>(import);
    const QORISpecObject_var pointed =
        access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
    ASSERT_TRUE(pointed);
    pointed->AddAttribute("_View", QORAttr::String, QORAttr::Neutral);
    input = As<QORISpecAttrAccess>(pointed);
    input->SetString(input->GetAttrKey("_View"), QORUnicodeString(L"BothViews"));
    // Both ends need the mark, the source body for PerViewSourceTool and the import for
    // PerViewImport. It is set last, so the import itself was made before either fake could
    // answer.
    for (const QORISpecObject_var& offering : {source.MainBody(), import})
      As<QORIProperty>(offering)->SetProperty("OffersBothViews", QORPropertyValue(QORUnicodeString(L"1")), 0);
  }
  // The two lists are globals that hold features of this fixture's documents. They are emptied
  // while the parts still exist, so that no reference outlives them or reaches the next test.
  void TearDown() override {
    perViewSources = {};
    perViewTargets = {};
  }
  long Stamp() const { return input->GetInteger(input->GetAttrKey("_RefUpdateStamp")); }
};

TEST_F(BothViewsImport, IsInStepOnlyWhenEveryViewWasCopied) {
  struct Case {
    const char* name;
    bool secondViewCopies;
  };
  // Both cases run on the same import, the successful one first. That leaves the import in step,
  // so the second case starts from a good state and falls behind through its own edit.
  for (const Case& with : {Case{"every view copies", true}, Case{"the second view has nothing to copy", false}}) {
    perViewSources = {};
    perViewTargets = {};
    QORListValQORBaseUnknown_var solids;
    As<QORIMechanicalExport>(source.MainBody())->ListExportedElements(solids);
    ASSERT_EQ(solids.Size(), 1);
    // The first source is the solid in both cases. Just the second entry differs, so a failure in
    // the second case comes after a view that could be copied.
    perViewSources.Append(solids[1]);
    // The part has no result: a forced copy of it builds nothing.
    perViewSources.Append(with.secondViewCopies ? solids[1] : source.PartFeature());
    // The import appears twice to match the two sources, one entry for each view.
    perViewTargets.Append(import);
    perViewTargets.Append(import);
    // The growth is relative so that each pass is a real edit: 20 to 30 in the first, 30 to 40 in
    // the second. A fixed length would leave the second pass with no change to take over.
    pad.SetLength(pad.Length() + 10);
    source.Update();
    // Read after the source's update and before the synchronisation, so that a difference could
    // come from the synchronisation alone.
    const long before = Stamp();
    const auto link = As<QORIMechanicalImport>(import);
    ASSERT_TRUE(link);
    ASSERT_EQ(link->IsResultSynchronized(), 0) << with.name;

    link->SynchronizeResult(1);
    EXPECT_EQ(link->IsResultSynchronized(), with.secondViewCopies ? 1 : 0) << with.name;
    // Copying one view of two must not count as done: the stamp stays, and the import goes on
    // reporting that it is behind.
    if (!with.secondViewCopies) {
      EXPECT_EQ(Stamp(), before) << with.name;
    }
  }
}

}  // namespace
