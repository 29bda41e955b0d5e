// A clipboard whose source document closes: it keeps nothing of that document, what it holds as a
// specification still pastes, and a result, which would be made from the closed source, is refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORPasteCommand.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

int FeaturesIn(const Workbench::Part& part) {
  return ContainerOf(part)->ListMembers(QORISpecObject::InterfaceName()).Size();
}

/// What a copy took from its source part, watched without being held.
struct Watched {
  std::string docId;
  std::vector<QORBaseUnknown_WR> objects;
};

/// A source part whose second body holds a pad 10 x 10 x 5, and whose geometrical set holds a datum point at
/// (10, 20, 30); the command copies the body, or the point, and the part is closed.
class ClosedSourceDocument : public ::testing::Test {
 protected:
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  /// Copies with the command and closes the source; what the copy could have held of it.
  Watched CopyThenClose(const QORPasteCommand_var& command, bool point) {
    std::optional<Workbench::Part> source(std::in_place);
    Watched watched{source->Document()->GetDocId(), {}};
    {
      source->Pad(Workbench::Rectangle(1, 1), 1);
      const QORISpecObject_var body = source->NewBody().Spec();
      source->WorkIn(body);
      const QORISpecObject_var pad = source->Pad(Workbench::Rectangle(10, 10), 5).Spec();
      source->NewGeometricalSet();
      const QORISpecObject_var datum = source->Point({10, 20, 30}).Spec();
      source->Update();
      // Copied as a datum: its copy in a part is rebuilt from what the clipboard keeps of its geometry.
      As<QORIProperty>(datum)->SetProperty("datum_property_to_be_deleted", std::int64_t{1});
      const QORISpecObject_var plane = As<QORIPrtPart>(source->PartFeature())->GetReferencePlanes()[1];
      for (QORBaseUnknown* object :
           {static_cast<QORBaseUnknown*>(source->PartFeature().Get()),
            static_cast<QORBaseUnknown*>(ContainerOf(*source).Get()), static_cast<QORBaseUnknown*>(body.Get()),
            static_cast<QORBaseUnknown*>(pad.Get()), static_cast<QORBaseUnknown*>(plane.Get()),
            static_cast<QORBaseUnknown*>(datum.Get())})
        watched.objects.emplace_back(object);
      EXPECT_EQ(command->Copy(ContainerOf(*source), {point ? datum : body}), 1);
    }
    source.reset();
    return watched;
  }
};

TEST_F(ClosedSourceDocument, TheClipboardKeepsNothingOfItsSourceInAnyFormat) {
  struct Case {
    const char* format;
    bool point;
  };
  const Case cases[] = {{"QORPrtCont", false},
                        {"QORPrtResult", false},
                        {"QORPrtResultWithOutLink", false},
                        {"QORPrtCont", true},
                        {"QORPrtResult", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + (c.point ? ", the point" : ", the body"));
    const QORPasteCommand_var command = QORMake<QORPasteCommand>(c.format);
    const Watched watched = CopyThenClose(command, c.point);
    EXPECT_FALSE(QORDocumentServices::FindDocument(watched.docId));
    const char* const names[] = {"part", "part container", "body", "pad", "reference plane", "point"};
    for (std::size_t i = 0; i < watched.objects.size(); ++i)
      EXPECT_FALSE(watched.objects[i].IsAlive()) << "the clipboard keeps the closed document's " << names[i];
  }
}

TEST_F(ClosedSourceDocument, AResultOfTheClosedSourceIsRefusedWithOrWithoutLink) {
  const QORUnicodeString refusal = QORMsgCatalog::BuildMessage("KivoError", "MfErrCCPSourceGone", nullptr, 0, {});
  for (const char* format : {"QORPrtResult", "QORPrtResultWithOutLink"}) {
    SCOPED_TRACE(format);
    const QORPasteCommand_var command = QORMake<QORPasteCommand>(format);
    CopyThenClose(command, false);
    Workbench::Part target;
    const int before = FeaturesIn(target);
    try {
      command->Paste(ContainerOf(target));
      ADD_FAILURE() << "a result was pasted from a closed document";
    } catch (const QORThrown& thrown) {
      ASSERT_TRUE(thrown->IsAKindOf("QORMfErrCCP"));
      const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->GetErrorString(), refusal);
    }
    EXPECT_EQ(FeaturesIn(target), before) << "the refused paste leaves nothing behind";
  }
}

TEST_F(ClosedSourceDocument, WhatWasCopiedAsSpecificationStillPastes) {
  const QORPasteCommand_var command = QORMake<QORPasteCommand>("QORPrtCont");
  CopyThenClose(command, false);
  Workbench::Part target;
  QORISpecObject_var body;
  for (const QORISpecObject_var& pasted : command->Paste(ContainerOf(target)))
    if (pasted && As<QORIMechanicalTool>(pasted)) body = pasted;
  ASSERT_TRUE(body);
  const QORISpecObject_var last = As<QORIMechanicalTool>(body)->GetLastShapeFeature();
  ASSERT_TRUE(last);
  last->Update(QORBaseUnknown_var());
  EXPECT_NEAR(Workbench::Feature(last).Volume(), 10 * 10 * 5, 1e-6);

  // A datum whose source went with its document is rebuilt from the geometry that the clipboard keeps.
  CopyThenClose(command, true);
  const QORISpecObject_var set = target.NewGeometricalSet().Spec();
  const QORListValQORISpecObject_var pasted = command->Paste(ContainerOf(target), {set});
  ASSERT_EQ(pasted.Size(), 1);
  QORMathPoint centre, low, high;
  As<QORIGeometricalElement>(pasted[1])->GetCharacteristicPoints(centre, low, high);
  EXPECT_NEAR(centre.GetX(), 10, 1e-9);
  EXPECT_NEAR(centre.GetY(), 20, 1e-9);
  EXPECT_NEAR(centre.GetZ(), 30, 1e-9);
}

}  // namespace
