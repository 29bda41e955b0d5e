// The message of a reference whose element is gone: what was asked, what went wrong and what to do, with the
// reference and the feature whose edit removed the element named beside the element's label.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/HoledPlate.h"

namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(LostElementMessage, TheWholeMessageSaysWhatWasAskedWhatWentWrongAndWhatToDo) {
  HoledPlate plate;
  plate.hole.MoveTo(200, 25);  // off the plate: the hole cuts nothing, and its rim is gone
  plate.part.Update();
  const QORMfErrUpdate_var error = plate.rim.Error();
  ASSERT_TRUE(error) << "the rim carries its update error";
  const std::string message = error->GetMessageText().ConvertToChar();
  SCOPED_TRACE(message);
  EXPECT_TRUE(Holds(message, "BRep Update Error")) << "the request";
  EXPECT_TRUE(Holds(message, "is no longer in the result it was selected on.")) << "the diagnostic";
  EXPECT_TRUE(Holds(message, "Select the element again, or undo the change that removed it.")) << "the advice";
  EXPECT_TRUE(Holds(message, "The reference " + plate.rim.Name() + " lost its element"));
  EXPECT_TRUE(Holds(message, "the last edit of " + plate.hole.Name() + " removed it"));
  EXPECT_TRUE(Holds(message, plate.rim.Label().substr(0, 12))) << "beside the label";
}

TEST(LostElementMessage, AnElementALaterFeatureCutOffNamesTheReferenceAlone) {
  HoledPlate plate;
  auto& part = plate.part;
  auto right = part.Reference(plate.plate.FaceAt({100, 25, 10}));
  part.Update();
  // A pocket through the plate over its right end: the pad still makes the right face, the pocket takes it.
  part.Pocket(part.NewSketch(plate.plate.FaceAt({50, 25, 20}), Workbench::Rectangle(80, -10, 120, 60)), 30);
  part.Update();
  ASSERT_TRUE(right.Error());
  const std::string message = right.Error()->GetMessageText().ConvertToChar();
  SCOPED_TRACE(message);
  EXPECT_TRUE(Holds(message, "The reference " + right.Name() + " lost its element."));
  EXPECT_FALSE(Holds(message, "the last edit of")) << "the pad that made the face did not remove it";
}
