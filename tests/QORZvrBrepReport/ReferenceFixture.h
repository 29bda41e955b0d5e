#pragma once
// What the tests of naming references share: a feature container that serves as naming context, a naming
// graph whose face selector gives a real generic-naming reference, and readers of what a reference holds.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include <string>
#include <vector>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

/// The journaling names and automation names that the test extensions answer, by feature number.
void SetJournalingName(const QORISpecObject_var& feature, const wchar_t* name);
void SetAlias(const QORISpecObject_var& feature, const wchar_t* name);

class ReferenceFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A new feature of a test start-up ("Pad", "JournaledPad", "AliasedPad").
  QORISpecObject_var Make(const char* startUp, const char* name);
  QORINamingContext_var Context() const;

  /// The generic-naming reference of a face of the graph (first or second side of the pad).
  QORNamingReference_var FaceReference(int side = 1);

  QORFeatCont_var container_;
  QORBrpGraph graph_;
  QORBrpScope* padScope_ = nullptr;
  std::vector<QORBaseUnknown_var> cells_;
  std::vector<QORBrpObject*> faces_;
};

/// The printable text of a reference.
std::wstring Text(const QORNamingReference* reference);
/// The printable texts of the arguments of a labelled list, in order.
std::vector<std::wstring> ArgumentTexts(const QORNamingReference* reference);
/// An atom and a labelled list made directly, for damaged references.
QORNamingReference_var Atom(const wchar_t* text);
QORNamingReference_var List(const wchar_t* label, std::initializer_list<QORNamingReference*> arguments);

using QORTestSupport::Raised;
using QORTestSupport::RaisedBy;
