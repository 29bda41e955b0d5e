// The input of an import of another document, which reaches its source through a link object of its own
// document, on workbench parts in two documents: it goes out of date when its source is rebuilt and follows it
// at the update, finds its source again when the source's document opens after it closed, and takes its link
// along when it goes.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "tests/QORMfImport/FrontFaceImport.h"
#include "tests/Support/QORTestFiles.h"

namespace {

// Gives -1 both for a feature that is no geometrical element and for one without a result, so
// neither can pass for an area.
double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

// A null object, one that cannot be linked and one that has no document all count as not in a
// document. The tests use this to see whether an object was removed while they still hold a handle
// on it.
bool IsInDocument(const QORBaseUnknown_var& object) {
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  return linkable && linkable->GetDocument();
}

/// The front face import, whose input points at a link of the target document, as the input of an import of
/// an element of another document without common product does. Updates synchronise imports of other
/// documents.
struct LinkInput : FrontFaceImport {
  // Held as a member, so that the setting is in force for SetUp and the whole test and ends with
  // the fixture.
  const QORScopedSetting followed{"PartInfrastructure", "ImportUpdateStatus", 1};
  QORISpecObject_var input;
  QORBaseUnknown_var link;

  void SetUp() override {
    FrontFaceImport::SetUp();
    ASSERT_TRUE(import);
    const auto access = As<QORISpecAttrAccess>(import);
    // The chain is walked from the import to its input and from there to the link, each step by a
    // key of the object before it. A check after each step stops the test before a null handle is
    // used.
    input = access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
    ASSERT_TRUE(input);
    const auto inputAccess = As<QORISpecAttrAccess>(input);
    link = inputAccess->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(inputAccess));
    ASSERT_TRUE(As<QORIXDLInput>(link));
    // Leaves import, input and link up to date, which is the state the tests start from.
    target.Update();
  }

  QORMfInputExt* Extension() const { return dynamic_cast<QORMfInputExt*>(As<QORIMfInput>(input).Get()); }
  int UpToDate() const { return input->IsUpToDate(QORBaseUnknown_var()); }
  QORMfGeometricalElementImport* Import() const {
    return dynamic_cast<QORMfGeometricalElementImport*>(As<QORIMechanicalImportInternal>(import).Get());
  }
};

TEST_F(LinkInput, IsOutOfDateOnceItsSourceIsRebuiltAndFollowsItAtTheUpdate) {
  ASSERT_TRUE(Extension()->GetSource()) << "the source is reached through the link";
  EXPECT_EQ(UpToDate(), 1);
  // The input itself has no relation to another document. What it knows of its source's changes
  // comes by way of the link.
  EXPECT_FALSE(QORSpecListINExternal(input.Get()).Size()) << "the link declares the source, not the input";

  // The changed length alone puts the input out of date, before the pad is rebuilt. Updating the
  // source does not bring it back; the update of the target does, and takes the area from 100 * 20
  // = 2000 to 3000.
  pad.SetLength(30);
  EXPECT_EQ(UpToDate(), 0) << "the input goes out of date with its source";
  source.Update();
  EXPECT_EQ(UpToDate(), 0);
  target.Update();
  EXPECT_EQ(UpToDate(), 1);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6) << "the update synchronised the import";
}

TEST_F(LinkInput, ItsLinkStaysOutOfDateUntilTheImportTookTheRebuiltSource) {
  const auto linkFeature = As<QORISpecObject>(link);
  ASSERT_EQ(Import()->IsResultSynchronized(), 1);
  pad.SetLength(30);
  source.Update();
  // The link is updated on its own and must still answer 0. Were it up to date now, the import
  // would count as synchronised with a source it has not taken.
  linkFeature->Update(QORBaseUnknown_var());
  EXPECT_EQ(linkFeature->IsUpToDate(QORBaseUnknown_var()), 0) << "its own update does not take the source";
  EXPECT_EQ(Import()->IsResultSynchronized(), 0) << "the link's state decides";

  // Synchronising the import is what brings the link up to date, and IsResultSynchronized follows
  // the link from 0 to 1.
  As<QORIMechanicalImportInternal>(import)->SynchronizeResult(0);
  EXPECT_EQ(linkFeature->IsUpToDate(QORBaseUnknown_var()), 1) << "the import took the source as it now is";
  EXPECT_EQ(Import()->IsResultSynchronized(), 1);
  EXPECT_NEAR(AreaOf(import), 100 * 30, 1e-6);
}

