// The replace of an input's source, on a line copied with link inside its own part, and the input's
// listener of its source document's load mode.

#include <gtest/gtest.h>

#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

using QORTestSupport::PathOf;

/// A part with a pad, two lines in a geometrical set and a copy with link of the first line, made in the part itself or
/// in another part.
struct InputReplace : ::testing::Test {
  Workbench::Part part, other;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(10, 10), 10);
  Workbench::Feature set = part.NewGeometricalSet();
  // The member is there for its side effect: it makes the set current after it is created and
  // before the two lines are, which relies on the order of declaration.
  bool inSet = (part.WorkIn(set), true);
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature longer = part.Line({0, 0, 0}, {30, 0, 0});
  void SetUp() override {
    part.Update();
    other.Update();
  }
  // The source is a line of `part` in either case, and the argument decides where the copy is
  // made. CopyIn(part) gives a copy inside one part, CopyIn(other) an import from another part.
  QORISpecObject_var CopyIn(Workbench::Part& into) {
    const auto factory = As<QORIMfInternalImportFactory>(into.Document()->Container("QORPrtCont"));
    return factory->CreateImportFromGeometricalElement(PathOf({part.PartFeature().Get(), line.Spec().Get()}).Get(), 1,
                                                       1, PathOf({into.PartFeature().Get()}).Get(), 1);
  }
  static QORISpecObject_var InputOf(const QORISpecObject_var& import) {
    const auto access = As<QORISpecAttrAccess>(import);
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access));
  }
  // A refusal is given in the validity and not in the return code, which is S_OK for every
  // candidate here, even an empty one. Starting at -1 tells an answer that was never written from
  // a refusal of 0.
  static int Accepts(const QORISpecObject_var& input, const QORBaseUnknown_var& candidate) {
    QORUnicodeString message;
    int validity = -1;
    EXPECT_EQ(As<QORIReplace>(input)->IsElementValidForReplace(QORUnicodeString(L"PrdInput"), candidate, message,
                                                               validity, QORBaseUnknown_var()),
              S_OK);
    return validity;
  }
  static long Stamp(const QORISpecObject_var& input) {
    const auto access = As<QORISpecAttrAccess>(input);
    return access->GetInteger(access->GetAttrKey("_RefUpdateStamp"));
  }
  // This reads the object set in the input's attribute without resolving it, so inside one part it
  // can be compared directly with the spec of a line.
  static QORBaseUnknown_var Pointed(const QORISpecObject_var& input) {
    const auto access = As<QORISpecAttrAccess>(input);
    return access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access));
  }
};

TEST_F(InputReplace, AnEditableImportAcceptsAnotherFeatureOfItsKindOnly) {
  const QORISpecObject_var copy = CopyIn(part);
  ASSERT_TRUE(copy);
  const QORISpecObject_var input = InputOf(copy);
  ASSERT_TRUE(As<QORIReplace>(input)) << "an input answers the replace of its source";
  EXPECT_EQ(Accepts(input, longer.Spec()), 1);
  EXPECT_EQ(Accepts(input, pad.Spec()), 0) << "a solid never becomes the source";
  EXPECT_EQ(Accepts(input, copy), 0) << "nor the import itself";
  EXPECT_EQ(Accepts(input, copy->GetFather()), 0) << "nor its father";
  EXPECT_EQ(Accepts(input, QORBaseUnknown_var()), 0);
}

TEST_F(InputReplace, AnImportThatCannotBeEditedAcceptsNothing) {
  // The candidate is the same line that the copy inside the part accepts, so the refusal comes
  // from the import and not from the candidate.
  const QORISpecObject_var copy = CopyIn(other);
  ASSERT_TRUE(copy);
  EXPECT_EQ(Accepts(InputOf(copy), longer.Spec()), 0)
      << "an import of another part that holds a product input is not editable";
}

TEST_F(InputReplace, ReplacingRepointsTheInputAndPutsItsStampOneBehind) {
  const QORISpecObject_var input = InputOf(CopyIn(part));
  const auto access = As<QORISpecAttrAccess>(input);
  // A known stamp is set by hand so that the step can be seen: 7 must stay 7 when nothing is
  // replaced and become 6 when something is.
  access->SetInteger(access->GetAttrKey("_RefUpdateStamp"), 7);
  const auto replace = As<QORIReplace>(input);
  QORBaseUnknown_var same = Pointed(input), none;
  EXPECT_EQ(replace->Replace(QORUnicodeString(L"PrdInput"), same, same), S_OK);
  EXPECT_EQ(replace->Replace(QORUnicodeString(L"PrdInput"), none, same), S_OK);
  EXPECT_EQ(Stamp(input), 7) << "the element in place, or none, changes nothing";

  QORBaseUnknown_var replacing = longer.Spec();
  // The replacing element is passed before the one it replaces. The two calls above pass the same
  // element twice, and an empty one, and so must not touch the attribute or the stamp.
  EXPECT_EQ(replace->Replace(QORUnicodeString(L"PrdInput"), replacing, same), S_OK);
  EXPECT_EQ(Pointed(input), replacing);
  EXPECT_EQ(Stamp(input), 6);
  // Behind by one, the stamp no longer matches what was recorded at the last synchronisation, and
  // the input asks to be built again.
  EXPECT_EQ(input->IsUpToDate(QORBaseUnknown_var()), 0) << "the input is to be built again";

  // The replacement below is a real one, but a stamp of 0 has nothing to step back to and must not
  // become -1.
  access->SetInteger(access->GetAttrKey("_RefUpdateStamp"), 0);
  QORBaseUnknown_var back = line.Spec();
  replace->Replace(QORUnicodeString(L"PrdInput"), back, replacing);
  EXPECT_EQ(Stamp(input), 0) << "a stamp of 0 stays 0";
}

TEST_F(InputReplace, TheInputHearsOnlyTheEditMode) {
  const QORISpecObject_var input = InputOf(CopyIn(part));
  const auto listener = As<QORILoadModeListener>(input);
  ASSERT_TRUE(listener);
  // The document passed is not the one that holds the line, yet the answers differ: they depend on
  // the mode names. Only the change that ends in EditMode gives S_OK; the other gives S_FALSE,
  // which is not a failure code, so the exact value has to be compared.
  QORDocument* document = other.Document().Get();
  EXPECT_EQ(listener->ModeChanged(document, QORUnicodeString(L"EditMode"), QORUnicodeString(L"VisualizationMode")),
            S_FALSE);
  EXPECT_EQ(listener->ModeChanged(document, QORUnicodeString(L"VisualizationMode"), QORUnicodeString(L"EditMode")),
            S_OK);
  EXPECT_EQ(listener->DocumentRemoved(document), S_OK) << "what it does not hear, the default answers";
}

}  // namespace
