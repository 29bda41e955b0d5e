#pragma once
// A part document with a small catalog of mechanical start-ups: bodies, pads that read inputs and build
// as told, and a few types around them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"

/// What the test features did, in order: "build F", "remove F from B", "append F to B", "constructing F".
extern std::vector<std::string> happened;

class MechanicalFeatureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    happened.clear();
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }

  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(name, Container(), 0) : QORISpecObject_var();
  }
  /// A body holding `children` in its "_FtrList", in order.
  QORISpecObject_var Body(const wchar_t* name, std::initializer_list<QORISpecObject_var> children = {},
                          const char* startUp = "MfBody") {
    auto body = Make(startUp, name);
    for (const auto& child : children) As<QORIDescendants>(body)->Append(child);
    return body;
  }
  QORISpecObject_var Pad(const wchar_t* name) { return Make("MfPad", name); }

  static void Feed(const QORISpecObject_var& feature, const QORISpecObject_var& input) {
    const auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Inputs"), input.Get(), 0), S_OK);
  }
  static QORIMechanicalFeature_var Mf(const QORISpecObject_var& feature) { return As<QORIMechanicalFeature>(feature); }
  static std::string NameOf(const QORBaseUnknown_var& object) {
    const auto feature = As<QORISpecObject>(object);
    return feature ? feature->GetName().ConvertToChar() : std::string("<none>");
  }
  /// The names of a father's children, in order.
  static std::vector<std::string> Children(const QORISpecObject_var& father) {
    std::vector<std::string> names;
    const auto descendants = As<QORIDescendants>(father);
    for (int position = 1; position <= descendants->GetNumberOfChildren(); ++position)
      names.push_back(NameOf(descendants->GetChildAtPosition(position)));
    return names;
  }

  QORDocument_var document_;
};
