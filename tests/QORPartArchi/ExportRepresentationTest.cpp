// What a part document gives its exporters: the iterator of its visu-body container and the identifier of
// the colour attribute.

#include <gtest/gtest.h>

#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Kivaform/QORPartArchi/QORIExportRepresentation.h"

namespace {

/// Stands for an iterator the caller already holds, to show that a failure leaves it.
class HeldIterator : public QORVisuBodyIteratorBase {
 public:
  // The overrides return empty or failing results because the tests compare only the address of
  // this object and never iterate with it.
  QORGeometry_var Next() override { return {}; }
  QORGeometry_var NextObject() override { return {}; }
  const QORRawCollint& GetTags() const override { return tags_; }
  HRESULT InitVisProperties() override { return S_OK; }
  HRESULT ResetVisProperties() override { return S_OK; }
  HRESULT GetObjectGraphicAttributes(QORGeometry*, std::uint32_t&, QORGraphicAttributeSet&, int&, QOR3DRep*&,
                                     QOR3DRep*&) override {
    return E_FAIL;
  }
  HRESULT GetTagGraphicAttributes(std::uint32_t, std::uint32_t&, QORGraphicAttributeSet&, int&, QOR3DRep*&,
                                  QOR3DRep*&) override {
    return E_FAIL;
  }
  HRESULT GetTagSceneGraphAttributes(std::uint32_t, int, int&, QOR3DRep*&, QOR3DRep*&) override { return E_FAIL; }

 private:
  QORRawCollint tags_;
};

class ExportRepresentation : public ::testing::TestWithParam<const char*> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use the document
  // without checking it again.
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New(GetParam(), document_), S_OK); }
  void TearDown() override { QORDocumentServices::Close(document_); }
  QORIExportRepresentation_var Export() { return As<QORIExportRepresentation>(document_); }

  QORDocument_var document_;
};

TEST_P(ExportRepresentation, GivesTheColourAttributeOfExportedObjects) {
  ASSERT_TRUE(Export());
  const char* identifier = nullptr;
  EXPECT_EQ(Export()->GetColorAttributeId(identifier), S_OK);
  EXPECT_STREQ(identifier, "LumotoFennwantscolor");
}

TEST_P(ExportRepresentation, GivesNoIteratorWithoutALoadedVisuBodyContainerOrForAnUnknownMode) {
  std::unique_ptr<QORVisuBodyIteratorBase> iterator = std::make_unique<HeldIterator>();
  // The unique pointer is passed by reference and could be replaced, so the address is kept to
  // show after each failure that the caller's iterator was neither swapped nor reset.
  const auto* held = iterator.get();
  // A new document has no visu-body container yet, so even mode 0 fails.
  EXPECT_EQ(Export()->GetVisuBodyIterator(iterator, 0), E_FAIL) << "no visu-body container";
  EXPECT_EQ(iterator.get(), held);

  const auto bodies = QORDocumentServices::MakeContainer("QORSeeBodyCont", "QORSeeBodyCont");
  ASSERT_EQ(document_->AddContainer(bodies), S_OK);
  // With the container now present, the mode is what makes the call fail.
  EXPECT_EQ(Export()->GetVisuBodyIterator(iterator, 4), E_FAIL) << "the container knows no mode 4";
  EXPECT_EQ(iterator.get(), held);
  // The container stays in the document and only its load state changes, so being listed there is
  // not enough to get an iterator.
  bodies->SetLoadState(0);
  EXPECT_EQ(Export()->GetVisuBodyIterator(iterator, 0), E_FAIL) << "not loaded";
  EXPECT_EQ(iterator.get(), held);
}

// Every test above runs once for each of the two document types, which must behave alike.
INSTANTIATE_TEST_SUITE_P(PartAndShape, ExportRepresentation, ::testing::Values("QORPart", "QORShape"));

}  // namespace
