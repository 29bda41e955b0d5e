// The geometry a cell access of a pad (a box of 100 x 50 x 20) stands in for, its answers as a connector, and
// its description in the trace stream.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

// The tests use one access of a pad's top face in three roles: standing in for the geometry of its
// cell, answering as a connector, and describing itself in the trace. The fixture decodes the face
// and each test reaches the implementation behind it or queries another interface. Breadcrumbs and
// a captured trace show effects that return values do not. This text is the breadcrumb message
// that two of the tests look for.
constexpr const char* kAssumedVersion =
    "QORBRepAccessImpl::GetGeometryToDelegate BRepAccessVersion non autorisee mais on assume le passe";

using QORTestSupport::TraceLog;

class PadStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
  }
  // Drops the access before the pad is closed, so that no handle outlives the document it was
  // decoded from.
  void TearDown() override {
    top = {};
    pad.Close();
  }
  // Dereferences the cast without a check, so it may only be given a non-empty access of this
  // implementation class.
  static QORBRepAccessImpl& Impl(const QORIBRepAccess_var& access) {
    return *dynamic_cast<QORBRepAccessImpl*>(access->GetImpl(0));
  }

  PadDocument pad;
  QORIBRepAccess_var top;
};

TEST_F(PadStandIn, AnAccessOfAnOlderVersionDelegatesToTheGeometryOfItsCell) {
  // The last argument asks for version 10, below the current one, and MfSelectInitNew keeps the
  // fixture's own access from being reused.
  const QORIBRepAccess_var older =
      pad.factory->GetBRep(top->GetTopology(), pad.pad, MfRSurElement, MfSelectDefault, MfSelectInitNew, 10.0);
  ASSERT_TRUE(older);
  QORBreadcrumbRecorder crumbs;
  const auto plane = As<QORPlane>(Impl(older).GetGeometryToDelegate());
  ASSERT_TRUE(plane);
  EXPECT_FALSE(crumbs.Has(10, kAssumedVersion));
  // The top face lies in z = 20.
  EXPECT_NEAR(plane->GetOrigin().GetZ(), 20.0, 1e-9);
}

TEST_F(PadStandIn, ACurrentAccessDelegatesToTheGeometryOfItsCellsAndSaysSo) {
  ASSERT_EQ(As<QORIBRepAccessPriv>(top)->GetVersion(), BRepAccessVersion_KVL15);
  QORBreadcrumbRecorder crumbs;
  // The result is not looked at here; the test is about the breadcrumb, which carries the version,
  // 15, as its code.
  Impl(top).GetGeometryToDelegate();
  EXPECT_TRUE(crumbs.Has(15, kAssumedVersion));
}

TEST_F(PadStandIn, AReusableFaceAccessDelegatesToThePlaneOfItsFaceOnceMade) {
  // The delegate is already listed although the test never asked for the geometry: making a
  // reusable access is enough to set it.
  const auto delegates = QORBaseUnknown_var(top->GetImpl(0))->ListDelegatedInterface();
  ASSERT_EQ(delegates.Size(), 1);
  const auto plane = QORHandle<QORPlane>(dynamic_cast<QORPlane*>(delegates[1].Get()));
  ASSERT_TRUE(plane);
  EXPECT_NEAR(plane->GetOrigin().GetZ(), 20.0, 1e-9);
}

// Without a transformation Evaluate raises an internal error instead of assuming the identity, and
// the list the caller passed in comes back empty.
TEST_F(PadStandIn, AsAConnectorTheAccessIsPlacedAtTheOriginAndConnectsItself) {
  const auto connector = As<QORIConnector>(top);
  ASSERT_TRUE(connector);
  QORListValQORBaseUnknown_var list;
  list.Append(top);
  const auto raised =
      QORTestSupport::RaisedBy([&] { connector->Evaluate(list, QORUnicodeString(L"QORIGeometry"), nullptr); });
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, L"Matrice is Null");
  EXPECT_TRUE(list.IsEmpty());
  const auto transformation = connector->GetConnectorTransformation();
  ASSERT_TRUE(transformation);
  EXPECT_NE(transformation->IsIdentity(), 0);
  // Implementations are compared, since two interface handles on one object need not hold equal
  // pointers.
  EXPECT_EQ(connector->GetConnectedObject()->GetImpl(0), top->GetImpl(0));
  EXPECT_TRUE(connector->GetConnectorType().IsEmpty());
  EXPECT_EQ(connector->GetConnectorState(), 0);
  EXPECT_EQ(connector->GetConnectorOptions(), 0);
}

