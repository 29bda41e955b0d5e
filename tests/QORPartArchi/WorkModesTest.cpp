// The product structure's work modes, as the modeler numbers them.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdWorkModeServices.h"
#include "Kivaform/QORPartArchi/QORZvrWorkModeServices.h"

namespace {

using Mode = QORZvrWorkModeServices::WorkMode;

class WorkModes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    // The part container also answers as the factory that makes the product whose mode is
    // switched.
    const auto factory = As<QORIAsmPiecesFactory>(document_->Container("QORPrtCont"));
    product_ = factory->CreateProduct(L"Part1", 1);
    ASSERT_TRUE(product_);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }
  // Reads the name straight from the host, so SetWorkMode is checked without relying on
  // GetWorkMode to undo the same mapping.
  QORString HostMode() {
    QORString name;
    QORPrdWorkModeServices::GetProductCurrentWorkMode(product_.Get(), name);
    return name;
  }

  QORDocument_var document_;
  QORIProduct_var product_;
};

TEST_F(WorkModes, EachModeGoesToTheHostByItsNameAndComesBack) {
  // Starts with a value other than the expected one, so the check fails if GetWorkMode leaves it
  // untouched.
  Mode mode = QORZvrWorkModeServices::EditMode;
  EXPECT_EQ(QORZvrWorkModeServices::GetWorkMode(mode, product_.Get()), S_OK);
  EXPECT_EQ(mode, QORZvrWorkModeServices::VisuMode) << "a product starts in visualization mode";
  const struct {
    Mode mode;
    const char* name;
  } modes[] = {{QORZvrWorkModeServices::VisuMode, "VisuMode"},
               {QORZvrWorkModeServices::ProdMode, "ProdMode"},
               {QORZvrWorkModeServices::BRepMode, "BRepMode"},
               {QORZvrWorkModeServices::EditMode, "EditMode"}};
  // Each mode is checked twice: by the name the host then holds, and by reading it back into a
  // variable that starts as NoWorkMode.
  for (const auto& [set, name] : modes) {
    ASSERT_EQ(QORZvrWorkModeServices::SetWorkMode(set, product_.Get()), S_OK) << name;
    EXPECT_EQ(HostMode(), QORString(name));
    Mode read = QORZvrWorkModeServices::NoWorkMode;
    EXPECT_EQ(QORZvrWorkModeServices::GetWorkMode(read, product_.Get()), S_OK);
    EXPECT_EQ(read, set) << name;
  }
}

TEST_F(WorkModes, AModeOfAnotherNameReadsAsNone) {
  // The name goes directly to the host because it matches none of the four modes. Reading it
  // succeeds and overwrites VisuMode with NoWorkMode.
  ASSERT_EQ(QORPrdWorkModeServices::ChangeWorkMode(product_.Get(), QORString("DesignMode")), S_OK);
  Mode mode = QORZvrWorkModeServices::VisuMode;
  EXPECT_EQ(QORZvrWorkModeServices::GetWorkMode(mode, product_.Get()), S_OK);
  EXPECT_EQ(mode, QORZvrWorkModeServices::NoWorkMode);
}

TEST_F(WorkModes, AnUnknownModeOrNoProductFailsWithoutAskingTheHost) {
  // ProdMode is not the mode a product starts in, so the later check tells a mode left alone from
  // one that was reset.
  ASSERT_EQ(QORZvrWorkModeServices::SetWorkMode(QORZvrWorkModeServices::ProdMode, product_.Get()), S_OK);
  for (int outside : {0, 5})
    EXPECT_EQ(QORZvrWorkModeServices::SetWorkMode(static_cast<Mode>(outside), product_.Get()), E_FAIL) << outside;
  EXPECT_EQ(HostMode(), QORString("ProdMode")) << "the product's mode is left";
  Mode mode = QORZvrWorkModeServices::NoWorkMode;
  // The mode is a valid one here, so the failure is due to the missing product alone.
  EXPECT_EQ(QORZvrWorkModeServices::SetWorkMode(QORZvrWorkModeServices::EditMode, nullptr), E_FAIL);
  EXPECT_EQ(QORZvrWorkModeServices::GetWorkMode(mode, nullptr), E_FAIL);
}

}  // namespace
