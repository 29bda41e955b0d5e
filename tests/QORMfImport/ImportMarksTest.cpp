// What an import tells of itself besides its geometry: the applicative identifier it was marked with, its
// ghost state, its behaviour as a datum, the links its container lists and what a geometrical set exports.

#include <gtest/gtest.h>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/ExternalLinks/QORIActivate.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIPrdGhost.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

// Stored as the mark in one test and used there and in another as the caller to check. Changed
// flips one bit near either end of it, so a comparison that skipped its first or last field would
// be noticed.
constexpr GUID kCaller = {0x01234567u, 0x89ABu, 0xCDEFu, {1, 2, 3, 4, 5, 6, 7, 8}};

/// A source part with a point, a line and a pad, and a target part that imports them.
struct Marks : ::testing::Test {
  // Must stay ahead of the features: members are initialised in the order they are declared, and
  // each feature below is built by calling source.
  Workbench::Part source, target;
  Workbench::Feature point = source.Point({1, 2, 3});
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);

  // Runs before each test body, so an import made there starts from features the source part has
  // already updated.
  void SetUp() override { source.Update(); }
  QORBaseUnknown_var TargetContainer() const { return target.Document()->Container("QORPrtCont"); }
  /// An import of the feature, or for the pad of the solid it gives out.
  QORISpecObject_var Import(const Workbench::Feature& feature, bool link = true) {
    // The pad needs a longer path than the others: Import(point) goes part, point, while
    // Import(pad) goes part, main body, then the object held by the pad's ResultOUT. That
    // attribute is read only in the pad's branch, so a point or a line need not have it.
    const auto factory = As<QORIMechanicalImportFactory>(TargetContainer());
    const bool solid = feature.Spec() == pad.Spec();
    const auto from = solid ? PathOf({source.PartFeature().Get(), source.MainBody().Get(),
                                      pad.Spec()->GetAttribute("ResultOUT")->GetObject().Get()})
                            : PathOf({source.PartFeature().Get(), feature.Spec().Get()});
    const auto to = PathOf({target.PartFeature().Get()});
    return link ? factory->CreateImport(from.Get(), "QORIGeometricalElement", to.Get(), nullptr)
                : factory->CreateImportWithoutLink(from.Get(), "QORIGeometricalElement", to.Get(), nullptr);
  }
  // Reaches the external input behind an import. The key is looked up from the import's own
  // attribute access and then used on that same access to read the object.
  static QORISpecObject_var InputOf(const QORISpecObject_var& import) {
    const auto access = As<QORISpecAttrAccess>(import);
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  }
};

// The identifier is taken by value, so the constant stays as it is. Field 1 turns Data1 from
// 0x01234567 into 0x01234566, field 4 turns the last byte of Data4 from 8 into 9, and another
// number returns the identifier unchanged.
GUID Changed(GUID identifier, int field) {
  if (field == 1) identifier.Data1 ^= 1u;
  if (field == 4) identifier.Data4[7] ^= 1u;
  return identifier;
}

TEST_F(Marks, AnObjectNeverMarkedAcceptsEveryCaller) {
  // No StoreApplId has run on this point, and the check answers 1. The null object below answers
  // 0, so a missing mark and a missing object must not be treated alike.
  EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(target.Point({0, 0, 0}).Spec(), kCaller), 1);
  EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(QORISpecObject_var(), kCaller), 0) << "nothing to read";
}