TEST_F(PadStandIn, EvaluatedThroughItsConnectorTheTopFaceGivesItsPlaneMovedByTheTransformation) {
  // The face lies in z = 20, so a shift of 5 along z must give a plane at z = 25.
  const QORMathTransformation lift(QORMathVector(0, 0, 5));
  QORListValQORBaseUnknown_var list;
  ASSERT_EQ(As<QORIConnector>(top)->Evaluate(list, QORUnicodeString(L"QORIGeometry"), &lift).Size(), 1);
  const auto temporary = As<QORGeoTemporary>(list[1]);
  ASSERT_TRUE(temporary);
  QORGeometry_var geometry;
  ASSERT_EQ(temporary->GetRZLGeometry(geometry), S_OK);
  const auto plane = As<QORPlane>(geometry);
  ASSERT_TRUE(plane) << "the top face lies on a plane";
  EXPECT_NEAR(plane->GetOrigin().GetZ(), 25.0, 1e-9) << "the plane z = 20, lifted by 5";

  QORListValQORBaseUnknown_var evaluated;
  // The utility is given the same transformation and returns the number of geometries it
  // evaluated, which matches the size of its output list.
  EXPECT_EQ(QORMfBRepUtils::Evaluate(QORListValQORBaseUnknown_var{top}, nullptr, QORUnicodeString(L"QORIGeometry"),
                                     &lift, evaluated),
            1)
      << "a list whose first object stands for a geometry evaluates it";
  EXPECT_EQ(evaluated.Size(), 1);
}

TEST_F(PadStandIn, EachLevelOfTheDumpWritesItsForm) {
  // The dump writes the serial number after an ampersand, and every level in the table must
  // contain it.
  const std::string serial = "&" + std::to_string(As<QORIBRepAccessPriv>(top)->GetSerialNumber());
  struct Form {
    int level;
    const char* expected;
  };
  // Pairs a dump level with a text it must write. Level 1 appears several times because its long
  // form has several parts to check.
  const Form forms[] = {{2, "<Created>"},
                        {5, "<Select>"},
                        {9, "-> RSur "},
                        {1, "--- Dump Objet de selection -----------"},
                        {-1, "---------------------------"},
                        {1, "_valid : 1 , _BRepElementType : 0"},
                        {1, "Topologies (1) : [ "},
                        {1, "cell & orientGN & domain ("},
                        {0, "GetEtiquette :"}};
  for (const Form& form : forms) {
    // A new log for each form, so that a text written at one level cannot satisfy the check for
    // another.
    TraceLog log;
    top->GetBRepCells();
    As<QORIDump>(top)->Dump(form.level);
    EXPECT_TRUE(log.Holds(form.expected)) << form.level << ": " << log.Text();
    EXPECT_TRUE(log.Holds(serial)) << form.level;
  }
  TraceLog log;
  Impl(top).Dump(2);
  EXPECT_TRUE(log.Holds("RSur")) << log.Text();
  EXPECT_TRUE(log.Holds("<Version_kvl15>"));
  EXPECT_TRUE(log.Holds(" SelectingTopology "));
  // Puts the pad's identifier into the expected text, as it is known only at run time.
  const std::string scope = "Scope : *" + std::to_string(pad.pad->GetIdentifier().GetULong32()) + " <Actif>  ";
  EXPECT_TRUE(log.Holds(scope)) << log.Text();
}

TEST_F(PadStandIn, TheDumpNamesTheModesTheAccessHolds) {
  // Sets two mode bits, so the dump must name these two and leave out InitialFeature, which was
  // not set.
  As<QORIBRepAccessPriv>(top)->SetFeaturizeMode(MfSelectingFeatureSupport | MfMonoFond);
  TraceLog log;
  Impl(top).Dump(9);
  EXPECT_TRUE(log.Holds(" _SymbolicLinkResolveMode : ")) << log.Text();
  EXPECT_TRUE(log.Holds(" SelectingFeature ")) << log.Text();
  EXPECT_TRUE(log.Holds(" MfMonoFond "));
  EXPECT_FALSE(log.Holds(" InitialFeature "));
  EXPECT_TRUE(log.Holds(" _NumView : 0"));
  EXPECT_TRUE(log.Holds("<Reused>"));
}

TEST_F(PadStandIn, AnInvalidAccessIsMarkedSo) {
  // Clears the validity flag by hand; the pad itself is unchanged, so the mark in the dump comes
  // from the flag alone.
  top->SwapValidity(false);
  TraceLog log;
  Impl(top).Dump(2);
  EXPECT_TRUE(log.Holds("*** Invalid ***")) << log.Text();
}

TEST_F(PadStandIn, ADumpIntoAWebPageEscapesItsMarks) {
  std::ostringstream page;
  // The 1 turns on output for a web page, in which "<" and ">" are written as entities.
  QORMfTrace::trace.SetOstream(&page, 1);
  Impl(top).Dump(2);
  // The trace holds a pointer to the local stream, so it must be taken back before `page` goes out
  // of scope.
  QORMfTrace::trace.ResetOstream();
  EXPECT_NE(page.str().find("&lt;Created&gt;"), std::string::npos) << page.str();
  EXPECT_EQ(page.str().find("<Created>"), std::string::npos);
}

}  // namespace
