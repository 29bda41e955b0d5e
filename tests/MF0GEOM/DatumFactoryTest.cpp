// The datum factory of a part container: features whose result is the geometry handed in, built on the
// bodies and geometries of real parts.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0GEOM/QORMfDatumFactory.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"

namespace {

// Feeds bodies, cells and geometries of a real part to the datum factory of its container and
// checks the type, name, scope, coordinates and result of the features that come back. Tests go in
// through the factory's interface, or through Builders for the steps behind it. Interface calls
// that create a datum answer an HRESULT or a feature, while the builders raise errors, which
// RaisedText turns into text. The part has to be updated before the result of one of its features
// is handed in. Bare points, lines and circles come from Geometry instead and need no feature.
class DatumFactory : public ::testing::Test {
 protected:
  QORBaseUnknown_var Container() const { return part.Document()->Container("QORPrtCont"); }
  QORIDatumFactory_var Factory() const { return As<QORIDatumFactory>(Container()); }
  /// The factory's builders, which no interface exposes: the extension behind its interface.
  QORMfDatumFactory& Builders() const {
    // The handle is kept in a member because the returned reference points into the object it
    // holds; a local handle would let go of it on return. The cast below throws if another class
    // answers the interface.
    factory = Factory();
    return dynamic_cast<QORMfDatumFactory&>(*factory.Get());
  }
  /// The part's geometric factory, which its naming graph makes and the geometric container then answers.
  QORGeoFactory_var Geometry() const {
    // The return value is dropped because the call is made for its effect. It has to come before
    // the next line, which asks the geometric container for the factory made here.
    As<QORIBrpGraphAccess>(part.Document()->Container("QORMFBRP"))->GetGeoFactory();
    return As<QORGeoFactory>(As<QORIPrtContainer>(Container())->GetGeometricContainer());
  }
  static QORBody_var ResultOf(const QORISpecObject_var& datum) {
    return As<QORIGeometricalElement>(datum)->GetBodyResult();
  }
  // Reads the coordinate attribute of the feature, not its resulting geometry. The list is flat: a
  // point gives x, y, z, and a line gives its start and then its end, six values.
  static std::vector<double> Coordinates(const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(feature);
    const QORRawColldouble values = access->GetListOfDoubles(access->GetAttrKey(Workbench::kCoordinates));
    return {values.begin(), values.end()};
  }
  /// The text of the modeler error that `make` raises; empty when it raises none.
  template <class Make>
  static std::string RaisedText(Make make) {
    try {
      make();
    } catch (const QORThrown& thrown) {
      const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
      // The text is copied into a string before Flush, since the error pointer belongs to what was
      // thrown. An error of another type also gives an empty text, so it fails a search for a
      // message just as no error does.
      const std::string text = error ? error->GetErrorString().ConvertToChar() : "";
      thrown.Flush();
      return text;
    }
    return "";
  }