TEST_F(Marks, AMarkedImportAcceptsOnlyItsIdentifierAndKeepsItOnItsInput) {
  const QORISpecObject_var import = Import(point);
  ASSERT_TRUE(import);
  // Has to come before StoreApplId. A fresh import already refuses kCaller, unlike the plain point
  // of the test above, so the 1 expected further down can only come from the store.
  EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(import, kCaller), 0) << "the factory marks its own inputs";

  QORMfImportApplicativeServices::StoreApplId(import, kCaller);
  EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(import, kCaller), 1);
  // One differing bit is enough for a refusal, at the start of the identifier or at its end.
  for (const int field : {1, 4})
    EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(import, Changed(kCaller, field)), 0) << field;

  const QORISpecObject_var input = InputOf(import);
  EXPECT_EQ(QORMfImportApplicativeServices::CheckApplId(input, kCaller), 1) << "the input answers alike";
  EXPECT_FALSE(As<QORIProperty>(import)->HasProperty("APPL1")) << "kept on the input, not on the import";
  QORPropertyValue first;
  // An assertion, because the comparison that follows expects a difference: a property that could
  // not be read would leave the value unset and let that comparison pass for the wrong reason.
  ASSERT_EQ(As<QORIProperty>(input)->GetProperty("APPL1", first), S_OK);
  EXPECT_NE(first, QORPropertyValue(std::int64_t{kCaller.Data1})) << "the identifier is not kept as it stands";
}

TEST_F(Marks, AnImportIsAGhostWhileItsLinkIsOff) {
  const QORISpecObject_var import = Import(point);
  const auto ghost = As<QORIPrdGhost>(import);
  ASSERT_TRUE(ghost);
  EXPECT_FALSE(ghost->IsGhost());
  EXPECT_FALSE(ghost->IsGhostElement());

  // The call answers E_FAIL and yet the state changes, as the next lines show. A caller has to ask
  // IsGhost for the outcome and cannot rely on the returned code.
  EXPECT_EQ(ghost->SetGhost(), E_FAIL);
  EXPECT_TRUE(ghost->IsGhost());
  EXPECT_TRUE(ghost->IsGhostElement());
  // Starts at 0 so that the 1 expected below must have been written by GetLinkActivity.
  int inactive = 0;
  As<QORIActivate>(import)->GetLinkActivity(&inactive);
  EXPECT_EQ(inactive, 1) << "the link was switched off";

  EXPECT_EQ(ghost->UnsetGhost(), E_FAIL);
  EXPECT_FALSE(ghost->IsGhost());
}

TEST_F(Marks, AnElementWithoutLinkIsAlwaysAGhost) {
  const auto ghost = As<QORIPrdGhost>(Import(point, false));
  ASSERT_TRUE(ghost);
  EXPECT_TRUE(ghost->IsGhost());
  // The same E_FAIL as for a linked import, but here the element stays a ghost. Only the IsGhost
  // that follows tells the two cases apart.
  EXPECT_EQ(ghost->UnsetGhost(), E_FAIL);
  EXPECT_TRUE(ghost->IsGhost());
  EXPECT_EQ(ghost->GhostExtension1(1, {}, {}), 0);
}

TEST_F(Marks, ADatumIsAShapeWithoutHistoryAndAVolumeOnlyWithASolidResult) {
  const QORIContainer_var container = As<QORIContainer>(TargetContainer());
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), MfGeom3DWF, MfGeom3DWF, container);
  ASSERT_TRUE(startUp);
  // Both datums come from the same start-up with the same arguments, so a difference in their
  // answers can only come from the body given to the second one.
  const QORISpecObject_var empty = startUp->Instanciate(QORUnicodeString(), container, 0);
  const QORISpecObject_var solid = startUp->Instanciate(QORUnicodeString(), container, 0);
  const auto solidPath = PathOf(
      {source.PartFeature().Get(), source.MainBody().Get(), pad.Spec()->GetAttribute("ResultOUT")->GetObject().Get()});
  // Makes a body from the pad's solid, addressed by the full path through part and main body, with
  // the target part as the place it is made for.
  QORBody_var copy = As<QORIMfInternalImportFactory>(TargetContainer())
                         ->CreatePositionedBody(solidPath.Get(), PathOf({target.PartFeature().Get()}).Get());
  ASSERT_TRUE(copy);
  // Gives the body to the datum as its result. Without this step the second datum would be as
  // empty as the first and IsAVolume would have nothing to tell them apart by.
  As<QORIMfScopeAccess>(solid)->CreateScopeAndNodes(copy);
  struct Case {
    QORISpecObject_var datum;
    HRESULT volume;
  };
  // Only IsAVolume varies between the rows. IsASolid is expected to fail even for the datum that
  // holds a solid, so it cannot be used to ask whether a datum has volume.
  const Case cases[] = {{empty, E_FAIL}, {solid, S_OK}};
  for (const Case& one : cases) {
    const auto behaviour = As<QORIMf3DBehavior>(one.datum);
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->IsASolid(), E_FAIL);
    EXPECT_EQ(behaviour->IsAShape(), S_OK);
    EXPECT_EQ(behaviour->IsADatum(), S_OK);
    EXPECT_EQ(As<QORIMf3DBehavior2>(one.datum)->IsAVolume(), one.volume);
  }
}

