// The part container of a part document: its start-ups, its part and its sibling containers.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORMfPartManage.h"
#include "Kivaform/QORZvrPrtCont/QORIPrtStartUps.h"

namespace {

/// Makes a feature that is no part answer as one; a part's own extension answers for the test part type.
class TestPartMarker : public QORMfPartManage {
  QOR_CLASS(TestPartMarker);
};

}  // namespace

// Gives the impostor the QORIPrtPart interface without the part type, so a look-up by interface
// finds it and the check of the type has to turn it down.
QOR_REGISTER(TestPartMarker).Kind(2).Extends("PrtTestImpostor").Answers<QORIPrtPart>();

// PrtTestPart is tied to "MechanicalPart", which the impostor is not; the refusal test depends on
// that difference. The note stands for an ordinary feature.
QOR_DECLARE_STARTUPS(PrtContainerTests, {"PrtTestPart", "", "", "MechanicalPart", {}},
                     {"PrtTestImpostor", "", "", "", {}}, {"PrtTestNote", "", "", "", {}});

namespace {

class PrtContainer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORIPrtContainer_var Prt() { return As<QORIPrtContainer>(Container()); }
  QORIZviPrtContainer_var Zvi() { return As<QORIZviPrtContainer>(Container()); }
  QORIPrtStartUps_var StartUps() { return As<QORIPrtStartUps>(Container()); }

  // Unlike the container look-ups, a missing start-up is a test failure here; the null handle
  // returned then lets the caller assert on it.
  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(name, Container(), 0) : QORISpecObject_var();
  }

  QORDocument_var document_;
};

TEST_F(PrtContainer, AnswersItsThreeInterfaces) {
  EXPECT_TRUE(Prt());
  EXPECT_TRUE(Zvi());
  EXPECT_TRUE(StartUps());
  // Compared with IsEqual, because the two handles are got by different routes and the question is
  // whether they mean the same object.
  EXPECT_TRUE(Prt()->GetSpecContainer()->IsEqual(Container().Get()));
}

TEST_F(PrtContainer, FindsAStartUpByNameOnlyWhenThereIsOne) {
  const auto note = StartUps()->GetStartUp(L"PrtTestNote");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->GetType().Str(), "PrtTestNote");
  // An unknown name gives an empty handle, not an error.
  EXPECT_FALSE(StartUps()->GetStartUp(L"NoSuchStartUp"));
}

TEST_F(PrtContainer, ListsStartUpsButNeverTheirInstances) {
  const auto before = StartUps()->ListStartUps();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->Size(), 0) << "a new part container holds no start-up yet";

  // Instantiating the note is what brings its start-up into the container, so the list grows from
  // 0 to 1 although two objects were added.
  const auto note = Make("PrtTestNote", L"note");
  ASSERT_TRUE(note);
  const auto listed = StartUps()->ListStartUps();
  ASSERT_EQ(listed->Size(), 1);
  EXPECT_TRUE((*listed)[1]->IsEqual(note->GetStartUp().Get()));
  EXPECT_FALSE((*listed)[1]->IsEqual(note.Get()));
}

TEST_F(PrtContainer, WithoutAPartTheLookUpsSucceedEmpty) {
  EXPECT_FALSE(Prt()->GetPart());
  QORHandle<QORIZviMechanicalFeature> part;
  // No part at all is a success with an empty handle. E_FAIL is kept for a part that is refused,
  // as the impostor and copy buffer tests show, so callers have to check both the result and the
  // handle.
  EXPECT_EQ(Zvi()->GetMechanicalPart(part), S_OK);
  EXPECT_FALSE(part);
}

TEST_F(PrtContainer, FindsItsPartAndKeepsIt) {
  const auto part = Make("PrtTestPart", L"Part1");
  ASSERT_TRUE(part);
  // This first look-up fills the cache that the last expectation relies on; without it the copy
  // buffer would yield no part.
  const auto found = Prt()->GetPart();
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->IsEqual(part.Get()));
  // Once found, the part is answered from the cache even when the container turns into a copy buffer.
  dynamic_cast<QORFeatCont*>(Container()->GetImpl(0))->SetClipSource(1);
  EXPECT_TRUE(Prt()->GetPart());
}

TEST_F(PrtContainer, AFirstPartObjectOfAnotherTypeIsRefusedAndNotKept) {
  // Made before the real part on purpose: the look-up takes the first object that answers as a
  // part, and the order decides which one that is.
  const auto impostor = Make("PrtTestImpostor", L"impostor");
  const auto part = Make("PrtTestPart", L"Part1");
  // The look-up does not go on to the second candidate once the first is refused, although a valid
  // part is there.
  EXPECT_FALSE(Prt()->GetPart());
  QORHandle<QORIZviMechanicalFeature> found;
  EXPECT_EQ(Zvi()->GetMechanicalPart(found), E_FAIL);
  EXPECT_FALSE(found);
  // Nothing was cached: once the impostor is gone, the part is found.
  dynamic_cast<QORFeatCont*>(Container()->GetImpl(0))
      ->RemoveFeature(dynamic_cast<QORSpecObject*>(impostor->GetImpl(0)), 0);
  ASSERT_TRUE(Prt()->GetPart());
  EXPECT_TRUE(Prt()->GetPart()->IsEqual(part.Get()));
}

