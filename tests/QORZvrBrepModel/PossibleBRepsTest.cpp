// The accesses made for the cells that the named results of a part build on one geometry.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "tests/Naming/NamingPart.h"

namespace {

// Geometries of a part's cells are turned into B-rep accesses and checked against the scope and
// cell they came from. SetUp creates a part document, takes the naming graph and the geometry
// factory from its B-rep container and lends them to the NamingPart, so the sketch and pad are
// built inside the document. BReps then asks for the accesses of one geometry and checks the
// result code. TearDown deletes the access factory before it closes the document.
class PossibleBReps : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    brepContainer = document->Container("QORMFBRP");
    const auto access = As<QORIBrpGraphAccess>(brepContainer);
    // Graph and factory must be set before the sketch and pad are made, or these would not land in
    // the document.
    part.graph = access->GetGraph();
    part.factory = QORGeoFactory_var(access->GetGeoFactory());
    sketch = part.Sketch(1, 0, 0, 100, 50);
    pad = part.Pad(2, sketch, 20);
  }
  void TearDown() override {
    // The factory is reached through the container, so it has to go while the document is still
    // open.
    if (const auto owner = As<QORIBRepAccessFactoryPriv>(brepContainer)) owner->DeleteBRepAccessFactory();
    QORDocumentServices::Close(document);
  }
  static QORILinkableObject_var GeometryOf(QORCell* cell) { return As<QORILinkableObject>(cell->GetGeometry()); }
  static QORListValQORBaseUnknown_var BReps(const QORILinkableObject_var& object, HRESULT expected) {
    QORListValQORBaseUnknown_var accesses;
    EXPECT_EQ(QORMfTopoServices::GetPossibleBReps(object, accesses), expected);
    return accesses;
  }

  QORDocument_var document;
  QORContainer_var brepContainer;
  NamingPart part;
  QORBrpScope* sketch = nullptr;
  QORBrpScope* pad = nullptr;
};

TEST_F(PossibleBReps, AGeometryLivesInThePartsGeometricContainer) {
  const QORILinkableObject_var geometry = GeometryOf(NamingPart::CellAt(pad, 2, 50, 25, 20));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->GetDocument().Get(), document.Get());
  EXPECT_EQ(geometry->GetContainer(), document->Container("RZLGeom"));
}

TEST_F(PossibleBReps, ThePadsTopFaceIsDecodedInThePadsScope) {
  QORCell* top = NamingPart::CellAt(pad, 2, 50, 25, 20);
  const QORListValQORBaseUnknown_var accesses = BReps(GeometryOf(top), S_OK);
  // One geometry gives one access here, and both its scope and its cell are compared by identity.
  ASSERT_EQ(accesses.Size(), 1);
  const auto access = As<QORIBRepAccess>(accesses[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetScope(), pad);
  EXPECT_EQ(access->GetCell().Get(), top);
}

TEST_F(PossibleBReps, NothingIsFoundOffAPartOrWithoutAGeometry) {
  // This part is given no graph or factory of a document, so its geometry is a real one that
  // belongs to no part document.
  NamingPart loose;
  QORBrpScope* looseSketch = loose.Sketch(1, 0, 0, 10, 10);
  QORCell* face = NamingPart::CellAt(looseSketch, 2, 5, 5, 0);
  EXPECT_EQ(BReps(GeometryOf(face), E_FAIL).Size(), 0);
  EXPECT_EQ(BReps(QORILinkableObject_var(), E_FAIL).Size(), 0);
  // The container stands in for an object of the document that is not a cell's geometry; it is
  // refused with an empty list as well.
  EXPECT_EQ(BReps(As<QORILinkableObject>(brepContainer), E_FAIL).Size(), 0);
}

}  // namespace
