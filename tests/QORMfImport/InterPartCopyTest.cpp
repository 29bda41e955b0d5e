// The copy of one element of a part into another part, with or without a link, on workbench parts in two
// documents.

#include <gtest/gtest.h>

#include "Host/Modeler/Part/QORIPrtPart.h"

#include <string>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Product/QORProduct.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORZvrInterPartCopy.h"
#include "Workbench/Builder/Part.h"

namespace {

struct InterPartCopy : ::testing::Test {
  Workbench::Part source, target;
  // Built from the source part, which is therefore declared before it. Its length of 10 is what
  // the copy is measured against.
  Workbench::Feature line = source.Line({0, 0, 0}, {10, 0, 0});

  void SetUp() override {
    source.Update();
    target.Update();
  }
  // A missing feature gives an empty string, so a comparison of types fails with a readable
  // message and does not call through a null handle.
  static std::string TypeOf(const QORISpecObject_var& feature) {
    return feature ? std::string(feature->GetType().c_str()) : std::string();
  }
};

TEST_F(InterPartCopy, ALineCopiedWithOrWithoutLinkIsALineOfTheTargetPartHandedOverOnce) {
  for (unsigned char link : {0, 1}) {
    // The cast makes the trace show 0 or 1; as an unsigned char the value would be printed as a
    // character.
    SCOPED_TRACE(int(link));
    // Each pass makes a copy object of its own, because one object hands over its result a single
    // time.
    QORZvrInterPartCopy copy(line.Spec(), target.PartFeature());
    EXPECT_EQ(copy.GetCreationStatus(), E_FAIL) << "not run yet";
    ASSERT_EQ(copy.SetLinkMode(link), S_OK);
    QORUnicodeString message;
    ASSERT_EQ(copy.Run(&message), S_OK) << QORToUtf8(message.Str());
    EXPECT_EQ(copy.GetCreationStatus(), 0) << "a new copy";
    QORISpecObject_var made;
    ASSERT_EQ(copy.GetResult(made), S_OK);
    EXPECT_EQ(TypeOf(made), "WbDatumLine");
    // The same container as the target part's feature means that the copy was made in the target's
    // document and not beside its source.
    EXPECT_EQ(made->GetFeatContainer(), target.PartFeature()->GetFeatContainer());
    const QORISpecObject_var expected =
        link ? As<QORIPrtPart>(target.PartFeature())->GetBodyForExternalReferences() : target.CurrentBody();
    EXPECT_EQ(made->GetFather(), expected) << "a linked copy is an external reference";
    const QORBody_var body = As<QORIGeometricalElement>(made)->GetBodyResult();
    ASSERT_TRUE(body) << "the copy has the line's geometry";
    EXPECT_NEAR(QORDynMassProperties3D(body.Get()).GetLength(), 10, 1e-9);
    QORISpecObject_var again;
    EXPECT_EQ(copy.GetResult(again), E_FAIL) << "the result is handed over once";
  }
}

TEST_F(InterPartCopy, ASourceThatGivesNoCopyFailsTheRun) {
  const auto pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  // The pad was added after SetUp had updated the part, so the part is updated again before the
  // run.
  source.Update();
  QORZvrInterPartCopy copy(pad.Spec(), target.PartFeature());
  copy.SetLinkMode(0);
  // Filled beforehand, so that the length of 0 below shows that a failed run also writes the
  // caller's message.
  QORUnicodeString message(L"untouched");
  EXPECT_EQ(copy.Run(&message), E_FAIL) << "a shape feature is no element to copy";
  EXPECT_EQ(copy.GetCreationStatus(), E_FAIL);
  EXPECT_EQ(message.GetLengthInChar(), 0) << "the caller gets the run's message, empty here";
  EXPECT_FALSE(QORError::QORGetLastError()) << "no error was held";
  QORISpecObject_var made;
  EXPECT_EQ(copy.GetResult(made), E_FAIL);
}

TEST_F(InterPartCopy, PathsWithoutATargetContainerCopyNothing) {
  // This constructor takes features and the one below takes paths. A null target feature and a
  // path without elements end alike: the run fails, and a null message pointer is accepted.
  QORZvrInterPartCopy empty(line.Spec(), QORISpecObject_var());
  EXPECT_EQ(empty.Run(nullptr), E_FAIL);
  auto nowhere = QORMake<QORPathElement>();
  QORZvrInterPartCopy byPath(nullptr, nowhere.Get());
  EXPECT_EQ(byPath.Run(nullptr), E_FAIL);
  // A null instance is refused as well, on an object that was given no source path.
  EXPECT_EQ(byPath.SetSourceInstance(nullptr), E_FAIL);
}

TEST_F(InterPartCopy, ATargetPathIsPlacedUnderTheProductInstance) {
  auto sourcePath = QORMake<QORPathElement>(line.Spec().Get());
  // The path starts with the part feature alone. SetTargetInstance makes the product instance its
  // top, and the check through the caller's own handle shows that this very path was changed.
  auto targetPath = QORMake<QORPathElement>(target.PartFeature().Get());
  QORZvrInterPartCopy copy(sourcePath.Get(), targetPath.Get());
  const QORProduct_var instance = QORMake<QORProduct>(QORUnicodeString(L"Instance"), nullptr, 0);
  ASSERT_EQ(copy.SetTargetInstance(instance.Get()), S_OK);
  EXPECT_EQ(targetPath->GetTop(), instance) << "the path is the caller's, kept";
  copy.SetLinkMode(0);
  // The top of the path is now a product instance and no part, so the run has to find the part
  // further down to know its container.
  EXPECT_EQ(copy.Run(nullptr), S_OK) << "the target container is the part's on the path";
}

}  // namespace