// No look-up may come before the container is marked as a copy buffer, since a part already cached
// would be answered regardless.
TEST_F(PrtContainer, ACopyBufferYieldsNoPart) {
  Make("PrtTestPart", L"Part1");
  dynamic_cast<QORFeatCont*>(Container()->GetImpl(0))->SetClipSource(1);
  EXPECT_FALSE(Prt()->GetPart());
  QORHandle<QORIZviMechanicalFeature> part;
  EXPECT_EQ(Zvi()->GetMechanicalPart(part), E_FAIL);
  // Clearing the mark makes the same container answer again, which it could not do if the empty
  // result had been stored.
  dynamic_cast<QORFeatCont*>(Container()->GetImpl(0))->SetClipSource(0);
  EXPECT_TRUE(Prt()->GetPart()) << "the refusal was not cached";
}

TEST_F(PrtContainer, HandsOutTheDocumentsGeometryAndNamingContainers) {
  const auto geometry = As<QORIContainer>(document_->Container("RZLGeom"));
  const auto naming = As<QORIContainer>(document_->Container("QORMFBRP"));
  ASSERT_TRUE(geometry);
  ASSERT_TRUE(naming);
  EXPECT_TRUE(Prt()->GetGeometricContainer()->IsEqual(geometry.Get()));
  // Results and geometry share one container, while the B-rep naming has its own.
  EXPECT_TRUE(Prt()->GetResultContainer()->IsEqual(geometry.Get()));
  EXPECT_TRUE(Prt()->GetBRepContainer()->IsEqual(naming.Get()));
  QORIContainer_var zvi;
  EXPECT_EQ(Zvi()->GetGeometricContainer(zvi), S_OK);
  ASSERT_TRUE(zvi);
  EXPECT_TRUE(zvi->IsEqual(geometry.Get()));
}

TEST_F(PrtContainer, AContainerOutsideAnyDocumentHasNoSiblings) {
  // Made without a document, so there is nowhere to look for the geometry and naming containers.
  const auto loose = QORDocumentServices::MakeContainer("Loose", "QORPrtCont");
  const auto prt = As<QORIPrtContainer>(loose);
  ASSERT_TRUE(prt);
  EXPECT_FALSE(prt->GetGeometricContainer());
  EXPECT_FALSE(prt->GetBRepContainer());
  QORIContainer_var zvi;
  // A missing sibling is again a success with an empty handle, so the result code alone does not
  // say that there is a container.
  EXPECT_EQ(As<QORIZviPrtContainer>(loose)->GetGeometricContainer(zvi), S_OK);
  EXPECT_FALSE(zvi);
}

TEST_F(PrtContainer, LoadsTheMechanicalStartUpsThroughItsFactory) {
  // The factory may be absent where the test runs. Loading then has to throw, and the rest of the
  // test has nothing to look at.
  if (!As<QORIMechanicalStartUpsFactory>(Container())) {
    EXPECT_THROW(StartUps()->CreateStartUps(), QORThrown);
    return;
  }
  StartUps()->CreateStartUps();
  // Line, point and plane are made on demand, so they exist afterwards even in a fresh container.
  for (const char* made : {MfLineGeom, MfPointGeom, MfPlaneGeom}) {
    // Fetched by name from the container, then tested for its base type, so a start-up of the
    // right name but the wrong family fails as well.
    const auto startUp = StartUps()->GetStartUp(made);
    ASSERT_TRUE(startUp) << made;
    EXPECT_TRUE(startUp->IsSubTypeOf(MfGeom3DWF)) << made;
  }
  // The others were found in the catalog and are now held by the container.
  for (const char* found : {MfMechanicalFeature, MfRoot, MfPart, MfTool, MfBrep, MfWIREFVERTEX, MfConstraint, MfBloc})
    EXPECT_TRUE(StartUps()->GetStartUp(found)) << found;
  const auto loaded = StartUps()->ListStartUps();
  // A lower bound, so further start-ups may be loaded without breaking the test.
  EXPECT_GE(loaded->Size(), 29);
  // Guards the other side: loading must not simply pull in whatever the catalog holds.
  for (const auto& startUp : *loaded)
    EXPECT_NE(startUp->GetType().Str(), MfAXIS) << "not one of the start-ups a part loads";
}

}  // namespace