  Workbench::Part part;
  // Mutable because Builders is const and still has to store the handle here.
  mutable QORIDatumFactory_var factory;
};

TEST_F(DatumFactory, InstanciatesASolidOnACopyOfABoxThatBelongsToAPad) {
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  QORListValQORBaseUnknown_var geometries;
  geometries.Append(pad.Result());

  // The list is passed by address and is changed by the call: its entry is replaced by the copy on
  // which the datum was built.
  const QORISpecObject_var datum = Factory()->InstanciateDatum(L"Box copy", &geometries);

  ASSERT_TRUE(datum);
  EXPECT_TRUE(datum->IsSubTypeOf(MfSolidGeom));
  EXPECT_EQ(datum->GetName().ConvertToChar(), "Box copy");
  EXPECT_TRUE(datum->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_TRUE(As<QORIMfTriDimResult>(datum));
  EXPECT_FALSE(As<QORIMfPoint>(datum));
  // The pad keeps its body: the datum was built on a copy, which the caller's list now holds.
  EXPECT_NE(geometries[1], pad.Result());
  // The pad spans 0 to 2, 0 to 4 and 0 to 6, so its centre is (1, 2, 3). A copy that lost its
  // position or size would move it.
  const QORMathPoint centre = ResultOf(datum)->GetBoundingBox().GetCenter();
  EXPECT_NEAR(centre.GetX(), 1, 1e-6);
  EXPECT_NEAR(centre.GetY(), 2, 1e-6);
  EXPECT_NEAR(centre.GetZ(), 3, 1e-6);
}

TEST_F(DatumFactory, ABodyOfOneBaseElementBecomesAnExplicitFeatureAtItsGeometry) {
  const auto point = part.Point({1, 2, 3});
  const auto line = part.Line({0, 0, 0}, {5, 0, 0});
  part.Update();

  QORISpecObject_var explicitPoint;
  // No cells or keys are given, so the body is turned into a feature described by coordinates,
  // here the three values of the point.
  ASSERT_EQ(Factory()->CreateDatum(point.Result().Get(), explicitPoint), S_OK);
  EXPECT_TRUE(explicitPoint->IsSubTypeOf(Workbench::kPointType));
  EXPECT_EQ(Coordinates(explicitPoint), (std::vector<double>{1, 2, 3}));

  QORISpecObject_var explicitLine;
  ASSERT_EQ(Factory()->CreateDatum(line.Result().Get(), explicitLine), S_OK);
  EXPECT_TRUE(explicitLine->IsSubTypeOf(Workbench::kLineType));
  // Start and end follow each other: (0, 0, 0) and then (5, 0, 0).
  EXPECT_EQ(Coordinates(explicitLine), (std::vector<double>{0, 0, 0, 5, 0, 0}));
}

TEST_F(DatumFactory, APlanarFaceIsAnExplicitPlaneWithoutKeysAndADatumSurfaceWithThem) {
  const auto plane = part.Plane({0, 0, 7}, QORMathDirection(0, 0, 1));
  part.Update();
  // Both halves of the test use this one body, so the difference in feature type comes from the
  // cells and keys alone.
  const QORBody_var face = plane.Result();

  QORISpecObject_var explicitPlane;
  ASSERT_EQ(Factory()->CreateDatum(face.Get(), explicitPlane), S_OK);
  EXPECT_TRUE(explicitPlane->IsSubTypeOf(Workbench::kPlaneType));
  // Index 2 is the z of the plane's origin, 7 as it was built. A std::vector counts from 0, unlike
  // the kernel lists.
  EXPECT_NEAR(Coordinates(explicitPlane)[2], 7, 1e-9);
  EXPECT_EQ(As<QORIMfScopeAccess>(explicitPlane)->GetScope(), nullptr);

  // A plane's body has one face, so the single key added below matches the number of cells.
  QORListPtrQORCell cells = face->GetAllCells(2);
  QORListValQORUnicodeString keys;
  keys.Append(L"Top");
  QORISpecObject_var surface;
  ASSERT_EQ(Factory()->CreateDatum(face.Get(), &cells, &keys, surface), S_OK);
  EXPECT_TRUE(surface->IsSubTypeOf(Workbench::kDatumSurfaceType));
  // The scope is what sets this result apart from the explicit plane, which has none.
  ASSERT_NE(As<QORIMfScopeAccess>(surface)->GetScope(), nullptr);
  EXPECT_NEAR(ResultOf(surface)->GetBoundingBox().GetCenter().GetZ(), 7, 1e-6);
}

TEST_F(DatumFactory, RefusesCellsAndKeysOfDifferentCountsWithoutRaising) {
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  const QORListPtrQORCell faces = pad.Result()->GetAllCells(2);
  QORListPtrQORCell cells;
  // Three cells against two keys: the counts differ, so no pairing is possible. The interface call
  // answers E_FAIL and leaves the output handle null, where a builder would raise.
  for (int index = 1; index <= 3; ++index) cells.Append(faces[index]);
  QORListValQORUnicodeString keys;
  keys.Append(L"A");
  keys.Append(L"B");
  QORISpecObject_var made;
  EXPECT_EQ(Factory()->CreateDatum(pad.Result().Get(), &cells, &keys, made), E_FAIL);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(Factory()->CreateDatum(nullptr, made), E_FAIL);
}

TEST_F(DatumFactory, NullUserCellsAreDroppedWithTheirKeys) {
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  QORListPtrQORCell faces = pad.Result()->GetAllCells(2);
  QORListPtrQORCell cells;
  cells.Append(faces[1]);
  // The null stands in the middle, so its key has to go with it. If the cell alone were dropped,
  // two cells would face three keys, and the second face would pair with the key Dropped.
  cells.Append(nullptr);
  cells.Append(faces[2]);
  QORListValQORUnicodeString keys;
  keys.Append(L"First");
  keys.Append(L"Dropped");
  keys.Append(L"Second");

  const QORISpecObject_var solid = Builders().CreateDatumFromBody(L"Keyed", pad.Result(), &cells, &keys, 0);

  ASSERT_TRUE(solid);
  EXPECT_TRUE(solid->IsSubTypeOf(MfSolidGeom));
  EXPECT_EQ(solid->GetName().ConvertToChar(), "Keyed");
  ASSERT_NE(As<QORIMfScopeAccess>(solid)->GetScope(), nullptr);
  // Naming two faces takes nothing from the body: the box still has its six.
  EXPECT_EQ(ResultOf(solid)->GetAllCells(2).Size(), 6);
}

TEST_F(DatumFactory, CirclesMakeOneDatumCircleOnOneWire) {
  const QORGeoFactory_var geometry = Geometry();
  const auto first =
      geometry->CreateCircle({0, 0, 0}, QORMathDirection(0, 0, 1), QORMathDirection(1, 0, 0), 5, 0, 2 * M_PI);
  const auto second =
      geometry->CreateCircle({20, 0, 0}, QORMathDirection(0, 0, 1), QORMathDirection(1, 0, 0), 2, 0, 2 * M_PI);
  // The circles lie apart, with radius 5 about x = 0 and radius 2 about x = 20, so a point on one
  // is not on the other.
  QORListValQORBaseUnknown_var circles;
  circles.Append(first);
  circles.Append(second);

  const QORISpecObject_var circle = Builders().CreateCircleDatum(&circles);

  ASSERT_TRUE(circle);
  EXPECT_TRUE(circle->IsSubTypeOf(Workbench::kDatumCircleType));
  // One edge for each full circle, both in the result of a single feature.
  EXPECT_EQ(ResultOf(circle)->GetAllCells(1).Size(), 2);
  // The circle's scope names its wire, so that a reference to one of its edges resolves.
  const Workbench::Element edge = Workbench::Feature(circle).EdgeAt({22, 0, 0});
  ASSERT_TRUE(edge);
  const QORListValQORBaseUnknown_var cells = part.ReferenceOnItsFeature(edge).Cells();
  ASSERT_EQ(cells.Size(), 1);
  // The reference has to lead back to the very cell that was picked, not to another one of equal
  // shape.
  EXPECT_EQ(cells[1], edge.cell);
}

TEST_F(DatumFactory, MixedGeometriesMakeAGeneric3DElementHoldingCopiesOfAll) {
  const QORGeoFactory_var geometry = Geometry();
  const auto point = geometry->CreatePoint({1, 1, 1});
  const auto line = geometry->CreateLine({0, 0, 0}, {3, 0, 0});
  QORListValQORBaseUnknown_var geometries;
  // The order counts: the point goes in first, and the geometry result checked below is the copy
  // of the first entry.
  geometries.Append(point);
  geometries.Append(line);

  const QORISpecObject_var datum = Builders().CreateDatumFromGeometries(L"Mixed", &geometries);

  ASSERT_TRUE(datum);
  EXPECT_TRUE(datum->IsSubTypeOf(MfGeom3D));
  // A point and a line have different dimensions, so the datum gets the general 3D type and not
  // one of the narrower types such as the solid.
  EXPECT_FALSE(datum->IsSubTypeOf(MfSolidGeom));
  EXPECT_EQ(datum->GetName().ConvertToChar(), "Mixed");
  EXPECT_NE(As<QORIMfScopeAccess>(datum)->GetScope(), nullptr);
  // Its result is the copy of the first geometry, which its scope holds.
  const auto result = As<QORPoint>(As<QORIGeometricalElement>(datum)->GetGeometryResult());
  ASSERT_TRUE(result);
  // Equal coordinates but another object: the datum holds a copy, and the caller's point stays
  // apart from it.
  EXPECT_NE(result.Get(), point.Get());
  EXPECT_NEAR(result->GetMathPoint().DistanceTo(QORMathPoint(1, 1, 1)), 0, 1e-9);
}

TEST_F(DatumFactory, BuildersRaiseTheirErrors) {
  const QORGeoFactory_var geometry = Geometry();
  const auto circle =
      geometry->CreateCircle({0, 0, 0}, QORMathDirection(0, 0, 1), QORMathDirection(1, 0, 0), 5, 0, 2 * M_PI);
  const auto point = geometry->CreatePoint({1, 1, 1});
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  QORListValQORBaseUnknown_var circleThenCell, withBody, empty, justPoint;
  circleThenCell.Append(circle);
  // An edge of the pad after a bare circle: the list starts with a geometry and goes on with a
  // cell, which the circle builder refuses as incoherent.
  circleThenCell.Append(QORBaseUnknown_var(pad.Result()->GetAllCells(1)[1]));
  withBody.Append(point);
  withBody.Append(pad.Result());
  justPoint.Append(point);
  QORMfDatumFactory& builders = Builders();
  // Left empty on purpose. Giving cells without keys is already refused, whatever the number of
  // cells.
  QORListPtrQORCell cells;
  // Each entry pairs a piece of the expected message with the call that raises it. The calls
  // capture by reference and run in the loop below, while the lists they use are still alive.
  const struct {
    const char* text;
    std::function<void()> make;
  } cases[] = {
      {"liste incoherente", [&] { builders.CreateCircleDatum(&circleThenCell); }},
      {"il y a au moins un body dans la liste", [&] { builders.CreateDatumFromGeometries(L"", &withBody); }},
      {"pas un QORBody, QORCell ou QORLine", [&] { builders.CreateLineDatum(&justPoint); }},
      {"pas un QORBody, QORCell ou QORCircle", [&] { builders.CreateCircleDatum(&justPoint); }},
      {"pas un QORBody, QORCell ou QORPlane", [&] { builders.CreatePlaneDatum(&justPoint); }},
      {"iBody", [&] { builders.CreateDatumFromBody(L"", QORBody_var(), nullptr, nullptr, 0); }},
      {"iGNUserCells or iUserKeys", [&] { builders.CreateDatumFromBody(L"", pad.Result(), &cells, nullptr, 0); }},
      {"liste->Size() >= 1", [&] { builders.CreatePlaneDatum(&empty); }},
  };
  // A call that raises nothing gives an empty text, in which no message is found, so a missing
  // error fails the test too.
  for (const auto& entry : cases) EXPECT_NE(RaisedText(entry.make).find(entry.text), std::string::npos) << entry.text;
  // An empty list has no first element: nothing is made.
  EXPECT_FALSE(builders.CreatePointDatum(&empty));
  // Points and lines answer a null handle for an empty list, whereas the plane builder, in the
  // table above, raises for the same list.
  EXPECT_FALSE(builders.CreateLineDatum(&empty));
}

TEST_F(DatumFactory, TwoPointsGiveAnExplicitPointOfTheFirstByDefault) {
  const QORGeoFactory_var geometry = Geometry();
  const auto first = geometry->CreatePoint({1, 2, 3});
  const auto second = geometry->CreatePoint({4, 5, 6});
  QORListValQORBaseUnknown_var points;
  points.Append(first);
  points.Append(second);

  // This form takes no name. Of the two points the first decides the result, and (4, 5, 6) does
  // not appear in the coordinates.
  const QORISpecObject_var datum = Factory()->InstanciateDatum(&points);

  ASSERT_TRUE(datum);
  EXPECT_TRUE(datum->IsSubTypeOf(Workbench::kPointType));
  EXPECT_EQ(Coordinates(datum), (std::vector<double>{1, 2, 3}));
  QORListValQORBaseUnknown_var empty;
  // An empty list gives a null feature and no error.
  EXPECT_FALSE(Factory()->InstanciateDatum(&empty));
}

TEST_F(DatumFactory, TwoPointsGiveOneDatumPointHoldingCopiesOfBothWithTheNewInstantiation) {
  // The next line changes the environment of the whole process. In a process of its own, the
  // setting can't reach the other tests, which expect the default behaviour.
  QOR_TEST_IN_OWN_PROCESS();
  setenv("NEW_INST_DATUM", "1", 1);
  const QORGeoFactory_var geometry = Geometry();
  const auto first = geometry->CreatePoint({1, 2, 3});
  const auto second = geometry->CreatePoint({4, 5, 6});
  QORListValQORBaseUnknown_var points;
  points.Append(first);
  points.Append(second);

  // The same two points as in the test before, but with the variable set they give one datum point
  // with a scope instead of an explicit point.
  const QORISpecObject_var datum = Factory()->InstanciateDatum(L"Two points", &points);

  ASSERT_TRUE(datum);
  EXPECT_TRUE(datum->IsSubTypeOf(Workbench::kDatumPointType));
  EXPECT_TRUE(datum->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_NE(As<QORIMfScopeAccess>(datum)->GetScope(), nullptr);
}

TEST_F(DatumFactory, ABodyOfAFeatureIsRefusedWhenTheSwitchSaysSo) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("ZVR_IR355349_INSTANCIATEDATUM_THROW_WHEN_SHAREDBODY", "1", 1);
  const auto pad = part.Pad(Workbench::Rectangle(2, 4), 6);
  part.Update();
  const auto container = As<QORIContainer>(Container());
  // Counted before the call, so that a refusal can be shown to leave no half-made feature in the
  // container.
  const int before = container->ListMembers(QORISpecObject::InterfaceName()).Size();
  QORListValQORBaseUnknown_var geometries;
  geometries.Append(pad.Result());

  // Set by the type of the error alone: no error at all, or an error of another class, leaves it
  // false and fails the test.
  bool refused = false;
  try {
    Factory()->InstanciateDatum(L"Shared", &geometries);
  } catch (const QORThrown& thrown) {
    // The type is looked at before Flush, as the pointer belongs to what was thrown.
    refused = dynamic_cast<QORMfErrImportCreation*>(thrown.Get()) != nullptr;
    thrown.Flush();
  }

  EXPECT_TRUE(refused);
  EXPECT_EQ(container->ListMembers(QORISpecObject::InterfaceName()).Size(), before);
  // The list still holds the pad's own body. In the default case this entry is replaced by a copy,
  // so a refusal has to come before the list is changed.
  EXPECT_EQ(geometries[1], pad.Result());
}

TEST_F(DatumFactory, ThePublicFormAnswersTheMechanicalFeature) {
  const auto point = part.Point({1, 2, 3});
  part.Update();
  QORIZviMechanicalFeature_var feature;
  // Another interface of the same container; it hands back the feature under its public interface
  // instead of as a spec object.
  ASSERT_EQ(As<QORIZviUseDatumFactory>(Container())->CreateDatum(point.Result().Get(), feature), S_OK);
  ASSERT_TRUE(feature);
  // The type test belongs to the spec object, so the public handle is turned back into one first.
  EXPECT_TRUE(As<QORISpecObject>(feature)->IsSubTypeOf(Workbench::kPointType));
  QORIZviMechanicalFeature_var none;
  EXPECT_EQ(As<QORIZviUseDatumFactory>(Container())->CreateDatum(nullptr, none), E_FAIL);
  EXPECT_FALSE(none);
}

TEST_F(DatumFactory, DatumifyingRefusesAFeatureWithoutABody) {
  const auto protectedFactory = As<QORIDatumFactoryProtected>(Container());
  QORListValQORISpecObject_var datums;
  EXPECT_EQ(protectedFactory->DatumifyDomains(QORISpecObject_var(), datums), E_FAIL);
  // The main body of a part without features has no geometry to turn into datums, and it is
  // refused like the null feature above. Neither call adds to the list.
  EXPECT_EQ(protectedFactory->DatumifyDomains(part.MainBody(), datums), E_FAIL);
  EXPECT_EQ(datums.Size(), 0);
}

}  // namespace