TEST_F(LinkInput, FindsItsSourceAgainWhenTheSourceDocumentOpensAfterItClosed) {
  const std::string file = (QORTestSupport::TempDir("LinkInput") / "LinkInputSource.QORPart").string();
  source.Save(file);
  // The fixture's handle on the owner is let go first. The next line then moves the part into a
  // local that is destroyed at the closing brace, which closes the document.
  owner->DeleteBRepAccessFactory();
  owner = {};
  { const Workbench::Part closed = std::move(source); }
  // Starts as true, so that the false below must have been written by the call.
  bool loaded = true;
  ASSERT_EQ(Import()->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Extension()->GetSource());
  // Asked while the source cannot be reached. The answer is not checked, but the input must still
  // find and follow its source after this.
  UpToDate();

  source = Workbench::Part::Open(file);
  ASSERT_EQ(Import()->IsPointedElementLoaded(loaded), S_OK);
  EXPECT_TRUE(loaded);
  ASSERT_TRUE(Extension()->GetSource()) << "the link found its target in the opened document";
  // Brings the target up to date with the opened document, so that the 0 below can come from
  // nothing but the new length.
  target.Update();
  // The pad is looked up by name in the opened part, since the fixture's handle belongs to the
  // part that was closed.
  source.Find("Pad.1").SetLength(40);
  source.Update();
  EXPECT_EQ(UpToDate(), 0) << "the source of the opened document is followed";
  target.Update();
  EXPECT_NEAR(AreaOf(import), 100 * 40, 1e-6);
}

TEST_F(LinkInput, CannotBeJudgedWhileItsSourceDocumentIsClosed) {
  const auto status = As<QORIMechanicalImport>(import);
  EXPECT_EQ(status->IsResultSynchronized(), 1);
  pad.SetLength(30);
  source.Update();
  EXPECT_EQ(status->IsResultSynchronized(), 0);
  // Synchronised again before the source closes. The 2 below then comes from the closed document
  // and not from a change still waiting.
  target.Update();
  EXPECT_EQ(status->IsResultSynchronized(), 1);

  owner->DeleteBRepAccessFactory();
  owner = {};
  { const Workbench::Part closed = std::move(source); }
  EXPECT_EQ(status->IsResultSynchronized(), 2) << "its source cannot be reached";
  // The level stays at 0 to the end of the test. Nothing else changes between the two questions,
  // so the answer moves from 2 to 1 through the level alone.
  const QORScopedLevel older("IRD_QORPARTR14", 0);
  EXPECT_EQ(status->IsResultSynchronized(), 1)
      << "without the level, the link answers: its target cannot have changed while its document is closed";
}

TEST_F(LinkInput, TakesItsLinkAlongWhenTheImportBreaksItsLink) {
  // Checked first, as the false expected after the break would also come from a link that never
  // was in a document.
  ASSERT_TRUE(IsInDocument(link));
  ASSERT_EQ(Import()->BreakLink(), S_OK);
  EXPECT_FALSE(IsInDocument(input)) << "the input went";
  EXPECT_FALSE(IsInDocument(link)) << "its link was removed by the link factory";
  EXPECT_NEAR(AreaOf(import), 100 * 20, 1e-6) << "the import keeps its geometry";
}

TEST_F(LinkInput, LeavesItsLinkWhenRemovedForAMove) {
  // With 1 as the argument the link stays in its document, unlike in the break above, where it
  // goes with the input.
  Extension()->remove(1);
  EXPECT_TRUE(IsInDocument(link));
}

}  // namespace
