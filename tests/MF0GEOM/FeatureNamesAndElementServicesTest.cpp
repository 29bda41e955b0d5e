// The names of features and their paths, and what every geometrical element answers without knowing its
// kind: its connector, its restore and its dump.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Turns the name that the feature services give into a plain string, which the name tests compare
// with aliases, display names and paths. The connector tests ask a point for its type, state,
// transformation and evaluation, and check that a missing transformation raises an error before
// the output list is touched. The last test covers restore and dump. Throughout, the main body
// serves as the counterexample, since it answers none of the three element interfaces.
std::string Name(const QORISpecObject_var& feature) {
  return QORMfFeatureServices::GetFeatureName(feature).ConvertToChar();
}

}  // namespace

TEST(FeatureNames, AFeatureIsNamedByItsAliasElseByItsDisplayName) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  const std::string display = point->GetDisplayName().ConvertToChar();
  // An empty display name would look the same as the answer for a null feature, and the fallback
  // could not be told from a failure.
  ASSERT_FALSE(display.empty());
  EXPECT_EQ(Name(point), display);
  As<QORIAlias>(point)->SetAlias(QORUnicodeString(L"Origin"));
  EXPECT_EQ(Name(point), "Origin");
  As<QORIAlias>(point)->SetAlias(QORUnicodeString());
  EXPECT_EQ(Name(point), display) << "an empty alias falls through";
  // A null feature is accepted and gives an empty name.
  EXPECT_EQ(Name(QORISpecObject_var()), "");
}

TEST(FeatureNames, AFullNameRunsFromTheRootDown) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  As<QORIAlias>(point)->SetAlias(QORUnicodeString(L"Origin"));
  // Only the point's name is fixed by an alias; the names above it come from the same helper. For
  // a part A and a body B the path reads <A>/<B>/<Origin>.
  const std::string expected = "<" + Name(part.PartFeature()) + ">/<" + Name(part.MainBody()) + ">/<Origin>";
  EXPECT_EQ(QORMfFeatureServices::GetFeatureFullName(point).ConvertToChar(), expected);
  // For the root the path is its own name in brackets, without a separator.
  EXPECT_EQ(QORMfFeatureServices::GetFeatureFullName(part.PartFeature()).ConvertToChar(),
            "<" + Name(part.PartFeature()) + ">");
  EXPECT_EQ(QORMfFeatureServices::GetFeatureFullName(QORISpecObject_var()).ConvertToChar(), "");
}

TEST(GeometricalElementConnector, AnElementConnectsThroughItsFatherAndEvaluatesItsGeometry) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  part.Update();
  const auto connector = As<QORIConnector>(point);
  ASSERT_TRUE(connector);
  EXPECT_EQ(connector->GetConnectorType(), QORUnicodeString(point->GetType()));
  EXPECT_EQ(connector->GetConnectorState(), 0);
  EXPECT_EQ(connector->GetConnectorOptions(), 0);
  // The point lies in the main body, which is no connectable; the body lies under the part, which is.
  EXPECT_FALSE(connector->GetConnectable());
  const auto bodyConnectable = As<QORIConnector>(part.MainBody());
  EXPECT_FALSE(bodyConnectable) << "a body is no geometrical-data feature";

  const auto first = connector->GetConnectorTransformation();
  const auto second = connector->GetConnectorTransformation();
  ASSERT_TRUE(first && second);
  // Every call hands out an object of its own, so a caller that changes one transformation does
  // not alter another caller's.
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsIdentity());

  QORListValQORBaseUnknown_var evaluated;
  const QORMathTransformation moved(QORMathVector(10, 0, 0));
  // The addresses are compared because Evaluate has to return the very list it was given, not a
  // copy.
  EXPECT_EQ(&connector->Evaluate(evaluated, QORUnicodeString(L"moved"), &moved), &evaluated);

  EXPECT_TRUE(connector->GetConnectedObject() == point);
}

TEST(GeometricalElementConnector, AMissingTransformationRaisesBeforeAnythingElse) {
  Workbench::Part part;
  const auto connector = As<QORIConnector>(part.Point({0, 0, 0}).Spec());
  ASSERT_TRUE(connector);
  // The recorder has to exist before the call, since the raise itself is checked below.
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var list;
  try {
    connector->Evaluate(list, QORUnicodeString(L"none"), nullptr);
    // This line is reached only if Evaluate returns, which is a failure here.
    FAIL() << "evaluated without a transformation";
  } catch (const QORThrown& thrown) {
    auto* error = dynamic_cast<QORMfErrInternalError*>(thrown.Get());
    // A null pointer means that another kind of error was thrown; its text must not be read then.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetErrorString(), QORUnicodeString(L"Matrice is Null"));
    // The error belongs to the thrown object, so it is read before the flush.
    thrown.Flush();
  }
  // The size is asserted first because element 0 is read on the next lines.
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].code, 33339);
  EXPECT_EQ(recorder.Raises()[0].tag, "QORMfRaise");
  EXPECT_EQ(recorder.Raises()[0].file, "Kivaform/MF0GEOM/src/QORMfGeomConnectorExt");
  // The list is still empty: the check of the transformation comes before any output.
  EXPECT_TRUE(list.IsEmpty());
}

TEST(GeometricalElementServices, ElementsAreRestoredAndDumpedWhateverTheirKind) {
  Workbench::Part part;
  const auto point = part.Point({0, 0, 0}).Spec();
  const auto restore = As<QORIMfRestore>(point);
  ASSERT_TRUE(restore);
  EXPECT_EQ(restore->Restore(), 0);
  EXPECT_FALSE(As<QORIMfRestore>(part.MainBody())) << "a body is no 3D element";
  const auto dump = As<QORIDump>(point);
  ASSERT_TRUE(dump);
  // The check is only that the call returns; what the dump writes is not compared.
  dump->Dump(0);
  EXPECT_FALSE(As<QORIDump>(part.MainBody()));
}