TEST_F(Marks, APartContainerListsTheLinksOfItsImports) {
  const auto links = As<QORIExternalLinks>(TargetContainer());
  ASSERT_TRUE(links);
  // Taken before the first import as a baseline, so the count below holds whatever the container
  // already lists.
  QORListValQORBaseUnknown_var before;
  EXPECT_EQ(links->ListExternalLinks(before), S_OK);
  const QORISpecObject_var first = Import(point), second = Import(line);
  // Adds nothing to the list: three imports are made, but only the two linked ones count, 2 times
  // 2 giving the 4 expected below.
  Import(point, false);
  QORListValQORBaseUnknown_var listed;
  EXPECT_EQ(links->ListExternalLinks(listed), S_OK);
  ASSERT_EQ(listed.Size(), before.Size() + 4) << "two more for each linked import";
  int imports = 0, across = 0;
  for (const QORBaseUnknown_var& link : listed) {
    const auto external = As<QORIExternalLink>(link);
    ASSERT_TRUE(external);
    // Neither of the two expected answers, so a call that left it unset would fail in both
    // branches.
    int shown = -1;
    external->IsLinkListed(shown);
    // Sorts by identity first and by interface second. A link that is neither one of the two
    // imports nor a QORIXDLInput, such as one from the baseline, passes uncounted.
    if (link == QORBaseUnknown_var(first) || link == QORBaseUnknown_var(second)) {
      ++imports;
      EXPECT_EQ(shown, 1);
    } else if (As<QORIXDLInput>(link)) {
      ++across;
      EXPECT_EQ(shown, 0) << "a document shows the import, not the link it reads through";
    }
  }
  EXPECT_EQ(imports, 2) << "the imports' own links";
  EXPECT_EQ(across, 2) << "and the links across documents they read through";
}

TEST_F(Marks, AGeometricalSetExportsItsElementsInOrder) {
  // Made before the two elements below, which therefore go into it. The fixture's point, line and
  // pad are older and are not expected in the export.
  const Workbench::Feature set = source.NewGeometricalSet();
  const Workbench::Feature first = source.Point({5, 5, 5}), second = source.Line({0, 0, 0}, {0, 10, 0});
  source.Update();
  const auto exporter = As<QORIMechanicalExport>(set.Spec());
  ASSERT_TRUE(exporter);
  QORListValQORBaseUnknown_var exported;
  // The list is filled beforehand on purpose. Two elements are expected afterwards with the new
  // point at index 1, so the export must replace what the caller's list held and not append to it.
  exported.Append(QORBaseUnknown_var(set.Spec()));
  EXPECT_EQ(exporter->ListExportedElements(exported), S_OK);
  ASSERT_EQ(exported.Size(), 2);
  EXPECT_EQ(exported[1], QORBaseUnknown_var(first.Spec()));
  EXPECT_EQ(exported[2], QORBaseUnknown_var(second.Spec()));
}

}  // namespace
