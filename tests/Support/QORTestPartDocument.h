#pragma once
// A test with a part document of its own, opened before each test and closed after it, and features made
// in its part container from their start-ups.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORSpecStartUps.h"

namespace QORTestSupport {

class PartDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  void TearDown() override { QORDocumentServices::Close(document_); }

  /// A new feature in the part container, of the start-up found in the catalog of the same name; a failure
  /// of the test when there is no such start-up.
  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    if (!found) ADD_FAILURE() << startUp;
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }

  QORDocument_var document_;
};

}  // namespace QORTestSupport
