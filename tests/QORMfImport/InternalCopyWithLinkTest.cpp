// The internal copy with link: an import of an element of its own part, which a caller re-points at another
// element of the part through the generic edit of its input.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIZviInternalCopyWithLink.h"
#include "Host/Modeler/Import/QORIZviResultFreeze.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

/// The freeze of copies as a copy marked "Frozen" would answer it.
class MarkedFreeze : public QORIZviResultFreeze {
  QOR_CLASS(MarkedFreeze);

 public:
  // The state cannot be changed through the interface: both calls refuse, and the property alone
  // decides.
  HRESULT Freeze() override { return E_FAIL; }
  HRESULT Unfreeze() override { return E_FAIL; }
  int IsFrozen() override {
    // Read from the feature at each call, so a test freezes a copy by setting the property at any
    // time. A feature without it, or one that has no properties at all, answers 0.
    const auto properties = As<QORIProperty>(Identity());
    return properties && properties->HasProperty("Frozen") ? 1 : 0;
  }
};

}  // namespace

// Hangs the freeze on the type that the copy of a line has, so the copies made below answer it
// without being set up one by one.
QOR_REGISTER(MarkedFreeze).Kind(2).Extends("WbDatumLine").Answers<QORIZviResultFreeze>();

namespace {

using QORTestSupport::PathOf;

// A feature without a body gives -1, which no real length can equal, so a missing result fails the
// comparison.
double LengthOf(const QORISpecObject_var& feature) {
  const QORBody_var body = As<QORIGeometricalElement>(feature)->GetBodyResult();
  return body ? QORDynMassProperties3D(body.Get()).GetLength() : -1;
}

/// A part with two lines, and a copy of the first made in the part itself or in another part.
struct InternalCopy : ::testing::Test {
  Workbench::Part part, other;
  // The two lengths tell the sources apart: a copy that measures 10 follows this line, and one
  // that measures 30 follows the longer one.
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature longer = part.Line({0, 0, 0}, {30, 0, 0});
  void SetUp() override {
    part.Update();
    other.Update();
  }
  // The source is always the line of the first part; the part passed in decides whether the copy
  // is internal or external. With 0 for the last argument the copy gets no father.
  QORISpecObject_var CopyIn(Workbench::Part& into, int placed = 1) {
    const auto factory = As<QORIMfInternalImportFactory>(into.Document()->Container("QORPrtCont"));
    return factory->CreateImportFromGeometricalElement(PathOf({part.PartFeature().Get(), line.Spec().Get()}).Get(), 1,
                                                       1, PathOf({into.PartFeature().Get()}).Get(), placed);
  }
  /// The input error that the last refusal returned: its identifier and the text of its one parameter.
  static std::pair<std::uint32_t, std::wstring> Refusal(HRESULT status) {
    // The checks here are not fatal ones, as gtest allows those just in functions that return
    // nothing, and this one returns a pair.
    EXPECT_TRUE(FAILED(status));
    const QORError_var error = QORError::QORGetLastError();
    // Without an error the pair is 0 and an empty text, so the caller's comparison fails and
    // nothing is read through a null handle.
    if (!error) return {0, L""};
    EXPECT_STREQ(error->GetMsgId(), "MfErrInternalCopyWithLink");
    EXPECT_TRUE(error->IsAKindOf("QORInputError"));
    const auto& parameters = error->GetNLSParameters();
    // The text counts just when there is exactly one parameter; none or several give an empty
    // text.
    return {error->GetId(), parameters.texts.size() == 1 ? std::wstring(parameters.texts[0].Str()) : L""};
  }
};

TEST_F(InternalCopy, OnlyAnImportOfItsOwnPartAnswers) {
  const QORISpecObject_var internal = CopyIn(part), external = CopyIn(other);
  ASSERT_TRUE(internal && external);
  EXPECT_TRUE(As<QORIZviInternalCopyWithLink>(internal));
  EXPECT_TRUE(As<QORIZviInternalCopyWithLinkEdition>(internal));
  EXPECT_FALSE(As<QORIZviInternalCopyWithLink>(external)) << "its source is in another part";
  EXPECT_FALSE(As<QORIZviInternalCopyWithLinkEdition>(external));
  EXPECT_FALSE(As<QORIZviInternalCopyWithLink>(line.Spec())) << "no import at all";
}

TEST_F(InternalCopy, TheRelayFeatureAnswersForTheCopy) {
  const QORISpecObject_var copy = CopyIn(part);
  const QORBaseUnknown_var relay = As<QORIMechanicalImportInternal>(copy)->GetRelayFeature();
  ASSERT_TRUE(relay);
  // The interface is handed out as a raw pointer, so it is put under a handle by Adopt before it
  // is compared.
  QORBaseUnknown* answered = nullptr;
  ASSERT_EQ(As<QORIZviInternalCopyWithLink>(copy)->GetRelayInterface(QORBaseUnknown::IID(),
                                                                     reinterpret_cast<void**>(&answered)),
            S_OK);
  const auto held = QORBaseUnknown_var::Adopt(answered);
  EXPECT_EQ(held, relay);
}

TEST_F(InternalCopy, RefusalsComeInTheirOrderAsInputErrors) {
  const QORISpecObject_var copy = CopyIn(part);
  const auto edit = As<QORIZviInternalCopyWithLink>(copy);
  // From here on MarkedFreeze answers 1 for this copy.
  As<QORIProperty>(copy)->SetProperty("Frozen", {});
  const QORBaseUnknown_var source(longer.Spec());

  // Two grounds for refusal hold at once, the null source and the freeze. The identifier 101 shows
  // which is looked at first; the next call has a valid source, so the freeze is left and gives
  // 103.
  auto [id, reason] = Refusal(edit->SetCopySource(QORBaseUnknown_var(), 0));
  EXPECT_EQ(id, 101u) << "a null source before the frozen copy";
  EXPECT_EQ(reason, L"No new source was given.");
  std::tie(id, reason) = Refusal(edit->SetCopySource(source, 0));
  EXPECT_EQ(id, 103u);
  EXPECT_EQ(reason, L"The internal copy is frozen.");
  // The update would bring the length to 30 had a refused call set the source all the same.
  part.Update();
  EXPECT_NEAR(LengthOf(copy), 10, 1e-9) << "the frozen copy kept its source";
}

TEST_F(InternalCopy, ACopyThatIsNoSolidsElementIsNotSupported) {
  const QORISpecObject_var copy = CopyIn(part, 0);
  ASSERT_TRUE(copy);
  ASSERT_FALSE(copy->GetFather()) << "placed nowhere, it is no element of a solid body";
  // The source is valid and the copy is not marked frozen, so neither 101 nor 103 applies and the
  // refusal comes from the copy's place alone.
  const auto [id, reason] =
      Refusal(As<QORIZviInternalCopyWithLink>(copy)->SetCopySource(QORBaseUnknown_var(longer.Spec()), 0));
  EXPECT_EQ(id, 102u);
  EXPECT_EQ(reason, L"This kind of internal copy cannot change its source.");
}

TEST_F(InternalCopy, ANewSourceOfAGeometricalSetIsSetOnTheCopysInputAndFollowed) {
  const QORISpecObject_var copy = CopyIn(part);
  const Workbench::Feature set = part.NewGeometricalSet();
  // Must come before the line is made, as it sends the features that follow into the set. The
  // lines of the fixture were made without it and belong to the solid.
  part.WorkIn(set);
  const Workbench::Feature wire = part.Line({0, 0, 0}, {0, 40, 0});
  part.Update();
  const auto edit = As<QORIZviInternalCopyWithLinkEdition>(copy);
  // The same copy refuses one source and takes the next, so a refusal does not close it to a later
  // change. The new source shows at the update: the length goes from 10 to 40.
  EXPECT_TRUE(FAILED(edit->SetCopySource(QORBaseUnknown_var(longer.Spec()), 0))) << "a line of the solid is refused";
  ASSERT_EQ(edit->SetCopySource(QORBaseUnknown_var(wire.Spec()), 0), S_OK);
  part.Update();
  EXPECT_NEAR(LengthOf(copy), 40, 1e-9);
  EXPECT_EQ(As<QORIMechanicalImportInternal>(copy)->DirectlyImportedFrom(), wire.Spec());
}

}  // namespace
