/*
 * Gives each test a part document of its own, with helpers to make parts and features in it and to
 * list what it holds. SetUp opens the document and TearDown closes it; in between, the helpers
 * reach the feature container through document_ and ask it for the factory or members they need.
 * SetUp calls no factory itself, so a test starts with CreatePart when it needs a part from there.
 */
#pragma once
// A part document whose part is made through the root factory of its feature container.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class NewPart : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK); }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORIMechanicalRootFactory_var Factory() { return As<QORIMechanicalRootFactory>(Container()); }
  QORIMechanicalRootFactoryPriv_var PrivateFactory() { return As<QORIMechanicalRootFactoryPriv>(Container()); }
  QORISpecObject_var CreatePart() {
    const auto part = Factory()->CreatePart(L"Part1", true);
    // A null result is passed on as a null handle, so the test itself has to check it.
    return part ? As<QORISpecObject>(part) : QORISpecObject_var();
  }
  QORISpecObject_var Make(const char* startUp, const char* catalog, const wchar_t* name) {
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, catalog, Container());
    // An unknown start-up marks the test as failed but does not stop it; the caller gets a null
    // handle.
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(name, Container(), 0) : QORISpecObject_var();
  }
  /// The types of the father's features, in the order of its feature list.
  static std::vector<std::string> Types(const QORISpecObject_var& father) {
    std::vector<std::string> types;
    QORListValQORISpecObject_var features;
    As<QORINewDescendants>(father)->ListChildren(QORISpecObject::InterfaceName(), features, "_FtrList");
    for (const auto& child : features) types.push_back(child->GetType().Str());
    return types;
  }
  // Counts over the whole container, whoever the father is, while Types lists the features of one
  // father.
  int Count(const char* type) {
    int count = 0;
    for (const auto& member : Container()->ListMembers(QORISpecObject::InterfaceName()))
      count += As<QORISpecObject>(member)->GetType().Str() == type ? 1 : 0;
    return count;
  }

  QORDocument_var document_;
};
